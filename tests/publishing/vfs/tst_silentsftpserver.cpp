#include "support/concurrentoperations.h"
#include "support/englishtexts.h"
#include "support/ownnetwork.h"
#include "support/serversilencesetting.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "publishing/vfs/vfscurl.h"

#include <QHash>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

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
// the bound of a silent server, and say so; the same where the link to the
// server stops, or takes no new connection. The rows are independent, each
// with a server, a folder and network rules of its own: they run all at
// once, as the first of them runs, and wait out the bound together.
class TestSilentSftpServer : public QObject
{
    Q_OBJECT

public:
    // What the network of the test does to the connections to a row's
    // server, instead of the server falling silent.
    enum class LinkFault {
        None,
        // The link carries nothing more, either way.
        Stopped,
        // A new connection finds nothing; those open go on.
        NoNewConnection
    };

private slots:
    void initTestCase();
    void cleanupTestCase();

    void phaseEnds_data();
    void phaseEnds();
    void renameSessionEndedIsLost();

private:
    // A row of phaseEnds_data().
    struct Phase
    {
        QByteArray name;
        int request = 0;
        qint64 after = 0;
        QString operation;
        bool listedFirst = false;
        QString message;
        int trickle = 0;
        LinkFault fault = LinkFault::None;
    };
    // A row as it runs: its server, its folder, its transport.
    struct PhaseRun
    {
        Phase phase;
        // The row's own folder, as the transport names it ("site3/").
        QString folder;
        // The known hosts file of the row's transport.
        QString knownHosts;
        std::unique_ptr<SshServer> ssh;
        std::unique_ptr<VFSCurl> vfs;
        // The rules of the row's fault, on its server's port.
        std::unique_ptr<OwnNetwork> network;
        // The mode the look before the silence found.
        int modeBefore = -1;
        // Set by the row's thread.
        bool failed = false;
        // The operation's time, once the rows ran.
        qint64 took = 0;
        // What went wrong in the row; empty while nothing did.
        QString failure;
    };

    // Runs every row of phaseEnds_data() at once (see
    // ConcurrentOperations); one still running past its limit fails its
    // row.
    void runEveryRow();
    // Makes the row's folder, server and transport; false, with the row's
    // failure, where one could not be made.
    bool prepare(PhaseRun &row, int index) const;
    // What the row's operation needs done before the server falls silent:
    // the folder listed, a look, a file put; false, with the row's
    // failure, where it went wrong. Done a few rows at a time, before the
    // rows run at once: the sessions made all at once by many copies of
    // the test on a loaded machine could find it busy past the bound.
    bool prepareOperation(PhaseRun &row) const;
    // The row's operation: true where it failed, as it should, or, for the
    // goodbye and the looks that go on, where it ended (what went wrong
    // meanwhile in the row's failure).
    bool operate(PhaseRun &row) const;
    // What went wrong in the row once it ran; empty where nothing did.
    QString judge(const PhaseRun &row) const;

    TestAccount m_account;
    QTemporaryDir m_local;
    QList<Phase> m_rows;
    // Each row's failure (empty where it passed), by its name.
    QHash<QByteArray, QString> m_outcomes;
};

Q_DECLARE_METATYPE(TestSilentSftpServer::LinkFault)

void TestSilentSftpServer::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY(TestFiles::writeText(m_local.filePath("a.txt"), "a small page"));
    QFile large(m_local.filePath("large.bin"));
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(qint64(64) << 20));
}

void TestSilentSftpServer::cleanupTestCase()
{
    m_account.endSessions();
    m_account.remove();
}

