/*
 * Drives the VFSFTP transport against FTP servers on this machine and checks each operation from
 * two sides: what the transport reports (return value, error code, error text) and what really
 * happened (files and modes on disk, commands in the server's log). One account and one vsftpd are
 * shared by the class, and the site folder is emptied and the log marked before each test, so
 * checks on the log see that test's commands alone. Tests that need another umask, endless answers
 * or a chosen refusal start a server of their own. The error codes met here are -1 after success,
 * 1 after a failure, 0 after an aborted download or look-up and 3 after a refused login. The
 * program first puts itself in its own mount namespace, because one test mounts a small file
 * system.
 */
#include "publishing/vfs/vfsftp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>
#include <QtTest>

#include <memory>

#include "support/othersreading.h"
#include "support/residentmemory.h"
#include "support/scriptedftpserver.h"
#include "support/smallfilesystem.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/uploadmarks.h"
#include "support/vsftpdserver.h"

// The plain FTP transport against vsftpd on 127.0.0.1. The account sees the
// whole file system and starts in its root folder, whose full path PWD
// answers; the web space is the root's "site" folder, named by the
// connection's folder, so remote paths are full paths from the server's root.
class TestVfsFtp : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these three by name: the first two run once around the whole class, and init()
    // runs before each test and before each data row. The other slots run in the order they are
    // declared.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void uploadsMakeFoldersAndReplace();
    void nonAsciiNamesRoundTrip();
    void listing();
    void downloadFailure();
    // A slot ending in _data fills the table for the slot of the same name without the suffix.
    // Renaming one without the other leaves QFETCH without its columns.
    void resourceExists_data();
    void resourceExists();
    void removeFolderKeepsLinkTarget();
    void removeFolderStopsAtFailure();
    void removeEmptyFolder();
    void removeEmptyPath();
    void createDirectoryNotOffered();
    void informationsWithoutTraffic();
    void listRemoteOfRootListsHome_data();
    void listRemoteOfRootListsHome();
    void wrongPassword();
    void lineBreakRefused();
    void abortStopsOperations();
    void endlessAnswerEndsRun_data();
    void endlessAnswerEndsRun();
    void refusedUploadEndsAtOnce_data();
    void refusedUploadEndsAtOnce();
    void fullDiskKeepsOldFile();
    void folderAtFileNameStays();
    void publishedFilesAreReadableByOthers_data();
    void publishedFilesAreReadableByOthers();
    void commandsPerFile_data();
    void commandsPerFile();
    void listedModesArePutRight();
    void pathsFromHomeWithTilde();
    void activeModeRefusalLeadsToPassive();

private:
    VFSConnectionInfo connection(const QString &folder) const;
    std::unique_ptr<VFSFTP> connected(const QString &folder = QStringLiteral("<site>")) const;
    // A path under the site folder, as the server sees it.
    QString remote(const QString &relative) const { return sitePath(relative); }
    QString sitePath(const QString &relative = QString()) const;
    QStringList partFiles() const;

    // Shared by the tests that do not start a server of their own. m_local holds the files to send
    // and is not emptied between tests, so a local file written by one test is still there for the
    // next; "missing.html" must never be created in it, since a test counts on its absence.
    TestAccount m_account;
    VsftpdServer m_ftp;
    QTemporaryDir m_local;
};

// The order matters: the server is started for the account, so the account must exist first.
// NotConfined is what lets remote paths be full paths from the server's root, and ProtocolLog is
// what loggedCommands() reads from.
void TestVfsFtp::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::NotConfined | VsftpdServer::ProtocolLog
                             | VsftpdServer::Utf8),
             qPrintable(m_ftp.errorString()));
}

// The reverse of the setup: the server stops before the account it serves goes away.
void TestVfsFtp::cleanupTestCase()
{
    m_ftp.stop();
    m_account.remove();
}

// Gives each test an empty site folder and no "outside" folder, whatever the test before left,
// even one that failed halfway. The log mark comes last, so a check such as loggedCommands() ==
// QStringList() speaks of the current test alone.
void TestVfsFtp::init()
{
    QDir(sitePath()).removeRecursively();
    QDir(m_account.rootPath() + QStringLiteral("/outside")).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    m_ftp.markLog();
}

// Without an argument this is the site folder with no slash at its end; with "a/x" it is that
// folder followed by "/a/x". A trailing slash in the argument is kept, which matters because the
// transport's paths name folders that way.
QString TestVfsFtp::sitePath(const QString &relative) const
{
    const QString site = m_account.rootPath() + QStringLiteral("/site");
    return relative.isEmpty() ? site : site + QLatin1Char('/') + relative;
}

// The marker "<site>" stands for the site folder's full path, which is known only once the account
// exists and so cannot be a default argument. A folder without the marker goes through as it is:
// an empty one for a connection that names no folder, or a full path elsewhere. The copy is needed
// because replace() changes the string it is called on.
VFSConnectionInfo TestVfsFtp::connection(const QString &folder) const
{
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), m_ftp.port());
    info.setPath(QString(folder).replace(QStringLiteral("<site>"), sitePath()));
    return info;
}

// Gives null when connectTo() fails, so callers check the pointer before using it. Success does
// not mean that the server accepted the login: wrongPassword() shows connectTo() returning true
// and the refusal coming with the first operation.
std::unique_ptr<VFSFTP> TestVfsFtp::connected(const QString &folder) const
{
    auto vfs = std::make_unique<VFSFTP>();
    if (!vfs->connectTo(connection(folder)))
        return nullptr;
    return vfs;
}

// Looks for leftovers of uploads in the whole site folder, hidden files and subfolders included.
// The end of the name alone is compared, because what comes before it can differ from upload to
// upload.
QStringList TestVfsFtp::partFiles() const
{
    QStringList found;
    QDirIterator it(sitePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.endsWith(QLatin1String(".quillora-part")))
            found << file;
    }
    return found;
}

