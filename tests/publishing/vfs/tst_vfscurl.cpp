#include "publishing/vfs/vfscurl.h"

#include "publishing/vfs/remotelistingentry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include <memory>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/vfscurlservers.h"
#include "support/othersreading.h"
#include "support/residentmemory.h"
#include "support/scriptedftpserver.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/uploadmarks.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

namespace {

// A transport that notes every look at a folder and every listing, which
// it makes through these calls.
class LookCountingCurl : public VFSCurl
{
public:
    bool resourceExists(const QString &path) override
    {
        if (path.endsWith(QLatin1Char('/')))
            folderLooks << path;
        return VFSCurl::resourceExists(path);
    }
    VirtualFileList list(const QString &path) override
    {
        listings << path;
        return VFSCurl::list(path);
    }

    QStringList folderLooks;
    QStringList listings;
};

using OthersReading::modeOf;
using OthersReading::nobodyReads;

} // namespace

// Every transfer runs against real servers on 127.0.0.1 (see VfsCurlServers):
// uploads, downloads, listings and removals over FTP, FTPS and SFTP.
class TestVfsCurl : public QObject, public VfsCurlServers
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void putFileMakesFolders_data() { addProtocolRows(); }
    void putFileMakesFolders();
    void tlsUploadsArriveWhole_data();
    void tlsUploadsArriveWhole();
    void putOntoExistingFile_data() { addProtocolRows(); }
    void putOntoExistingFile();
    void phpUploadClearsFormerLeftovers_data() { addProtocolRows(); }
    void phpUploadClearsFormerLeftovers();
    void putOntoFolderFails_data() { addProtocolRows(); }
    void putOntoFolderFails();
    void sftpReplacementKeepsTheTarget_data();
    void sftpReplacementKeepsTheTarget();
    void activeMode_data();
    void activeMode();
    void download_data() { addProtocolRows(); }
    void download();
    void resourceExists_data() { addProtocolRows(); }
    void resourceExists();
    void pathsFromTheLoginFolder_data() { addProtocolRows(); }
    void pathsFromTheLoginFolder();
    void foldersAreLookedForOncePerSession_data() { addProtocolRows(); }
    void foldersAreLookedForOncePerSession();
    void publishedFilesAreReadableByOthers_data();
    void publishedFilesAreReadableByOthers();
    void binaryTypeIsSetBeforeTheFirstDataConnection();
    void listing_data() { addProtocolRows(); }
    void listing();
    void linksListAsWhatTheyLeadTo_data() { addProtocolRows(); }
    void linksListAsWhatTheyLeadTo();
    void listingPastItsBoundFails_data() { addProtocolRows(); }
    void listingPastItsBoundFails();
    void removeFolderWithLink_data() { addProtocolRows(); }
    void removeFolderWithLink();
    void removeEmptyFolder_data() { addProtocolRows(); }
    void removeEmptyFolder();
    void quotesAndBackslashesInNames_data() { addProtocolRows(); }
    void quotesAndBackslashesInNames();
    void controlCharactersRefused_data();
    void controlCharactersRefused();
    void emptyFolderPath();
};

void TestVfsCurl::initTestCase()
{
    startServers();
}

void TestVfsCurl::cleanupTestCase()
{
    stopServers();
}

void TestVfsCurl::init()
{
    clearSite();
}

void TestVfsCurl::putFileMakesFolders()
{
    QFETCH(int, protocol);
    QByteArray content;
    for (int i = 0; i < 300000; ++i)
        content += char(i * 31 % 251);
    QVERIFY(TestFiles::writeText(local("c.txt"), content));

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QSignalSpy progress(vfs.get(), &VirtualFileSystem::progressUpload);
    QVERIFY2(vfs->putFile(local("c.txt"), remote("a/b/c.txt"), true),
             qPrintable(vfs->errorString()));
    QCOMPARE(vfs->errorCode(), -1);
    QCOMPARE(TestFiles::readText(sitePath("a/b/c.txt")), content);
    QVERIFY(partFiles().isEmpty());
    for (const QList<QVariant> &report : qAsConst(progress))
        QCOMPARE(report.at(0).toString(), remote("a/b/c.txt"));

    // An absolute path and a relative one land in the same web space: the
    // login starts in the root. Each upload opens a data connection of its own.
    QVERIFY2(vfs->putData("top", QStringLiteral("/site/top.txt"), true),
             qPrintable(vfs->errorString()));
    QVERIFY2(vfs->putData("here", remote("here.txt"), true), qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("top.txt")), QByteArray("top"));
    QCOMPARE(TestFiles::readText(sitePath("here.txt")), QByteArray("here"));
}

