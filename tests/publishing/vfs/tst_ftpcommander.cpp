/*
 * Checks which FTP commands an FtpCommander sends for a list of records, in what order, and how a
 * run ends when the server refuses, hangs up or stays silent. A test adds records, most of them
 * written as short texts that record() parses, starts the run and reads back the signals,
 * errorString() and the commands the server saw. Runs against the daemon compare its filtered log
 * and the files on disk; runs against a scripted server choose the answer to each command. The
 * daemon and account are shared, so init() clears the site folder and marks the log before each
 * test and row.
 */
#include "publishing/vfs/ftpclient.h"
#include "publishing/vfs/ftpcommander.h"
#include "publishing/vfs/ftpcommanderitem.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <utility>

#include "support/scriptedftpserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/uploadmarks.h"
#include "support/vsftpdserver.h"

// The sequencer against vsftpd on 127.0.0.1, which lets the account see the
// whole file system and starts it in its root folder: PWD answers that
// folder's full path. The commands the sequencer sent are read back from
// vsftpd's protocol log. A scripted peer plays the failures.
class TestFtpCommander : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void modesAskedWhileTheServerKnowsThem_data();
    void modesAskedWhileTheServerKnowsThem();
    void modeLearntFromNewPartFile_data();
    void modeLearntFromNewPartFile();

    void itemPaths_data();
    void itemPaths();
    void copyKeepsEveryFieldButTheDevice();
    void commandSequence_data();
    void commandSequence();
    void listingEntries();
    void missingFolderFails_data();
    void missingFolderFails();
    void startWithoutRecords();
    void startDuringRunRefused();
    void unreadableLocalFile();
    void failedRecordKeepsLaterOnes();
    void loginDropped();
    void runAfterASilenceTakesItsOwnRecord();
    void inactivityTimeout();
    void uploadRetries_data();
    void uploadRetries();
    void uploadWhoseConnectionDrops_data();
    void uploadWhoseConnectionDrops();
    void replacementOnServerWithoutReplacingRename_data();
    void replacementOnServerWithoutReplacingRename();
    void phpUploadKeepsPhpLast_data();
    void phpUploadKeepsPhpLast();
    void abortDuringRetryPause();
    void abortBeforeClientStarts();
    void loginFolderFromPwd_data();
    void loginFolderFromPwd();
    void bracketedIpv6Address();

private:
    // The text with <site>, <home> and <above> replaced by the full paths of
    // the site folder, of the account's root folder and of the folder above.
    QString expand(const QString &text) const;
    std::unique_ptr<FtpCommander> commanderFor(bool passive = true) const;
    std::unique_ptr<FtpCommander> scriptedCommander(const ScriptedFtpServer &server) const;
    QString sitePath(const QString &relative = QString()) const;
    QStringList loggedCommands() const;

    // The account is declared before the server, so it outlives the server object that runs on it
    // when the members are destroyed in reverse order.
    TestAccount m_account;
    VsftpdServer m_ftp;
};

namespace {

// Turns a text such as "put:site/a/b/c.html" into an item: the part before the first colon picks
// the kind, and everything after it is the path, further colons included. An upload also gets
// content made from its file name, here "<p>c.html</p>", so a test can tell from the bytes which
// record wrote a file. A kind that is not in the table becomes 0, so new kinds need an entry.
FtpCommanderItem record(const QString &text)
{
    static const QHash<QString, int> kinds{{QStringLiteral("put"), FtpCommanderItem::Put},
                                           {QStringLiteral("remove"), FtpCommanderItem::Remove},
                                           {QStringLiteral("rmdir"),
                                            FtpCommanderItem::RemoveDirectory},
                                           {QStringLiteral("list"), FtpCommanderItem::List},
                                           {QStringLiteral("exists"), FtpCommanderItem::Exists},
                                           {QStringLiteral("get"), FtpCommanderItem::Get}};
    const QString kind = text.section(QLatin1Char(':'), 0, 0);
    FtpCommanderItem item(kinds.value(kind), text.section(QLatin1Char(':'), 1));
    if (item.kind == FtpCommanderItem::Put)
        item.data = "<p>" + item.fileName().toUtf8() + "</p>";
    return item;
}

// Waits for the end of the run; the outcome, or false when it never came.
bool runToEnd(FtpCommander &commander, int timeout = 15000)
{
    // Made before start(), because a run that has nothing to do, or cannot open its file, emits
    // finished() while start() is still on the stack.
    QSignalSpy finished(&commander, &FtpCommander::finished);
    // A start() that answers false without the signal was refused, and waiting for an end would
    // only use up the time. If the signal has come already, its outcome is taken without waiting.
    if (!commander.start() && finished.isEmpty())
        return false;
    if (finished.isEmpty() && !finished.wait(timeout))
        return false;
    return finished.constFirst().at(0).toBool();
}

} // namespace

void TestFtpCommander::initTestCase()
{
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    // NotConfined is what makes PWD answer a full path of the file system, which the expected
    // commands are built from. The protocol log is what loggedCommands() reads.
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::NotConfined | VsftpdServer::ProtocolLog),
             qPrintable(m_ftp.errorString()));
}

void TestFtpCommander::cleanupTestCase()
{
    m_ftp.stop();
    m_account.remove();
}

void TestFtpCommander::init()
{
    // The site folder goes entirely and is made again, so no file of an earlier row can satisfy or
    // disturb a check. The mark on the log comes last, once the folder is ready.
    QDir(sitePath()).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    m_ftp.markLog();
}

QString TestFtpCommander::sitePath(const QString &relative) const
{
    const QString site = m_account.rootPath() + QStringLiteral("/site");
    return relative.isEmpty() ? site : site + QLatin1Char('/') + relative;
}

QString TestFtpCommander::expand(const QString &text) const
{
    // For a root folder /x/acc the three marks become /x/acc/site, /x/acc and /x. The path of the
    // account is not known when the rows are written, hence the marks in the tables.
    QString expanded = text;
    expanded.replace(QStringLiteral("<site>"), sitePath());
    expanded.replace(QStringLiteral("<home>"), m_account.rootPath());
    expanded.replace(QStringLiteral("<above>"), QFileInfo(m_account.rootPath()).path());
    return expanded;
}

std::unique_ptr<FtpCommander> TestFtpCommander::commanderFor(bool passive) const
{
    auto commander = std::make_unique<FtpCommander>();
    commander->setConnection(QStringLiteral("127.0.0.1"), m_ftp.port(), passive);
    commander->setLogin(m_account.name(), m_account.password());
    return commander;
}

std::unique_ptr<FtpCommander> TestFtpCommander::scriptedCommander(
    const ScriptedFtpServer &server) const
{
    auto commander = std::make_unique<FtpCommander>();
    commander->setConnection(QStringLiteral("ftp://127.0.0.1"), server.port(), true);
    commander->setLogin(QStringLiteral("user"), QStringLiteral("secret"));
    // The first number is the inactivity time-out and the second the pause before an upload is
    // tried again. A short pause keeps the retry tests quick; tests about silence or about the
    // pause call this again with their own values.
    commander->setTimingForTesting(5000, 10);
    return commander;
}