void TestVfsFtp::uploadsMakeFoldersAndReplace()
{
    // 13 and 256 share no factor, so the pattern runs through all 256 byte values before it
    // repeats: 0, 13, 26 and so on, with i = 20 giving 260 % 256 = 4. Null bytes, carriage returns
    // and line feeds are therefore in the file, and a transfer that converted line ends or stopped
    // at a null would not compare equal.
    QByteArray content;
    for (int i = 0; i < 150000; ++i)
        content += char(i * 13 % 256);
    QVERIFY(TestFiles::writeText(m_local.filePath(QStringLiteral("page.bin")), content));

    const auto vfs = connected();
    QVERIFY(vfs);
    QSignalSpy progress(vfs.get(), &VirtualFileSystem::progressUpload);
    // Neither "a" nor "a/b" exists yet, so the upload has to make both folders on its way.
    QVERIFY2(vfs->putFile(m_local.filePath(QStringLiteral("page.bin")), remote("a/b/page.bin"),
                          true),
             qPrintable(vfs->errorString()));
    QCOMPARE(vfs->errorCode(), -1);
    QCOMPARE(TestFiles::readText(sitePath("a/b/page.bin")), content);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.constLast().at(0).toString(), remote("a/b/page.bin"));
    // The last progress signal must carry the full 150000 bytes; a receiver that waits for the
    // total would otherwise never see the end.
    QCOMPARE(progress.constLast().at(1).toLongLong(), qint64(content.size()));

    // The overwrite flag does not keep an existing file.
    QVERIFY(vfs->putData("second", remote("a/b/page.bin"), false));
    QCOMPARE(TestFiles::readText(sitePath("a/b/page.bin")), QByteArray("second"));
    QVERIFY(vfs->putData(QByteArray(), remote("a/b/page.bin"), true));
    QCOMPARE(TestFiles::readText(sitePath("a/b/page.bin")), QByteArray());
    QVERIFY(partFiles().isEmpty());

    // A local file that cannot be read never replaces the remote one.
    QVERIFY(TestFiles::writeText(sitePath("kept.html"), "kept"));
    const QString missing = m_local.filePath(QStringLiteral("missing.html"));
    // The failure is on the local side, yet it is reported like any failed upload: code 1, with
    // the remote path and the cause in errorString() and the cause alone in errorDetails(). The
    // old remote content is read again to show that nothing was put in its place.
    QVERIFY(!vfs->putFile(missing, remote("kept.html"), true));
    QCOMPARE(vfs->errorCode(), 1);
    QCOMPARE(vfs->errorString(),
             QStringLiteral("Sending %1 failed: Can't open: %2").arg(remote("kept.html"), missing));
    QCOMPARE(vfs->errorDetails(), QStringLiteral("Can't open: ") + missing);
    QCOMPARE(TestFiles::readText(sitePath("kept.html")), QByteArray("kept"));
}

void TestVfsFtp::nonAsciiNamesRoundTrip()
{
    // The accents are written as UTF-8 bytes in hex escapes, so the test does not depend on the
    // encoding of this source. A hex escape takes in every hex digit that follows it, so a letter
    // from a to f or a digit must not come right after one. Both the folder and the file carry
    // accents, which tests making the folder as well as storing the file.
    const QString name = QString::fromUtf8("\xc3\xa9t\xc3\xa9/\xc3\xa9.html");
    const auto vfs = connected();
    QVERIFY(vfs);
    QVERIFY2(vfs->putData("accents", remote(name), true), qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath(name)), QByteArray("accents"));
    QCOMPARE(vfs->getData(remote(name)), QByteArray("accents"));
    const VirtualFileList entries = vfs->list(remote(QString::fromUtf8("\xc3\xa9t\xc3\xa9/")));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.constFirst().name(), remote(name));
    QVERIFY(vfs->removeResource(remote(name)));
    QVERIFY(!QFileInfo::exists(sitePath(name)));
}

void TestVfsFtp::listing()
{
    QVERIFY(QDir().mkpath(sitePath("a/y")));
    QVERIFY(TestFiles::writeText(sitePath("a/x"), "12345"));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());

    const auto vfs = connected();
    QVERIFY(vfs);
    // One second is taken off so that a lastRead() stamp without milliseconds still counts as
    // later than this moment.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const VirtualFileList entries = vfs->list(remote("a/"));
    QCOMPARE(vfs->errorCode(), -1);
    QMap<QString, VirtualFile> byName;
    for (const VirtualFile &entry : entries)
        byName.insert(entry.name(), entry);
    // The map sorts by name, so the check does not depend on the order in which the server lists.
    // Names come back as full paths, and a folder's ends with a slash: "a/y" on disk is "a/y/"
    // here.
    QCOMPARE(byName.keys(), (QStringList{remote("a/x"), remote("a/y/")}));
    const VirtualFile file = byName.value(remote("a/x"));
    QVERIFY(file.isFile() && !file.isDir());
    QCOMPARE(file.size(), qint64(5));
    QVERIFY(file.lastRead() >= before);
    QVERIFY(byName.value(remote("a/y/")).isDir());

    // An empty folder answers the last listing again, and sends nothing.
    m_ftp.markLog();
    QCOMPARE(vfs->list(QString()), entries);
    QCOMPARE(vfs->errorCode(), -1);
    QCOMPARE(m_ftp.loggedCommands(), QStringList());

    // A failed listing says so; what the failed command gathered (nothing)
    // is the last listing now.
    QVERIFY(vfs->list(remote("missing/")).isEmpty());
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY2(vfs->errorString().startsWith(
                 QStringLiteral("An error occurred while listing: %1.\n").arg(remote("missing/"))),
             qPrintable(vfs->errorString()));
}

void TestVfsFtp::downloadFailure()
{
    // The length is given because the data starts with a null byte: built from the literal alone,
    // the array would be empty. The CR LF pair in the middle shows a download that converts line
    // ends.
    QVERIFY(TestFiles::writeText(sitePath("data.bin"), QByteArray("\x00\r\n\xff", 4)));
    const auto vfs = connected();
    QVERIFY(vfs);
    QCOMPARE(vfs->getData(remote("data.bin")), QByteArray("\x00\r\n\xff", 4));
    QCOMPARE(vfs->errorCode(), -1);

    QVERIFY(vfs->getData(remote("missing.bin")).isEmpty());
    QCOMPARE(vfs->errorCode(), 1);
    const QString prefix =
        QStringLiteral("An error occurred while getting data file %1.\n").arg(remote("missing.bin"));
    // Only the start is compared, up to the reply code 550; the words the server puts after it are
    // its own and may differ.
    QVERIFY2(vfs->errorString().startsWith(prefix + QStringLiteral("Downloading file failed: 550")),
             qPrintable(vfs->errorString()));
}

