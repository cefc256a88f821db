#include "publishing/vfs/ftpcommander.h"
#include "publishing/vfs/ftpcommanderitem.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "support/scriptedftpserver.h"
#include "support/testprogram.h"

// The sequencer over connections a scripted server drops: at each kind of
// command, once, twice in a row or every time, and after so many commands
// of a session. What must never happen: a record tried for ever, a run
// that never ends, a failure told as a success, or a flaky link's honest
// run failing where a new connection would do.
class TestFtpReconnection : public QObject
{
    Q_OBJECT

private slots:
    void dropAtEachCommand_data();
    void dropAtEachCommand();
    void sessionLimitOverManyFiles_data();
    void sessionLimitOverManyFiles();
    void busyAtReconnection_data();
    void busyAtReconnection();
    void modesAfterSessionEndedAtChmod();
};

namespace {

// At most this many connections for one record: the one it found missing,
// and four after losses.
constexpr int ConnectionsForOneRecord = 5;

const QByteArray HomeFolder = "257 \"/home\" is the current directory";
const QByteArray MissingFolder = "550 No such folder.";
const QByteArray Completed = "250 OK.";

using DropScript = QList<QPair<QByteArray, QList<QByteArray>>>;

std::unique_ptr<FtpCommander> reconnectingCommander(const ScriptedFtpServer &server)
{
    auto commander = std::make_unique<FtpCommander>();
    commander->setConnection(QStringLiteral("127.0.0.1"), server.port(), true);
    commander->setLogin(QStringLiteral("user"), QStringLiteral("secret"));
    commander->setTimingForTesting(5000, 10);
    return commander;
}

FtpCommanderItem droppedRecord(FtpCommanderItem::Kind kind, const QString &path)
{
    FtpCommanderItem item(kind, path);
    if (kind == FtpCommanderItem::Put)
        item.data = "<p>" + path.toUtf8() + "</p>";
    return item;
}

// The outcome of the run, or false when it did not end within the bound.
bool runUntilEnd(FtpCommander &commander, int timeout)
{
    QSignalSpy finished(&commander, &FtpCommander::finished);
    if (!commander.start() && finished.isEmpty())
        return false;
    if (finished.isEmpty() && !finished.wait(timeout))
        return false;
    return finished.constFirst().at(0).toBool();
}

} // namespace

Q_DECLARE_METATYPE(DropScript)

