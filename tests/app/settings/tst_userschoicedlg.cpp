/*
 * Drives the web space dialog UsersChoiceDlg against throwaway folders and checks both what it
 * shows and what it leaves on disk. init() gives each test a new home and a new data folder and
 * resets the settings shared by the whole process, makeWebSpace() and openSite() then fill them,
 * and the dialog is built last because it reads the list while being constructed. Modal boxes
 * raised inside a call are answered by a ModalDialogWatcher handler: true means handled, false
 * gets the box cancelled. The watcher also records each box as class and title, so tests can check
 * which boxes appeared and in what order. cleanup() closes a site left open by a test.
 */
#include "model/settings/applicationsettings.h"
#include "app/settings/userschoicedlg.h"
#include "model/settings/usersettings.h"
#include "core/foundation/foldercopydialog.h"
#include "model/resources/currentwebspace.h"
#include "model/site/webproject.h"
#include "model/resources/webspacesession.h"

#include <QAction>
#include <QDate>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "support/hostchooserclicks.h"
#include "support/modaldialogwatcher.h"
#include "support/sitefiles.h"
#include "support/testprogram.h"
#include "support/webspacepropertiesfiller.h"
#include "support/testfiles.h"
#include "testpaths.h"

namespace {

const QByteArray PageText = SiteFiles::pageText(QStringLiteral("page"));

// Types name into the naming dialog and confirms it.
bool answerName(QWidget *dialog, const QString &name)
{
    // A dialog without this field yields false, which a handler passes on to the watcher as not
    // handled, so an unexpected box is cancelled instead of blocking the test.
    auto *edit = dialog->findChild<QLineEdit *>("editName");
    if (!edit)
        return false;
    edit->setText(name);
    return ModalDialogWatcher::clickButton(dialog, "OK");
}

} // namespace

// Each private slot is one test, run by Qt Test in the order declared; a slot ending in _data
// supplies the rows for the slot of the same name.
class TestUsersChoiceDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void displayModes_data();
    void displayModes();
    void initialSelection_data();
    void initialSelection();
    void createFromFirstStartOpensIt();
    void rejectClearsTheFlag();
    void doubleClickOpensAndKeepsTheStartupChoice();
    void creationAsksForAWritableFolder();
    void paintsTheBands();
    void editingPublicationSettings();
    void removingTwiceADay();
    void removingTheWebSpaceInUse();
    void removingAnotherWebSpace();
    void failedRemovalChangesNothing();
    void renaming();
    void renamingAMissingFolderKeepsTheSite();
    void renamingOntoACachedNameIsShown();
    void migrationSwapsInTheCopy();
    void cancelledMigrationLeavesTheDataFolder();

private:
    // Without an argument this is the data folder itself with a trailing slash. It is a subfolder
    // of m_data, so a test can also look at or create siblings of it, such as the temporary import
    // folder.
    QString data(const QString &relative = QString()) const
    {
        return m_data->filePath("data/" + relative);
    }
    QString documents(const QString &relative = QString()) const
    {
        return m_home->filePath("Documents/" + relative);
    }
    // Saves default settings under name, which creates the folder with the "user.xml" that makes
    // it count as a web space.
    void makeWebSpace(const QString &name);
    // Opens site 1 of the web space name as the current project.
    void openSite(const QString &name);
    static QStackedWidget *pages(UsersChoiceDlg &dialog)
    {
        return dialog.findChild<QStackedWidget *>("swStates");
    }
    static QTreeView *list(UsersChoiceDlg &dialog) { return dialog.findChild<QTreeView *>("tvProjects"); }

    // Lives for the whole run, unlike the home and data folders, which init() replaces before each
    // test.
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QTemporaryDir> m_home;
    // Set only by openSite(). It is also registered as the current project, so it has to be
    // unregistered before it is destroyed, as cleanup() does.
    std::unique_ptr<WebProject> m_project;
};