// The return value alone does not tell "not there" from "could not find out". A file missing from
// an existing folder gives false with code -1, an answer; a file in a missing folder gives false
// with code 1, a failure. The row with "File.txt" beside an existing "file.txt" fails if names are
// compared without regard to case.
void TestVfsFtp::resourceExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("errorCode");

    QTest::newRow("file") << "file.txt" << true << -1;
    QTest::newRow("other letter case") << "File.txt" << false << -1;
    QTest::newRow("missing file") << "missing.txt" << false << -1;
    QTest::newRow("folder") << "folder/" << true << -1;
    QTest::newRow("in a missing folder") << "missing/file.txt" << false << 1;
}

void TestVfsFtp::resourceExists()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QFETCH(int, errorCode);
    QVERIFY(QDir().mkpath(sitePath("folder")));
    QVERIFY(TestFiles::writeText(sitePath("file.txt"), "x"));

    const auto vfs = connected();
    QVERIFY(vfs);
    QCOMPARE(vfs->resourceExists(remote(path)), exists);
    QCOMPARE(vfs->errorCode(), errorCode);
}

void TestVfsFtp::removeFolderKeepsLinkTarget()
{
    QVERIFY(QDir().mkpath(sitePath("a/b")));
    QVERIFY(TestFiles::writeText(sitePath("a/b/deep.txt"), "x"));
    // A hidden file left unseen by the listing would stay in "a", and the server would then refuse
    // to remove that folder.
    QVERIFY(TestFiles::writeText(sitePath("a/.hidden"), "x"));
    // The link's target is the account's too: entering the link would
    // succeed in removing what lies outside the folder.
    const QString outside = m_account.makeFolder(QStringLiteral("outside"));
    QVERIFY(!outside.isEmpty());
    QVERIFY(TestFiles::writeText(outside + QStringLiteral("/precious.txt"), "keep me"));
    // The target is relative to the folder that holds the link, not to the current folder: from
    // site/a, the first ".." is site and the second is the root folder, so the link leads to the
    // "outside" folder beside site.
    QVERIFY(QFile::link(QStringLiteral("../../outside"), sitePath("a/link")));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    QVERIFY(!m_account.makeFolder(QStringLiteral("outside")).isEmpty());

    const auto vfs = connected();
    QVERIFY(vfs);
    QVERIFY2(vfs->removeResource(remote("a/")), qPrintable(vfs->errorString()));
    QCOMPARE(vfs->errorCode(), -1);
    QVERIFY(!QFileInfo::exists(sitePath("a")));
    // Asked separately because exists() follows a link to its target, whereas isSymLink() looks at
    // the link itself.
    QVERIFY(!QFileInfo(sitePath("a/link")).isSymLink());
    QCOMPARE(TestFiles::readText(outside + QStringLiteral("/precious.txt")), QByteArray("keep me"));
    const QStringList commands = m_ftp.loggedCommands();
    // The log shows how the link was treated: deleted as a file, never entered as a folder. The
    // RMD commands come innermost first, b before a, since a server removes only empty folders;
    // they carry bare names, as the transport works from inside the parent folder.
    QVERIFY2(commands.contains(QStringLiteral("DELE link")), qPrintable(commands.join('|')));
    QVERIFY(!commands.contains(QStringLiteral("CWD link")));
    QCOMPARE(commands.filter(QStringLiteral("RMD ")),
             (QStringList{QStringLiteral("RMD b"), QStringLiteral("RMD a")}));
}

