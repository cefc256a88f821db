/*
 * Runs AsyncVFS commands from the test thread and checks both what the object announces and what
 * it leaves behind. A test queues commands, calls start() and then waits on m_events, the text log
 * that record() fills from the signals, so order and outcome are compared together. The files live
 * in a temporary folder that init() replaces for every test, while the FTP tests talk to a
 * ScriptedFtpServer on the same machine. record() has to be connected before start(), or the first
 * events would be missing from the log.
 */
#include "publishing/hosting/asyncvfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/scriptedftpserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

// The threaded commands over the local-folder transport, and over the plain
// FTP transport talking to a scripted peer for the commands that must be
// caught while they run.
class TestAsyncVfs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so neither files nor
    // events carry over.
    void init();

    void unknownKind_data();
    void unknownKind();
    void queuedCommandsRunInOrder();
    void namesHoldingBars();
    void oneBufferPerQueuedPutData();
    void abortedTransportTakesNoCommand();
    void remoteBrowsing();
    void abortWhileCommandRuns();
    void destructorWaitsForRunningCommand();

private:
    // Every signal of the object as text, in the order received.
    void record(AsyncVFS &async);
    // Builds an absolute path inside the temporary folder without creating anything there.
    QString local(const QString &name) const { return m_dir->filePath(name); }
    // The server must already be listening, because its port is copied into the result.
    VFSConnectionInfo scriptedConnection(const ScriptedFtpServer &server) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_events;
};

void TestAsyncVfs::init()
{
    // Assigning a new folder destroys the previous QTemporaryDir, which deletes its directory and
    // contents.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_events.clear();
}

// The receiver is the test object, so a signal emitted in another thread is queued and its lambda
// runs in the test thread's event loop. That is why m_events needs no lock, and why the tests use
// QTRY macros: without a turning event loop the log stays empty.
void TestAsyncVfs::record(AsyncVFS &async)
{
    connect(&async, &AsyncVFS::commandBegin, this,
            [this](const QString &verb) { m_events << QStringLiteral("begin ") + verb; });
    connect(&async, &AsyncVFS::commandFinished, this, [this](const QString &verb, bool success) {
        m_events << QStringLiteral("end %1 %2").arg(verb).arg(success ? "ok" : "failed");
    });
    connect(&async, &AsyncVFS::infosReceived, this,
            [this](const VFSInformations &informations) {
                m_events << QStringLiteral("infos %1").arg(informations.isValid());
            });
    connect(&async, &AsyncVFS::listReceived, this, [this](const VirtualFileList &entries) {
        // Local names without the test's folder, remote ones as they are.
        const QString folder = m_dir->path() + QLatin1Char('/');
        // With the test folder /tmp/t, the entry /tmp/t/folder/ is logged as folder/. Sorting
        // makes the logged text independent of the order in which the entries arrive.
        QStringList names;
        for (const VirtualFile &entry : entries)
            names << (entry.name().startsWith(folder) ? entry.name().mid(folder.size())
                                                      : entry.name());
        names.sort();
        m_events << QStringLiteral("list ") + names.join(QLatin1Char(','));
    });
    // resourceExists names both a command taking one argument and this signal taking two, so the
    // overload has to be picked explicitly.
    connect(&async, qOverload<const QString &, bool>(&AsyncVFS::resourceExists), this,
            [this](const QString &path, bool exists) {
                m_events << QStringLiteral("exists %1 %2")
                                .arg(QFileInfo(path).fileName())
                                .arg(exists);
            });
    // Only the last path component is logged. For putData() the source is no file but the text
    // "Memory Data", which passes through QFileInfo unchanged.
    connect(&async, &AsyncVFS::fileUploaded, this,
            [this](const QString &source, const QString &remote) {
                m_events << QStringLiteral("uploaded %1 %2")
                                .arg(QFileInfo(source).fileName(), QFileInfo(remote).fileName());
            });
    connect(&async, &AsyncVFS::dataReceived, this,
            [this](const QString &path, const QByteArray &data) {
                m_events << QStringLiteral("data %1 %2")
                                .arg(QFileInfo(path).fileName(), QString::fromUtf8(data));
            });
    connect(&async, &AsyncVFS::resourceRemoved, this, [this](const QString &path) {
        m_events << QStringLiteral("removed ") + QFileInfo(path).fileName();
    });
}

VFSConnectionInfo TestAsyncVfs::scriptedConnection(const ScriptedFtpServer &server) const
{
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol::Ftp);
    info.setHost(QStringLiteral("127.0.0.1"), server.port());
    return info;
}

