/*
 * Builds the editor's main window and joins its parts. The constructor makes the form, menu groups
 * and action sets first, then the project, docks and page view, since later parts take pointers to
 * earlier ones. Once the event loop runs, startApplication() restores the kept layout and opens a
 * web space. Signals drive the rest: opening or closing a site switches editing on or off, and a
 * change of site or language refreshes titles, menus and docks. The view and the edited language
 * are shared state, kept current by setView() and updateProjectLangInfos(). A close goes through
 * closeEvent(), which can refuse it.
 */
#include "app/shell/mainwindow.h"

#include "app/dialogs/extendedpropertiesdialog.h"
#include "app/dialogs/sitepropertiesactions.h"
#include "app/settings/backupactions.h"
#include "app/settings/missingpasswordsdialog.h"
#include "app/settings/webspaceactions.h"
#include "app/shell/blockedwindowclose.h"
#include "app/shell/editionactions.h"
#include "app/shell/helpmenuactions.h"
#include "app/shell/interfacetranslations.h"
#include "app/shell/pageactions.h"
#include "app/shell/preferencesactions.h"
#include "app/shell/resourceactions.h"
#include "app/shell/shutdownsequence.h"
#include "app/shell/sitesession.h"
#include "app/shell/viewactions.h"
#include "app/themes/themeactions.h"
#include "app/themes/uiwebuisettings.h"
#include "core/foundation/debugwidget.h"
#include "core/foundation/ovbrowserlauncher.h"
#include "core/language/languagesupport.h"
#include "editor/framework/componentinsertionactions.h"
#include "editor/framework/customwebpage.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/panels/globalpagecontroller.h"
#include "editor/panels/layercompfactory.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/panels/layoutruleproxy.h"
#include "editor/panels/webpageselectorcontrol.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scene/wysiwygtrelmscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/view/wysiwygview.h"
#include "editor/view/zoomactions.h"
#include "model/resources/webadmin.h"
#include "help/helplauncher.h"
#include "help/translationactions.h"
#include "model/fonts/webfontversionmanager.h"
#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "publishing/publisher/publicationactions.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/shopactions.h"
#include "shop/components/shopconnection.h"
#include "widgets/menus/windowmenugroups.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDebug>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmapCache>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QToolBar>