// The commands that move, change or read the web space, in order.
QStringList TestFtpCommander::loggedCommands() const
{
    // Commands such as TYPE, PASV, PORT and SITE are left out, so the same expected list serves
    // passive and active mode. The word boundary keeps a longer word with the same beginning from
    // matching.
    static const QRegularExpression kept(
        QStringLiteral("^(PWD|CWD|MKD|RMD|DELE|STOR|RETR|LIST|RNFR|RNTO)\\b"));
    // The marks are taken out of the part files' names, so that these can be compared with fixed
    // texts.
    return UploadMarks::removed(m_ftp.loggedCommands().filter(kept));
}

void TestFtpCommander::itemPaths_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("file in folders") << int(FtpCommanderItem::Put) << "a/b/c.html" << "a/b"
                                     << "c.html";
    QTest::newRow("file at the top") << int(FtpCommanderItem::Get) << "c.html" << ""
                                     << "c.html";
    // A slash that only stands first does not split the path: the directory is empty and the file
    // name keeps the slash. With a further slash, as in the next row, the leading one belongs to
    // the directory.
    QTest::newRow("slash first only") << int(FtpCommanderItem::Remove) << "/x" << "" << "/x";
    QTest::newRow("absolute") << int(FtpCommanderItem::Remove) << "/www/x" << "/www" << "x";
    // The last slash is read according to the kind. For a listing, the whole path is the directory
    // and no name is left. For a removal, the slash is dropped first, so "a/b/" gives the
    // directory "a", from which "b" is removed.
    QTest::newRow("folder to list") << int(FtpCommanderItem::List) << "a/" << "a" << "";
    QTest::newRow("folder to remove") << int(FtpCommanderItem::RemoveDirectory) << "a/b/" << "a"
                                      << "b";
}

void TestFtpCommander::itemPaths()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, directory);
    QFETCH(QString, fileName);
    const FtpCommanderItem item(kind, path);
    QCOMPARE(item.directory(), directory);
    QCOMPARE(item.fileName(), fileName);
    // Copying must work for a const item, and the copy comes without a device even when there was
    // none to leave behind.
    const FtpCommanderItem copy = item;
    QCOMPARE(copy.remotePath, item.remotePath);
    QVERIFY(!copy.device);
}

// The sequencer runs a copy of each item it is handed: the copy holds every
// field the caller set and the run filled, and never the file object of an
// upload under way, which stays with its item.
void TestFtpCommander::copyKeepsEveryFieldButTheDevice()
{
    // The fields get values that can be told from one another, so a copy that mixes two of them up
    // is noticed too. A field added to the item needs a value here and a line in the comparison
    // below.
    FtpCommanderItem item(FtpCommanderItem::Put, QStringLiteral("site/a.html"));
    item.state = FtpCommanderItem::Finished;
    item.errorText = QStringLiteral("refused");
    item.localFile = QStringLiteral("/tmp/a.html");
    item.data = "bytes";
    item.label = QStringLiteral("a page");
    item.bytesDone = 3;
    item.bytesTotal = 5;
    item.stopOnError = false;
    UrlInfo entry;
    entry.setName(QStringLiteral("a.html"));
    item.entries = {entry};
    item.ownMode = 0755;
    item.found = true;
    item.receivedData = "answer";
    item.retryCount = 2;
    item.connections = 1;
    item.mode = 0644;
    item.device.reset(std::make_unique<QFile>(QStringLiteral("/dev/null")));
    // Entries are compared by their number and the name of the first. The device is left out on
    // purpose: the checks after each copy look at it separately.
    const auto same = [&item](const FtpCommanderItem &copy) {
        return copy.kind == item.kind && copy.state == item.state
               && copy.remotePath == item.remotePath && copy.uploadMark == item.uploadMark
               && copy.errorText == item.errorText && copy.localFile == item.localFile
               && copy.data == item.data && copy.label == item.label
               && copy.bytesDone == item.bytesDone && copy.bytesTotal == item.bytesTotal
               && copy.stopOnError == item.stopOnError && copy.entries.size() == 1
               && copy.entries.first().name() == QLatin1String("a.html")
               && copy.ownMode == item.ownMode && copy.found == item.found
               && copy.receivedData == item.receivedData && copy.retryCount == item.retryCount
               && copy.connections == item.connections && copy.mode == item.mode;
    };
    const FtpCommanderItem copied(item);
    QVERIFY(same(copied));
    QVERIFY(!copied.device);
    // Starts with another kind, another path and a device of its own, so the assignment has to
    // overwrite what was there and let go of the old device, not just leave it in place.
    FtpCommanderItem assigned(FtpCommanderItem::Get, QStringLiteral("other"));
    assigned.device.reset(std::make_unique<QFile>(QStringLiteral("/dev/null")));
    assigned = item;
    QVERIFY(same(assigned));
    QVERIFY(!assigned.device);
    // The item keeps its own, itself assigned too.
    QVERIFY(item.device);
    // Assigned through a reference to itself. An assignment otherwise clears the target's device,
    // so without a check for this case the item would lose the file it is sending from.
    FtpCommanderItem &itself = item;
    item = itself;
    QVERIFY(item.device);
}

