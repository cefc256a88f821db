#include "support/othersreading.h"
#include "support/smallfilesystem.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "support/unprivilegedprocess.h"

#include "generation/recordskeyfile.h"
#include "model/resources/librariesresource.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the site's scripts ask of their records, one request a run:
// "set JSON" keeps the value (null removes the record) and prints the
// result and the problem; "set-bad" keeps a text that is not UTF-8; "get"
// prints the value kept as JSON; "careful" reads it as a caller that must
// not take a record that does not read for none, then keeps [1] unless it
// did not read, and prints what it read and what the update read; "log"
// adds a line to the log of refused orders and prints whether it was
// written; "put KEY JSON" and "read KEY", as "set" and "get", of a record
// of the key given; "spend" spends the hour's mails to the site's owner;
// "message ADDRESS TEXT" sends a form's message from the address and
// prints the answer as JSON, "messages COUNT [LENGTH]" that many, "Message
// N" (and LENGTH characters more) from networks of their own, and prints
// the answers; "held" prints the texts of the messages kept for the owner,
// oldest first, or "unread"; "login ADDRESS" keeps what a member's login
// from the address keeps (a try of the gate's, a session) and prints
// "kept" or "refused".
const char Driver[] = R"(<?php
require __DIR__ . '/zuVisitorLimit.php';
$command = $argv[1];
if ($command === 'put') {
    echo zuPrivateUpdate('limits', $argv[2], function ($kept) use ($argv) {
        return array(json_decode($argv[3], true), 'kept');
    }, 'refused'), '|', zuPrivateProblem();
} elseif ($command === 'read') {
    echo json_encode(zuPrivateRead('limits', $argv[2]));
} elseif ($command === 'spend') {
    echo zuPrivateUpdate('limits', 'owner mails', function ($kept) {
        return array(array('start' => time(), 'sent' => ZU_VISITOR_OWNER_MAILS, 'more' => 0,
                           'networks' => array()), 'spent');
    }, 'refused');
} elseif ($command === 'message') {
    $_SERVER['REMOTE_ADDR'] = $argv[2];
    $mail = false;
    echo json_encode(zuVisitorMessageRefusal('Subject', $argv[3], $mail));
} elseif ($command === 'messages') {
    $answers = array();
    for ($i = 0; $i < intval($argv[2]); ++$i) {
        $_SERVER['REMOTE_ADDR'] = sprintf('127.%d.%d.1', 10 + intdiv($i, 200), $i % 200);
        $mail = false;
        $text = 'Message ' . $i . str_repeat('x', isset($argv[3]) ? intval($argv[3]) : 0);
        $answers[zuVisitorMessageRefusal('Subject', $text, $mail)] = true;
    }
    echo json_encode(array_keys($answers));
} elseif ($command === 'login') {
    $tried = zuCrowdWork('gate', 'a', $argv[2], function ($kept, $keep) {
        return $keep(array('tries' => 1, 'last' => time(), 'until' => 0));
    }, false);
    $session = zuPrivateUpdate('sessions', bin2hex(random_bytes(32)), function ($kept) {
        return array(array('end' => time() + 43200), true);
    }, false);
    echo $tried && $session ? 'kept' : 'refused';
} elseif ($command === 'held') {
    $held = zuVisitorHeldMessages();
    $texts = array();
    foreach ($held === null ? array() : array_reverse($held['waiting']) as $message)
        $texts[] = $message['text'];
    echo $held === null ? 'unread' : json_encode($texts);
} elseif ($command === 'get') {
    echo json_encode(zuPrivateRead('limits', 'record'));
} elseif ($command === 'careful') {
    echo json_encode(zuPrivateRead('limits', 'record', 'unread')), '|';
    echo json_encode(zuPrivateWithRecord('limits', 'record', function ($kept, $keep) {
        if ($kept !== 'unread')
            $keep(array(1));
        return $kept;
    }, 'refused', 'unread'));
} elseif ($command === 'log') {
    echo zuPrivateLog('refused-orders', 'QO-1 refused') ? 'written' : 'refused';
} else {
    $bad = $command === 'set-bad';
    $value = $bad ? array("caf\xe9") : json_decode($argv[2], true);
    echo zuPrivateUpdate('limits', 'record', function ($kept) use ($value) {
        return array($value, 'kept');
    }, 'refused'), '|', zuPrivateProblem();
    // What a caller that counts a post first asks before it counts.
    if ($bad)
        echo '|', function_exists('zuPrivateEncodable') && !zuPrivateEncodable($value)
                      ? 'not encodable' : 'encodable';
}
)";

