/*
 * Runs the commands of a real MainWindow and checks what they leave behind in the menus, the page
 * scene, the open site, the stored settings and the interface language. Most tests build a window,
 * trigger an action by hand and read the state back; commands that open a dialog or message box
 * are answered by a watcher or answerer set up beforehand. ApplicationSettings, LanguageSupport
 * and the current WebProject are reached through static calls and outlive a single window, so
 * init() and cleanup() put the settings and languages back around each test. Translation tests
 * write small .ts files, compile them into a folder under the current directory and remove them
 * again, because later tests count on finding no languages there.
 */
#include "app/shell/pageactions.h"
#include "app/shell/preferencesactions.h"
#include "app/shell/sitesession.h"
#include "model/settings/applicationsettings.h"
#include "app/settings/apppreferencesdialog.h"
#include "core/language/languagesupport.h"
#include "model/settings/magneticgridsettings.h"
#include "app/shell/mainwindow.h"
#include "app/settings/backupmanager.h"
#include "app/settings/newuserdlg.h"
#include "editor/resources/resourcesmanagerdialog.h"
#include "app/settings/uiabout.h"
#include "app/settings/uibackupmanager.h"
#include "app/settings/uiremoveuserconfirmation.h"
#include "app/settings/uiupdate.h"
#include "app/themes/uiwebuisettings.h"
#include "app/themes/webthemeeditor.h"
#include "app/settings/userschoicedlg.h"
#include "core/foundation/debugwidget.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "help/helpwindow.h"
#include "help/messagetranslatordialog.h"
#include "model/site/webpagehistory.h"
#include "model/site/webproject.h"
#include "support/siteviewstandin.h"
#include "support/messageboxanswerer.h"
#include "support/interfacetexts.h"
#include "support/modaldialogwatcher.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"
#include "testpaths.h"

#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSlider>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One context of translations, as lrelease reads it.
QByteArray translationSource(const QString &context,
                             const QList<QPair<QString, QString>> &messages)
{
    // Names and texts are inserted as they are, without XML escaping, so callers must pass none
    // that contain "&" or "<".
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\"><context><name>%1</name>\n")
                       .arg(context);
    for (const auto &message : messages) {
        // The two-argument arg() fills both places in one pass, so a source text that itself
        // contains "%2" is not filled in a second time.
        text += QStringLiteral("<message><source>%1</source><translation>%2</translation>"
                               "</message>\n")
                    .arg(message.first, message.second);
    }
    text += QStringLiteral("</context></TS>\n");
    return text.toUtf8();
}

// The Edit menu as shortcuts, "|" for a separator, "transfer" for the
// language-transfer action.
QStringList editMenuLayout(MainWindow &window)
{
    // The cast gives null when the page's scene is of another class; the transfer action is then
    // not recognised and is listed by its shortcut like the others.
    auto *scene = qobject_cast<WysiwygTrelmScene *>(window.view()->scene());
    QStringList layout;
    for (QAction *action : window.ui->menuEdition->actions()) {
        // Separators are sorted out first because they too are actions with an empty shortcut. An
        // ordinary entry without a shortcut adds an empty string, so an unexpected entry still
        // makes the list differ.
        if (action->isSeparator())
            layout << QStringLiteral("|");
        else if (scene && action == scene->transfertLanguagesDatasAction())
            layout << QStringLiteral("transfer");
        else
            layout << action->shortcut().toString(QKeySequence::PortableText);
    }
    return layout;
}

// The expected result of editMenuLayout() for a site in one language: twelve items, separators
// included, in menu order.
QStringList standardEditMenu()
{
    // The keys are asked from Qt because they differ by platform: Redo is Ctrl+Y on Windows and
    // Ctrl+Shift+Z on Linux. PortableText is the form editMenuLayout() uses too, so the interface
    // language does not affect the comparison.
    const auto keys = [](QKeySequence::StandardKey key) {
        return QKeySequence(key).toString(QKeySequence::PortableText);
    };
    return {keys(QKeySequence::Undo),   keys(QKeySequence::Redo),   QStringLiteral("|"),
            keys(QKeySequence::Cut),    keys(QKeySequence::Copy),   keys(QKeySequence::Paste),
            keys(QKeySequence::Delete), QStringLiteral("|"),        QStringLiteral("Ctrl+D"),
            QStringLiteral("|"),        keys(QKeySequence::SelectAll),
            QStringLiteral("Ctrl+Shift+A")};
}