void TestSilentSftpServer::phaseEnds_data()
{
    // Where the server falls silent: frozen before the first request or
    // after a session's work, or at an SFTP request (after so many bytes
    // of a write); the operation that meets it, and what the transport
    // says ("site/" stands for the row's own folder). The folder is listed
    // first where the look at it would meet the request before the
    // operation's own.
    QTest::addColumn<int>("request");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("listedFirst");
    QTest::addColumn<QString>("message");
    // The relay trickles the answers from there, a byte each time most of
    // the bound passed, instead of falling silent; or ends the session
    // there (SshServer::CutEverySession, CutFirstSession).
    QTest::addColumn<int>("trickle");
    // What the network does instead, once the folder was listed.
    QTest::addColumn<LinkFault>("fault");
    m_rows.clear();
    m_outcomes.clear();
    const auto addPhase = [this](const char *name, int request, qint64 after,
                                 const QString &operation, bool listedFirst,
                                 const QString &message, int trickle,
                                 LinkFault fault = LinkFault::None) {
        QTest::newRow(name) << request << after << operation << listedFirst << message << trickle
                            << fault;
        m_rows.append({name, request, after, operation, listedFirst, message, trickle, fault});
    };
    addPhase("SSH handshake", 0, qint64(0), "list", false, "127.0.0.1 does not answer on port <port>: check the host name and the port in the "
           "publication settings, and that the server is running.", 0);
    addPhase("home folder", int(RealPath), qint64(0), "list", false, stopped("listing site/"), 0);
    addPhase("look-up", int(Stat), qint64(0), "exists", false, stopped("looking for site/a.txt"), 0);
    addPhase("listing", int(OpenDirectory), qint64(0), "list", false, stopped("listing site/"), 0);
    addPhase("MKD", int(MakeDirectory), qint64(0), "put into new", false, stopped("creating the folder site/new"), 0);
    addPhase("mode change", int(SetStat), qint64(0), "mode", false, stopped("setting the mode of site/a.txt"), 0);
    addPhase("start of the data", int(Open), qint64(0), "put", true, stopped("sending site/a.txt"), 0);
    addPhase("middle of the data", int(Write), qint64(1 << 20), "put large", true, stopped("sending site/large.bin"), 0);
    addPhase("end of the data", int(Close), qint64(0), "put", true, stopped("sending site/a.txt"), 0);
    addPhase("replacing rename", int(Extended), qint64(0), "put", true, stopped("putting site/a.txt in its place"), 0);
    addPhase("deletion", int(Remove), qint64(0), "remove", false, stopped("removing site/a.txt"), 0);
    addPhase("folder removal", int(RemoveDirectory), qint64(0), "remove folder", false, stopped("removing site/x"), 0);
    addPhase("listing, answers trickled", int(OpenDirectory), qint64(0), "list", false, stopped("listing site/"), Seconds * 750);
    addPhase("middle of the data, answers trickled", int(Write), qint64(1 << 20), "put large", true, stopped("sending site/large.bin"), Seconds * 750);
    addPhase("replacing rename, answers trickled", int(Extended), qint64(0), "put", true, stopped("putting site/a.txt in its place"), Seconds * 750);
    addPhase("channel close", 0, qint64(0), "disconnect", true, QString(), 0);
    // The repair looks where the publication's links lead, each look a
    // request of the rename's session: the first look waits out the bound
    // and tells the run the server stopped answering, and the looks at the
    // other links wait for it no more.
    addPhase("link looks", int(Stat), qint64(0), "follow links", true, stopped("looking for site/x"), 0);
    // The link stops carrying anything as the repair looks where a link
    // leads: the look's own session finds no connection, as on a host that
    // drops new ones while the run's goes on (below), so the look is made
    // by the folder's listing on the run's session, which tells the run the
    // server fell silent there.
    addPhase("link look, link stopped", 0, qint64(0), "look", true, QString(), 0,
             LinkFault::Stopped);
    // A host that takes no new connection while the run's goes on (a limit
    // of connections from one address that drops the ones past it) lets the
    // look's own session find nothing: the run's session still answers, and
    // the looks are made there, by the folder's listing, as on a host of one
    // session at a time.
    addPhase("link looks, no new connection", 0, qint64(0), "follow links, session goes on", true,
             QString(), 0, LinkFault::NoNewConnection);
    // The server ends the SFTP session at the look where a link leads, as
    // at an idle limit: the session the renames left open is opened again
    // and the look made there; a server that ends the new session too lost
    // the run's connection, told as such, and the repair's looks at other
    // links end. Whether a look already opened the session the server
    // ends, and whether it ends every session at the look or the first
    // only.
    addPhase("link look, open session ended once", int(Stat), qint64(0), "look again", true,
             QString(), SshServer::CutFirstSession);
    addPhase("link look, open session ended each time", int(Stat), qint64(0), "look again", true,
             lost("looking for site/x"), SshServer::CutEverySession);
    addPhase("link look, new session ended", int(Stat), qint64(0), "look", true,
             lost("looking for site/x"), SshServer::CutEverySession);
    // The server ends the session the renames left open, and the key it
    // shows to the session made again is another than the one the owner
    // accepted while the run's connection goes on: the run ends told of
    // the changed key, not of a lost connection to publish again over.
    addPhase("rename's session again, changed host key", int(Extended), qint64(0),
             "put again, key changed", false, QString(), SshServer::CutFirstSession);
}

