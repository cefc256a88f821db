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
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Every transfer runs against real servers on 127.0.0.1: vsftpd without TLS,
// with explicit and with implicit TLS (as vsftpd comes: every data
// connection must resume the control connection's TLS session), and
// OpenSSH's SFTP. The test account is confined to its root folder on every
// server, which is where the login starts; the web space is "site".
class TestVfsCurl : public QObject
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
    void sftpRenameSessionClosedMeanwhile();
    void ftpReplacementOnServerWithoutReplacingRename_data();
    void ftpReplacementOnServerWithoutReplacingRename();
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
    void wrongPassword_data();
    void wrongPassword();
    void unknownCertificateAuthority_data();
    void unknownCertificateAuthority();
    void sftpRefusesUnknownHostKey();
    void sftpReadsEitherRecordForm_data();
    void sftpReadsEitherRecordForm();
    void sftpRefusesChangedHostKey();
    void sftpNeedsKnownHostsFile();
    void unknownProtocolRefused();
    void abortStopsRequests();
    void abortEndsRequestToStalledServer_data();
    void abortEndsRequestToStalledServer();
    void endlessAnswerEndsRequest_data();
    void endlessAnswerEndsRequest();

private:
    static void addProtocolRows();
    VFSConnectionInfo connectionFor(int protocol) const;
    // A transport connected to the server of the protocol.
    std::unique_ptr<VFSCurl> connected(int protocol) const;
    QString sitePath(const QString &relative = QString()) const;
    // A path of the site folder as the transport takes it: below the folder
    // the login starts in (the account's root).
    static QString remote(const QString &relative) { return QStringLiteral("site/") + relative; }
    QString local(const QString &relative) const { return m_local.filePath(relative); }
    QStringList partFiles() const;
    // The part files and the old files stepped aside.
    QStringList leftovers() const;
    void giveSiteToAccount() const;

    TestAccount m_account;
    TestCertificates m_certificates;
    // The computer's authorities and the test's, as a user trusts their server's.
    TrustedStore m_trusted;
    VsftpdServer m_ftp;
    VsftpdServer m_explicitTls;
    VsftpdServer m_implicitTls;
    SshServer m_ssh;
    QTemporaryDir m_local;
};

namespace {

// The fingerprint of a public key ("ssh-ed25519 AAAA...") as ssh-keygen -l
// shows it.
QString sshFingerprint(const QByteArray &publicKey)
{
    const QByteArray key = QByteArray::fromBase64(publicKey.split(' ').value(1));
    return QStringLiteral("SHA256:")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::OmitTrailingEquals));
}

} // namespace

namespace {

// Kills the process of the account that started last; false when it has none.
bool endNewestProcessOf(const TestAccount &account)
{
    const passwd *entry = ::getpwnam(QFile::encodeName(account.name()).constData());
    if (!entry)
        return false;
    pid_t newest = 0;
    qulonglong newestStart = 0;
    const QStringList processes = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        bool isNumber = false;
        const pid_t pid = process.toInt(&isNumber);
        if (!isNumber || QFileInfo("/proc/" + process).ownerId() != entry->pw_uid)
            continue;
        // The start time is the 22nd field, the 20th after the name in parentheses.
        const QByteArray stat = TestFiles::readText("/proc/" + process + "/stat");
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        const qulonglong start = fields.value(19).toULongLong();
        if (start >= newestStart) {
            newest = pid;
            newestStart = start;
        }
    }
    return newest != 0 && ::kill(newest, SIGKILL) == 0;
}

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

void TestVfsCurl::addProtocolRows()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTP") << 0;
    QTest::newRow("FTPS explicit") << 2;
    QTest::newRow("FTPS implicit") << 3;
    QTest::newRow("SFTP") << 4;
}

