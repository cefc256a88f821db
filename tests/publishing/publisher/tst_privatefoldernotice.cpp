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

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char RecordsScript[] = "zuPrivateData.php";
const char PrivateFolder[] = "zu_private_0123456789abcdef0123456789abcdef";

// Gives path the group named, as a host gives the account's files the web
// server's group.
bool giveGroup(const QString &path, const QString &group)
{
    const struct group *other = ::getgrnam(group.toLatin1().constData());
    return other && ::chown(QFile::encodeName(path).constData(), uid_t(-1), other->gr_gid) == 0;
}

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
    void tellsOfAFolderOnlyTheAccountMayWriteIn_data();
    void tellsOfAFolderOnlyTheAccountMayWriteIn();
    void namesTheKeyTheWebServerCannotRead_data();
    void namesTheKeyTheWebServerCannotRead();

private:
    std::unique_ptr<VirtualFileSystem> connected(const QString &transport, const QString &root) const;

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
    QFile::remove(m_account.rootPath() + QStringLiteral("/.htZuPrivateKey.php"));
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
    // What the server did of a mode with the sticky bit: the notice then
    // asks for no mode any more.
    QTest::addColumn<bool>("dropped");
    const QString folder = QLatin1String(PrivateFolder) + QLatin1Char('/');
    for (const QString &transport : {QStringLiteral("folder"), QStringLiteral("FTP")}) {
        const bool ftp = transport == QLatin1String("FTP");
        const QString root = ftp ? QStringLiteral("/site/") : QStringLiteral("site/");
        const QString name = transport + QStringLiteral(", ");
        QTest::newRow(qPrintable(name + QStringLiteral("none yet")))
            << transport << root << QString() << true << true << -1 << false;
        QTest::newRow(qPrintable(name + QStringLiteral("the scripts' folder")))
            << transport << root << folder << true << false << -1 << false;
        QTest::newRow(qPrintable(name + QStringLiteral("a file of its name")))
            << transport << root << QString::fromLatin1(PrivateFolder) << true << true << -1 << false;
        QTest::newRow(qPrintable(name + QStringLiteral("a folder of a shorter name")))
            << transport << root << QStringLiteral("zu_private_0123/") << true << true << -1 << false;
        // As the owner may type them: the scripts use it.
        QTest::newRow(qPrintable(name + QStringLiteral("upper-case digits")))
            << transport << root << folder.toUpper().replace(QStringLiteral("ZU_PRIVATE_"),
                                                             QStringLiteral("zu_private_"))
            << true << false << -1 << false;
        // 0777 and 0733 are what an FTP server that drops the sticky bit
        // leaves of 1777 and 1733; a folder copy keeps what it is given.
        QTest::newRow(qPrintable(name + QStringLiteral("the owner's, all may write in it")))
            << transport << root << folder << true << true << 0777 << ftp;
        QTest::newRow(qPrintable(name + QStringLiteral("the owner's, 0733")))
            << transport << root << folder << true << true << 0733 << ftp;
        QTest::newRow(qPrintable(name + QStringLiteral("the owner's, 0703")))
            << transport << root << folder << true << true << 0703 << false;
        QTest::newRow(qPrintable(name + QStringLiteral("the owner's, with the sticky bit")))
            << transport << root << folder << true << false << 01733 << false;
        QTest::newRow(qPrintable(name + QStringLiteral("no script keeps records")))
            << transport << root << QString() << false << false << -1 << false;
    }
    QTest::newRow("FTP, login folder, none yet")
        << QStringLiteral("FTP") << QString() << QString() << true << true << -1 << false;
    QTest::newRow("FTP, login folder, the scripts' folder")
        << QStringLiteral("FTP") << QString() << QString::fromLatin1(PrivateFolder) + QLatin1Char('/')
        << true << false << -1 << false;
    QTest::newRow("folder, root missing") << QStringLiteral("folder") << QStringLiteral("gone/")
                                          << QString() << true << false << -1 << false;
}