const char Guard[] = "<?php http_response_code(404); exit; ?>\n";

// Another account of the host, for what it plants.
constexpr uint Stranger = 4321;

} // namespace

// The records the site's scripts keep (zuPrivateData.php), run by PHP's
// command line as a request runs them: an update killed at any of its
// writes leaves the old value or the new one, never none; a value that
// does not encode is refused before anything is written, in a way the
// caller can tell; the log of refused orders, which holds visitors'
// addresses, lies in the folder of the web server's user's own where the
// records lie (in a records folder any account may write in, with the
// sticky bit), for that user alone, and is never written through what
// another account put at its names, nor through another name of a file.
class TestPrivateRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedUpdateLeavesOldOrNew_data();
    void killedUpdateLeavesOldOrNew();
    void firstRequestsAtOnceMakeOneFolder();
    void heldMessagesOutliveKillsAtEachWrite();
    void heldListThatDoesNotReadIsMadeAgain();
    void heldMessagesOfAnEarlierVersionAreKept();
    void heldMessagesLeaveTheDiskItsLastRoom();
    void valueThatDoesNotEncodeIsRefused();
    void recordThatDoesNotReadIsNotWrittenOver_data();
    void recordThatDoesNotReadIsNotWrittenOver();
    void logNeverGoesThroughWhatOthersPut_data();
    void logNeverGoesThroughWhatOthersPut();

private:
    // Makes a site folder holding the scripts and the driver; false when it
    // cannot be made.
    static bool makeSite(const QString &site);
    // Runs the driver in site with arguments, under strace when given
    // strace's own arguments; its output, and whether it ended by itself.
    static QByteArray run(const QString &site, const QStringList &arguments,
                          const QStringList &strace = {}, bool *finished = nullptr);
    // strace's arguments that kill the driver at the step-th call of call.
    static QStringList killedAt(const QString &call, int step);
    // The site's records folders.
    static QStringList recordsFolders(const QString &site);

    QString m_previousFolder;
};

void TestPrivateRecords::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY2(QProcess::execute(QStringLiteral("strace"), {QStringLiteral("-V")}) == 0,
             "strace is not installed");
}

void TestPrivateRecords::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

bool TestPrivateRecords::makeSite(const QString &site)
{
    // As a publication leaves it: the scripts with the site's records key.
    if (!QDir().mkpath(site))
        return false;
    for (const char *script : {"zuPrivateData.php", "zuPrivateUpkeep.php", "zuVisitorLimit.php"}) {
        if (!QFile::copy(LibrariesResource::fileResourcesFolder() + QLatin1String(script),
                         site + QLatin1String(script)))
            return false;
    }
    return TestFiles::writeText(site + QStringLiteral(".htZuPrivateKey.php"),
                                   RecordsKeyFile::content(QString(64, QLatin1Char('5'))))
           && TestFiles::writeText(site + QStringLiteral("driver.php"), Driver);
}

QByteArray TestPrivateRecords::run(const QString &site, const QStringList &arguments,
                                   const QStringList &strace, bool *finished)
{
    QProcess php;
    php.setWorkingDirectory(site);
    const QStringList command = QStringList{QStringLiteral("php"), site + QStringLiteral("driver.php")}
                                + arguments;
    if (strace.isEmpty())
        php.start(command.first(), command.mid(1));
    else
        php.start(QStringLiteral("strace"), strace + command);
    php.waitForFinished(60000);
    if (finished)
        *finished = php.exitStatus() == QProcess::NormalExit && php.exitCode() == 0;
    return php.readAllStandardOutput();
}

