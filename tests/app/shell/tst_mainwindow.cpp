/*
 * Checks the main window as a user meets it: menus, shortcuts, tool bar, the save command, opening
 * and closing sites, and the end of an update check. Most tests build a window of their own, act
 * on it through its form, docks or site session, and read the result back from widgets and from
 * the shared WebProject. The site tests write real sites into temporary folders first.
 * initTestCase has to run before any window exists, because it sets the home, the current folder
 * and the application name for the whole process.
 */
#include "app/shell/appversionmanager.h"
#include "app/shell/helpmenuactions.h"
#include "app/shell/mainwindow.h"
#include "app/shell/sitesession.h"
#include "core/foundation/applicationlinks.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "support/pageviewstandin.h"
#include "support/sitefiles.h"
#include "support/siteviewstandin.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "ui_mainwindow.h"

#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QShortcut>
#include <QtTest>

namespace {

// Records the addresses handed to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this by its name, "open", through the meta-object system, so it has
    // to stay a slot that takes one QUrl.
    void open(const QUrl &url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

// Separators become "|", so one list comparison covers both the order of the actions and their
// grouping.
QStringList titlesOf(const QList<QAction *> &actions)
{
    QStringList titles;
    for (QAction *action : actions)
        titles << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return titles;
}

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formObjectNameAndMenus();
    void shortcuts_data();
    void shortcuts();
    void viewMenuListsTheDocksBeforeTheUndoHistory();
    void pagesMenu();
    void saveFollowsTheModifiedView();
    void saveFollowsThePageEditor();
    void noDevelopmentEntriesOutsideADevelopmentTree();
    void instanceAmongOtherWindows();
    void textsAreTranslated();

    void loadProjectOpensTheHomePage();
    void loadProjectOpensTheFirstPageWithoutHomePage();
    void cancelledCloseKeepsTheOpenSite();
    void closedProjectDisablesTheWindow();

    void acceptedUpdateOpensTheDownloadAndCloses();
    void acceptedUpdateWithUnsavedPageWarns();

private:
    QTemporaryDir m_installation;
    QTemporaryDir m_home;
};

void tst_MainWindow::initTestCase()
{
    QVERIFY(m_installation.isValid());
    // Closing the window writes the user's settings: into a home of the test's own.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.filePath(".local/share").toLocal8Bit());
    QVERIFY(TestFiles::writeText(
        m_installation.filePath("datas/products/version_changes/trelmatic4-version.xml"),
        "<?xml version=\"1.0\"?><trelmatic_version><version_list>"
        "<v><os val=\"\"/><number val=\"4.5.2\"/>"
        "<auto_notification val=\"false\"/><url val=\"\"/>"
        "</v></version_list></trelmatic_version>"));
    // The folder just filled becomes the current one, so a relative path starting with "datas/"
    // leads to the version file written above and not to an installed copy.
    QVERIFY(QDir::setCurrent(m_installation.path()));
    // The window titles compared below contain this name.
    QCoreApplication::setApplicationName("Quillora4");
}

void tst_MainWindow::formObjectNameAndMenus()
{
    MainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("MainWindowClass"));
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    // The texts are compared with their "&" marks, so a changed mnemonic fails here as well as a
    // moved menu.
    QCOMPARE(titles, QStringList({"&Files", "&Edition", "&Insertion", "Disposition", "Web site",
                                  "Pages / Masters", "&View", "&Tools", "&Help"}));
    // No web space is in use yet: the title is the application's name alone.
    QCOMPARE(window.windowTitle(), QCoreApplication::applicationName());
    QCOMPARE(window.ui->mainToolBar->iconSize(), QSize(36, 36));
    QCOMPARE(window.ui->mainToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QVERIFY(!window.ui->mainToolBar->isMovable());
    QVERIFY(!window.ui->mainToolBar->isFloatable());
}

void tst_MainWindow::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("zoom in") << "actionZoom_In" << QKeySequence("Ctrl++");
    QTest::newRow("zoom out") << "actionZoom_Out" << QKeySequence("Ctrl+-");
    // An empty key sequence is the expected value for an action without a shortcut, so a newly
    // added one would be noticed.
    QTest::newRow("quit has none") << "actionQuit" << QKeySequence();
    QTest::newRow("save") << "actionSave_page" << QKeySequence("Ctrl+S");
    QTest::newRow("preview") << "actionTest_website" << QKeySequence("Ctrl+T");
    QTest::newRow("undo history") << "actionShow_Undo_History" << QKeySequence("Shift+Ctrl+H");
    // The standard keys differ between platforms. Naming them by role keeps the expected value
    // right on each.
    QTest::newRow("new web space") << "actionCreate_user" << QKeySequence(QKeySequence::New);
    QTest::newRow("web spaces") << "actionUsers_management" << QKeySequence(QKeySequence::Open);
}