void TestVfsCurl::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_explicitTls.start(m_account, VsftpdServer::Security::ExplicitTls, &m_certificates),
             qPrintable(m_explicitTls.errorString()));
    QVERIFY2(m_implicitTls.start(m_account, VsftpdServer::Security::ImplicitTls, &m_certificates),
             qPrintable(m_implicitTls.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    // The user accepted the server's key.
    QVERIFY(m_ssh.recordHostKey(m_local.filePath(QStringLiteral("known_hosts"))));
}

void TestVfsCurl::cleanupTestCase()
{
    // The servers' sessions end before their account goes.
    m_ssh.stop();
    m_implicitTls.stop();
    m_explicitTls.stop();
    m_ftp.stop();
    m_account.remove();
}

void TestVfsCurl::init()
{
    QDir(sitePath()).removeRecursively();
    QDir(m_account.rootPath() + QStringLiteral("/outside")).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
}

VFSConnectionInfo TestVfsCurl::connectionFor(int protocol) const
{
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol(protocol));
    quint16 port = m_ftp.port();
    if (protocol == 2)
        port = m_explicitTls.port();
    else if (protocol == 3)
        port = m_implicitTls.port();
    else if (protocol == 4)
        port = m_ssh.port();
    info.setHost(QStringLiteral("127.0.0.1"), port);
    info.setPath(QStringLiteral("/site"));
    info.setKnownHostsFile(m_local.filePath(QStringLiteral("known_hosts")));
    return info;
}

std::unique_ptr<VFSCurl> TestVfsCurl::connected(int protocol) const
{
    auto vfs = std::make_unique<VFSCurl>();
    if (!vfs->connectTo(connectionFor(protocol)))
        return nullptr;
    return vfs;
}

QString TestVfsCurl::sitePath(const QString &relative) const
{
    const QString site = m_account.rootPath() + QStringLiteral("/site");
    return relative.isEmpty() ? site : site + QLatin1Char('/') + relative;
}

QStringList TestVfsCurl::partFiles() const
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

QStringList TestVfsCurl::leftovers() const
{
    QStringList found;
    QDirIterator it(sitePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.endsWith(QLatin1String(".quillora-part"))
            || file.endsWith(QLatin1String(".quillora-old")))
            found << file.mid(sitePath().size() + 1);
    }
    return found;
}

void TestVfsCurl::giveSiteToAccount() const
{
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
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

void TestVfsCurl::sftpRenameSessionClosedMeanwhile()
{
    // The rename's session is the account's newest: the server closes it,
    // as one closes a session left waiting while a large file goes.
    QVERIFY(TestFiles::writeText(sitePath("a.html"), "old a"));
    QVERIFY(TestFiles::writeText(sitePath("b.html"), "old b"));
    const auto vfs = connected(4);
    QVERIFY(vfs);
    QVERIFY2(vfs->putData("new a", remote("a.html"), true), qPrintable(vfs->errorString()));
    QVERIFY(endNewestProcessOf(m_account));
    QVERIFY2(vfs->putData("new b", remote("b.html"), true), qPrintable(vfs->errorString()));
    QCOMPARE(TestFiles::readText(sitePath("b.html")), QByteArray("new b"));
    QCOMPARE(leftovers(), QStringList());
}

void TestVfsCurl::ftpReplacementOnServerWithoutReplacingRename_data()
{
    QTest::addColumn<QList<QByteArray>>("renameAnswers");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("replaced");
    const QStringList sending{"RNFR page.html.quillora-part", "RNTO page.html"};
    QTest::newRow("replacing rename") << QList<QByteArray>{"250 Renamed."} << sending << true;
    // The old file steps aside after one left by a cut, and goes once
    // the new one is in its place.
    QTest::newRow("free names only")
        << QList<QByteArray>{"553 Target exists.", "250 Renamed."}
        << sending + QStringList{"DELE page.html.quillora-old", "RNFR page.html",
                                 "RNTO page.html.quillora-old", "RNFR page.html.quillora-part",
                                 "RNTO page.html", "DELE page.html.quillora-old"}
        << true;
    QTest::newRow("no rename")
        << QList<QByteArray>{"553 Rename refused."}
        << sending + QStringList{"DELE page.html.quillora-old", "RNFR page.html",
                                 "RNTO page.html.quillora-old", "RNFR page.html.quillora-part",
                                 "RNTO page.html", "DELE page.html.quillora-part"}
        << false;
}

void TestVfsCurl::ftpReplacementOnServerWithoutReplacingRename()
{
    QFETCH(QList<QByteArray>, renameAnswers);
    QFETCH(QStringList, commands);
    QFETCH(bool, replaced);
    ScriptedFtpServer server;
    server.setAnswers("RNTO", renameAnswers);
    // The target is a file of three bytes.
    server.setAnswers("SIZE", {"213 3"});
    server.setAnswers("MDTM", {"213 20240101000000"});
    QVERIFY(server.listen());
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol::CurlFtp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    // The transport waits for the server, which answers from this thread,
    // closing the connection too.
    std::atomic<int> result{-1};
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        {
            VFSCurl vfs;
            if (vfs.connectTo(info))
                result = vfs.putData("new", QStringLiteral("page.html"), true);
        }
        finished = true;
    });
    const bool ended = QTest::qWaitFor([&] { return finished.load(); }, 30000);
    worker.join();
    QVERIFY(ended);
    QCOMPARE(result.load(), int(replaced));
    static const QRegularExpression changes(QStringLiteral("^(RNFR|RNTO|DELE) "));
    QCOMPARE(UploadMarks::removed(server.commands()).filter(changes), commands);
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