void TestUsersChoiceDlg::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Redirected before init() first asks for the application settings, so the tests don't touch
    // the configuration of whoever runs them.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    // The installation data (version file, site resources) of this build.
    QVERIFY(QDir::setCurrent(QString::fromUtf8(TestPaths::BinaryDir)));
}

void TestUsersChoiceDlg::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    // The Documents folder is looked up below HOME, so the search for an earlier version sees only
    // what a test puts there.
    qputenv("HOME", m_home->path().toLocal8Bit());
    QVERIFY(QDir().mkpath(documents()));
    m_data = std::make_unique<QTemporaryDir>();
    ApplicationSettings &settings = ApplicationSettings::instance();
    QVERIFY(QDir().mkpath(data()));
    // ApplicationSettings is one object for the whole process. What an earlier test changed,
    // including a data folder that has since been deleted, has to be overwritten here.
    settings.setCustomDataFolder(data());
    settings.setRecentUser(QString());
    settings.showWelcomeDialogAtStartup = true;
    CurrentWebSpace::instance().clear();
}

void TestUsersChoiceDlg::cleanup()
{
    // Runs after a failed test too. The project is closed and unregistered before it is destroyed,
    // so the current project pointer doesn't outlive its object.
    if (m_project) {
        m_project->close(0);
        WebProject::setCurrent(nullptr);
        m_project.reset();
    }
}

void TestUsersChoiceDlg::makeWebSpace(const QString &name)
{
    UserSettings settings(name);
    // A failing QVERIFY in a helper returns from the helper only. The test is marked as failed but
    // its remaining lines still run.
    QVERIFY(settings.save());
}

void TestUsersChoiceDlg::openSite(const QString &name)
{
    // The web space folder has to exist already when the test wants a complete one: this writes
    // the page and its folders, not "user.xml".
    const QString root = data(name + "/web_sites/site_1/");
    QVERIFY(TestFiles::writeText(root + "web_pages/index.wpml", PageText));
    m_project = std::make_unique<WebProject>();
    // Registered before loading, so code that asks for the current project during load() finds
    // this one.
    WebProject::setCurrent(m_project.get());
    QVERIFY(m_project->load(root, true));
    QVERIFY(m_project->isOpen());
}

void TestUsersChoiceDlg::displayModes_data()
{
    QTest::addColumn<bool>("webSpace");
    QTest::addColumn<bool>("earlierVersion");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("title");
    QTest::newRow("first start") << false << false << "wFirstTime" << 356 << "Web project creation";
    QTest::newRow("earlier version found") << false << true << "wFirstTimeV3" << 356
                                           << "Web project creation";
    // Both flags are set here: an existing web space takes precedence over an earlier version, so
    // the management page is expected and not "wFirstTimeV3".
    QTest::newRow("web spaces") << true << true << "wProjects" << 539 << "Web projects management";
}

void TestUsersChoiceDlg::displayModes()
{
    QFETCH(bool, webSpace);
    QFETCH(bool, earlierVersion);
    QFETCH(QString, page);
    QFETCH(int, height);
    QFETCH(QString, title);
    if (webSpace)
        makeWebSpace("Shop");
    // Removed and internal folders are no web spaces.
    QVERIFY(QDir().mkpath(data("~removed_Old_2026-01-02")));
    // An empty "Quillora" folder in Documents is enough for the dialog to offer the migration
    // page.
    if (earlierVersion)
        QVERIFY(QDir().mkpath(documents("Quillora")));

    bool keepRunning = true;
    UsersChoiceDlg dialog(nullptr, &keepRunning);
    // Nothing has been shown or clicked yet: page, height and title have to be settled by the
    // constructor.
    QCOMPARE(pages(dialog)->currentWidget()->objectName(), page);
    QCOMPARE(dialog.height(), height);
    QCOMPARE(dialog.windowTitle(), title);

    // An unknown mode changes nothing.
    dialog.setDisplayMode(3);
    QCOMPARE(pages(dialog)->currentWidget()->objectName(), page);
    QCOMPARE(dialog.height(), height);
    QCOMPARE(dialog.windowTitle(), title);
}

