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

#include "support/vfscurlservers.h"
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

// The fingerprint of a public key ("ssh-ed25519 AAAA...") as ssh-keygen -l
// shows it.
QString sshFingerprint(const QByteArray &publicKey)
{
    const QByteArray key = QByteArray::fromBase64(publicKey.split(' ').value(1));
    return QStringLiteral("SHA256:")
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::OmitTrailingEquals));
}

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

} // namespace

// The transport against real servers on 127.0.0.1 (see VfsCurlServers) that
// refuse it, and against servers that fail it: a wrong password, a server
// of an unknown authority or host key, a request aborted, a server that
// stalls, talks without end, renames without replacing or closes a session.
class TestVfsCurlRefusals : public QObject, public VfsCurlServers
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sftpRenameSessionClosedMeanwhile();
    void ftpReplacementOnServerWithoutReplacingRename_data();
    void ftpReplacementOnServerWithoutReplacingRename();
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
};

void TestVfsCurlRefusals::initTestCase()
{
    startServers();
}

void TestVfsCurlRefusals::cleanupTestCase()
{
    stopServers();
}

void TestVfsCurlRefusals::init()
{
    clearSite();
}

void TestVfsCurlRefusals::sftpRenameSessionClosedMeanwhile()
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

void TestVfsCurlRefusals::ftpReplacementOnServerWithoutReplacingRename_data()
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

void TestVfsCurlRefusals::ftpReplacementOnServerWithoutReplacingRename()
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

void TestVfsCurlRefusals::wrongPassword_data()
{
    // Refused logins are slowed down by the system; TLS adds nothing to this path.
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTP") << 0;
    QTest::newRow("SFTP") << 4;
}

void TestVfsCurlRefusals::wrongPassword()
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

void TestVfsCurlRefusals::unknownCertificateAuthority_data()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTPS explicit") << 2;
    QTest::newRow("FTPS implicit") << 3;
}

void TestVfsCurlRefusals::unknownCertificateAuthority()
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

void TestVfsCurlRefusals::sftpRefusesUnknownHostKey()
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

void TestVfsCurlRefusals::sftpReadsEitherRecordForm_data()
{
    // How the server's key is recorded: with its port as OpenSSH writes it
    // for a port other than 22, or with its address alone, as earlier
    // versions of the program wrote it.
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("with the port") << QByteArray("[127.0.0.1]:<port>");
    QTest::newRow("without the port") << QByteArray("127.0.0.1");
}

void TestVfsCurlRefusals::sftpReadsEitherRecordForm()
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

void TestVfsCurlRefusals::sftpRefusesChangedHostKey()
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

void TestVfsCurlRefusals::sftpNeedsKnownHostsFile()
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

void TestVfsCurlRefusals::unknownProtocolRefused()
{
    VFSConnectionInfo info = connectionFor(0);
    info.setProtocol(TransferProtocol(1));
    VFSCurl vfs;
    QVERIFY(!vfs.connectTo(info));
    QVERIFY(!vfs.isConnected());
    QCOMPARE(vfs.errorCode(), 1);
}

void TestVfsCurlRefusals::abortStopsRequests()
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

void TestVfsCurlRefusals::abortEndsRequestToStalledServer_data()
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
void TestVfsCurlRefusals::abortEndsRequestToStalledServer()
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

void TestVfsCurlRefusals::endlessAnswerEndsRequest_data()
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
void TestVfsCurlRefusals::endlessAnswerEndsRequest()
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

QUILLORA_TEST_MAIN(TestVfsCurlRefusals)
#include "tst_vfscurlrefusals.moc"