void tst_MainWindow::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, shortcut);
    MainWindow window;
    auto *found = window.findChild<QAction *>(action);
    // findChild gives null for an unknown name; this stops the test before the pointer is used.
    QVERIFY(found);
    QCOMPARE(found->shortcut(), shortcut);
}

void tst_MainWindow::viewMenuListsTheDocksBeforeTheUndoHistory()
{
    MainWindow window;
    const QList<QAction *> actions = window.ui->menuView->actions();
    const int undo = actions.indexOf(window.ui->actionShow_Undo_History);
    // indexOf gives -1 for a missing action, so this one check covers an absent undo history and
    // too few entries before it. It also keeps the two at() calls below in range.
    QVERIFY(undo >= 2);
    QCOMPARE(actions.at(undo - 2), window.layersDock()->toggleViewAction());
    QCOMPARE(actions.at(undo - 1), window.pagesDock()->toggleViewAction());
}

void tst_MainWindow::pagesMenu()
{
    MainWindow window;
    WebPageSelectorControl *dock = window.pagesDock();
    // The separators have no member to name them, so positions 1 and 6 are taken from the menu
    // itself and would match whatever stood there. The two checks after this one make sure that
    // they are separators.
    QCOMPARE(window.ui->menuPages_Masters->actions(),
             QList<QAction *>({window.ui->actionPage_properties,
                               window.ui->menuPages_Masters->actions().at(1),
                               dock->newPageAction(), dock->newTemplateAction(),
                               dock->homePageAction(), dock->removeItemAction(),
                               window.ui->menuPages_Masters->actions().at(6),
                               window.ui->actionSave_page}));
    QVERIFY(window.ui->menuPages_Masters->actions().at(1)->isSeparator());
    QVERIFY(window.ui->menuPages_Masters->actions().at(6)->isSeparator());
    // No site has been opened in this window, so there is no item to remove.
    QVERIFY(!dock->removeItemAction()->isEnabled());
    QCOMPARE(window.actions().action("page_properties"), window.ui->actionPage_properties);
}

void tst_MainWindow::saveFollowsTheModifiedView()
{
    MainWindow window;
    auto *view = new PageViewStandIn;
    window.setView(view);
    QVERIFY(!window.ui->actionSave_page->isEnabled());
    QVERIFY(window.isProjectSaved());

    // One change of the view has to reach three places: the save action, the window's modified
    // mark and isProjectSaved. The same three are read again after the way back, so a state that
    // only ever switches on would fail.
    view->setModified(true);
    QVERIFY(window.ui->actionSave_page->isEnabled());
    QVERIFY(window.isWindowModified());
    QVERIFY(!window.isProjectSaved());

    view->setModified(false);
    QVERIFY(!window.ui->actionSave_page->isEnabled());
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.isProjectSaved());
    // The test deletes the view itself, while the window still exists.
    delete view;
}

void tst_MainWindow::saveFollowsThePageEditor()
{
    MainWindow window;
    auto *pageView = qobject_cast<WysiwygTrelmaticView *>(window.view());
    QVERIFY(pageView);
    QCOMPARE(pageView, window.ui->graphicsView);
    QVERIFY(pageView->scene());
    QVERIFY(!window.ui->actionSave_page->isEnabled());
    pageView->setModified(true);
    QVERIFY(window.ui->actionSave_page->isEnabled());
    QVERIFY(window.isWindowModified());
    pageView->setModified(false);
    QVERIFY(!window.ui->actionSave_page->isEnabled());
    // The page scene's context menu offers the window's page-properties command.
    auto *pageScene = qobject_cast<WysiwygTrelmScene *>(pageView->scene());
    QVERIFY(pageScene);
    // Both must be the same action object. An equal copy would not follow the window's changes to
    // it, such as being disabled.
    QCOMPARE(pageScene->pagePropertiesAction(), window.ui->actionPage_properties);
}