// The numbers are passed as int and cast to TransportKind in the test, since they are meant to
// match no usable transport.
void TestAsyncVfs::unknownKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("1") << 1;
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void TestAsyncVfs::unknownKind()
{
    QFETCH(int, kind);
    VFSConnectionInfo info(QStringLiteral("user"), QStringLiteral("secret"));
    info.setProtocol(TransferProtocol::Sftp);
    // Has to be registered before the warning is logged, and the test fails if the warning never
    // comes. Only the first number follows the row: kind -1 expects "(-1 - 4)".
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Warning: using null wrapper in AsyncVFS "
                                                   "(%1 - 4).")
                                        .arg(kind)));
    AsyncVFS async(info, TransportKind(kind));
    record(async);
    async.list(QStringLiteral("/"));
    async.start();
    // wait() blocks this thread, so queued signals are delivered only afterwards, while
    // QTRY_COMPARE turns the event loop. The queued list() leaves no event of its own; the single
    // "invalid" failure stands for the whole run.
    QVERIFY(async.wait(5000));
    QTRY_COMPARE(m_events, QStringList{QStringLiteral("end invalid failed")});
    // The failure shows in the code alone: the error text stays empty, and the object counts as
    // neither stopped nor aborted.
    QCOMPARE(async.errorCode(), 2);
    QCOMPARE(async.errorString(), QString());
    QVERIFY(!async.isStopped());
    QVERIFY(!async.isConnected());
    QVERIFY(!async.isAborted());
    QCOMPARE(async.connectionInfo(), info);
    QCOMPARE(async.initialConnectionInfo(), info);
}

// Everything is queued before start(), so the log shows the queue's own order. The connect events
// come first although no test code asks for a connection.
void TestAsyncVfs::queuedCommandsRunInOrder()
{
    QVERIFY(QDir().mkpath(local("folder")));
    VFSConnectionInfo info{QString(), QString()};
    info.setPath(m_dir->path());
    AsyncVFS async(info, TransportKind::LocalFolder);
    record(async);
    async.getInformations();
    async.putData("hello", local("a.txt"), true);
    async.list(m_dir->path() + QLatin1Char('/'));
    async.resourceExists(local("a.txt"));
    async.getData(local("a.txt"));
    async.removeResource(local("a.txt"));
    async.getData(local("a.txt"));
    async.start();
    // The total is 2 events for connect, 3 for each of the six commands that succeed, and 2 for
    // the last getData(), which fails and so sends no data: 2 + 18 + 2 = 22.
    QTRY_COMPARE(m_events.size(), 22);
    QCOMPARE(m_events, (QStringList{"begin connect", "end connect ok", "begin getInformations",
                                    "infos 1", "end getInformations ok", "begin putData",
                                    "uploaded Memory Data a.txt", "end putData ok", "begin list",
                                    "list a.txt,folder/", "end list ok", "begin resourceExists",
                                    "exists a.txt 1", "end resourceExists ok", "begin getData",
                                    "data a.txt hello", "end getData ok", "begin removeResource",
                                    "removed a.txt", "end removeResource ok", "begin getData",
                                    "end getData failed"}));
    QVERIFY(!async.errorString().isEmpty());
    QVERIFY(!QFileInfo::exists(local("a.txt")));
    // Neither the failed command nor an empty queue ends the thread; it stays ready for more
    // commands.
    QVERIFY(async.isRunning());
    QVERIFY(!async.isStopped());
    QCOMPARE(async.connectionInfo().path, m_dir->path());
}

// A bar in a name must not act as a separator. Each file holds its own name as content, so reading
// it back tells which file a command really touched: had "x|y" been cut at the bar, "x" would be
// the one removed.
void TestAsyncVfs::namesHoldingBars()
{
    QVERIFY(TestFiles::writeText(local("x"), "x"));
    QVERIFY(TestFiles::writeText(local("x|y"), "x|y"));
    QVERIFY(TestFiles::writeText(local("a|b"), "a|b"));
    AsyncVFS async(VFSConnectionInfo(QString(), QString()), TransportKind::LocalFolder);
    record(async);
    async.removeResource(local("x|y"));
    async.putFile(local("a|b"), local("c|d"), false);
    async.start();
    QTRY_COMPARE(m_events.size(), 8);
    // The first two events belong to connect and are skipped here.
    QCOMPARE(m_events.mid(2), (QStringList{"begin removeResource", "removed x|y",
                                           "end removeResource ok", "begin putFile",
                                           "uploaded a|b c|d", "end putFile ok"}));
    QVERIFY(!QFileInfo::exists(local("x|y")));
    QCOMPARE(TestFiles::readText(local("x")), QByteArray("x"));
    QCOMPARE(TestFiles::readText(local("c|d")), QByteArray("a|b"));
}

// Both payloads wait in the queue at the same time. If they shared one buffer, the later call
// would overwrite the earlier and one.txt would read "two".
void TestAsyncVfs::oneBufferPerQueuedPutData()
{
    AsyncVFS async(VFSConnectionInfo(QString(), QString()), TransportKind::LocalFolder);
    record(async);
    async.putData("one", local("one.txt"), true);
    async.putData("two", local("two.txt"), true);
    async.start();
    QTRY_COMPARE(m_events.size(), 8);
    QCOMPARE(TestFiles::readText(local("one.txt")), QByteArray("one"));
    QCOMPARE(TestFiles::readText(local("two.txt")), QByteArray("two"));
}