void TestPrivateFolderNotice::tellsWhereTheScriptsHaveNoFolder()
{
    QFETCH(QString, transport);
    QFETCH(QString, root);
    QFETCH(QString, held);
    QFETCH(bool, recordsKept);
    QFETCH(bool, told);
    QFETCH(int, mode);
    QFETCH(bool, dropped);
    const bool ftp = transport == QLatin1String("FTP");
    const QString disk = (ftp ? m_account.rootPath() : m_local.path()) + QLatin1Char('/')
                         + QString(root).remove(QRegularExpression(QStringLiteral("^/")));
    // What a publication sent, and what the server's scripts made.
    if (root != QLatin1String("gone/"))
        QVERIFY(TestFiles::writeText(disk + QLatin1String(RecordsScript), "<?php\n"));
    if (held.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir().mkpath(disk + held));
        // The scripts' own, or one they may use: they wrote in it.
        if (mode < 0 || (mode & 01000) != 0)
            QVERIFY(TestFiles::writeText(disk + held + QStringLiteral("index.html"), ""));
    } else if (!held.isEmpty())
        QVERIFY(TestFiles::writeText(disk + held, ""));
    if (mode >= 0)
        QVERIFY(::chmod(QFile::encodeName(disk + held).constData(), mode_t(mode)) == 0);

    std::unique_ptr<VirtualFileSystem> vfs = connected(transport, root);
    QVERIFY(vfs);
    const QString path = ftp ? root : m_local.path() + QLatin1Char('/') + root;
    const QStringList generated = recordsKept ? QStringList{QStringLiteral("index.html"),
                                                            QLatin1String(RecordsScript)}
                                              : QStringList{QStringLiteral("index.html")};
    const PrivateFolderNotice folderNotice(*vfs, path, generated);
    const QString notice = folderNotice.notice();
    QVERIFY2(notice.isEmpty() != told, qPrintable(notice));
    if (told) {
        QVERIFY(notice.contains(QLatin1String("temporary folder")));
        // The owner learns that another account may hold the names.
        QVERIFY(notice.contains(QLatin1String("another account of the server took")));
        // The modes that keep the other accounts out, until the server
        // showed it does not keep them; then what works instead.
        QCOMPARE(notice.contains(QLatin1String("make such a folder")), !dropped);
        QCOMPARE(notice.contains(QLatin1String("mode 0730 with the web server's group")), !dropped);
        QCOMPARE(notice.contains(QLatin1String("SITE CHMOD 1733")), ftp && !dropped);
        QCOMPARE(notice.contains(QLatin1String("did not keep the sticky bit")), dropped);
        QCOMPARE(notice.contains(QLatin1String("this server gives no way")), dropped);
        QCOMPARE(notice.count(QLatin1String("this server gives no way")), dropped ? 1 : 0);
        if (dropped)
            QVERIFY(notice.contains(QLatin1String("over SFTP")));
    }
    QCOMPARE(!folderNotice.endNotice().isEmpty(), dropped);
    if (dropped)
        QVERIFY(folderNotice.endNotice().contains(QStringLiteral("shows %1")
                                               .arg(mode, 4, 8, QLatin1Char('0'))));
    QCOMPARE(notice.contains(QLatin1String("it has no sticky bit")),
             told && mode >= 0 && !dropped && (mode & 0002) != 0);
    // Something of the folder's name that is no folder is never used.
    const bool stray = !held.isEmpty() && !held.endsWith(QLatin1Char('/'));
    QCOMPARE(notice.contains(QLatin1String("Remove it.")), stray && told);
    vfs->disconnect();
}