void TestSilentSftpServer::phaseEnds()
{
    QFETCH(LinkFault, fault);
    if (fault != LinkFault::None && !OwnNetwork::isOwn())
        QSKIP("Runs in a network namespace of its own only (tests/support/ownnetwork.sh)");
    if (m_outcomes.isEmpty())
        runEveryRow();
    const QByteArray name = QTest::currentDataTag();
    QVERIFY2(m_outcomes.contains(name), "the row was not run");
    const QString failure = m_outcomes.value(name);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

bool TestSilentSftpServer::prepare(PhaseRun &row, int index) const
{
    row.folder = QStringLiteral("site%1/").arg(index);
    const QString root = m_account.rootPath() + QLatin1Char('/') + row.folder;
    QDir(root).removeRecursively();
    if (m_account.makeFolder(row.folder + QStringLiteral("x")).isEmpty()
        || !TestFiles::writeText(root + QStringLiteral("a.txt"), "published")) {
        row.failure = QStringLiteral("the row's folder could not be made");
        return false;
    }
    row.ssh = std::make_unique<SshServer>();
    row.ssh->setRelayed(true);
    row.knownHosts = m_local.filePath(QStringLiteral("known_hosts_%1").arg(index));
    const QString &knownHosts = row.knownHosts;
    if (!row.ssh->start(m_account) || !row.ssh->recordHostKey(knownHosts)) {
        row.failure = QStringLiteral("sshd did not start: ") + row.ssh->errorString();
        return false;
    }
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::Sftp);
    info.setHost(QStringLiteral("127.0.0.1"), row.ssh->port());
    info.setKnownHostsFile(knownHosts);
    row.vfs = std::make_unique<VFSCurl>();
    if (!row.vfs->connectTo(info)) {
        row.failure = QStringLiteral("the transport took no connection");
        return false;
    }
    return true;
}