void TestUsersChoiceDlg::initialSelection_data()
{
    QTest::addColumn<QStringList>("webSpaces");
    QTest::addColumn<QString>("recent");
    QTest::addColumn<QString>("selected");
    QTest::newRow("recent listed") << QStringList{"alpha", "beta"} << "beta" << "beta";
    // The remembered name "gamma" has no folder, so the first entry of the list, "alpha", is
    // selected instead.
    QTest::newRow("recent gone") << QStringList{"alpha", "beta"} << "gamma" << "alpha";
    QTest::newRow("no web space") << QStringList() << "gamma" << "";
}

void TestUsersChoiceDlg::initialSelection()
{
    QFETCH(QStringList, webSpaces);
    QFETCH(QString, recent);
    QFETCH(QString, selected);
    for (const QString &name : webSpaces)
        makeWebSpace(name);
    // Set before the dialog is built, since the initial selection is made during construction.
    ApplicationSettings::instance().setRecentUser(recent);

    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(dialog.selectedUser(), selected);
    auto *rename = dialog.findChild<QAction *>("aRenameSelectedProject");
    // The action follows the selection: with no web space there is nothing to rename, so it has to
    // be disabled.
    QCOMPARE(rename->isEnabled(), !selected.isEmpty());
    // The entry of a web space without "user.xml" matches no row.
    QVERIFY(QDir().mkpath(data("bare")));
    const ProjectsModelEntry bare = dialog.entryForUser("bare");
    // An unknown name gives back an entry with an empty name, which callers can test for, even
    // though the folder "bare" does exist.
    QVERIFY(bare.name.isEmpty());
}

void TestUsersChoiceDlg::createFromFirstStartOpensIt()
{
    ModalDialogWatcher watcher;
    // The name as the owner typed it, apostrophe and blanks included.
    const QString name = QStringLiteral("Quinta d'Ouro");
    // The handler runs later, inside exec(), and captures name by reference, so name has to stay
    // alive until the dialog has returned.
    watcher.setHandler([&name](QWidget *dialog, const QString &) {
        return answerName(dialog, name);
    });
    bool keepRunning = true;
    UsersChoiceDlg dialog(nullptr, &keepRunning);
    QCOMPARE(pages(dialog)->currentWidget()->objectName(), QStringLiteral("wFirstTime"));
    // exec() blocks until the dialog closes, so the click is queued beforehand and delivered once
    // its event loop runs.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QAbstractButton *>("sbFirstTimeProject")->click();
    });
    // The dialog under test is modal as well. Without this the watcher would treat it as a box to
    // answer and cancel it.
    watcher.ignore(&dialog);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Exactly one box: with a writable data folder, creation goes straight to the naming dialog.
    QCOMPARE(watcher.seen(), QStringList("NewUserDlg: title : New user creation"));
    QCOMPARE(dialog.chosenUser(), name);
    QCOMPARE(pages(dialog)->currentWidget()->objectName(), QStringLiteral("wProjects"));
    QVERIFY(QFileInfo(data(name + "/user.xml")).isFile());
    // The list shows it as typed.
    const QAbstractItemModel *listed = dialog.findChild<QAbstractItemView *>("tvProjects")->model();
    // Column 1 holds the name. Collecting all rows also proves that the new web space is listed
    // once only.
    QStringList shown;
    for (int row = 0; row < listed->rowCount(); ++row)
        shown << listed->index(row, 1).data().toString();
    QCOMPARE(shown, QStringList{name});
    QVERIFY(QFileInfo(data("settings.xml")).isFile());
    QVERIFY(keepRunning);
}