void TestFtpCommander::commandSequence_data()
{
    QTest::addColumn<bool>("passive");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("created");

    // Relative paths start from the login's home folder (the account's
    // root, where only "site" is the account's), absolute ones from the
    // server's root; the client goes there by the folder's whole path,
    // and makes a missing folder in the first folder above it that is there.
    const QStringList uploads{"put:site/a/b/c.html", "put:site/a/d/e.html", "put:site/f.html"};
    // Of the site's folders only "a" exists. The whole path a/b is tried first and refused, then
    // "a" is entered, "b" is made in it and the whole path is tried again. The same four steps
    // serve a/d, because the client always asks by whole path. PWD is sent once, and each file is
    // stored under its part name before the rename.
    const QStringList uploadCommands{
        "PWD", "CWD <site>/a/b", "CWD <site>/a", "MKD b", "CWD <site>/a/b",
        "STOR c.html.quillora-part", "RNFR c.html.quillora-part", "RNTO c.html",
        "CWD <site>/a/d", "CWD <site>/a", "MKD d", "CWD <site>/a/d",
        "STOR e.html.quillora-part", "RNFR e.html.quillora-part", "RNTO e.html",
        "CWD <site>", "STOR f.html.quillora-part", "RNFR f.html.quillora-part", "RNTO f.html"};
    const QStringList uploaded{"a/b/c.html", "a/d/e.html", "f.html"};
    QTest::newRow("missing folders made, passive")
        << true << QStringList{"a/"} << uploads << uploadCommands << uploaded;
    // The commands are the same as in passive mode, since the filter on the log drops PASV and
    // PORT.
    QTest::newRow("missing folders made, active")
        << false << QStringList{"a/"} << uploads << uploadCommands << uploaded;

    // Shared by the rows whose target is the same file: a path relative to the login's folder and
    // an absolute path must lead to one and the same folder change.
    const QStringList fromHome{"PWD", "CWD <site>", "STOR x.html.quillora-part",
                               "RNFR x.html.quillora-part", "RNTO x.html"};
    QTest::newRow("relative: below the home folder")
        << true << QStringList() << QStringList{"put:site/x.html"} << fromHome
        << QStringList{"x.html"};
    QTest::newRow("absolute, inside the home folder")
        << true << QStringList() << QStringList{"put:<site>/x.html"} << fromHome
        << QStringList{"x.html"};
    QTest::newRow("absolute, above the home folder")
        << true << QStringList() << QStringList{"list:<above>/", "put:site/x.html"}
        << QStringList{"PWD", "CWD <above>", "LIST -a", "CWD <site>", "STOR x.html.quillora-part",
                       "RNFR x.html.quillora-part", "RNTO x.html"}
        << QStringList{"x.html"};

    // "." and ".." are names of the path: the client never climbs by "..".
    QTest::newRow("dots in paths")
        << true << QStringList{"a/"} << QStringList{"put:site/a/../x.html", "list:<site>/a/./"}
        << QStringList{"PWD", "CWD <site>", "STOR x.html.quillora-part", "RNFR x.html.quillora-part",
                       "RNTO x.html", "CWD <site>/a", "LIST -a"}
        << QStringList{"x.html"};
    // The removal of "b" and of x.txt need no folder change, as the listing before them already
    // entered "a". The question whether a/z exists is answered by listing "a", so the client has
    // to go back there from "c" and sends LIST -a once more.
    QTest::newRow("listing, removals, sibling folders")
        << true << QStringList{"a/b/", "a/x.txt", "c/y.txt"}
        << QStringList{"list:site/a/", "rmdir:site/a/b/", "remove:site/a/x.txt",
                       "get:site/c/y.txt", "exists:site/a/z", "list:site/"}
        << QStringList{"PWD",           "CWD <site>/a", "LIST -a",    "RMD b",
                       "DELE x.txt",    "CWD <site>/c", "RETR y.txt", "CWD <site>/a",
                       "LIST -a",       "CWD <site>",   "LIST -a"}
        << QStringList();
}

void TestFtpCommander::commandSequence()
{
    QFETCH(bool, passive);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, records);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, created);

    // A path that ends in a slash is made as a folder, any other as a small file with the folders
    // above it. These are made directly on disk, without the server.
    for (const QString &path : qAsConst(existing)) {
        if (path.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(sitePath(path)));
        else
            QVERIFY(QDir().mkpath(QFileInfo(sitePath(path)).path())
                    && TestFiles::writeText(sitePath(path), "x"));
    }
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    // Changes the fetched list in place, so the comparison below sees full paths. The records are
    // expanded the same way as they are added.
    for (QString &command : expected)
        command = expand(command);

    const auto commander = commanderFor(passive);
    for (const QString &text : qAsConst(records))
        commander->addCommand(record(expand(text)));
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    QCOMPARE(loggedCommands(), expected);
    QVERIFY(commander->isHomeDirectoryKnown());
    // The folder comes from the answer to PWD and is kept with a slash at its end, whether or not
    // the server wrote one.
    QCOMPARE(commander->homeDirectory(), m_account.rootPath() + QLatin1Char('/'));
    for (const QString &path : qAsConst(created)) {
        // The content is the one record() made from the file's name, so a file stored under
        // another record's name would show.
        QCOMPARE(TestFiles::readText(sitePath(path)),
                 "<p>" + QFileInfo(path).fileName().toUtf8() + "</p>");
    }
    // Looks for part files in the site folder after a successful run, where the rename must have
    // taken them away.
    const QStringList leftOver = QDir(sitePath()).entryList(QStringList{"*.quillora-part"});
    QVERIFY(leftOver.isEmpty());
}

void TestFtpCommander::listingEntries()
{
    // One folder, one file of five bytes and one name with a leading dot, which shows in the
    // listing because the client asks with LIST -a.
    QVERIFY(QDir().mkpath(sitePath(QStringLiteral("a/y"))));
    QVERIFY(TestFiles::writeText(sitePath(QStringLiteral("a/x.txt")), "12345"));
    QVERIFY(TestFiles::writeText(sitePath(QStringLiteral("a/.htaccess")), "x"));
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());

    const auto commander = commanderFor();
    QList<QVector<UrlInfo>> listings;
    QList<bool> found;
    connect(commander.get(), &FtpCommander::ftp_command_progress, this,
            [&](const FtpCommanderItem *item) {
                // The signal also comes for items still under way, and the lists are filled at the
                // end of one. The entries are copied out here, as the slot gets only a pointer to
                // the item.
                if (item->state != FtpCommanderItem::Finished)
                    return;
                if (item->kind == FtpCommanderItem::List)
                    listings << item->entries;
                else if (item->kind == FtpCommanderItem::Exists)
                    found << item->found;
            });
    commander->addCommand(FtpCommanderItem(FtpCommanderItem::List, QStringLiteral("site/a/")));
    // An empty path lists the folder the login starts in.
    commander->addCommand(FtpCommanderItem(FtpCommanderItem::List, QString()));
    commander->addCommand(
        FtpCommanderItem(FtpCommanderItem::Exists, QStringLiteral("site/a/x.txt")));
    // The name differs from the file's only in its case and must not be found. That is an answer,
    // not a failure: the run as a whole still succeeds.
    commander->addCommand(
        FtpCommanderItem(FtpCommanderItem::Exists, QStringLiteral("site/a/X.txt")));
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    QCOMPARE(listings.size(), 2);
    QCOMPARE(found, (QList<bool>{true, false}));

    // The server's entries, then "." and "..", each with its folder path
    // from the root (without the first "/").
    const QString home = m_account.rootPath().mid(1) + QLatin1Char('/');
    // Collected in a map, so the order in which the server lists the three names does not matter.
    QMap<QString, QString> groups;
    const QVector<UrlInfo> &inA = listings.at(0);
    // Three entries of the server's and two for "." and "..", which the sequencer places last
    // whatever the server sent.
    QCOMPARE(inA.size(), 5);
    for (int i = 0; i < 3; ++i)
        groups.insert(inA.at(i).name(), inA.at(i).group());
    // A file carries the path of the folder it lies in, while a folder carries its own path: "y"
    // gives site/a/y/ and not site/a/.
    QCOMPARE(groups, (QMap<QString, QString>{{".htaccess", home + "site/a/"},
                                             {"x.txt", home + "site/a/"},
                                             {"y", home + "site/a/y/"}}));
    QCOMPARE(inA.at(3).name(), QStringLiteral("."));
    QCOMPARE(inA.at(3).group(), home + "site/a/");
    QCOMPARE(inA.at(4).name(), QStringLiteral(".."));
    // The folder above site/a/ is site/. The path is shortened by one name, not extended by "..".
    QCOMPARE(inA.at(4).group(), home + "site/");
    QVERIFY(inA.at(4).isDir() && !inA.at(4).isFile());

    const QVector<UrlInfo> &top = listings.at(1);
    // The account's root holds nothing but "site", so one entry and the two dot names are
    // expected. An entry more would mean that something was left there.
    QCOMPARE(top.size(), 3);
    QCOMPARE(top.at(0).name(), QStringLiteral("site"));
    QCOMPARE(top.at(0).group(), home + "site/");
    QCOMPARE(top.at(1).name(), QStringLiteral("."));
    QCOMPARE(top.at(1).group(), home);
    QCOMPARE(top.at(2).name(), QStringLiteral(".."));
}

