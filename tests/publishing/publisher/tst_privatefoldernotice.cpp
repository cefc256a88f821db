#include "publishing/publisher/privatefoldernotice.h"

#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include "publishing/vfs/vfsftp.h"
#include "publishing/vfs/vfslocal.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

const char RecordsScript[] = "zuPrivateData.php";
const char PrivateFolder[] = "zu_private_0123456789abcdef0123456789abcdef";

} // namespace

// What the publication's log says of the site's folder on the server once
// the files are sent, read from the folder's listing: a folder published
// into, and an FTP server, the site in a folder below the login's and in
// the login's folder itself.
class TestPrivateFolderNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void tellsWhereTheScriptsHaveNoFolder_data();
    void tellsWhereTheScriptsHaveNoFolder();

private:
    TestAccount m_account;
    VsftpdServer m_ftp;
    QTemporaryDir m_local;
};

void TestPrivateFolderNotice::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
}

void TestPrivateFolderNotice::cleanupTestCase()
{
    m_ftp.stop();
    m_account.remove();
}

void TestPrivateFolderNotice::init()
{
    QDir(m_local.path() + QStringLiteral("/site")).removeRecursively();
    QVERIFY(QDir().mkpath(m_local.path() + QStringLiteral("/site")));
    QDir(m_account.rootPath() + QStringLiteral("/site")).removeRecursively();
    QDir(m_account.rootPath() + QLatin1Char('/') + QLatin1String(PrivateFolder)).removeRecursively();
    QFile::remove(m_account.rootPath() + QStringLiteral("/") + QLatin1String(RecordsScript));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
}

void TestPrivateFolderNotice::tellsWhereTheScriptsHaveNoFolder_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("recordsKept");
    QTest::addColumn<bool>("told");
    QTest::addColumn<int>("mode");
    const QString folder = QLatin1String(PrivateFolder) + QLatin1Char('/');
    for (const QString &transport : {QStringLiteral("folder"), QStringLiteral("FTP")}) {
        const QString root = transport == QLatin1String("FTP") ? QStringLiteral("/site/")
                                                               : QStringLiteral("site/");
        const QString name = transport + QStringLiteral(", ");
        QTest::newRow(qPrintable(name + QStringLiteral("none yet")))
            << transport << root << QString() << true << true << -1;
        QTest::newRow(qPrintable(name + QStringLiteral("the scripts' folder")))
            << transport << root << folder << true << false << -1;
        QTest::newRow(qPrintable(name + QStringLiteral("a file of its name")))
            << transport << root << QString::fromLatin1(PrivateFolder) << true << true << -1;
        QTest::newRow(qPrintable(name + QStringLiteral("a folder of a shorter name")))
            << transport << root << QStringLiteral("zu_private_0123/") << true << true << -1;
        QTest::newRow(qPrintable(name + QStringLiteral("upper-case digits")))
            << transport << root << folder.toUpper().replace(QStringLiteral("ZU_PRIVATE_"),
                                                             QStringLiteral("zu_private_"))
            << true << true << -1;
        QTest::newRow(qPrintable(name + QStringLiteral("the owner's, all may write in it")))
            << transport << root << folder << true << true << 0777;
        QTest::newRow(qPrintable(name + QStringLiteral("the owner's, with the sticky bit")))
            << transport << root << folder << true << false << 01733;
        QTest::newRow(qPrintable(name + QStringLiteral("no script keeps records")))
            << transport << root << QString() << false << false << -1;
    }
    QTest::newRow("FTP, login folder, none yet")
        << QStringLiteral("FTP") << QString() << QString() << true << true << -1;
    QTest::newRow("FTP, login folder, the scripts' folder")
        << QStringLiteral("FTP") << QString() << QString::fromLatin1(PrivateFolder) + QLatin1Char('/')
        << true << false << -1;
    QTest::newRow("folder, root missing") << QStringLiteral("folder") << QStringLiteral("gone/")
                                          << QString() << true << false << -1;
}

void TestPrivateFolderNotice::tellsWhereTheScriptsHaveNoFolder()
{
    QFETCH(QString, transport);
    QFETCH(QString, root);
    QFETCH(QString, held);
    QFETCH(bool, recordsKept);
    QFETCH(bool, told);
    QFETCH(int, mode);
    const bool ftp = transport == QLatin1String("FTP");
    const QString disk = (ftp ? m_account.rootPath() : m_local.path()) + QLatin1Char('/')
                         + QString(root).remove(QRegularExpression(QStringLiteral("^/")));
    // What a publication sent, and what the server's scripts made.
    if (root != QLatin1String("gone/"))
        QVERIFY(TestFiles::writeText(disk + QLatin1String(RecordsScript), "<?php\n"));
    if (held.endsWith(QLatin1Char('/')))
        QVERIFY(QDir().mkpath(disk + held));
    else if (!held.isEmpty())
        QVERIFY(TestFiles::writeText(disk + held, ""));
    if (mode >= 0)
        QVERIFY(::chmod(QFile::encodeName(disk + held).constData(), mode_t(mode)) == 0);

    std::unique_ptr<VirtualFileSystem> vfs;
    QString path = root;
    if (ftp) {
        VFSConnectionInfo info(m_account.name(), m_account.password());
        info.setProtocol(TransferProtocol::Ftp);
        info.setHost(QStringLiteral("127.0.0.1"), m_ftp.port());
        info.setPath(root.isEmpty() ? QStringLiteral("/") : root);
        vfs = std::make_unique<VFSFTP>();
        QVERIFY(vfs->connectTo(info));
    } else {
        path = m_local.path() + QLatin1Char('/') + root;
        vfs = std::make_unique<VFSLocal>();
        QVERIFY(vfs->connectTo(VFSConnectionInfo(QString(), QString())));
    }
    const QStringList generated = recordsKept ? QStringList{QStringLiteral("index.html"),
                                                            QLatin1String(RecordsScript)}
                                              : QStringList{QStringLiteral("index.html")};
    const QString notice = PrivateFolderNotice::notice(*vfs, path, generated);
    QVERIFY2(notice.isEmpty() != told, qPrintable(notice));
    if (told) {
        QVERIFY(notice.contains(QLatin1String("temporary folder")));
        // The owner learns that another account may hold the names, and
        // what keeps the records out of its reach.
        QVERIFY(notice.contains(QLatin1String("another account of the server took")));
        QVERIFY(notice.contains(QLatin1String("make such a folder")));
        // The modes that keep the other accounts out, and why the owner's
        // folder is not used.
        QVERIFY(notice.contains(QLatin1String("mode 0730 with the web server's group")));
        QVERIFY(notice.contains(QLatin1String("mode 1733")));
    }
    QCOMPARE(notice.contains(QLatin1String("it has no sticky bit")), mode == 0777);
    // Something of the folder's name that is no folder is never used.
    const bool stray = !held.isEmpty() && !held.endsWith(QLatin1Char('/'));
    QCOMPARE(notice.contains(QLatin1String("Remove it.")), stray && told);
    vfs->disconnect();
}

QUILLORA_TEST_MAIN(TestPrivateFolderNotice)
#include "tst_privatefoldernotice.moc"