void TestVfsCurl::tlsUploadsArriveWhole_data()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTPS explicit") << 2;
    QTest::newRow("FTPS implicit") << 3;
}

// Under TLS 1.3 the server greets each data connection with a session
// ticket the upload never reads; closed with it unread, the connection is
// reset and the end of the file lost ("426 Failure reading network stream").
// Files of a few hundred kilobytes, one after the other, meet it most.
void TestVfsCurl::tlsUploadsArriveWhole()
{
    QFETCH(int, protocol);
    QByteArray content;
    for (int i = 0; i < 300000; ++i)
        content += char(i * 17 % 253);
    QVERIFY(TestFiles::writeText(local("medium.bin"), content));

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("medium%1.bin").arg(i);
        QVERIFY2(vfs->putFile(local("medium.bin"), remote(name), true),
                 qPrintable(vfs->errorString()));
        QCOMPARE(TestFiles::readText(sitePath(name)), content);
    }
}

void TestVfsCurl::putOntoExistingFile()
{
    QFETCH(int, protocol);
    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY(vfs->putData("first", remote("page.html"), true));

    // Without overwrite permission an existing file is kept, and that is no failure.
    QVERIFY(vfs->putData("second", remote("page.html"), false));
    QCOMPARE(TestFiles::readText(sitePath("page.html")), QByteArray("first"));

    // A local file that cannot be read never replaces the remote one.
    QVERIFY(!vfs->putFile(local("missing.html"), remote("page.html"), true));
    QCOMPARE(vfs->errorCode(), 1);
    QCOMPARE(TestFiles::readText(sitePath("page.html")), QByteArray("first"));

    QSignalSpy progress(vfs.get(), &VirtualFileSystem::progressUpload);
    QVERIFY2(vfs->putData(QByteArray(), remote("page.html"), true),
             qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("page.html")), QByteArray());
    QVERIFY(progress.isEmpty());
    QVERIFY(partFiles().isEmpty());
}

void TestVfsCurl::phpUploadClearsFormerLeftovers()
{
    QFETCH(int, protocol);
    // What a cut run of an earlier version left beside the gate's digest,
    // which a server that runs PHP would serve as text.
    QVERIFY(TestFiles::writeText(sitePath("zu_protected/gate-digest.php.quillora-part"), "$2y$ a"));
    QVERIFY(TestFiles::writeText(sitePath("zu_protected/gate-digest.php.quillora-old"), "$2y$ b"));
    giveSiteToAccount();
    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY2(vfs->putData("new", remote("zu_protected/gate-digest.php"), true),
             qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("zu_protected/gate-digest.php")), QByteArray("new"));
    QCOMPARE(QDir(sitePath("zu_protected")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"gate-digest.php"});
    // With nothing left, the upload goes as well.
    QVERIFY2(vfs->putData("newer", remote("zu_protected/gate-digest.php"), true),
             qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("zu_protected/gate-digest.php")), QByteArray("newer"));
    QCOMPARE(vfs->errorCode(), -1);
}

void TestVfsCurl::putOntoFolderFails()
{
    QFETCH(int, protocol);
    QVERIFY(QDir().mkpath(sitePath("page")));
    QVERIFY(TestFiles::writeText(sitePath("page/inside.txt"), "kept"));
    giveSiteToAccount();

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY(!vfs->putData("bytes", remote("page"), true));
    QCOMPARE(vfs->errorCode(), 1);
    // The server's own answer, and what to check.
    static const QRegularExpression refused(
        QStringLiteral("^127\\.0\\.0\\.1 refused to store site/page \\(\"[^\"]+\"\\): check that "
                       "the remote folder in the publication settings is right and that your "
                       "login may write in it\\.$"));
    QVERIFY2(refused.match(vfs->errorString()).hasMatch(), qPrintable(vfs->errorString()));
    QVERIFY(!vfs->hasConnectionError());
    QCOMPARE(TestFiles::readText(sitePath("page/inside.txt")), QByteArray("kept"));
    QVERIFY(partFiles().isEmpty());
}