void TestFtpCommander::missingFolderFails_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("list") << "list:site/missing/";
    QTest::newRow("exists") << "exists:site/missing/x";
    QTest::newRow("get") << "get:site/missing/x";
    QTest::newRow("remove") << "remove:site/missing/x";
    QTest::newRow("remove folder") << "rmdir:site/missing/x/";
}

void TestFtpCommander::missingFolderFails()
{
    QFETCH(QString, text);
    const auto commander = commanderFor();
    commander->addCommand(record(text));
    QVERIFY(!runToEnd(*commander));
    QVERIFY2(commander->errorString().contains(QStringLiteral("550")),
             qPrintable(commander->errorString()));
    // The server answered, if only with a refusal. That must stay apart from a lost or silent
    // connection, which hasConnectionError() reports.
    QVERIFY(!commander->hasConnectionError());
    // Only uploads create folders.
    QVERIFY(loggedCommands().filter(QStringLiteral("MKD")).isEmpty());
    // The refused folder change is the last command of the run for every kind in the table.
    // Nothing is listed, fetched or deleted in the folder the client happened to be in.
    QCOMPARE(loggedCommands().constLast(), "CWD " + sitePath(QStringLiteral("missing")));
}

void TestFtpCommander::startWithoutRecords()
{
    FtpCommander commander;
    QSignalSpy finished(&commander, &FtpCommander::finished);
    // commandFinished() exists with more than one list of parameters, so the one meant has to be
    // picked by its types.
    QSignalSpy runFinished(&commander,
                           qOverload<const QString &, bool>(&FtpCommander::commandFinished));
    // Both signals arrive before start() returns, without the event loop, and the run counts as
    // failed although there is no error text. A caller connected to finished() has to expect it
    // from within its own call.
    QVERIFY(!commander.start());
    QCOMPARE(runFinished.count(), 1);
    QCOMPARE(runFinished.constFirst(), (QList<QVariant>{QStringLiteral("????"), false}));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.constFirst().at(0).toBool(), false);
    QCOMPARE(commander.errorString(), QString());
}

void TestFtpCommander::startDuringRunRefused()
{
    const auto commander = commanderFor();
    QSignalSpy finished(commander.get(), &FtpCommander::finished);
    QSignalSpy begun(commander.get(), &FtpCommander::commandBegin);
    commander->addCommand(record(QStringLiteral("put:site/one.html")));
    QVERIFY(commander->start());
    // The begin signal has also been emitted by the time start() returns.
    QCOMPARE(begun.count(), 1);
    QCOMPARE(begun.constFirst().at(0).toString(), QStringLiteral("???"));
    commander->addCommand(record(QStringLiteral("put:site/two.html")));
    // The second start() is refused without ending or restarting the run, but the record it came
    // with is not lost: finished() comes once, with both files in place.
    QVERIFY(!commander->start());
    // The record added during the run is run by it.
    QVERIFY(finished.wait(15000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.constFirst().at(0).toBool());
    QVERIFY(QFileInfo::exists(sitePath(QStringLiteral("one.html"))));
    QVERIFY(QFileInfo::exists(sitePath(QStringLiteral("two.html"))));
}

void TestFtpCommander::unreadableLocalFile()
{
    const auto commander = commanderFor();
    // The path on the server is valid, while the local file is one that was never made. Opening it
    // is what has to fail.
    FtpCommanderItem item(FtpCommanderItem::Put, QStringLiteral("x.html"));
    item.localFile = m_account.rootPath() + QStringLiteral("/missing.html");
    commander->addCommand(item);
    QSignalSpy finished(commander.get(), &FtpCommander::finished);
    commander->start();
    // Nothing to send: the run ends at once.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.constFirst().at(0).toBool(), false);
    QCOMPARE(commander->errorString(), QStringLiteral("Can't open: ") + item.localFile);
    // The file is opened before any connection is made, so the server sees no command at all.
    QCOMPARE(loggedCommands(), QStringList());
}

void TestFtpCommander::failedRecordKeepsLaterOnes()
{
    const auto commander = commanderFor();
    commander->addCommand(record(QStringLiteral("remove:site/missing.txt")));
    commander->addCommand(record(QStringLiteral("put:site/kept.html")));
    // ignoreMessage() also fails the test when the warning does not come. The text begins with
    // "QFtp::Put" although the record that fails is a removal.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QFtp::Put error .*550"));
    QVERIFY(!runToEnd(*commander));
    QVERIFY(!QFileInfo::exists(sitePath(QStringLiteral("kept.html"))));
    // Started again without a new record. The one behind the failure was still waiting and runs
    // now, while the failed removal is gone; tried again, it would fail this run as well.
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    QVERIFY(QFileInfo::exists(sitePath(QStringLiteral("kept.html"))));
}

void TestFtpCommander::loginDropped()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // The peer hangs up in answer to the password. The sequencer takes this for a refused login
    // and says so, instead of reporting a dropped connection.
    server.setAnswers("PASS", {ScriptedFtpServer::Close});
    const auto commander = scriptedCommander(server);
    commander->addCommand(record(QStringLiteral("put:x.html")));
    QVERIFY(!runToEnd(*commander));
    QCOMPARE(commander->errorString(), QStringLiteral("Login or Password incorrect."));
    QVERIFY(commander->hasConnectionError());
    // The client's own report of the login comes later and changes nothing.
    QTRY_COMPARE(commander->client()->currentId(), 0);
    QCOMPARE(commander->errorString(), QStringLiteral("Login or Password incorrect."));
    // One connection and no more than the two login commands: a login that failed is not tried
    // again, unlike an upload.
    QCOMPARE(server.connectionCount(), 1);
    QCOMPARE(server.commands(), (QStringList{"USER user", "PASS secret"}));
}