void TestUsersChoiceDlg::rejectClearsTheFlag()
{
    {
        // Neither a web space nor a current project exists, so rejecting leaves nothing to work
        // with and the flag is cleared.
        bool keepRunning = true;
        UsersChoiceDlg empty(nullptr, &keepRunning);
        empty.reject();
        QVERIFY(!keepRunning);
    }
    makeWebSpace("Shop");
    {
        // With a web space on disk and no current project, closing the window counts as a plain
        // rejection and leaves the flag alone.
        bool keepRunning = true;
        UsersChoiceDlg dialog(nullptr, &keepRunning);
        dialog.close();
        QVERIFY(keepRunning);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // A project object without an open site leaves nothing to go on with.
    WebProject project;
    WebProject::setCurrent(&project);
    bool keepRunning = true;
    UsersChoiceDlg dialog(nullptr, &keepRunning);
    dialog.reject();
    // Unregistered before the check, because a failing QVERIFY returns at once and would leave the
    // current project pointing at a destroyed local object.
    WebProject::setCurrent(nullptr);
    QVERIFY(!keepRunning);
}

void TestUsersChoiceDlg::doubleClickOpensAndKeepsTheStartupChoice()
{
    makeWebSpace("alpha");
    makeWebSpace("beta");
    UsersChoiceDlg dialog(nullptr, nullptr);
    // The view has to be on screen: row rectangles come from its layout, and the mouse events are
    // sent to its viewport.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // init() set the stored choice to true, so finding false at the end shows that the dialog
    // wrote it back.
    dialog.findChild<QCheckBox *>("cbShowAtStartup")->setChecked(false);
    QTreeView *view = list(dialog);
    // The second row, in its name column.
    const QRect row = view->visualRect(view->model()->index(1, 1));
    // A real double click starts with a single one, which makes the row current before the second
    // event opens it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosenUser(), QStringLiteral("beta"));
    QVERIFY(!ApplicationSettings::instance().showWelcomeDialogAtStartup);
}

void TestUsersChoiceDlg::creationAsksForAWritableFolder()
{
    // A file where the data folder should be: "settings.xml" can't be written.
    QVERIFY(TestFiles::writeText(m_data->filePath("blocked"), "a file"));
    // The path runs through a regular file, so the folder can't be created either; this fails
    // whatever the rights of the account running the test.
    ApplicationSettings::instance().setCustomDataFolder(m_data->filePath("blocked/data"));
    const QString fresh = m_data->filePath("fresh");
    QVERIFY(QDir().mkpath(fresh));

    ModalDialogWatcher watcher;
    // No handler is set yet, so the watcher cancels the box. Creation then gives up with an empty
    // name and without asking for one.
    QCOMPARE(UsersChoiceDlg::createUser(nullptr), QString()); // the box cancelled
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().constFirst().startsWith("StylizedMessageBox: no write access on user path"));

    watcher.clear();
    // Three dialogs follow one another: the warning is confirmed, the folder chooser is pointed at
    // fresh, and the naming dialog gets "Shop".
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        if (description.startsWith("StylizedMessageBox"))
            return ModalDialogWatcher::clickButton(dialog, "OK");
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            files->setDirectory(fresh);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
            return true;
        }
        return answerName(dialog, "Shop");
    });
    QCOMPARE(UsersChoiceDlg::createUser(nullptr), QStringLiteral("Shop"));
    // The chosen folder becomes the data folder, with a slash added at its end, and both the web
    // space and "settings.xml" land there.
    QCOMPARE(ApplicationSettings::instance().dataFolder(), fresh + "/");
    QVERIFY(QFileInfo(fresh + "/Shop/user.xml").isFile());
    QVERIFY(QFileInfo(fresh + "/settings.xml").isFile());
}

void TestUsersChoiceDlg::paintsTheBands()
{
    makeWebSpace("Shop");
    UsersChoiceDlg dialog(nullptr, nullptr);
    // grab() renders the widget without showing it on screen.
    const QImage image = dialog.grab().toImage();
    // Also guards the samples below: the fixed positions are right only when one image pixel
    // matches one widget pixel. With 539 rows the last is 538, so y 537 lies in the band at the
    // very bottom.
    QCOMPARE(image.height(), 539);
    QCOMPARE(image.pixelColor(1, 450), QColor("#7f7a7c"));
    QCOMPARE(image.pixelColor(1, 537), QColor("#ffffff"));
}

