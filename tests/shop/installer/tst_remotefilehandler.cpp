/*
 * Checks RemoteFileHandler by running transfers to an FTP and an SSH server on this machine, then
 * looking at the files on disk and at the signals that were sent. The servers and the local source
 * files are set up once, while the remote folder is emptied before every test and every data row.
 * A transfer test builds a RemoteFileState with stateFor(), passes it to a handler, waits until
 * the handler no longer runs, and compares the finished() arguments. Slots connected with
 * Qt::DirectConnection run on the transfer's own thread, which lets tests stop or mark a run at an
 * exact point. The mapping from local to remote paths is tested without a transfer.
 */
#include "shop/installer/remotefilehandler.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Plain ints, so that they can be test data columns; stateFor() casts them to TransferProtocol.
constexpr int Ftp = 0;
constexpr int Sftp = 4;

// Creates missing parent folders first, so a test can name a nested path such as
// "inst/zu/helper.php" directly. A failed open or a short write gives false.
bool writeHandlerLocal(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The marker text keeps a file that can't be opened apart from an empty one, and shows up in the
// output of a failed comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Flags of 0 ask for neither an upload nor a removal. Without a remote name, the target follows
// from the local path's place under the local root.
RemoteFileEntry entry(int flags, const QString &localPath, const QString &remoteName = QString())
{
    RemoteFileEntry result(flags);
    result.setLocalPath(localPath);
    result.setRemoteName(remoteName);
    return result;
}

// Kept as a thread-local object, counts the end of its thread, which frees
// such objects on its way out.
struct RemoteFileThreadEnd
{
    // Shared, so the counter is still there however late the thread ends. Null until a test hands
    // one over, and then nothing is counted.
    std::shared_ptr<std::atomic<int>> ended;
    ~RemoteFileThreadEnd()
    {
        if (ended)
            ++*ended;
    }
};

} // namespace

// QtTest calls the private slots: a slot ending in _data supplies the rows for the test of the
// same name, and init() runs again before each row.
class tst_RemoteFileHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void remotePaths_data();
    void remotePaths();
    void uploadsUnderBasePath_data();
    void uploadsUnderBasePath();
    void overwriteAndRemove_data();
    void overwriteAndRemove();
    void cancelBetweenEntries_data();
    void cancelBetweenEntries();
    void secondStartIsRefused();
    void destroyedDuringRun();
    void threadsEndWithTheHandler();
    void failures_data();
    void failures();
    void ftpWithoutLibcurlCodeUsesLibcurl();

private:
    void addProtocols();
    RemoteFileState stateFor(int protocol, const QList<RemoteFileEntry> &entries) const;
    QString sitePath(const QString &relative) const;
    // Runs the transfer and waits for its end: the finished() arguments.
    QVariantList run(RemoteFileHandler &handler, const RemoteFileState &state,
                     QList<QVariantList> *progress = nullptr);

    // Declared before the servers started with it, so it is destroyed after them.
    TestAccount m_account;
    VsftpdServer m_ftp;
    SshServer m_ssh;
    // Holds the "inst" tree that is uploaded and the known_hosts file with the SSH server's key.
    QTemporaryDir m_local;
};

void tst_RemoteFileHandler::initTestCase()
{
    QVERIFY(m_local.isValid());
    // The account comes first, since both servers are started with it; the host key can be
    // recorded only once the SSH server is up.
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    // The user accepted the server's key.
    QVERIFY(m_ssh.recordHostKey(m_local.filePath("known_hosts")));
    // The three files differ in content, so an upload that ends up under the wrong name is
    // noticed.
    QVERIFY(writeHandlerLocal(m_local.filePath("inst/index.php"), "<?php echo 1;"));
    QVERIFY(writeHandlerLocal(m_local.filePath("inst/zu-tools.php"), "<?php // tools"));
    QVERIFY(writeHandlerLocal(m_local.filePath("inst/zu/helper.php"), "<?php // helper"));
}

void tst_RemoteFileHandler::cleanupTestCase()
{
    // The servers stop before the account they use is removed.
    m_ssh.stop();
    m_ftp.stop();
    m_account.remove();
}

void tst_RemoteFileHandler::init()
{
    // Uploads without Overwrite leave an existing file alone, so a file left from the "ftp" row
    // would hide a failing upload in the "sftp" row.
    QDir(sitePath(QString())).removeRecursively();
    QVERIFY(!m_account.makeFolder("site/www").isEmpty());
}