// The dialogs the main window's commands open, built the way they build
// them (without running them).
QList<QPair<const char *, std::function<QDialog *(MainWindow *)>>> dialogFactories()
{
    // The text of an entry becomes the name of a data row, and the row carries only the entry's
    // index. The list is built anew on each call, so its order has to be the same each time. The
    // factories return a new dialog that the caller has to delete.
    return {
        {"web interface settings", [](MainWindow *window) -> QDialog * {
             return new UIWebUISettings(window, window);
         }},
        {"resources manager", [](MainWindow *window) -> QDialog * {
             return new ResourcesManagerDialog(window);
         }},
        {"update", [](MainWindow *window) -> QDialog * { return new UIUpdate(window); }},
        {"new web space", [](MainWindow *window) -> QDialog * { return new NewUserDlg(window); }},
        {"web space removal", [](MainWindow *window) -> QDialog * {
             return new UIRemoveUserConfirmation(window);
         }},
        {"web space chooser", [](MainWindow *window) -> QDialog * {
             return new UsersChoiceDlg(window, nullptr);
         }},
        {"site backup", [](MainWindow *window) -> QDialog * {
             return new UIBackupManager(QString(), QString(), BackupManager::Zip, window);
         }},
        {"about", [](MainWindow *window) -> QDialog * { return new UIAbout(window); }},
        {"preferences", [](MainWindow *window) -> QDialog * {
             return new AppPreferencesDialog(window);
         }},
        {"theme editor", [](MainWindow *window) -> QDialog * { return new WebThemeEditor(window); }},
        {"interface translation", [](MainWindow *window) -> QDialog * {
             return new MessageTranslatorDialog(window, {"app_", "brennmark_"}, "app", {});
         }},
        {"web message translation", [](MainWindow *window) -> QDialog * {
             return new MessageTranslatorDialog(window, {"web_"}, "web_message", {});
         }},
    };
}

} // namespace

// Qt Test runs the private slots in the order they are declared: initTestCase() once, then init()
// and cleanup() around each test and around each row of a test that has a matching _data() slot.
class tst_MainWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editMenuHoldsTheSceneActionsOnce();
    void editMenuFollowsTheSiteLanguages();
    void gridToggleKeepsStepAndSensibility();
    void attractionIsOnAgainAfterARestart();
    void windowStateActions_data();
    void windowStateActions();
    void zoomCommands();
    void historyCommands();
    void historyAtItsStartOpensNothing();
    void pageSettingsReachThePagesDock();
    void editMenuTakesTheFocusFromTextFields();
    void debugWidgetCommand();
    void warningWithoutWindowTitle_data();
    void warningWithoutWindowTitle();
    void siteWarningReachesTheWindow();

    void cancelledPreferencesChangeNothing();
    void acceptedPreferencesApplyTheGrid_data();
    void acceptedPreferencesApplyTheGrid();
    void preferencesSwitchTheInterfaceLanguage();
    void newDataFolderWithoutWebSpaceQuits();
    void newDataFolderRefusedBySiteIsPutBack();
    void aboutBox();
    void helpCommandMakesOneWindow();
    void translationEditorsClosedWithoutSaving_data();
    void translationEditorsClosedWithoutSaving();

    void savedTranslationsWinOverInstalledOnes();
    void translatedTextShowsAtOnce();
    void noTranslationFileLeavesTheSourceTexts();
    void englishInterfaceShowsNoKey();
    void englishDialogsShowNoKey_data();
    void englishDialogsShowNoKey();

private:
    // Gives an absolute path below the temporary folder, so the result stays right when a test
    // changes the current directory.
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // Shared by all tests of the run and deleted with its contents when the test object goes.
    // Files that one test leaves here are seen by the next.
    QTemporaryDir m_dir;
};

// Has to run before anything asks for ApplicationSettings, since the paths and the application
// name set here decide where settings are read and written.
void tst_MainWindowCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The user's own settings, documents and configuration stay untouched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("config"));
    // On Unix QDir::homePath() follows HOME, so whatever is placed in the home folder lands in the
    // temporary one.
    qputenv("HOME", path("home").toLocal8Bit());
    QVERIFY(QDir().mkpath(path("home")));
    QVERIFY(QDir().mkpath(path("work")));
    // The name also shows up in a result: warningWithoutWindowTitle() expects it as the title of a
    // warning that is given none.
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
}

void tst_MainWindowCommands::init()
{
    // Installed translations are looked up under the current directory, which is why tests build
    // them in "work/datas/languages". The tests of the English interface move to the build's
    // folder, so the directory is set again here.
    QVERIFY(QDir::setCurrent(path("work")));
    ApplicationSettings &settings = ApplicationSettings::instance();
    // Undoes the change of the tests that switch to another data folder.
    settings.setCustomDataFolder(path("data"));
    MagneticGridSettings grid;
    // Grid on, step 30, sensibility 7: the tests below compare with these numbers. They are set
    // before a test creates its window, which takes them over when it is built.
    grid.setMagneticGrid(true, 30, 7);
    settings.setFrameworkComponentSettings(grid);
}

void tst_MainWindowCommands::cleanup()
{
    // Translators and the list of languages belong to the application and not to a window, so they
    // are emptied here; otherwise the texts of one test would show in the next.
    LanguageSupport::reloadTranslators({}, {});
    LanguageSupport::setAvailableLanguages({});
}