void TestVfsCurl::wrongPassword_data()
{
    // Refused logins are slowed down by the system; TLS adds nothing to this path.
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTP") << 0;
    QTest::newRow("SFTP") << 4;
}

void TestVfsCurl::wrongPassword()
{
    QFETCH(int, protocol);
    VFSConnectionInfo info = connectionFor(protocol);
    info.setPassword(m_account.password() + QStringLiteral("-wrong"));
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    QVERIFY(!vfs.putData("x", remote("x.txt"), true));
    // The refusal names the account and tells what to check.
    QCOMPARE(vfs.errorCode(), 3);
    QVERIFY(vfs.hasConnectionError());
    // The SSH server offers passwords only: the user's keys are not tried.
    const QString expected =
        protocol == 4
            ? QStringLiteral("Login refused for user %1 on host 127.0.0.1, which offered password "
                             "(tried: the password): check the login and the password in the "
                             "publication settings, or add one of your SSH public keys to the "
                             "keys the server accepts for the login.")
            : QStringLiteral("Login refused for user %1 on host 127.0.0.1 (\"530 Login "
                             "incorrect.\"): check the login and the password in the publication "
                             "settings.");
    QCOMPARE(vfs.errorString(), expected.arg(info.login));
    QVERIFY(!QFileInfo::exists(sitePath("x.txt")));
}

void TestVfsCurl::unknownCertificateAuthority_data()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTPS explicit") << 2;
    QTest::newRow("FTPS implicit") << 3;
}

void TestVfsCurl::unknownCertificateAuthority()
{
    QFETCH(int, protocol);
    // With the system's authorities alone the server's certificate is refused.
    m_trusted.setSuspended(true);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(connectionFor(protocol)));
    const bool sent = vfs.putData("x", remote("x.txt"), true);
    m_trusted.setSuspended(false);
    QVERIFY(!sent);
    // The connection's failure, named by the certificate the server showed.
    QVERIFY(vfs.hasConnectionError());
    QVERIFY2(vfs.errorString().startsWith(
                 QStringLiteral("The certificate of 127.0.0.1 is not trusted (unable to get local "
                                "issuer certificate). Its SHA-256 fingerprint is %1.")
                     .arg(m_certificates.serverFingerprint())),
             qPrintable(vfs.errorString()));
    QVERIFY(!QFileInfo::exists(sitePath("x.txt")));
}