void TestVfsCurl::sftpReplacementKeepsTheTarget_data()
{
    QTest::addColumn<QStringList>("denied");
    QTest::addColumn<bool>("staleAside");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("every rename") << QStringList() << false << true;
    QTest::newRow("plain rename refused") << QStringList{"rename"} << false << true;
    QTest::newRow("no replacing rename") << QStringList{"posix-rename"} << false << true;
    QTest::newRow("no replacing rename, old file left aside")
        << QStringList{"posix-rename"} << true << true;
    QTest::newRow("no rename at all") << QStringList{"rename", "posix-rename"} << false << false;
}

void TestVfsCurl::sftpReplacementKeepsTheTarget()
{
    QFETCH(QStringList, denied);
    QFETCH(bool, staleAside);
    QFETCH(bool, replaced);
    SshServer server;
    QVERIFY2(server.start(m_account, SshServer::Confinement::Confined, denied),
             qPrintable(server.errorString()));
    QVERIFY(TestFiles::writeText(sitePath("page.html"), "old"));
    if (staleAside)
        QVERIFY(TestFiles::writeText(sitePath("page.html.quillora-old"), "older"));
    VFSConnectionInfo info = connectionFor(4);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    info.setKnownHostsFile(m_local.filePath(QStringLiteral("known_hosts_") + QTest::currentDataTag()));
    QVERIFY(server.recordHostKey(info.knownHostsFile));
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));

    QCOMPARE(vfs.putData("new", remote("page.html"), true), replaced);
    QCOMPARE(TestFiles::readText(sitePath("page.html")), QByteArray(replaced ? "new" : "old"));
    QCOMPARE(leftovers(), QStringList());
    if (!replaced) {
        QVERIFY2(vfs.errorString().startsWith("127.0.0.1 refused to store site/page.html"),
                 qPrintable(vfs.errorString()));
        QVERIFY(!vfs.hasConnectionError());
    }
}

void TestVfsCurl::activeMode_data()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTP") << 0;
    // Debian 12's libcurl (7.88) fails to accept the server's TLS data
    // connection; a later one may not.
    QTest::newRow("FTPS explicit") << 2;
}

void TestVfsCurl::activeMode()
{
    // The server connects back to the transport for every transfer.
    QFETCH(int, protocol);
    VFSConnectionInfo info = connectionFor(protocol);
    info.setPassiveMode(false);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    if (!vfs.putData("active", remote("active.txt"), true)) {
        // The failure says what avoids it, not to publish again.
        QVERIFY2(protocol != 0, qPrintable(vfs.errorString()));
        QCOMPARE(vfs.errorString(),
                 QStringLiteral("127.0.0.1 could not open the data connection for site/active.txt "
                                "to this computer (active mode): tick \"Passive mode\" in the "
                                "publication settings, then publish again."));
        return;
    }
    QCOMPARE(TestFiles::readText(sitePath("active.txt")), QByteArray("active"));
    QCOMPARE(vfs.getData(remote("active.txt")), QByteArray("active"));

    // The data connections the server made are closed; the system gives
    // their numbers to the program's next sockets. The transport's end
    // cuts its own connections, and none of those.
    std::vector<std::array<int, 2>> others(8);
    for (std::array<int, 2> &pair : others)
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair.data()) == 0);
    vfs.abort();
    for (const std::array<int, 2> &pair : others) {
        char byte = 'x';
        QCOMPARE(::send(pair[0], &byte, 1, MSG_NOSIGNAL), ssize_t(1));
        QCOMPARE(::recv(pair[1], &byte, 1, MSG_DONTWAIT), ssize_t(1));
        ::close(pair[0]);
        ::close(pair[1]);
    }
}

