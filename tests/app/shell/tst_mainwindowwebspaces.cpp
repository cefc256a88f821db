/*
 * Drives a real MainWindow through the life of a web space: start, choice, creation, renaming,
 * editing of its publication settings and close. A typical test lays out web spaces with
 * makeWebSpace, sets up a ModalDialogWatcher whose handler plays the user, runs a command and then
 * compares CurrentWebSpace, ApplicationSettings and the files in the data folder, which must
 * agree. The watcher has to exist before the command, because a modal dialog blocks until
 * something answers it. Settings and the current web space are shared by the whole process, so
 * init gives them known values and cleanup clears the web space again.
 */
#include "app/settings/webspaceactions.h"
#include "app/shell/sitesession.h"
#include "app/shell/viewactions.h"
#include "model/settings/applicationsettings.h"
#include "app/shell/appversionmanager.h"
#include "app/shell/mainwindow.h"
#include "editor/framework/componentinsertionactions.h"
#include "app/settings/newuserdlg.h"
#include "app/settings/userschoicedlg.h"
#include "model/settings/usersettings.h"
#include "model/resources/currentwebspace.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "model/resources/webspacesession.h"
#include "model/publication/customconnexionsettings.h"
#include "support/siteviewstandin.h"
#include "support/hostchooserclicks.h"
#include "support/messageboxanswerer.h"
#include "support/modaldialogwatcher.h"
#include "support/phpwebserver.h"
#include "support/sitefiles.h"
#include "support/testprogram.h"
#include "support/webspacepropertiesfiller.h"
#include "support/testfiles.h"
#include "testpaths.h"
#include "core/foundation/applicationlinks.h"

#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QMenu>
#include <QtTest>

#include <algorithm>

#include <memory>

namespace {

// The site chooser of the pages dock: the combo box listing "Site 1".
QComboBox *siteCombo(MainWindow &window)
{
    // The combo box is recognised by its content, not by an object name, so it can be found only
    // after takeUpWebSpace has filled it. Empty boxes are skipped, and the result is null when no
    // box starts with "Site 1".
    const QList<QComboBox *> combos = window.findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        if (combo->count() > 0 && combo->itemText(0) == QLatin1String("Site 1"))
            return combo;
    }
    return nullptr;
}

bool isUsersChoice(const QString &description)
{
    // A description is the dialog's class name, a colon and its title, as in "UIWebSiteProperties:
    // Modify publishing information", so the class is tested as a prefix. Serves handlers and also
    // std::any_of over the dialogs seen.
    return description.startsWith(QLatin1String("UsersChoiceDlg"));
}

// Types name into the naming dialog and accepts it.
bool answerName(QWidget *dialog, const QString &name)
{
    // Any other dialog gives false, which a handler passes on so that the watcher dismisses that
    // dialog instead of leaving it open.
    auto *naming = qobject_cast<NewUserDlg *>(dialog);
    if (!naming)
        return false;
    // The field is found by its object name and used unchecked, so "editName" must stay the name
    // in the dialog's form.
    naming->findChild<QLineEdit *>("editName")->setText(name);
    naming->accept();
    return true;
}

} // namespace

// The fixture holds no window. A test that needs one builds it itself, mostly as a local, so that
// it is gone before cleanup clears the web space and before the next init deletes the folders.
class tst_MainWindowWebSpaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedPublishingInformationIsStored_data();
    void typedPublishingInformationIsStored();

    void siteComboFollowsTheSiteCount_data();
    void siteComboFollowsTheSiteCount();
    void recentSiteIndexOutOfRangeOpensTheFirstSite_data();
    void recentSiteIndexOutOfRangeOpensTheFirstSite();
    void readOnlyFilesGetOwnerWriteOnly();
    void rulerVisibilityFollowsTheWebSpace();
    void rulerVisibilityNeedsAWebSpace();

    void startOpensTheRecentWebSpaceOrTheChooser_data();
    void startOpensTheRecentWebSpaceOrTheChooser();
    void startChecksForUpdatesAfterThirteenHours_data();
    void startChecksForUpdatesAfterThirteenHours();
    void startRestoresOrMaximisesTheWindow();
    void cancelledChooserAtStartClosesTheWindow();

    void changeIdentityAlwaysShowsTheChooser();
    void changeIdentityCancelledChangesNothing();
    void chooserEditOfTheWebSpaceInUseTakesItUp_data();
    void chooserEditOfTheWebSpaceInUseTakesItUp();
    void createIdentityMakesTheNewWebSpaceCurrent();
    void createIdentityCancelledChangesNothing();
    void renameMovesTheWebSpaceInUse();
    void renameCancelledChangesNothing();
    void editCurrentUserNeedsAWebSpace();
    void editCurrentUserTakesTheEditedSettings_data();
    void editCurrentUserTakesTheEditedSettings();
    void installShopChecksTheWebSpaceOnce();
    void chooserIsFoundEvenWhenHidden();

    void closeWithUnmodifiedPageIsAccepted();
    void cancelledCloseKeepsTheWindowAndTheSavedLayout();

private:
    // Valid only after init has made m_data. The slash at the end matters, as names are simply
    // appended.
    QString data() const { return m_data->path() + "/data/"; }
    // A web space with sites, each a site folder of its own; the web space
    // is made current when current is set.
    void makeWebSpace(const QString &name, int sites, bool current);
    // Gives the settings record that the application itself uses, so a change made through it is
    // seen by the window at once but reaches the disk only with a save. Callers use the pointer
    // unchecked; the web space must have been made before.
    UserSettings *settingsOf(const QString &name)
    {
        return ApplicationSettings::instance().userSettings(name, false);
    }

    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_data;
};