QStringList TestPrivateRecords::killedAt(const QString &call, int step)
{
    return {QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
            QStringLiteral("-e"), QStringLiteral("trace=") + call, QStringLiteral("-e"),
            QStringLiteral("inject=%1:error=EIO:signal=KILL:when=%2").arg(call).arg(step)};
}

QStringList TestPrivateRecords::recordsFolders(const QString &site)
{
    return QDir(site).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
}

void TestPrivateRecords::killedUpdateLeavesOldOrNew_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray small = "[1700000000,1700000060]";
    const QByteArray large = "[\"" + QByteArray(2000, 'x') + "\"]";
    QTest::newRow("growing past its blocks") << small << large;
    QTest::newRow("within its block") << small << QByteArray("[1700000000,1700000060,1700000120]");
    QTest::newRow("shrinking") << large << small;
    QTest::newRow("the first value") << QByteArray("null") << large;
    QTest::newRow("removed") << small << QByteArray("null");
}

// Killed before each write, truncation or removal of the update in turn,
// until one runs to its end.
void TestPrivateRecords::killedUpdateLeavesOldOrNew()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir folder;
    const QString site = folder.path() + QStringLiteral("/site/");
    QVERIFY(makeSite(site));
    const auto value = [&]() { return QJsonDocument::fromJson(run(site, {QStringLiteral("get")})); };
    const QJsonDocument old = QJsonDocument::fromJson(before);
    const QJsonDocument young = QJsonDocument::fromJson(after);
    int kills = 0;
    for (const QString &call : {QStringLiteral("write"), QStringLiteral("ftruncate"),
                                QStringLiteral("unlink")}) {
        for (int step = 1; step <= 20; ++step) {
            QCOMPARE(run(site, {QStringLiteral("set"), QString::fromLatin1(before)}).left(4),
                     QByteArray("kept"));
            QCOMPARE(value(), old);
            bool finished = false;
            run(site, {QStringLiteral("set"), QString::fromLatin1(after)}, killedAt(call, step),
                &finished);
            const QJsonDocument kept = value();
            QVERIFY2(kept == old || kept == young,
                     qPrintable(QStringLiteral("killed at %1 %2: %3")
                                    .arg(call)
                                    .arg(step)
                                    .arg(QString::fromUtf8(kept.toJson(QJsonDocument::Compact)))));
            if (finished) {
                QCOMPARE(kept, young);
                break;
            }
            ++kills;
        }
    }
    QVERIFY(kills >= 1);
}

// Two first requests at once on a site that has no records folder yet:
// the first one stopped once it looked for the folder (at the end of its
// reading of the site's folder), before it makes one; the second one makes
// the folder and keeps a record in it; then the first one goes on. One
// folder holds both records. Eight rounds: a folder the first one made
// under a name of its own would come first by name in half of them.
void TestPrivateRecords::firstRequestsAtOnceMakeOneFolder()
{
    for (int round = 0; round < 8; ++round) {
        QTemporaryDir folder;
        const QString site = folder.path() + QStringLiteral("/site/");
        QVERIFY(makeSite(site));
        QProcess first;
        first.setWorkingDirectory(site);
        first.start(QStringLiteral("strace"),
                    {QStringLiteral("-qq"), QStringLiteral("-P"), QDir(site).canonicalPath(),
                     QStringLiteral("-e"), QStringLiteral("trace=close"), QStringLiteral("-e"),
                     QStringLiteral("inject=close:signal=STOP:when=1"), QStringLiteral("php"),
                     site + QStringLiteral("driver.php"), QStringLiteral("put"), QStringLiteral("first"),
                     QStringLiteral("[1]")});
        first.setReadChannel(QProcess::StandardError);
        QByteArray told;
        while (!told.contains("--- stopped by SIGSTOP ---") && first.waitForReadyRead(30000))
            told += first.readAllStandardError();
        QVERIFY2(told.contains("--- stopped by SIGSTOP ---"), told.constData());
        const QString php = QString::fromLatin1(TestFiles::readText(
            QStringLiteral("/proc/%1/task/%1/children").arg(first.processId()))).trimmed();
        QVERIFY(recordsFolders(site).isEmpty());
        QCOMPARE(run(site, {QStringLiteral("put"), QStringLiteral("second"), QStringLiteral("[2]")}),
                 QByteArray("kept|"));
        QVERIFY(::kill(php.toInt(), SIGCONT) == 0);
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.readAllStandardOutput(), QByteArray("kept|"));
        QCOMPARE(recordsFolders(site).size(), 1);
        QCOMPARE(run(site, {QStringLiteral("read"), QStringLiteral("first")}), QByteArray("[1]"));
        QCOMPARE(run(site, {QStringLiteral("read"), QStringLiteral("second")}), QByteArray("[2]"));
    }
}

