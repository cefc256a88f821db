#include "silentftpphases.h"

#include "concurrentoperations.h"
#include "englishtexts.h"
#include "scriptedftpserver.h"
#include "serversilencesetting.h"
#include "testfiles.h"
#include "unansweredport.h"

#include "publishing/vfs/vfscurl.h"
#include "publishing/vfs/vfsftp.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// What a transport says of a server that stopped answering for seconds
// while it did what underWay says.
QString stopped(const QString &underWay, int seconds = SilentFtpPhases::Seconds)
{
    return QStringLiteral("127.0.0.1 stopped answering while %1: it said nothing for %2 seconds. "
                          "Once it answers again, publish again.")
        .arg(underWay)
        .arg(seconds);
}

// What it says of a server that stopped taking the bytes on their way to it
// while it did what underWay says.
QString linkStopped(const QString &underWay)
{
    return QStringLiteral("The link to 127.0.0.1 stopped moving while %1: for %2 seconds the "
                          "server took nothing more of what was on its way. Check the connection "
                          "to the Internet, then publish again.")
        .arg(underWay)
        .arg(SilentFtpPhases::Seconds);
}

// What it says of a server that never answered the connection on port.
QString noAnswer(quint16 port)
{
    return QStringLiteral("127.0.0.1 does not answer on port %1: check the host name and the "
                          "port in the publication settings, and that the server is running.")
        .arg(port);
}

bool isTls(TransferProtocol protocol)
{
    return protocol == TransferProtocol::ExplicitFtps || protocol == TransferProtocol::ImplicitFtps;
}


// One row: its server, its transport, the operation that meets the
// silence, and what the row must see.
struct PhaseRun
{
    TransferProtocol protocol = TransferProtocol::Ftp;
    QByteArray phase;
    // The bound of the row's transport.
    int seconds = SilentFtpPhases::Seconds;
    std::unique_ptr<ScriptedFtpServer> server;
    std::unique_ptr<UnansweredPort> unanswered;
    std::unique_ptr<VirtualFileSystem> vfs;
    // The command the server falls silent at, where it is one.
    QByteArray verb;
    // The operation's failure message (none for the goodbye).
    QString expected;
    // A step that must go well before the operation (the goodbye's
    // session), and the operation, which must fail.
    std::function<bool()> before;
    std::function<bool()> operation;
    // Set by the row's thread.
    bool beforeWentWell = true;
    qint64 beforeTook = 0;
    bool failed = false;
    // Once the rows ran: the operation's time, when it ended and when the
    // server was asked for the listing, from the rows' start on.
    qint64 took = 0;
    qint64 endedAt = 0;
    qint64 listingAskedAt = -1;
    // What went wrong in the row; empty while nothing did.
    QString failure;
};

using RowKey = QPair<TransferProtocol, QByteArray>;

QList<RowKey> &recordedRows()
{
    static QList<RowKey> rows;
    return rows;
}

// Each row's failure (empty where it passed), once the rows ran.
QHash<QString, QString> &outcomes()
{
    static QHash<QString, QString> failures;
    return failures;
}

QString keyOf(TransferProtocol protocol, const QByteArray &phase)
{
    return QString::number(int(protocol)) + QLatin1Char('/') + QString::fromLatin1(phase);
}

} // namespace

void SilentFtpPhases::addRows(const QList<TransferProtocol> &protocols)
{
    recordedRows().clear();
    outcomes().clear();
    QTest::addColumn<TransferProtocol>("protocol");
    QTest::addColumn<QByteArray>("phase");
    for (const TransferProtocol protocol : protocols) {
        QByteArrayList phases{"connecting", "greeting", "unfinished greeting"};
        if (isTls(protocol))
            phases << "TLS handshake";
        phases << "login" << "PWD" << "listing" << "end of a listing" << "trickled listing"
               << "listing trickled by the kilobyte"
               << "MKD" << "mode change"
               << "start of the data" << "middle of the data" << "end of the data" << "rename"
               << "deletion" << "folder removal";
        if (isTls(protocol))
            phases << "TLS handshake of the data";
        // The program's own client keeps its connection until it goes.
        if (protocol != TransferProtocol::Ftp)
            phases << "QUIT";
        const char *name = protocol == TransferProtocol::Ftp            ? "FTP"
                           : protocol == TransferProtocol::CurlFtp      ? "FTP Optimized"
                           : protocol == TransferProtocol::ExplicitFtps ? "FTPS explicit"
                                                                        : "FTPS implicit";
        for (const QByteArray &phase : qAsConst(phases)) {
            QTest::addRow("%s, %s", name, phase.constData()) << protocol << phase;
            recordedRows().append({protocol, phase});
        }
    }
}

