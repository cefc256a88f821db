#include "publishing/vfs/curltlssetup.h"

#include "support/testcertificates.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/ssl.h>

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

// The key exchange groups a TLS server saw in the ClientHellos of one
// connection: how many hellos the client sent (two when the server had to
// ask for a key of another group), the group of the first key it sent and
// the groups it offered.
struct SeenHellos
{
    int hellos = 0;
    int firstKeyGroup = 0;
    QList<int> offered;
};

int readHello(SSL *ssl, int *, void *data)
{
    auto *seen = static_cast<SeenHellos *>(data);
    ++seen->hellos;
    const unsigned char *bytes = nullptr;
    size_t length = 0;
    // A list of (group, key length, key): the first group is what counts.
    if (seen->hellos == 1 && SSL_client_hello_get0_ext(ssl, TLSEXT_TYPE_key_share, &bytes, &length)
        && length >= 4)
        seen->firstKeyGroup = bytes[2] << 8 | bytes[3];
    if (seen->hellos == 1
        && SSL_client_hello_get0_ext(ssl, TLSEXT_TYPE_supported_groups, &bytes, &length)) {
        for (size_t i = 2; i + 1 < length; i += 2)
            seen->offered << (bytes[i] << 8 | bytes[i + 1]);
    }
    return SSL_CLIENT_HELLO_SUCCESS;
}

// Runs one TLS handshake in memory between a client context and a server
// context; false when it did not complete.
bool handshake(SSL_CTX *clientContext, SSL_CTX *serverContext, SeenHellos *seen)
{
    SSL_CTX_set_client_hello_cb(serverContext, readHello, seen);
    SSL *client = SSL_new(clientContext);
    SSL *server = SSL_new(serverContext);
    BIO *clientEnd = nullptr;
    BIO *serverEnd = nullptr;
    BIO_new_bio_pair(&clientEnd, 0, &serverEnd, 0);
    SSL_set_bio(client, clientEnd, clientEnd);
    SSL_set_bio(server, serverEnd, serverEnd);
    SSL_set_connect_state(client);
    SSL_set_accept_state(server);
    bool clientDone = false;
    bool serverDone = false;
    for (int step = 0; step < 50 && !(clientDone && serverDone); ++step) {
        clientDone = clientDone || SSL_do_handshake(client) == 1;
        serverDone = serverDone || SSL_do_handshake(server) == 1;
    }
    SSL_free(client);
    SSL_free(server);
    return clientDone && serverDone;
}

} // namespace

// Which store of certificate authorities the TLS transports hand to libcurl,
// from the variables a user may set. The system's folder is dropped while
// there is a bundle: libcurl parses the bundle again for every connection
// (each FTPS data connection) as long as it also has a folder. And the key
// exchange group later connections offer first: the one the server took.
class TestCurlTlsSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storeFromVariables_data();
    void storeFromVariables();
    void laterConnectionsOfferTheServersGroupFirst();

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

void TestCurlTlsSetup::laterConnectionsOfferTheServersGroupFirst()
{
    // A server that takes P-256 keys alone, as vsftpd does; the client's
    // contexts are made as libcurl makes them, one per connection, and
    // prepared by the hook.
    TestCertificates certificates;
    QVERIFY2(certificates.create(), qPrintable(certificates.errorString()));
    SSL_CTX *serverContext = SSL_CTX_new(TLS_server_method());
    QVERIFY(serverContext);
    const auto freeServer = qScopeGuard([serverContext] { SSL_CTX_free(serverContext); });
    QVERIFY(SSL_CTX_use_certificate_file(serverContext,
                                         QFile::encodeName(certificates.certificateFile()),
                                         SSL_FILETYPE_PEM)
            == 1);
    QVERIFY(SSL_CTX_use_PrivateKey_file(serverContext, QFile::encodeName(certificates.keyFile()),
                                        SSL_FILETYPE_PEM)
            == 1);
    QVERIFY(SSL_CTX_set1_groups_list(serverContext, "P-256") == 1);

    CurlTlsSetup setup;
    setup.setHost(QStringLiteral("127.0.0.1"));
    constexpr int P256 = 23;
    QList<int> firstOffer;
    for (int connection = 0; connection < 3; ++connection) {
        SSL_CTX *clientContext = SSL_CTX_new(TLS_client_method());
        QVERIFY(clientContext);
        const auto freeClient = qScopeGuard([clientContext] { SSL_CTX_free(clientContext); });
        QCOMPARE(CurlTlsSetup::prepareContext(nullptr, clientContext, &setup), 0);
        SeenHellos seen;
        QVERIFY(handshake(clientContext, serverContext, &seen));
        QCOMPARE(setup.keyGroup(), QByteArray("secp256r1"));
        if (connection == 0) {
            // Nothing told the first connection which group the server takes.
            firstOffer = seen.offered;
            continue;
        }
        // A key of the server's group at once, among the same groups in
        // the same order otherwise.
        QCOMPARE(seen.hellos, 1);
        QCOMPARE(seen.firstKeyGroup, P256);
        QList<int> before = firstOffer;
        before.removeOne(P256);
        before.prepend(P256);
        QCOMPARE(seen.offered, before);
    }
    // Another session starts from the library's own order again.
    setup.startSession();
    QCOMPARE(setup.keyGroup(), QByteArray());
}

QUILLORA_TEST_APPLESS_MAIN(TestCurlTlsSetup)
#include "tst_curltlssetup.moc"