// Messages kept for the site's owner past the hour's mails: a message
// killed at each of its writes in turn, until one runs to its end. Each
// time, the next honest message is taken, the list of those kept reads,
// and holds each message that was answered once.
void TestPrivateRecords::heldMessagesOutliveKillsAtEachWrite()
{
    QTemporaryDir folder;
    const QString site = folder.path() + QStringLiteral("/site/");
    QVERIFY(makeSite(site));
    QCOMPARE(run(site, {QStringLiteral("spend")}), QByteArray("spent"));
    const auto message = [&](int network, const QString &text, const QStringList &strace = {},
                             bool *finished = nullptr) {
        return run(site, {QStringLiteral("message"), QStringLiteral("127.%1.0.1").arg(network), text},
                   strace, finished);
    };
    QStringList expected;
    int kills = 0;
    for (int step = 1; step <= 60; ++step) {
        expected << QStringLiteral("Before %1").arg(step);
        QCOMPARE(message(2 * step, expected.last()), QByteArray("\"\""));
        bool finished = false;
        const QString killed = QStringLiteral("Killed %1").arg(step);
        message(2 * step + 1, killed, killedAt(QStringLiteral("write"), step), &finished);
        const QByteArray held = run(site, {QStringLiteral("held")});
        QVERIFY2(held != "unread", qPrintable(QStringLiteral("killed at write %1").arg(step)));
        const QVariantList texts = QJsonDocument::fromJson(held).array().toVariantList();
        if (texts.contains(killed))
            expected << killed;
        QCOMPARE(QJsonDocument::fromJson(held).toVariant().toStringList(), expected);
        if (finished)
            break;
        ++kills;
    }
    QVERIFY(kills > 5);
}

// The list of the messages kept for the site's owner cut short, as a
// disk's fault may leave it, at a quarter, a half and three quarters of
// its text, the spaces it grew by after the cut: each time the next
// honest message is taken, the list reads again and holds every message
// kept, and what did not read lies beside it.
void TestPrivateRecords::heldListThatDoesNotReadIsMadeAgain()
{
    QTemporaryDir folder;
    const QString site = folder.path() + QStringLiteral("/site/");
    QVERIFY(makeSite(site));
    QCOMPARE(run(site, {QStringLiteral("spend")}), QByteArray("spent"));
    QStringList texts;
    for (int i = 0; i < 90; ++i)
        texts << QStringLiteral("Message %1").arg(i);
    QCOMPARE(run(site, {QStringLiteral("messages"), QStringLiteral("90")}), QByteArray("[\"\"]"));
    const QString owner = site + recordsFolders(site).value(0) + QStringLiteral("/owner/");
    const QString list = owner + QString::fromLatin1(QCryptographicHash::hash("held", QCryptographicHash::Sha256).toHex())
                         + QStringLiteral(".php");
    for (int quarter = 1; quarter <= 3; ++quarter) {
        const QByteArray whole = TestFiles::readText(list);
        const int end = whole.trimmed().size();
        const QByteArray torn = whole.left(end * quarter / 4) + QByteArray(whole.size() - end * quarter / 4, ' ');
        QVERIFY(TestFiles::writeText(list, torn));
        texts << QStringLiteral("Honest %1").arg(quarter);
        QCOMPARE(run(site, {QStringLiteral("message"), QStringLiteral("127.9.%1.1").arg(quarter), texts.last()}),
                 QByteArray("\"\""));
        QCOMPARE(QJsonDocument::fromJson(run(site, {QStringLiteral("held")})).toVariant().toStringList(), texts);
        bool aside = false;
        for (const QString &name : QDir(owner).entryList({QStringLiteral("*-damaged-*")}))
            aside = aside || TestFiles::readText(owner + name) == QByteArray(Guard) + torn;
        QVERIFY(aside);
    }
}