void TestVfsFtp::removeFolderStopsAtFailure()
{
    QVERIFY(QDir().mkpath(sitePath("a/locked")));
    QVERIFY(TestFiles::writeText(sitePath("a/locked/file.txt"), "x"));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    // The account may not write in this folder: its file cannot go.
    QVERIFY(QFile::setPermissions(sitePath("a/locked"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QProcess::execute(QStringLiteral("chown"), {QStringLiteral("root"), sitePath("a/locked")});

    const auto vfs = connected();
    QVERIFY(vfs);
    QVERIFY(!vfs->removeResource(remote("a/")));
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY2(vfs->errorString().startsWith(
                 QStringLiteral("An error occurred while removing resource %1.\n").arg(remote("a/"))),
             qPrintable(vfs->errorString()));
    QVERIFY(QFileInfo::exists(sitePath("a/locked/file.txt")));
    // No RMD at all may be in the log: after the file could not be deleted, neither "locked" nor
    // "a" is tried. Going on would remove further content from a folder whose removal has already
    // failed.
    QVERIFY(m_ftp.loggedCommands().filter(QStringLiteral("RMD")).isEmpty());
}

void TestVfsFtp::removeEmptyFolder()
{
    QVERIFY(QDir().mkpath(sitePath("empty")));
    QVERIFY(QDir().mkpath(sitePath("full")));
    QVERIFY(TestFiles::writeText(sitePath("full/page.html"), "x"));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());

    const auto vfs = connected();
    QVERIFY(vfs);
    // The command is sent for the full folder too, and it is the server that refuses it; the
    // transport must not empty the folder first to make it succeed. The log check below therefore
    // expects one RMD for each call, in the order of the calls.
    QVERIFY(!vfs->removeEmptyFolder(remote("full/")));
    QCOMPARE(vfs->errorCode(), 1);
    QCOMPARE(TestFiles::readText(sitePath("full/page.html")), QByteArray("x"));
    QVERIFY2(vfs->removeEmptyFolder(remote("empty/")), qPrintable(vfs->errorString()));
    QVERIFY(!QFileInfo::exists(sitePath("empty")));
    QCOMPARE(m_ftp.loggedCommands().filter(QStringLiteral("RMD ")),
             (QStringList{QStringLiteral("RMD full"), QStringLiteral("RMD empty")}));
}

// An empty path has to be refused before any command goes out, as it names nothing that could be
// removed. The empty log shows that the refusal is the transport's own and not the server's.
void TestVfsFtp::removeEmptyPath()
{
    const auto vfs = connected();
    QVERIFY(vfs);
    QVERIFY(!vfs->removeResource(QString()));
    QCOMPARE(vfs->errorCode(), 1);
    QCOMPARE(vfs->errorString(), QStringLiteral("Resource is empty"));
    QCOMPARE(m_ftp.loggedCommands(), QStringList());
}

// The operation is reported as a failure with its own text, so a caller cannot take it for done.
// Folders are made by uploads instead, as they are needed.
void TestVfsFtp::createDirectoryNotOffered()
{
    const auto vfs = connected();
    QVERIFY(vfs);
    QVERIFY(!vfs->createDirectory(remote("new/")));
    QCOMPARE(vfs->errorCode(), 1);
    QCOMPARE(vfs->errorString(), QStringLiteral("VFSFTP: createDirectory not yet implemented"));
    QCOMPARE(m_ftp.loggedCommands(), QStringList());
    QVERIFY(!QFileInfo::exists(sitePath("new")));
}

void TestVfsFtp::informationsWithoutTraffic()
{
    const auto vfs = connected();
    QVERIFY(vfs);
    // The answers come from the transport itself: the log must stay empty, so they say nothing
    // about the state of the server.
    QCOMPARE(vfs->kind(), TransportKind::FtpClient);
    const VFSInformations informations = vfs->getInformations();
    QVERIFY(informations.isValid());
    QVERIFY(informations.haveDisk());
    QVERIFY(informations.haveWebHosting());
    QCOMPARE(vfs->errorCode(), -1);
    QCOMPARE(m_ftp.loggedCommands(), QStringList());
}

void TestVfsFtp::listRemoteOfRootListsHome_data()
{
    QTest::addColumn<bool>("afterOtherOperation");
    QTest::newRow("first operation") << false;
    // The home folder is known already while the connection names no folder.
    QTest::newRow("after another operation") << true;
}

void TestVfsFtp::listRemoteOfRootListsHome()
{
    QFETCH(bool, afterOtherOperation);
    QVERIFY(TestFiles::writeText(sitePath("index.html"), "x"));
    // listRemote("/") on a connection without a folder lists the home folder, not the root of the
    // server's file system. init() has left "site" as the only folder made there, hence the single
    // entry.
    const QString home = m_account.rootPath() + QLatin1Char('/');

    const auto vfs = connected(QString());
    QVERIFY(vfs);
    if (afterOtherOperation)
        QVERIFY(vfs->resourceExists(QStringLiteral("site/index.html")));
    const VirtualFileList entries = vfs->listRemote(QStringLiteral("/"));
    QVERIFY2(vfs->errorCode() == -1, qPrintable(vfs->errorString()));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.constFirst().name(), home + QStringLiteral("site/"));
    // The listing also writes the home folder into the connection's path. After reconnect() the
    // transport starts from that path, and listRemote("/") must still give the same entry.
    QCOMPARE(vfs->connectionInfo().path, home);

    // Later connections start there, and paths are full paths.
    QVERIFY(vfs->reconnect());
    QCOMPARE(vfs->list(home + QStringLiteral("site/")).constFirst().name(),
             home + QStringLiteral("site/index.html"));
    QCOMPARE(vfs->listRemote(QStringLiteral("/")).constFirst().name(), home + QStringLiteral("site/"));
}

void TestVfsFtp::wrongPassword()
{
    VFSConnectionInfo info = connection(QStringLiteral("<site>"));
    info.setPassword(m_account.password() + QStringLiteral("-wrong"));
    VFSFTP vfs;
    // The wrong password does not show here: connectTo() returns true, and the refusal appears
    // with the first operation, as code 3 and as a connection error. A caller that only checks
    // connectTo() would take the login for good.
    QVERIFY(vfs.connectTo(info));
    QVERIFY(!vfs.putData("x", remote("x.txt"), true));
    QVERIFY(vfs.hasConnectionError());
    // The refusal names the account, quotes the server and tells what to check.
    QCOMPARE(vfs.errorCode(), 3);
    QCOMPARE(vfs.errorString(),
             QStringLiteral("Login refused for user %1 on host 127.0.0.1 (\"530 Login incorrect.\"): "
                            "check the login and the password in the publication settings.")
                 .arg(info.login));
    QVERIFY(vfs.errorDetails().startsWith(QStringLiteral("Login failed: 530")));
    QVERIFY(!QFileInfo::exists(sitePath("x.txt")));
}

// FTP commands end at a line break, so a path holding one would reach the server as two commands,
// here with "DELE keep.txt" as the second. Three operations are tried, with CR LF, with LF alone
// and with a null character. Each must fail before anything is sent, which the empty log and the
// surviving keep.txt show.
void TestVfsFtp::lineBreakRefused()
{
    QVERIFY(TestFiles::writeText(sitePath("keep.txt"), "x"));
    const auto vfs = connected();
    QVERIFY(vfs);
    QVERIFY(!vfs->removeResource(remote("x.txt\r\nDELE keep.txt")));
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY(!vfs->putData("x", remote("x.txt\nDELE keep.txt"), true));
    QVERIFY2(vfs->errorString().endsWith(QStringLiteral("line break or a null character and "
                                                        "cannot be sent to the server")),
             qPrintable(vfs->errorString()));
    QVERIFY(!vfs->resourceExists(remote("keep.txt") + QChar(0) + QStringLiteral("x")));
    QVERIFY(QFileInfo::exists(sitePath("keep.txt")));
    QCOMPARE(m_ftp.loggedCommands(), QStringList());
}

void TestVfsFtp::abortStopsOperations()
{
    const auto vfs = connected();
    QVERIFY(vfs);
    // A first upload makes sure that there is a live connection to abort, and leaves a file for
    // the download, look-up and removal below to be tried on.
    QVERIFY(vfs->putData("x", remote("first.txt"), true));
    vfs->abort();
    QVERIFY(vfs->isAborted());
    QVERIFY(!vfs->isConnected());
    // Marked after abort(), so that whatever the abort itself sends is not counted against the
    // operations that follow.
    m_ftp.markLog();
    // Nothing more goes to the server; downloads and look-ups say "aborted".
    QVERIFY(!vfs->putData("x", remote("second.txt"), true));
    // The codes differ by operation: an upload after an abort fails with 1, while a download and a
    // look-up give 0. Code 0 is what lets a caller tell an empty result or a "false" caused by the
    // abort from a real answer.
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY(vfs->getData(remote("first.txt")).isEmpty());
    QCOMPARE(vfs->errorCode(), 0);
    QVERIFY(!vfs->resourceExists(remote("first.txt")));
    QCOMPARE(vfs->errorCode(), 0);
    QVERIFY(!vfs->removeResource(remote("first.txt")));
    QCOMPARE(m_ftp.loggedCommands(), QStringList());
    QVERIFY(QFileInfo::exists(sitePath("first.txt")));
    QVERIFY(!QFileInfo::exists(sitePath("second.txt")));
}

void TestVfsFtp::endlessAnswerEndsRun_data()
{
    QTest::addColumn<QByteArray>("where");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<QString>("reason");
    // What the program may hold more meanwhile: a few MB for an answer; a
    // listing may come up to its bound, and is kept as entries too.
    QTest::addColumn<qint64>("heldAtMost");
    constexpr qint64 FewMegabytes = 4 * 1024 * 1024;
    constexpr qint64 ListingBound = 32 * 1024 * 1024;
    // The piece has no line break, so the answer stays one line that keeps growing: 4 bytes of
    // head and two pieces make 4 + 2 * 4096 = 8196 bytes, past 8 KB.
    QTest::newRow("greeting") << QByteArray("greeting") << QByteArray("220 ")
                              << QByteArray(4096, 'x')
                              << QStringLiteral("a line of its answer went past 8 KB") << FewMegabytes;
    // In FTP a hyphen after the code says that more lines follow, and only the code followed by a
    // space ends the answer, so these lines never end it. Each is 22 bytes long: 1000 of them are
    // about 22 KB, far below 256 KB, so it is the number of lines that stops this row.
    QTest::newRow("greeting of endless lines")
        << QByteArray("greeting") << QByteArray("220-Welcome\r\n")
        << QByteArray("220-and more to read\r\n")
        << QStringLiteral("its answer went past 1000 lines or 256 KB") << FewMegabytes;
    QTest::newRow("answer to a folder change")
        << QByteArray("CWD") << QByteArray("250-Folder changed\r\n") << QByteArray("250-more\r\n")
        << QStringLiteral("its answer went past 1000 lines or 256 KB") << FewMegabytes;
    // Each listing line is 52 bytes long, so 50000 lines are about 2.6 MB and the bound on lines
    // is reached well before 8 MB. Here the data connection runs without end, not an answer, and
    // the text differs accordingly.
    QTest::newRow("listing") << QByteArray("LIST") << QByteArray()
                             << QByteArray("-rw-r--r--   1 ftp ftp   12 Jan 01  2020 page.html\r\n")
                             << QStringLiteral("the listing went past 50000 lines, 8 MB or a line "
                                               "of 8 KB")
                             << ListingBound;
}

// A server that sends without end: the operation fails as soon as the
// client's bound is passed, with a text that says what happened and what to
// check; neither a new connection nor another try follows, no time-out is
// waited for, and the program holds no more than a few MB meanwhile.
void TestVfsFtp::endlessAnswerEndsRun()
{
    QFETCH(QByteArray, where);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, piece);
    QFETCH(QString, reason);
    QFETCH(qint64, heldAtMost);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // The "where" column chooses what runs on: the greeting, the data sent for LIST, or the answer
    // to the command it names, as with CWD.
    if (where == "greeting")
        server.setEndlessGreeting(head, piece);
    else if (where == "LIST")
        server.setEndlessData(piece);
    else
        server.setEndlessAnswer(where, head, piece);
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    VFSFTP vfs;
    QVERIFY(vfs.connectTo(info));

    ResidentMemoryPeak memory;
    QTimer sampler;
    // The timer samples only while the operation under test lets the event loop run, so one more
    // sample is taken after it. The lambda refers to a local object, which is sound because the
    // timer is declared later and so is destroyed first.
    connect(&sampler, &QTimer::timeout, this, [&memory] { memory.sample(); });
    sampler.start(20);
    QElapsedTimer elapsed;
    elapsed.start();
    if (where == "LIST") {
        QVERIFY(vfs.list(QStringLiteral("/a/")).isEmpty());
    } else {
        QVERIFY(!vfs.putData("x", QStringLiteral("/a/x.txt"), true));
        QVERIFY(vfs.hasConnectionError());
    }
    memory.sample();
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
    if (residentMemoryCountsTheProgram)
        QVERIFY2(memory.growth() < heldAtMost, qPrintable(QString::number(memory.growth())));
    QCOMPARE(vfs.errorCode(), 1);
    QCOMPARE(vfs.errorString(),
             QStringLiteral("127.0.0.1 sent more than a server's answer may hold (%1): check the "
                            "host name and the port in the publication settings, and if they "
                            "are right, tell your provider that the server answers without end.")
                 .arg(reason));
    // One connection means no second try. Any STOR would show that the upload went on after the
    // answer that never ended. The marks are taken out of the logged names first, as the part
    // file's name carries one.
    QCOMPARE(server.connectionCount(), 1);
    QVERIFY(!UploadMarks::removed(server.commands()).contains(
        QStringLiteral("STOR x.txt.quillora-part")));
}

