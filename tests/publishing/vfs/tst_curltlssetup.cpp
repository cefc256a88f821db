#include "publishing/vfs/curltlssetup.h"

#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The folder OpenSSL looks in when no variable names one ("/usr/lib/ssl/certs").
QString opensslFolder()
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("version"), QStringLiteral("-d")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return QString();
    const QByteArray line = openssl.readAllStandardOutput().trimmed();
    const int open = line.indexOf('"');
    const int close = line.lastIndexOf('"');
    if (open < 0 || close <= open)
        return QString();
    return QFile::decodeName(line.mid(open + 1, close - open - 1)) + QStringLiteral("/certs");
}

// Sets or clears a variable for the life of the object.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_previous;
};

} // namespace

// Which store of certificate authorities the TLS transports hand to libcurl,
// from the variables a user may set. The system's folder is dropped while
// there is a bundle: libcurl parses the bundle again for every connection
// (each FTPS data connection) as long as it also has a folder.
class TestCurlTlsSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storeFromVariables_data();
    void storeFromVariables();

private:
    QTemporaryDir m_dir;
    QString m_systemFolder;
};

void TestCurlTlsSetup::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("own")));
    QFile bundle(m_dir.filePath(QStringLiteral("bundle.pem")));
    QVERIFY(bundle.open(QIODevice::WriteOnly));
    bundle.close();
    m_systemFolder = opensslFolder();
    QVERIFY(QFileInfo(m_systemFolder).isDir());
}

void TestCurlTlsSetup::storeFromVariables_data()
{
    // "<dir>" is the test's folder, "<system>" OpenSSL's own folder and
    // "<canonical>" the same folder by the path its links lead to.
    QTest::addColumn<QByteArray>("certFile");
    QTest::addColumn<QByteArray>("certDir");
    QTest::addColumn<QByteArray>("expectedFile");
    QTest::addColumn<QByteArray>("expectedFolder");
    QTest::newRow("bundle alone") << QByteArray("<dir>/bundle.pem") << QByteArray()
                                  << QByteArray("<dir>/bundle.pem") << QByteArray("");
    QTest::newRow("bundle and the system's folder")
        << QByteArray("<dir>/bundle.pem") << QByteArray("<system>")
        << QByteArray("<dir>/bundle.pem") << QByteArray("");
    QTest::newRow("bundle and the system's folder by its real path")
        << QByteArray("<dir>/bundle.pem") << QByteArray("<canonical>")
        << QByteArray("<dir>/bundle.pem") << QByteArray("");
    QTest::newRow("bundle and a folder of one's own")
        << QByteArray("<dir>/bundle.pem") << QByteArray("<dir>/own")
        << QByteArray("<dir>/bundle.pem") << QByteArray("<dir>/own");
    QTest::newRow("bundle and a list of folders")
        << QByteArray("<dir>/bundle.pem") << QByteArray("<system>:<dir>/own:")
        << QByteArray("<dir>/bundle.pem") << QByteArray("<dir>/own");
}

void TestCurlTlsSetup::storeFromVariables()
{
    QFETCH(QByteArray, certFile);
    QFETCH(QByteArray, certDir);
    QFETCH(QByteArray, expectedFile);
    QFETCH(QByteArray, expectedFolder);
    const auto filled = [this](QByteArray text) {
        if (text.isNull())
            return text;
        text.replace("<dir>", QFile::encodeName(m_dir.path()));
        text.replace("<system>", QFile::encodeName(m_systemFolder));
        text.replace("<canonical>",
                     QFile::encodeName(QFileInfo(m_systemFolder).canonicalFilePath()));
        return text;
    };
    const ScopedVariable file("SSL_CERT_FILE", filled(certFile));
    const ScopedVariable folder("SSL_CERT_DIR", filled(certDir));
    QCOMPARE(CurlTlsSetup::trustedCaFile(), filled(expectedFile));
    QCOMPARE(CurlTlsSetup::trustedCaFolder(), filled(expectedFolder));
}

QUILLORA_TEST_APPLESS_MAIN(TestCurlTlsSetup)
#include "tst_curltlssetup.moc"