void tst_MainWindowWebSpaces::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Set before the first use of ApplicationSettings, so that configuration looked up through
    // this variable is found in the temporary folder and not in the one of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    // The installation data (version file, site models) of this build.
    QVERIFY(QDir::setCurrent(QString::fromUtf8(TestPaths::BinaryDir)));
    QCoreApplication::setApplicationName("Quillora4");
    // A silent update check meets a closed port, never the product's site.
    setApplicationLink("version", "http://127.0.0.1:9/version.xml");
}

void tst_MainWindowWebSpaces::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    // The documents folder made next is looked up below HOME, so the variable has to come first.
    qputenv("HOME", m_home->path().toLocal8Bit());
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(data()));
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setCustomDataFolder(data());
    // Forgets the web spaces of the previous test's data folder.
    settings.load();
    settings.setRecentUser(QString());
    // The chooser at start is the default here. Tests that should start straight into a web space
    // turn it off and set the recent web space themselves.
    settings.showWelcomeDialogAtStartup = true;
    // Empty geometry and state stand for a first start, for which the window opens maximised.
    settings.setAppWindowGeometry(QByteArray());
    settings.setAppWindowState(QByteArray());
    // Counts as a check made just now, so a start does not look for updates unless a test sets an
    // older time.
    settings.setLastSuccessfulCheckingUpdate(QDateTime::currentDateTime());
    CurrentWebSpace::instance().clear();
}

void tst_MainWindowWebSpaces::cleanup()
{
    // The next init deletes the data folder before it clears the web space itself, so it is
    // released here while its files still exist.
    CurrentWebSpace::instance().clear();
}

void tst_MainWindowWebSpaces::makeWebSpace(const QString &name, int sites, bool current)
{
    CustomConnexionSettings publication;
    // Several sites need the multisite settings and a path with a placeholder for the site's
    // number. With 3 sites the settings say 3 and the loop below writes site_1, site_2 and site_3;
    // a single site keeps the default settings.
    if (sites > 1) {
        publication.setEnabledMultisite(true);
        publication.setNbSites(sites);
        publication.setExtendedSitePath("site" + CustomConnexionSettings::siteNumberPlaceholder());
    }
    UserSettings *settings = ApplicationSettings::instance().userSettings(name, true);
    settings->setPublicationSettings(publication);
    // Saved before the session loads the web space below. A failing QVERIFY leaves this helper
    // only, not the test that called it.
    QVERIFY(settings->save());
    for (int i = 1; i <= sites; ++i)
        SiteFiles::writeCurrentSite(data() + name + QStringLiteral("/web_sites/site_%1/").arg(i));
    if (current) {
        // The order matters: descriptor() belongs to the web space loaded last, so the session has
        // to load name before CurrentWebSpace takes the descriptor under that name.
        QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession(name));
        QVERIFY(CurrentWebSpace::instance().assign(name, WebSpaceSession::instance().descriptor()));
    }
}

void tst_MainWindowWebSpaces::siteComboFollowsTheSiteCount_data()
{
    QTest::addColumn<int>("sites");
    QTest::addColumn<bool>("shown");
    // The list is filled in every row; only its visibility depends on the count, since a single
    // site leaves nothing to choose.
    QTest::newRow("one site") << 1 << false;
    QTest::newRow("two sites") << 2 << true;
    QTest::newRow("three sites") << 3 << true;
}

void tst_MainWindowWebSpaces::siteComboFollowsTheSiteCount()
{
    QFETCH(int, sites);
    QFETCH(bool, shown);
    makeWebSpace("Shop", sites, true);
    MainWindow window;
    window.webSpaces().takeUpWebSpace();
    // Looked up after the web space is taken up, because an empty combo box cannot be recognised.
    QComboBox *combo = siteCombo(window);
    QVERIFY(combo);
    QCOMPARE(combo->count(), sites);
    QCOMPARE(combo->itemText(sites - 1), QStringLiteral("Site %1").arg(sites));
    // The window is never shown, so isVisible() would be false in every row. isHidden() tells
    // whether the combo box itself was hidden.
    QCOMPARE(!combo->isHidden(), shown);

    // Bringing the window in line again lists the sites once.
    window.webSpaces().takeUpWebSpace();
    QCOMPARE(combo->count(), sites);
}

void tst_MainWindowWebSpaces::recentSiteIndexOutOfRangeOpensTheFirstSite_data()
{
    QTest::addColumn<int>("recentIndex");
    QTest::addColumn<int>("opened");
    // Two sites have the indexes 0 and 1, so -1 lies just below the range and 2 just above it;
    // both fall back to 0. Index 1 is the last valid one and is kept.
    QTest::newRow("none yet") << -1 << 0;
    QTest::newRow("beyond the sites") << 2 << 0;
    QTest::newRow("second site") << 1 << 1;
}

void tst_MainWindowWebSpaces::recentSiteIndexOutOfRangeOpensTheFirstSite()
{
    QFETCH(int, recentIndex);
    QFETCH(int, opened);
    makeWebSpace("Shop", 2, true);
    MainWindow window;
    ModalDialogWatcher watcher;
    // Opening a site shows a progress dialog that closes by itself.
    watcher.setHandler([](QWidget *dialog, const QString &) {
        // True leaves the progress dialog to close by itself. Any other dialog gets false and is
        // dismissed, so it cannot block the test.
        return dialog->inherits("ProjectLoaderDialog");
    });

    // Opening a site by its number belongs to the site commands.
    window.webSpaces().changeSite(1);
    // Starting from the second site makes the fallback visible: a later siteNumber() of 0 can then
    // only come from taking up the web space, not from a value that was there before.
    QTRY_COMPARE_WITH_TIMEOUT(CurrentWebSpace::instance().siteNumber(), 1, 10000);

    // Changed in memory without a save, after the opening above, so that the opening cannot
    // replace the index under test.
    settingsOf("Shop")->setRecentWebsiteIndex(recentIndex);
    window.webSpaces().takeUpWebSpace();
    QTRY_COMPARE(CurrentWebSpace::instance().siteNumber(), opened);
    // Indexes count from 0 and folders from 1, so opened = 0 expects site_1 and opened = 1 expects
    // site_2. cleanPath drops a closing slash, which would otherwise make equal folders differ.
    QTRY_COMPARE(QDir::cleanPath(WebProject::current()->projectContext().rootFolder()),
                 QDir::cleanPath(data() + QStringLiteral("Shop/web_sites/site_%1").arg(opened + 1)));
}