// A site whose scripts an earlier version published kept messages for its
// owner in a list of its own ("held", {"next", "waiting", "mailed",
// "refused"}, each message's entry [number, time, network]) and a record
// per message ("message|NUMBER", [subject, text]): published again, the
// owner's page shows them still, and they are kept beside the next one,
// for the owner's next summary.
void TestPrivateRecords::heldMessagesOfAnEarlierVersionAreKept()
{
    QTemporaryDir folder;
    const QString site = folder.path() + QStringLiteral("/site/");
    QVERIFY(makeSite(site));
    QCOMPARE(run(site, {QStringLiteral("spend")}), QByteArray("spent"));
    const QString owner = site + recordsFolders(site).value(0) + QStringLiteral("/owner/");
    QVERIFY(QDir().mkdir(owner));
    QVERIFY(::chmod(QFile::encodeName(owner).constData(), 0700) == 0);
    const auto earlier = [&](const QByteArray &key, const QByteArray &value) {
        return TestFiles::writeText(owner + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex())
                                        + QStringLiteral(".php"),
                                    QByteArray(Guard) + value);
    };
    const QByteArray time = QByteArray::number(QDateTime::currentSecsSinceEpoch() - 600);
    QVERIFY(earlier("held", "{\"next\":4,\"waiting\":[[1," + time + ",\"127.1.0.0/24\"],[2," + time
                                + ",\"127.2.0.0/24\"]],\"mailed\":[[3," + time + ",\"127.3.0.0/24\"]],\"refused\":0}"));
    QVERIFY(earlier("message|1", "[\"Subject\",\"Earlier 1\"]"));
    QVERIFY(earlier("message|2", "[\"Subject\",\"Earlier 2\"]"));
    QVERIFY(earlier("message|3", "[\"Subject\",\"Mailed 3\"]"));
    const auto held = [&]() {
        return QJsonDocument::fromJson(run(site, {QStringLiteral("held")})).toVariant().toStringList();
    };
    QCOMPARE(held(), (QStringList{QStringLiteral("Earlier 1"), QStringLiteral("Earlier 2")}));
    QCOMPARE(run(site, {QStringLiteral("message"), QStringLiteral("127.9.0.1"), QStringLiteral("New")}),
             QByteArray("\"\""));
    QCOMPARE(held(), (QStringList{QStringLiteral("Earlier 1"), QStringLiteral("Earlier 2"), QStringLiteral("New")}));
    QCOMPARE(run(site, {QStringLiteral("message"), QStringLiteral("127.9.1.1"), QStringLiteral("Newer")}),
             QByteArray("\"\""));
    QCOMPARE(held(), (QStringList{QStringLiteral("Earlier 1"), QStringLiteral("Earlier 2"), QStringLiteral("New"),
                                  QStringLiteral("Newer")}));
}