void TestUsersChoiceDlg::editingPublicationSettings()
{
    makeWebSpace("Shop");
    ModalDialogWatcher watcher;
    // Called once per dialog. The host chooser is the first, and what it accepts decides the
    // fields the properties dialog then offers for filling.
    watcher.setHandler([](QWidget *dialog, const QString &) {
        // The host chosen, then the connection typed.
        if (dialog->inherits("UIChooseHost"))
            return HostChooserClicks::acceptManual(dialog);
        WebSpacePropertiesFiller::typeConnection(dialog, "ftp.example", "joe");
        return ModalDialogWatcher::clickButton(dialog, "OK");
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    dialog.editCurrentUser();
    QCOMPARE(watcher.seen(), QStringList({"UIChooseHost: Choose a host",
                                          "UIWebSiteProperties: Modify publishing information"}));
    QVERIFY(TestFiles::readText(data("Shop/user.xml")).contains("custom"));
    QVERIFY(QFileInfo(data("settings.xml")).isFile());

    // Cancelled: nothing stored.
    QVERIFY(QFile::remove(data("settings.xml")));
    watcher.clear();
    watcher.setHandler(nullptr);
    dialog.editCurrentUser();
    // The host chooser doesn't appear this time, since the first round already stored a host.
    QCOMPARE(watcher.seen(), QStringList("UIWebSiteProperties: Modify publishing information"));
    QVERIFY(!QFileInfo::exists(data("settings.xml")));
}

void TestUsersChoiceDlg::removingTwiceADay()
{
    // On 2 January 2026 this gives "~removed_Shop_2026-01-02".
    const QString removed =
        "~removed_Shop" + QDate::currentDate().toString("_yyyy-MM-dd");
    QStringList messages;
    ModalDialogWatcher watcher;
    // Only a box with a "pbDelete" button is confirmed. Message texts are collected on the way, so
    // the folder name announced to the user can be compared with the real one.
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        if (auto *message = dialog->findChild<QLabel *>("lMessage"))
            messages << message->text();
        if (auto *remove = dialog->findChild<QPushButton *>("pbDelete")) {
            remove->click();
            return true;
        }
        return false;
    });

    // The second round removes a new "Shop" on the same day. The dated name is taken by then, so
    // "0" is appended: "~removed_Shop_2026-01-02" becomes "~removed_Shop_2026-01-020".
    for (const QString &expected : {removed, removed + "0"}) {
        makeWebSpace("Shop");
        UsersChoiceDlg dialog(nullptr, nullptr);
        QCOMPARE(dialog.selectedUser(), QStringLiteral("Shop"));
        dialog.removeCurrentUser();
        // Removal renames the folder and keeps its content, so "user.xml" has to turn up under the
        // new name.
        QVERIFY(QFileInfo(data(expected + "/user.xml")).isFile());
        QVERIFY(!QFileInfo::exists(data("Shop")));
        QVERIFY2(messages.constLast().contains("<b>" + expected + "</b>"),
                 qPrintable(messages.constLast()));
        // The last web space gone: back to a first-start page.
        QCOMPARE(pages(dialog)->currentWidget()->objectName(), QStringLiteral("wFirstTime"));
        QCOMPARE(dialog.height(), 356);
    }
}

void TestUsersChoiceDlg::removingTheWebSpaceInUse()
{
    makeWebSpace("Shop");
    makeWebSpace("alpha");
    openSite("Shop");
    ApplicationSettings &settings = ApplicationSettings::instance();
    // Loaded into the session first, because assign() takes the descriptor that the session holds
    // afterwards.
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("Shop"));
    QVERIFY(CurrentWebSpace::instance().assign("Shop", WebSpaceSession::instance().descriptor()));
    settings.setRecentUser("Shop");
    // Written to disk with "Shop" in it. Otherwise the later check that the file no longer
    // mentions the name would prove nothing.
    QVERIFY(settings.save());

    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) {
        return ModalDialogWatcher::clickButton(dialog, "I want to delete");
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(dialog.selectedUser(), QStringLiteral("Shop"));
    dialog.removeCurrentUser();

    // Taking away the web space in use has three effects beyond the folder: its site is closed,
    // the remembered name is emptied and saved, and the selection moves to a remaining entry.
    QVERIFY(!m_project->isOpen());
    QCOMPARE(settings.recentUser(), QString());
    QVERIFY(!TestFiles::readText(data("settings.xml")).contains("Shop"));
    QCOMPARE(dialog.selectedUser(), QStringLiteral("alpha"));
    QCOMPARE(pages(dialog)->currentWidget()->objectName(), QStringLiteral("wProjects"));
}

