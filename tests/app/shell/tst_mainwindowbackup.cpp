/*
 * Runs the main window's backup, restore and import commands from the menu action to the files on
 * disk. init gives each test a new home and data folder, and openDemo fills them with the web
 * space Demo, opens its first site in a window and starts a dialog watcher. A test then sets a
 * handler that answers the dialogs, triggers an action, and compares archives, stored settings and
 * window state afterwards. The handler has to be set before the trigger, because the command runs
 * its dialogs inside that call. "version.txt" tells whether a site's content was replaced.
 */
#include "app/shell/sitesession.h"
#include "model/settings/applicationsettings.h"
#include "app/settings/backupmanager.h"
#include "app/shell/mainwindow.h"
#include "app/settings/uibackupmanager.h"
#include "model/settings/usersettings.h"
#include "model/resources/currentwebspace.h"
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "model/resources/webspacesession.h"
#include "model/publication/customconnexionsettings.h"
#include "support/modaldialogwatcher.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_mainwindow.h"
#include "editor/panels/webpageselectorcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <memory>

using TestFiles::readText;
using TestFiles::writeText;

namespace {

// A site with one page; "version.txt" tells which copy it is.
void makeBackupSite(const QString &root, const QByteArray &version)
{
    SiteFiles::writeCurrentSite(root);
    // The file name is appended as it is, so root has to end with a slash.
    writeText(root + "version.txt", version);
}

// The entry names of an archive, as the standard unzip tool lists them.
QStringList entriesOf(const QString &archive)
{
    QProcess unzip;
    // With "-Z1" unzip prints one bare entry name per line. The tool has to be installed; reading
    // the archive with it keeps the check independent of the program's own archive code.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    // A failure gives a made-up entry instead of an empty list, so that it shows up in the
    // messages of the checks that print the entries.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {QStringLiteral("<unzip failed>")};
    QStringList entries = QString::fromLocal8Bit(unzip.readAllStandardOutput())
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    entries.sort();
    return entries;
}

bool pack(const QString &folder, const QString &archive)
{
    BackupManager zip(folder, archive, BackupManager::Zip, nullptr);
    // Attached before the start, so the result cannot be missed. Success takes three things: the
    // run ends within a minute, it reports exactly once, and the first argument of that report is
    // true.
    QSignalSpy finished(&zip, &BackupManager::taskFinished);
    zip.start();
    return zip.wait(60000) && finished.size() == 1 && finished.at(0).at(0).toBool();
}

// Answers a file dialog with path (a file, or a folder for a folder
// dialog); records where it started.
bool answerFileDialog(QWidget *dialog, const QString &path, QString *proposed = nullptr)
{
    // False for other kinds of dialog lets a handler chain this with closeWhenDone through "||".
    auto *files = qobject_cast<QFileDialog *>(dialog);
    if (!files)
        return false;
    // Read before the name is overwritten below, so it holds what the program proposed and not the
    // answer. The two parts are joined into one path, which callers take apart with QFileInfo.
    if (proposed) {
        const auto *name = files->findChild<QLineEdit *>("fileNameEdit");
        *proposed = files->directory().absolutePath() + QLatin1Char('/') + (name ? name->text() : QString());
    }
    // An empty path means that the caller only wants to see the proposal: the dialog is left
    // unanswered and the command is cancelled.
    if (path.isEmpty())
        return false;
    // The name field has the focus, so it is filled in by hand.
    files->findChild<QLineEdit *>("fileNameEdit")->setText(QDir::cleanPath(path));
    // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog *>(files)->accept();
    return true;
}

// Lets a backup dialog finish its run, then closes it; its state line goes
// to outcome. It waits from a timer of the dialog, not in this call: the run
// opens dialogs of its own (loading the restored site), and this call may be
// made inside their event loops, which could not end while it waited.
bool closeWhenDone(QWidget *dialog, QString *outcome)
{
    auto *backup = qobject_cast<UIBackupManager *>(dialog);
    if (!backup)
        return false;
    // The handler can be called again for a dialog it has already taken on. The property marks
    // that, so no second timer is started, and the dialog still counts as answered.
    if (backup->property("closedWhenDone").toBool())
        return true;
    backup->setProperty("closedWhenDone", true);
    auto *state = backup->findChild<QLabel *>("lState");
    // The timer belongs to the dialog and the connection has the dialog as its context, so neither
    // outlives it.
    auto *timer = new QTimer(backup);
    // The deadline is copied into the lambda, as is the outcome pointer; the string it points to
    // must therefore live until the dialog is closed.
    QDeadlineTimer deadline(60000);
    QObject::connect(timer, &QTimer::timeout, backup, [=] {
        // Idle alone is not enough: before the run starts the dialog is idle too, but its state
        // line is still empty or ends with "in progress...". Only an idle dialog with a final text
        // counts as finished.
        const bool finished = !backup->isRunning() && !state->text().isEmpty()
                              && !state->text().endsWith(QLatin1String("in progress..."));
        if (!finished && !deadline.hasExpired())
            return;
        // Stopped first, so that the click below cannot lead to a second call.
        timer->stop();
        *outcome = finished ? state->text() : QStringLiteral("<still running>");
        // The dialog is closed after the deadline as well. The triggered command can then return,
        // and the test fails on "<still running>" instead of hanging.
        QTest::mouseClick(backup->findChild<QWidget *>("pbClose"), Qt::LeftButton);
    });
    timer->start(20);
    return true;
}

// Progress dialogs of loading and copying, which close by themselves.
bool closesByItself(QWidget *dialog)
{
    // The classes are compared by name, so their headers are not needed. Handlers return true for
    // these dialogs without touching them, which leaves them to end by themselves.
    return dialog->inherits("ProjectLoaderDialog") || dialog->inherits("FolderCopyDialog");
}

bool isBox(QWidget *dialog, const QString &title)
{
    auto *box = qobject_cast<StylizedMessageBox *>(dialog);
    // The title has to match exactly. The cast gives null for other dialogs, and these are then
    // simply no match.
    return box && box->title() == title;
}

// These texts are compared with box titles or searched for in the list of dialogs seen. A changed
// wording in the program has to be changed here too; otherwise a handler no longer recognises its
// question, and a check that a question did not appear passes without meaning.
const char BackupQuestion[] = "Do you want to continue the backup?";
const char ConfirmImport[] = "Replace the open web site with the imported one?";
const char RestoreQuestion[] = "Restore the web site from this backup?";
const char AddressQuestion[] = "The web space then publishes each site in a folder of its own";
const char SettingsQuestion[] =
    "The backup connexion settings are different than the current one, do you want to update it?";

} // namespace