void tst_MainWindowWebSpaces::readOnlyFilesGetOwnerWriteOnly()
{
    makeWebSpace("Shop", 1, true);
    const QString page = data() + "Shop/web_sites/site_1/web_pages/index.wpml";
    // Takes the write right from everyone, the owner included, before the window takes up the web
    // space and meets the file.
    QVERIFY(QFile::setPermissions(page, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther));
    // Answers with Ok and records the boxes, so that an unexpected report shows up in the last
    // check instead of blocking the test.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    MainWindow window;
    window.webSpaces().takeUpWebSpace();

    const QFileDevice::Permissions permissions = QFile::permissions(page);
    QVERIFY(permissions & QFileDevice::WriteOwner);
    // The repair must give no more than needed: a file with mode 0444 may become 0644, but not
    // 0664 or 0666.
    QVERIFY(!(permissions & (QFileDevice::WriteGroup | QFileDevice::WriteOther)));
    // Files that could be repaired are not reported.
    QCoreApplication::processEvents();
    QVERIFY2(answerer.boxes().isEmpty(), qPrintable(answerer.boxes().join('\n')));
}

void tst_MainWindowWebSpaces::rulerVisibilityFollowsTheWebSpace()
{
    makeWebSpace("Shop", 1, true);
    // Set before the web space is taken up, which is when the window reads the choice. The shared
    // record is enough; no save is needed.
    settingsOf("Shop")->useLayoutRules = true;
    MainWindow window;
    window.webSpaces().takeUpWebSpace();
    // The window is not shown, so isHidden() is asked, which reports the widget's own state and
    // not that of its parents.
    QVERIFY(!window.ui->widget_horizontal_rule->isHidden());
    QVERIFY(!window.ui->widget_vertical_rule->isHidden());
    QVERIFY(window.ui->actionActivate_page_rules->isChecked());

    // The menu entry hides the rulers and the web space remembers it.
    window.ui->actionActivate_page_rules->trigger();
    QVERIFY(window.ui->widget_horizontal_rule->isHidden());
    QVERIFY(window.ui->widget_vertical_rule->isHidden());
    QVERIFY(window.ui->lCorner->isHidden());
    QVERIFY(!settingsOf("Shop")->useLayoutRules);

    // Another web space brings its own choice.
    makeWebSpace("Blog", 1, false);
    // Blog's choice differs from the one Shop has just stored, so rulers that come back prove that
    // the setting is read for each web space.
    settingsOf("Blog")->useLayoutRules = true;
    // Does by hand what makeWebSpace does for a current web space: load into the session, then
    // assign. The window follows only with the takeUpWebSpace call after it.
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("Blog"));
    QVERIFY(CurrentWebSpace::instance().assign("Blog", WebSpaceSession::instance().descriptor()));
    window.webSpaces().takeUpWebSpace();
    QVERIFY(!window.ui->widget_vertical_rule->isHidden());
    QVERIFY(window.ui->actionActivate_page_rules->isChecked());
}

void tst_MainWindowWebSpaces::rulerVisibilityNeedsAWebSpace()
{
    MainWindow window;
    // The state at construction is read instead of assumed, so the test holds whichever way the
    // form sets the rulers.
    const bool shown = !window.ui->widget_vertical_rule->isHidden();
    const bool checked = window.ui->actionActivate_page_rules->isChecked();
    // Asks for the opposite of the present state. With no web space to remember the choice,
    // neither the rulers nor the menu entry may change.
    window.viewCommands().setRulersVisible(!shown);
    QCOMPARE(!window.ui->widget_vertical_rule->isHidden(), shown);
    QCOMPARE(window.ui->actionActivate_page_rules->isChecked(), checked);
    // No settings record was made up for a nameless web space.
    QVERIFY(!QFileInfo::exists(data() + "user.xml"));
}

void tst_MainWindowWebSpaces::startOpensTheRecentWebSpaceOrTheChooser_data()
{
    QTest::addColumn<bool>("welcome");
    QTest::addColumn<QString>("recent");
    QTest::addColumn<bool>("chooser");
    // The chooser is skipped only when the welcome dialog is off and the recent name is one that
    // the chooser would list, spelled exactly the same.
    QTest::newRow("welcome off, recent listed") << false << "Shop" << false;
    QTest::newRow("welcome on") << true << "Shop" << true;
    QTest::newRow("recent removed") << false << "Gone" << true;
    QTest::newRow("recent hidden by its name") << false << "~Shop" << true;
    QTest::newRow("recent differs in case") << false << "shop" << true;
    QTest::newRow("no recent") << false << "" << true;
}