namespace {

// What an upload that the server failed to write tells.
QString writeFailureText(const QString &path, const QString &reply)
{
    // Both values are passed in one arg() call, which fills the two places in a single pass. With
    // two chained calls, a "%2" inside the path would be taken for the place of the reply.
    return QStringLiteral("127.0.0.1 could not write %1 (\"%2\"): its web space may be full. "
                          "Remove files you no longer need from it, or ask your provider, then "
                          "publish again.")
        .arg(path, reply);
}

} // namespace

void TestVfsFtp::refusedUploadEndsAtOnce_data()
{
    QTest::addColumn<QByteArray>("answer");
    // What the failure blames: "refused", "full", or "write" (the server's own write).
    QTest::addColumn<QString>("blamed");
    QTest::newRow("553") << QByteArray("553 Could not create file.") << "refused";
    QTest::newRow("550") << QByteArray("550 Permission denied.") << "refused";
    // Code 451 appears with three texts and two outcomes, so the code alone does not decide: a
    // quota or "No space left on device" is a full web space, while vsftpd's "Failure writing to
    // local file." names no cause and gets the more careful wording that the space may be full.
    QTest::newRow("451 quota") << QByteArray("451 Quota exceeded.") << "full";
    QTest::newRow("451 no space") << QByteArray("451 Transfer aborted. No space left on device")
                                  << "full";
    QTest::newRow("451 failed write") << QByteArray("451 Failure writing to local file.")
                                      << "write";
    QTest::newRow("452") << QByteArray("452 Insufficient storage space.") << "full";
    QTest::newRow("552") << QByteArray("552 Exceeded storage allocation.") << "full";
}