bool TestSilentSftpServer::prepareOperation(PhaseRun &row) const
{
    VFSCurl &vfs = *row.vfs;
    if (row.phase.listedFirst && vfs.list(row.folder).isEmpty()) {
        row.failure = QStringLiteral("the folder was not listed first: ") + vfs.errorString();
        return false;
    }
    const QString &operation = row.phase.operation;
    if (operation == QLatin1String("look again")) {
        row.modeBefore = vfs.followedMode(row.folder + QStringLiteral("x/"));
        if (row.modeBefore < 0)
            row.failure = QStringLiteral("the look before failed: ") + vfs.errorString();
    } else if (operation == QLatin1String("put again, key changed")) {
        if (!vfs.putFile(m_local.filePath("a.txt"), row.folder + "a.txt", true)) {
            row.failure = QStringLiteral("the first put failed: ") + vfs.errorString();
            return false;
        }
        // The owner accepted another key than the server's.
        QTemporaryDir keys;
        QProcess keygen;
        keygen.start(QStringLiteral("ssh-keygen"),
                     {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                      QStringLiteral("-N"), QString(), QStringLiteral("-f"),
                      keys.filePath(QStringLiteral("other"))});
        if (!keys.isValid() || !keygen.waitForFinished(30000) || keygen.exitCode() != 0) {
            row.failure = QStringLiteral("no other key could be made");
            return false;
        }
        const QList<QByteArray> otherPublic =
            TestFiles::readText(keys.filePath(QStringLiteral("other.pub"))).split(' ');
        if (!TestFiles::writeText(row.knownHosts,
                                  "[127.0.0.1]:" + QByteArray::number(row.ssh->port()) + ' '
                                      + otherPublic.mid(0, 2).join(' ') + '\n'))
            row.failure = QStringLiteral("the other key could not be written");
    }
    return row.failure.isEmpty();
}

bool TestSilentSftpServer::operate(PhaseRun &row) const
{
    VFSCurl &vfs = *row.vfs;
    const QString small = m_local.filePath("a.txt");
    const QString large = m_local.filePath("large.bin");
    const QString &folder = row.folder;
    const std::map<QString, std::function<bool()>> operations{
        {"list", [&] { return vfs.list(folder).isEmpty(); }},
        {"exists", [&] { return !vfs.resourceExists(folder + "a.txt"); }},
        {"put into new", [&] { return !vfs.putFile(small, folder + "new/a.txt", true); }},
        {"mode", [&] { return !vfs.setPublishedMode(folder + "a.txt"); }},
        {"put", [&] { return !vfs.putFile(small, folder + "a.txt", true); }},
        {"put large", [&] { return !vfs.putFile(large, folder + "large.bin", true); }},
        {"remove", [&] { return !vfs.removeResource(folder + "a.txt"); }},
        {"remove folder", [&] { return !vfs.removeEmptyFolder(folder + "x"); }},
        {"follow links",
         [&] {
             // Three linked folders in one listing, as the repair meets them.
             for (int look = 0; look < 3; ++look) {
                 if (vfs.followedMode(folder + QStringLiteral("x/")) != -1)
                     return false;
                 if (vfs.hasConnectionError())
                     break;
             }
             return vfs.hasConnectionError() && vfs.lostConnection();
         }},
        {"look", [&] { return vfs.followedMode(folder + QStringLiteral("x/")) == -1; }},
        {"look again",
         [&] {
             const int mode = vfs.followedMode(folder + QStringLiteral("x/"));
             if (row.phase.trickle != SshServer::CutFirstSession)
                 return mode == -1;
             // The session opened again made the look.
             if (mode != row.modeBefore || vfs.hasConnectionError())
                 row.failure = QStringLiteral("looked %1, not %2: %3 / %4")
                                   .arg(mode)
                                   .arg(row.modeBefore)
                                   .arg(vfs.errorString(), vfs.errorDetails());
             return true;
         }},
        {"put again, key changed",
         [&] { return !vfs.putFile(small, folder + "a.txt", true); }},
        {"follow links, session goes on",
         [&] {
             for (int look = 0; look < 2 && row.failure.isEmpty(); ++look) {
                 if (vfs.followedMode(folder + QStringLiteral("x/")) < 0)
                     row.failure = QStringLiteral("look %1 failed: ").arg(look + 1)
                                   + vfs.errorString();
             }
             if (row.failure.isEmpty() && vfs.list(folder).isEmpty())
                 row.failure = QStringLiteral("the run's own session did not go on: ")
                               + vfs.errorString();
             return true;
         }},
        {"disconnect",
         [&] {
             vfs.disconnect();
             return true;
         }},
    };
    return operations.at(row.phase.operation)();
}