#include <memory>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
                      | Qt::WindowSystemMenuHint | Qt::WindowTitleHint
                      | Qt::MacWindowToolBarButtonHint)
    , ui(std::make_unique<Ui_MainWindowClass>())
{
    DebugWidget::instance(this);
    CustomWebPage::setJavaScriptLogEnabled(false);

    ui->setupUi(this);
    // Qt shows its modified mark where the title holds [*]; setView() connects the view's modified
    // signal to setWindowModified(), which needs this placeholder in the title.
    setWindowTitle(QStringLiteral("[*]") + windowTitle());
    declareMenuGroups();
    addActionSets();
    // The first start opens at a size that fits the screen; later starts
    // restore the kept one.
    if (ApplicationSettings::instance().appWindowGeometry().isEmpty()) {
        if (const QScreen *display = screen())
            setGeometry(firstGeometry(display->availableGeometry()));
    }

    setUnifiedTitleAndToolBarOnMac(true);

    mProject = new WebProject(this);
    WebProject::setCurrent(mProject);
    connect(mProject, &WebProject::sig_project_closed, this,
            &MainWindow::onProject_sig_project_closed);

    mPageController = new GlobalPageController(this);

    mPagesDock = new WebPageSelectorControl(nullptr);
    addDockWidget(Qt::LeftDockWidgetArea, mPagesDock);
    // The dock receives the address of mEditedLanguage, and the page view gets the same one below.
    // The member must therefore be changed in place, as updateProjectLangInfos() does, for both to
    // see the new language.
    mPagesDock->setup(mProject, mPageController, &mEditedLanguage);

    mPagesDock->addTopWidget(mWebSpaces->siteChooser());

    mLayerFactory = new LayerCompFactory(this);

    // Keeps QMainWindow's own right-click menu, which shows and hides docks and toolbars, from
    // opening.
    setContextMenuPolicy(Qt::NoContextMenu);

    // Quit closes the windows rather than ending the event loop directly, so closeEvent() is asked
    // and can still refuse.
    connect(ui->actionQuit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    connect(ui->aShowDebugWidget, &QAction::triggered, this, [] { DebugWidget::showWindow(); });
    mPages = new PageActions(this, *ui, mPagesDock, *mProject, mActions, mMenuGroups);

    setHelpParentWindow(this);
    mShutdown = new ShutdownSequence(*this, *this, mPagesDock, mBrowserLauncher);
    // With this as context, the connection lasts as long as the window. main() destroys the window
    // after exec() has returned, and aboutToQuit comes before that return, so the call still gets
    // through.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ShutdownSequence::finishBackgroundWork);

    // The page editor makes its scene and inspector inside this window and
    // shows the language the pages dock edits.
    ui->graphicsView->attachToMainWindow(this);
    ui->graphicsView->setLanguageSource(&mEditedLanguage);
    ui->graphicsView->attachRulers(ui->widget_horizontal_rule, ui->widget_vertical_rule,
                                   ui->lCorner);
    if (LayoutRuleProxy *rules = ui->graphicsView->ruleProxy()) {
        // A guide changed is a change of the page, and its line is redrawn.
        connect(rules, &LayoutRuleProxy::modified, ui->graphicsView,
                QOverload<>::of(&WysiwygView::setModified));
        if (QGraphicsScene *pageScene = ui->graphicsView->scene())
            connect(rules, &LayoutRuleProxy::modified, pageScene,
                    [pageScene] { pageScene->update(); });
    }
    // Needs mLayerFactory, mViewActions, mProject and mPagesDock, which setView() uses for the
    // view's scene and its page signals.
    setView(ui->graphicsView);
    if (auto *pageScene = qobject_cast<WysiwygTrelmScene *>(ui->graphicsView->scene()))
        pageScene->setPagePropertiesAction(ui->actionPage_properties);

    // Made after setView(), because it takes the scene of the view in use. setView() found
    // mLayersDock still null and skipped its connection to the view, so the constructor makes that
    // one itself; for a later view setView() does it.
    mLayersDock = new LayerManagerWidget(this, mLayerFactory, mView ? mView->scene() : nullptr);
    addDockWidget(Qt::RightDockWidgetArea, mLayersDock);
    mLayersDock->toggleViewAction()->setText(tr("Layers' Dock Visible"));
    if (mView)
        connect(mLayersDock, &LayerManagerWidget::modified, mView,
                QOverload<bool>::of(&WysiwygView::setModified));

    // The View menu lists the layers dock, then the pages dock, right
    // before the undo history.
    ui->menuView->insertAction(ui->actionShow_Undo_History, mLayersDock->toggleViewAction());
    ui->menuView->insertAction(ui->actionShow_Undo_History, mPagesDock->toggleViewAction());

    retranslateTexts(false);
    mInsertion->connectToolBar();
    // Typing this word in the window, in either letter case, opens the extended properties dialog.
    // keyPressEvent() feeds the detector.
    mExtendedPropertiesDetector.setSequence(QStringLiteral("quintal"));
    connect(&mExtendedPropertiesDetector, &KeyPresserStringDetection::keyDetected, this,
            &MainWindow::onEditExtentedProperties);


    // With a development data folder, the platform's Close key closes the site through SiteSession
    // instead of closing the window.
    if (developmentDataFolder()) {
        auto *closeShortcut = new QShortcut(QKeySequence::Close, this);
        closeShortcut->setContext(Qt::WindowShortcut);
        connect(closeShortcut, &QShortcut::activated, mSites, &SiteSession::close);
    }

    // The administration pages of the published site need a host.
    const QPointer<PublicationActions> publication(mPublication);
    // The callback captures a QPointer instead of this: if it is called after mPublication has
    // been deleted, the pointer reads null and nothing happens.
    WebAdmin::setHostCheck([publication] {
        if (publication)
            publication->hostCheck();
    });
}

// Defined here, where ui_mainwindow.h is included: the unique_ptr that holds the form can delete
// it only where Ui_MainWindowClass is a complete type.
MainWindow::~MainWindow() = default;

// Runs before addActionSets(), whose action sets receive mMenuGroups and expect their groups to be
// declared. A command is put in its group by the group's name, as the window's own Quit is at the
// end.
void MainWindow::declareMenuGroups()
{
    using namespace WindowMenuGroups;
    using Separation = MenuGroups::Separation;
    const struct
    {
        const char *name;
        QWidget *widget;
        Separation separation;
        // Set for ToolBarShop alone, whose commands are placed relative to actionAddComponent; the
        // other groups leave it null.
        QAction *before;
    } groups[] = {
        {FileWebSpaces, ui->menu_Files, Separation::None, nullptr},
        {FileSite, ui->menu_Files, Separation::SeparatorBefore, nullptr},
        {FileBackups, ui->menu_Files, Separation::SeparatorBefore, nullptr},
        {FileImport, ui->menu_Files, Separation::SeparatorBefore, nullptr},
        {FileQuit, ui->menu_Files, Separation::SeparatorBefore, nullptr},
        {SiteProperties, ui->menuWeb_site, Separation::None, nullptr},
        {SitePublication, ui->menuWeb_site, Separation::None, nullptr},
        {SiteFiles, ui->menuWeb_site, Separation::SeparatorBefore, nullptr},
        {SiteStock, ui->menuWeb_site, Separation::None, nullptr},
        {SiteLook, ui->menuWeb_site, Separation::SeparatorBefore, nullptr},
        {SiteRefresh, ui->menuWeb_site, Separation::SeparatorBefore, nullptr},
        {PagesPage, ui->menuPages_Masters, Separation::None, nullptr},
        {PagesPages, ui->menuPages_Masters, Separation::SeparatorBefore, nullptr},
        {PagesSave, ui->menuPages_Masters, Separation::SeparatorBefore, nullptr},
        {ViewZoom, ui->menuView, Separation::SeparatorBefore, nullptr},
        {ViewWindowState, ui->menuView, Separation::SeparatorBefore, nullptr},
        {ToolsPreferences, ui->menuTools, Separation::None, nullptr},
        {ToolsWebSpace, ui->menuTools, Separation::SeparatorBefore, nullptr},
        {ToolsAdministration, ui->menuTools, Separation::SeparatorBefore, nullptr},
        {ToolsShop, ui->menuTools, Separation::None, nullptr},
        {ToolsProducts, ui->menuTools, Separation::SeparatorBefore, nullptr},
        {ToolsTranslation, ui->menuTools, Separation::SeparatorBefore, nullptr},
        {HelpMenu, ui->menu_Help, Separation::None, nullptr},
        {ToolBarShop, ui->mainToolBar, Separation::None, ui->actionAddComponent},
        {ToolBarPublication, ui->mainToolBar, Separation::SeparatorBefore, nullptr},
    };
    for (const auto &group : groups)
        mMenuGroups.declareGroup(QLatin1String(group.name), group.widget, group.separation,
                                 group.before);

    // The window's own commands.
    const std::pair<const char *, QAction *> own[] = {
        {FileQuit, ui->actionQuit},
    };
    for (const auto &entry : own)
        mMenuGroups.addAction(QLatin1String(entry.first), entry.second);
}

// The order matters, because the sets are handed to one another by reference or as receivers of a
// signal. mSites comes before the web space, preferences, properties and backup sets; mWebSpaces
// before the preferences and the backups; mBrowserLauncher before the publication and help sets;
// mInsertion before mEdition. A set moved above one it depends on would dereference a null pointer
// or fail to connect.
void MainWindow::addActionSets()
{
    mSites = new SiteSession(*this, *ui, mMenuGroups);
    connect(mSites, &SiteSession::languagesRead, this, &MainWindow::updateProjectLangInfos);
    // The counterpart of onProject_sig_project_closed(), which disables editing and puts the plain
    // application name in the title.
    connect(mSites, &SiteSession::opened, this, [this] {
        setEditingEnabled(true);
        updateWindowTitle();
    });
    connect(mSites, &SiteSession::refreshed, this, [this] {
        if (WysiwygTrelmaticView *shown = pageView())
            shown->reloadCurrentPage();
    });
    mResources = new ResourceActions(*this, *ui, mMenuGroups);
    mViewActions = new ViewActions(*this, *ui, mMenuGroups);
    mWebSpaces = new WebSpaceActions(*this, *mSites, mMenuGroups);
    connect(mWebSpaces, &WebSpaceActions::siteInUseChanged, this, &MainWindow::updateWindowTitle);
    connect(mWebSpaces, &WebSpaceActions::rulersVisibilityTakenUp, mViewActions,
            &ViewActions::setRulersVisible);
    mPreferences = new PreferencesActions(*this, *ui, *mSites, *mWebSpaces, mMenuGroups);
    connect(mPreferences, &PreferencesActions::interfaceLanguageChanged, this,
            &MainWindow::retranslateApplicationWithCurrentLang);
    mSiteProperties = new SitePropertiesActions(*this, *mSites, mMenuGroups);
    connect(mSiteProperties, &SitePropertiesActions::languagesChanged, this,
            &MainWindow::updateProjectLangInfos);
    mBrowserLauncher = new OvBrowserLauncher(this);
    mPublication = new PublicationActions(this, mBrowserLauncher, mMenuGroups);
    mPublication->setPageSaver([this] { mSites->save(); });
    // Works out the file when it is called, so it follows the page and language shown at that
    // moment. Without an open project or a shown page it returns a null string.
    mPublication->setShownPageFile([this] {
        WebProject *project = WebProject::currentIfOpen();
        WebPageData *page = mView ? mView->shownPage() : nullptr;
        return project && page ? project->pageHtmlFileName(page, mEditedLanguage, true) : QString();
    });
    mPublication->setPasswordsCheck([this](WebProject *project) {
        return MissingPasswordsDialog::askBeforePublishing(this, CurrentWebSpace::instance().name(),
                                                           project);
    });
    // While the run's dialog blocks the window, Qt drops the close its
    // title bar's button asks for: it is taken up here, and done once the
    // run has ended.
    connect(new BlockedWindowClose(this), &BlockedWindowClose::closeAsked, this, [this] {
        if (mPublication->isRunning())
            mPublication->closeWindowWhenTheRunEnds();
    });
    connect(mPublication, &PublicationActions::publicationSettingsRequested, mWebSpaces,
            [this] { mWebSpaces->editPublicationSettings(QString()); });
    connect(mWebSpaces, &WebSpaceActions::siteSelected, mPublication,
            &PublicationActions::setVisitAddress);
    connect(mPublication, &PublicationActions::preferencesRequested, mPreferences,
            &PreferencesActions::editPreferences);
    // The shop's components show what the run changed on the shop.
    connect(mPublication, &PublicationActions::runEnded, this, [this] {
        if (PrestaShopSynchronizer *shop = ShopConnection::synchronizerOf(mProject))
            shop->reloadComponents();
    });
    mZoom = new ZoomActions(*this, this, mMenuGroups);
    mHelp = new HelpMenuActions(*this, mBrowserLauncher, mMenuGroups);
    mBackups = new BackupActions(*this, *mSites, *mWebSpaces, mMenuGroups);
    mThemes = new ThemeActions(*this, mMenuGroups);
    mTranslation = new TranslationActions(this, mMenuGroups);
    connect(mTranslation, &TranslationActions::translationsSaved, this,
            &MainWindow::retranslateApplicationWithCurrentLang);
    mShop = new ShopActions(this, this, mMenuGroups);
    mInsertion = new ComponentInsertionActions(this, this, mActions, ui->mainToolBar,
                                               ui->actionAddComponent, mMenuGroups);
    mEdition = new EditionActions(*this, *ui, mActions, *mInsertion);
    connect(mInsertion, &ComponentInsertionActions::publicationSettingsRequested, mWebSpaces,
            &WebSpaceActions::editPublicationSettings);
    connect(mShop, &ShopActions::publicationSettingsRequested, mWebSpaces,
            &WebSpaceActions::editPublicationSettings);
    // Registered under their object names, so that command() finds these shop commands through
    // mActions.
    for (QAction *command : {mShop->stockManagerAction(), mShop->backOfficeAction(),
                             mShop->lookEditorAction()})
        mActions.registerAction(command->objectName(), command, QString());
}

QAction *MainWindow::command(const QString &name) const
{
    return mActions.action(name);
}

// Callers go on with their operation only when this returns true. An unmodified page passes
// without a question, and No is the answer that stops the operation.
bool MainWindow::askPageSaved()
{
    if (isProjectSaved())
        return true;
    const int answer = StylizedMessageBox::information(
        this, windowTitle(), tr("page have to be saved to perform this operation"),
        tr("Save the current page and retry."), QString(),
        QDialogButtonBox::Save | QDialogButtonBox::No, QDialogButtonBox::Save);
    if (answer == QDialogButtonBox::No)
        return false;
    mSites->save();
    return true;
}

MainWindow *MainWindow::instance()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        // qt_metacast() returns non-null for an object whose class is MainWindow or derives from
        // it, which is what makes the static_cast valid. While no such window exists the function
        // returns null, so callers have to test the result.
        if (widget->qt_metacast("MainWindow"))
            return static_cast<MainWindow *>(widget);
    }
    return nullptr;
}

