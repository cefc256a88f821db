/*
 * Checks which program OvBrowserLauncher starts, with which argument, and when it ends it again,
 * without touching the desktop's real browser. Shell scripts act as browsers: each leaves a file
 * named after itself and its pid in "runs", which runsOf() reads back and waitForRuns() polls.
 * PATH and the XDG folders point into a temporary folder, so a test decides what counts as default
 * browser by what it puts there. Pids seen by waitForRuns() are collected in m_started, and
 * cleanup() kills what is still running. The last test covers CommandLineArguments and starts no
 * process.
 */
#include "core/foundation/commandlinearguments.h"
#include "core/foundation/ovbrowserlauncher.h"

#include "support/standinprogram.h"
#include "support/testprogram.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace {

struct BrowserRun
{
    qint64 pid = 0;
    QStringList arguments;
};

bool isAlive(qint64 pid)
{
    // Signal 0 is not delivered; kill() just tells whether the process exists. An error other than
    // ESRCH, such as a missing permission, still means that it does. A zombie counts as alive
    // until it is reaped. Pids of 1 and below are left out, because 0 and negative values address
    // process groups.
    return pid > 1 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

// QDesktopServices calls handle() by its name, so it has to stay a slot with this signature.
class UrlHandler : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void handle(const QUrl &url) { urls.append(url); }
};

} // namespace

class tst_BrowserLauncher : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // PATH as it was before the tests, put back after each of them.
    QByteArray m_originalPath;
    // Pids to kill in cleanup(). waitForRuns() alone adds to it, so a browser whose run was never
    // waited for is not ended there.
    QList<qint64> m_started;

    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // A stand-in browser that records its pid and arguments, then stays
    // running like a real browser.
    QString makeBrowser(const QString &name)
    {
        const QString program = path(QStringLiteral("bin/") + name);
        const QByteArray runs = path(QStringLiteral("runs")).toLocal8Bit();
        const bool ok = writeStandInProgram(
            program, "record='" + runs + "/" + name.toLocal8Bit() + "'-$$\n"
                     // Written aside and renamed, so a reader never sees half a record.
                     "partial='" + runs + "/.partial'-$$\n"
                     "printf '%s\\0' \"$@\" > \"$partial\"\n"
                     "/bin/mv \"$partial\" \"$record\"\n"
                     "exec /bin/sleep 60");
        return ok ? program : QString();
    }

    // Runs recorded so far for one stand-in program, in no particular order.
    QList<BrowserRun> runsOf(const QString &name) const
    {
        QList<BrowserRun> result;
        const QDir runs(path(QStringLiteral("runs")));
        // The partial records start with a dot, so neither this pattern nor the listing without
        // hidden files picks them up.
        for (const QString &file : runs.entryList({name + QStringLiteral("-*")}, QDir::Files)) {
            QFile f(runs.filePath(file));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            BrowserRun run;
            // "xdg-open-1234" gives 1234: the name and one dash are skipped, whatever dashes the
            // name itself has.
            run.pid = file.mid(name.size() + 1).toLongLong();
            const QByteArray content = f.readAll();
            // Each argument ends with a NUL, so "a", NUL, "b", NUL splits into "a", "b" and an
            // empty rest, which is dropped below. An empty argument in between is kept.
            for (const QByteArray &arg : content.split('\0'))
                run.arguments.append(QString::fromLocal8Bit(arg));
            run.arguments.removeLast(); // after the final NUL
            result.append(run);
        }
        return result;
    }

    // Waits up to 10 seconds for at least count runs. More may come back, so callers compare the
    // size themselves.
    QList<BrowserRun> waitForRuns(const QString &name, int count)
    {
        // The caller checks the runs that arrived, fewer ones included.
        const bool allArrived = QTest::qWaitFor([&] { return runsOf(name).size() >= count; }, 10000);
        Q_UNUSED(allArrived)
        const QList<BrowserRun> runs = runsOf(name);
        // A second call for the same name lists the earlier runs again; their pids are not added
        // twice.
        for (const BrowserRun &run : runs) {
            if (!m_started.contains(run.pid))
                m_started.append(run.pid);
        }
        return runs;
    }