class tst_MainWindowBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backupProposesTheRememberedFolder_data();
    void backupProposesTheRememberedFolder();
    void backupWithoutHostCodeAsksNothing();
    void backupQuestion_data();
    void backupQuestion();
    void backupNeedsAnOpenSite();
    void backupWritesNoSettingsOutside_data();
    void backupWritesNoSettingsOutside();

    void restoreCancelledLeavesTheSite();
    void restoreReplacesTheSiteAndOffersItsSettings_data();
    void restoreReplacesTheSiteAndOffersItsSettings();

    void restoreIntoANewSite_data();
    void restoreIntoANewSite();
    void restoreIntoANewSiteDeclined();
    void restoreIntoANewSiteFailing();

    void importRefusesTheOpenSiteOrNoSite_data();
    void importRefusesTheOpenSiteOrNoSite();
    void importTakesTheFirstSiteOfAWebSpace();
    void importSettingsDifferingInTheSiteCountAskNothing();

private:
    // The path helpers all end with a slash, so callers append names directly.
    QString data() const { return m_data->path() + "/data/"; }
    QString documents() const
    {
        // The place follows HOME, which init changes for each test, so it is asked for anew and
        // not stored.
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/";
    }
    QString siteRoot() const { return data() + "Demo/web_sites/site_1/"; }
    // Looked up at each call instead of being kept, so a check sees the settings as the
    // application holds them at that moment.
    UserSettings *demo() { return ApplicationSettings::instance().userSettings("Demo", false); }
    void openDemo(const QString &hostCode);
    // The archive of a backup whose "version.txt" says "new"; empty when it
    // could not be written.
    QString packedBackup()
    {
        // The copy's folder is called site_1 like the open site's. The archive's entries start
        // with that folder name, as in "site_1/version.txt".
        const QString copy = m_data->path() + "/other/site_1/";
        makeBackupSite(copy, "new");
        const QString archive = documents() + "site_1.zip";
        return pack(copy, archive) ? archive : QString();
    }

    // This folder serves the whole run, while the members below are made anew for each test. The
    // window and the watcher are declared after the folders, so they are destroyed before them.
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ModalDialogWatcher> m_watcher;
};

void tst_MainWindowBackup::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set once before the first use of the application settings, so the user's own configuration
    // is neither read nor written.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    QVERIFY(QDir::setCurrent(QString::fromUtf8(TestPaths::BinaryDir)));
    QCoreApplication::setApplicationName("Quillora4");
}

void tst_MainWindowBackup::init()
{
    // Assigning a new folder deletes the one of the previous test with all it contains.
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", m_home->path().toLocal8Bit());
    // Must follow the change of HOME, or the folder would be made in the old home.
    QVERIFY(QDir().mkpath(documents()));
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(data()));
    ApplicationSettings &settings = ApplicationSettings::instance();
    // The data folder is set before load(). The settings object is shared by all tests in this
    // process and would otherwise still point at the previous test's folder.
    settings.setCustomDataFolder(data());
    settings.load();
    CurrentWebSpace::instance().clear();
}