WysiwygView *MainWindow::view() const
{
    return mView;
}

// Moves the window's connections from the former view to the new one. With a null view it only
// detaches the former, and mView stays null until the next call.
void MainWindow::setView(WysiwygView *view)
{
    if (mView) {
        // The former view hears from nothing any more.
        for (QObject *sender : {static_cast<QObject *>(ui->actionShow_Undo_History),
                                static_cast<QObject *>(ui->actionPage_properties),
                                static_cast<QObject *>(mPagesDock.data()),
                                static_cast<QObject *>(mLayersDock.data())}) {
            // A null signal and a null slot act as wildcards: every connection from this sender to
            // the former view is cut, including the one the constructor made for the layers dock.
            // A dock may already be gone, hence the test.
            if (sender)
                disconnect(sender, nullptr, mView, nullptr);
        }
        // The opposite direction, from the former view to the window, the save command and the
        // pages dock. A new connection from the view to another receiver needs its own line here,
        // or the former view would go on driving it.
        disconnect(mView, nullptr, this, nullptr);
        disconnect(mView, nullptr, ui->actionSave_page, nullptr);
        disconnect(mView, nullptr, mPagesDock, nullptr);
    }
    mView = view;
    if (!view)
        return;

    connect(view, &WysiwygView::modified, this, &QWidget::setWindowModified);
    connect(view, &WysiwygView::modified, ui->actionSave_page, &QAction::setEnabled);
    // The signal reports later changes only, so the save command takes the view's present state
    // here.
    ui->actionSave_page->setEnabled(view->isModified());

    // The page-level events and actions reach only a view that edits pages.
    if (auto *pageView = qobject_cast<WysiwygTrelmaticView *>(view)) {
        if (mPagesDock) {
            connect(mPagesDock, &WebPageSelectorControl::langChanged, pageView,
                    &WysiwygTrelmaticView::onSelectorLangChanged);
            connect(mPagesDock, &WebPageSelectorControl::langDialogSettingsRequired, pageView,
                    &WysiwygTrelmaticView::editPageProperties_langTab);
            connect(pageView, &WysiwygTrelmaticView::sig_snapShotWebPageChanged, mPagesDock,
                    &WebPageSelectorControl::refreshWebPage);
        }
        connect(ui->actionPage_properties, &QAction::triggered, pageView,
                qOverload<>(&WysiwygTrelmaticView::editPageProperties));
        connect(pageView, &WysiwygTrelmaticView::pagePropertiesChanged, this,
                &MainWindow::onPageSettingsChanged);
        connect(mProject, &WebProject::sig_sendWarning, this, &MainWindow::displayWarning);
        pageView->connectProject(mProject);
    }

    if (WysiwygScene *scene = view->scene()) {
        // Each scene has its undo stack, so the factory has to be pointed at the new one;
        // otherwise it would go on using the former scene's.
        mLayerFactory->undoStack = scene->undoStack();
        scene->setLayerPanel(mLayerFactory);

        mViewActions->applyMagnetism(scene);
    }

    connect(ui->actionShow_Undo_History, &QAction::triggered, view, &WysiwygView::showUndoHistory);
    if (mLayersDock)
        connect(mLayersDock, &LayerManagerWidget::modified, view,
                QOverload<bool>::of(&WysiwygView::setModified));
}