private slots:
    // Runs once before all tests. The changed environment is inherited by the programs the tests
    // start.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(path(QStringLiteral("bin"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("empty"))));
        m_originalPath = qgetenv("PATH");
        // The desktop's own browser must never be found by these tests.
        qputenv("XDG_DATA_HOME", path(QStringLiteral("empty")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", path(QStringLiteral("empty")).toLocal8Bit());
    }

    // Runs before each data row. An empty "runs" makes the counts start at zero, and an empty
    // "tools" leaves no xdg-open or xdg-settings to be found. The "bin" folder is kept.
    void init()
    {
        QDir(path(QStringLiteral("runs"))).removeRecursively();
        QVERIFY(QDir().mkpath(path(QStringLiteral("runs"))));
        // Default browser: only what a test puts into "tools".
        QDir(path(QStringLiteral("tools"))).removeRecursively();
        QVERIFY(QDir().mkpath(path(QStringLiteral("tools"))));
        qputenv("PATH", path(QStringLiteral("tools")).toLocal8Bit());
    }

    // Runs after each data row, failed ones included, so a test may return early and leave its
    // browsers behind.
    void cleanup()
    {
        // Stand-in browsers left running by a test (started by it, ended by pid).
        for (qint64 pid : qAsConst(m_started)) {
            if (pid > 1 && isAlive(pid))
                ::kill(pid_t(pid), SIGKILL);
        }
        // Their process objects see them end, and go, on the event loop. One
        // the system started for the desktop's URL handler may stay a zombie
        // of another parent's: it is not waited for longer.
        const bool allEnded = QTest::qWaitFor([this] {
            return std::none_of(m_started.cbegin(), m_started.cend(), isAlive);
        }, 5000);
        Q_UNUSED(allEnded)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The system may give an ended pid to another process, so none is kept for the next test.
        m_started.clear();
        qputenv("PATH", m_originalPath);
    }

    void chosenBrowserGetsTheTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("argument");

        QTest::newRow("web address") << QStringLiteral("http://example.org/a?b=c")
                                     << QStringLiteral("http://example.org/a?b=c");
        // Neither scheme nor host is put into lower case: a web address is handed on as written.
        QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://Example.org/Index.html")
                                           << QStringLiteral("HTTPS://Example.org/Index.html");
        QTest::newRow("local file") << QStringLiteral("/srv/site/index.html")
                                    << QStringLiteral("file:///srv/site/index.html");
        // The blank becomes %20, é its two UTF-8 bytes %C3%A9, and # becomes %23, since a bare #
        // would start a fragment and cut the file name.
        QTest::newRow("local file with blank, accent and #")
            << QStringLiteral("/srv/my site/été #1.html")
            << QStringLiteral("file:///srv/my%20site/%C3%A9t%C3%A9%20%231.html");
    }

    void chosenBrowserGetsTheTarget()
    {
        QFETCH(QString, target);
        QFETCH(QString, argument);

        const QString browser = makeBrowser(QStringLiteral("chosen"));
        QVERIFY(!browser.isEmpty());
        OvBrowserLauncher launcher;
        QVERIFY(launcher.open(target, browser));
        const QList<BrowserRun> runs = waitForRuns(QStringLiteral("chosen"), 1);
        QCOMPARE(runs.size(), 1);
        // One argument exactly: a path with a blank must not fall apart into two.
        QCOMPARE(runs.first().arguments, QStringList{argument});
        launcher.closeProcess();
    }

    void unusableChoiceFallsBackToTheDefaultBrowser_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("empty") << QString();
        // The paths are made up here, but the plain file is created in the test itself, which runs
        // after this function.
        QTest::newRow("missing") << path(QStringLiteral("bin/no-such-browser"));
        QTest::newRow("not executable") << path(QStringLiteral("bin/plain-file"));
        QTest::newRow("folder") << path(QStringLiteral("bin"));
    }

    void unusableChoiceFallsBackToTheDefaultBrowser()
    {
        QFETCH(QString, program);

        // Opening for writing creates the file without the right to execute it.
        QFile plain(path(QStringLiteral("bin/plain-file")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString fallback = makeBrowser(QStringLiteral("xdg-open"));
        // Moved to the one folder in PATH, where it can be found by name. rename() does not
        // overwrite, so this relies on init() having emptied "tools".
        QVERIFY(QFile::rename(fallback, path(QStringLiteral("tools/xdg-open"))));

        OvBrowserLauncher launcher;
        QVERIFY(launcher.open(QStringLiteral("/srv/site/page.html"), program));
        const QList<BrowserRun> runs = waitForRuns(QStringLiteral("xdg-open"), 1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments, QStringList{QStringLiteral("file:///srv/site/page.html")});
        launcher.closeProcess();
    }

    void desktopDefaultBrowserIsUsed()
    {
        const QString browser = makeBrowser(QStringLiteral("desktopbrowser"));
        QVERIFY(writeStandInProgram(path(QStringLiteral("tools/xdg-settings")),
                                    "echo quillora-test.desktop"));
        const QString apps = path(QStringLiteral("share/applications"));
        QVERIFY(QDir().mkpath(apps));
        QFile desktop(apps + QStringLiteral("/quillora-test.desktop"));
        QVERIFY(desktop.open(QIODevice::WriteOnly));
        // %u is the desktop entry's place for the address; the browser must receive the address
        // instead of it.
        desktop.write("[Desktop Entry]\nType=Application\nExec=" + browser.toLocal8Bit() + " %u\n");
        desktop.close();
        qputenv("XDG_DATA_HOME", path(QStringLiteral("share")).toLocal8Bit());

        OvBrowserLauncher launcher;
        const bool opened = launcher.openWithDefaultBrowser(QStringLiteral("http://127.0.0.1:8080/"));
        // Put back before the first check that can leave the test, or later tests would find this
        // desktop entry.
        qputenv("XDG_DATA_HOME", path(QStringLiteral("empty")).toLocal8Bit());
        QVERIFY(opened);
        const QList<BrowserRun> runs = waitForRuns(QStringLiteral("desktopbrowser"), 1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments, QStringList{QStringLiteral("http://127.0.0.1:8080/")});
        launcher.closeProcess();
    }

    void withoutAnyBrowserTheUrlHandlerIsAsked_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("file") << QStringLiteral("/srv/a b.html") << QStringLiteral("file")
                              << QUrl::fromLocalFile(QStringLiteral("/srv/a b.html"));
        QTest::newRow("web") << QStringLiteral("https://example.org/x") << QStringLiteral("https")
                             << QUrl(QStringLiteral("https://example.org/x"));
    }

    void withoutAnyBrowserTheUrlHandlerIsAsked()
    {
        QFETCH(QString, target);
        QFETCH(QString, scheme);
        QFETCH(QUrl, url);

        UrlHandler handler;
        // "tools" is empty here and no program is chosen, so the URL handler is what remains.
        QDesktopServices::setUrlHandler(scheme, &handler, "handle");
        OvBrowserLauncher launcher;
        const bool opened = launcher.open(target, QString());
        // QDesktopServices keeps a pointer to the local handler, so it is taken out before a
        // failing check can end the function.
        QDesktopServices::unsetUrlHandler(scheme);
        QVERIFY(opened);
        // Compared without a wait: the handler must have been called once by the time open()
        // returned.
        QCOMPARE(handler.urls, QList<QUrl>{url});
    }

    void secondOpenEndsTheFirstBrowser_data()
    {
        // Both rows expect the same outcome: the first browser is gone once the second one is
        // open, whichever way it is ended.
        QTest::addColumn<bool>("terminatePrevious");
        QTest::newRow("terminate first") << true;
        QTest::newRow("close only") << false;
    }

    void secondOpenEndsTheFirstBrowser()
    {
        QFETCH(bool, terminatePrevious);
        const QString browser = makeBrowser(QStringLiteral("twice"));
        OvBrowserLauncher launcher;
        launcher.setTerminatePrevious(terminatePrevious);
        QVERIFY(launcher.open(QStringLiteral("http://one.example/"), browser));
        const qint64 first = waitForRuns(QStringLiteral("twice"), 1).first().pid;
        QVERIFY(isAlive(first));

        QVERIFY(launcher.open(QStringLiteral("http://two.example/"), browser));
        // The first run's record is still in the folder, so two are awaited, not one.
        const QList<BrowserRun> runs = waitForRuns(QStringLiteral("twice"), 2);
        QCOMPARE(runs.size(), 2);
        // The list has no order, so the second run is told apart by its pid.
        const BrowserRun second = runs.at(0).pid == first ? runs.at(1) : runs.at(0);
        QCOMPARE(second.arguments, QStringList{QStringLiteral("http://two.example/")});
        // Checked at once, without a wait: open() must have ended the first process and reaped it
        // too, as a zombie would still count as alive. The same holds for closeProcess() below.
        QVERIFY(!isAlive(first));
        QVERIFY(isAlive(second.pid));

        launcher.closeProcess();
        QVERIFY(!isAlive(second.pid));
        launcher.closeProcess(); // nothing left to close
    }

    void failingBrowserIsReported_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("reason");
        // What it said last.
        QTest::newRow("refusing")
            << QByteArray("echo 'first line' >&2\necho ' Running as root is not supported. ' >&2\nexit 1")
            << "Running as root is not supported.";
        // With no output, the reason is made of the program's file name and its exit code.
        QTest::newRow("silent") << QByteArray("exit 2") << "silent ended with the code 2.";
        // The script kills itself; the number reported is then that of the signal, 9.
        QTest::newRow("killed") << QByteArray("kill -9 $$") << "silent ended with the code 9.";
    }

    void failingBrowserIsReported()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, reason);
        const QString browser = path(QStringLiteral("bin/silent"));
        QVERIFY(writeStandInProgram(browser, script));
        OvBrowserLauncher launcher;
        QSignalSpy failed(&launcher, &OvBrowserLauncher::launchFailed);
        // open() succeeds because the program did start; its failure is reported later by the
        // signal, which the spy above is already waiting for.
        QVERIFY(launcher.open(QStringLiteral("http://127.0.0.1:8080/"), browser));
        QTRY_COMPARE(failed.size(), 1);
        // The signal carries the target first, then the reason.
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("http://127.0.0.1:8080/"));
        QCOMPARE(failed.first().at(1).toString(), reason);
    }

    void closedBrowserIsNoFailure()
    {
        const QString browser = makeBrowser(QStringLiteral("closed"));
        OvBrowserLauncher launcher;
        QSignalSpy failed(&launcher, &OvBrowserLauncher::launchFailed);
        QVERIFY(launcher.open(QStringLiteral("http://one.example/"), browser));
        const qint64 pid = waitForRuns(QStringLiteral("closed"), 1).first().pid;
        launcher.closeProcess();
        QTRY_VERIFY(!isAlive(pid));
        // Delivers events still pending from the process's end, so that a late failure signal
        // would be counted below.
        QCoreApplication::processEvents();
        QCOMPARE(failed.size(), 0);
    }

    void staticOpenLeavesTheBrowserRunning()
    {
        const QString fallback = makeBrowser(QStringLiteral("xdg-open"));
        QVERIFY(QFile::rename(fallback, path(QStringLiteral("tools/xdg-open"))));
        OvBrowserLauncher::openUrl(QStringLiteral("http://example.org/help"));
        OvBrowserLauncher::openUrl(QStringLiteral("/srv/doc.html"), true);
        const QList<BrowserRun> runs = waitForRuns(QStringLiteral("xdg-open"), 2);
        QCOMPARE(runs.size(), 2);
        QStringList seen;
        for (const BrowserRun &run : runs)
            seen += run.arguments;
        // The runs come in no particular order, so the arguments are sorted before the comparison;
        // "file" goes before "http".
        seen.sort();
        QCOMPARE(seen, (QStringList{QStringLiteral("file:///srv/doc.html"),
                                    QStringLiteral("http://example.org/help")}));
        // The launchers are gone; the browsers they started are not.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Gives a browser that was ended along with its launcher time to disappear before the
        // check.
        QTest::qWait(50);
        for (const BrowserRun &run : runs)
            QVERIFY(isAlive(run.pid));
    }

    void commandLineArguments_data()
    {
        QTest::addColumn<QByteArrayList>("argv");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("has");
        QTest::addColumn<QString>("value");

        // The option is found whatever its case, and its value comes back in lower case: "FR"
        // gives "fr".
        QTest::newRow("value after option")
            << QByteArrayList{"app", "-lang", "FR"} << QStringLiteral("-Lang") << true
            << QStringLiteral("fr");
        // The option is there, but nothing follows it, so its value is empty.
        QTest::newRow("option last") << QByteArrayList{"app", "-lang"} << QStringLiteral("-lang")
                                     << true << QString();
        QTest::newRow("program path is not an argument")
            << QByteArrayList{"app", "-lang", "fr"} << QStringLiteral("APP") << false << QString();
        QTest::newRow("first occurrence wins")
            << QByteArrayList{"app", "-x", "1", "-x", "2"} << QStringLiteral("-X") << true
            << QStringLiteral("1");
        QTest::newRow("absent") << QByteArrayList{"app", "-a", "b"} << QStringLiteral("-c") << false
                                << QString();
        // The bytes are "ÉTÉ" in UTF-8. They have to be decoded before the change to lower case,
        // or the accented letters would stay as they are.
        QTest::newRow("UTF-8 argument")
            << QByteArrayList{"app", "-site", "\xc3\x89T\xc3\x89"} << QStringLiteral("-site") << true
            << QStringLiteral("été");
        QTest::newRow("no arguments") << QByteArrayList{"app"} << QStringLiteral("-lang") << false
                                      << QString();
    }

    void commandLineArguments()
    {
        QFETCH(QByteArrayList, argv);
        QFETCH(QString, option);
        QFETCH(bool, has);
        QFETCH(QString, value);

        // The pointers lead into the byte arrays of argv, which stay unchanged while raw is in
        // use.
        std::vector<const char *> raw;
        for (const QByteArray &arg : argv)
            raw.push_back(arg.constData());
        // Ends the list as main()'s argv does. The null is not counted: "app", "-lang", "FR" make
        // four pointers, a count of 3 and, without the program path, 2 arguments.
        raw.push_back(nullptr);
        const CommandLineArguments args(int(argv.size()), raw.data());
        QCOMPARE(args.arguments().size(), argv.size() - 1);
        QCOMPARE(args.hasOption(option), has);
        QCOMPARE(args.optionValue(option), value);
    }
};

QUILLORA_TEST_MAIN(tst_BrowserLauncher)
#include "tst_browserlauncher.moc"