void TestVfsCurl::download()
{
    QFETCH(int, protocol);
    QVERIFY(TestFiles::writeText(sitePath("data.bin"), QByteArray("\x00\x01\r\n\xff", 5)));
    QVERIFY(TestFiles::writeText(sitePath("empty.txt"), QByteArray()));

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QCOMPARE(vfs->getData(remote("data.bin")), QByteArray("\x00\x01\r\n\xff", 5));
    QCOMPARE(vfs->errorCode(), -1);

    QVERIFY(vfs->getFile(remote("data.bin"), local("copy.bin")));
    QCOMPARE(TestFiles::readText(local("copy.bin")), QByteArray("\x00\x01\r\n\xff", 5));

    // Nothing received: an existing local file stays as it was.
    QVERIFY(TestFiles::writeText(local("kept.txt"), "local"));
    QVERIFY(vfs->getFile(remote("empty.txt"), local("kept.txt")));
    QCOMPARE(TestFiles::readText(local("kept.txt")), QByteArray("local"));

    // A failed download leaves the local file too.
    QVERIFY(!vfs->getFile(remote("missing.txt"), local("kept.txt")));
    QVERIFY2(vfs->errorString().startsWith(
                 QStringLiteral("127.0.0.1 refused to send site/missing.txt (\"")),
             qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(local("kept.txt")), QByteArray("local"));
    QVERIFY(vfs->getData(remote("missing.txt")).isEmpty());
    QCOMPARE(vfs->errorCode(), 1);
}

void TestVfsCurl::resourceExists()
{
    QFETCH(int, protocol);
    QVERIFY(QDir().mkpath(sitePath("folder")));
    QVERIFY(TestFiles::writeText(sitePath("file.txt"), "x"));

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY(vfs->resourceExists(remote("file.txt")));
    QCOMPARE(vfs->errorCode(), -1);
    QVERIFY(vfs->resourceExists(remote("folder/")));
    QVERIFY(vfs->resourceExists(QStringLiteral("/site/")));
    QVERIFY(!vfs->resourceExists(remote("missing.txt")));
    QVERIFY(vfs->errorString().contains(QStringLiteral("Can't resourceExists to site/missing.txt")));
    QVERIFY(!vfs->resourceExists(remote("missing/")));
}

// A folder typed as "~/site/" is the site folder below the login's folder
// over every transport, as a shell reads it.
void TestVfsCurl::pathsFromTheLoginFolder()
{
    QFETCH(int, protocol);
    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY2(vfs->putData("home", QStringLiteral("~/site/home.txt"), true),
             qPrintable(vfs->errorString()));
    QVERIFY2(vfs->putData("deep", QStringLiteral("~/site/a/b/deep.txt"), true),
             qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("home.txt")), QByteArray("home"));
    QCOMPARE(TestFiles::readText(sitePath("a/b/deep.txt")), QByteArray("deep"));
    QVERIFY(!QFileInfo::exists(m_account.rootPath() + QStringLiteral("/~")));
    QVERIFY(!QFileInfo::exists(sitePath("~")));

    QVERIFY(vfs->resourceExists(QStringLiteral("~/site/a/b/")));
    QCOMPARE(vfs->getData(QStringLiteral("~/site/home.txt")), QByteArray("home"));
    QStringList names;
    const VirtualFileList entries = vfs->list(QStringLiteral("~/site/a/"));
    for (const VirtualFile &entry : entries)
        names << entry.name();
    QCOMPARE(names, QStringList{QStringLiteral("~/site/a/b/")});
    QVERIFY2(vfs->removeResource(QStringLiteral("~/site/a/")), qPrintable(vfs->errorString()));
    QVERIFY(!QFileInfo::exists(sitePath("a")));
    QVERIFY2(vfs->putData("again", QStringLiteral("~/site/a/again.txt"), true),
             qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("a/again.txt")), QByteArray("again"));
}