void TestVfsCurl::sftpRefusesUnknownHostKey()
{
    VFSConnectionInfo info = connectionFor(4);
    const QString knownHosts = local(QStringLiteral("first-use/known_hosts"));
    QVERIFY(QDir().mkpath(local(QStringLiteral("first-use"))));
    info.setKnownHostsFile(knownHosts);

    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("SSH host key .* is not recorded"));
    QVERIFY(!vfs.putData("x", remote("x.txt"), true));
    QVERIFY(vfs.hasConnectionError());
    // The key's fingerprint as ssh-keygen -l shows it, for the user to
    // compare; nothing recorded, nothing sent.
    const QString fingerprint = sshFingerprint(m_ssh.publicHostKey());
    QCOMPARE(vfs.errorString(),
             QStringLiteral("The SSH server 127.0.0.1 is not known yet: its host key has the "
                            "fingerprint %1. Accept it only if your provider gives this very "
                            "fingerprint for your server; otherwise do not publish: another "
                            "machine may be answering in its place.")
                 .arg(fingerprint));
    const UntrustedServer asked = vfs.untrustedServer();
    QCOMPARE(int(asked.kind), int(UntrustedServer::Kind::HostKey));
    QCOMPARE(asked.fingerprint, fingerprint);
    QVERIFY(!asked.hasChanged());
    QCOMPARE(asked.hostKey, m_ssh.publicHostKey());
    QCOMPARE(asked.port, m_ssh.port());
    QVERIFY(!QFileInfo::exists(knownHosts));
    QVERIFY(!QFileInfo::exists(sitePath("x.txt")));
}

void TestVfsCurl::sftpReadsEitherRecordForm_data()
{
    // How the server's key is recorded: with its port as OpenSSH writes it
    // for a port other than 22, or with its address alone, as earlier
    // versions of the program wrote it.
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("with the port") << QByteArray("[127.0.0.1]:<port>");
    QTest::newRow("without the port") << QByteArray("127.0.0.1");
}

