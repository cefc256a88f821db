#include "support/englishtexts.h"
#include "support/serversilencesetting.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/timedoperation.h"

#include "publishing/vfs/vfscurl.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// How long the transport waits for a silent server here.
constexpr int Seconds = 2;

// SFTP requests, as the protocol numbers them.
enum SftpRequest {
    Open = 3,
    Close = 4,
    Write = 6,
    SetStat = 9,
    OpenDirectory = 11,
    Remove = 13,
    MakeDirectory = 14,
    RemoveDirectory = 15,
    RealPath = 16,
    Stat = 17,
    Extended = 200
};

// What the transport says of a server that stopped answering while it did
// what underWay says: SFTP answers every request, the writes of a file too.
QString stopped(const QString &underWay)
{
    return QStringLiteral("127.0.0.1 stopped answering while %1: it said nothing for %2 seconds. "
                          "Once it answers again, publish again.")
        .arg(underWay)
        .arg(Seconds);
}

// What it says of a session lost while it did what underWay says.
QString lost(const QString &underWay)
{
    return QStringLiteral("The connection to 127.0.0.1 was lost while %1: publish again once "
                          "the server answers.")
        .arg(underWay);
}

} // namespace

// OpenSSH's SFTP server falling silent at each moment of a session, frozen
// or behind a relay that stops passing anything on at a given request:
// libcurl's SFTP and the session of its replacing rename give it up within
// the bound of a silent server, and say so.
class TestSilentSftpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void phaseEnds_data();
    void phaseEnds();

private:
    std::unique_ptr<VFSCurl> connected() const;

    TestAccount m_account;
    SshServer m_ssh;
    QTemporaryDir m_local;
};

void TestSilentSftpServer::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    m_ssh.setRelayed(true);
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    QVERIFY(m_ssh.recordHostKey(m_local.filePath("known_hosts")));
    QVERIFY(TestFiles::writeText(m_local.filePath("a.txt"), "a small page"));
    QFile large(m_local.filePath("large.bin"));
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(qint64(64) << 20));
}

void TestSilentSftpServer::cleanupTestCase()
{
    m_ssh.stop();
    m_account.endSessions();
    m_account.remove();
}

void TestSilentSftpServer::init()
{
    QDir(m_account.rootPath() + "/site").removeRecursively();
    QVERIFY(!m_account.makeFolder("site/x").isEmpty());
    QVERIFY(TestFiles::writeText(m_account.rootPath() + "/site/a.txt", "published"));
}

void TestSilentSftpServer::cleanup()
{
    QVERIFY(m_ssh.setSilentRequest(0));
    m_ssh.setSuspended(false);
    // The relays that fell silent wait for nothing.
    m_account.endSessions();
}

std::unique_ptr<VFSCurl> TestSilentSftpServer::connected() const
{
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), m_ssh.port());
    info.setKnownHostsFile(m_local.filePath("known_hosts"));
    auto vfs = std::make_unique<VFSCurl>();
    return vfs->connectTo(info) ? std::move(vfs) : nullptr;
}