// Each test that takes its rows from here runs twice, once for each server.
void tst_RemoteFileHandler::addProtocols()
{
    QTest::addColumn<int>("protocol");
    QTest::newRow("ftp") << Ftp;
    QTest::newRow("sftp") << Sftp;
}

RemoteFileState tst_RemoteFileHandler::stateFor(int protocol,
                                                const QList<RemoteFileEntry> &entries) const
{
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol(protocol));
    // The port decides which server is reached, so it has to match the protocol.
    info.setHost("127.0.0.1", protocol == Sftp ? m_ssh.port() : m_ftp.port());
    // The path as the server shows it; on disk it is the folder that sitePath("www") names.
    info.setPath("/site/www");
    info.setKnownHostsFile(m_local.filePath("known_hosts"));
    RemoteFileState state;
    state.setLocalRoot(m_local.filePath("inst"));
    state.setConnectionInfo(info);
    state.setEntries(entries);
    return state;
}

// Goes straight to the server's disk, so results are checked without relying on the code under
// test.
QString tst_RemoteFileHandler::sitePath(const QString &relative) const
{
    return m_account.rootPath() + "/site/" + relative;
}

// Returns the success flag, the cancelled flag and the error text. A run that takes over 30
// seconds, or that doesn't send started() and finished() exactly once, gives an empty list, which
// fails the caller's comparison.
QVariantList tst_RemoteFileHandler::run(RemoteFileHandler &handler, const RemoteFileState &state,
                                        QList<QVariantList> *progress)
{
    // The spies have to be connected before start(), as the run may send its first signals at
    // once. They are local to this call, so a handler can be run again with fresh counts.
    QSignalSpy started(&handler, &RemoteFileHandler::started);
    QSignalSpy steps(&handler, &RemoteFileHandler::progress);
    QSignalSpy finished(&handler, &RemoteFileHandler::finished);
    handler.start(state);
    // The spies are written on the run's thread, which sends its last
    // signal before the run leaves its running state: they are read after
    // that. (A spy's own wait reads its count before it starts waiting, and
    // misses a signal that comes in between.)
    if (!QTest::qWaitFor([&] { return !handler.isRunning(); }, 30000)
        || started.count() != 1 || finished.count() != 1)
        return {};
    if (progress) {
        for (const QVariantList &step : steps)
            progress->append(step);
    }
    return finished.takeFirst();
}

void tst_RemoteFileHandler::remotePaths_data()
{
    QTest::addColumn<QString>("localPath");
    QTest::addColumn<QString>("remoteName");
    QTest::addColumn<QString>("remotePath");
    QTest::newRow("under the local root") << "inst/zu/helper.php" << "" << "/site/www/zu/helper.php";
    // initTestCase() wrote a file into "inst/zu", so it exists as a folder here.
    QTest::newRow("a folder ends with a slash") << "inst/zu" << "" << "/site/www/zu/";
    // With no place under the local root and no remote name, only the base path remains.
    QTest::newRow("outside the local root") << "elsewhere/a.php" << "" << "/site/www";
    QTest::newRow("folder outside the local root") << "" << "" << "/site/www/";
    QTest::newRow("relative remote name") << "inst/index.php" << "autotests/index.php"
                                          << "/site/www/autotests/index.php";
    // A leading slash makes the remote name replace the base path instead of being added to it.
    QTest::newRow("absolute remote name") << "inst/index.php" << "/tmp/x.php" << "/tmp/x.php";
}

void tst_RemoteFileHandler::remotePaths()
{
    QFETCH(QString, localPath);
    QFETCH(QString, remoteName);
    QFETCH(QString, remotePath);
    // An empty local path stands for a folder outside the local root.
    const QString local = localPath.isEmpty() ? QDir::tempPath() : m_local.filePath(localPath);
    // Nothing is sent here, so the protocol has no bearing on the result.
    const RemoteFileState state = stateFor(Ftp, {});
    QCOMPARE(state.remotePath(entry(RemoteFileEntry::Upload, local, remoteName)), remotePath);
}

void tst_RemoteFileHandler::uploadsUnderBasePath_data()
{
    addProtocols();
}