void TestFtpCommander::modesAskedWhileTheServerKnowsThem_data()
{
    // The answer is given to each SITE command, and the number says how many the server should get
    // over two uploads.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("asked");
    QTest::newRow("taken") << QByteArray("200 SITE CHMOD command ok.") << 2;
    // The next name may be taken.
    QTest::newRow("refused for the name") << QByteArray("550 Permission denied.") << 2;
    // A server that knows no SITE CHMOD is not asked again.
    QTest::newRow("unknown") << QByteArray("500 Unknown SITE command.") << 1;
}

// Each upload's part file gets its mode before it takes the target's
// place; whatever the server answers, the file is published.
void TestFtpCommander::modesAskedWhileTheServerKnowsThem()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, asked);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("SITE", {answer});
    const auto commander = scriptedCommander(server);
    commander->addCommand(record(QStringLiteral("put:a.html")));
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    // Added after the first run has ended, on the same sequencer. What was learnt about the server
    // has to last from one run to the next for the count in the "unknown" row to stay at 1.
    commander->addCommand(record(QStringLiteral("put:b.html")));
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    const QStringList commands = UploadMarks::removed(server.commands());
    const QStringList modes = commands.filter(QRegularExpression("^SITE "));
    QCOMPARE(modes.size(), asked);
    QCOMPARE(modes.constFirst(), QStringLiteral("SITE CHMOD 644 a.html.quillora-part"));
    // The mode has to be set while the file still has its part name. Set after the rename, it
    // would leave the published file unreadable to others for a moment on a server that gives new
    // files a narrow mode.
    QVERIFY(commands.indexOf(QStringLiteral("SITE CHMOD 644 a.html.quillora-part"))
            < commands.indexOf(QStringLiteral("RNFR a.html.quillora-part")));
    // Both files reach their final names in every row, also where the server refused to set the
    // mode.
    QCOMPARE(commands.filter(QRegularExpression("^RNTO ")),
             (QStringList{QStringLiteral("RNTO a.html"), QStringLiteral("RNTO b.html")}));
}

void TestFtpCommander::modeLearntFromNewPartFile_data()
{
    QTest::addColumn<QList<QByteArray>>("statusAnswers");
    QTest::addColumn<int>("looks");
    QTest::addColumn<QStringList>("modesSet");
    QTest::addColumn<bool>("givesPublishedMode");

    // Builds an answer of several lines to STAT: "213-" opens it, one line in the style of ls
    // follows, and "213 " with a space closes it. The name "<argument>" stands for the one the
    // command asked about.
    const auto listed = [](const char *mode, const char *name) {
        return QByteArray("213-Status follows:\r\n") + mode + "    1 1001     100   12 Jan 01 "
               + "12:00 " + name + "\r\n213 End of status.";
    };
    // After its upload, the new part file shows its mode.
    QTest::newRow("the server gives the published mode")
        << QList<QByteArray>{listed("-rw-r--r--", "<argument>")} << 1 << QStringList() << true;
    // With rw for the owner alone, the new file does not have the mode 644 that published files
    // get, so both uploads are followed by a SITE CHMOD.
    QTest::newRow("the server keeps new files to their owner")
        << QList<QByteArray>{listed("-rw-------", "<argument>")} << 1
        << QStringList{"a.html", "b.html"} << false;
    // A reply that lists another name shows nothing.
    QTest::newRow("another name listed")
        << QList<QByteArray>{listed("-rw-r--r--", "other.html")} << 1
        << QStringList{"a.html", "b.html"} << false;
    // A server without STAT teaches nothing about its modes. The sequencer falls back on setting
    // each file's mode and does not ask again for the second file.
    QTest::newRow("no STAT") << QList<QByteArray>{"502 Not implemented."} << 1
                             << QStringList{"a.html", "b.html"} << false;
}

// The first part file of a folder, new as every upload's, tells the mode
// the server gives new files there: where it is the published one, no file of the folder has its
// mode set.
void TestFtpCommander::modeLearntFromNewPartFile()
{
    QFETCH(QList<QByteArray>, statusAnswers);
    QFETCH(int, looks);
    QFETCH(QStringList, modesSet);
    QFETCH(bool, givesPublishedMode);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("STAT", statusAnswers);
    server.setAnswers("SITE", {"200 SITE CHMOD command ok."});
    const auto commander = scriptedCommander(server);
    commander->addCommand(record(QStringLiteral("put:a.html")));
    commander->addCommand(record(QStringLiteral("put:b.html")));
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    const QStringList commands = UploadMarks::removed(server.commands());
    // One STAT for two uploads into the same folder: what the first part file shows is used for
    // the second.
    QCOMPARE(commands.filter(QRegularExpression("^STAT ")).size(), looks);
    QStringList modes;
    for (const QString &name : qAsConst(modesSet))
        modes << QStringLiteral("SITE CHMOD 644 %1.quillora-part").arg(name);
    QCOMPARE(commands.filter(QRegularExpression("^SITE CHMOD ")), modes);
    // Callers can read the result of the look. It stays false when the answer was no use, not only
    // when the mode was a narrower one.
    QCOMPARE(commander->givesPublishedMode(), givesPublishedMode);
    QCOMPARE(commands.filter(QRegularExpression("^RNTO ")),
             (QStringList{QStringLiteral("RNTO a.html"), QStringLiteral("RNTO b.html")}));
}

// A silence ends a run in the middle of an upload from a file; the next
// run, started at once as the transport's next operation starts it, runs
// its own record only, and the client never reads the file of the one the
// silence ended, which goes with its record.
void TestFtpCommander::runAfterASilenceTakesItsOwnRecord()
{
    QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString large = local.filePath(QStringLiteral("large.bin"));
    {
        // resize() gives the file its 16 MiB without writing them, and the end of the block closes
        // it before the client opens it.
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(16) << 20));
    }
    ScriptedFtpServer server;
    // The server stops reading after 64 KB, so the upload stalls in the middle with most of the
    // file still to send. That is the silence this test needs.
    server.setUploadReadLimit(64 * 1024);
    QVERIFY(server.listen());
    const auto commander = scriptedCommander(server);
    // Replaces the longer time-out that scriptedCommander() set. It has to be in place before the
    // run starts.
    commander->setTimingForTesting(500, 10);
    FtpCommanderItem upload(FtpCommanderItem::Put, QStringLiteral("large.bin"));
    upload.localFile = large;
    commander->addCommand(upload);
    QSignalSpy finished(commander.get(), &FtpCommander::finished);
    bool started = false;
    connect(commander.get(), &FtpCommander::finished, this, [&](bool) {
        // exchange() sets the flag and answers its old value: false at the first end, which starts
        // the second run, and true at the second, which stops there. Without it each end would
        // start another run.
        if (std::exchange(started, true))
            return;
        commander->addCommand(record(QStringLiteral("put:small.html")));
        // Called from within finished(), so the ended run must have let go of its state before it
        // emits the signal, or this start() would be refused as one during a run.
        commander->start();
    });
    QVERIFY(commander->start());
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == 2; }, 15000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY2(finished.at(1).at(0).toBool(), qPrintable(commander->errorString()));
    // Each upload was sent once. A second STOR of the large file would mean that the new run had
    // picked up the record the silence ended.
    QCOMPARE(UploadMarks::removed(server.commands().filter(QRegularExpression("^STOR "))),
             (QStringList{QStringLiteral("STOR large.bin.quillora-part"),
                          QStringLiteral("STOR small.html.quillora-part")}));
    // Whatever the client still had under way is over, the file unread.
    QTRY_COMPARE(commander->client()->currentId(), 0);
}