LayerManagerWidget *MainWindow::layersDock() const
{
    return mLayersDock;
}

WebPageSelectorControl *MainWindow::pagesDock() const
{
    return mPagesDock;
}

// Having no view counts as saved, so askPageSaved() doesn't ask when there is nothing to lose.
bool MainWindow::isProjectSaved() const
{
    return !mView || !mView->isModified();
}

void MainWindow::setEditingEnabled(bool enabled)
{
    ui->menuBar->setEnabled(enabled);
    ui->mainToolBar->setEnabled(enabled);
    if (mView)
        mView->setEnabled(enabled);
    // The search covers all descendants, and a floating dock is still a child of the window, so
    // docks pulled out of it are switched too.
    const QList<QDockWidget *> docks = findChildren<QDockWidget *>();
    for (QDockWidget *dock : docks)
        dock->setEnabled(enabled);
}

// Leaves the menus, toolbar, view and docks disabled until SiteSession::opened switches them on
// again.
void MainWindow::onProject_sig_project_closed()
{
    // The pixmap cache is shared by the whole application, so what was cached for the closed site
    // would otherwise stay in it.
    QPixmapCache::clear();
    setEditingEnabled(false);
    setWindowTitle(QStringLiteral("[*]") + QCoreApplication::applicationName());
    if (mPagesDock)
        mPagesDock->setWindowTitle(QString());
}