void tst_MainWindowWebSpaces::startOpensTheRecentWebSpaceOrTheChooser()
{
    QFETCH(bool, welcome);
    QFETCH(QString, recent);
    QFETCH(bool, chooser);
    makeWebSpace("Shop", 1, false);
    // This web space really exists, so the row "recent hidden by its name" fails for the leading
    // "~" and not for want of a folder.
    makeWebSpace("~Shop", 1, false);
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.showWelcomeDialogAtStartup = welcome;
    settings.setRecentUser(recent);

    MainWindow window;
    ModalDialogWatcher watcher;
    // The chooser opens the web space it lists first.
    watcher.setHandler([](QWidget *dialog, const QString &description) {
        if (!isUsersChoice(description))
            return false;
        static_cast<UsersChoiceDlg *>(dialog)->selectUser("Shop");
        // The slot is called by name through the meta-object, so renaming it would still build and
        // fail only when the test runs.
        QMetaObject::invokeMethod(dialog, "openCurrentUser");
        return true;
    });
    window.startApplication();

    // The description list tells whether the chooser appeared. Every row ends in Shop, either
    // opened directly or picked by the handler, and the recent web space is then corrected too,
    // for example from "Gone" or "shop" to "Shop".
    QCOMPARE(std::any_of(watcher.seen().cbegin(), watcher.seen().cend(), isUsersChoice), chooser);
    QCOMPARE(CurrentWebSpace::instance().name(), QStringLiteral("Shop"));
    QCOMPARE(settings.recentUser(), QStringLiteral("Shop"));
}

void tst_MainWindowWebSpaces::startChecksForUpdatesAfterThirteenHours_data()
{
    QTest::addColumn<qint64>("secondsAgo");
    QTest::addColumn<bool>("checked");
    QTest::newRow("just now") << qint64(0) << false;
    // The limit is 13 hours, or 46800 seconds. This row gives 46740 seconds, one minute short,
    // which also leaves room for the time the test itself takes.
    QTest::newRow("12 h 59 min ago") << qint64(12 * 3600 + 59 * 60) << false;
    QTest::newRow("13 h ago") << qint64(13 * 3600) << true;
    QTest::newRow("days ago") << qint64(5 * 86400) << true;
    QTest::newRow("never") << qint64(-1) << true;
}

void tst_MainWindowWebSpaces::startChecksForUpdatesAfterThirteenHours()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(bool, checked);
    makeWebSpace("Shop", 1, false);
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.showWelcomeDialogAtStartup = false;
    settings.setRecentUser("Shop");
    // A negative value stands for "never" and becomes a null QDateTime. Otherwise the time is
    // counted back from now, so 46800 means exactly 13 hours before this line and a little more
    // once the start reads it.
    settings.setLastSuccessfulCheckingUpdate(
        secondsAgo < 0 ? QDateTime() : QDateTime::currentDateTime().addSecs(-secondsAgo));

    MainWindow window;
    ModalDialogWatcher watcher;
    window.startApplication();
    // The version manager is a child of the window exactly when a check was started, so its
    // presence is tested and no answer from the network is awaited.
    QCOMPARE(window.findChildren<AppVersionManager *>().size(), checked ? 1 : 0);
    // The check is a silent one: nothing is shown but the site's loading.
    QCoreApplication::processEvents();
    QStringList seen = watcher.seen();
    // The loader's progress dialog may or may not have been seen by now. It is taken out of the
    // list, so that what remains is a dialog the check should not have shown.
    seen.erase(std::remove_if(seen.begin(), seen.end(),
                              [](const QString &dialog) {
                                  return dialog.startsWith(QLatin1String("ProjectLoaderDialog:"));
                              }),
               seen.end());
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join('\n')));
}

void tst_MainWindowWebSpaces::startRestoresOrMaximisesTheWindow()
{
    makeWebSpace("Shop", 1, false);
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.showWelcomeDialogAtStartup = false;
    settings.setRecentUser("Shop");
    QByteArray geometry;
    {
        MainWindow first;
        ModalDialogWatcher watcher;
        first.startApplication();
        // init stored an empty geometry, so this is the start without a saved layout.
        QVERIFY(first.windowState() & Qt::WindowMaximized);

        // Back to the normal state before the size is set; otherwise saveGeometry would record a
        // maximised window and the second start could not show 700 by 500.
        first.setWindowState(Qt::WindowNoState);
        first.setGeometry(40, 50, 700, 500);
        geometry = first.saveGeometry();
    }

    // Set only after the first window is gone, so that nothing it does on its way out can replace
    // the value under test.
    settings.setAppWindowGeometry(geometry);
    MainWindow second;
    ModalDialogWatcher watcher;
    second.startApplication();
    QVERIFY(!(second.windowState() & Qt::WindowMaximized));
    QCOMPARE(second.geometry().size(), QSize(700, 500));

    // Something that is no stored geometry counts as none.
    settings.setAppWindowGeometry("not a geometry");
    // The watcher made for the second window is still in scope and covers the dialogs of this
    // start as well.
    MainWindow third;
    third.startApplication();
    QVERIFY(third.windowState() & Qt::WindowMaximized);
}

void tst_MainWindowWebSpaces::cancelledChooserAtStartClosesTheWindow()
{
    // A first start without web spaces: cancelling the chooser ends the run.
    auto *window = new MainWindow;
    // Cancelling the chooser closes the window, and this attribute turns the close into a
    // deletion. The window must therefore live on the heap, and only the QPointer may be used to
    // ask whether it still exists.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MainWindow> guard(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // With no handler set, the watcher dismisses each dialog, which for the chooser means cancel.
    ModalDialogWatcher watcher;
    window->startApplication();
    QVERIFY(std::any_of(watcher.seen().cbegin(), watcher.seen().cend(), isUsersChoice));
    // The deletion is carried out by the event loop after startApplication has returned, so it is
    // waited for.
    QTRY_VERIFY(!guard);
    QVERIFY(CurrentWebSpace::instance().name().isEmpty());
    // The close saved the application settings.
    QVERIFY(QFileInfo::exists(data() + "settings.xml"));
}