void TestFtpReconnection::dropAtEachCommand_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<DropScript>("script");
    QTest::addColumn<bool>("succeeds");
    // What a failed run's text holds: the loss, or the server's own answer.
    QTest::addColumn<QString>("told");

    const QByteArray close = ScriptedFtpServer::Close;
    const QByteArray transfer = ScriptedFtpServer::Transfer;
    // The count of drops that stands for a drop at every try.
    constexpr int Every = -1;
    const auto times = [&close](int drops, const QByteArray &then) {
        QList<QByteArray> answers;
        for (int i = 0; i < drops; ++i)
            answers << close;
        answers << then;
        return answers;
    };
    struct Verb {
        const char *name;
        int kind;
        const char *path;
        QByteArray verb;
        QByteArray answer; // once it no longer drops
    };
    const QList<Verb> verbs{
        {"CWD", FtpCommanderItem::Put, "d/c.html", "CWD", Completed},
        {"TYPE", FtpCommanderItem::Put, "d/c.html", "TYPE", "200 OK."},
        {"PASV", FtpCommanderItem::Put, "d/c.html", "PASV", QByteArray()},
        {"STOR", FtpCommanderItem::Put, "d/c.html", "STOR", transfer},
        {"STAT", FtpCommanderItem::Put, "d/c.html", "STAT", "211 End."},
        {"SITE CHMOD", FtpCommanderItem::Put, "d/c.html", "SITE", "200 Mode set."},
        {"RNFR", FtpCommanderItem::Put, "d/c.html", "RNFR", "350 Ready for the new name."},
        {"RNTO", FtpCommanderItem::Put, "d/c.html", "RNTO", Completed},
        {"DELE", FtpCommanderItem::Remove, "d/old.html", "DELE", Completed},
        {"RMD", FtpCommanderItem::RemoveDirectory, "d/e/", "RMD", Completed},
        {"LIST", FtpCommanderItem::List, "d/", "LIST", transfer},
        {"RETR", FtpCommanderItem::Get, "d/c.html", "RETR", transfer},
    };
    for (const Verb &verb : verbs) {
        for (int drops : {1, 2, Every}) {
            // The passive mode's answer names a port of the server's own:
            // it is dropped every time or never.
            if (verb.answer.isEmpty() && drops != Every)
                continue;
            const bool every = drops == Every;
            const DropScript script{
                {"PWD", {HomeFolder}},
                {verb.verb, every ? QList<QByteArray>{close} : times(drops, verb.answer)}};
            // The mode of the folder's new files is looked at once: the
            // next connection places the file without it.
            const bool succeeds = !every || verb.verb == "STAT";
            QTest::addRow("%s dropped %s", verb.name,
                          every ? "every time" : drops == 1 ? "once" : "twice")
                << verb.kind << QString::fromLatin1(verb.path) << script << succeeds
                << "closed by the server";
        }
    }
    // The server ends the session in its answer, once: it refused nothing,
    // and a new connection goes on (vsftpd's "500 OOPS:" of a session
    // process that died, a 421 of a server's limit or time-out).
    for (const QByteArray &ended :
         {QByteArray("421 Timeout."), QByteArray("500 OOPS: child died")}) {
        for (const Verb &verb : verbs) {
            if (verb.answer.isEmpty())
                continue;
            const QList<QByteArray> answers{ended, verb.answer};
            QTest::addRow("%s answered %s", verb.name, ended.startsWith("421") ? "421" : "OOPS")
                << verb.kind << QString::fromLatin1(verb.path)
                << DropScript{{"PWD", {HomeFolder}}, {verb.verb, answers}} << true << QString();
        }
    }
    // The same at every try: the record ends within its connections, in the
    // server's words. The mode of the folder's new files is looked at once.
    for (const QByteArray &ended :
         {QByteArray("421 Timeout."), QByteArray("500 OOPS: child died")}) {
        for (const Verb &verb : verbs) {
            if (verb.answer.isEmpty())
                continue;
            QTest::addRow("%s answered %s every time", verb.name,
                          ended.startsWith("421") ? "421" : "OOPS")
                << verb.kind << QString::fromLatin1(verb.path)
                << DropScript{{"PWD", {HomeFolder}}, {verb.verb, {ended}}}
                << (verb.verb == "STAT")
                // The answer to SITE CHMOD is the command's own: the loss
                // is met at the next one.
                << (verb.verb == "SITE" ? QStringLiteral("closed by the server")
                                        : QString::fromLatin1(ended));
        }
    }
    for (const QByteArray &ended :
         {QByteArray("421 Timeout."), QByteArray("500 OOPS: child died")}) {
        const DropScript script{{"PWD", {HomeFolder}},
                                {"CWD", {MissingFolder, MissingFolder, Completed}},
                                {"MKD", {ended, "257 \"d\" created"}}};
        QTest::addRow("MKD answered %s", ended.startsWith("421") ? "421" : "OOPS")
            << int(FtpCommanderItem::Put) << QStringLiteral("d/c.html") << script << true
            << QString();
    }
    // A missing folder made, its MKD dropped: each new connection finds it
    // missing again, until it is made.
    for (int drops : {1, 2, Every}) {
        const bool every = drops == Every;
        QList<QByteArray> cwd{MissingFolder};
        for (int i = 0; i < drops; ++i)
            cwd << MissingFolder;
        if (!every)
            cwd << Completed;
        const DropScript script{
            {"PWD", {HomeFolder}},
            {"CWD", cwd},
            {"MKD", every ? QList<QByteArray>{close} : times(drops, "257 \"d\" created")}};
        QTest::addRow("MKD dropped %s", every ? "every time" : drops == 1 ? "once" : "twice")
            << int(FtpCommanderItem::Put) << QStringLiteral("d/c.html") << script << !every
            << "closed by the server";
    }
}

void TestFtpReconnection::dropAtEachCommand()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(DropScript, script);
    QFETCH(bool, succeeds);
    QFETCH(QString, told);
    ScriptedFtpServer server;
    server.setDownload("<p>page</p>");
    QVERIFY(server.listen());
    for (const auto &answers : script)
        server.setAnswers(answers.first, answers.second);
    const auto commander = reconnectingCommander(server);
    commander->addCommand(droppedRecord(FtpCommanderItem::Kind(kind), path));
    QCOMPARE(runUntilEnd(*commander, 10000), succeeds);
    QVERIFY2(server.connectionCount() <= ConnectionsForOneRecord,
             qPrintable(QString::number(server.connectionCount())));
    if (succeeds) {
        QVERIFY2(commander->errorString().isEmpty(), qPrintable(commander->errorString()));
        if (kind == FtpCommanderItem::Put)
            QCOMPARE(server.uploaded(), "<p>" + path.toUtf8() + "</p>");
        return;
    }
    // Told as the connection lost that it was.
    QVERIFY(commander->hasConnectionError());
    QVERIFY2(commander->errorString().contains(told), qPrintable(commander->errorString()));
}