void TestVfsCurl::sftpReadsEitherRecordForm()
{
    QFETCH(QByteArray, name);
    name.replace("<port>", QByteArray::number(m_ssh.port()));
    VFSConnectionInfo info = connectionFor(4);
    info.setKnownHostsFile(local(QStringLiteral("forms/") + QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(local(QStringLiteral("forms"))));
    QVERIFY(TestFiles::writeText(info.knownHostsFile, name + ' ' + m_ssh.publicHostKey() + '\n'));
    QCOMPARE(::chmod(QFile::encodeName(info.knownHostsFile).constData(), 0644), 0);
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    QVERIFY2(vfs.putData("y", remote("y.txt"), true), qPrintable(vfs.errorString()));
    QCOMPARE(TestFiles::readText(sitePath("y.txt")), QByteArray("y"));
}

void TestVfsCurl::sftpRefusesChangedHostKey()
{
    // The key recorded for the host is another ed25519 key than the server's.
    QByteArray otherKey;
    QDataStream blob(&otherKey, QIODevice::WriteOnly);
    blob.writeBytes("ssh-ed25519", 11);
    blob.writeBytes(QByteArray(32, '\x2a').constData(), 32);
    const QString knownHosts = local(QStringLiteral("changed/known_hosts"));
    QVERIFY(QDir().mkpath(local(QStringLiteral("changed"))));
    QVERIFY(TestFiles::writeText(knownHosts, "127.0.0.1 ssh-ed25519 " + otherKey.toBase64() + '\n'));
    VFSConnectionInfo info = connectionFor(4);
    info.setKnownHostsFile(knownHosts);

    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SSH host key .* changed"));
    QVERIFY(!vfs.putData("x", remote("x.txt"), true));
    QCOMPARE(vfs.errorCode(), 1);
    QVERIFY(vfs.hasConnectionError());
    // Both fingerprints, as ssh-keygen -l shows them: the one accepted, and
    // the server's.
    const QString accepted = sshFingerprint("ssh-ed25519 " + otherKey.toBase64());
    const QString fingerprint = sshFingerprint(m_ssh.publicHostKey());
    QCOMPARE(vfs.errorString(),
             QStringLiteral("The host key of 127.0.0.1 has changed: it was accepted with the "
                            "fingerprint %1, the server now shows %2. Accept the new key only if "
                            "your provider gives this very fingerprint for your server; otherwise "
                            "do not publish: another machine may be answering in its place.")
                 .arg(accepted, fingerprint));
    const UntrustedServer asked = vfs.untrustedServer();
    QCOMPARE(asked.fingerprint, fingerprint);
    QCOMPARE(asked.acceptedFingerprint, accepted);
    QCOMPARE(asked.hostKey, m_ssh.publicHostKey());
    QVERIFY(!QFileInfo::exists(sitePath("x.txt")));
    QVERIFY(partFiles().isEmpty());
    // The record is not replaced by the new key.
    QVERIFY(!TestFiles::readText(knownHosts).contains(m_ssh.publicHostKey()));
}

void TestVfsCurl::sftpNeedsKnownHostsFile()
{
    VFSConnectionInfo info = connectionFor(4);
    info.setKnownHostsFile(QString());
    VFSCurl vfs;
    QVERIFY(!vfs.connectTo(info));
    QVERIFY(!vfs.isConnected());
    QCOMPARE(vfs.errorCode(), 1);
    QVERIFY(!vfs.errorString().isEmpty());
    QVERIFY(!vfs.putData("x", remote("x.txt"), true));
    QVERIFY(!QFileInfo::exists(sitePath("x.txt")));
}

void TestVfsCurl::unknownProtocolRefused()
{
    VFSConnectionInfo info = connectionFor(0);
    info.setProtocol(TransferProtocol(1));
    VFSCurl vfs;
    QVERIFY(!vfs.connectTo(info));
    QVERIFY(!vfs.isConnected());
    QCOMPARE(vfs.errorCode(), 1);
}

void TestVfsCurl::abortStopsRequests()
{
    QVERIFY(TestFiles::writeText(sitePath("file.txt"), "x"));
    const auto vfs = connected(0);
    QVERIFY(vfs);
    QVERIFY(vfs->resourceExists(remote("file.txt")));

    vfs->abort();
    QVERIFY(vfs->isAborted());
    QVERIFY(!vfs->isConnected());
    // Operations that need the connection fail at once, without a text.
    QVERIFY(!vfs->putData("x", remote("new.txt"), true));
    QCOMPARE(vfs->errorCode(), -1);
    // A request still made on the handle is stopped by the library
    // callbacks, and says so in the program's words.
    QVERIFY(vfs->list(QStringLiteral("/site/")).isEmpty());
    QCOMPARE(vfs->errorCode(), 0);
    QCOMPARE(vfs->errorString(), QStringLiteral("Operation aborted by user"));
    vfs->disconnect();
    QVERIFY(!QFileInfo::exists(sitePath("new.txt")));
}

void TestVfsCurl::abortEndsRequestToStalledServer_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("connectionOpen");
    QTest::newRow("FTP, connecting") << 0 << false;
    QTest::newRow("FTP, connected") << 0 << true;
    QTest::newRow("FTPS explicit, connecting") << 2 << false;
    QTest::newRow("FTPS explicit, connected") << 2 << true;
    QTest::newRow("FTPS implicit, connecting") << 3 << false;
    QTest::newRow("FTPS implicit, connected") << 3 << true;
}

// A server that takes connections and then answers nothing: an abort ends
// the request at once, whether the transport was still waiting for the
// server's greeting or for the answer to a command on an open connection.
void TestVfsCurl::abortEndsRequestToStalledServer()
{
    QFETCH(int, protocol);
    QFETCH(bool, connectionOpen);
    QVERIFY(TestFiles::writeText(sitePath("file.txt"), "x"));
    const auto vfs = connected(protocol);
    QVERIFY(vfs);
    if (connectionOpen)
        QVERIFY(vfs->resourceExists(remote("file.txt")));
    VsftpdServer &server = protocol == 0 ? m_ftp : protocol == 2 ? m_explicitTls : m_implicitTls;
    server.setSuspended(true);
    const auto resume = qScopeGuard([&server] { server.setSuspended(false); });

    std::atomic<bool> finished{false};
    VirtualFileList entries;
    std::thread request([&] {
        entries = vfs->list(QStringLiteral("/site/"));
        finished = true;
    });
    QTest::qWait(500);
    const bool waiting = !finished;
    vfs->abort();
    // The server would answer nothing for as long as the response timeout.
    const bool ended = QTest::qWaitFor([&] { return finished.load(); }, 5000);
    request.join();
    QVERIFY2(waiting, qPrintable(vfs->errorString()));
    QVERIFY(ended);
    QVERIFY(entries.isEmpty());
    QVERIFY(vfs->isAborted());
}