void MainWindow::updateWindowTitle()
{
    const QString name = QCoreApplication::applicationName();
    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    const QString space = webSpace.name();
    const int number = webSpace.siteNumber();

    QString dockTitle;
    // Site numbers count from 0 and a negative one means that no site is in use. Number 0 in a web
    // space named demo gives the title "Quillora4 site n°1 ( demo )". The three values go into one
    // arg() call, so a % sign in a name isn't taken for a placeholder.
    if (number >= 0) {
        setWindowTitle(QStringLiteral("[*]")
                       + tr("%1 site n°%3 ( %2 )").arg(name, space, QString::number(number + 1)));
        dockTitle = tr("Site N°%1 ( %2 )").arg(QString::number(number + 1), space);
    } else {
        setWindowTitle(name);
        dockTitle = space;
    }
    if (mPagesDock) {
        mPagesDock->setWindowTitle(dockTitle);
        // Has to follow setWindowTitle(): Qt copies a dock's new title to its toggle action, and
        // the View menu would then show the site's name.
        mPagesDock->toggleViewAction()->setText(tr("Pages' Dock Visible"));
    }
    // mShop is used without a test, so this function must not be called before addActionSets() has
    // made it.
    mShop->checkApiVersion();
}

// Keeps mEditedLanguage valid for the site. If de is being edited and the site now has fr and en
// with fr as main language, de is dropped and fr taken; en would have been kept. A site with a
// single language leaves it empty.
void MainWindow::updateProjectLangInfos()
{
    WebProject *project = WebProject::current();
    if (!project)
        return;
    SiteLanguageSettings languages = project->languageSettings();
    if (languages.isMultilanguage()) {
        if (!languages.languageCodes().contains(mEditedLanguage))
            mEditedLanguage.clear();
        if (mEditedLanguage.isEmpty())
            mEditedLanguage = languages.mainLanguage();
    } else {
        mEditedLanguage.clear();
    }
    if (mPagesDock) {
        // The dock is given the address of a local object, which is valid only during this call.
        mPagesDock->updateLanguages(&languages);
        mPagesDock->refreshAllIcons();
    }
    rebuildEditionMenus();
}