void TestFtpReconnection::sessionLimitOverManyFiles_data()
{
    QTest::addColumn<int>("commandsPerSession");
    QTest::addColumn<bool>("succeeds");
    // A session takes the login and a few uploads: each new one goes on
    // where the last one stopped.
    QTest::newRow("a few uploads a session") << 40 << true;
    QTest::newRow("one upload a session") << 14 << true;
    // Not even one upload fits: the run ends, it is not tried for ever.
    QTest::newRow("less than an upload") << 6 << false;
}

void TestFtpReconnection::sessionLimitOverManyFiles()
{
    QFETCH(int, commandsPerSession);
    QFETCH(bool, succeeds);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("PWD", {HomeFolder});
    server.setCommandsPerConnection(commandsPerSession);
    const auto commander = reconnectingCommander(server);
    constexpr int Files = 30;
    for (int i = 0; i < Files; ++i)
        commander->addCommand(droppedRecord(FtpCommanderItem::Put, QStringLiteral("f%1.html").arg(i)));
    QCOMPARE(runUntilEnd(*commander, 20000), succeeds);
    // The names files were renamed to (a rename the server kicked the
    // session at comes again on the next one).
    const QStringList renames =
        server.commands().filter(QRegularExpression(QStringLiteral("^RNTO ")));
    const QSet<QString> placed(renames.cbegin(), renames.cend());
    QVERIFY2(server.connectionCount() <= (succeeds ? Files : ConnectionsForOneRecord),
             qPrintable(QString::number(server.connectionCount())));
    if (succeeds) {
        QCOMPARE(placed.size(), Files);
    } else {
        // The server's own reason.
        QVERIFY(placed.isEmpty());
        QVERIFY2(commander->errorString().contains(QStringLiteral("421 Too many commands")),
                 qPrintable(commander->errorString()));
    }
}

void TestFtpReconnection::busyAtReconnection_data()
{
    QTest::addColumn<QList<QByteArray>>("greetings");
    QTest::addColumn<bool>("succeeds");
    // A server limiting its sessions counts the one just dropped for a
    // while (vsftpd's max_per_ip, until its session process ended): the
    // next connection, or the next few, are told to come back later.
    const QByteArray busy = "421 There are too many connected users, please try later.";
    QTest::newRow("busy once") << QList<QByteArray>{busy} << true;
    QTest::newRow("busy three times") << QList<QByteArray>{busy, busy, busy} << true;
    // Busy for good: the record ends within its bound, in the server's words.
    QTest::newRow("busy every time")
        << QList<QByteArray>{busy, busy, busy, busy, busy, busy, busy, busy} << false;
}

void TestFtpReconnection::busyAtReconnection()
{
    QFETCH(QList<QByteArray>, greetings);
    QFETCH(bool, succeeds);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("PWD", {HomeFolder});
    server.setAnswers("STOR", {ScriptedFtpServer::Close, ScriptedFtpServer::Transfer});
    server.setLaterGreetings(greetings);
    const auto commander = reconnectingCommander(server);
    commander->addCommand(droppedRecord(FtpCommanderItem::Put, QStringLiteral("c.html")));
    QCOMPARE(runUntilEnd(*commander, 20000), succeeds);
    QVERIFY2(server.connectionCount() <= ConnectionsForOneRecord,
             qPrintable(QString::number(server.connectionCount())));
    if (succeeds) {
        QCOMPARE(server.uploaded(), QByteArray("<p>c.html</p>"));
        return;
    }
    QVERIFY(commander->hasConnectionError());
    QVERIFY2(commander->errorString().contains(QStringLiteral("too many connected users")),
             qPrintable(commander->errorString()));
}

// A session that ended in the answer to SITE CHMOD (vsftpd's "500 OOPS:"
// of a session process that died) refused nothing: the next connection
// sets the file's mode, and the files after it get theirs, rather than
// the server being taken for one that knows no modes and the site being
// published with the modes it gives.
void TestFtpReconnection::modesAfterSessionEndedAtChmod()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("PWD", {HomeFolder});
    server.setAnswers("SITE", {"500 OOPS: child died", "200 Mode set."});
    const auto commander = reconnectingCommander(server);
    constexpr int Files = 3;
    for (int i = 0; i < Files; ++i)
        commander->addCommand(droppedRecord(FtpCommanderItem::Put, QStringLiteral("f%1.html").arg(i)));
    QVERIFY(runUntilEnd(*commander, 20000));
    const QStringList modes =
        server.commands().filter(QRegularExpression(QStringLiteral("^SITE CHMOD 644 ")));
    QVERIFY2(!modes.isEmpty(), qPrintable(server.commands().join(QLatin1Char('|'))));
    // Each part file's mode set on a session that took it.
    const QSet<QString> given(modes.cbegin() + 1, modes.cend());
    QCOMPARE(given.size(), Files);
}

QUILLORA_TEST_GUILESS_MAIN(TestFtpReconnection)
#include "tst_ftpreconnection.moc"