void tst_MainWindowBackup::cleanup()
{
    // The watcher goes first: its handler refers to local variables of the test that has just
    // ended, so it must not answer a dialog that the closing window might open. The window goes
    // next, before the web space it shows is cleared.
    m_watcher.reset();
    m_window.reset();
    CurrentWebSpace::instance().clear();
}

// The web space Demo in use, its first site open in a main window.
void tst_MainWindowBackup::openDemo(const QString &hostCode)
{
    CustomConnexionSettings publication;
    // The host code decides whether a backup asks about the connexion settings: with "custom" the
    // question comes, with an empty code it does not.
    publication.setHostCode(hostCode);
    // The restore tests tell the present settings from those in a backup by this address.
    publication.setDefaultEmail("owner@example.org");
    UserSettings *settings = ApplicationSettings::instance().userSettings("Demo", true);
    settings->setPublicationSettings(publication);
    // The settings and the site must be in place before the web space is loaded into the session,
    // which in turn supplies the descriptor for the current web space. The site at index 0 is
    // site_1.
    QVERIFY(settings->save());
    makeBackupSite(siteRoot(), "old");
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("Demo"));
    QVERIFY(CurrentWebSpace::instance().assign("Demo", WebSpaceSession::instance().descriptor()));
    QVERIFY(CurrentWebSpace::instance().selectSite(0));
    ApplicationSettings::instance().setRecentUser("Demo");

    m_window = std::make_unique<MainWindow>();
    QVERIFY(m_window->sites().open(siteRoot(), false, false));
    // Made only after the site is open, so the loading dialog is not in its list of dialogs seen.
    // backupNeedsAnOpenSite counts on that list being empty.
    m_watcher = std::make_unique<ModalDialogWatcher>();
}

void tst_MainWindowBackup::backupProposesTheRememberedFolder_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("proposed");
    // "documents" is no folder name but a mark, which the test replaces with the documents folder.
    QTest::newRow("none remembered") << "" << "documents";
    QTest::newRow("remembered") << "kept/" << "kept/";
    QTest::newRow("remembered, since removed") << "vanished/" << "documents";
}

void tst_MainWindowBackup::backupProposesTheRememberedFolder()
{
    QFETCH(QString, remembered);
    QFETCH(QString, proposed);
    openDemo(QString());
    // Only "kept" is created. "vanished/" is remembered without ever existing, which is the case
    // of a folder removed since.
    QVERIFY(QDir().mkpath(documents() + "kept"));
    if (!remembered.isEmpty())
        demo()->setLastSiteBackupFolder("site0", documents() + remembered);

    QString offered;
    m_watcher->setHandler([&offered](QWidget *dialog, const QString &) {
        // The empty path leaves the dialog unanswered after noting what it offered.
        return answerFileDialog(dialog, QString(), &offered);
    });
    m_window->findChild<QAction *>("aBackupWebSite")->trigger();

    const QString folder = proposed == QLatin1String("documents") ? documents() : documents() + proposed;
    // absolutePath() has no slash at its end, so one is added to match the helper's form.
    QCOMPARE(QFileInfo(offered).absolutePath() + "/", folder);
    // The name is built from the web space, the site number and the current date and time. The
    // time is not known in advance, so the name is checked by its shape alone.
    QVERIFY2(QRegularExpression(R"(^Demo_site1_\d{4}-\d\d-\d\d-\(\d\dh\d\d\)\.zip$)")
                 .match(QFileInfo(offered).fileName())
                 .hasMatch(),
             qPrintable(offered));
    // Cancelled: nothing written, nothing remembered.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    // The fallback to the documents folder applies to the proposal only. A remembered folder that
    // has vanished stays remembered after a cancel.
    QCOMPARE(demo()->lastSiteBackupFolder("site0"),
             remembered.isEmpty() ? QString() : documents() + remembered);
}