void MainWindow::onEditExtentedProperties()
{
    qDebug() << "edit ext props";
    ExtendedPropertiesDialog dialog(this);
    dialog.exec();
}

// Web spaces, identity and the window's lifecycle.

QRect MainWindow::firstGeometry(const QRect &available)
{
    const QSize least(1280, 800);
    // The screen's limit is applied last, so it wins over the least size. An area of 1920 x 1040
    // gives 1728 x 936. One of 1366 x 728 gives 1229 x 655, raised to 1280 x 800 and then cut to
    // 1280 x 728.
    const QSize size = (available.size() * 9 / 10).expandedTo(least).boundedTo(available.size());
    QRect placed(QPoint(0, 0), size);
    // Centred on the available area, not on the screen's origin, so a taskbar or a second screen's
    // offset is respected.
    placed.moveCenter(available.center());
    return placed;
}

void MainWindow::startApplication()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    const QByteArray geometry = settings.appWindowGeometry();
    // Without a kept geometry, or with one Qt can't read, the window is maximized. On a first
    // start the size from firstGeometry() is the one it returns to when it leaves that state.
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        setWindowState(Qt::WindowMaximized);
    // The 0 is a version number: restoreState() changes nothing unless the state was saved with
    // the same one.
    restoreState(settings.appWindowState(), 0);
    if (mPagesDock && mPagesDock->splitter())
        mPagesDock->splitter()->restoreState(settings.pageSelectorSplitterState);
    // A null point, with x and y both 0, is taken as no kept position.
    if (mView && mView->inspector() && !settings.inspectorPosition.isNull())
        mView->inspector()->move(settings.inspectorPosition);

    // Without a chosen web space the start ends here, and neither update check below is made.
    if (!mWebSpaces->chooseWebSpace(true, true))
        return;

    mWebSpaces->takeUpWebSpace();

    // A check that never succeeded is as old as can be.
    const QDateTime lastCheck = settings.lastSuccessfulCheckingUpdate();
    // The division drops the remainder, so the check is due after 13 full hours: 12 h 59 min is
    // 46740 s and gives 12, while 46800 s gives 13.
    if (!lastCheck.isValid() || lastCheck.secsTo(QDateTime::currentDateTime()) / 3600 > 12)
        mHelp->checkForUpdate(false);
    WebFontVersionManager::checkForUpdate();
}