void TestAsyncVfs::abortedTransportTakesNoCommand()
{
    // The local transport connects after an abort, but stays unconnected.
    AsyncVFS async(VFSConnectionInfo(QString(), QString()), TransportKind::LocalFolder);
    record(async);
    // Aborting before start() must still count once the thread runs: connect is reported as
    // successful, yet the queued putData() never begins and the thread ends by itself.
    async.abort();
    QVERIFY(async.isStopped());
    async.putData("x", local("x.txt"), true);
    async.start();
    QVERIFY(async.wait(5000));
    QTRY_COMPARE(m_events, (QStringList{"begin connect", "end connect ok"}));
    QVERIFY(async.isStopped());
    QVERIFY(async.isAborted());
    QVERIFY(!QFileInfo::exists(local("x.txt")));
}

void TestAsyncVfs::remoteBrowsing()
{
    // Declared before the AsyncVFS so that it is destroyed after it; the client never outlives its
    // peer.
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setListing("drwxr-xr-x 2 web web 4096 Jan 01 2020 images\r\n"
                      "-rw-r--r-- 1 web web 5 Jan 01 2020 index.html\r\n");
    server.setDownload("hello");
    AsyncVFS async(scriptedConnection(server), TransportKind::FtpClient);
    record(async);
    // What a browsing window does: each step once the previous one ended.
    connect(&async, &AsyncVFS::commandFinished, this, [&](const QString &verb, bool success) {
        // Commands are added here while the thread is already running. The end of getData matches
        // no branch, so the chain stops after 2 + 3 + 3 + 3 = 11 events.
        if (verb == QLatin1String("connect") && success)
            async.getInformations();
        else if (verb == QLatin1String("getInformations"))
            async.listRemote(QStringLiteral("/"));
        else if (verb == QLatin1String("listRemote"))
            async.getData(QStringLiteral("/index.html"));
    });
    async.start();
    QTRY_COMPARE(m_events.size(), 11);
    // Remote entries arrive as full paths, folders with a trailing slash, and do not start with
    // the local test folder, so record() leaves them uncut.
    QCOMPARE(m_events, (QStringList{"begin connect", "end connect ok", "begin getInformations",
                                    "infos 1", "end getInformations ok", "begin listRemote",
                                    "list /images/,/index.html", "end listRemote ok",
                                    "begin getData", "data index.html hello", "end getData ok"}));
}

void TestAsyncVfs::abortWhileCommandRuns()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    // Without a reply to LIST the first command keeps running until it is aborted.
    server.setAnswers("LIST", {ScriptedFtpServer::Silence});
    AsyncVFS async(scriptedConnection(server), TransportKind::FtpClient);
    record(async);
    async.list(QStringLiteral("/"));
    async.list(QStringLiteral("/a/"));
    async.getData(QStringLiteral("/x"));
    async.removeResource(QStringLiteral("/y"));
    async.start();
    // Waiting until the server has seen the request makes sure that abort() lands inside a running
    // command and not before it.
    QTRY_VERIFY(server.commands().contains(QStringLiteral("LIST -a")));
    async.abort();
    QTRY_VERIFY(async.isFinished());
    // The interrupted list still reports its end, as failed, while the three commands behind it do
    // not even report a beginning.
    QTRY_COMPARE(m_events, (QStringList{"begin connect", "end connect ok", "begin list",
                                        "end list failed"}));
    QVERIFY(async.isStopped());
    QVERIFY(async.isAborted());
    QCOMPARE(async.errorCode(), 1);
    // One pattern for each dropped command: RETR for getData(), DELE for removeResource(), and CWD
    // a for listing /a/.
    QVERIFY(server.commands().filter(QRegularExpression("^(RETR|DELE|CWD a)")).isEmpty());
}

void TestAsyncVfs::destructorWaitsForRunningCommand()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setAnswers("LIST", {ScriptedFtpServer::Silence});
    // Allocated on the heap so that the test decides when the destructor runs and can check the
    // flag right after it.
    auto *async = new AsyncVFS(scriptedConnection(server), TransportKind::FtpClient);
    bool listReturned = false;
    // The direct connection runs the lambda in the emitting thread. A queued call could not
    // arrive, since the test thread is blocked inside delete at that moment. The flag stays set
    // once "list" has ended, whatever verbs follow.
    connect(
        async, &AsyncVFS::commandFinished, async,
        [&](const QString &verb) { listReturned = listReturned || verb == QLatin1String("list"); },
        Qt::DirectConnection);
    async->list(QStringLiteral("/"));
    async->start();
    QTRY_VERIFY(server.commands().contains(QStringLiteral("LIST -a")));
    QVERIFY(!listReturned);
    delete async;
    // The destructor may return only after the running list has reported its end.
    QVERIFY(listReturned);
}

QUILLORA_TEST_MAIN(TestAsyncVfs)
#include "tst_asyncvfs.moc"