void tst_MainWindowBackup::backupWithoutHostCodeAsksNothing()
{
    openDemo(QString());
    // The preview folder and Thumbs.db are there to be left out. Without them the check for their
    // absence would prove nothing.
    QVERIFY(writeText(siteRoot() + "$preview/index.html", "work"));
    QVERIFY(writeText(siteRoot() + "Thumbs.db", "x"));
    const QString archive = documents() + "backups/demo.zip";
    QVERIFY(QDir().mkpath(documents() + "backups"));

    QString outcome;
    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        // The order matters little for the result, as each helper refuses the other's dialogs: the
        // file dialog gets the archive, then the backup dialog is closed once its run has ended.
        return answerFileDialog(dialog, archive) || closeWhenDone(dialog, &outcome);
    });
    m_window->findChild<QAction *>("aBackupWebSite")->trigger();

    QCOMPARE(outcome, QStringLiteral("Backup succesfully done."));
    const QStringList seen = m_watcher->seen();
    // The list of dialogs seen is given as the message, so a failure shows which ones appeared.
    QVERIFY2(!seen.join('\n').contains(BackupQuestion), qPrintable(seen.join('\n')));
    const QStringList entries = entriesOf(archive);
    QVERIFY2(entries.contains("site_1/version.txt"), qPrintable(entries.join(' ')));
    QVERIFY(entries.contains("site_1/web_project.xml"));
    for (const QString &entry : entries) {
        // The connexion settings are left out too, since nobody was asked whether they should
        // travel.
        QVERIFY2(!entry.contains("connexion_settings.xml") && !entry.contains("Thumbs.db")
                     && !entry.contains("$preview"),
                 qPrintable(entry));
    }
    // The folder is remembered for the site and written.
    UserSettings written("Demo");
    // A second object reads the settings from disk, so this proves that they were saved and not
    // just changed in memory.
    QVERIFY(written.load("Demo"));
    QCOMPARE(written.lastSiteBackupFolder("site0"), documents() + "backups/");
}

void tst_MainWindowBackup::backupQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("checked");
    // The box is ticked before "No" is clicked, to show that a declined backup does not store the
    // tick.
    QTest::newRow("no") << false << true;
    QTest::newRow("yes, with the settings") << true << true;
    QTest::newRow("yes, without the settings") << true << false;
}

void tst_MainWindowBackup::backupQuestion()
{
    QFETCH(bool, yes);
    QFETCH(bool, checked);
    openDemo("custom");
    const QString archive = documents() + "demo.zip";

    QString outcome;
    // Starts as true, so the check below also fails when the question never appears and the box is
    // not read.
    bool boxStartedChecked = true;
    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        if (isBox(dialog, BackupQuestion)) {
            auto *box = dialog->findChild<QCheckBox *>();
            // Read before the tick is changed, so it holds the program's own starting value.
            boxStartedChecked = box->isChecked();
            box->setChecked(checked);
            return ModalDialogWatcher::clickButton(dialog, yes ? "Yes" : "No");
        }
        return answerFileDialog(dialog, archive) || closeWhenDone(dialog, &outcome);
    });
    m_window->findChild<QAction *>("aBackupWebSite")->trigger();

    QVERIFY(m_watcher->seen().join('\n').contains(BackupQuestion));
    // The box starts from the site's last choice (none yet).
    QVERIFY(!boxStartedChecked);
    // "No" ends the whole command, not just the part about the settings: no archive is written.
    QCOMPARE(QFileInfo::exists(archive), yes);
    QCOMPARE(WebProject::current()->generalSettings()->save_custom_settings_on_backup,
             yes && checked);
    // The settings travel in the archive only; the site never keeps them.
    QVERIFY(!QFileInfo::exists(siteRoot() + "connexion_settings.xml"));
    // After "No" no run takes place, so there is neither an outcome nor an archive to examine.
    if (yes) {
        QCOMPARE(outcome, QStringLiteral("Backup succesfully done."));
        QCOMPARE(entriesOf(archive).contains("site_1/connexion_settings.xml"), checked);
        // The choice is stored with the site.
        WebProject reread;
        // Loaded into an object of its own, so the value comes from the site's files and not from
        // the open project.
        QVERIFY(reread.load(siteRoot(), false));
        QCOMPARE(reread.generalSettings()->save_custom_settings_on_backup, checked);
    }
}

void tst_MainWindowBackup::backupWritesNoSettingsOutside_data()
{
    QTest::addColumn<bool>("outsideFileThere");
    QTest::newRow("a link to a file of the owner's") << true;
    // A link to a missing name is a case of its own: writing through it would create the file
    // outside.
    QTest::newRow("a link to a name outside") << false;
}