void tst_MainWindowWebSpaces::changeIdentityAlwaysShowsTheChooser()
{
    makeWebSpace("Shop", 1, true);
    makeWebSpace("Blog", 1, false);
    ApplicationSettings &settings = ApplicationSettings::instance();
    // With the welcome dialog off and a valid recent web space, a start would skip the chooser.
    // The command must show it all the same.
    settings.showWelcomeDialogAtStartup = false;
    settings.setRecentUser("Shop");

    MainWindow window;
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &description) {
        if (!isUsersChoice(description))
            return false;
        static_cast<UsersChoiceDlg *>(dialog)->selectUser("Blog");
        QMetaObject::invokeMethod(dialog, "openCurrentUser");
        return true;
    });
    settingsOf("Blog")->setRecentWebsiteIndex(0);
    // Held in the shared record only, since makeWebSpace saved Blog before this. The value can
    // reach the disk only if the change of web space writes it; the folder need not exist.
    settingsOf("Blog")->setLastImageFolder("/kept/in/memory/");
    QVERIFY(window.webSpaces().changeWebSpace());

    QVERIFY(std::any_of(watcher.seen().cbegin(), watcher.seen().cend(), isUsersChoice));
    QCOMPARE(CurrentWebSpace::instance().name(), QStringLiteral("Blog"));
    QCOMPARE(settings.recentUser(), QStringLiteral("Blog"));
    // The chosen web space's settings are written.
    UserSettings written("Blog");
    // A separate object loads the file from disk. Asking the shared record would give the value
    // even if nothing had been saved.
    QVERIFY(written.load("Blog"));
    QCOMPARE(written.lastImageFolder(), QStringLiteral("/kept/in/memory/"));
}

void tst_MainWindowWebSpaces::changeIdentityCancelledChangesNothing()
{
    makeWebSpace("Shop", 1, true);
    makeWebSpace("Blog", 1, false);
    ApplicationSettings::instance().setRecentUser("Shop");
    MainWindow window;
    // A site is opened first, so that the last check can show that a cancelled change leaves it
    // open.
    QVERIFY(window.sites().open(data() + "Shop/web_sites/site_1/", false, false));
    ModalDialogWatcher watcher;
    QVERIFY(!window.webSpaces().changeWebSpace());
    QVERIFY(std::any_of(watcher.seen().cbegin(), watcher.seen().cend(), isUsersChoice));
    QCOMPARE(CurrentWebSpace::instance().name(), QStringLiteral("Shop"));
    QCOMPARE(ApplicationSettings::instance().recentUser(), QStringLiteral("Shop"));
    QVERIFY(WebProject::current()->isOpen());
}

void tst_MainWindowWebSpaces::chooserEditOfTheWebSpaceInUseTakesItUp_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("takenUp");
    // Both conditions are needed: the edited web space must be the one in use and the edit must be
    // accepted. Each of the other rows breaks one of them.
    QTest::newRow("in use, accepted") << "Shop" << true << true;
    QTest::newRow("in use, cancelled") << "Shop" << false << false;
    QTest::newRow("another one, accepted") << "Blog" << true << false;
}

void tst_MainWindowWebSpaces::chooserEditOfTheWebSpaceInUseTakesItUp()
{
    QFETCH(QString, edited);
    QFETCH(bool, accept);
    QFETCH(bool, takenUp);
    makeWebSpace("Blog", 1, false);
    makeWebSpace("Shop", 1, true);
    ApplicationSettings::instance().setRecentUser("Shop");
    MainWindow window;
    QVERIFY(window.sites().open(data() + "Shop/web_sites/site_1/", false, false));
    QComboBox *sitesCombo = window.webSpaces().siteChooser();
    QVERIFY(sitesCombo);
    // Opening a site directly does not list the sites. The empty list is the mark: a count of 1
    // later can only come from the web space being taken up.
    QCOMPARE(sitesCombo->count(), 0);

    // In the chooser, the publication information of a web space is edited
    // and the chooser closed without choosing.
    ModalDialogWatcher watcher;
    bool chooserSeen = false;
    // The handler is entered again while it still runs: editCurrentUser opens further modal
    // dialogs, which arrive here before the call for the chooser has returned. That is why the
    // chooser is handled in a branch of its own.
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        if (isUsersChoice(description)) {
            if (chooserSeen)
                return false;
            // Set before the edit starts, so that a second call for a chooser is turned down and
            // the edit is not repeated.
            chooserSeen = true;
            auto *chooser = static_cast<UsersChoiceDlg *>(dialog);
            chooser->selectUser(edited);
            chooser->editCurrentUser();
            // The chooser is left without a choice even when the edit was accepted, so
            // changeWebSpace returns false in every row.
            chooser->reject();
            return true;
        }
        if (!accept)
            return false;
        // A web space without a host is asked for its provider first. Choosing manual entry leads
        // on to the properties dialog, which the next lines fill in and accept.
        if (dialog->inherits("UIChooseHost"))
            return HostChooserClicks::acceptManual(dialog);
        WebSpacePropertiesFiller::typeConnection(dialog, "ftp.example", "joe");
        return ModalDialogWatcher::clickButton(dialog, "OK");
    });
    QVERIFY(!window.webSpaces().changeWebSpace());
    QVERIFY(chooserSeen);

    // Only the web space in use, once edited, is taken up again: its sites
    // are listed and its last one opens.
    QCOMPARE(sitesCombo->count(), takenUp ? 1 : 0);
    // The site is opened later, from the event loop, so at this point the change is only pending.
    QCOMPARE(window.webSpaces().isSiteChangePending(), takenUp);
    QCOMPARE(CurrentWebSpace::instance().name(), QStringLiteral("Shop"));
    QVERIFY(WebProject::current()->isOpen());
}