QString TestSilentSftpServer::judge(const PhaseRun &row) const
{
    const VFSCurl &vfs = *row.vfs;
    if (row.took > 4000 * Seconds)
        return QStringLiteral("%1 ms: %2").arg(row.took).arg(vfs.errorString());
    if (vfs.isAborted())
        return QStringLiteral("the transport was aborted");
    if (!row.failed)
        return QStringLiteral("the operation did not fail");
    // The server fell silent there, not at another request.
    if (row.phase.request != 0 && !row.ssh->isSilentRequestMet())
        return QStringLiteral("the server never met the silent request");
    // The looks that go on leave the run's connection as it was.
    if (row.phase.fault == LinkFault::NoNewConnection
        || (row.phase.operation == QLatin1String("look again")
            && row.phase.trickle == SshServer::CutFirstSession))
        return vfs.hasConnectionError() ? vfs.errorString() : QString();
    QString message = row.phase.message;
    message.replace(QStringLiteral("<port>"), QString::number(row.ssh->port()))
        .replace(QStringLiteral("site/"), row.folder);
    if (!message.isEmpty() && vfs.errorString() != message)
        return QStringLiteral("said \"%1\", not \"%2\"").arg(vfs.errorString(), message);
    // A session the server ended is a lost connection, not a silence.
    if (row.phase.trickle == SshServer::CutEverySession
        && (!vfs.hasConnectionError() || !vfs.lostConnection() || vfs.lostToSilence()))
        return QStringLiteral("not told of a lost connection: ") + vfs.errorString();
    if (row.phase.operation == QLatin1String("put again, key changed")
        && (!vfs.hasConnectionError()
            || !vfs.errorString().startsWith(QStringLiteral("The host key of 127.0.0.1 changed"))))
        return QStringLiteral("not told of the changed key: ") + vfs.errorString();
    if (row.phase.fault == LinkFault::Stopped
        && (!vfs.hasConnectionError() || !vfs.lostToSilence()
            || !vfs.errorString().contains(" while listing " + row.folder + "x/: ")))
        return QStringLiteral("not told of a silence at the listing: ") + vfs.errorString();
    // What the site held is still there; a trickle passes the request on,
    // which may put the new file whole in its place, as the put before the
    // silence did.
    const QByteArray held =
        TestFiles::readText(m_account.rootPath() + QLatin1Char('/') + row.folder + "a.txt");
    const bool putWhole =
        row.phase.trickle > 0 || row.phase.operation == QLatin1String("put again, key changed");
    if (held != "published" && (!putWhole || held != "a small page"))
        return QStringLiteral("the site's file holds \"%1\"").arg(QString::fromUtf8(held));
    if (row.phase.operation == QLatin1String("follow links")) {
        int waited = 0;
        for (const SshServer::SilenceNote &note : row.ssh->silenceNotes())
            waited += note.left ? 0 : 1;
        if (waited != 1)
            return QStringLiteral("the looks waited out the bound %1 times").arg(waited);
    }
    return QString();
}