// Over SFTP a look at a folder reads its whole listing: one per upload made
// publishing quadratic in the files of a folder.
void TestVfsCurl::foldersAreLookedForOncePerSession()
{
    QFETCH(int, protocol);
    LookCountingCurl vfs;
    QVERIFY(vfs.connectTo(connectionFor(protocol)));
    QVERIFY2(vfs.putData("0", QStringLiteral("/site/many/f0.txt"), true),
             qPrintable(vfs.errorString()));
    QCOMPARE(vfs.folderLooks, (QStringList{"/site/many/", "/site/"}));
    vfs.folderLooks.clear();
    for (int i = 1; i < 6; ++i) {
        QVERIFY2(vfs.putData("x", QStringLiteral("/site/many/f%1.txt").arg(i), true),
                 qPrintable(vfs.errorString()));
    }
    QCOMPARE(vfs.folderLooks, QStringList());
    // A folder made is known: a new one below it is looked for alone.
    QVERIFY2(vfs.putData("x", QStringLiteral("/site/many/sub/s.txt"), true),
             qPrintable(vfs.errorString()));
    QCOMPARE(vfs.folderLooks, QStringList{"/site/many/sub/"});
    vfs.folderLooks.clear();
    // So is every folder a listing showed.
    QVERIFY(!m_account.makeFolder(QStringLiteral("site/listed/deeper")).isEmpty());
    vfs.list(QStringLiteral("/site/listed/"));
    QVERIFY2(vfs.putData("x", QStringLiteral("/site/listed/deeper/d.txt"), true),
             qPrintable(vfs.errorString()));
    QCOMPARE(vfs.folderLooks, QStringList());
    QCOMPARE(vfs.listings, QStringList{"/site/listed/"});
    QCOMPARE(QDir(sitePath("many")).entryList(QDir::Files).size(), 6);

    // A folder removed is looked for again, and made again.
    QVERIFY2(vfs.removeResource(QStringLiteral("/site/many/")), qPrintable(vfs.errorString()));
    vfs.folderLooks.clear();
    QVERIFY2(vfs.putData("y", QStringLiteral("/site/many/sub/again.txt"), true),
             qPrintable(vfs.errorString()));
    QCOMPARE(vfs.folderLooks, (QStringList{"/site/many/sub/", "/site/many/"}));
    QCOMPARE(TestFiles::readText(sitePath("many/sub/again.txt")), QByteArray("y"));

    // A new session knows nothing of the last one's: what went meanwhile
    // is made again.
    QVERIFY(QDir(sitePath("many")).removeRecursively());
    QVERIFY(vfs.reconnect());
    vfs.folderLooks.clear();
    QVERIFY2(vfs.putData("z", QStringLiteral("/site/many/sub/new.txt"), true),
             qPrintable(vfs.errorString()));
    QCOMPARE(vfs.folderLooks, (QStringList{"/site/many/sub/", "/site/many/", "/site/"}));
    QCOMPARE(TestFiles::readText(sitePath("many/sub/new.txt")), QByteArray("z"));
}

void TestVfsCurl::publishedFilesAreReadableByOthers_data()
{
    // Servers that make files for their owner alone, as Debian's vsftpd
    // comes; some let the account change the modes, others refuse.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode");
    QTest::newRow("FTP") << 0 << false << 0644 << 0755;
    QTest::newRow("FTPS explicit") << 2 << false << 0644 << 0755;
    QTest::newRow("SFTP") << 4 << false << 0644 << 0755;
    // A refusal changes nothing else: the files arrive with the server's modes.
    QTest::newRow("FTP without SITE CHMOD") << 0 << true << 0600 << 0700;
    QTest::newRow("SFTP without setstat") << 4 << true << 0600 << 0700;
}