// An upload the server refused for good is sent once, its part file goes,
// and the failure says what the server said; a full space is named as one.
void TestVfsFtp::refusedUploadEndsAtOnce()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, blamed);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("STOR", {answer});
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    VFSFTP vfs;
    QVERIFY(vfs.connectTo(info));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QFtp::Put error "));
    QVERIFY(!vfs.putData("page", QStringLiteral("/a/x.html"), true));
    // The refusal concerns one file and not the connection, so a caller may go on with the next
    // file.
    QVERIFY(!vfs.hasConnectionError());
    const QStringList commands = UploadMarks::removed(server.commands());
    // Exactly one STOR, so there was no second try. Among the commands that delete or rename there
    // is only the DELE of the part file, so the target's name was never touched.
    QCOMPARE(commands.filter(QRegularExpression("^STOR ")),
             QStringList{QStringLiteral("STOR x.html.quillora-part")});
    QCOMPARE(commands.filter(QRegularExpression("^(DELE|RNFR|RNTO) ")),
             QStringList{QStringLiteral("DELE x.html.quillora-part")});
    // The part file that goes is the upload's own.
    const QStringList sent = server.commands();
    // Compared with the marks still in the names, which the check above had removed. mid(5) cuts
    // off "DELE " and "STOR ", both five characters long, and value(0) gives an empty string where
    // an index would go out of range.
    QCOMPARE(sent.filter(QRegularExpression("^DELE ")).value(0).mid(5),
             sent.filter(QRegularExpression("^STOR ")).value(0).mid(5));
    QCOMPARE(vfs.errorCode(), 1);
    const QString reply = QString::fromLatin1(answer);
    if (blamed == QLatin1String("full")) {
        QCOMPARE(vfs.errorString(),
                 QStringLiteral("The web space on 127.0.0.1 is full: it refused to store /a/x.html "
                                "(\"%1\"). Remove files you no longer need from it, or ask your "
                                "provider for more room, then publish again.")
                     .arg(reply));
    } else if (blamed == QLatin1String("write")) {
        QCOMPARE(vfs.errorString(), writeFailureText(QStringLiteral("/a/x.html"), reply));
    } else {
        QCOMPARE(vfs.errorString(),
                 QStringLiteral("127.0.0.1 refused to store /a/x.html (\"%1\"): check that the "
                                "remote folder in the publication settings is right and that "
                                "your login may write in it.")
                     .arg(reply));
    }
}

// vsftpd writing onto a full disk: the upload is sent once, the old file
// stays byte for byte, and no part file is left to take the room.
void TestVfsFtp::fullDiskKeepsOldFile()
{
    // The file system has 1 MiB in all and the page to send has 2 MiB, so the upload cannot fit
    // however much of the space is taken already.
    SmallFileSystem disk(1 << 20);
    QVERIFY2(disk.mount(), qPrintable(disk.errorString()));
    const QString folder = disk.path() + QStringLiteral("site");
    QVERIFY(QDir().mkpath(folder));
    // The folder and the page are handed to the owner and group of the site folder. vsftpd works
    // as the account, so without this the upload would fail on permissions and not on the full
    // disk.
    const uint owner = QFileInfo(sitePath()).ownerId();
    const uint group = QFileInfo(sitePath()).groupId();
    QVERIFY(::chown(QFile::encodeName(folder).constData(), owner, group) == 0);
    QVERIFY(TestFiles::writeText(folder + QStringLiteral("/page.html"), "old page"));
    QVERIFY(::chown(QFile::encodeName(folder + QStringLiteral("/page.html")).constData(), owner,
                    group)
            == 0);
    QVERIFY2(disk.fill(64 * 1024), qPrintable(disk.errorString()));
    QByteArray content(2 << 20, 'p');
    QVERIFY(TestFiles::writeText(m_local.filePath(QStringLiteral("large.html")), content));

    VFSConnectionInfo info = connection(folder);
    auto vfs = std::make_unique<VFSFTP>();
    QVERIFY(vfs->connectTo(info));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QFtp::Put error "));
    QVERIFY(!vfs->putFile(m_local.filePath(QStringLiteral("large.html")),
                          folder + QStringLiteral("/page.html"), true));
    // The text is read before the disk's room is given back, and the checks come after. The folder
    // can still be read then: the last two look at the page and at the names beside it, hidden
    // ones included, to find a part file left behind.
    const QString text = vfs->errorString();
    QVERIFY(disk.release());
    // vsftpd's answer, whose text names no full disk.
    QCOMPARE(text, writeFailureText(folder + QStringLiteral("/page.html"),
                                    QStringLiteral("451 Failure writing to local file.")));
    QCOMPARE(m_ftp.loggedCommands().filter(QRegularExpression("^STOR ")).size(), 1);
    QCOMPARE(TestFiles::readText(folder + QStringLiteral("/page.html")), QByteArray("old page"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"page.html"});
}