// The connexion settings travel in the archive from a file the backup makes
// in the site's folder: a link at its name (a site copied, or shared with
// another account) is not followed out of the site with the host's secrets.
void tst_MainWindowBackup::backupWritesNoSettingsOutside()
{
    QFETCH(bool, outsideFileThere);
    openDemo("custom");
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim");
    if (outsideFileThere)
        QVERIFY(writeText(victim, "the owner's own"));
    // A symbolic link needs no existing target, so the same call serves both rows. It stands at
    // the very name under which the backup writes its settings.
    QVERIFY(QFile::link(victim, siteRoot() + "connexion_settings.xml"));
    const QString archive = documents() + "demo.zip";

    QString outcome;
    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        if (isBox(dialog, BackupQuestion)) {
            dialog->findChild<QCheckBox *>()->setChecked(true);
            return ModalDialogWatcher::clickButton(dialog, "Yes");
        }
        return answerFileDialog(dialog, archive) || closeWhenDone(dialog, &outcome);
    });
    m_window->findChild<QAction *>("aBackupWebSite")->trigger();

    // Both directions count: an existing file must not be removed, and a missing one must not come
    // into being.
    QCOMPARE(QFileInfo::exists(victim), outsideFileThere);
    if (outsideFileThere)
        QCOMPARE(readText(victim), QByteArray("the owner's own"));
    QCOMPARE(outcome, QStringLiteral("Backup succesfully done."));
    // The archive holds the settings, not what the link led to.
    QProcess unzip;
    // "-p" writes the content of that one entry to the standard output, without unpacking
    // anything.
    unzip.start("unzip", {"-p", archive, "site_1/connexion_settings.xml"});
    QVERIFY(unzip.waitForFinished(30000));
    const QByteArray packed = unzip.readAllStandardOutput();
    // The address comes from the settings made in openDemo, so it shows that the entry holds the
    // current settings.
    QVERIFY2(packed.contains("<ConnexionSettings") && packed.contains("owner@example.org"),
             packed.constData());
    // Needed beside the next check: exists() follows a link and is false when the target is
    // missing, so alone it would overlook a dangling link left behind.
    QVERIFY(!QFileInfo(siteRoot() + "connexion_settings.xml").isSymLink());
    QVERIFY(!QFileInfo::exists(siteRoot() + "connexion_settings.xml"));
}

void tst_MainWindowBackup::backupNeedsAnOpenSite()
{
    openDemo(QString());
    QVERIFY(m_window->sites().close());
    m_window->findChild<QAction *>("aBackupWebSite")->trigger();
    m_window->findChild<QAction *>("aRestoreWebSite")->trigger();
    m_window->findChild<QAction *>("aImportWebSite")->trigger();
    // Gives a dialog that was only queued the chance to open before the list is compared.
    QCoreApplication::processEvents();
    QCOMPARE(m_watcher->seen(), QStringList());
}

void tst_MainWindowBackup::restoreCancelledLeavesTheSite()
{
    openDemo(QString());
    makeBackupSite(m_data->path() + "/other/site_1/", "new");
    const QString archive = documents() + "saved/site_1.zip";
    QVERIFY(QDir().mkpath(documents() + "saved"));
    QVERIFY(pack(m_data->path() + "/other/site_1/", archive));

    // The folder has to exist to be proposed. No backup folder is remembered yet for this site.
    QVERIFY(QDir().mkpath(data() + "Demo/projects_backup"));
    QString proposed;
    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        if (isBox(dialog, RestoreQuestion))
            return ModalDialogWatcher::clickButton(dialog, "Cancel");
        // The proposal is noted and the archive chosen in one step, so the command gets as far as
        // the question, which is then cancelled.
        return answerFileDialog(dialog, archive, &proposed);
    });
    m_window->findChild<QAction *>("aRestoreWebSite")->trigger();

    // Proposed: the web space's backup folder and the site folder's name.
    QCOMPARE(proposed, data() + "Demo/projects_backup/site_1.zip");
    QVERIFY(m_watcher->seen().join('\n').contains(RestoreQuestion));
    // The archive holds "new", so "old" shows that nothing was unpacked over the site before the
    // answer.
    QCOMPARE(readText(siteRoot() + "version.txt"), QByteArray("old"));
    QVERIFY(WebProject::current()->isOpen());
    // The archive's folder is remembered all the same.
    QCOMPARE(demo()->lastSiteBackupFolder("site0"), documents() + "saved/");
}

void tst_MainWindowBackup::restoreReplacesTheSiteAndOffersItsSettings_data()
{
    QTest::addColumn<QString>("backupEmail");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expectedEmail");
    // With equal settings the question does not appear, so the accept value of this row is never
    // used.
    QTest::newRow("same settings") << "owner@example.org" << true << "owner@example.org";
    QTest::newRow("other settings, taken") << "new@example.org" << true << "new@example.org";
    QTest::newRow("other settings, refused") << "new@example.org" << false << "owner@example.org";
}