void tst_RemoteFileHandler::uploadsUnderBasePath()
{
    QFETCH(int, protocol);
    const int upload = RemoteFileEntry::Upload | RemoteFileEntry::Overwrite;
    RemoteFileHandler handler;
    QList<QVariantList> progress;
    // Covers a file in the base folder, a remote name in a folder the server doesn't have yet, a
    // folder, a file inside that folder, and an entry without flags.
    const QVariantList end = run(handler, stateFor(protocol, {
        entry(upload, m_local.filePath("inst/index.php")),
        entry(upload, m_local.filePath("inst/zu-tools.php"), "autotests/tools.php"),
        entry(upload, m_local.filePath("inst/zu")),
        entry(upload, m_local.filePath("inst/zu/helper.php")),
        entry(0, m_local.filePath("inst/index.php"), "skipped.php"),
    }), &progress);
    QCOMPARE(end, QVariantList({true, false, QString()}));
    QCOMPARE(readFile(sitePath("www/index.php")), QByteArray("<?php echo 1;"));
    QCOMPARE(readFile(sitePath("www/autotests/tools.php")), QByteArray("<?php // tools"));
    QCOMPARE(readFile(sitePath("www/zu/helper.php")), QByteArray("<?php // helper"));
    QVERIFY(!QFile::exists(sitePath("www/skipped.php")));
    // The run opens with {0, 0}, reports each entry as it is done, and closes by repeating the
    // total. The entry without flags counts too: five entries give a total of 5, though only four
    // are sent.
    const QList<QVariantList> expected{{0, 0}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {5, 5}};
    QCOMPARE(progress, expected);
}

void tst_RemoteFileHandler::overwriteAndRemove_data()
{
    addProtocols();
}

void tst_RemoteFileHandler::overwriteAndRemove()
{
    QFETCH(int, protocol);
    // Written directly to the server's disk, so each entry below meets an existing file.
    for (const char *name : {"www/kept.php", "www/replaced.php", "www/both.php", "www/gone.php"})
        QVERIFY(writeHandlerLocal(sitePath(name), "old"));
    const QString local = m_local.filePath("inst/index.php");
    RemoteFileHandler handler;
    // One entry for each combination: upload only, upload with overwrite, all three flags, and
    // remove only.
    const QVariantList end = run(handler, stateFor(protocol, {
        entry(RemoteFileEntry::Upload, local, "kept.php"),
        entry(RemoteFileEntry::Upload | RemoteFileEntry::Overwrite, local, "replaced.php"),
        entry(RemoteFileEntry::Upload | RemoteFileEntry::Remove | RemoteFileEntry::Overwrite,
              local, "both.php"),
        entry(RemoteFileEntry::Remove, local, "gone.php"),
    }));
    QCOMPARE(end, QVariantList({true, false, QString()}));
    // An upload that finds the file present and may not overwrite it is no error: the old content
    // stays and the run still succeeds.
    QCOMPARE(readFile(sitePath("www/kept.php")), QByteArray("old"));
    QCOMPARE(readFile(sitePath("www/replaced.php")), QByteArray("<?php echo 1;"));
    // With Remove and Upload together the new file has to be there at the end, so a removal must
    // not come after the upload.
    QCOMPARE(readFile(sitePath("www/both.php")), QByteArray("<?php echo 1;"));
    QVERIFY(!QFile::exists(sitePath("www/gone.php")));
}

void tst_RemoteFileHandler::cancelBetweenEntries_data()
{
    addProtocols();
}

void tst_RemoteFileHandler::cancelBetweenEntries()
{
    QFETCH(int, protocol);
    RemoteFileHandler handler;
    // A cancel before a run leaves the next run alone.
    handler.cancel();
    QVERIFY(!handler.isCancelled());
    // Right after the first entry, on the run's own thread.
    connect(&handler, &RemoteFileHandler::progress, &handler, [&handler](int current, int) {
        // The direct connection matters: a queued call would reach the main thread later, when
        // further entries might already be sent. Here progress (0, 0) passes, (1, 3) cancels, and
        // the second and third files never arrive.
        if (current == 1)
            handler.cancel();
    }, Qt::DirectConnection);
    const int upload = RemoteFileEntry::Upload;
    const QVariantList end = run(handler, stateFor(protocol, {
        entry(upload, m_local.filePath("inst/index.php")),
        entry(upload, m_local.filePath("inst/zu-tools.php")),
        entry(upload, m_local.filePath("inst/zu/helper.php")),
    }));
    // A cancelled run still has true as its first value; the second value and the text tell it
    // from a complete one.
    QCOMPARE(end, QVariantList({true, true, QString("Aborted by user.")}));
    // The flag outlasts the run, so it can still be asked for afterwards.
    QVERIFY(handler.isCancelled());
    QVERIFY(QFile::exists(sitePath("www/index.php")));
    QVERIFY(!QFile::exists(sitePath("www/zu-tools.php")));
    QVERIFY(!QFile::exists(sitePath("www/zu/helper.php")));
}