// A folder standing at a page's name stays where it is, with what it
// holds: the upload fails naming the page, and nothing is renamed.
void TestVfsFtp::folderAtFileNameStays()
{
    QVERIFY(QDir().mkpath(sitePath("trelm_a.html")));
    QVERIFY(TestFiles::writeText(sitePath("trelm_a.html/inside.txt"), "inside"));
    const auto vfs = connected();
    QVERIFY(vfs);
    QVERIFY(!vfs->putData("page", remote("trelm_a.html"), true));
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY2(vfs->errorString().startsWith(
                 QStringLiteral("127.0.0.1 refused to store %1").arg(remote("trelm_a.html"))),
             qPrintable(vfs->errorString()));
    QVERIFY(QFileInfo(sitePath("trelm_a.html")).isDir());
    QCOMPARE(TestFiles::readText(sitePath("trelm_a.html/inside.txt")), QByteArray("inside"));
    // The folder must be the only entry: a part file would show here, and so would the folder
    // itself under another name had it been moved aside.
    QCOMPARE(QDir(sitePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"trelm_a.html"});
    QVERIFY(m_ftp.loggedCommands().filter(QRegularExpression("^RNFR trelm_a.html$")).isEmpty());
    // The transport goes on from where it stands.
    QVERIFY2(vfs->putData("next", remote("next.html"), true), qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("next.html")), QByteArray("next"));
}

void TestVfsFtp::publishedFilesAreReadableByOthers_data()
{
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    // The umask takes bits away from 666 for files and 777 for folders. With 022 this leaves 644
    // and 755, the wanted modes; with 077 it leaves 600 and 700, which the transport has to
    // correct. When SITE CHMOD is refused, those last two stay.
    QTest::newRow("umask 022") << false << false << 0644 << 0755;
    // Debian's vsftpd as it comes.
    QTest::newRow("owner-only umask 077") << true << false << 0644 << 0755;
    // A refusal changes nothing else: the files arrive with the server's modes.
    QTest::newRow("owner-only umask, SITE CHMOD refused") << true << true << 0600 << 0700;
}

// Files sent get 644 and folders made 755, whatever the server's umask,
// where the server lets the account set them: a web server running as
// another user reads them.
void TestVfsFtp::publishedFilesAreReadableByOthers()
{
    QFETCH(bool, ownerOnly);
    QFETCH(bool, refused);
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    // The umask and the refusal are settings of the server, so each row starts its own; the
    // connection is then pointed at its port in place of the shared one.
    VsftpdServer ftp;
    QVERIFY2(ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                       VsftpdServer::NotConfined | VsftpdServer::ProtocolLog
                           | (ownerOnly ? VsftpdServer::OwnerOnlyUmask : VsftpdServer::NoOption)
                           | (refused ? VsftpdServer::NoChmod : VsftpdServer::NoOption)),
             qPrintable(ftp.errorString()));
    // A file published before, readable by its owner alone.
    QVERIFY(TestFiles::writeText(sitePath("old.html"), "old"));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    QCOMPARE(::chmod(QFile::encodeName(sitePath("old.html")).constData(), 0600), 0);
    QVERIFY(TestFiles::writeText(m_local.filePath(QStringLiteral("page.html")), "<p>page</p>"));

    VFSConnectionInfo info = connection(QStringLiteral("<site>"));
    info.setHost(QStringLiteral("127.0.0.1"), ftp.port());
    VFSFTP vfs;
    QVERIFY(vfs.connectTo(info));
    // The three uploads cover different cases: a file in folders that must be made, a file over an
    // existing one of mode 600, and a second file in a folder already there. All must succeed even
    // when SITE CHMOD is refused, since the mode is not worth losing the file for.
    QVERIFY2(vfs.putFile(m_local.filePath(QStringLiteral("page.html")), remote("a/b/page.html"),
                         true),
             qPrintable(vfs.errorString()));
    QVERIFY2(vfs.putData("new", remote("old.html"), true), qPrintable(vfs.errorString()));
    QVERIFY2(vfs.putData("second", remote("a/b/second.html"), true),
             qPrintable(vfs.errorString()));
    QVERIFY(partFiles().isEmpty());

    QCOMPARE(int(OthersReading::modeOf(sitePath("a"))), folderMode);
    QCOMPARE(int(OthersReading::modeOf(sitePath("a/b"))), folderMode);
    QCOMPARE(int(OthersReading::modeOf(sitePath("a/b/page.html"))), fileMode);
    QCOMPARE(int(OthersReading::modeOf(sitePath("a/b/second.html"))), fileMode);
    QCOMPARE(int(OthersReading::modeOf(sitePath("old.html"))), fileMode);
    QCOMPARE(TestFiles::readText(sitePath("old.html")), QByteArray("new"));
    // The modes are also put to the test by reading as another user. With SITE CHMOD refused that
    // reading must fail, which shows that the check can tell the two cases apart.
    QCOMPARE(OthersReading::nobodyReads(sitePath("a/b/page.html"), "<p>page</p>"), !refused);
    QCOMPARE(OthersReading::nobodyReads(sitePath("old.html"), "new"), !refused);
}

void TestVfsFtp::commandsPerFile_data()
{
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<int>("perFile");
    // The data connection, the file, and the rename into the target's place.
    QTest::newRow("umask 022") << false << 4;
    // The mode too, which the server does not give.
    QTest::newRow("owner-only umask 077") << true << 5;
}

// Once the first file sent into a folder has shown the mode the server
// gives new files, each further file there takes the commands it needs,
// and no more: no mode the server gives by itself, no transfer type set
// again. Every file is readable by a web server running as another user.
void TestVfsFtp::commandsPerFile()
{
    QFETCH(bool, ownerOnly);
    QFETCH(int, perFile);
    VsftpdServer ftp;
    QVERIFY2(ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                       VsftpdServer::NotConfined | VsftpdServer::ProtocolLog | VsftpdServer::Utf8
                           | (ownerOnly ? VsftpdServer::OwnerOnlyUmask : VsftpdServer::NoOption)),
             qPrintable(ftp.errorString()));
    VFSConnectionInfo info = connection(QStringLiteral("<site>"));
    info.setHost(QStringLiteral("127.0.0.1"), ftp.port());
    VFSFTP vfs;
    QVERIFY(vfs.connectTo(info));
    // This file is left out of the count, because it pays for what is done once: making the
    // folder, entering it and learning the server's mode. The log is marked after it.
    QVERIFY2(vfs.putData("first", remote("many/first.html"), true), qPrintable(vfs.errorString()));
    QCOMPARE(vfs.serverGivesPublishedModes(), !ownerOnly);

    ftp.markLog();
    QStringList names;
    for (int i = 0; i < 20; ++i) {
        // Names to encode as well: spaces, accents, "+" and "'".
        names << (i % 2 == 0 ? QStringLiteral("page%1.html").arg(i)
                             : QString::fromUtf8("page d'Ã©tÃ© +%1.html").arg(i));
        // Each file holds its own name, so the check below also notices contents that ended up
        // under the wrong name.
        QVERIFY2(vfs.putData(names.constLast().toUtf8(), remote("many/" + names.constLast()), true),
                 qPrintable(vfs.errorString()));
    }
    const QStringList commands = ftp.loggedCommands();
    QVERIFY2(commands.size() <= perFile * names.size(), qPrintable(commands.join(QLatin1String(" | "))));
    for (const QString &name : qAsConst(names)) {
        QCOMPARE(int(OthersReading::modeOf(sitePath("many/" + name))), 0644);
        QVERIFY(OthersReading::nobodyReads(sitePath("many/" + name), name.toUtf8()));
    }
    QVERIFY(partFiles().isEmpty());
}