void TestVfsCurl::endlessAnswerEndsRequest_data()
{
    // Where the server talks without end: "greeting", or the data of
    // "LIST" or "RETR".
    QTest::addColumn<QByteArray>("where");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<QString>("reason");
    // What the program may hold more meanwhile: a few MB for an answer; a
    // listing or a file kept in memory may come up to its bound.
    QTest::addColumn<qint64>("heldAtMost");
    constexpr qint64 FewMegabytes = 4 * 1024 * 1024;
    constexpr qint64 ListingBound = 32 * 1024 * 1024;
    constexpr qint64 FileBound = 96 * 1024 * 1024;
    const QByteArray text(4096, 'x');
    QTest::newRow("greeting without a line end")
        << QByteArray("greeting") << QByteArray("220 ") << text
        << QStringLiteral("its answer went on without end") << FewMegabytes;
    QTest::newRow("greeting of endless lines")
        << QByteArray("greeting") << QByteArray("220-Welcome\r\n") << QByteArray("220-more\r\n")
        << QStringLiteral("its answer went past 1000 lines or 256 KB") << FewMegabytes;
    QTest::newRow("listing without a line end")
        << QByteArray("LIST") << QByteArray() << text
        << QStringLiteral("the listing went past 50000 lines, 8 MB or a line of 8 KB")
        << ListingBound;
    QTest::newRow("listing of endless lines")
        << QByteArray("LIST") << QByteArray()
        << QByteArray("-rw-r--r--   1 ftp ftp   12 Jan 01  2020 page.html\r\n")
        << QStringLiteral("the listing went past 50000 lines, 8 MB or a line of 8 KB")
        << ListingBound;
    QTest::newRow("download") << QByteArray("RETR") << QByteArray() << QByteArray(65536, 'x')
                              << QStringLiteral("the file went past 64 MB") << FileBound;
}

// A server that sends without end: the request stops at the bound, and the
// transport says what the server did and what to check.
void TestVfsCurl::endlessAnswerEndsRequest()
{
    QFETCH(QByteArray, where);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, piece);
    QFETCH(QString, reason);
    QFETCH(qint64, heldAtMost);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    if (where == "greeting")
        server.setEndlessGreeting(head, piece);
    else
        server.setEndlessData(piece);
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol::CurlFtp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    VFSCurl vfs;
    QVERIFY(vfs.connectTo(info));

    // The library blocks its thread; the scripted server answers from this one.
    QElapsedTimer elapsed;
    elapsed.start();
    std::atomic<bool> finished{false};
    VirtualFileList entries;
    QByteArray data;
    std::thread request([&] {
        if (where == "RETR")
            data = vfs.getData(QStringLiteral("/a/page.html"));
        else
            entries = vfs.list(QStringLiteral("/a/"));
        finished = true;
    });
    // An event loop of its own, for the server to send at full speed.
    QEventLoop loop;
    QTimer poll;
    ResidentMemoryPeak memory;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        memory.sample();
        if (finished || elapsed.elapsed() > 20000)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
    request.join();
    memory.sample();
    QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
    if (residentMemoryCountsTheProgram)
        QVERIFY2(memory.growth() < heldAtMost, qPrintable(QString::number(memory.growth())));
    QVERIFY(entries.isEmpty());
    QVERIFY(data.isEmpty());
    QVERIFY(vfs.hasConnectionError());
    QCOMPARE(vfs.errorString(),
             QStringLiteral("127.0.0.1 sent more than a server's answer may hold (%1): check the "
                            "host name and the port in the publication settings, and if they "
                            "are right, tell your provider that the server answers without end.")
                 .arg(reason));
}

QUILLORA_TEST_MAIN(TestVfsCurl)
#include "tst_vfscurl.moc"