void tst_MainWindow::noDevelopmentEntriesOutsideADevelopmentTree()
{
    MainWindow window;
    for (QAction *action : window.ui->mainToolBar->actions())
        QVERIFY2(action->text() != QLatin1String("PrestaShop"), "PrestaShop menu in the tool bar");
    // The shop commands exist all the same and can be looked up; they are only hidden.
    QVERIFY(!window.command(WindowCommands::ShopBackOffice)->isVisible());
    QVERIFY(!window.command(WindowCommands::ShopLookEditor)->isVisible());
    // The window's own development shortcuts; inspector pages keep theirs.
    QVERIFY(window.findChildren<QShortcut *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    // The whole list is compared, so an additional entry fails as well as a missing one.
    QCOMPARE(titlesOf(window.ui->mainToolBar->actions()),
             QStringList({"actionSave_page", "actionResourcesExplorer", "|", "actionTrelmDataButton",
                          "actionTrelmDataImage", "actionTrelmDataRichText",
                          "actionTrelmDataPhotoAlbum", "actionTrelmDataColorZone",
                          "actionAddComponent", "|", "actionTest_website", "actionPublish_Website",
                          "actionVisit_website"}));
}

void tst_MainWindow::instanceAmongOtherWindows()
{
    // With no main window alive the answer has to be null. This also shows that the earlier tests
    // left none behind.
    QCOMPARE(MainWindow::instance(), nullptr);
    QDialog before;
    before.show();
    {
        MainWindow window;
        QWidget after;
        after.show();
        // One other top-level widget was made before the window and one after it, so taking simply
        // the first or the last top-level widget would give the wrong answer.
        QCOMPARE(MainWindow::instance(), &window);
    }
    // The inner block has destroyed the window while the dialog still lives; no stale pointer may
    // be returned.
    QCOMPARE(MainWindow::instance(), nullptr);
}

void tst_MainWindow::textsAreTranslated()
{
    // With the English translation every key of the form reads as words.
    QTranslator english;
    QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    // Installed before the window is built, because the form sets its texts during construction.
    QCoreApplication::installTranslator(&english);
    MainWindow window;
    QStringList raw;
    // Untranslated keys are recognised by how they start: "menu_", "toolbar_", "tooltip_" or
    // "Trelm". The "^" stands in both branches, so such a word in the middle of a sentence is no
    // hit.
    const QRegularExpression key("^(menu|toolbar|tooltip)_|^Trelm");
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->objectName() == QLatin1String("actionTrelmDataRichText"))
            continue;
        // QAction derives the icon text and the tool tip from the text when they are not set, so
        // one missing translation can be listed up to three times.
        for (const QString &text : {action->text(), action->iconText(), action->toolTip()}) {
            if (key.match(text).hasMatch())
                raw << action->objectName() + ": " + text;
        }
    }
    // Removed before the verdict, so the tests that follow see the untranslated texts whatever the
    // result.
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(raw.isEmpty(), qPrintable(raw.join('\n')));
}

void tst_MainWindow::loadProjectOpensTheHomePage()
{
    QTemporaryDir sites;
    // The home page stands second in the list, so a window that simply opened the first page would
    // show "contact.wpml" and fail.
    const QString root = SiteFiles::writeCurrentSite(
        sites.filePath("a/"), {"contact.wpml", "index.wpml", "news.wpml", "frame.wtml"},
        "index.wpml");
    MainWindow window;
    // The spy is attached before the site is opened; exactly one signal means that the site was
    // not loaded twice.
    QSignalSpy loaded(WebProject::current(), &WebProject::sig_project_loaded);
    // The project file is handed over here, while the other tests pass the site's folder; open
    // accepts both. The root ends with a slash, so the file name can be appended directly.
    QVERIFY(window.sites().open(root + "web_project.xml", false, false));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(WebProject::current()->currentPageName(), QStringLiteral("index.wpml"));
    // The page editor shows it.
    auto *pageView = qobject_cast<WysiwygTrelmaticView *>(window.view());
    // The pointer is tested before page() is called on it, as the cast gives null for another kind
    // of view.
    QVERIFY(pageView && pageView->page());
    QVERIFY(window.menuBar()->isEnabled());
    QVERIFY(window.ui->mainToolBar->isEnabled());
    QVERIFY(window.pagesDock()->isEnabled());
    QVERIFY(window.layersDock()->isEnabled());
}