// Messages past the hour's mails, from a wave of networks, on a disk with
// half a megabyte left: they are kept while the disk keeps room for the
// records of the members' logins and the visitors' counts, which are
// written still after the wave; past that they are refused as messages
// the site cannot take now, never answered as taken.
void TestPrivateRecords::heldMessagesLeaveTheDiskItsLastRoom()
{
    QTemporaryDir folder;
    const QString site = folder.path() + QStringLiteral("/site/");
    QVERIFY(makeSite(site));
    const QString records = site + QStringLiteral("zu_private_00112233445566778899aabbccddeeff");
    QVERIFY(QDir().mkpath(records));
    SmallFileSystem disk(2 << 20, records);
    QVERIFY2(disk.mount(), qPrintable(disk.errorString()));
    QVERIFY(::chmod(QFile::encodeName(records).constData(), 0700) == 0);
    QCOMPARE(run(site, {QStringLiteral("spend")}), QByteArray("spent"));
    QVERIFY(disk.fill(512 << 10));
    const QStringList answers =
        QJsonDocument::fromJson(run(site, {QStringLiteral("messages"), QStringLiteral("400"), QStringLiteral("2000")}))
            .toVariant()
            .toStringList();
    QVERIFY(answers.contains(QString()));
    for (const QString &answer : answers)
        QVERIFY2(answer.isEmpty() || answer == QLatin1String("Posts cannot be counted"), qPrintable(answer));
    QCOMPARE(run(site, {QStringLiteral("login"), QStringLiteral("127.250.0.1")}), QByteArray("kept"));
    QCOMPARE(run(site, {QStringLiteral("login"), QStringLiteral("127.251.0.1")}), QByteArray("kept"));
    QVERIFY(disk.release());
}

void TestPrivateRecords::valueThatDoesNotEncodeIsRefused()
{
    QTemporaryDir folder;
    const QString site = folder.path() + QStringLiteral("/site/");
    QVERIFY(makeSite(site));
    // None before, and none after: not even an empty record is left.
    QCOMPARE(run(site, {QStringLiteral("set-bad")}), QByteArray("refused|value|not encodable"));
    QCOMPARE(run(site, {QStringLiteral("get")}), QByteArray("null"));
    const QString records = QDir(site).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs).value(0);
    QVERIFY(!records.isEmpty());
    QCOMPARE(QDir(site + records + QStringLiteral("/limits")).entryList(QDir::Files),
             QStringList{QStringLiteral("index.html")});
    // A value kept before stays as it was.
    QCOMPARE(run(site, {QStringLiteral("set"), QStringLiteral("[3]")}), QByteArray("kept|"));
    QCOMPARE(run(site, {QStringLiteral("set-bad")}), QByteArray("refused|value|not encodable"));
    QCOMPARE(run(site, {QStringLiteral("get")}), QByteArray("[3]"));
}

void TestPrivateRecords::recordThatDoesNotReadIsNotWrittenOver_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reads");
    const QByteArray value = QByteArray(Guard) + "[1700000000,\"" + QByteArray(700, 'x') + "\"]";
    // Nothing written whole yet: a first write cut short.
    QTest::newRow("emptied") << QByteArray() << false;
    QTest::newRow("spaces alone") << QByteArray(512, ' ') << false;
    // Text that does not read.
    QTest::newRow("cut") << value.left(value.size() / 2) << true;
    QTest::newRow("torn at a block") << value.left(512) + QByteArray(value.size() - 512, ' ') << true;
    QTest::newRow("no guard") << value.mid(int(sizeof Guard) - 1) << true;
    QTest::newRow("longer than a record") << QByteArray(Guard) + QByteArray(70000, '1') << true;
}

// A record whose text does not read reaches a careful caller as such, who
// leaves it as it is, and is never written over by any other: their
// update is refused as one of a record that does not read; one that holds
// nothing is none to every caller.
void TestPrivateRecords::recordThatDoesNotReadIsNotWrittenOver()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, reads);
    QTemporaryDir folder;
    const QString site = folder.path() + QStringLiteral("/site/");
    QVERIFY(makeSite(site));
    QCOMPARE(run(site, {QStringLiteral("set"), QStringLiteral("[0]")}), QByteArray("kept|"));
    const QString records = QDir(site).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs).value(0);
    const QStringList names = QDir(site + records + QStringLiteral("/limits")).entryList({QStringLiteral("*.php")});
    QCOMPARE(names.size(), 1);
    const QString path = site + records + QStringLiteral("/limits/") + names.first();
    QVERIFY(TestFiles::writeText(path, text));
    if (reads) {
        QCOMPARE(run(site, {QStringLiteral("careful")}), QByteArray("\"unread\"|\"unread\""));
        QCOMPARE(TestFiles::readText(path), text);
        // A reader that takes it for none changes nothing; a writer that
        // does not tell it from none is refused.
        QCOMPARE(run(site, {QStringLiteral("get")}), QByteArray("null"));
        QCOMPARE(run(site, {QStringLiteral("set"), QStringLiteral("[2]")}), QByteArray("refused|damaged"));
        QCOMPARE(run(site, {QStringLiteral("set"), QStringLiteral("null")}), QByteArray("refused|damaged"));
        QCOMPARE(TestFiles::readText(path), text);
    } else {
        QCOMPARE(run(site, {QStringLiteral("careful")}), QByteArray("null|null"));
        QCOMPARE(run(site, {QStringLiteral("get")}), QByteArray("[1]"));
    }
}