// Compares the complete layout and not just single entries, so a doubled, lost or moved action is
// noticed as well.
void tst_MainWindowCommands::editMenuHoldsTheSceneActionsOnce()
{
    MainWindow window;
    QCOMPARE(editMenuLayout(window), standardEditMenu());
    const QList<QAction *> arrangement = window.ui->menuDisposition->actions();
    QVERIFY(!arrangement.isEmpty());

    // A second rebuild replaces the actions instead of adding to them.
    window.retranslateApplicationWithCurrentLang();
    QCOMPARE(editMenuLayout(window), standardEditMenu());
    QCOMPARE(window.ui->menuDisposition->actions().size(), arrangement.size());

    // The entries work on the page's scene.
    WysiwygScene *scene = window.view()->scene();
    // push() runs the command and moves the index to 1. The first entry of the menu is Undo, so
    // triggering it has to bring the index back to 0.
    scene->undoStack()->push(new QUndoCommand(QStringLiteral("step")));
    window.ui->menuEdition->actions().first()->trigger();
    QCOMPARE(scene->undoStack()->index(), 0);
}

void tst_MainWindowCommands::editMenuFollowsTheSiteLanguages()
{
    MainWindow window;
    WebProject *project = WebProject::current();
    // The setting alone is not enough for this check: the menu is read after a retranslation,
    // which rebuilds it. The twelve standard items then become fourteen, with a separator and the
    // transfer action at the end.
    project->languageSettings().setMultilanguage(true);
    window.retranslateApplicationWithCurrentLang();
    QCOMPARE(editMenuLayout(window), standardEditMenu() << "|" << "transfer");
    // The second rebuild with the same setting shows that the separator and the transfer action
    // are not added again.
    window.retranslateApplicationWithCurrentLang();
    QCOMPARE(editMenuLayout(window), standardEditMenu() << "|" << "transfer");

    // Switching back has to remove the separator along with the action, or the layout would end in
    // a stray "|".
    project->languageSettings().setMultilanguage(false);
    window.retranslateApplicationWithCurrentLang();
    QCOMPARE(editMenuLayout(window), standardEditMenu());
}

void tst_MainWindowCommands::gridToggleKeepsStepAndSensibility()
{
    MainWindow window;
    WysiwygScene *scene = window.view()->scene();
    QVERIFY(window.ui->actionActivate_magnetic_grid->isChecked());
    QCOMPARE(scene->gridStep(), 30);

    // Switching off may clear only the on/off state. Step and sensibility have to survive in the
    // scene, because the next trigger switches the grid on again with the same numbers.
    window.ui->actionActivate_magnetic_grid->trigger();
    QVERIFY(!scene->gridAttraction());
    QCOMPARE(scene->gridStep(), 30);
    QCOMPARE(scene->gridSensibility(), 7);
    QVERIFY(!ApplicationSettings::instance().frameworkComponentSettings()->isMagneticGridEnabled());

    window.ui->actionActivate_magnetic_grid->trigger();
    QVERIFY(scene->gridAttraction());
    const MagneticGridSettings *stored = ApplicationSettings::instance().frameworkComponentSettings();
    // The settings are checked next to the scene: both have to hold 30 and 7 after going off and
    // on, or the next window would start with other values than this one shows.
    QVERIFY(stored->isMagneticGridEnabled());
    QCOMPARE(stored->magneticGridStep(), 30);
    QCOMPARE(stored->magneticGridSensibility(), 7);
    QCOMPARE(scene->gridStep(), 30);
    QCOMPARE(scene->gridSensibility(), 7);
}

void tst_MainWindowCommands::attractionIsOnAgainAfterARestart()
{
    {
        // This window lives in its own block, so it is destroyed before the settings are loaded
        // again, as at the end of a program run.
        MainWindow window;
        window.ui->actionActivate_magnetism_between_elements->trigger();
        QVERIFY(!window.view()->scene()->interComponentAttraction());
        QVERIFY(!ApplicationSettings::instance().frameworkComponentSettings()->interComponentAttraction());
        // init() has switched the grid on, so a single trigger turns it off. That is the state
        // save() writes and the check after load() expects.
        window.ui->actionActivate_magnetic_grid->trigger();
        QVERIFY(ApplicationSettings::instance().save());
    }
    // The grid switch is stored with the settings; the attraction is not.
    ApplicationSettings &settings = ApplicationSettings::instance();
    // Overwrites what the first window left in memory. Without this, the values checked after
    // load() could simply be the old ones still held by the settings object.
    settings.setFrameworkComponentSettings(MagneticGridSettings());
    QVERIFY(settings.load());
    QVERIFY(!settings.frameworkComponentSettings()->isMagneticGridEnabled());
    QVERIFY(settings.frameworkComponentSettings()->interComponentAttraction());

    // The second window plays the restarted program: its actions and scene have to agree with the
    // loaded settings, attraction on and grid off.
    MainWindow window;
    QVERIFY(window.ui->actionActivate_magnetism_between_elements->isChecked());
    QVERIFY(window.view()->scene()->interComponentAttraction());
    QVERIFY(!window.ui->actionActivate_magnetic_grid->isChecked());
}

void tst_MainWindowCommands::windowStateActions_data()
{
    QTest::addColumn<bool>("maximize");
    QTest::newRow("maximized") << true;
    QTest::newRow("normal") << false;
}