namespace {

// Sets up the row's server and transport and the operation that meets the
// silence, with small and large as the files it sends.
void prepare(PhaseRun &row, const QString &small, const QString &large,
             const TestCertificates *certificates)
{
    const TransferProtocol protocol = row.protocol;
    const QByteArray &phase = row.phase;
    // A kilobyte that comes as the bound is about to pass moves, within the
    // bound; whether it keeps the listing going is the rate it adds up to,
    // against a floor far below a user's line: below it only with a bound
    // long enough. The transport reads its bound as it is made.
    const bool slowKilobytes = phase == "listing trickled by the kilobyte";
    if (slowKilobytes)
        row.seconds = SilentFtpPhases::SlowTrickleSeconds;
    const int seconds = row.seconds;
    const ServerSilenceSetting bound(seconds);
    row.server = std::make_unique<ScriptedFtpServer>();
    ScriptedFtpServer &server = *row.server;
    using Tls = ScriptedFtpServer::Tls;
    using Handshake = ScriptedFtpServer::SilentHandshake;
    const Tls tls = protocol == TransferProtocol::ExplicitFtps   ? Tls::Explicit
                    : protocol == TransferProtocol::ImplicitFtps ? Tls::Implicit
                                                                 : Tls::None;
    server.setTls(tls, certificates,
                  phase == "TLS handshake"             ? Handshake::Control
                  : phase == "TLS handshake of the data" ? Handshake::Data
                                                         : Handshake::None);
    if (!server.listen()) {
        row.failure = QStringLiteral("the scripted server does not listen");
        return;
    }
    quint16 port = server.port();
    if (phase == "connecting") {
        row.unanswered = std::make_unique<UnansweredPort>();
        port = row.unanswered->port();
    }
    if (port == 0) {
        row.failure = QStringLiteral("no port to connect to");
        return;
    }

    const QByteArray silent = ScriptedFtpServer::Silence;
    // The login starts in a folder of its own: the client goes to no other
    // before the operation.
    server.setAnswers("PWD", {"257 \"/home\" is the current directory"});
    // The upload's folder is missing, the site's is there.
    if (phase == "MKD")
        server.setAnswers("CWD", {"550 Failed to change directory.", "250 OK."});
    const QHash<QByteArray, QByteArray> silentVerbs{
        {"login", "USER"},   {"PWD", "PWD"},           {"listing", "LIST"},
        {"MKD", "MKD"},      {"mode change", "SITE"},  {"start of the data", "STOR"},
        {"rename", "RNTO"},  {"deletion", "DELE"},     {"folder removal", "RMD"},
        {"QUIT", "QUIT"}};
    if (silentVerbs.contains(phase)) {
        row.verb = silentVerbs.value(phase);
        server.setAnswers(row.verb, {silent});
    } else if (phase == "greeting") {
        server.setGreeting(silent);
    } else if (phase == "unfinished greeting") {
        // The first line of a greeting of several, and no more.
        server.setGreeting("220-Welcome to the scripted server.");
    } else if (phase == "end of a listing") {
        row.verb = "LIST";
        server.setAnswers(row.verb, {ScriptedFtpServer::TransferWithoutEnd});
    } else if (phase == "trickled listing") {
        // A byte each time most of the bound passed, never the whole
        // listing.
        row.verb = "LIST";
        server.setTrickleInterval(SilentFtpPhases::Seconds * 750);
        server.setAnswers(row.verb, {ScriptedFtpServer::TrickledTransfer});
    } else if (slowKilobytes) {
        // A kilobyte each time most of the bound passed: enough to move
        // within the bound, never enough to keep moving (110 bytes a second).
        row.verb = "LIST";
        server.setTrickleInterval(seconds * 900);
        server.setTricklePiece(1024);
        server.setAnswers(row.verb, {ScriptedFtpServer::TrickledTransfer});
    } else if (phase == "middle of the data") {
        server.setUploadReadLimit(1 << 20);
    } else if (phase == "end of the data") {
        row.verb = "STOR";
        server.setAnswers(row.verb, {ScriptedFtpServer::TransferWithoutEnd});
    }

    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(protocol);
    info.setHost(QStringLiteral("127.0.0.1"), port);
    // The look at whether a server that does not greet waits for TLS comes
    // after the bound, not with it: the scripted server takes a connection
    // at a time, and the look's would end the transport's.
    info.greetingLookMilliseconds = 8000 * seconds;
    if (protocol == TransferProtocol::Ftp)
        row.vfs = std::make_unique<VFSFTP>();
    else
        row.vfs = std::make_unique<VFSCurl>();
    VirtualFileSystem *vfs = row.vfs.get();
    if (!vfs->connectTo(info)) {
        row.failure = QStringLiteral("the transport took no connection: ") + vfs->errorString();
        return;
    }

    if (phase == "connecting" || phase == "greeting"
        || (phase == "TLS handshake" && tls == Tls::Implicit)) {
        row.expected = noAnswer(port);
        row.operation = [vfs] { return vfs->list("/site/").isEmpty(); };
    } else if (phase == "unfinished greeting") {
        // Nothing was sent, nor could be.
        row.expected = noAnswer(port);
        row.operation = [vfs, small] { return !vfs->putFile(small, "/site/a.txt", true); };
    } else if (phase == "TLS handshake" || phase == "login") {
        // Whatever the operation, it never began.
        row.expected = stopped("logging in");
        row.operation = [vfs] { return vfs->list("/site/").isEmpty(); };
    } else if (phase == "PWD" || phase == "listing" || phase == "end of a listing"
               || phase == "trickled listing" || slowKilobytes) {
        row.expected = stopped("listing /site/", seconds);
        row.operation = [vfs] { return vfs->list("/site/").isEmpty(); };
    } else if (phase == "MKD") {
        row.expected = stopped("creating the folder /site/new");
        row.operation = [vfs, small] { return !vfs->putFile(small, "/site/new/a.txt", true); };
    } else if (phase == "rename") {
        row.expected = stopped("putting /site/a.txt in its place");
        row.operation = [vfs, small] { return !vfs->putFile(small, "/site/a.txt", true); };
    } else if (phase == "mode change") {
        row.expected = stopped("setting the mode of /site/a.txt");
        row.operation = [vfs] { return !vfs->setPublishedMode("/site/a.txt"); };
    } else if (phase == "middle of the data") {
        row.expected = linkStopped("sending /site/large.bin");
        row.operation = [vfs, large] { return !vfs->putFile(large, "/site/large.bin", true); };
    } else if (phase == "deletion") {
        row.expected = stopped("removing /site/a.txt");
        row.operation = [vfs] { return !vfs->removeResource("/site/a.txt"); };
    } else if (phase == "folder removal") {
        row.expected = stopped("removing /site/x");
        row.operation = [vfs] { return !vfs->removeEmptyFolder("/site/x"); };
    } else if (phase == "QUIT") {
        // The goodbye after a session that went well.
        row.before = [vfs] { return vfs->resourceExists("/site/"); };
        row.operation = [vfs] {
            vfs->disconnect();
            return true;
        };
    } else {
        row.expected = stopped("sending /site/a.txt");
        row.operation = [vfs, small] { return !vfs->putFile(small, "/site/a.txt", true); };
    }
}

// What went wrong in the row once its operation ended; empty where nothing
// did.
QString judge(const PhaseRun &row)
{
    const int limit = 4000 * row.seconds;
    VirtualFileSystem &vfs = *row.vfs;
    if (!row.beforeWentWell || row.beforeTook >= limit)
        return QStringLiteral("the session before the goodbye: %1 ms: %2")
            .arg(row.beforeTook)
            .arg(vfs.errorString());
    if (row.took > limit)
        return QStringLiteral("%1 ms: %2").arg(row.took).arg(vfs.errorString());
    if (vfs.isAborted())
        return QStringLiteral("the transport was aborted");
    if (!row.failed)
        return QStringLiteral("the operation did not fail");
    // A listing that trickles ends within the bound of its start, as one
    // that stopped does: its trickle is no progress.
    if (row.phase == "listing trickled by the kilobyte"
        && (row.listingAskedAt < 0
            || row.endedAt - row.listingAskedAt > 1500 * row.seconds))
        return QStringLiteral("the trickled listing ended %1 ms after it was asked")
            .arg(row.endedAt - row.listingAskedAt);
    // The server fell silent there, not before.
    if (!row.verb.isEmpty()) {
        const QStringList commands = row.server->commands();
        const QString verb = QString::fromLatin1(row.verb);
        if (std::none_of(commands.cbegin(), commands.cend(),
                         [&verb](const QString &command) { return command.startsWith(verb); }))
            return QStringLiteral("never asked %1: %2").arg(verb, commands.join(", "));
    }
    if (!row.expected.isEmpty() && vfs.errorString() != row.expected)
        return QStringLiteral("said \"%1\", not \"%2\"").arg(vfs.errorString(), row.expected);
    return QString();
}

// Runs every recorded row at once, each with a server and a transport of
// its own: a row waits out the bound of a silent server, and the rows wait
// it out together. The servers and the program's own FTP client are
// driven by this thread's events, each operation runs in a thread of its
// own; one still running past its limit is stopped, and fails its row.
void runRecordedRows(const TestCertificates *certificates,
                     const SilentFtpPhases::Alongside &alongside)
{
    const ServerSilenceSetting silence(SilentFtpPhases::Seconds);
    // The texts as a user who chose English reads them.
    const EnglishTexts english;
    QTemporaryDir local;
    const QString small = local.filePath("a.txt");
    // Far more than the buffers on the way hold once the server stops reading.
    const QString large = local.filePath("large.bin");
    QString setupFailure;
    {
        QFile file(large);
        if (!english.isLoaded())
            setupFailure = QStringLiteral("the English texts are not loaded");
        else if (!local.isValid() || !TestFiles::writeText(small, "a small page")
                 || !file.open(QIODevice::WriteOnly) || !file.resize(qint64(64) << 20))
            setupFailure = QStringLiteral("the files to send could not be made");
    }

    std::vector<std::unique_ptr<PhaseRun>> rows;
    for (const RowKey &key : qAsConst(recordedRows())) {
        rows.push_back(std::make_unique<PhaseRun>());
        PhaseRun &row = *rows.back();
        row.protocol = key.first;
        row.phase = key.second;
        row.failure = setupFailure;
        if (row.failure.isEmpty())
            prepare(row, small, large, certificates);
    }

    ConcurrentOperations operations;
    QHash<PhaseRun *, int> indexes;
    for (const std::unique_ptr<PhaseRun> &each : rows) {
        PhaseRun *row = each.get();
        if (!row->failure.isEmpty())
            continue;
        indexes.insert(row, operations.add(
                                [row](const ConcurrentOperations::Clock &restart) {
                                    if (row->before) {
                                        row->beforeWentWell = row->before();
                                        row->beforeTook = restart();
                                    }
                                    row->failed = row->operation();
                                },
                                [row] { row->vfs->abort(); }));
    }
    const std::function<void()> judgeAlongside = alongside ? alongside(operations) : nullptr;
    // Within the longest limit of a row.
    operations.run(4000 * SilentFtpPhases::SlowTrickleSeconds, [&] {
        // The listing's start, as the server sees it: the rows' logins and
        // handshakes, all at once, take their time.
        for (auto it = indexes.cbegin(); it != indexes.cend(); ++it) {
            PhaseRun *row = it.key();
            if (row->listingAskedAt < 0 && row->phase == "listing trickled by the kilobyte"
                && operations.endedAt(it.value()) < 0
                && !row->server->commands().filter(QRegularExpression("^LIST")).isEmpty())
                row->listingAskedAt = operations.elapsed();
        }
    });
    for (auto it = indexes.cbegin(); it != indexes.cend(); ++it) {
        it.key()->took = operations.took(it.value());
        it.key()->endedAt = operations.endedAt(it.value());
    }
    for (const std::unique_ptr<PhaseRun> &row : rows) {
        const QString failure = row->failure.isEmpty() ? judge(*row) : row->failure;
        outcomes().insert(keyOf(row->protocol, row->phase), failure);
    }
    if (judgeAlongside)
        judgeAlongside();
}

} // namespace

void SilentFtpPhases::run(const TestCertificates *certificates, const Alongside &alongside)
{
    QFETCH(TransferProtocol, protocol);
    QFETCH(QByteArray, phase);
    const QString key = keyOf(protocol, phase);
    if (!outcomes().contains(key))
        runRecordedRows(certificates, alongside);
    QVERIFY2(outcomes().contains(key), "the row was not run");
    const QString failure = outcomes().value(key);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}