void TestVfsCurl::publishedFilesAreReadableByOthers()
{
    QFETCH(int, protocol);
    QFETCH(bool, refused);
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    VsftpdServer ftp;
    SshServer ssh;
    quint16 port = 0;
    if (protocol == 4) {
        ssh.setUmask("077");
        QVERIFY2(ssh.start(m_account, SshServer::Confinement::Confined,
                           refused ? QStringList{"setstat", "fsetstat"} : QStringList()),
                 qPrintable(ssh.errorString()));
        port = ssh.port();
    } else {
        const VsftpdServer::Options options =
            VsftpdServer::OwnerOnlyUmask | (refused ? VsftpdServer::NoChmod : VsftpdServer::NoOption);
        QVERIFY2(ftp.start(m_account,
                           protocol == 2 ? VsftpdServer::Security::ExplicitTls
                                         : VsftpdServer::Security::Plain,
                           &m_certificates, options),
                 qPrintable(ftp.errorString()));
        port = ftp.port();
    }
    // A file published before, readable by its owner alone.
    QVERIFY(TestFiles::writeText(sitePath("old.html"), "old"));
    QCOMPARE(::chmod(QFile::encodeName(sitePath("old.html")).constData(), 0600), 0);
    // Over FTP, a part file that a run cut short left with the published
    // mode: it shows nothing of the mode the server gives new files. (Sent
    // over, it keeps its mode where the server refuses another one.)
    if (protocol != 4 && !refused) {
        const QString stale = sitePath("old.html.quillora-part");
        QVERIFY(TestFiles::writeText(stale, "stale"));
        QCOMPARE(::chmod(QFile::encodeName(stale).constData(), 0644), 0);
        const passwd *owner = ::getpwnam(QFile::encodeName(m_account.name()).constData());
        QVERIFY(owner);
        QCOMPARE(::chown(QFile::encodeName(stale).constData(), owner->pw_uid, owner->pw_gid), 0);
    }
    QVERIFY(TestFiles::writeText(local("page.html"), "<p>page</p>"));

    VFSConnectionInfo info = connectionFor(protocol);
    info.setHost(QStringLiteral("127.0.0.1"), port);
    // The server of the row has a host key of its own.
    const QString knownHosts = local(QStringLiteral("modes_known_hosts"));
    QFile::remove(knownHosts);
    if (protocol == 4)
        QVERIFY(ssh.recordHostKey(knownHosts));
    info.setKnownHostsFile(knownHosts);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    QVERIFY2(vfs.putFile(local("page.html"), remote("a/b/page.html"), true),
             qPrintable(vfs.errorString()));
    QVERIFY2(vfs.putData("new", remote("old.html"), true), qPrintable(vfs.errorString()));
    // Further files into folders the session sent to already.
    QVERIFY2(vfs.putFile(local("page.html"), remote("a/b/second.html"), true),
             qPrintable(vfs.errorString()));
    QVERIFY2(vfs.putData("second", remote("second.html"), true), qPrintable(vfs.errorString()));
    // The uploads leave none of their part files; the one a run left goes
    // with the next publication.
    QCOMPARE(partFiles(), protocol != 4 && !refused ? QStringList{sitePath("old.html.quillora-part")}
                                                     : QStringList());

    QCOMPARE(int(modeOf(sitePath("a"))), folderMode);
    QCOMPARE(int(modeOf(sitePath("a/b"))), folderMode);
    QCOMPARE(int(modeOf(sitePath("a/b/page.html"))), fileMode);
    QCOMPARE(int(modeOf(sitePath("a/b/second.html"))), fileMode);
    QCOMPARE(int(modeOf(sitePath("old.html"))), fileMode);
    QCOMPARE(int(modeOf(sitePath("second.html"))), fileMode);
    QCOMPARE(TestFiles::readText(sitePath("old.html")), QByteArray("new"));
    QCOMPARE(nobodyReads(sitePath("a/b/page.html"), "<p>page</p>"), !refused);
    QCOMPARE(nobodyReads(sitePath("old.html"), "new"), !refused);
}

// Set after the data connection of the first upload is open, the type left
// that connection's TLS handshake waiting 200 ms.
void TestVfsCurl::binaryTypeIsSetBeforeTheFirstDataConnection()
{
    VsftpdServer ftps;
    QVERIFY2(ftps.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates,
                        VsftpdServer::ProtocolLog),
             qPrintable(ftps.errorString()));
    VFSConnectionInfo info = connectionFor(2);
    info.setHost(QStringLiteral("127.0.0.1"), ftps.port());
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(vfs.putData("x", remote(QStringLiteral("f%1.txt").arg(i)), true),
                 qPrintable(vfs.errorString()));
    }
    const QStringList commands = ftps.loggedCommands();
    const int typed = commands.indexOf(QStringLiteral("TYPE I"));
    const int passive = commands.indexOf(QRegularExpression(QStringLiteral("EPSV|PASV")));
    QVERIFY2(typed >= 0 && passive > typed, qPrintable(commands.join(QStringLiteral(", "))));
    // Once per session.
    QCOMPARE(commands.count(QStringLiteral("TYPE I")), 1);
    QCOMPARE(commands.filter(QRegularExpression(QStringLiteral("^STOR "))).size(), 3);
}