void TestFtpCommander::inactivityTimeout()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // The server accepts the connection but says nothing, so not even the login can begin.
    server.setGreeting(ScriptedFtpServer::Silence);
    const auto commander = scriptedCommander(server);
    commander->setTimingForTesting(300, 10);
    // Keeps the text as it was when the run ended. The abort of the client finishes later, and the
    // check at the end of the test shows that its own error does not replace the text.
    QString textAtEnd;
    connect(commander.get(), &FtpCommander::finished, this,
            [&] { textAtEnd = commander->errorString(); });
    commander->addCommand(record(QStringLiteral("put:x.html")));
    QVERIFY(!runToEnd(*commander));
    QCOMPARE(textAtEnd, QStringLiteral("Operation timeout"));
    // A server that never greeted is one that does not answer: a failure
    // of the connection, whatever the aborted attempt reports afterwards.
    QVERIFY(commander->isServerSilent());
    QVERIFY(commander->hasConnectionError());
    // The time-out must also take the client down. Left connected, it could still receive a late
    // greeting.
    QTRY_COMPARE(commander->client()->state(), FtpClient::Unconnected);
    QCOMPARE(commander->errorString(), QStringLiteral("Operation timeout"));
}

void TestFtpCommander::uploadRetries_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("succeeds");
    // An upload gets one try and three more, so three refusals still leave a fourth try that can
    // succeed, and four refusals use all of them up.
    QTest::newRow("three failures, then success") << 3 << true;
    QTest::newRow("four failures") << 4 << false;
}

void TestFtpCommander::uploadRetries()
{
    QFETCH(int, failures);
    QFETCH(bool, succeeds);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    QList<QByteArray> answers;
    for (int i = 0; i < failures; ++i)
        answers << "451 Local error in processing.";
    // In the row with four failures this answer is never reached, because the sequencer stops
    // after its fourth STOR.
    answers << ScriptedFtpServer::Transfer;
    server.setAnswers("STOR", answers);
    const auto commander = scriptedCommander(server);
    commander->addCommand(record(QStringLiteral("put:c.html")));

    // The retries are numbered from 0, so three warnings are expected in both rows: 0, 1 and 2.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Retrying... %1 \"c.html\"").arg(i)));
    if (!succeeds)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^QFtp::Put error .*451 Local error"));
    QCOMPARE(runToEnd(*commander), succeeds);
    const QStringList stores = server.commands().filter(QStringLiteral("STOR"));
    // With 3 failures this is the smaller of 4 and 4, with 4 failures the smaller of 5 and 4, so
    // the server sees four STOR commands either way.
    QCOMPARE(stores.size(), qMin(failures + 1, 4));
    if (succeeds) {
        QCOMPARE(server.uploaded(), QByteArray("<p>c.html</p>"));
        QVERIFY(server.commands().contains(QStringLiteral("RNTO c.html")));
    } else {
        QVERIFY2(commander->errorString().contains(QStringLiteral("451 Local error")),
                 qPrintable(commander->errorString()));
        // An upload that never arrived must not reach the rename, or the published file could be
        // replaced by an incomplete one.
        QVERIFY(server.commands().filter(QStringLiteral("RNFR")).isEmpty());
    }
}

void TestFtpCommander::uploadWhoseConnectionDrops_data()
{
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::addColumn<bool>("succeeds");
    // The uploads the server sees.
    QTest::addColumn<int>("stores");
    // The lost try and the one on the new connection make two, and no retry of the upload's own is
    // used.
    QTest::newRow("dropped once") << QList<QByteArray>{ScriptedFtpServer::Close,
                                                       ScriptedFtpServer::Transfer}
                                  << true << 2;
    // A server that drops the connection at every try (the last answer
    // stands for every later one): the try on the connection made again,
    // then the upload's own three tries.
    QTest::newRow("dropped at every try")
        << QList<QByteArray>{ScriptedFtpServer::Close} << false << 5;
}

// The connection an upload lost is made again once for it: a server that
// drops it at every try ends the upload failed, not tried for ever.
void TestFtpCommander::uploadWhoseConnectionDrops()
{
    QFETCH(QList<QByteArray>, answers);
    QFETCH(bool, succeeds);
    QFETCH(int, stores);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("STOR", answers);
    const auto commander = scriptedCommander(server);
    commander->addCommand(record(QStringLiteral("put:c.html")));
    QCOMPARE(runToEnd(*commander), succeeds);
    // For the row that fails this is 1 + 1 + 3 = 5: the first try, the one after the connection
    // was made again and the three retries.
    QCOMPARE(server.commands().filter(QStringLiteral("STOR")).size(), stores);
    // Compares the two truths directly: the whole content must be on the server when the run
    // succeeds and must not be when it fails.
    QCOMPARE(server.uploaded() == QByteArray("<p>c.html</p>"), succeeds);
    if (!succeeds)
        QVERIFY2(commander->errorString().contains(QStringLiteral("closed by the server")),
                 qPrintable(commander->errorString()));
}

void TestFtpCommander::replacementOnServerWithoutReplacingRename_data()
{
    QTest::addColumn<QList<QByteArray>>("renameAnswers");
    // The first folder change is the connection's own, to the root; the
    // second one tries to enter the target.
    QTest::addColumn<QList<QByteArray>>("folderAnswers");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("succeeds");
    // The start all rows have in common: the file goes up under its part name and is renamed
    // straight onto the target. What comes after depends on whether that rename is refused.
    const QStringList sending{"STOR c.html.quillora-part", "RNFR c.html.quillora-part",
                              "RNTO c.html"};
    // Lets the connection's own folder change pass and refuses the one into the target, which
    // shows the sequencer that a file and not a folder stands in the way.
    const QList<QByteArray> fileInTheWay{"250 Folder changed.", "550 Not a folder."};
    QTest::newRow("replacing rename")
        << QList<QByteArray>{"250 Renamed."} << fileInTheWay << sending << true;
    // The old file steps aside after one left by a cut, and goes once the
    // new one is in its place.
    QTest::newRow("free names only")
        << QList<QByteArray>{"553 Target exists.", "250 Renamed."} << fileInTheWay
        << sending + QStringList{"DELE c.html.quillora-old", "RNFR c.html",
                                 "RNTO c.html.quillora-old", "RNFR c.html.quillora-part",
                                 "RNTO c.html", "DELE c.html.quillora-old"}
        << true;
    // The refused part file goes; the old file stays aside, under its own name.
    QTest::newRow("no rename")
        << QList<QByteArray>{"553 Rename refused."} << fileInTheWay
        << sending + QStringList{"DELE c.html.quillora-old", "RNFR c.html",
                                 "RNTO c.html.quillora-old", "RNFR c.html.quillora-part",
                                 "RNTO c.html", "DELE c.html.quillora-part"}
        << false;
    // A folder never steps aside: nothing is renamed, and the part file goes.
    QTest::newRow("folder in the target's place")
        << QList<QByteArray>{"553 Rename refused."} << QList<QByteArray>{"250 Folder changed."}
        << sending + QStringList{"DELE c.html.quillora-part"} << false;
}