void tst_MainWindowWebSpaces::createIdentityMakesTheNewWebSpaceCurrent()
{
    makeWebSpace("Shop", 1, true);
    MainWindow window;
    ModalDialogWatcher watcher;
    // Names the new web space in the naming dialog; answerName returns false for anything else,
    // which is then dismissed.
    watcher.setHandler([](QWidget *dialog, const QString &) { return answerName(dialog, "Agency"); });
    QVERIFY(window.webSpaces().createWebSpace());
    QCOMPARE(CurrentWebSpace::instance().name(), QStringLiteral("Agency"));
    QCOMPARE(ApplicationSettings::instance().recentUser(), QStringLiteral("Agency"));
    QVERIFY(QFileInfo::exists(data() + "Agency/user.xml"));
}

void tst_MainWindowWebSpaces::createIdentityCancelledChangesNothing()
{
    makeWebSpace("Shop", 1, true);
    ApplicationSettings::instance().setRecentUser("Shop");
    MainWindow window;
    ModalDialogWatcher watcher;
    QVERIFY(!window.webSpaces().createWebSpace());
    // Exactly one dialog: once the naming dialog is dismissed, no other question may follow.
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(CurrentWebSpace::instance().name(), QStringLiteral("Shop"));
    QCOMPARE(ApplicationSettings::instance().recentUser(), QStringLiteral("Shop"));
}

void tst_MainWindowWebSpaces::renameMovesTheWebSpaceInUse()
{
    makeWebSpace("Shop", 1, true);
    ApplicationSettings::instance().setRecentUser("Shop");
    MainWindow window;
    QVERIFY(window.sites().open(data() + "Shop/web_sites/site_1/", false, false));
    // Held in memory only so far.
    settingsOf("Shop")->setLastFileFolder("/unsaved/");

    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) { return answerName(dialog, "Market"); });
    // Triggered through the menu action, so the connection from the action to the command is
    // tested too. The object name must stay as it is in the form.
    window.findChild<QAction *>("aRenameCurrentUser")->trigger();

    QCOMPARE(CurrentWebSpace::instance().name(), QStringLiteral("Market"));
    QCOMPARE(ApplicationSettings::instance().recentUser(), QStringLiteral("Market"));
    QVERIFY(QFileInfo::exists(data() + "Market/user.xml"));
    QVERIFY(!QFileInfo::exists(data() + "Shop"));
    // What the web space held unsaved goes with it and lands in its new folder.
    QCOMPARE(ApplicationSettings::instance().userSettings("Market", false)->lastFileFolder(),
             QStringLiteral("/unsaved/"));
    UserSettings *renamed = ApplicationSettings::instance().userSettings("Market", false);
    QCOMPARE(renamed->name(), QStringLiteral("Market"));
    // Saving once more after the renaming shows where the record now writes. If it still held the
    // old folder, the save would bring "Shop" back, which the next check would notice.
    QVERIFY(renamed->save());
    QVERIFY(!QFileInfo::exists(data() + "Shop"));
}

void tst_MainWindowWebSpaces::renameCancelledChangesNothing()
{
    makeWebSpace("Shop", 1, true);
    ApplicationSettings::instance().setRecentUser("Shop");
    MainWindow window;
    QVERIFY(window.sites().open(data() + "Shop/web_sites/site_1/", false, false));
    ModalDialogWatcher watcher;
    window.findChild<QAction *>("aRenameCurrentUser")->trigger();
    // Only the naming dialog was shown and dismissed; a second one would mean that the command
    // went on after the cancel.
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(CurrentWebSpace::instance().name(), QStringLiteral("Shop"));
    QVERIFY(QFileInfo::exists(data() + "Shop/user.xml"));
    QVERIFY(WebProject::current()->isOpen());
}

void tst_MainWindowWebSpaces::editCurrentUserNeedsAWebSpace()
{
    MainWindow window;
    ModalDialogWatcher watcher;
    QVERIFY(!window.webSpaces().editPublicationSettings(QString()));
    QVERIFY(!window.webSpaces().editPublicationSettings("wPrestaShop"));
    // Gives a dialog that was only queued the chance to open before the list is checked to be
    // empty.
    QCoreApplication::processEvents();
    QVERIFY(watcher.seen().isEmpty());
}

void tst_MainWindowWebSpaces::editCurrentUserTakesTheEditedSettings_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("firstDialog");
    QTest::addColumn<bool>("accept");
    // Without a host the provider is chosen first, except for the shop page.
    QTest::newRow("default page, provider asked") << "" << "UIChooseHost" << false;
    // The named shop page goes straight to the properties dialog although no host is stored, so
    // accepting and cancelling can both be tested there.
    QTest::newRow("shop page, accepted") << "wPrestaShop" << "UIWebSiteProperties" << true;
    QTest::newRow("shop page, cancelled") << "wPrestaShop" << "UIWebSiteProperties" << false;
}