// Edit and view commands, interface language, help, preferences, about.

void MainWindow::retranslateTexts(bool retranslateForm)
{
    // The constructor passes false, as setupUi() has just set the form's texts. The form goes
    // first here, because the steps after it set texts that depend on the site, such as the title.
    if (retranslateForm) {
        ui->retranslateUi(this);
        mWebSpaces->retranslate();
        mSiteProperties->retranslate();
        mBackups->retranslate();
        mPublication->retranslate();
        mShop->retranslate();
        mThemes->retranslate();
        mTranslation->retranslate();
        mHelp->retranslate();
        mZoom->retranslate();
    }
    rebuildEditionMenus();
    updateWindowTitle();

    QString homeAddress;
    if (WebProject *project = WebProject::current())
        homeAddress = CurrentWebSpace::instance().pageUrl(*project, false, QString());
    mPublication->setVisitAddress(homeAddress);

    mInsertion->retranslateToolBar();

    if (WysiwygTrelmaticView *view = pageView())
        view->retranslate();
    if (mPagesDock)
        mPagesDock->retranslate();
    if (mLayersDock)
        mLayersDock->retranslateUi();
}

void MainWindow::retranslateApplicationWithCurrentLang()
{
    // Comes first because tr() looks a text up when it is called: with the steps swapped, the
    // window would be filled from the former translators.
    InterfaceTranslations::install();
    retranslateTexts(true);
}