void tst_MainWindowCommands::windowStateActions()
{
    QFETCH(bool, maximize);
    MainWindow window;
    // Start from the other state, so that the command has to change it.
    if (maximize)
        window.showNormal();
    else
        window.showMaximized();
    // Only the action that leads to the other state is visible. In the row "maximized" the window
    // starts normal, so "show normal" is hidden here and has to appear after the command.
    QCOMPARE(window.ui->actionShow_normal->isVisible(), !maximize);

    (maximize ? window.ui->actionShow_maximized : window.ui->actionShow_normal)->trigger();
    QCOMPARE(window.isMaximized(), maximize);
    QCOMPARE(window.ui->actionShow_normal->isVisible(), maximize);
    QCOMPARE(window.ui->actionShow_maximized->isVisible(), !maximize);
}

void tst_MainWindowCommands::zoomCommands()
{
    MainWindow window;
    WysiwygView *view = window.view();
    // The action is looked up by its object name. findChild() returns null for an unknown name, so
    // renaming the action in the form breaks this test.
    window.findChild<QAction *>(QStringLiteral("actionZoom_In"))->trigger();
    window.findChild<QAction *>(QStringLiteral("actionZoom_In"))->trigger();
    const double zoomedIn = view->zoomFactor();
    QVERIFY(zoomedIn > 1.0);
    // Two steps in and one step out have to end between the start and the largest zoom. The size
    // of a step is left open; only the way back to the initial zoom is compared with an exact 1.0.
    window.findChild<QAction *>(QStringLiteral("actionZoom_Out"))->trigger();
    QVERIFY(view->zoomFactor() < zoomedIn);
    QVERIFY(view->zoomFactor() > 1.0);
    window.findChild<QAction *>(QStringLiteral("actionZoom_Initial"))->trigger();
    QCOMPARE(view->zoomFactor(), 1.0);
}

void tst_MainWindowCommands::historyCommands()
{
    QTemporaryDir sites;
    const QString root = SiteFiles::writeCurrentSite(sites.filePath("a/"),
                                                     {"index.wpml", "news.wpml", "shop.wpml"});
    MainWindow window;
    QVERIFY(window.sites().open(root, false, false));
    WebProject *project = WebProject::current();
    // Opening the site has already put index.wpml into the history, so these two calls make it
    // index, news, shop, with shop as the current entry.
    QVERIFY(project->openPage("news.wpml", true));
    QVERIFY(project->openPage("shop.wpml", true));
    QVERIFY(window.ui->actionPrevious_page->isEnabled());

    // Goes from shop to news, and the second trigger from news to index. Moving through the
    // history must not count as opening a page, or the entries after the current one would be
    // lost.
    window.ui->actionPrevious_page->trigger();
    QCOMPARE(project->currentPageName(), QStringLiteral("news.wpml"));
    window.ui->actionPrevious_page->trigger();
    QCOMPARE(project->currentPageName(), QStringLiteral("index.wpml"));
    QVERIFY(window.ui->actionNext_page->isEnabled());

    // Going back added no entry: forward walks the same pages.
    window.pages().goForward();
    QCOMPARE(project->currentPageName(), QStringLiteral("news.wpml"));
    window.pages().goForward();
    QCOMPARE(project->currentPageName(), QStringLiteral("shop.wpml"));
    QCOMPARE(project->history()->entries().size(), 3);
    // The last entry is reached, so another step forward has to leave the current page as it is.
    window.pages().goForward();
    QCOMPARE(project->currentPageName(), QStringLiteral("shop.wpml"));
}

void tst_MainWindowCommands::historyAtItsStartOpensNothing()
{
    // Without a site the commands do nothing at all.
    {
        // Kept in a block of its own so that this window is gone before the one that opens a site
        // is created.
        MainWindow window;
        window.pages().goBack();
        window.pages().goForward();
        QVERIFY(WebProject::current()->currentPageName().isEmpty());
    }

    QTemporaryDir sites;
    const QString root =
        SiteFiles::writeCurrentSite(sites.filePath("b/"), {"index.wpml", "news.wpml"});
    MainWindow window;
    QVERIFY(window.sites().open(root, false, false));
    WebProject *project = WebProject::current();
    const auto *view = qobject_cast<WysiwygTrelmaticView *>(window.view());
    // Makes sure that a page is shown before going back. Only then does the same check afterwards
    // prove that the command did not close it.
    QVERIFY(view && view->page());
    window.pages().goBack();
    QCOMPARE(project->currentPageName(), QStringLiteral("index.wpml"));
    QVERIFY(view->page());
    // Position 0 is the first entry. A step back from there must neither change the position nor
    // reopen or close the page.
    QCOMPARE(project->history()->position(), 0);
}

void tst_MainWindowCommands::pageSettingsReachThePagesDock()
{
    MainWindow window;
    // Switched on by hand first, so the check below can pass only if the signal really reaches the
    // dock and resets the switch.
    window.pagesDock()->setLanguageSwitchOn(true);
    // No page is edited: it can't be multilingual.
    emit window.pageView()->pagePropertiesChanged();
    QVERIFY(!window.pagesDock()->isLanguageSwitchOn());
}