void tst_MainWindowWebSpaces::editCurrentUserTakesTheEditedSettings()
{
    QFETCH(QString, page);
    QFETCH(QString, firstDialog);
    QFETCH(bool, accept);
    makeWebSpace("Shop", 1, true);
    // "Other" serves as a marker and need not exist. Taking up the web space writes its name here,
    // so the value stays "Other" exactly when that did not happen.
    ApplicationSettings::instance().setRecentUser("Other");
    MainWindow window;
    ModalDialogWatcher watcher;
    watcher.setHandler([accept](QWidget *dialog, const QString &) {
        if (!accept || !dialog->inherits("UIWebSiteProperties"))
            return false;
        // Accepted directly, with nothing typed, so a changed host code comes from the dialog and
        // not from the test.
        static_cast<QDialog *>(dialog)->accept();
        return true;
    });

    QCOMPARE(window.webSpaces().editPublicationSettings(page), accept);
    QVERIFY(!watcher.seen().isEmpty());
    QVERIFY2(watcher.seen().first().startsWith(firstDialog), qPrintable(watcher.seen().join('\n')));
    UserSettings written("Shop");
    QVERIFY(written.load("Shop"));
    // makeWebSpace stored no host code, so an empty one shows that the cancelled edit did not
    // reach the file.
    QCOMPARE(written.publicationSettings().hostCode(), accept ? QStringLiteral("custom") : QString());
    // The web space in use is taken up again only after an accepted edit.
    QCOMPARE(ApplicationSettings::instance().recentUser(),
             accept ? QStringLiteral("Shop") : QStringLiteral("Other"));
    QCOMPARE(CurrentWebSpace::instance().name(), QStringLiteral("Shop"));
}

// The shop install command opens the publication information on the shop
// tab, whose check asks the web space once.
void tst_MainWindowWebSpaces::installShopChecksTheWebSpaceOnce()
{
    setDevelopmentDataFolderForTesting(true);
    QTemporaryDir stub;
    QVERIFY(stub.isValid());
    // The router appends the address of each request as a line to the file "requests" beside it,
    // so the lines can be counted later. Its answer is always an unsuccessful one.
    TestFiles::writeText(stub.filePath("router.php"),
                         "<?php\nfile_put_contents(__DIR__ . '/requests', $_SERVER['REQUEST_URI'] . "
                         "\"\\n\", FILE_APPEND);\n"
                         "header('Content-Type: application/json');\necho '{\"success\":false}';\n");
    PhpWebServer php;
    QVERIFY2(php.start(stub.path(), stub.filePath("router.php")), qPrintable(php.errorString()));

    makeWebSpace("Shop", 1, true);
    CustomConnexionSettings publication;
    publication.setHostCode(QStringLiteral("custom"));
    // The server's address is known only once it runs, so the settings made by makeWebSpace are
    // replaced here instead of being right from the start.
    publication.setInternetAdress(php.url(QStringLiteral("/")));
    publication.ftpSettings.host = QStringLiteral("127.0.0.1");
    publication.ftpSettings.login = QStringLiteral("joe");
    UserSettings *settings = ApplicationSettings::instance().userSettings("Shop", true);
    settings->setPublicationSettings(publication);
    QVERIFY(settings->save());
    // makeWebSpace made Shop current with its first settings. It has to be saved, loaded and
    // assigned again for the session to hold the new address and host.
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("Shop"));
    QVERIFY(CurrentWebSpace::instance().assign("Shop", WebSpaceSession::instance().descriptor()));

    MainWindow window;
    QString shownTab;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        if (dialog->inherits("ProjectLoaderDialog"))
            return true;
        if (!dialog->inherits("UIWebSiteProperties"))
            return false;
        // Read while the dialog is open, since the tab widget belongs to the dialog and the
        // handler is about to close it.
        shownTab = dialog->findChild<QTabWidget *>("twProperties")->currentWidget()->objectName();
        // Waits up to 10 seconds for the first request, with the event loop running so that the
        // dialog can send it. A timeout is not reported here; the count at the end then fails.
        const bool asked =
            QTest::qWaitFor([&] { return QFile::exists(stub.filePath("requests")); }, 10000);
        Q_UNUSED(asked) // counted below
        QTest::qWait(300);
        static_cast<QDialog *>(dialog)->reject();
        return true;
    });
    window.webSpaces().changeSite(1);
    QTRY_VERIFY(WebProject::currentIfOpen());

    // The first entry of the tool bar's shop menu installs the shop.
    QMenu *shopMenu = window.findChild<ComponentInsertionActions *>()->shopMenu();
    QVERIFY(!shopMenu->actions().isEmpty());
    // Returns only once the modal dialog has been closed by the handler, so shownTab and the
    // request file are complete on the next lines.
    shopMenu->actions().first()->trigger();
    QCOMPARE(shownTab, QStringLiteral("wPrestaShop"));
    QFile requests(stub.filePath("requests"));
    QVERIFY(requests.open(QIODevice::ReadOnly));
    // Closing the dialog has the installer's folder removed; the shop itself
    // is asked once.
    QList<QByteArray> checks;
    for (const QByteArray &line : requests.readAll().trimmed().split('\n')) {
        // Other requests, such as the one for removing the installer's folder, are logged too and
        // must not count as checks.
        if (line.contains("/zu/"))
            checks << line;
    }
    QCOMPARE(checks.size(), 1);
    // The query travels as the form body.
    QVERIFY2(checks.first().endsWith("/zu/"), checks.first().constData());
}

void tst_MainWindowWebSpaces::typedPublishingInformationIsStored_data()
{
    QTest::addColumn<QString>("button");
    // The text serves twice: as the button to click and, compared with "OK", as the expected
    // result of the command.
    QTest::newRow("OK") << "OK";
    QTest::newRow("Cancel") << "Cancel";
}