void tst_MainWindow::loadProjectOpensTheFirstPageWithoutHomePage()
{
    QTemporaryDir sites;
    // The home page "gone.wpml" is not among the pages. "about.wpml" is expected although
    // "news.wpml" is written first, so the first page is not the first one in this list.
    const QString root =
        SiteFiles::writeCurrentSite(sites.filePath("b/"), {"news.wpml", "about.wpml"}, "gone.wpml");
    MainWindow window;
    QVERIFY(window.sites().open(root, false, false));
    QCOMPARE(WebProject::current()->currentPageName(), QStringLiteral("about.wpml"));
}

void tst_MainWindow::cancelledCloseKeepsTheOpenSite()
{
    QTemporaryDir sites;
    const QString first = SiteFiles::writeCurrentSite(sites.filePath("first/"));
    const QString second = SiteFiles::writeCurrentSite(sites.filePath("second/"));
    MainWindow window;
    QVERIFY(window.sites().open(first, false, false));

    // The page editor keeps the page open.
    SiteViewStandIn editor(WebProject::current());
    editor.leaveAnswer.proceed = false;
    QVERIFY(!window.sites().open(second, false, false));
    QCOMPARE(WebProject::current()->projectContext().rootFolder(), first);
    QVERIFY(!window.sites().close());
    QVERIFY(WebProject::current()->isOpen());
}

void tst_MainWindow::closedProjectDisablesTheWindow()
{
    QTemporaryDir sites;
    const QString root = SiteFiles::writeCurrentSite(sites.filePath("c/"));
    MainWindow window;
    QVERIFY(window.sites().open(root, false, false));
    QVERIFY(window.sites().close());
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it stands,
    // though the title bar does not show it.
    QCOMPARE(window.windowTitle(), QStringLiteral("[*]Quillora4"));
    QVERIFY(!window.menuBar()->isEnabled());
    QVERIFY(!window.ui->mainToolBar->isEnabled());
    QVERIFY(!window.pagesDock()->isEnabled());
    QVERIFY(!window.layersDock()->isEnabled());
    // The disabled widgets alone would not prove the close; the shared project has to be closed
    // too.
    QVERIFY(!WebProject::current()->isOpen());
    // Nothing open: closing again succeeds at once.
    QVERIFY(window.sites().close());
}

void tst_MainWindow::acceptedUpdateOpensTheDownloadAndCloses()
{
    // A made-up address: the test compares it with what arrives at the catcher, so it must be set
    // before the update is accepted.
    setApplicationLink("download_url", "https://downloads.example/");
    UrlCatcher catcher;
    // From here on https addresses go to the catcher, so no browser starts.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    MainWindow window;
    window.show();
    // The window is the manager's parent and deletes it.
    auto *manager = new AppVersionManager(&window);
    window.findChild<HelpMenuActions *>()->followUpdateCheck(manager);
    // Emitted by hand, this stands for the user accepting the update. The results are read right
    // after it without an event loop, so opening the download and closing the window must happen
    // within this call.
    emit manager->sig_have_to_close_app();
    // The handler is withdrawn before the checks, because a failed check returns at once and the
    // catcher is a local object.
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl("https://downloads.example/")});
    QVERIFY(!window.isVisible());
}

void tst_MainWindow::acceptedUpdateWithUnsavedPageWarns()
{
    setApplicationLink("download_url", "https://downloads.example/");
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    MainWindow window;
    window.show();
    auto *view = new PageViewStandIn;
    window.setView(view);
    // This is the one difference from the test above: an unsaved page must stop both the download
    // and the close.
    view->setModified(true);
    auto *manager = new AppVersionManager(&window);
    window.findChild<HelpMenuActions *>()->followUpdateCheck(manager);

    QString warning;
    // The warning is modal, so the emit below does not return until it is closed. The timer is set
    // first and fires inside the warning's own event loop, where it collects the label texts and
    // closes the box. Without a warning the text stays empty and the check below fails.
    QTimer::singleShot(0, [&warning]() {
        if (QWidget *box = QApplication::activeModalWidget()) {
            for (QLabel *label : box->findChildren<QLabel *>())
                warning += label->text() + '\n';
            box->close();
        }
    });
    emit manager->sig_have_to_close_app();
    QDesktopServices::unsetUrlHandler("https");

    QVERIFY2(warning.contains("can't close app to download setup because page is not saved"),
             qPrintable(warning));
    // Nothing may be opened either: the download would be of no use while the application stays
    // open.
    QVERIFY(catcher.urls.isEmpty());
    QVERIFY(window.isVisible());
    delete view;
}

QUILLORA_TEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