void tst_MainWindowCommands::editMenuTakesTheFocusFromTextFields()
{
    MainWindow window;
    auto *field = new QLineEdit(&window);
    window.statusBar()->addWidget(field);
    window.show();
    // A field becomes the application's focus widget only while its window is active, so the test
    // waits for activation before it sets the focus.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field);

    // Emitting the signal runs what the window has connected to the opening of the menu without
    // showing a popup. The focus has to go to the window itself, so that the text field no longer
    // holds it when an entry is chosen.
    emit window.ui->menuEdition->aboutToShow();
    QCOMPARE(QApplication::focusWidget(), &window);
}

void tst_MainWindowCommands::debugWidgetCommand()
{
    MainWindow window;
    // The debug widget is a single shared instance. It is hidden first so that being visible is
    // the command's doing, and hidden again at the end so that it does not stay open during later
    // tests.
    DebugWidget::instance()->hide();
    window.ui->aShowDebugWidget->trigger();
    QVERIFY(DebugWidget::instance()->isVisible());
    DebugWidget::instance()->hide();
}

void tst_MainWindowCommands::warningWithoutWindowTitle_data()
{
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("expected");
    // A box is recorded as title and text with "|" between them. An empty title is replaced by the
    // application name, so "x" without a title gives "Quillora4|x|".
    QTest::newRow("none") << QString() << "Quillora4|x|";
    QTest::newRow("given") << "Site file" << "Site file|x|";
}

void tst_MainWindowCommands::warningWithoutWindowTitle()
{
    QFETCH(QString, windowTitle);
    QFETCH(QString, expected);
    MainWindow window;
    // Has to exist before the warning is shown, since a message box waits for an answer and the
    // test would not get any further.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    window.displayWarning(windowTitle, QStringLiteral("x"));
    QCOMPARE(answerer.boxes(), QStringList{expected});
}

// The window connects itself to its site: what the site warns of is shown.
void tst_MainWindowCommands::siteWarningReachesTheWindow()
{
    MainWindow window;
    WebProject *project = WebProject::current();
    QVERIFY(project);
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    // Emits the signal on the project itself, with nothing connected by the test. The box has to
    // look like the one a direct displayWarning() call gives in the row "given".
    emit project->sig_sendWarning(QStringLiteral("Site file"), QStringLiteral("x"));
    QCOMPARE(answerer.boxes(), QStringList{QStringLiteral("Site file|x|")});
}

// Runs the preferences command, answering the dialog with answer (which
// accepts or rejects it).
static void runPreferences(MainWindow &window, std::function<void(AppPreferencesDialog *)> answer)
{
    ModalDialogWatcher watcher;
    // Only the preferences dialog is answered; for another one the cast gives null and the handler
    // returns false. The answer is captured by reference, which holds because the watcher ends
    // with this function.
    watcher.setHandler([&answer](QWidget *dialog, const QString &) {
        auto *preferences = qobject_cast<AppPreferencesDialog *>(dialog);
        if (!preferences)
            return false;
        // Runs while the dialog is open, so the answer has to close it with accept() or reject().
        // Otherwise editPreferences() does not return.
        answer(preferences);
        return true;
    });
    // Comes back only after the dialog is closed, so callers can check the effects right after
    // runPreferences().
    window.preferences().editPreferences();
}

void tst_MainWindowCommands::cancelledPreferencesChangeNothing()
{
    MainWindow window;
    WysiwygScene *scene = window.view()->scene();
    // Deliberately unlike the stored settings of on, 30 and 7. If cancelling applied the grid all
    // the same, the step would be 30 instead of 11.
    scene->enableGridAttraction(false, 11, 2);
    runPreferences(window, [](AppPreferencesDialog *dialog) {
        // Moves the slider before rejecting, so there is a changed value that the dialog has to
        // throw away.
        dialog->findChild<QSlider *>("sQuality")->setValue(12);
        dialog->reject();
    });
    QVERIFY(!scene->gridAttraction());
    QCOMPARE(scene->gridStep(), 11);
    QVERIFY(ApplicationSettings::instance().defaultImageQuality() != 12);
}

void tst_MainWindowCommands::acceptedPreferencesApplyTheGrid_data()
{
    QTest::addColumn<bool>("gridOn");
    QTest::addColumn<bool>("attraction");
    QTest::addColumn<int>("step");
    // A disabled grid leaves the scene its own step.
    QTest::newRow("grid on") << true << false << 30;
    // With the grid on, the scene goes from step 11 to the 30 that init() stored. With the grid
    // off, it keeps the 11 it was given before the dialog opened.
    QTest::newRow("grid off") << false << true << 11;
}

void tst_MainWindowCommands::acceptedPreferencesApplyTheGrid()
{
    QFETCH(bool, gridOn);
    QFETCH(bool, attraction);
    QFETCH(int, step);
    // No site is open: nothing to save, the grid reaches the scene all the same.
    MainWindow window;
    WysiwygScene *scene = window.view()->scene();
    // The scene starts with the opposite of both switches, so neither check can pass without the
    // dialog's values having reached it.
    scene->enableGridAttraction(!gridOn, 11, 2);
    scene->enableAttractionInterComponents(!attraction);
    runPreferences(window, [&](AppPreferencesDialog *dialog) {
        dialog->findChild<QGroupBox *>("gbGrid")->setChecked(gridOn);
        dialog->findChild<QCheckBox *>("cbAttraction")->setChecked(attraction);
        dialog->accept();
    });
    QCOMPARE(scene->gridAttraction(), gridOn);
    QCOMPARE(scene->gridStep(), step);
    QCOMPARE(scene->interComponentAttraction(), attraction);
    QVERIFY(!WebProject::current()->isOpen());
}