void TestPrivateFolderNotice::tellsOfAFolderOnlyTheAccountMayWriteIn_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("mode");
    // The folder's group, when not the account's.
    QTest::addColumn<QString>("group");
    // Whether the scripts wrote in it: they run as the account.
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("told");
    for (const QString &transport : {QStringLiteral("folder"), QStringLiteral("FTP")}) {
        for (const int mode : {0755, 0700, 0750, 0730}) {
            const QString name = QStringLiteral("%1, %2").arg(transport).arg(mode, 4, 8, QLatin1Char('0'));
            QTest::newRow(qPrintable(name)) << transport << mode << QString() << false << true;
            QTest::newRow(qPrintable(name + QStringLiteral(", written in")))
                << transport << mode << QString() << true << false;
        }
        // A group the host gave: the web server's, as far as a folder's
        // listing says; one over FTP shows none, and the notice says what
        // the mode needs until the scripts wrote in it.
        QTest::newRow(qPrintable(transport + QStringLiteral(", 0730, another group")))
            << transport << 0730 << QStringLiteral("nogroup") << false << (transport == QLatin1String("FTP"));
    }
}

// A folder of the account's own that no other user may write in: the end
// of the run names it, its mode and what works, until the scripts wrote in
// it.
void TestPrivateFolderNotice::tellsOfAFolderOnlyTheAccountMayWriteIn()
{
    QFETCH(QString, transport);
    QFETCH(int, mode);
    QFETCH(QString, group);
    QFETCH(bool, written);
    QFETCH(bool, told);
    const bool ftp = transport == QLatin1String("FTP");
    const QString root = ftp ? QStringLiteral("/site/") : QStringLiteral("site/");
    const QString disk = (ftp ? m_account.rootPath() : m_local.path()) + QStringLiteral("/site/");
    QVERIFY(TestFiles::writeText(disk + QLatin1String(RecordsScript), "<?php\n"));
    const QString folder = disk + QLatin1String(PrivateFolder);
    QVERIFY(QDir().mkpath(folder));
    if (written)
        QVERIFY(TestFiles::writeText(folder + QStringLiteral("/index.html"), ""));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)) == 0);
    // What the account sent and made is its own.
    if (ftp) {
        for (const QString &path : {disk + QLatin1String(RecordsScript), folder,
                                    folder + QStringLiteral("/index.html")})
            QVERIFY(!QFileInfo::exists(path)
                    || ::chown(QFile::encodeName(path).constData(), m_account.uid(), m_account.gid()) == 0);
    }
    QVERIFY(group.isEmpty() || giveGroup(folder, group));
    std::unique_ptr<VirtualFileSystem> vfs = connected(transport, root);
    QVERIFY(vfs);
    const PrivateFolderNotice notice(*vfs, ftp ? root : m_local.path() + QLatin1Char('/') + root,
                                     {QLatin1String(RecordsScript)});
    const QString end = notice.endNotice();
    QVERIFY2(end.isEmpty() != told, qPrintable(end));
    if (told) {
        const QString works = (ftp ? QStringLiteral("SITE CHMOD 1733 %1") : QStringLiteral("\"chmod 1733 %1\""))
                                  .arg(QLatin1String(PrivateFolder));
        QVERIFY2(end.contains(QStringLiteral("\"%1\"").arg(QLatin1String(PrivateFolder)))
                     && end.contains(QStringLiteral("mode %1").arg(mode, 4, 8, QLatin1Char('0')))
                     && end.contains(works),
                 qPrintable(end));
        // A listing over FTP shows no group.
        QCOMPARE(end.contains(QLatin1String("is your account's own")), (mode & 0020) != 0 && !ftp);
        QCOMPARE(end.contains(QLatin1String("only where the folder's group is that server's")),
                 (mode & 0020) != 0 && ftp);
        // Where the listing shows no group, the group the advice asks for
        // may be the folder's: the notice never says the folder serves
        // the account alone.
        QCOMPARE(end.contains(QLatin1String("only a web server that runs as your account may write")),
                 (mode & 0020) == 0 || !ftp);
        QVERIFY(notice.notice().contains(end));
    }
    // Never the notice of a site without one.
    QVERIFY2(!notice.notice().contains(QLatin1String("holds no private folder")),
             qPrintable(notice.notice()));
    vfs->disconnect();
}

