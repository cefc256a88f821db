/*
 * Runs the update check against a real web server on the loopback address and compares what the
 * dialog, the settings and the offered address hold afterwards. The fixture starts the server,
 * points the application links at it and writes an installation of version 4.2.7; init() then
 * clears the stored date, the served files and the kept change log before a test or data row.
 * Tests put files in the served folder first, then create a DialogWatcher, then call
 * checkForUpdate(), because an interactive check blocks in the dialog's own event loop and the
 * watcher's timer is what ends it. A silent check returns at once, so its tests wait for a visible
 * effect such as the stored date.
 */
#include "model/settings/applicationsettings.h"
#include "app/shell/appversionmanager.h"
#include "app/settings/uiupdate.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "core/foundation/applicationlinks.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Writes the whole file, making its folder first.
bool writeFile(const QString &path, const QByteArray &content)
{
    return QDir().mkpath(QFileInfo(path).path()) && TestFiles::writeText(path, content);
}

const QString ChangesName = QStringLiteral("trelmatic4-changes_en.html");
// The text names 4.3.0, so a test comparing with it has to serve 4.3.0 as the version found.
const QString NewVersion =
    QStringLiteral("A new version is available (4.3.0).\nClick on \"Details\" for more informations.");
const QString UpToDate = QStringLiteral("You own the last version of trelmatic!");
const QString Unreachable = QStringLiteral("Can't contact update server !");
const QString NoChanges = QStringLiteral("Can't get the changes file.");

QByteArray versionList(const QString &entries, const QString &root = "trelmatic_version")
{
    // Both values go through one arg() call, so a percent sign followed by a digit inside the
    // entries is not taken for a placeholder. The root name fills %1 in the opening and the
    // closing tag.
    return QStringLiteral("<?xml version=\"1.0\"?>\n<%1><version_list>%2</version_list></%1>\n")
        .arg(root, entries)
        .toUtf8();
}

// An empty os leaves the entry open to the platform running the test, while the tests use "mac"
// for an entry that must be skipped. The default address is plain http, which the manager does not
// open as a download.
QString versionEntry(const QString &number, bool notify, const QString &os = QString(),
              const QString &url = QStringLiteral("http://127.0.0.1/setup.bin"))
{
    return QStringLiteral("<OBJECT><os val=\"%1\"/><number val=\"%2\"/>"
                          "<auto_notification val=\"%3\"/><url val=\"%4\"/></OBJECT>")
        .arg(os, number, notify ? "true" : "false", url);
}

QPointer<UIUpdate> visibleUpdateDialog()
{
    // The top-level widgets include hidden ones, so a dialog that was created but not shown yet,
    // or already closed, is passed over.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<UIUpdate *>(widget)) {
            if (dialog->isVisible())
                return dialog;
        }
    }
    return nullptr;
}

// Watches for the update dialog while a modal loop runs: once the check
// shows its outcome, records what the dialog shows and closes it.
class DialogWatcher : public QObject
{
public:
    // The predicate is called about every 20 ms while a dialog is visible, and its first true ends
    // the watch. It may also act on the dialog, as acceptingDownloadAsksToClose() does with its
    // click.
    explicit DialogWatcher(std::function<bool(UIUpdate *)> settled)
        : m_settled(std::move(settled))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogWatcher::poll);
        m_timer.start(20);
        m_clock.start();
    }

    bool seen = false;
    bool closed = false;
    QString message;
    QString details;
    bool downloadEnabled = false;
    QString downloadText;

private:
    void poll()
    {
        UIUpdate *dialog = visibleUpdateDialog();
        if (!dialog)
            return;
        seen = true;
        if (!m_settled(dialog)) {
            // A dialog that never shows an outcome must not hang the test.
            if (m_clock.hasExpired(10000)) {
                m_timer.stop();
                dialog->reject();
            }
            return;
        }
        // Everything is copied out before reject(), since the dialog's loop ends with it and the
        // test can no longer count on the dialog being there.
        message = dialog->findChild<QLabel *>("lMessage")->text();
        details = dialog->findChild<QTextEdit *>("teDetails")->toPlainText();
        QPushButton *download =
            dialog->findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok);
        downloadEnabled = download->isEnabled();
        downloadText = download->text();
        // Stopped before the dialog closes, so that a later dialog cannot overwrite what was
        // recorded.
        m_timer.stop();
        dialog->reject();
        closed = true;
    }

    std::function<bool(UIUpdate *)> m_settled;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

// The message for a missing change log counts as details too, so this turns true whether the log
// arrived or failed.
bool showsDetails(UIUpdate *dialog)
{
    return !dialog->findChild<QTextEdit *>("teDetails")->toPlainText().isEmpty();
}

} // namespace

class TestAppVersionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void silentNewerWithoutNotificationShowsNothing();
    void silentNewerWithNotificationShowsTheChanges();
    void changesWithoutMarkerKeepTheCopy();
    void interactiveUpToDateUsesTheKeptChanges();
    void interactiveFailures_data();
    void interactiveFailures();
    void silentFailureStoresNothing();
    void closedDialogStillStoresTheDate();
    void acceptingDownloadAsksToClose();
    void offeredDownloadUrl_data();
    void offeredDownloadUrl();

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    void serve(const QString &name, const QByteArray &content);
    QString served(const QString &name) const { return m_base + name; }

    // Declared before the server process, so it is destroyed after it: the folder is not removed
    // while a process member still exists to serve it.
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_base;
};

void TestAppVersionManager::initTestCase()
{
    // The settings path, the home folders and the data folder are all redirected before the first
    // manager exists, which keeps the user's own files out of the test.
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
    qputenv("HOME", path("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path("home/.config").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(path("data"));

    // The installation: version 4.2.7, run from its own folder.
    QVERIFY(writeFile(path("install/datas/products/version_changes/trelmatic4-version.xml"),
                                 versionList(versionEntry("4.2.7", false))));
    QVERIFY(QDir::setCurrent(path("install")));

    QVERIFY(QDir().mkpath(path("site/resources")));
    const QString python = QStandardPaths::findExecutable("python3");
    QVERIFY2(!python.isEmpty(), "python3 is needed for the web server");
    m_server.setProgram(python);
    // Port 0 lets the system pick a free port, so parallel runs do not collide. Without -u, Python
    // would hold back the line naming the port, as its output goes to a pipe.
    m_server.setArguments({"-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory",
                           path("site")});
    // Python's server logs requests on standard error; kept apart, they do not mix with the port
    // line read below.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start();
    QVERIFY(m_server.waitForStarted());
    const QRegularExpression portLine("port (\\d+)");
    QByteArray output;
    // Each try appends only what arrived since the last one, so the line is found even if it comes
    // after other output. The extra parentheses keep the comma from splitting the macro's
    // arguments.
    QTRY_VERIFY_WITH_TIMEOUT((output += m_server.readAllStandardOutput(),
                              portLine.match(QString::fromUtf8(output)).hasMatch()),
                             60000);
    const QString port = portLine.match(QString::fromUtf8(output)).captured(1);
    m_base = QStringLiteral("http://127.0.0.1:%1/resources/").arg(port);

    setApplicationLink("resources", m_base);
    setApplicationLink("version", served("trelmatic4-version.xml"));
    setApplicationLink("changelog", served(ChangesName));
    setApplicationLink("download_url", QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

void TestAppVersionManager::init()
{
    // An invalid date stands for no successful check, so a valid one later can only come from the
    // running test.
    ApplicationSettings::instance().setLastSuccessfulCheckingUpdate(QDateTime());
    // Removing a file that is not there merely returns false, which is ignored on purpose: most
    // tests leave some of these absent.
    QFile::remove(path("site/resources/trelmatic4-version.xml"));
    QFile::remove(path("site/resources/") + ChangesName);
    QFile::remove(UIUpdate::changesCopyFolder() + ChangesName);
}

void TestAppVersionManager::cleanupTestCase()
{
    m_server.kill();
    // Waits for the process to end, so that it is gone before the QProcess and the served folder
    // are destroyed.
    m_server.waitForFinished();
}

void TestAppVersionManager::serve(const QString &name, const QByteArray &content)
{
    // A failing QVERIFY leaves only this helper. The failure is recorded, but the calling test
    // runs on.
    QVERIFY(writeFile(path("site/resources/") + name, content));
}

void TestAppVersionManager::silentNewerWithoutNotificationShowsNothing()
{
    // 4.3.0 is newer than the installed 4.2.7, so only the false notification flag keeps the
    // dialog away.
    serve("trelmatic4-version.xml", versionList(versionEntry("4.3.0", false)));
    AppVersionManager manager;
    manager.checkForUpdate(false);
    // The stored date is the sign that the answer was compared. The events processed next give a
    // dialog queued by that comparison its chance to appear before its absence is checked.
    QTRY_VERIFY(ApplicationSettings::instance().lastSuccessfulCheckingUpdate().isValid());
    QCoreApplication::processEvents();
    QVERIFY(!visibleUpdateDialog());
    QVERIFY(!manager.findChild<UIUpdate *>());
    // Stored in the file as well.
    const QByteArray saved = TestFiles::readText(path("data/settings.xml"));
    // Matches only the first digit of the year, so the test does not depend on the day it runs.
    QVERIFY(saved.contains("<last_successfull_checking_update val=\"2"));
}

void TestAppVersionManager::silentNewerWithNotificationShowsTheChanges()
{
    const QByteArray changes = "<html><body><p>CHANGES MARKER</p><p>Faster pages.</p></body></html>";
    serve(ChangesName, changes);
    // The first usable entry counts, whatever follows it.
    serve("trelmatic4-version.xml",
          versionList(versionEntry("9.0.0", true, "mac") + versionEntry("4.3.0", true) + versionEntry("4.1.0", true)));

    DialogWatcher watcher([](UIUpdate *dialog) { return showsDetails(dialog); });
    AppVersionManager manager;
    manager.checkForUpdate(false);
    QTRY_VERIFY_WITH_TIMEOUT(watcher.closed, 60000);
    QCOMPARE(watcher.message, NewVersion);
    QVERIFY(watcher.downloadEnabled);
    QVERIFY(watcher.details.contains("Faster pages."));
    // 9.0.0 is higher but meant for another system, and 4.1.0 comes after the match, so 4.3.0 is
    // the one offered.
    QCOMPARE(manager.offeredVersion().number(), QStringLiteral("4.3.0"));
    QCOMPARE(TestFiles::readText(UIUpdate::changesCopyFolder() + ChangesName), changes);
    // Offered over plain http: the downloads page is opened instead.
    QCOMPARE(manager.offeredDownloadUrl(), QUrl(applicationLink("download_url")));
}

void TestAppVersionManager::changesWithoutMarkerKeepTheCopy()
{
    // The server answers this request successfully; only the missing marker makes the page unfit
    // as a change log.
    serve(ChangesName, "<html><body><p>Maintenance page</p></body></html>");
    serve("trelmatic4-version.xml", versionList(versionEntry("4.3.0", true)));
    const QByteArray kept = "<p>changes marker</p><p>Earlier changes.</p>";
    QVERIFY(writeFile(UIUpdate::changesCopyFolder() + ChangesName, kept));

    DialogWatcher watcher([](UIUpdate *dialog) { return showsDetails(dialog); });
    AppVersionManager manager;
    manager.checkForUpdate(false);
    QTRY_VERIFY_WITH_TIMEOUT(watcher.closed, 60000);
    QCOMPARE(watcher.message, NewVersion);
    // The kept copy is not shown in place of the new version's changes, and the next check
    // confirms that it was not overwritten either.
    QCOMPARE(watcher.details, NoChanges);
    QCOMPARE(TestFiles::readText(UIUpdate::changesCopyFolder() + ChangesName), kept);
}

void TestAppVersionManager::interactiveUpToDateUsesTheKeptChanges()
{
    serve("trelmatic4-version.xml", versionList(versionEntry("4.2.7", true)));
    // Only the kept copy holds this text: the server has no change log.
    QVERIFY(writeFile(UIUpdate::changesCopyFolder() + ChangesName,
                                 "<p>changes marker</p><p>Kept copy.</p>"));

    DialogWatcher watcher([](UIUpdate *dialog) { return showsDetails(dialog); });
    AppVersionManager manager;
    manager.checkForUpdate(true);
    // No waiting is needed: an interactive check returns only after its dialog has closed.
    QVERIFY(watcher.closed);
    QCOMPARE(watcher.message, UpToDate);
    QVERIFY(!watcher.downloadEnabled);
    QCOMPARE(watcher.downloadText, QStringLiteral("Download"));
    QVERIFY(watcher.details.contains("Kept copy."));
    QVERIFY(ApplicationSettings::instance().lastSuccessfulCheckingUpdate().isValid());
}

void TestAppVersionManager::interactiveFailures_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("served");
    QTest::newRow("no list on the server") << QByteArray() << false;
    // The entry itself is usable here; only the outermost element has the wrong name, with a
    // second version_list nested inside it.
    QTest::newRow("another root") << versionList(versionEntry("4.3.0", true), "version_list") << true;
    QTest::newRow("not XML") << QByteArray("4.3.0") << true;
    // "4.3" lacks its third part and 4.4.0 is for another system, so neither entry is left to
    // compare.
    QTest::newRow("no usable entry")
        << versionList(versionEntry("4.3", true) + versionEntry("4.4.0", true, "mac")) << true;
}

void TestAppVersionManager::interactiveFailures()
{
    QFETCH(QByteArray, list);
    // This local hides the method of the same name for the rest of the function.
    QFETCH(bool, served);
    if (served)
        serve("trelmatic4-version.xml", list);

    // Waits for the message and the details together, as one can be set while the other is still
    // pending.
    DialogWatcher watcher([](UIUpdate *dialog) {
        return dialog->findChild<QLabel *>("lMessage")->text() == Unreachable
               && showsDetails(dialog);
    });
    AppVersionManager manager;
    manager.checkForUpdate(true);
    QVERIFY(watcher.closed);
    QVERIFY(!watcher.downloadEnabled);
    // Neither the server nor a kept copy has a change log.
    QCOMPARE(watcher.details, NoChanges);
    QVERIFY(!ApplicationSettings::instance().lastSuccessfulCheckingUpdate().isValid());
}

void TestAppVersionManager::silentFailureStoresNothing()
{
    serve("trelmatic4-version.xml", versionList(versionEntry("4.3", true)));
    AppVersionManager manager;
    manager.checkForUpdate(false);
    // The download deletes itself once it has reported.
    QTRY_VERIFY(manager.children().isEmpty());
    QVERIFY(!visibleUpdateDialog());
    QVERIFY(!ApplicationSettings::instance().lastSuccessfulCheckingUpdate().isValid());
}

void TestAppVersionManager::closedDialogStillStoresTheDate()
{
    // The dialog is gone before the answer arrives: nothing is shown, the
    // comparison still counts.
    serve("trelmatic4-version.xml", versionList(versionEntry("4.3.0", true)));
    AppVersionManager manager;
    // Queued before the check, so it fires once the dialog's own loop runs. The server's answer
    // needs further turns of the loop and finds the dialog closed.
    QTimer::singleShot(0, [] {
        if (UIUpdate *dialog = visibleUpdateDialog())
            dialog->reject();
    });
    manager.checkForUpdate(true);
    QTRY_VERIFY(ApplicationSettings::instance().lastSuccessfulCheckingUpdate().isValid());
    QCoreApplication::processEvents();
    QVERIFY(!visibleUpdateDialog());
}

void TestAppVersionManager::acceptingDownloadAsksToClose()
{
    // The flag is false and the version is still offered: it holds back silent checks, not one the
    // user asked for.
    serve("trelmatic4-version.xml", versionList(versionEntry("4.3.0", false)));
    AppVersionManager manager;
    QSignalSpy closeRequests(&manager, &AppVersionManager::sig_have_to_close_app);
    DialogWatcher watcher([](UIUpdate *dialog) {
        QPushButton *download =
            dialog->findChild<QDialogButtonBox *>("dbbButtons")->button(QDialogButtonBox::Ok);
        // The button is disabled until a newer version is known, so the watcher tries again at its
        // next tick.
        if (!download->isEnabled())
            return false;
        // The click is handled before it returns. The watcher then still reads the texts and
        // rejects the accepted dialog, which must not change the single close request.
        download->click();
        return true;
    });
    manager.checkForUpdate(true);
    QCOMPARE(closeRequests.count(), 1);
    QCOMPARE(watcher.message, NewVersion);
}

void TestAppVersionManager::offeredDownloadUrl_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("opened");
    // Only https on the host of the download_url link is opened as offered; the port plays no
    // part, as this address has none. The other rows each break one condition and fall back to the
    // downloads page.
    QTest::newRow("https on the product's site") << "https://127.0.0.1/setup.bin" << true;
    QTest::newRow("plain http") << "http://127.0.0.1/setup.bin" << false;
    QTest::newRow("another host") << "https://elsewhere.example/setup.bin" << false;
    QTest::newRow("local program") << "file:///bin/sh" << false;
    QTest::newRow("no address") << "" << false;
}

void TestAppVersionManager::offeredDownloadUrl()
{
    QFETCH(QString, offered);
    QFETCH(bool, opened);
    AppVersionManager manager;
    // A silent check of an announced version offers it.
    manager.downloadFinished(true, versionList(versionEntry("4.3.0", true, QString(), offered)));
    // Dismissed before it is run.
    QPointer<UIUpdate> dialog;
    // visibleUpdateDialog() would miss this dialog, which exists but has not been shown yet.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *update = qobject_cast<UIUpdate *>(widget))
            dialog = update;
    }
    QVERIFY(dialog);
    // Deleted before events are processed, so the pending run finds no dialog and the test does
    // not block in a modal loop.
    delete dialog;
    QCoreApplication::processEvents();
    // The version keeps the address exactly as listed, even a refused one; the choice is made in
    // offeredDownloadUrl().
    QCOMPARE(manager.offeredVersion().url(), offered);
    QCOMPARE(manager.offeredDownloadUrl(),
             opened ? QUrl(offered) : QUrl(applicationLink("download_url")));
}

QUILLORA_TEST_MAIN(TestAppVersionManager)
#include "tst_appversionmanager.moc"