void TestVfsCurl::listing()
{
    QFETCH(int, protocol);
    QVERIFY(QDir().mkpath(sitePath("images")));
    QVERIFY(TestFiles::writeText(sitePath("\xc3\xa9t\xc3\xa9 page.html"), "12345"));
    QVERIFY(TestFiles::writeText(sitePath(".htaccess"), "x"));

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    const VirtualFileList entries = vfs->list(QStringLiteral("/site/"));
    QCOMPARE(vfs->errorCode(), -1);
    QMap<QString, VirtualFile> byName;
    for (const VirtualFile &entry : entries)
        byName.insert(entry.name(), entry);
    QCOMPARE(byName.keys(), (QStringList{QStringLiteral("/site/.htaccess"),
                                         QStringLiteral("/site/images/"),
                                         QString::fromUtf8("/site/\xc3\xa9t\xc3\xa9 page.html")}));
    const VirtualFile page = byName.value(QString::fromUtf8("/site/\xc3\xa9t\xc3\xa9 page.html"));
    QVERIFY(page.isFile());
    QVERIFY(!page.isDir());
    QCOMPARE(page.size(), qint64(5));
    QVERIFY(byName.value(QStringLiteral("/site/images/")).isDir());

    QVERIFY(vfs->listRemote(remote("missing/")).isEmpty());
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY2(vfs->errorString().startsWith(
                 QStringLiteral("127.0.0.1 refused to list the folder site/missing/ (\"")),
             qPrintable(vfs->errorString()));
}

// A link in a listing is a folder or a file as what it leads to is, and
// stays a link. Over SFTP the transport also tells the mode of what it
// leads to, which an FTP listing does not show.
void TestVfsCurl::linksListAsWhatTheyLeadTo()
{
    QFETCH(int, protocol);
    QVERIFY(QDir().mkpath(sitePath("photos")));
    QVERIFY(TestFiles::writeText(sitePath("page.html"), "12345"));
    QVERIFY(QFile::link(QStringLiteral("photos"), sitePath("album")));
    QVERIFY(QFile::link(QStringLiteral("page.html"), sitePath("home.html")));
    giveSiteToAccount();
    QVERIFY(::chmod(QFile::encodeName(sitePath("photos")).constData(), 0750) == 0);

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    const VirtualFileList entries = vfs->list(QStringLiteral("/site/"));
    QCOMPARE(vfs->errorCode(), -1);
    QMap<QString, VirtualFile> byName;
    for (const VirtualFile &entry : entries)
        byName.insert(entry.name(), entry);
    QCOMPARE(byName.keys(), (QStringList{QStringLiteral("/site/album/"),
                                         QStringLiteral("/site/home.html"),
                                         QStringLiteral("/site/page.html"),
                                         QStringLiteral("/site/photos/")}));
    const VirtualFile album = byName.value(QStringLiteral("/site/album/"));
    QVERIFY(album.isSymLink());
    QVERIFY(album.isDir());
    QVERIFY(!album.isFile());
    const VirtualFile home = byName.value(QStringLiteral("/site/home.html"));
    QVERIFY(home.isSymLink());
    QVERIFY(home.isFile());
    QVERIFY(!home.isDir());

    const bool sftp = protocol == 4;
    // Over FTP the folder's own listing tells its mode; nothing tells a file's.
    QCOMPARE(vfs->followedMode(QStringLiteral("/site/album/")), 0750);
    QCOMPARE(vfs->followedMode(QStringLiteral("/site/home.html")), sftp ? 0644 : -1);
    QCOMPARE(vfs->followedMode(QStringLiteral("/site/missing/")), -1);
    QVERIFY2(vfs->errorString().isEmpty(), qPrintable(vfs->errorString()));
    // The transport still makes and finds folders below the link.
    QVERIFY2(vfs->putData("x", QStringLiteral("/site/album/new/x.html"), true),
             qPrintable(vfs->errorString()));
    QVERIFY(QFileInfo::exists(sitePath("photos/new/x.html")));
}