void tst_RemoteFileHandler::secondStartIsRefused()
{
    RemoteFileHandler handler;
    QSemaphore secondStartDone;
    // The first run waits at its start until the second start was tried.
    connect(&handler, &RemoteFileHandler::started, &handler,
            [&secondStartDone] { secondStartDone.acquire(); }, Qt::DirectConnection);
    QSignalSpy finished(&handler, &RemoteFileHandler::finished);
    // Returns while the run's thread is held in the slot above, so the first run is certain to be
    // active at the second start.
    handler.start(stateFor(Ftp, {entry(RemoteFileEntry::Upload, m_local.filePath("inst/index.php"))}));
    // Has to be set up before the second start. It also makes the test fail if the warning doesn't
    // come.
    QTest::ignoreMessage(QtWarningMsg, "void RemoteFileHandler::start(const RemoteFileState&): "
                                       "Runnable is already running.");
    handler.start(stateFor(Ftp, {entry(RemoteFileEntry::Upload,
                                       m_local.filePath("inst/zu-tools.php"))}));
    // Without this the first run would stay blocked in its started() slot.
    secondStartDone.release();
    // The spy is written on the run's thread: it is read once the run has ended.
    QVERIFY(QTest::qWaitFor([&] { return !handler.isRunning(); }, 30000));
    // Leaves time for a finished() from a wrongly accepted second run to be counted.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first(), QVariantList({true, false, QString()}));
    QVERIFY(QFile::exists(sitePath("www/index.php")));
    QVERIFY(!QFile::exists(sitePath("www/zu-tools.php")));
}

void tst_RemoteFileHandler::destroyedDuringRun()
{
    // On the heap, because the test deletes it in the middle of a run.
    auto *handler = new RemoteFileHandler;
    QSemaphore firstDone;
    // The run waits after its first entry until the destruction has cancelled it.
    connect(handler, &RemoteFileHandler::progress, handler, [&firstDone, handler](int current, int) {
        // Lets the opening (0, 0) step pass; only the step after the first entry is held.
        if (current != 1)
            return;
        firstDone.release();
        QElapsedTimer waited;
        waited.start();
        // Holds back the second entry until the destructor's cancel is visible. The limit of 5
        // seconds keeps a destructor that never cancels from hanging the test.
        while (!handler->isCancelled() && waited.elapsed() < 5000)
            QThread::msleep(5);
    }, Qt::DirectConnection);
    QSignalSpy finished(handler, &RemoteFileHandler::finished);
    const int upload = RemoteFileEntry::Upload;
    handler->start(stateFor(Ftp, {entry(upload, m_local.filePath("inst/index.php")),
                                  entry(upload, m_local.filePath("inst/zu-tools.php"))}));
    // Blocks the main thread until the first file is done, so the deletion falls between the two
    // entries.
    QVERIFY(firstDone.tryAcquire(1, 30000));
    QVERIFY(handler->isRunning());
    // Cancels the run and returns once it has ended: the receivers are gone by then.
    delete handler;
    QCOMPARE(finished.count(), 0);
    QVERIFY(QFile::exists(sitePath("www/index.php")));
    QVERIFY(!QFile::exists(sitePath("www/zu-tools.php")));
}