void TestPrivateRecords::logNeverGoesThroughWhatOthersPut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("written");
    QTest::newRow("nothing") << QString() << QString() << false << true;
    // What another account may put in the records folder itself, where the
    // log once lay.
    QTest::newRow("a link at the log's former place to another site's page")
        << QStringLiteral("refused-orders.log.php") << QStringLiteral("link") << false << true;
    QTest::newRow("a link at the lock's former place to a file not made yet")
        << QStringLiteral("refused-orders.lock.php") << QStringLiteral("dangling") << false << true;
    QTest::newRow("another account's file at the log's former place")
        << QStringLiteral("refused-orders.log.php") << QStringLiteral("file") << false << true;
    QTest::newRow("a pipe at the log's former place")
        << QStringLiteral("refused-orders.log.php") << QStringLiteral("pipe") << false << true;
    // The log an earlier version wrote there, open to every account: it is
    // closed to them.
    QTest::newRow("the earlier version's log at its former place")
        << QStringLiteral("refused-orders.log.php") << QStringLiteral("earlier") << false << true;
    QTest::newRow("the earlier version's older lines at their former place")
        << QStringLiteral("refused-orders-old.log.php") << QStringLiteral("earlier") << false << true;
    // What lies beside the records, as the web server's user may make it:
    // another name of another site's file (a hard link), a link where the
    // older lines of a full log go, which they replace.
    QTest::newRow("the log another name of another site's page")
        << QStringLiteral("refused-orders.log.php") << QStringLiteral("hard link") << true << false;
    QTest::newRow("a link at the older lines' name, the log full")
        << QStringLiteral("refused-orders-old.log.php") << QStringLiteral("link") << true << true;
}