void tst_MainWindowCommands::preferencesSwitchTheInterfaceLanguage()
{
    const QString source = path("ts/fr.ts");
    QVERIFY(TestFiles::writeText(source, translationSource(QStringLiteral("MainWindowClass"),
                                                           {{"menu_Quit", "Quitter"}})));
    QVERIFY(TranslationFixture::build(source, path("work/datas/languages/app_fr.qm")));
    // The English file is built from the French source as well. The text of the action therefore
    // shows that a translation was loaded, and the check of the current language tells which one
    // was chosen.
    QVERIFY(TranslationFixture::build(source, path("work/datas/languages/app_en.qm")));
    LanguageSupport::setAvailableLanguages({"en", "fr"});
    QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("en")));

    MainWindow window;
    runPreferences(window, [](AppPreferencesDialog *dialog) {
        auto *languages = dialog->findChild<QComboBox *>("cbLanguages");
        // The entries are found by the language code in their data, not by the visible name.
        // findData() gives -1 for a code that is not listed, so "fr" has to be among the available
        // languages set above.
        languages->setCurrentIndex(languages->findData(QStringLiteral("fr")));
        dialog->accept();
    });
    QCOMPARE(LanguageSupport::currentLanguage(), QStringLiteral("fr"));
    QCOMPARE(window.ui->actionQuit->text(), QStringLiteral("Quitter"));
    QCOMPARE(ApplicationSettings::instance().applicationLanguage(), QStringLiteral("fr"));
    // The work folder is shared by the tests, and noTranslationFileLeavesTheSourceTexts() relies
    // on there being no languages in it.
    QVERIFY(QDir(path("work/datas")).removeRecursively());
}

void tst_MainWindowCommands::newDataFolderWithoutWebSpaceQuits()
{
    MainWindow window;
    // Counts how often the Quit action is triggered, which is how the preferences command asks for
    // the program to end.
    QSignalSpy quit(window.ui->actionQuit, &QAction::triggered);
    const QString other = path("other data/");
    runPreferences(window, [&other](AppPreferencesDialog *dialog) {
        // accept() only marks the dialog as finished; editPreferences() continues after this
        // handler returns. The folder set in between is therefore the change it finds when it
        // compares.
        dialog->accept();
        ApplicationSettings::instance().setCustomDataFolder(other);
    });
    // No web space was chosen in the new folder (the chooser is cancelled).
    QCOMPARE(quit.count(), 1);
    QCOMPARE(ApplicationSettings::instance().dataFolder(), other);
}

void tst_MainWindowCommands::newDataFolderRefusedBySiteIsPutBack()
{
    QTemporaryDir sites;
    const QString root = SiteFiles::writeCurrentSite(sites.filePath("e/"));
    MainWindow window;
    QVERIFY(window.sites().open(root, false, false));
    // Takes the place of an editor that is asked before the site is left, and it refuses. It has
    // to live until runPreferences() is done.
    SiteViewStandIn editor(WebProject::current());
    editor.leaveAnswer.proceed = false;
    QSignalSpy quit(window.ui->actionQuit, &QAction::triggered);
    // Read before the dialog runs, because the handler below overwrites the folder.
    const QString before = ApplicationSettings::instance().dataFolder();

    runPreferences(window, [this](AppPreferencesDialog *dialog) {
        dialog->accept();
        ApplicationSettings::instance().setCustomDataFolder(path("elsewhere"));
    });
    // The site stays open in its own data folder, and so does the application.
    QVERIFY(WebProject::current()->isOpen());
    QCOMPARE(ApplicationSettings::instance().dataFolder(), before);
    // init() sets the folder as "data" without a slash at the end, and the settings give it back
    // with one. The custom folder is checked too, so that not only the folder in use but also the
    // user's choice is put back.
    QCOMPARE(ApplicationSettings::instance().customDataFolder(), path("data/"));
    QCOMPARE(quit.count(), 0);
}

void tst_MainWindowCommands::aboutBox()
{
    MainWindow window;
    ModalDialogWatcher watcher;
    window.findChild<QAction *>(QStringLiteral("action_About"))->trigger();
    // No handler is set here: the watcher's list alone tells what came up. It has to hold one
    // entry, which begins with the class name of the dialog.
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY2(watcher.seen().first().startsWith(QLatin1String("UIAbout")),
             qPrintable(watcher.seen().first()));
}