void TestPrivateFolderNotice::namesTheKeyTheWebServerCannotRead_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<int>("mode");
    // The key's group, when not the account's.
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("told");
    // Whether the notice asks for mode 0644 outright: not where the key's
    // group may read it and the listing does not show which group it is,
    // the web server's perhaps.
    QTest::addColumn<bool>("outright");
    for (const QString &transport : {QStringLiteral("folder"), QStringLiteral("FTP")}) {
        const bool ftp = transport == QLatin1String("FTP");
        QTest::newRow(qPrintable(transport + QStringLiteral(", 0644")))
            << transport << 0644 << QString() << false << false;
        QTest::newRow(qPrintable(transport + QStringLiteral(", 0640")))
            << transport << 0640 << QString() << true << !ftp;
        QTest::newRow(qPrintable(transport + QStringLiteral(", 0600")))
            << transport << 0600 << QString() << true << true;
        // The group a host gives the account's files: the web server's, as
        // far as a folder's listing shows; one over FTP shows no group.
        QTest::newRow(qPrintable(transport + QStringLiteral(", 0640, another group")))
            << transport << 0640 << QStringLiteral("nogroup") << ftp << false;
        QTest::newRow(qPrintable(transport + QStringLiteral(", 0600, another group")))
            << transport << 0600 << QStringLiteral("nogroup") << true << true;
    }
}

// Whatever the private folder: the key is read before any of it.
void TestPrivateFolderNotice::namesTheKeyTheWebServerCannotRead()
{
    QFETCH(QString, transport);
    QFETCH(int, mode);
    QFETCH(QString, group);
    QFETCH(bool, told);
    QFETCH(bool, outright);
    const bool ftp = transport == QLatin1String("FTP");
    const QString root = ftp ? QStringLiteral("/site/") : QStringLiteral("site/");
    const QString disk = (ftp ? m_account.rootPath() : m_local.path()) + QStringLiteral("/site/");
    QVERIFY(TestFiles::writeText(disk + QLatin1String(RecordsScript), "<?php\n"));
    QVERIFY(QDir().mkpath(disk + QLatin1String(PrivateFolder)));
    QVERIFY(TestFiles::writeText(disk + QLatin1String(PrivateFolder) + QStringLiteral("/index.html"), ""));
    const QString key = disk + QStringLiteral(".htZuPrivateKey.php");
    QVERIFY(TestFiles::writeText(key, "<?php\n"));
    QVERIFY(::chmod(QFile::encodeName(key).constData(), mode_t(mode)) == 0);
    QVERIFY(group.isEmpty() || giveGroup(key, group));
    std::unique_ptr<VirtualFileSystem> vfs = connected(transport, root);
    QVERIFY(vfs);
    const QString notice =
        PrivateFolderNotice(*vfs, ftp ? root : m_local.path() + QLatin1Char('/') + root,
                            {QLatin1String(RecordsScript)})
            .notice();
    QCOMPARE(notice.contains(QLatin1String(".htZuPrivateKey.php")), told);
    if (told)
        QVERIFY2(notice.contains(QStringLiteral("mode %1").arg(mode, 4, 8, QLatin1Char('0'))),
                 qPrintable(notice));
    QVERIFY2(notice.contains(QLatin1String("Give it mode 0644")) == outright, qPrintable(notice));
    vfs->disconnect();
}

std::unique_ptr<VirtualFileSystem> TestPrivateFolderNotice::connected(const QString &transport,
                                                                      const QString &root) const
{
    std::unique_ptr<VirtualFileSystem> vfs;
    if (transport == QLatin1String("FTP")) {
        VFSConnectionInfo info(m_account.name(), m_account.password());
        info.setProtocol(TransferProtocol::Ftp);
        info.setHost(QStringLiteral("127.0.0.1"), m_ftp.port());
        info.setPath(root.isEmpty() ? QStringLiteral("/") : root);
        vfs = std::make_unique<VFSFTP>();
        if (!vfs->connectTo(info))
            return nullptr;
    } else {
        vfs = std::make_unique<VFSLocal>();
        if (!vfs->connectTo(VFSConnectionInfo(QString(), QString())))
            return nullptr;
    }
    return vfs;
}

QUILLORA_TEST_MAIN(TestPrivateFolderNotice)
#include "tst_privatefoldernotice.moc"