// Served as "nobody", which may not write in the site's folder, from the
// records' folder its owner made with mode 1733.
void TestPrivateRecords::logNeverGoesThroughWhatOthersPut()
{
    QFETCH(QString, name);
    QFETCH(QString, planted);
    QFETCH(bool, beside);
    QFETCH(bool, written);
    QTemporaryDir folder;
    QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0);
    const QString site = folder.path() + QStringLiteral("/site/");
    QVERIFY(makeSite(site));
    const QString records = site + QStringLiteral("zu_private_0123456789abcdef0123456789abcdef/");
    QVERIFY(QDir().mkdir(records) && ::chmod(QFile::encodeName(records).constData(), 01733) == 0);
    // Another site's files, which the web server's user may write.
    const QString other = folder.path() + QStringLiteral("/other/");
    QVERIFY(QDir().mkpath(other) && TestFiles::writeText(other + QStringLiteral("page.html"), "<p>Ours</p>"));
    QVERIFY(UnprivilegedProcess::handOver(other));
    // A first record makes the web server's user's own folder.
    UnprivilegedProcess nobody;
    QVERIFY(nobody.run(QStringLiteral("php"), {site + QStringLiteral("driver.php"),
                                               QStringLiteral("set"), QStringLiteral("[1]")}));
    QCOMPARE(nobody.standardOutput(), QByteArray("kept|"));
    const QStringList own = QDir(records).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    QCOMPARE(own.size(), 1);
    const QString base = records + own.first() + QLatin1Char('/');
    QCOMPARE(QFileInfo(base).ownerId(), uint(UnprivilegedProcess::NobodyId));
    QCOMPARE(OthersReading::modeOf(base), mode_t(0700));

    const QString log = base + QStringLiteral("refused-orders.log.php");
    if (beside && name == QLatin1String("refused-orders-old.log.php")) {
        // The scripts' own log, past its bound.
        QVERIFY(TestFiles::writeText(log, QByteArray(Guard) + QByteArray(1048577, 'x') + '\n'));
        QVERIFY(::chown(QFile::encodeName(log).constData(), UnprivilegedProcess::NobodyId,
                        UnprivilegedProcess::NobodyId) == 0);
        QVERIFY(::chmod(QFile::encodeName(log).constData(), 0600) == 0);
    }
    const QString path = (beside ? base : records) + name;
    const QByteArray encoded = QFile::encodeName(path);
    if (planted == QLatin1String("link"))
        QVERIFY(QFile::link(other + QStringLiteral("page.html"), path));
    else if (planted == QLatin1String("dangling"))
        QVERIFY(QFile::link(other + QStringLiteral("made.php"), path));
    else if (planted == QLatin1String("file"))
        QVERIFY(TestFiles::writeText(path, "theirs") && ::chmod(encoded.constData(), 0666) == 0);
    else if (planted == QLatin1String("pipe"))
        QVERIFY(::mkfifo(encoded.constData(), 0666) == 0);
    else if (planted == QLatin1String("earlier"))
        QVERIFY(TestFiles::writeText(path, QByteArray(Guard) + "2024-01-01 00:00:00 QO-0 refused\n")
                && ::chown(encoded.constData(), UnprivilegedProcess::NobodyId,
                           UnprivilegedProcess::NobodyId) == 0
                && ::chmod(encoded.constData(), 0644) == 0);
    else if (planted == QLatin1String("hard link"))
        QVERIFY(::link(QFile::encodeName(other + QStringLiteral("page.html")).constData(),
                       encoded.constData()) == 0);
    if (!planted.isEmpty() && !beside && planted != QLatin1String("earlier"))
        QVERIFY(::lchown(encoded.constData(), Stranger, Stranger) == 0);
    const QByteArray logBefore = TestFiles::readText(log);

    QVERIFY(nobody.run(QStringLiteral("php"), {site + QStringLiteral("driver.php"),
                                               QStringLiteral("log")}));
    QCOMPARE(nobody.standardOutput(), written ? QByteArray("written") : QByteArray("refused"));
    QCOMPARE(QDir(other).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
    QCOMPARE(TestFiles::readText(other + QStringLiteral("page.html")), QByteArray("<p>Ours</p>"));
    if (planted == QLatin1String("file"))
        QCOMPARE(TestFiles::readText(path), QByteArray("theirs"));
    if (planted == QLatin1String("earlier")) {
        QCOMPARE(TestFiles::readText(path),
                 QByteArray(Guard) + "2024-01-01 00:00:00 QO-0 refused\n");
        QCOMPARE(OthersReading::modeOf(path), mode_t(0600));
    }
    // Nothing at the log's former place in the records folder but what
    // another account put there.
    const QString former = records + QStringLiteral("refused-orders.log.php");
    QCOMPARE(QFileInfo::exists(former) || QFileInfo(former).isSymLink(),
             !beside && name == QLatin1String("refused-orders.log.php"));
    if (written) {
        const QByteArray kept = TestFiles::readText(log);
        QVERIFY(kept.startsWith(Guard));
        QVERIFY(kept.endsWith(" QO-1 refused\n"));
        QCOMPARE(QFileInfo(log).ownerId(), uint(UnprivilegedProcess::NobodyId));
        QCOMPARE(OthersReading::modeOf(log), mode_t(0600));
        QCOMPARE(QFileInfo(log).isSymLink(), false);
    }
    if (beside && name == QLatin1String("refused-orders-old.log.php")) {
        // The older lines took the link's place, not its target's.
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(TestFiles::readText(path), logBefore);
    }
}

// A nearly full disk is a small file system of the test's own, which only
// a process in a mount namespace of its own may mount.
static int run_tst_privaterecords(int argc, char *argv[])
{
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    TestPrivateRecords test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_privaterecords)
#include "tst_privaterecords.moc"