void TestSilentSftpServer::runEveryRow()
{
    const ServerSilenceSetting silence(Seconds);
    const EnglishTexts english;
    std::vector<std::unique_ptr<PhaseRun>> rows;
    for (const Phase &phase : qAsConst(m_rows)) {
        rows.push_back(std::make_unique<PhaseRun>());
        rows.back()->phase = phase;
        if (phase.fault != LinkFault::None && !OwnNetwork::isOwn())
            rows.back()->failure = QStringLiteral("skipped");
        else if (!english.isLoaded())
            rows.back()->failure = QStringLiteral("the English texts are not loaded");
        else
            prepare(*rows.back(), int(rows.size()));
    }
    // The steps before the silence, a few rows at a time.
    constexpr int RowsPreparedAtOnce = 4;
    for (std::size_t first = 0; first < rows.size(); first += RowsPreparedAtOnce) {
        ConcurrentOperations steps;
        for (std::size_t i = first; i < qMin(rows.size(), first + RowsPreparedAtOnce); ++i) {
            PhaseRun *row = rows.at(i).get();
            if (row->failure.isEmpty())
                steps.add(
                    [this, row](const ConcurrentOperations::Clock &) { prepareOperation(*row); },
                    [row] { row->vfs->abort(); });
        }
        steps.run(4000 * Seconds);
    }

    ConcurrentOperations operations;
    QHash<PhaseRun *, int> indexes;
    for (const std::unique_ptr<PhaseRun> &each : rows) {
        PhaseRun *row = each.get();
        if (!row->failure.isEmpty())
            continue;
        const auto operation = [this, row](const ConcurrentOperations::Clock &restart) {
            const Phase &phase = row->phase;
            if (phase.request != 0
                && !row->ssh->setSilentRequest(phase.request, phase.after, phase.trickle)) {
                row->failure = QStringLiteral("the silent request could not be set");
                return;
            }
            if (phase.fault != LinkFault::None) {
                row->network = std::make_unique<OwnNetwork>();
                const bool set = phase.fault == LinkFault::Stopped
                                     ? row->network->stopCarrying(row->ssh->port())
                                     : row->network->dropNewConnections(row->ssh->port());
                if (!set) {
                    row->failure = row->network->errorString();
                    return;
                }
            } else if (phase.request == 0) {
                row->ssh->setSuspended(true);
            }
            restart();
            row->failed = operate(*row);
        };
        indexes.insert(row, operations.add(operation, [row] { row->vfs->abort(); }));
    }
    operations.run(4000 * Seconds);
    for (auto it = indexes.cbegin(); it != indexes.cend(); ++it)
        it.key()->took = operations.took(it.value());
    for (const std::unique_ptr<PhaseRun> &row : rows)
        m_outcomes.insert(row->phase.name, row->failure.isEmpty() ? judge(*row) : row->failure);
    // The transports go first, once their links carry again, then the
    // silence; the relays that fell silent wait for nothing.
    for (const std::unique_ptr<PhaseRun> &row : rows) {
        row->network.reset();
        row->vfs.reset();
    }
    for (const std::unique_ptr<PhaseRun> &row : rows) {
        if (!row->ssh)
            continue;
        row->ssh->setSilentRequest(0);
        row->ssh->setSuspended(false);
    }
    m_account.endSessions();
}

// The server's session ends while the replacing rename waits for its
// answer, long before the bound: the connection was lost, not silent.
void TestSilentSftpServer::renameSessionEndedIsLost()
{
    const ServerSilenceSetting silence(30);
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    PhaseRun row;
    QVERIFY2(prepare(row, int(m_rows.size()) + 1), qPrintable(row.failure));
    VFSCurl &vfs = *row.vfs;
    QVERIFY2(!vfs.list(row.folder).isEmpty(), qPrintable(vfs.errorString()));
    QVERIFY(row.ssh->setSilentRequest(Extended));
    std::atomic<bool> done{false};
    bool failed = false;
    std::thread put([&] {
        failed = !vfs.putFile(m_local.filePath("a.txt"), row.folder + "a.txt", true);
        done = true;
    });
    const bool met = QTest::qWaitFor([&] { return done || row.ssh->isSilentRequestMet(); }, 20000);
    m_account.endSessions();
    const bool ended = QTest::qWaitFor([&] { return done.load(); }, 10000);
    if (!ended)
        vfs.abort();
    put.join();
    QVERIFY(met && row.ssh->isSilentRequestMet());
    QVERIFY2(ended, "the rename went on waiting for a session that ended");
    QVERIFY(failed);
    QCOMPARE(vfs.errorString(), lost("putting " + row.folder + "a.txt in its place"));
}

QUILLORA_TEST_MAIN(TestSilentSftpServer)
#include "tst_silentsftpserver.moc"