void TestUsersChoiceDlg::removingAnotherWebSpace()
{
    makeWebSpace("Shop");
    makeWebSpace("alpha");
    openSite("Shop");
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("Shop"));
    QVERIFY(CurrentWebSpace::instance().assign("Shop", WebSpaceSession::instance().descriptor()));
    ApplicationSettings::instance().setRecentUser("Shop");

    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) {
        return ModalDialogWatcher::clickButton(dialog, "I want to delete");
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    // The dialog starts on "Shop", the remembered name, so the other web space has to be selected
    // explicitly.
    dialog.selectUser("alpha");
    dialog.removeCurrentUser();
    QVERIFY(!QFileInfo::exists(data("alpha")));
    // "alpha" is gone from disk, but the open site and the remembered name belong to "Shop" and
    // must survive.
    QVERIFY(m_project->isOpen());
    QCOMPARE(ApplicationSettings::instance().recentUser(), QStringLiteral("Shop"));
}

void TestUsersChoiceDlg::failedRemovalChangesNothing()
{
    makeWebSpace("Shop");
    makeWebSpace("alpha");
    openSite("Shop");
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("Shop"));
    QVERIFY(CurrentWebSpace::instance().assign("Shop", WebSpaceSession::instance().descriptor()));
    ApplicationSettings::instance().setRecentUser("Shop");

    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) {
        return ModalDialogWatcher::clickButton(dialog, "I want to delete");
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    dialog.selectUser("Shop");
    // The folder went away after the list was read.
    QVERIFY(QDir(data()).rename("Shop", "Elsewhere"));
    dialog.removeCurrentUser();
    // Entry 0 is the confirmation, entry 1 the error. value() returns an empty string when there
    // was no second box, so the comparison fails instead of the program stopping.
    QCOMPARE(watcher.seen().value(1), QStringLiteral("StylizedMessageBox: rename error"));
    // The removal was confirmed but the folder couldn't be renamed, so neither the site nor the
    // remembered name may have been touched.
    QVERIFY(m_project->isOpen());
    QCOMPARE(ApplicationSettings::instance().recentUser(), QStringLiteral("Shop"));
}