// A folder of more entries than a listing may hold, on the real servers:
// the listing fails with a text that says so, and hands on no entry.
void TestVfsCurl::listingPastItsBoundFails()
{
    QFETCH(int, protocol);
    const QString folder = sitePath("many");
    QVERIFY(QDir().mkpath(folder));
    for (int i = 0; i <= RemoteListingLimits::MaximumLines; ++i) {
        QFile file(folder + QStringLiteral("/page%1.html").arg(i));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY(vfs->list(QStringLiteral("/site/many/")).isEmpty());
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY2(vfs->errorString().contains(
                 QStringLiteral("(the listing went past 50000 lines, 8 MB or a line of 8 KB)")),
             qPrintable(vfs->errorString()));
}

void TestVfsCurl::removeFolderWithLink()
{
    QFETCH(int, protocol);
    QVERIFY(QDir().mkpath(sitePath("a/b")));
    QVERIFY(TestFiles::writeText(sitePath("a/b/deep.txt"), "x"));
    QVERIFY(TestFiles::writeText(sitePath("a/top.txt"), "x"));
    // The link's target is the account's too: following the link would succeed
    // in removing what lies outside the folder.
    const QString outside = m_account.makeFolder(QStringLiteral("outside"));
    QVERIFY(!outside.isEmpty());
    QVERIFY(TestFiles::writeText(outside + QStringLiteral("/precious.txt"), "keep me"));
    QVERIFY(QFile::link(QStringLiteral("../../outside"), sitePath("a/link")));
    giveSiteToAccount();
    QVERIFY(!m_account.makeFolder(QStringLiteral("outside")).isEmpty());

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY2(vfs->removeResource(remote("a/")), qPrintable(vfs->errorString()));
    QCOMPARE(vfs->errorCode(), -1);
    QVERIFY(!QFileInfo::exists(sitePath("a")));
    QVERIFY(!QFileInfo(sitePath("a/link")).isSymLink());
    QCOMPARE(TestFiles::readText(outside + QStringLiteral("/precious.txt")), QByteArray("keep me"));
    QVERIFY(QFileInfo(sitePath()).isDir());

    QVERIFY(!vfs->removeResource(QString()));
    QCOMPARE(vfs->errorString(), QStringLiteral("Resource is empty"));
}

void TestVfsCurl::removeEmptyFolder()
{
    QFETCH(int, protocol);
    QVERIFY(QDir().mkpath(sitePath("empty")));
    QVERIFY(QDir().mkpath(sitePath("full")));
    QVERIFY(TestFiles::writeText(sitePath("full/page.html"), "x"));
    giveSiteToAccount();

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY(!vfs->removeEmptyFolder(remote("full/")));
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY2(vfs->errorString().startsWith(QStringLiteral("127.0.0.1 refused to remove site/full (\"")),
             qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("full/page.html")), QByteArray("x"));

    QVERIFY2(vfs->removeEmptyFolder(remote("empty/")), qPrintable(vfs->errorString()));
    QVERIFY(!QFileInfo::exists(sitePath("empty")));
}

void TestVfsCurl::quotesAndBackslashesInNames()
{
    QFETCH(int, protocol);
    const QString name = QStringLiteral("say \"hi\" \\ there");
    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY2(vfs->putData("x", remote("dir \"q\"/") + name, true),
             qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath(QStringLiteral("dir \"q\"/") + name)), QByteArray("x"));
    QVERIFY2(vfs->removeResource(remote("dir \"q\"/")), qPrintable(vfs->errorString()));
    QVERIFY(!QFileInfo::exists(sitePath(QStringLiteral("dir \"q\""))));
}

void TestVfsCurl::controlCharactersRefused_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("path");

    QTest::newRow("FTP, line break") << 0 << QStringLiteral("a.txt\r\nDELE keep.txt");
    QTest::newRow("FTPS, line feed") << 2 << QStringLiteral("a.txt\nDELE keep.txt");
    QTest::newRow("SFTP, null character") << 4 << (QStringLiteral("keep.txt") + QChar(0) + "x");
}

void TestVfsCurl::controlCharactersRefused()
{
    QFETCH(int, protocol);
    QFETCH(QString, path);
    QVERIFY(TestFiles::writeText(sitePath("keep.txt"), "x"));
    giveSiteToAccount();

    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    QVERIFY(!vfs->removeResource(path));
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY(!vfs->removeEmptyFolder(path + QLatin1Char('/')));
    QVERIFY(!vfs->createDirectory(path));
    QVERIFY(!vfs->putData("x", path, true));
    QVERIFY(QFileInfo::exists(sitePath("keep.txt")));
}

void TestVfsCurl::emptyFolderPath()
{
    const auto vfs = connected(0);
    QVERIFY(vfs);
    QVERIFY(!vfs->createDirectory(QString()));
    QCOMPARE(vfs->errorCode(), 1);
    QVERIFY2(vfs->errorString().startsWith(
                 QStringLiteral("Error #9: createDirectory: directory is empty (")),
             qPrintable(vfs->errorString()));
    QVERIFY(vfs->createDirectory(QStringLiteral("/")));
    QVERIFY(vfs->createDirectory(QStringLiteral(".")));
}

QUILLORA_TEST_MAIN(TestVfsCurl)
#include "tst_vfscurl.moc"