void tst_MainWindowBackup::restoreReplacesTheSiteAndOffersItsSettings()
{
    QFETCH(QString, backupEmail);
    QFETCH(bool, accept);
    QFETCH(QString, expectedEmail);
    openDemo("custom");
    const QString copy = m_data->path() + "/other/site_1/";
    makeBackupSite(copy, "new");
    // Starts from the present settings and changes only the address, so nothing else can cause the
    // question.
    CustomConnexionSettings carried = demo()->publicationSettings();
    carried.setDefaultEmail(backupEmail);
    // Written into the copy before it is packed, so the archive carries the settings as a backup
    // made with the tick would.
    QVERIFY(carried.saveToFile(copy + "connexion_settings.xml", "ConnexionSettings"));
    const QString archive = documents() + "site_1.zip";
    QVERIFY(pack(copy, archive));

    QString outcome;
    QString question;
    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            if (box->title() == QLatin1String(RestoreQuestion)) {
                // The text is taken before the click closes the box.
                question = box->text();
                return ModalDialogWatcher::clickButton(dialog, "Replace the open site");
            }
        }
        if (isBox(dialog, SettingsQuestion))
            return ModalDialogWatcher::clickButton(dialog, accept ? "Yes" : "No");
        return answerFileDialog(dialog, archive) || closeWhenDone(dialog, &outcome);
    });
    m_window->findChild<QAction *>("aRestoreWebSite")->trigger();

    QCOMPARE(outcome, QStringLiteral("Restore succesfully done."));
    QCOMPARE(readText(siteRoot() + "version.txt"), QByteArray("new"));
    // The restore closes and replaces the site; it has to be open again afterwards without the
    // user's help.
    QVERIFY(WebProject::current()->isOpen());
    // The question says what each answer does.
    QCOMPARE(question, QStringLiteral("The backup can replace the open site, Site 1: its pages are "
                                      "then permanently deleted. Or it can become a new site of the "
                                      "web space Demo, Site 2, beside the open one."));
    // The window and the pages dock name the site again.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("[*]Quillora4 site n\u00b01 ( Demo )"));
    QCOMPARE(m_window->pagesDock()->windowTitle(), QStringLiteral("Site N\u00b01 ( Demo )"));
    // The question must come exactly when the addresses differ. Asking about equal settings fails
    // just as silence about different ones does.
    QCOMPARE(m_watcher->seen().join('\n').contains(SettingsQuestion),
             backupEmail != QLatin1String("owner@example.org"));
    QCOMPARE(demo()->publicationSettings().defaultEmail(), expectedEmail);
    // The file came out of the archive into the site's folder and has to be gone, whichever answer
    // was given.
    QVERIFY(!QFileInfo::exists(siteRoot() + "connexion_settings.xml"));
}

void tst_MainWindowBackup::restoreIntoANewSite_data()
{
    QTest::addColumn<int>("sites");
    QTest::addColumn<bool>("addressQuestion");
    QTest::addColumn<QString>("newSite");
    // One site, published at the web space's address: the sites move into
    // folders of their own, which the user is told.
    QTest::newRow("web space of one site") << 1 << true << "site_2";
    // Already in numbered folders: nothing moves.
    QTest::newRow("web space of two sites") << 2 << false << "site_3";
}

// The backup goes into a site added to the open web space; the open site
// stays as it was, and the window opens the new one.
void tst_MainWindowBackup::restoreIntoANewSite()
{
    QFETCH(int, sites);
    QFETCH(bool, addressQuestion);
    QFETCH(QString, newSite);
    openDemo("custom");
    CustomConnexionSettings publication = demo()->publicationSettings();
    publication.setInternetAdress("http://bakery.example");
    // For one site this is false and for two it is true, matching the count set on the next line.
    publication.setEnabledMultisite(sites > 1);
    publication.setNbSites(sites);
    publication.setExtendedSitePath(sites > 1 ? "shop(x)" : "quillora_app");
    demo()->setPublicationSettings(publication);
    QVERIFY(demo()->save());
    // openDemo has already loaded the web space with its first settings. After the change it is
    // saved, loaded into the session and assigned again, or the command would work with the old
    // site count.
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("Demo"));
    QVERIFY(CurrentWebSpace::instance().assign("Demo", WebSpaceSession::instance().descriptor()));
    QVERIFY(CurrentWebSpace::instance().selectSite(0));
    const QString archive = packedBackup();
    QVERIFY(!archive.isEmpty());

    QString outcome;
    // Stays empty unless the box appears, which is how the row without the question is checked
    // later.
    QString address;
    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        // This comes before the general cast below, because the restore question is a box of the
        // same class.
        if (isBox(dialog, RestoreQuestion))
            return ModalDialogWatcher::clickButton(dialog, "Restore as a new site");
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            if (box->title() == QLatin1String(AddressQuestion)) {
                address = box->text();
                return ModalDialogWatcher::clickButton(dialog, "OK");
            }
        }
        return answerFileDialog(dialog, archive) || closeWhenDone(dialog, &outcome);
    });
    m_window->findChild<QAction *>("aRestoreWebSite")->trigger();

    QCOMPARE(outcome, QStringLiteral("Restore succesfully done."));
    // The box must appear in the first row and must not in the second.
    QCOMPARE(address.isEmpty(), !addressQuestion);
    if (addressQuestion) {
        // The text names the open site's future folder: the path "quillora_app" followed by the
        // site's number, 1.
        QCOMPARE(address, QStringLiteral("The open site is then published at "
                                         "http://bakery.example/quillora_app1/ instead of "
                                         "http://bakery.example/."));
    }
    const QString sitesFolder = data() + "Demo/web_sites/";
    // The two files together show that the backup went into the new folder and left the open site
    // alone.
    QCOMPARE(readText(siteRoot() + "version.txt"), QByteArray("old"));
    QCOMPARE(readText(sitesFolder + newSite + "/version.txt"), QByteArray("new"));
    QCOMPARE(demo()->publicationSettings().nbSites(), sites + 1);
    QVERIFY(demo()->publicationSettings().enabledMultisite());
    // Site indexes start at zero, so the old count is the index of the new site: with two sites
    // before, the new one has index 2, the folder site_3 and the number 3 in the title.
    QCOMPARE(demo()->recentWebsiteIndex(), sites);
    // The new site is the open one, named as such.
    QCOMPARE(CurrentWebSpace::instance().siteNumber(), sites);
    QVERIFY(WebProject::current()->isOpen());
    // cleanPath removes the slash at the end, so the two paths compare equal whether or not they
    // have one.
    QCOMPARE(QDir::cleanPath(WebProject::current()->projectContext().rootFolder()),
             QDir::cleanPath(sitesFolder + newSite));
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("[*]Quillora4 site n\u00b0%1 ( Demo )").arg(sites + 1));
    auto *combo = m_window->findChild<QComboBox *>();
    QVERIFY(combo);
    // The box that lists the sites has to be refilled as well: one entry more, and the new one
    // selected.
    QCOMPARE(combo->count(), sites + 1);
    QCOMPARE(combo->currentIndex(), sites);
}