void TestUsersChoiceDlg::renaming()
{
    makeWebSpace("alpha");
    makeWebSpace("beta");
    openSite("beta");
    QString proposed;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        if (!description.startsWith("NewUserDlg"))
            return false;
        // Kept for a later comparison: the Qt Test macros return without a value on failure, which
        // a handler returning bool can't do.
        proposed = dialog->findChild<QLineEdit *>("editName")->text();
        return answerName(dialog, "gamma");
    });
    // Held in memory only so far.
    ApplicationSettings::instance().userSettings("alpha", true)->setLastFileFolder("/unsaved/");
    UsersChoiceDlg dialog(nullptr, nullptr);
    dialog.selectUser("alpha");
    dialog.findChild<QAction *>("aRenameSelectedProject")->trigger();

    QCOMPARE(watcher.seen(), QStringList("NewUserDlg: Rename the project"));
    // The cached settings went with the folder: a new web space under the
    // old name starts afresh.
    UserSettings *renamed = ApplicationSettings::instance().userSettings("gamma", false);
    QVERIFY(renamed);
    QCOMPARE(renamed->lastFileFolder(), QStringLiteral("/unsaved/"));
    // With false as second argument only an entry already held is returned, else null; with true
    // one is made when needed. "alpha" giving null therefore shows that the entry moved instead of
    // being copied.
    QVERIFY(!ApplicationSettings::instance().userSettings("alpha", false));
    UserSettings *fresh = ApplicationSettings::instance().userSettings("alpha", true);
    QVERIFY(fresh && fresh != renamed);
    QVERIFY(fresh->lastFileFolder() != QStringLiteral("/unsaved/"));
    // The entry was made only for this check. It is dropped because the settings object outlives
    // the test and later tests use the same name.
    ApplicationSettings::instance().forgetUserSettings("alpha");
    QCOMPARE(proposed, QStringLiteral("alpha"));
    QVERIFY(QFileInfo(data("gamma/user.xml")).isFile());
    QVERIFY(!QFileInfo::exists(data("alpha")));
    QCOMPARE(dialog.selectedUser(), QStringLiteral("gamma"));
    // Renaming closes the open site, whichever web space it belongs to.
    QVERIFY(!m_project->isOpen());

    // The present name unchanged is refused by the naming dialog.
    watcher.clear();
    // Counts naming dialogs only, as the description is tested first. The first one gets the name
    // "beta"; when naming is asked for again, the handler returns false and it is cancelled, which
    // ends the loop.
    int namings = 0;
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        // The refusal box is closed, then the naming dialog cancelled.
        if (description.startsWith("NewUserDlg") && namings++ == 0)
            return answerName(dialog, "beta");
        return false;
    });
    QString newName;
    QVERIFY(!UsersChoiceDlg::renameUser("beta", newName, nullptr));
    QCOMPARE(watcher.seen().value(1),
             QStringLiteral("StylizedMessageBox: Connexion name already exists !"));
}

void TestUsersChoiceDlg::renamingAMissingFolderKeepsTheSite()
{
    makeWebSpace("beta");
    openSite("beta");
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) { return answerName(dialog, "other"); });
    QString newName;
    QVERIFY(!UsersChoiceDlg::renameUser("ghost", newName, nullptr));
    // The typed name is handed back even though renaming fails, so callers have to rely on the
    // return value and not on newName.
    QCOMPARE(newName, QStringLiteral("other"));
    // Only the naming dialog was seen: a missing folder is reported through the return value,
    // without a box.
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(m_project->isOpen());
    QVERIFY(!QFileInfo::exists(data("other")));
}

void TestUsersChoiceDlg::renamingOntoACachedNameIsShown()
{
    makeWebSpace("alpha");
    // The pointer is kept so that the test can later tell whether the cache still holds this very
    // object.
    UserSettings *alpha = ApplicationSettings::instance().userSettings("alpha", true);
    // Held in memory under the new name, with no folder on disk yet.
    UserSettings *held = ApplicationSettings::instance().userSettings("gamma", true);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &description) {
        // For the error box the first condition is false, so answerName() isn't called and the box
        // is cancelled.
        return description.startsWith("NewUserDlg") && answerName(dialog, "gamma");
    });
    QString newName;
    // The result is true because the folder was renamed. The cache is a separate step, and its
    // refusal is only shown.
    QVERIFY(UsersChoiceDlg::renameUser("alpha", newName, nullptr));
    // The folder moved; the cache refused the name and the dialog said so.
    QCOMPARE(watcher.seen().value(1),
             QStringLiteral("StylizedMessageBox: error ApplicationSettings::changeNameInCache"));
    QVERIFY(QFileInfo(data("gamma")).isDir());
    // Both names still lead to their original objects: the refused change neither replaced "gamma"
    // nor dropped "alpha".
    QCOMPARE(ApplicationSettings::instance().userSettings("gamma", false), held);
    QCOMPARE(ApplicationSettings::instance().userSettings("alpha", false), alpha);
    // Both entries would otherwise stay in the shared cache and be found by a later test using
    // these names.
    ApplicationSettings::instance().forgetUserSettings("alpha");
    ApplicationSettings::instance().forgetUserSettings("gamma");
}