void TestFtpCommander::replacementOnServerWithoutReplacingRename()
{
    QFETCH(QList<QByteArray>, renameAnswers);
    QFETCH(QList<QByteArray>, folderAnswers);
    QFETCH(QStringList, commands);
    QFETCH(bool, succeeds);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // The last answer of a list serves all later commands. In "free names only" the three renames
    // get 553, 250 and 250: refused onto the target, then the old file aside, then the new one
    // into place. In "no rename" all three get 553, so the old file never moves and the part file
    // is deleted.
    server.setAnswers("RNTO", renameAnswers);
    server.setAnswers("CWD", folderAnswers);
    const auto commander = scriptedCommander(server);
    commander->addCommand(record(QStringLiteral("put:c.html")));
    QCOMPARE(runToEnd(*commander), succeeds);
    static const QRegularExpression changes(QStringLiteral("^(STOR|RNFR|RNTO|DELE) "));
    // CWD is not in the filter, so the attempt to enter the target does not show in the expected
    // lists.
    QCOMPARE(UploadMarks::removed(server.commands()).filter(changes), commands);
    if (succeeds) {
        // The first refusal was got round and the file is published, so it must not be reported as
        // the run's. Where the upload fails, the server's answer is kept word for word.
        QCOMPARE(commander->refusal(), QString());
    } else {
        QVERIFY2(commander->errorString().contains(QStringLiteral("553 Rename refused")),
                 qPrintable(commander->errorString()));
        QCOMPARE(commander->refusal(), QStringLiteral("553 Rename refused."));
    }
    // The sequencer is ready for the next record.
    commander->addCommand(record(QStringLiteral("put:d.html")));
    // From here on renames are accepted, whichever row ran before.
    server.setAnswers("RNTO", {"250 Renamed."});
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    // Skips the first run's commands and takes the next one. It has to be the STOR of the new
    // file: no rename or removal of the failed upload may be left over for this run.
    QCOMPARE(UploadMarks::removed(server.commands()).filter(changes).mid(commands.size(), 1),
             QStringList{"STOR d.html.quillora-part"});
}

void TestFtpCommander::phpUploadKeepsPhpLast_data()
{
    QTest::addColumn<QList<QByteArray>>("renameAnswers");
    QTest::addColumn<QList<QByteArray>>("removeAnswers");
    QTest::addColumn<QStringList>("commands");
    // A PHP file's part and aside names end in ".php"; the names an earlier
    // version gave them go once the new file is in place.
    const QStringList sending{"STOR gate.quillora-part.php", "RNFR gate.quillora-part.php",
                              "RNTO gate.php"};
    // These are the names formed by adding the suffix after ".php". A server goes by the end of a
    // name when it decides whether to run a file, so under such a name the source could be sent as
    // text.
    const QStringList former{"DELE gate.php.quillora-part", "DELE gate.php.quillora-old"};
    QTest::newRow("nothing left before") << QList<QByteArray>{"250 Renamed."}
                                         << QList<QByteArray>{"550 No such file."}
                                         << sending + former;
    // The removals are accepted here and refused in the row above, with the same commands
    // expected: the sequencer tries both names without asking first whether they are there.
    QTest::newRow("leftovers of an earlier version")
        << QList<QByteArray>{"250 Renamed."} << QList<QByteArray>{"250 Deleted."}
        << sending + former;
    QTest::newRow("free names only")
        << QList<QByteArray>{"553 Target exists.", "250 Renamed."}
        << QList<QByteArray>{"550 No such file."}
        << sending
               + QStringList{"DELE gate.quillora-old.php", "RNFR gate.php",
                             "RNTO gate.quillora-old.php", "RNFR gate.quillora-part.php",
                             "RNTO gate.php", "DELE gate.quillora-old.php"}
               + former;
}

void TestFtpCommander::phpUploadKeepsPhpLast()
{
    QFETCH(QList<QByteArray>, renameAnswers);
    QFETCH(QList<QByteArray>, removeAnswers);
    QFETCH(QStringList, commands);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("RNTO", renameAnswers);
    server.setAnswers("DELE", removeAnswers);
    // As for other files, the connection's folder change passes and the one into the target is
    // refused, so the row with the refused rename takes the old file for a file and moves it
    // aside.
    server.setAnswers("CWD", {"250 Folder changed.", "550 Not a folder."});
    const auto commander = scriptedCommander(server);
    commander->addCommand(record(QStringLiteral("put:gate.php")));
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    static const QRegularExpression changes(QStringLiteral("^(STOR|RNFR|RNTO|DELE) "));
    QCOMPARE(UploadMarks::removed(server.commands()).filter(changes), commands);
    // A name that was never left is no refusal of the run's.
    QCOMPARE(commander->refusal(), QString());
    // The next upload follows at once.
    commander->addCommand(record(QStringLiteral("put:d.html")));
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    // Here the whole rest is compared: an upload that is not PHP ends with its rename, and no
    // old-style names are removed for it.
    QCOMPARE(UploadMarks::removed(server.commands()).filter(changes).mid(commands.size()),
             (QStringList{"STOR d.html.quillora-part", "RNFR d.html.quillora-part", "RNTO d.html"}));
}

void TestFtpCommander::abortDuringRetryPause()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // The second try would succeed. If the abort did not cancel the planned retry, a second STOR
    // would arrive and the run would end well.
    server.setAnswers("STOR", {"451 Local error in processing.", ScriptedFtpServer::Transfer});
    const auto commander = scriptedCommander(server);
    // The pause is made longer than in the other tests, and the time-out stays far away, so the
    // abort falls within the pause.
    commander->setTimingForTesting(5000, 200);
    // Connected after the sequencer's own handling: the retry is planned by then.
    connect(commander->client(), &FtpClient::commandFinished, this, [&](int, bool error) {
        const FtpClient *client = commander->client();
        // Only a failed upload leads to the abort. Other commands that fail, and failures because
        // there is no connection, are let through, as they are not the refused STOR this test
        // waits for.
        if (error && client->currentCommand() == FtpClient::Put
            && client->error() != FtpClient::NotConnected)
            commander->abort();
    });
    commander->addCommand(record(QStringLiteral("put:c.html")));
    // The warning must appear, or the test fails. It shows that the retry had been planned before
    // the abort took it back.
    QTest::ignoreMessage(QtWarningMsg, "Retrying... 0 \"c.html\"");
    QVERIFY(!runToEnd(*commander));
    QCOMPARE(commander->errorString(), QStringLiteral("Operation aborted by user"));
    QCOMPARE(server.commands().filter(QStringLiteral("STOR")).size(), 1);
}