void tst_MainWindowWebSpaces::typedPublishingInformationIsStored()
{
    QFETCH(QString, button);
    makeWebSpace("Shop", 1, true);
    CustomConnexionSettings stored;
    // With a host code stored, the properties dialog opens at once and the provider is not asked
    // for, which the check for a single dialog relies on.
    stored.setHostCode("custom");
    settingsOf("Shop")->setPublicationSettings(stored);
    QVERIFY(settingsOf("Shop")->save());
    ApplicationSettings::instance().setRecentUser("Shop");
    const QString file = data() + "Shop/user.xml";
    // Kept as bytes, so that after Cancel the file can be shown to be unchanged in full and not
    // only in the fields typed into.
    const QByteArray before = TestFiles::readText(file);
    QVERIFY(!before.isEmpty());

    MainWindow window;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        if (!dialog->inherits("UIWebSiteProperties"))
            return false;
        // Typed with a scheme, capitals, a closing slash and blanks around it; "files.example" is
        // what should be stored. The login needs no such change.
        WebSpacePropertiesFiller::typeConnection(dialog, " FTP://Files.Example/ ", "joe");
        WebSpacePropertiesFiller::typeInto(dialog, "leGeneralManualPassword", " s3 cret");
        WebSpacePropertiesFiller::typeInto(dialog, "leGeneralManualImposedUrl",
                                           "http://www.example.org/");
        WebSpacePropertiesFiller::typeInto(dialog, "leGeneralManualRemoteFolder", "www");
        return ModalDialogWatcher::clickButton(dialog, button);
    });
    QCOMPARE(window.webSpaces().editPublicationSettings(QString()), button == "OK");
    // Compares the whole list, so a warning or a second dialog would fail the test as well.
    QCOMPARE(watcher.seen(), QStringList("UIWebSiteProperties: Modify publishing information"));

    const QByteArray after = TestFiles::readText(file);
    if (button == "Cancel") {
        QCOMPARE(after, before);
        return;
    }
    // The part after the blank is searched for, so the password is found in plain text even if its
    // blanks were written differently.
    QVERIFY(!after.contains("cret"));
    QVERIFY(after.contains("encrypted=\"true\""));
    UserSettings written("Shop");
    QVERIFY(written.load("Shop"));
    const FtpSettings &ftp = written.publicationSettings().ftpSettings;
    QCOMPARE(ftp.host, QStringLiteral("files.example"));
    QCOMPARE(ftp.login, QStringLiteral("joe"));
    // Blanks inside and in front are the password's. (The stored cipher pads
    // with blanks, so blanks at the end could not come back.)
    QCOMPARE(ftp.password.text(), QStringLiteral(" s3 cret"));
    // Typed without "/": below the folder the login opens in.
    QCOMPARE(ftp.path, QStringLiteral("www/"));
    // The address was typed with a closing slash and is stored without it, unlike the remote
    // folder, which gains one.
    QCOMPARE(written.publicationSettings().internetAdress(), QStringLiteral("http://www.example.org"));
}

void tst_MainWindowWebSpaces::chooserIsFoundEvenWhenHidden()
{
    QVERIFY(!WebSpaceActions::isWebSpaceChooserOpen());
    // Built but never shown. The chooser counts as open from its construction to its destruction,
    // whatever its visibility.
    auto chooser = std::make_unique<UsersChoiceDlg>(nullptr, nullptr);
    QVERIFY(chooser->isHidden());
    QVERIFY(WebSpaceActions::isWebSpaceChooserOpen());
    // Deletes the dialog at once and not through the event loop, so the next line can already
    // expect it to be gone.
    chooser.reset();
    QVERIFY(!WebSpaceActions::isWebSpaceChooserOpen());
}

void tst_MainWindowWebSpaces::closeWithUnmodifiedPageIsAccepted()
{
    makeWebSpace("Shop", 1, true);
    ApplicationSettings::instance().setRecentUser("Shop");
    MainWindow window;
    QVERIFY(window.sites().open(data() + "Shop/web_sites/site_1/", false, false));
    // Held in memory only. Finding it in the file later shows that the close itself saved the
    // settings of the web space.
    settingsOf("Shop")->setLastImageFolder("/written/at/close/");

    SiteViewStandIn editor(WebProject::current());
    QCloseEvent event;
    // The event is sent directly instead of calling close(), so that its accepted state can be
    // read afterwards. sendEvent handles it before returning.
    QApplication::sendEvent(&window, &event);
    QVERIFY(event.isAccepted());
    QVERIFY(editor.questions.isEmpty());
    // The project is released: no site is current any more.
    QVERIFY(!WebProject::current());
    UserSettings written("Shop");
    QVERIFY(written.load("Shop"));
    QCOMPARE(written.lastImageFolder(), QStringLiteral("/written/at/close/"));
    QVERIFY(QFileInfo::exists(data() + "settings.xml"));
}

void tst_MainWindowWebSpaces::cancelledCloseKeepsTheWindowAndTheSavedLayout()
{
    makeWebSpace("Shop", 1, true);
    ApplicationSettings::instance().setRecentUser("Shop");
    MainWindow window;
    window.setGeometry(30, 40, 640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.sites().open(data() + "Shop/web_sites/site_1/", false, false));
    // A modified page is what makes the close ask a question. Without it the window would simply
    // close.
    window.view()->setModified(true);

    // The page editor asks whether to save the page; the user cancels.
    MessageBoxAnswerer answerer(QDialogButtonBox::Cancel);
    // close() returns false when the close event was refused, which is the effect of the Cancel
    // answer.
    QVERIFY(!window.close());
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY(window.isVisible());
    QVERIFY(WebProject::current());
    QVERIFY(WebProject::current()->isOpen());

    // "settings.xml" already holds the window's geometry.
    const QByteArray saved = window.saveGeometry();
    // The value in memory is emptied before the settings are loaded again, so the geometry
    // compared below can only come from the file.
    ApplicationSettings::instance().setAppWindowGeometry(QByteArray());
    ApplicationSettings::instance().load();
    QCOMPARE(ApplicationSettings::instance().appWindowGeometry(), saved);
    QCOMPARE(ApplicationSettings::instance().recentUser(), QStringLiteral("Shop"));
    // Takes back the modified mark before the window is destroyed at the end of the test.
    window.view()->setModified(false);
}

QUILLORA_TEST_MAIN(tst_MainWindowWebSpaces)
#include "tst_mainwindowwebspaces.moc"