void MainWindow::rebuildEditionMenus()
{
    mEdition->rebuild();
    if (mLayersDock)
        mLayersDock->toggleViewAction()->setText(tr("Layers' Dock Visible"));
}

// Null without a view, and also for a view that doesn't edit pages, so callers test the result.
WysiwygTrelmaticView *MainWindow::pageView() const
{
    return qobject_cast<WysiwygTrelmaticView *>(mView.data());
}

void MainWindow::onPageSettingsChanged()
{
    const WysiwygTrelmaticView *view = pageView();
    if (mPagesDock)
        mPagesDock->setLanguageSwitchOn(view && view->isPageMultilanguage());
}

// QWidget's function isn't virtual: a call through a QWidget pointer runs Qt's own and doesn't
// tell mViewActions. The same goes for showMaximized().
void MainWindow::showNormal()
{
    QMainWindow::showNormal();
    mViewActions->updateWindowState();
}

void MainWindow::showMaximized()
{
    QMainWindow::showMaximized();
    mViewActions->updateWindowState();
}

void MainWindow::displayWarning(const QString &windowTitle, const QString &title)
{
    // The parameter hides QWidget::windowTitle() here; when it is empty the application's name is
    // shown.
    StylizedMessageBox::warning(nullptr,
                                windowTitle.isEmpty() ? QCoreApplication::applicationName()
                                                      : windowTitle,
                                title, QString(), QString(), QDialogButtonBox::Ok,
                                QDialogButtonBox::Ok);
}

// Qt's on_object_signal naming links this slot to menuEdition when setupUi() runs, so renaming
// either one breaks the link.
void MainWindow::on_menuEdition_aboutToShow()
{
    // The widget that had the keyboard focus loses it, and gets its focus-out event, before the
    // menu shows.
    setFocus(Qt::OtherFocusReason);
}

// The site's look.

void MainWindow::editDialogColours(QWidget *parent)
{
    // Whoever asks, the accepted colours show in this window's page view.
    UIWebUISettings dialog(this, parent);
    dialog.exec();
}

// Events.

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A run under way ends first, its site given back: the window closes
    // then.
    if (mPublication->isRunning()) {
        mPublication->closeWindowWhenTheRunEnds();
        event->ignore();
        return;
    }
    // A false result means the window must stay open, and ignoring the event is what keeps Qt from
    // closing it.
    if (!mShutdown->closeWindow()) {
        event->ignore();
        return;
    }
    // Reached once both tests have let the close through, so mPublication isn't told of a refused
    // one.
    mPublication->windowClosed();
    event->accept();
}

// Qt passes a key press up to the window when the focused widget hasn't accepted it, so letters
// typed into a text field normally don't reach the detector.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
    mExtendedPropertiesDetector.processKeyEvent(event);
}