// The listing tells the modes an earlier run left; the transport puts them
// right without sending the files again.
void TestVfsFtp::listedModesArePutRight()
{
    QVERIFY(QDir().mkpath(sitePath("kept")));
    QVERIFY(TestFiles::writeText(sitePath("kept/page.html"), "page"));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    // The modes are set last, file before folder, to stand for what a server with umask 077
    // leaves.
    QCOMPARE(::chmod(QFile::encodeName(sitePath("kept/page.html")).constData(), 0600), 0);
    QCOMPARE(::chmod(QFile::encodeName(sitePath("kept")).constData(), 0700), 0);

    const auto vfs = connected();
    QVERIFY(vfs);
    QMap<QString, int> modes;
    for (const VirtualFile &entry : vfs->list(sitePath() + QLatin1Char('/')))
        modes.insert(entry.name(), entry.permissions());
    // A folder's mode is read from the listing of its parent, and a file's from the listing of its
    // folder. A name missing from the map gives 0, so an entry that was not listed fails the check
    // too.
    QCOMPARE(modes.value(remote("kept/")), 0700);
    modes.clear();
    for (const VirtualFile &entry : vfs->list(remote("kept/")))
        modes.insert(entry.name(), entry.permissions());
    QCOMPARE(modes.value(remote("kept/page.html")), 0600);

    m_ftp.markLog();
    // One call serves both kinds: the path ending in a slash gets 755 and the other gets 644.
    QVERIFY2(vfs->setPublishedMode(remote("kept/page.html")), qPrintable(vfs->errorString()));
    QVERIFY2(vfs->setPublishedMode(remote("kept/")), qPrintable(vfs->errorString()));
    QCOMPARE(int(OthersReading::modeOf(sitePath("kept/page.html"))), 0644);
    QCOMPARE(int(OthersReading::modeOf(sitePath("kept"))), 0755);
    // Reading as another user needs both corrections: with the folder still at 700, a page of mode
    // 644 could not be reached.
    QVERIFY(OthersReading::nobodyReads(sitePath("kept/page.html"), "page"));
    QVERIFY(m_ftp.loggedCommands().filter(QRegularExpression("^STOR ")).isEmpty());

    // A name the server does not hold: its refusal says so.
    QVERIFY(!vfs->setPublishedMode(remote("kept/missing.html")));
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY2(vfs->errorString().startsWith(
                 QStringLiteral("The mode of %1 could not be set (550 ").arg(remote("kept/missing.html"))),
             qPrintable(vfs->errorString()));
}

// "~/" is the home folder, as the libcurl transports read it: no folder
// named "~" is made or entered.
void TestVfsFtp::pathsFromHomeWithTilde()
{
    const auto vfs = connected(QString());
    QVERIFY(vfs);
    QVERIFY2(vfs->putData("tilde", QStringLiteral("~/site/sub/tilde.html"), true),
             qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("sub/tilde.html")), QByteArray("tilde"));
    QVERIFY(!QFileInfo::exists(m_account.rootPath() + QStringLiteral("/~")));
    QVERIFY(vfs->resourceExists(QStringLiteral("~/site/sub/tilde.html")));
    QCOMPARE(vfs->getData(QStringLiteral("~/site/sub/tilde.html")), QByteArray("tilde"));
    QVERIFY(m_ftp.loggedCommands().filter(QRegularExpression("^(CWD|MKD) ~")).isEmpty());
}

// A server that could not open the data connection towards this computer
// in active mode: the message says what avoids it, not only to try again.
void TestVfsFtp::activeModeRefusalLeadsToPassive()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // Code 425 speaks of the data connection, so the upload is tried again, unlike the 451 and 452
    // answers of refusedUploadEndsAtOnce(), after which STOR is sent only once.
    server.setAnswers("STOR", {"425 Failed to establish connection."});
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    info.setPassiveMode(false);
    VFSFTP vfs;
    QVERIFY(vfs.connectTo(info));
    // Each ignoreMessage() takes one message, and QtTest fails the test if an expected one does
    // not come. The three lines therefore also demand at least three retries before the final
    // error.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Retrying\\.\\.\\."));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Retrying\\.\\.\\."));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Retrying\\.\\.\\."));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QFtp::Put error "));
    QVERIFY(!vfs.putData("page", QStringLiteral("/a/x.html"), true));
    // Shows that active mode was really used: PORT or EPRT gives the server an address to connect
    // to. Without one of them, the advice to tick "Passive mode" would rest on nothing.
    QVERIFY(!server.commands().filter(QRegularExpression("^(PORT|EPRT) ")).isEmpty());
    QCOMPARE(vfs.errorString(),
             QStringLiteral("127.0.0.1 could not open the data connection for /a/x.html to this "
                            "computer (active mode): tick \"Passive mode\" in the publication "
                            "settings, then publish again."));
}

// In the first pass the program only starts itself again in its own mount namespace and returns
// that run's result; the tests run in the second pass. The check comes before QCoreApplication is
// made, so the first pass sets up nothing of Qt. The application object is needed afterwards for
// timers and for the transport's network traffic.
static int run_tst_vfsftp(int argc, char *argv[])
{
    // The full disk is a small file system mounted for the test.
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    TestVfsFtp test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_vfsftp)
#include "tst_vfsftp.moc"