void tst_RemoteFileHandler::threadsEndWithTheHandler()
{
    // A transfer's thread that outlived its handler would end at the
    // program's exit, its clean-up racing the TLS library's own there.
    const auto ended = std::make_shared<std::atomic<int>>(0);
    // Counts the threads that were given a marker, while "ended" counts those whose marker was
    // destroyed. Atomic, since the transfer threads write both.
    std::atomic<int> watched{0};
    {
        // The inner scope destroys the handler before the counts are compared.
        RemoteFileHandler handler;
        connect(&handler, &RemoteFileHandler::started, &handler, [ended, &watched] {
            // One object per thread, created on the run's thread thanks to the direct connection.
            // If both runs share a thread, the second finds "ended" already set and doesn't count
            // it again: one thread gives 1 and 1, two threads give 2 and 2.
            thread_local RemoteFileThreadEnd threadEnd;
            if (!threadEnd.ended) {
                threadEnd.ended = ended;
                ++watched;
            }
        }, Qt::DirectConnection);
        // Overwrite makes the second run send the file again instead of leaving the first one's
        // copy.
        const RemoteFileState state = stateFor(Ftp, {entry(
            RemoteFileEntry::Upload | RemoteFileEntry::Overwrite, m_local.filePath("inst/index.php"))});
        // One transfer after the other: the second start finds the first
        // one's thread ending.
        QCOMPARE(run(handler, state), QVariantList({true, false, QString()}));
        QCOMPARE(run(handler, state), QVariantList({true, false, QString()}));
    }
    // Without this, 0 ended threads would match 0 watched ones and the test would prove nothing.
    QVERIFY(watched > 0);
    QCOMPARE(ended->load(), watched.load());
}

void tst_RemoteFileHandler::failures_data()
{
    // The progress column holds the exact steps expected. The closing step shows how far a run
    // got: {0, 0} when no entry was begun, {2, 2} when the first of two entries failed, with no
    // {1, 2} before it.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<bool>("knownHosts");
    QTest::addColumn<QList<QVariantList>>("progress");
    // The connection is refused before anything is sent: no entry is tried.
    QTest::newRow("sftp without host keys") << Sftp << false << false
                                            << QList<QVariantList>{{0, 0}, {0, 0}};
    // The login is refused at the first entry, which stops the run.
    QTest::newRow("ftp with a wrong password") << Ftp << true << true
                                               << QList<QVariantList>{{0, 0}, {2, 2}};
}

void tst_RemoteFileHandler::failures()
{
    QFETCH(int, protocol);
    QFETCH(bool, wrongPassword);
    QFETCH(bool, knownHosts);
    QFETCH(QList<QVariantList>, progress);
    RemoteFileState state = stateFor(protocol, {
        entry(RemoteFileEntry::Upload, m_local.filePath("inst/index.php")),
        entry(RemoteFileEntry::Upload, m_local.filePath("inst/zu-tools.php"))});
    // Changed and then set back into the state below, so that only the setting under test differs
    // from a working connection.
    VFSConnectionInfo info = state.connectionInfo();
    if (wrongPassword)
        info.setPassword(m_account.password() + "-wrong");
    if (!knownHosts)
        info.setKnownHostsFile(QString());
    state.setConnectionInfo(info);
    RemoteFileHandler handler;
    QList<QVariantList> steps;
    const QVariantList end = run(handler, state, &steps);
    QCOMPARE(end.size(), 3);
    // A failure is not a cancel: both flags are false and the text gives the reason. Its wording
    // is not compared, only that there is one.
    QCOMPARE(end.at(0).toBool(), false);
    QCOMPARE(end.at(1).toBool(), false);
    QVERIFY(!end.at(2).toString().isEmpty());
    QCOMPARE(steps, progress);
    QVERIFY(!QFile::exists(sitePath("www/index.php")));
    QVERIFY(!QFile::exists(sitePath("www/zu-tools.php")));
}

void tst_RemoteFileHandler::ftpWithoutLibcurlCodeUsesLibcurl()
{
    RemoteFileState state = stateFor(Ftp, {entry(RemoteFileEntry::Upload,
                                                 m_local.filePath("inst/index.php"))});
    VFSConnectionInfo info = state.connectionInfo();
    // Replaces the protocol that stateFor() made from the int 0 with the enumerator; the upload
    // has to work just the same.
    info.setProtocol(TransferProtocol::Ftp);
    state.setConnectionInfo(info);
    RemoteFileHandler handler;
    QCOMPARE(run(handler, state), QVariantList({true, false, QString()}));
    QVERIFY(QFile::exists(sitePath("www/index.php")));
}

// The class is declared in a source file, so the moc output for its Q_OBJECT is included below.
QUILLORA_TEST_GUILESS_MAIN(tst_RemoteFileHandler)
#include "tst_remotefilehandler.moc"