void TestUsersChoiceDlg::migrationSwapsInTheCopy()
{
    QVERIFY(TestFiles::writeText(documents("Quillora/Shop/user.xml"), "<user_settings/>"));
    QVERIFY(TestFiles::writeText(documents("Quillora/Shop/web_sites/site_1/page.wpml"), "page"));
    QVERIFY(TestFiles::writeText(documents("Quillora/settings.xml"), "earlier version"));
    QVERIFY(ApplicationSettings::instance().save());
    // The migration brings along a "settings.xml" of its own, so the present bytes are kept to
    // prove that the file in the data folder wins.
    const QByteArray ownSettings = TestFiles::readText(data("settings.xml"));
    QVERIFY(TestFiles::writeText(data("~removed_Old_2026-01-02/user.xml"), "kept"));

    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &description) {
        if (description == "StylizedMessageBox: Migration")
            return ModalDialogWatcher::clickButton(dialog, "OK");
        // True leaves the copy dialog alone until it finishes; false would have it cancelled.
        return qobject_cast<FolderCopyDialog *>(dialog) != nullptr; // let it run
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(pages(dialog)->currentWidget()->objectName(), QStringLiteral("wFirstTimeV3"));
    // The confirmation and the copy both run inside this click, so the results can be checked as
    // soon as it returns.
    dialog.findChild<QAbstractButton *>("sbFirstTimeV3Migrate")->click();

    QCOMPARE(TestFiles::readText(data("Shop/web_sites/site_1/page.wpml")), QByteArray("page"));
    QCOMPARE(TestFiles::readText(data("settings.xml")), ownSettings);
    // The data folder is replaced by the copy, yet folders of removed web spaces that were already
    // there have to be carried over.
    QCOMPARE(TestFiles::readText(data("~removed_Old_2026-01-02/user.xml")), QByteArray("kept"));
    QVERIFY(!QFileInfo::exists(m_data->filePath("$$_temp_import_Quillora_v3")));
    // The earlier version's folder is only read.
    QCOMPARE(TestFiles::readText(documents("Quillora/settings.xml")), QByteArray("earlier version"));
    QCOMPARE(pages(dialog)->currentWidget()->objectName(), QStringLiteral("wProjects"));
    QCOMPARE(dialog.selectedUser(), QStringLiteral("Shop"));
}

void TestUsersChoiceDlg::cancelledMigrationLeavesTheDataFolder()
{
    QVERIFY(TestFiles::writeText(documents("Quillora/Shop/user.xml"), "<user_settings/>"));
    {
        // Resizing sets the length without writing content: 64 times 1024 cubed is 68,719,476,736
        // bytes. Copying that takes long enough for the cancellation to arrive midway. The LL
        // suffix is needed because the product doesn't fit a 32-bit int.
        QFile huge(documents("Quillora/Shop/zz-huge.bin"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(64LL * 1024 * 1024 * 1024));
    }
    QVERIFY(ApplicationSettings::instance().save());
    QVERIFY(TestFiles::writeText(data("~removed_Old_2026-01-02/user.xml"), "kept"));
    // Names of everything at the top level, here "settings.xml" and the removed folder. A partly
    // copied "Shop" would show up as an extra entry.
    const QStringList before = QDir(data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &description) {
        if (description == "StylizedMessageBox: Migration")
            return ModalDialogWatcher::clickButton(dialog, "OK");
        return false; // the copy's progress: cancelled
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    dialog.findChild<QAbstractButton *>("sbFirstTimeV3Migrate")->click();

    // The confirmation and the progress dialog, nothing more: cancelling raises no further box.
    QCOMPARE(watcher.seen().size(), 2);
    QVERIFY(watcher.seen().at(1).startsWith("FolderCopyDialog"));
    QCOMPARE(QDir(data()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFileInfo::exists(m_data->filePath("$$_temp_import_Quillora_v3")));
    // The migration page is still showing, so the user can try again.
    QCOMPARE(pages(dialog)->currentWidget()->objectName(), QStringLiteral("wFirstTimeV3"));
}

// The class is declared in a .cpp file, so the moc output has to be included after it; the test
// slots are found through that meta-object.
QUILLORA_TEST_MAIN(TestUsersChoiceDlg)
#include "tst_userschoicedlg.moc"