void TestSilentSftpServer::phaseEnds_data()
{
    // Where the server falls silent: frozen before the first request or
    // after a session's work, or at an SFTP request (after so many bytes
    // of a write); the operation that meets it, and what the transport
    // says. The folder "site/" is listed first where the look at it would
    // meet the request before the operation's own.
    QTest::addColumn<int>("request");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("listedFirst");
    QTest::addColumn<QString>("message");
    // The relay trickles the answers from there, a byte each time most of
    // the bound passed, instead of falling silent.
    QTest::addColumn<int>("trickle");
    QTest::newRow("SSH handshake")
        << 0 << qint64(0) << "list" << false
        << "127.0.0.1 does not answer on port <port>: check the host name and the port in the "
           "publication settings, and that the server is running." << 0;
    QTest::newRow("home folder") << int(RealPath) << qint64(0) << "list" << false
                                 << stopped("listing site/") << 0;
    QTest::newRow("look-up") << int(Stat) << qint64(0) << "exists" << false
                             << stopped("looking for site/a.txt") << 0;
    QTest::newRow("listing") << int(OpenDirectory) << qint64(0) << "list" << false
                             << stopped("listing site/") << 0;
    QTest::newRow("MKD") << int(MakeDirectory) << qint64(0) << "put into new" << false
                         << stopped("creating the folder site/new") << 0;
    QTest::newRow("mode change") << int(SetStat) << qint64(0) << "mode" << false
                                 << stopped("setting the mode of site/a.txt") << 0;
    QTest::newRow("start of the data") << int(Open) << qint64(0) << "put" << true
                                       << stopped("sending site/a.txt") << 0;
    QTest::newRow("middle of the data") << int(Write) << qint64(1 << 20) << "put large" << true
                                        << stopped("sending site/large.bin") << 0;
    QTest::newRow("end of the data") << int(Close) << qint64(0) << "put" << true
                                     << stopped("sending site/a.txt") << 0;
    QTest::newRow("replacing rename") << int(Extended) << qint64(0) << "put" << true
                                      << lost("putting site/a.txt in its place") << 0;
    QTest::newRow("deletion") << int(Remove) << qint64(0) << "remove" << false
                              << stopped("removing site/a.txt") << 0;
    QTest::newRow("folder removal") << int(RemoveDirectory) << qint64(0) << "remove folder"
                                    << false << stopped("removing site/x") << 0;
    QTest::newRow("listing, answers trickled") << int(OpenDirectory) << qint64(0) << "list" << false
                                               << stopped("listing site/") << Seconds * 750;
    QTest::newRow("middle of the data, answers trickled")
        << int(Write) << qint64(1 << 20) << "put large" << true << stopped("sending site/large.bin")
        << Seconds * 750;
    QTest::newRow("replacing rename, answers trickled")
        << int(Extended) << qint64(0) << "put" << true << lost("putting site/a.txt in its place")
        << Seconds * 750;
    QTest::newRow("channel close") << 0 << qint64(0) << "disconnect" << true << QString() << 0;
}

void TestSilentSftpServer::phaseEnds()
{
    QFETCH(int, request);
    QFETCH(qint64, after);
    QFETCH(QString, operation);
    QFETCH(bool, listedFirst);
    QFETCH(QString, message);
    QFETCH(int, trickle);
    const ServerSilenceSetting silence(Seconds);
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    const auto vfs = connected();
    QVERIFY(vfs);
    if (listedFirst)
        QVERIFY2(!vfs->list("site/").isEmpty(), qPrintable(vfs->errorString()));
    if (request != 0)
        QVERIFY(m_ssh.setSilentRequest(request, after, trickle));
    else
        m_ssh.setSuspended(true);

    const QString small = m_local.filePath("a.txt");
    const QString large = m_local.filePath("large.bin");
    // Each fails, but for the goodbye.
    const std::map<QString, std::function<bool()>> operations{
        {"list", [&] { return vfs->list("site/").isEmpty(); }},
        {"exists", [&] { return !vfs->resourceExists("site/a.txt"); }},
        {"put into new", [&] { return !vfs->putFile(small, "site/new/a.txt", true); }},
        {"mode", [&] { return !vfs->setPublishedMode("site/a.txt"); }},
        {"put", [&] { return !vfs->putFile(small, "site/a.txt", true); }},
        {"put large", [&] { return !vfs->putFile(large, "site/large.bin", true); }},
        {"remove", [&] { return !vfs->removeResource("site/a.txt"); }},
        {"remove folder", [&] { return !vfs->removeEmptyFolder("site/x"); }},
        {"disconnect",
         [&] {
             vfs->disconnect();
             return true;
         }},
    };
    bool failed = false;
    const qint64 took = TimedOperation::run([&] { failed = operations.at(operation)(); },
                                            4000 * Seconds, [&] { vfs->abort(); });
    QVERIFY2(took <= 4000 * Seconds,
             qPrintable(QStringLiteral("%1 ms: %2").arg(took).arg(vfs->errorString())));
    QVERIFY(!vfs->isAborted());
    QVERIFY(failed);
    // The server fell silent there, not at another request.
    QVERIFY(request == 0 || m_ssh.isSilentRequestMet());
    if (!message.isEmpty())
        QCOMPARE(vfs->errorString(), message.replace("<port>", QString::number(m_ssh.port())));
    // What the site held is still there; a trickle passes the request on,
    // which may put the new file whole in its place.
    const QByteArray held = TestFiles::readText(m_account.rootPath() + "/site/a.txt");
    QVERIFY2(held == "published" || (trickle > 0 && held == "a small page"), held.constData());
}

QUILLORA_TEST_MAIN(TestSilentSftpServer)
#include "tst_silentsftpserver.moc"