void TestFtpCommander::abortBeforeClientStarts()
{
    // The client has the first command queued but not started: dropping it
    // must still end the record, long before the inactivity time-out.
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    const auto commander = scriptedCommander(server);
    // The time-out is 60000 while the test waits 5000 for the end, so an end brought about by the
    // time-out would come too late to pass.
    commander->setTimingForTesting(60000, 10);
    commander->addCommand(record(QStringLiteral("put:site/c.html")));
    QSignalSpy finished(commander.get(), &FtpCommander::finished);
    QVERIFY(commander->start());
    // Follows start() directly, with no turn of the event loop between them, so the client has not
    // begun its first command.
    commander->abort();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.constFirst().at(0).toBool(), false);
    QCOMPARE(commander->errorString(), QStringLiteral("Operation aborted by user"));
    QCOMPARE(server.commands(), QStringList());
}

void TestFtpCommander::loginFolderFromPwd_data()
{
    QTest::addColumn<QByteArray>("pwd");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<int>("connections");

    const QStringList one{"put:site/x.html"};
    // A quote inside the path is doubled; what follows the path is a comment.
    QTest::newRow("quoted path with quotes inside")
        << QByteArray("257 \"/home/u/my \"\"quoted\"\" dir\" is the current directory") << one
        << QStringList{"CWD /home/u/my \"quoted\" dir/site"} << 1;
    // pure-ftpd and inetutils-ftpd double no quote: the path ends at the
    // line's last quote.
    QTest::newRow("undoubled quote, pure-ftpd")
        << QByteArray("257 \"/home/u/it\"s mine\" is your current location") << one
        << QStringList{"CWD /home/u/it\"s mine/site"} << 1;
    // The text from the first quote to the last is /home/u/a" b. Ending the path at the quote
    // before the space would give /home/u/a, a different folder.
    QTest::newRow("undoubled quote before a space, inetutils-ftpd")
        << QByteArray("257 \"/home/u/a\" b\" is current directory.") << one
        << QStringList{"CWD /home/u/a\" b/site"} << 1;
    QTest::newRow("undoubled quote at the end of the path")
        << QByteArray("257 \"/home/u/a\"\" is your current location") << one
        << QStringList{"CWD /home/u/a\"/site"} << 1;
    // Between the outer quotes stands /home/u/a"", whose doubled quote counts as one, so the path
    // is /home/u/a" as in the row above, where the quote was not doubled.
    QTest::newRow("doubled quote at the end of the path")
        << QByteArray("257 \"/home/u/a\"\"\" is the current directory") << one
        << QStringList{"CWD /home/u/a\"/site"} << 1;
    // No path the client can come back to: relative paths go from the
    // login's folder, never from the root.
    QTest::newRow("unquoted relative path")
        << QByteArray("257 home/u is the current directory") << one << QStringList{"CWD site"}
        << 1;
    QTest::newRow("unquoted absolute path")
        << QByteArray("257 /home/u is the current directory") << one << QStringList{"CWD site"}
        << 1;
    // Quoted, but without a "/" at its start, so it is not taken as a path to build on, and the
    // folder is entered relative to the login.
    QTest::newRow("Windows path") << QByteArray("257 \"C:\\ftp\\u\" is current") << one
                                  << QStringList{"CWD site"} << 1;
    QTest::newRow("refused") << QByteArray("550 Permission denied.") << one
                             << QStringList{"CWD site"} << 1;
    // Back up to the login's folder by a new login: ".." from a linked
    // folder would lead elsewhere. A ".." above the login's folder is
    // left to the server.
    QTest::newRow("refused, two folders and one above")
        << QByteArray("550 Permission denied.")
        << QStringList{"put:site/a/x.html", "put:site/a/b/y.html", "put:site/c/z.html",
                       "put:../x/w.html"}
        << QStringList{"CWD site/a", "CWD b", "CWD site/c", "CWD ../x"} << 3;
}

// The folder the login starts in, as PWD names it, is where relative paths
// go from, whatever the answer looks like.
void TestFtpCommander::loginFolderFromPwd()
{
    QFETCH(QByteArray, pwd);
    QFETCH(QStringList, records);
    QFETCH(QStringList, moves);
    QFETCH(int, connections);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("PWD", {pwd});
    // Uploads are accepted in every row, so a run that fails has failed over its folders.
    server.setAnswers("STOR", {ScriptedFtpServer::Transfer});
    const auto commander = scriptedCommander(server);
    for (const QString &text : records)
        commander->addCommand(record(text));
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    // When the login's folder is known, the whole path is entered, as in "CWD /home/u/a\"/site".
    // When it is not, the record's own relative path is sent.
    QCOMPARE(server.commands().filter(QRegularExpression(QStringLiteral("^CWD "))), moves);
    QCOMPARE(server.commands().filter(QRegularExpression(QStringLiteral("^STOR "))).size(),
             records.size());
    // In the last row the second upload lies below the first folder, so "CWD b" does without a new
    // login. The third and the fourth each start from the login's folder again and take one
    // connection more, which makes 1 + 1 + 1 = 3.
    QCOMPARE(server.connectionCount(), connections);
}

// "[::1]", as an address is written in a URL, is the server on ::1.
void TestFtpCommander::bracketedIpv6Address()
{
    ScriptedFtpServer server;
    // A machine without IPv6 on its loopback cannot run this test, so it is skipped there and not
    // failed.
    if (!server.listen(QHostAddress::LocalHostIPv6))
        QSKIP("No IPv6 loopback here");
    auto commander = std::make_unique<FtpCommander>();
    // The brackets belong to the notation and not to the address, so they have to be gone before
    // the client connects. The DELE that arrives shows that it reached the server.
    commander->setConnection(QStringLiteral("[::1]"), server.port(), true);
    commander->setLogin(QStringLiteral("user"), QStringLiteral("secret"));
    commander->setTimingForTesting(5000, 10);
    commander->addCommand(record(QStringLiteral("remove:x.html")));
    QVERIFY2(runToEnd(*commander), qPrintable(commander->errorString()));
    QVERIFY2(server.commands().contains(QStringLiteral("DELE x.html")),
             qPrintable(server.commands().join(QStringLiteral(", "))));
}

// The meta-object code for the Q_OBJECT class of this source file is included below, after the
// class is complete.
QUILLORA_TEST_MAIN(TestFtpCommander)
#include "tst_ftpcommander.moc"