void tst_MainWindowCommands::helpCommandMakesOneWindow()
{
    MainWindow window;
    // Needed for the case without help, where the command shows a message box that has to be
    // answered.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    window.findChild<QAction *>(QStringLiteral("aHelpSystem"))->trigger();
    // The second call has to reuse the window of the first. Without help, each call reports on its
    // own, which makes two boxes.
    window.findChild<QAction *>(QStringLiteral("aHelpSystem"))->trigger();
    // Either the help is there, once, or the user is told it is not.
    if (HelpWindow::hasInstance()) {
        QCOMPARE(window.findChildren<HelpWindow *>().size(), 1);
        QVERIFY(answerer.boxes().isEmpty());
    } else {
        QCOMPARE(answerer.boxes().size(), 2);
        QVERIFY(answerer.boxes().first().contains(QLatin1String("Can't get application settings")));
    }
}

void tst_MainWindowCommands::translationEditorsClosedWithoutSaving_data()
{
    QTest::addColumn<QString>("action");
    // The rows hold the object names of the actions, which the test passes to findChild().
    QTest::newRow("interface") << "aTraductor";
    QTest::newRow("web messages") << "actionWeb_message_traductor";
}

void tst_MainWindowCommands::translationEditorsClosedWithoutSaving()
{
    QFETCH(QString, action);
    MainWindow window;
    QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("en")));
    ModalDialogWatcher watcher;
    QAction *command = window.findChild<QAction *>(action);
    QVERIFY(command);
    // A marker that no translation contains. A retranslation would set the action's text anew and
    // so wipe it out, which makes any unwanted one visible.
    window.ui->actionQuit->setText(QStringLiteral("unchanged"));
    command->trigger();
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().first().startsWith(QLatin1String("MessageTranslatorDialog")));
    // Nothing was saved: no retranslation took place.
    QCOMPARE(window.ui->actionQuit->text(), QStringLiteral("unchanged"));
}

void tst_MainWindowCommands::savedTranslationsWinOverInstalledOnes()
{
    // Installed: French and Italian; saved by the translation editor:
    // French again, and German.
    const QString installed = path("work/datas/languages/");
    // Read from the settings because it depends on the data folder that init() has set.
    const QString saved = ApplicationSettings::instance().translationsFolder();
    const auto build = [this](const QString &folder, const QString &name, const QString &quit) {
        // A unique name for each source keeps one call from overwriting the file of another.
        // Folder and file name are simply joined below, so the folder passed in has to end with a
        // slash.
        const QString source = path("ts/") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                               + QStringLiteral(".ts");
        return TestFiles::writeText(source, translationSource(QStringLiteral("MainWindowClass"),
                                                              {{"menu_Quit", quit}}))
               && TranslationFixture::build(source, folder + name);
    };
    // The two French files differ in their text, so the text of the Quit action shows which of
    // them was used.
    QVERIFY(build(installed, "app_fr.qm", "Quitter (installé)"));
    QVERIFY(build(installed, "app_it.qm", "Esci"));
    QVERIFY(build(saved, "app_fr.qm", "Quitter"));
    QVERIFY(build(saved, "app_de.qm", "Beenden"));

    MainWindow window;
    QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
    window.retranslateApplicationWithCurrentLang();
    QCOMPARE(window.ui->actionQuit->text(), QStringLiteral("Quitter"));

    QStringList languages = LanguageSupport::availableLanguages();
    // Two files in each folder make four, but French is in both and has to be listed once: fr, it
    // and de.
    QCOMPARE(languages.size(), 3);
    // German exists only among the saved files and comes after the installed languages. This has
    // to be checked before sort() changes the order; the order of the two installed ones is left
    // open.
    QCOMPARE(languages.last(), QStringLiteral("de"));
    languages.sort();
    QCOMPARE(languages, QStringList({"de", "fr", "it"}));
    QCOMPARE(LanguageSupport::currentLanguage(), QStringLiteral("fr"));

    // The choice is stored in the settings file.
    ApplicationSettings::instance().setApplicationLanguage(QString());
    QVERIFY(ApplicationSettings::instance().load());
    QCOMPARE(ApplicationSettings::instance().applicationLanguage(), QStringLiteral("fr"));

    // Another language takes its own files.
    QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("it")));
    window.retranslateApplicationWithCurrentLang();
    QCOMPARE(window.ui->actionQuit->text(), QStringLiteral("Esci"));

    // Both folders have to go, since a file left in either would add a language to later tests.
    QVERIFY(QDir(installed).removeRecursively());
    QVERIFY(QDir(saved).removeRecursively());
}