void tst_MainWindowBackup::restoreIntoANewSiteDeclined()
{
    openDemo("custom");
    const QString archive = packedBackup();
    QVERIFY(!archive.isEmpty());

    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        if (isBox(dialog, RestoreQuestion))
            return ModalDialogWatcher::clickButton(dialog, "Restore as a new site");
        if (isBox(dialog, AddressQuestion))
            return ModalDialogWatcher::clickButton(dialog, "Cancel");
        // No closeWhenDone here: the cancel comes before a run starts, so there is no backup
        // dialog to close.
        return answerFileDialog(dialog, archive);
    });
    m_window->findChild<QAction *>("aRestoreWebSite")->trigger();

    QVERIFY(m_watcher->seen().join('\n').contains(AddressQuestion));
    // Neither the count nor the multisite flag may have changed before the answer, and no folder
    // may be left.
    QCOMPARE(demo()->publicationSettings().nbSites(), 1);
    QVERIFY(!demo()->publicationSettings().enabledMultisite());
    QVERIFY(!QFileInfo::exists(data() + "Demo/web_sites/site_2"));
    QVERIFY(WebProject::current()->isOpen());
    QCOMPARE(CurrentWebSpace::instance().siteNumber(), 0);
}

// An archive that holds no site leaves the web space as it was, with its
// site open again.
void tst_MainWindowBackup::restoreIntoANewSiteFailing()
{
    openDemo("custom");
    const QString notASite = m_data->path() + "/other/notes/";
    // A plain text file and no project file: the archive itself is sound, so the restore gets as
    // far as unpacking and fails only for want of a site.
    writeText(notASite + "notes.txt", "no site here");
    const QString archive = documents() + "notes.zip";
    QVERIFY(pack(notASite, archive));

    QString outcome;
    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        if (isBox(dialog, RestoreQuestion))
            return ModalDialogWatcher::clickButton(dialog, "Restore as a new site");
        if (isBox(dialog, AddressQuestion))
            return ModalDialogWatcher::clickButton(dialog, "OK");
        // This box belongs to the failing case alone. It has to be answered, or the run would not
        // reach its end.
        if (isBox(dialog, "novalid_selected_project"))
            return ModalDialogWatcher::clickButton(dialog, "OK");
        return answerFileDialog(dialog, archive) || closeWhenDone(dialog, &outcome);
    });
    m_window->findChild<QAction *>("aRestoreWebSite")->trigger();

    QCOMPARE(outcome, QStringLiteral("Restore failed."));
    // The address question was accepted here, so unlike in the declined case the web space may
    // already have been changed; these checks show that the changes are taken back.
    QCOMPARE(demo()->publicationSettings().nbSites(), 1);
    QVERIFY(!demo()->publicationSettings().enabledMultisite());
    QCOMPARE(CurrentWebSpace::instance().siteNumber(), 0);
    QVERIFY(WebProject::current()->isOpen());
    // An open project alone could also be the failed new one, so the root folder is compared too.
    QCOMPARE(QDir::cleanPath(WebProject::current()->projectContext().rootFolder()),
             QDir::cleanPath(siteRoot()));
    QCOMPARE(readText(siteRoot() + "version.txt"), QByteArray("old"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("[*]Quillora4 site n\u00b01 ( Demo )"));
}

void tst_MainWindowBackup::importRefusesTheOpenSiteOrNoSite_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("warning");
    // Folders are given relative to the data folder. The open site can be chosen in two ways, by
    // its own folder or by that of its web space, and both must be recognised.
    QTest::newRow("the open site") << "Demo/web_sites/site_1"
                                   << "The project will not be imported because it's current project";
    QTest::newRow("the web space of the open site")
        << "Demo" << "The project will not be imported because it's current project";
    QTest::newRow("no site") << "empty" << "The project will not be imported because it's invalid.";
}

void tst_MainWindowBackup::importRefusesTheOpenSiteOrNoSite()
{
    QFETCH(QString, chosen);
    QFETCH(QString, warning);
    openDemo(QString());
    // The folder has to exist, so that the refusal comes from its content and not from a wrong
    // path.
    QVERIFY(QDir().mkpath(data() + "empty"));

    QString text;
    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            // The text is noted and the box then left to the watcher. Any message box lands here,
            // so the comparison below also fails on an unexpected one.
            text = box->text();
            return false;
        }
        return answerFileDialog(dialog, data() + chosen);
    });
    m_window->findChild<QAction *>("aImportWebSite")->trigger();

    QCOMPARE(text, warning);
    // The refusal has to come before the user is asked to confirm.
    QVERIFY(!m_watcher->seen().join('\n').contains(ConfirmImport));
    QCOMPARE(readText(siteRoot() + "version.txt"), QByteArray("old"));
    QVERIFY(WebProject::current()->isOpen());
}

void tst_MainWindowBackup::importTakesTheFirstSiteOfAWebSpace()
{
    openDemo(QString());
    const QString webSpace = m_data->path() + "/Agency/";
    makeBackupSite(webSpace + "web_sites/site_1/", "imported");
    // The second site has a mark of its own, so taking the wrong one would show as "second".
    makeBackupSite(webSpace + "web_sites/site_2/", "second");

    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        if (isBox(dialog, ConfirmImport))
            return ModalDialogWatcher::clickButton(dialog, "Yes");
        // The folder handed over is the web space, not a site in it, so the command has to find
        // site_1 by itself.
        return answerFileDialog(dialog, webSpace);
    });
    m_window->findChild<QAction *>("aImportWebSite")->trigger();

    // The imported content lands in the open site's own folder, which keeps its place and name;
    // only its files are replaced.
    QCOMPARE(readText(siteRoot() + "version.txt"), QByteArray("imported"));
    QVERIFY(WebProject::current()->isOpen());
    QCOMPARE(QDir::cleanPath(WebProject::current()->projectContext().rootFolder()),
             QDir::cleanPath(siteRoot()));
    // The source is untouched, and its site folder is what is remembered.
    QCOMPARE(readText(webSpace + "web_sites/site_1/version.txt"), QByteArray("imported"));
    // Not the chosen web space folder but the site found in it is remembered.
    QCOMPARE(demo()->lastSiteBackupFolder("site0"), webSpace + "web_sites/site_1/");
    // No work folder is left beside the site.
    QCOMPARE(QDir(data() + "Demo/web_sites").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({"site_1"}));
}

void tst_MainWindowBackup::importSettingsDifferingInTheSiteCountAskNothing()
{
    openDemo("custom");
    const QString source = m_data->path() + "/saved/";
    makeBackupSite(source, "imported");
    CustomConnexionSettings carried = demo()->publicationSettings();
    // One site becomes four here, and the next line turns the multisite flag round. These two
    // values belong to the web space and not to the imported site, so they alone must not raise
    // the question about different settings.
    carried.setNbSites(carried.nbSites() + 3);
    carried.setEnabledMultisite(!carried.enabledMultisite());
    QVERIFY(carried.saveToFile(source + "connexion_settings.xml", "ConnexionSettings"));

    m_watcher->setHandler([&](QWidget *dialog, const QString &) {
        if (closesByItself(dialog))
            return true;
        if (isBox(dialog, ConfirmImport))
            return ModalDialogWatcher::clickButton(dialog, "Yes");
        // There is no answer for the settings question in this handler, as it must not appear.
        return answerFileDialog(dialog, source);
    });
    m_window->findChild<QAction *>("aImportWebSite")->trigger();

    QCOMPARE(readText(siteRoot() + "version.txt"), QByteArray("imported"));
    // The content check above shows that the import did run, so the missing question is not just
    // the result of an early stop.
    QVERIFY2(!m_watcher->seen().join('\n').contains(SettingsQuestion),
             qPrintable(m_watcher->seen().join('\n')));
    // The settings file came along with the source and must not stay in the site, even though
    // nobody was asked about it.
    QVERIFY(!QFileInfo::exists(siteRoot() + "connexion_settings.xml"));
}

QUILLORA_TEST_MAIN(tst_MainWindowBackup)
#include "tst_mainwindowbackup.moc"