void tst_MainWindowCommands::translatedTextShowsAtOnce()
{
    // The installed English and French texts, and their references.
    const QString references = path("work/datas/languages/references/");
    QVERIFY(TestFiles::writeText(references + "app_en.ts",
                                 translationSource(QStringLiteral("MainWindowClass"),
                                                   {{"menu_Quit", "Quit"}})));
    QVERIFY(TestFiles::writeText(references + "app_fr.ts",
                                 translationSource(QStringLiteral("MainWindowClass"),
                                                   {{"menu_Quit", "Quitter"}})));
    // Names French as the first language and English as the second, so the first text field of the
    // editor, the one used below, holds the French text.
    QVERIFY(TestFiles::writeText(MessageTranslatorDialog::workFolder()
                                     + "traductor_settings_app.xml",
                                 "<undefined><lang1 val=\"fr\"/><lang2 val=\"en\"/></undefined>"));
    // Only French is compiled: it gives the window its starting text "Quitter", which the edit
    // then has to replace.
    QVERIFY(TranslationFixture::build(references + "app_fr.ts",
                                      path("work/datas/languages/app_fr.qm")));

    MainWindow window;
    QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
    window.retranslateApplicationWithCurrentLang();
    QCOMPARE(window.ui->actionQuit->text(), QStringLiteral("Quitter"));

    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) {
        auto *table = dialog->findChild<QTableWidget *>();
        auto *edit = dialog->findChild<QPlainTextEdit *>(QStringLiteral("edit_source1"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        // Goes on only if the table holds exactly the one message written above, so that the
        // selected row is sure to be "menu_Quit".
        if (!table || !edit || !buttons || table->rowCount() != 1)
            return false;
        // The row has to be selected first to bring its texts into the fields. Selecting the whole
        // text makes the typed word replace "Quitter" instead of being added to it.
        table->selectRow(0);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Sortir"));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return true;
    });
    window.findChild<QAction *>(QStringLiteral("aTraductor"))->trigger();
    QCOMPARE(watcher.seen().size(), 1);
    // No retranslation is called here: the command itself has to load the saved text and show it
    // before trigger() returns.
    QCOMPARE(window.ui->actionQuit->text(), QStringLiteral("Sortir"));

    QVERIFY(QDir(path("work/datas/languages")).removeRecursively());
    // The editor's work folder holds the languages chosen above and would otherwise carry them
    // over to the next use of the editor.
    QVERIFY(QDir(MessageTranslatorDialog::workFolder()).removeRecursively());
}

// Depends on the earlier tests having removed their translation files. The chosen language stays
// "fr" although no file offers it, and the action shows its key.
void tst_MainWindowCommands::noTranslationFileLeavesTheSourceTexts()
{
    MainWindow window;
    QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("fr")));
    window.retranslateApplicationWithCurrentLang();
    QVERIFY(LanguageSupport::availableLanguages().isEmpty());
    QCOMPARE(LanguageSupport::currentLanguage(), QStringLiteral("fr"));
    QCOMPARE(window.ui->actionQuit->text(), QStringLiteral("menu_Quit"));
}

void tst_MainWindowCommands::englishInterfaceShowsNoKey()
{
    // The installed languages are the build's.
    QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
    // Checked early, so that a build without the English file fails here and not with a long list
    // of keys.
    QVERIFY(QFileInfo::exists(ApplicationSettings::languagesFolder() + "app_en.qm"));
    QTemporaryDir sites;
    const QString root =
        SiteFiles::writeCurrentSite(sites.filePath("c/"), {"index.wpml", "news.wpml"});

    MainWindow window;
    QVERIFY(window.sites().open(root, false, false));
    // Brings the transfer action into the Edit menu, so that its text is examined along with the
    // others.
    WebProject::current()->languageSettings().setMultilanguage(true);
    QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("en")));
    window.retranslateApplicationWithCurrentLang();
    QVERIFY(LanguageSupport::availableLanguages().contains(QStringLiteral("en")));
    // The form's texts are English words now, not their keys.
    QCOMPARE(window.ui->actionQuit->text(), QStringLiteral("Quit"));

    const QStringList found = InterfaceTexts::untranslated(&window);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    // The tool tip has a place for a value. A "%1" that is still there means that the text was
    // translated but never filled in.
    QVERIFY(!window.findChild<QAction *>("actionVisit_website")->toolTip().contains(QLatin1String("%1")));
}

void tst_MainWindowCommands::englishDialogsShowNoKey_data()
{
    QTest::addColumn<int>("dialog");
    const auto dialogs = dialogFactories();
    // The row holds the index and the test calls dialogFactories() again, because a function can't
    // be fetched as test data without registering its type.
    for (int i = 0; i < dialogs.size(); ++i)
        QTest::newRow(dialogs.at(i).first) << i;
}

void tst_MainWindowCommands::englishDialogsShowNoKey()
{
    QFETCH(int, dialog);
    // The English texts are those of the build, not of the temporary work folder that init() has
    // selected.
    QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
    QTemporaryDir sites;
    const QString root = SiteFiles::writeCurrentSite(sites.filePath("d/"));
    MainWindow window;
    QVERIFY(window.sites().open(root, false, false));
    // The language has to be in place before the dialog is created, since the dialog is examined
    // as it was built and is not retranslated here.
    QVERIFY(LanguageSupport::setCurrentLanguage(QStringLiteral("en")));
    window.retranslateApplicationWithCurrentLang();

    // The dialog is only constructed and never run. It is declared after the window and so deleted
    // before it; Qt then takes it off the window's list of children, and it is not deleted twice.
    const std::unique_ptr<QDialog> shown(dialogFactories().at(dialog).second(&window));
    QVERIFY(shown);
    const QStringList found = InterfaceTexts::untranslated(shown.get());
    // The texts found are joined into the failure message, so one run names all the keys of a
    // dialog.
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

// The class has Q_OBJECT and is declared in a .cpp file, so the moc file has to be included here
// as well.
QUILLORA_TEST_MAIN(tst_MainWindowCommands)
#include "tst_mainwindowcommands.moc"
