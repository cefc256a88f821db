/*
 * Builds the editor's main window and carries out its site-wide commands. The constructor creates
 * the project, the docks and the view in an order where later parts use earlier ones, and
 * setView() moves the wiring whenever the view changes. Commands fetch the current project afresh
 * and return when there is none. Publishing, previewing and visiting share mPreviewRequested and
 * mBrowserUrl and go on in delayed slots, so these members carry the state between steps. Shop
 * commands send a network request each, and both kinds of reply end in ps_action_finished().
 */
#include "app/mainwindow.h"

#include "app/applicationsettings.h"
#include "app/appversionmanager.h"
#include "app/colorctrlframe.h"
#include "app/colorharmony.h"
#include "app/colorpalette.h"
#include "app/componentlayoutpair.h"
#include "app/magneticgridsettings.h"
#include "app/projectloaderdialog.h"
#include "app/usersettings.h"
#include "app/websitepropertiesdlg.h"
#include "app/webthemeeditor.h"
#include "core/asyncimagefactory.h"
#include "core/debugwidget.h"
#include "core/ovbrowserlauncher.h"
#include "core/wysiwygdatageneric.h"
#include "editor/globalpagecontroller.h"
#include "editor/layercompfactory.h"
#include "editor/layermanagerwidget.h"
#include "editor/trelmmodulegeneric.h"
#include "editor/webpageselectorcontrol.h"
#include "editor/wysiwygcomponent.h"
#include "editor/wysiwyginspector.h"
#include "editor/wysiwygmodulegeneric.h"
#include "editor/wysiwygscene.h"
#include "editor/wysiwygtrelmaticview.h"
#include "editor/wysiwygtrelmscene.h"
#include "editor/wysiwygview.h"
#include "generation/librariesresource.h"
#include "generation/searchindexresource.h"
#include "generation/siteglobalsettingsresource.h"
#include "generation/sitemapresource.h"
#include "generation/webadmin.h"
#include "http_server/minihttpserver.h"
#include "market/marketstockdialog.h"
#include "market/productexportdialog.h"
#include "model/currentwebspace.h"
#include "model/imageresource.h"
#include "model/projectcontext.h"
#include "model/siteglobalsettings.h"
#include "model/sitelanguagesettings.h"
#include "model/webproject.h"
#include "publishing/publisherinformations.h"
#include "publishing/publisherthread.h"
#include "publishing/uipublisher.h"
#include "publishing/webspacemanagementdialog.h"
#include "shop/backofficeloginpage.h"
#include "shop/customwebpage.h"
#include "shop/prestashopjson.h"
#include "shop/prestashopresources.h"
#include "shop/prestashopsynchronizer.h"
#include "shop/pscustomizationdialog.h"
#include "shop/shopinstallsettings.h"
#include "widgets/applicationlinks.h"
#include "widgets/stylizedmessagebox.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QDomDocument>
#include <QGraphicsItem>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmapCache>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Connects only when the receiver has the slot, so that views of every kind
// can be wired (only the page editor has the page-level slots).
void connectWhereDeclared(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    if (!sender || !receiver)
        return;
    // SIGNAL() and SLOT() put one code digit in front of the signature, and the + 1 skips it
    // because the meta-object lookups want the bare text. SIGNAL(langChanged(QString)) is stored
    // as 2langChanged(QString) and looked up as langChanged(QString). The connect() at the end
    // still needs the digit, so it gets the untouched arguments.
    const QByteArray signalSignature = QMetaObject::normalizedSignature(signal + 1);
    const QByteArray slotSignature = QMetaObject::normalizedSignature(slot + 1);
    if (sender->metaObject()->indexOfSignal(signalSignature) < 0)
        return;
    if (receiver->metaObject()->indexOfMethod(slotSignature) < 0)
        return;
    QObject::connect(sender, signal, receiver, slot);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
                      | Qt::WindowSystemMenuHint | Qt::WindowTitleHint
                      | Qt::MacWindowToolBarButtonHint)
    , ui(std::make_unique<Ui_MainWindowClass>())
{
    DebugWidget::instance(this);
    CustomWebPage::setJavaScriptMessagesShown(false);

    ui->setupUi(this);
    // Qt shows its modified marker at the [*] placeholder once setWindowModified(true) is called,
    // which setView() connects to the view's modified signal. It has to follow setupUi(), whose
    // title it extends, and any later title needs the placeholder again.
    setWindowTitle(QStringLiteral("[*]") + windowTitle());

    mShopApiVersionTimer = new QTimer(this);
    mShopApiVersionTimer->setInterval(15000);
    mShopApiVersionTimer->setSingleShot(true);
    connect(mShopApiVersionTimer, &QTimer::timeout, this,
            &MainWindow::checkPrestaShopApiVersion_timeout);

    mPrestaShopMenu = new QMenu(QStringLiteral("PrestaShop"), this);
    mPrestaShopMenu->setIcon(QIcon(QStringLiteral(":/icones_components/TrelmDataPrestaShop.png")));
    mPrestaShopMenu->setToolTip(tr("PrestaShop Components"));
    // The menu object exists in either case, so other code can rely on mPrestaShopMenu; just its
    // place in the tool bar depends on developmentDataFolder(). The menu's own action has no
    // handler here, so a press on its button opens the menu.
    if (developmentDataFolder()) {
        ui->mainToolBar->insertAction(ui->actionAddComponent, mPrestaShopMenu->menuAction());
        if (auto *button = qobject_cast<QToolButton *>(
                ui->mainToolBar->widgetForAction(mPrestaShopMenu->menuAction()))) {
            connect(button, &QToolButton::pressed, button, &QToolButton::showMenu);
        }
    }

    // The handler is passed as text, so the compiler does not check it: renaming editWebTheme()
    // has to be repeated in this string.
    ColorCtrlFrame::setThemeEditorHandler(this, "editWebTheme");
    setUnifiedTitleAndToolBarOnMac(true);

    mBrowserLauncher = new OvBrowserLauncher(this);
    mHttpServer = new MiniHttpServer(this);
    connect(mHttpServer, &MiniHttpServer::serverStarted, this, &MainWindow::slot_httpServerStarted);

    mPendingWebSiteIndex = -1;
    ui->actionVisit_portal->setIcon(QApplication::windowIcon());
    connect(ui->actionResourcesExplorer, &QAction::triggered, this, &MainWindow::onResourcesManager);

    // Made before the docks and the view, because the dock's setup(), the history connections
    // below and setView() all use mProject.
    mProject = new WebProject(this);
    WebProject::setCurrent(mProject);
    connect(mProject, &WebProject::sig_project_closed, this,
            &MainWindow::onProject_sig_project_closed);

    mPageController = new GlobalPageController(this);

    // Created without a parent: addDockWidget() puts the dock into this window, which then owns
    // it.
    mPagesDock = new WebPageSelectorControl(nullptr);
    addDockWidget(Qt::LeftDockWidgetArea, mPagesDock);
    // The dock receives the address of mEditedLanguage, and the view is given the same address
    // further down. Both therefore work on one variable, and no signal is needed to carry the
    // value across.
    mPagesDock->setup(mProject, mPageController, &mEditedLanguage);

    mWebSiteCombo = new QComboBox(this);
    mWebSiteCombo->hide();
    mWebSiteCombo->setMinimumSize(70, 25);
    QFont comboFont = mWebSiteCombo->font();
    comboFont.setPixelSize(11);
    mWebSiteCombo->setFont(comboFont);
    // The activated signal comes from a choice made by the user, unlike currentIndexChanged, which
    // also fires when code fills the box or sets its index. Filling the list therefore doesn't
    // switch the site.
    connect(mWebSiteCombo, QOverload<int>::of(&QComboBox::activated), this,
            &MainWindow::changeWebSite);
    mPagesDock->addTopWidget(mWebSiteCombo);

    mLayerFactory = new LayerCompFactory(this);

    setContextMenuPolicy(Qt::NoContextMenu);

    connect(mProject->history(), &WebPageHistory::enabledPrev, ui->actionPrevious_page,
            &QAction::setEnabled);
    connect(ui->actionPrevious_page, &QAction::triggered, this, &MainWindow::goPrev);
    connect(mProject->history(), &WebPageHistory::enabledNext, ui->actionNext_page,
            &QAction::setEnabled);
    connect(ui->actionNext_page, &QAction::triggered, this, &MainWindow::goNext);

    ui->actionCreate_user->setShortcut(QKeySequence::New);
    connect(ui->actionCreate_user, &QAction::triggered, this, &MainWindow::createIdentity);
    ui->actionUsers_management->setShortcut(QKeySequence::Open);
    connect(ui->actionUsers_management, &QAction::triggered, this, &MainWindow::changeIdentity);
    connect(ui->actionEdit_current_user, &QAction::triggered, this,
            QOverload<>::of(&MainWindow::editCurrentUser));
    connect(ui->action_newWebSite, &QAction::triggered, this, &MainWindow::newProject);
    // Closing the windows, instead of quitting outright, sends each one a close event, so a window
    // that refuses it keeps the application running.
    connect(ui->actionQuit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    connect(ui->actionSave_page, &QAction::triggered, this, &MainWindow::save);

    ui->menuPages_Masters->addAction(ui->actionPage_properties);
    ui->menuPages_Masters->addSeparator();
    // These are the dock's own action objects, not copies, so a change of text or enabled state
    // made there shows in this menu too. An action the dock does not supply is left out.
    for (QAction *action : {mPagesDock->newPageAction(), mPagesDock->newTemplateAction(),
                            mPagesDock->homePageAction(), mPagesDock->removeItemAction()}) {
        if (action)
            ui->menuPages_Masters->addAction(action);
    }
    ui->menuPages_Masters->addSeparator();
    ui->menuPages_Masters->addAction(ui->actionSave_page);

    connect(ui->actionSite_properties, &QAction::triggered, this,
            QOverload<>::of(&MainWindow::editWebSiteProperties));
    connect(ui->actionTest_website, &QAction::triggered, this, &MainWindow::previewSite);
    connect(ui->actionPublish_Website, &QAction::triggered, this, &MainWindow::webSynchronization);
    connect(ui->actionBlogs_comment_management, &QAction::triggered, this,
            &MainWindow::managementCommentsOfBlogsComponents);
    connect(ui->actionRefresh_all_website, &QAction::triggered, this,
            QOverload<>::of(&MainWindow::refreshWebSite));
    connect(ui->actionImages_explorer, &QAction::triggered, this, &MainWindow::launchImageExplorer);
    connect(ui->actionFiles_explorer, &QAction::triggered, this, &MainWindow::launchFileExplorer);

    mActions.registerAction(QStringLiteral("page_properties"), ui->actionPage_properties, QString());

    connect(ui->actionActivate_magnetic_grid, &QAction::toggled, this,
            &MainWindow::switchStateMagneticGrid);
    connect(ui->actionActivate_magnetism_between_elements, &QAction::toggled, this,
            &MainWindow::switchStateInterComponentAttraction);
    ui->actionShow_Undo_History->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+H")));

    connect(ui->actionZoom_Initial, &QAction::triggered, this, &MainWindow::showZoomInitial);
    connect(ui->actionZoom_In, &QAction::triggered, this, &MainWindow::showZoomIn);
    connect(ui->actionZoom_Out, &QAction::triggered, this, &MainWindow::showZoomOut);
    connect(ui->actionApplication_update, &QAction::triggered, this,
            QOverload<>::of(&MainWindow::launchCheckingApplicationUpdate));
    connect(ui->actionVisit_website, &QAction::triggered, this, &MainWindow::visitCurrentSite);
    connect(ui->action_Preferences, &QAction::triggered, this, &MainWindow::editAppPreferences);
    connect(ui->actionWeb_space_management, &QAction::triggered, this, &MainWindow::onManageWebSite);
    connect(ui->actionVisit_portal, &QAction::triggered, this, &MainWindow::visitCorporatePortal);
    connect(ui->action_About, &QAction::triggered, this, &MainWindow::about);

    updateWindowStateActions();

    // The page editor makes its scene and inspector inside this window and
    // shows the language the pages dock edits.
    ui->graphicsView->attachToMainWindow(this);
    ui->graphicsView->setLanguageSource(&mEditedLanguage);
    // Has to follow attachToMainWindow(), as setView() reads the view's scene to share the undo
    // stack and apply the grid settings. The layers dock does not exist yet, so setView() skips
    // its connection to that dock.
    setView(ui->graphicsView);
    if (auto *pageScene = qobject_cast<WysiwygTrelmScene *>(ui->graphicsView->scene()))
        pageScene->setPagePropertiesAction(ui->actionPage_properties);

    // The dock takes the scene as an argument and so is created after setView(). The connection
    // from its modified signal to the view, which setView() makes at a later change of view, is
    // therefore made by hand this first time.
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

    connect(ui->actionActivate_page_rules, &QAction::toggled, this, &MainWindow::setRuleVisibility);

    if (QWidget *addButton = ui->mainToolBar->widgetForAction(ui->actionAddComponent)) {
        // The sheet is the button's own, so its class alone selects it when
        // the tool bar gave it no name.
        const QString selector = QLatin1String(addButton->metaObject()->className())
                                 + (addButton->objectName().isEmpty()
                                        ? QString()
                                        : QLatin1Char('#') + addButton->objectName());
        // With class QToolButton and object name addButton the sheet reads QToolButton#addButton {
        // margin-top: 8px; }, and without a name it reads QToolButton { margin-top: 8px; }.
        addButton->setStyleSheet(selector + QStringLiteral(" { margin-top: 8px; }"));
        ui->mainToolBar->layout()->setAlignment(addButton, Qt::AlignTop | Qt::AlignHCenter);
    }
    connect(ui->actionAddComponent, &QAction::triggered, this,
            &MainWindow::raiseMenuInsertAllComponents);

    retranslateTexts(false);
    connectToolBarComponentActions();

    mWebSiteChangeTimer.setSingleShot(true);
    mWebSiteChangeTimer.setInterval(10);
    connect(&mWebSiteChangeTimer, &QTimer::timeout, this, &MainWindow::onTimerChangeWebSite);

    // A timer of zero fires when control is back in the event loop, so startApplication() runs
    // after this constructor has returned and finds the window fully built.
    QTimer::singleShot(0, this, &MainWindow::startApplication);

    if (developmentDataFolder()) {
        auto *closeShortcut = new QShortcut(QKeySequence::Close, this);
        closeShortcut->setContext(Qt::WindowShortcut);
        connect(closeShortcut, &QShortcut::activated, this, &MainWindow::closeCurrentProject);
    }
    ui->aEmarketBackOfficeManagement->setVisible(developmentDataFolder());
    ui->actionPSStyleSheetsEditor->setVisible(developmentDataFolder());

    // The administration pages of the published site need a host.
    const QPointer<MainWindow> window(this);
    // The callback can outlive the window, since WebAdmin is not owned by it. The QPointer turns
    // null when the window is destroyed, and a later call then does nothing instead of reaching a
    // dead object.
    WebAdmin::setHostCheck([window] {
        if (window)
            window->webSpaceHostCheck();
    });
}

// Defaulted here and not in the class, because destroying the unique_ptr needs the full type of
// Ui_MainWindowClass, which ui_mainwindow.h brings into this source.
MainWindow::~MainWindow() = default;

// Searches the top-level widgets at each call, so there is no static pointer to keep in step with
// the window's life. qt_metacast() answers for MainWindow and for classes derived from it, which
// makes the static_cast valid. The result is null when no such window exists, so callers have to
// test it.
MainWindow *MainWindow::instance()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->qt_metacast("MainWindow"))
            return static_cast<MainWindow *>(widget);
    }
    return nullptr;
}

WysiwygView *MainWindow::view() const
{
    return mView;
}

// Takes the former view out of the wiring before the new one goes in, so passing the same view
// twice does not double these connections. A null view is accepted: the window is then left
// without one, and methods that use mView test it first.
void MainWindow::setView(WysiwygView *view)
{
    if (mView) {
        // The former view hears from nothing any more.
        for (QObject *sender : {static_cast<QObject *>(ui->actionShow_Undo_History),
                                static_cast<QObject *>(ui->actionPage_properties),
                                static_cast<QObject *>(mPagesDock.data()),
                                static_cast<QObject *>(mLayersDock.data())}) {
            if (sender)
                disconnect(sender, nullptr, mView, nullptr);
        }
        // The null arguments are wildcards: connections from the view to this window go whoever
        // made them. One added elsewhere has to be made again after a change of view.
        disconnect(mView, nullptr, this, nullptr);
        disconnect(mView, nullptr, ui->actionSave_page, nullptr);
        disconnect(mView, nullptr, mPagesDock, nullptr);
    }
    mView = view;
    if (!view)
        return;

    // Signals and slots are named as text here because the view may lack the slot. The price is
    // that a misspelt or changed signature is skipped without any message, so both sides have to
    // be edited together.
    connectWhereDeclared(mPagesDock, SIGNAL(langChanged(QString)), view,
                         SLOT(onSelectorLangChanged(QString)));
    connectWhereDeclared(mPagesDock, SIGNAL(langDialogSettingsRequired()), view,
                         SLOT(editPageProperties_langTab()));
    connectWhereDeclared(ui->actionPage_properties, SIGNAL(triggered()), view,
                         SLOT(editPageProperties()));
    connectWhereDeclared(view, SIGNAL(pagePropertiesChanged()), this,
                         SLOT(onPageSettingsChanged()));
    connectWhereDeclared(view, SIGNAL(sig_snapShotWebPageChanged(QString)), mPagesDock,
                         SLOT(refreshWebPage(QString)));
    connect(view, &WysiwygView::modified, this, &QWidget::setWindowModified);
    connect(view, &WysiwygView::modified, ui->actionSave_page, &QAction::setEnabled);
    // The connection above reports later changes only, so the present state is copied once by
    // hand.
    ui->actionSave_page->setEnabled(view->isModified());

    // The project's page events reach only a view that edits pages.
    if (view->metaObject()->indexOfSlot("onWebProject_reading_page(WebPageData*)") >= 0)
        mProject->connectView(this, view);

    if (WysiwygScene *scene = view->scene()) {
        // The factory keeps the address of a stack that lives inside the scene, so the pointer is
        // good only as long as that scene exists. Setting both directions here gives layer work
        // done through the factory the same undo history as the scene.
        mLayerFactory->undoStack = &scene->undoStack;
        scene->layerFactory = mLayerFactory;

        MagneticGridSettings *grid = ApplicationSettings::instance().frameworkComponentSettings();
        const bool gridEnabled = grid->isMagneticGridEnabled();
        // setChecked() emits toggled only when the state changes. The scene is therefore told
        // directly below: if the box was already checked, a new scene would otherwise not hear of
        // the setting. The attraction setting follows the same pattern.
        ui->actionActivate_magnetic_grid->setChecked(gridEnabled);
        scene->enableGridAttraction(gridEnabled, grid->magneticGridStep(),
                                    grid->magneticGridSensibility());
        const bool attraction = grid->interComponentAttraction();
        ui->actionActivate_magnetism_between_elements->setChecked(attraction);
        scene->enableAttractionInterComponents(attraction);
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

// Judged by the view's modified flag alone; with no view there is nothing unsaved, so the answer
// is true.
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
    // The docks are found through the window's child tree, so one added later is covered without a
    // list to maintain.
    const QList<QDockWidget *> docks = findChildren<QDockWidget *>();
    for (QDockWidget *dock : docks)
        dock->setEnabled(enabled);
}

// Closes the open project, reads the new one, runs the loader over its pages, then shows a first
// page. The result is false when the open project is not closed or no project object is there. A
// site with no pages skips the loader and the opening of a page, yet editing is still enabled.
bool MainWindow::loadProject(const QString &path, bool refreshProject, bool useInterfaceLanguage)
{
    if (!closeCurrentProject())
        return false;

    WebProject *project = WebProject::current();
    if (!project)
        return false;
    QStringList pages;
    if (project->load(path, true))
        pages = project->pageFileNames(WebProject::Pages);
    // onProject_sig_project_closed() disables the tool bar together with the rest of the window.
    // The tool bar comes back here, the other parts when setEditingEnabled(true) is reached at the
    // end.
    ui->mainToolBar->setEnabled(true);

    if (!pages.isEmpty()) {
        // useInterfaceLanguage decides whose language the loader works in: that of the
        // application, or the one the site itself uses for its messages.
        const QString language = useInterfaceLanguage
                                     ? ApplicationSettings::instance().applicationLanguage()
                                     : project->generalSettings()->defaultMessageLanguage();
        ProjectLoaderDialog loader(this, project, refreshProject, language, true);
        loader.exec();
        const QStringList missingFonts = loader.missingWebFonts();
        if (!missingFonts.isEmpty()) {
            QMessageBox::information(
                nullptr, QString(),
                tr("Somes web fonts used in your project are not installed in your computer, it strongly recommended to install this fonts before modify your project")
                    + QLatin1Char('\n') + tr("Here is concerned web fonts:") + QStringLiteral("\n\n")
                    + missingFonts.join(QLatin1Char('\n')),
                QMessageBox::Ok);
        }
        // The loader leaves saving to the GUI thread.
        if (loader.projectSaveRequested() && !refreshProject)
            project->save();
        project->notifyProjectLoaded();
    }

    // The loader ran its own event loop and the notification may have run other code, so the
    // pointer taken earlier is not relied on. The current project is fetched again, and a null one
    // ends the load.
    project = WebProject::current();
    if (!project)
        return false;
    // A refresh saves here, which is why the save asked for by the loader is left out in that
    // case. With refreshProject true there is one save, at this point; with it false there is one
    // only if the loader asked for it.
    if (refreshProject)
        project->save();

    QString page;
    // The home page is preferred if it is among the pages read. With pages a and b and home page
    // b, b opens; if the home page is not in the list, a opens as the first; with no pages the
    // name stays empty and openPage() is not called.
    const QString homePage = project->projectContext().homePageName();
    if (pages.contains(homePage))
        page = homePage;
    else if (!pages.isEmpty())
        page = pages.first();

    if (!page.isEmpty())
        project->openPage(page, true);

    setEditingEnabled(true);
    return true;
}

// Having no project counts as closed, so loadProject() can go on from an empty window. Otherwise
// the answer is that of close(), and false tells the caller to leave the open project alone.
bool MainWindow::closeCurrentProject()
{
    WebProject *project = WebProject::current();
    if (!project)
        return true;
    return project->close(2);
}

void MainWindow::onProject_sig_project_closed()
{
    // The pixmap cache belongs to the whole application and outlives the project, so images of the
    // closed site would otherwise stay in it and could be found under the same key by the next
    // one.
    QPixmapCache::clear();
    setEditingEnabled(false);
    setWindowTitle(QStringLiteral("[*]") + QCoreApplication::applicationName());
    if (mPagesDock)
        mPagesDock->setWindowTitle(QString());
}

void MainWindow::launchCheckingApplicationUpdate(bool interactive)
{
    auto *manager = new AppVersionManager(this);
    // Connected before the check starts, so the signal is caught however early the manager emits
    // it.
    connect(manager, &AppVersionManager::sig_have_to_close_app, this, &MainWindow::onHaveToCloseApp);
    manager->checkForUpdate(interactive);
}

void MainWindow::launchCheckingApplicationUpdate()
{
    launchCheckingApplicationUpdate(true);
}

void MainWindow::onHaveToCloseApp()
{
    if (isProjectSaved()) {
        // The download address is asked of the manager that sent the signal, so this slot has to
        // be reached through a connection. Called directly with a saved project, it finds no
        // sender of that type and does nothing.
        if (auto *manager = qobject_cast<AppVersionManager *>(sender())) {
            QDesktopServices::openUrl(manager->offeredDownloadUrl());
            QApplication::closeAllWindows();
        }
        return;
    }
    StylizedMessageBox::warning(this, windowTitle(),
                                tr("can't close app to download setup because page is not saved"),
                                tr("Save the current page and retry."), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

// Opening, saving and switching sites; component insertion; typed key
// sequences.

bool MainWindow::createNewSite(bool, QString *)
{
    return false;
}
void MainWindow::newProject() {}
void MainWindow::save() {}
bool MainWindow::ensurePageSaved()
{
    return true;
}
bool MainWindow::isNoModalDialogActive()
{
    return !QApplication::activeModalWidget();
}
void MainWindow::updateWindowTitle() {}
void MainWindow::reloadCurrentPage() {}
void MainWindow::changeWebSite(int) {}
void MainWindow::onTimerChangeWebSite() {}
void MainWindow::onPageSaved(const QString &) {}
void MainWindow::refreshWebSite(bool) {}
void MainWindow::refreshWebSite() {}
void MainWindow::updateProjectLangInfos() {}
void MainWindow::fillComponentMenu(QMenu *, ActionRegistry *) {}
QAction *MainWindow::createComponentAction(QObject *, QWidget *, ActionRegistry *, const QString &)
{
    return nullptr;
}
void MainWindow::connectToolBarComponentActions() {}
void MainWindow::raiseMenuInsertAllComponents() {}
void MainWindow::addNewComponent() {}
void MainWindow::onEditExtentedProperties() {}

// Web spaces, identity and the window's lifecycle; site backups.

void MainWindow::startApplication() {}
void MainWindow::setRuleVisibility(bool) {}
void MainWindow::saveUserDatas() {}
void MainWindow::initializeApplicationWithIdentity() {}
bool MainWindow::chooseWebSpace(bool, bool)
{
    return false;
}
bool MainWindow::isWebSpaceChooserOpen()
{
    return false;
}
bool MainWindow::createIdentity()
{
    return false;
}
bool MainWindow::changeIdentity()
{
    return false;
}
bool MainWindow::editCurrentUser(const QString &)
{
    return false;
}
bool MainWindow::editCurrentUser()
{
    return editCurrentUser(QString());
}
void MainWindow::on_aRenameCurrentUser_triggered() {}
void MainWindow::on_aBackupWebSite_triggered() {}
void MainWindow::on_aRestoreWebSite_triggered() {}
void MainWindow::on_aImportWebSite_triggered() {}
void MainWindow::updateConnexionSettingsFromBackup(const QString &, UserSettings *,
                                                   ApplicationSettings *)
{
}

// Edit and view commands, interface language, help, preferences, about.

void MainWindow::retranslateTexts(bool) {}
void MainWindow::retranslateApplicationWithCurrentLang() {}
void MainWindow::rebuildEditionMenus() {}
// Offers just one of the two actions, the one that would change the window: a maximized window
// shows actionShow_normal, any other actionShow_maximized.
void MainWindow::updateWindowStateActions()
{
    ui->actionShow_normal->setVisible(isMaximized());
    ui->actionShow_maximized->setVisible(!isMaximized());
}
// Null when there is no view, and also when the present view is of another kind than the page
// editor. Callers test the result and leave out their page-level step in that case.
WysiwygTrelmaticView *MainWindow::pageView() const
{
    return qobject_cast<WysiwygTrelmaticView *>(mView.data());
}
void MainWindow::switchStateMagneticGrid(bool) {}
void MainWindow::switchStateInterComponentAttraction(bool) {}
void MainWindow::onPageSettingsChanged() {}
void MainWindow::on_actionWeb_message_traductor_triggered() {}
void MainWindow::on_aTraductor_triggered() {}
void MainWindow::on_aHelpSystem_triggered() {}
void MainWindow::help_aboutToShow(bool) {}
void MainWindow::help_aboutToHide() {}
void MainWindow::on_actionWeb_user_interface_settings_triggered() {}
void MainWindow::on_aShowDebugWidget_triggered() {}
void MainWindow::editAppPreferences() {}
void MainWindow::onResourcesManager() {}
void MainWindow::launchImageExplorer() {}
void MainWindow::launchFileExplorer() {}
void MainWindow::showNormal()
{
    QMainWindow::showNormal();
}
void MainWindow::showMaximized()
{
    QMainWindow::showMaximized();
}
void MainWindow::showZoomInitial() {}
void MainWindow::showZoomIn() {}
void MainWindow::showZoomOut() {}
void MainWindow::goPrev() {}
void MainWindow::goNext() {}
void MainWindow::about() {}
void MainWindow::displayWarning(const QString &, const QString &) {}
void MainWindow::on_menuEdition_aboutToShow() {}

// Publication, preview, browser, shop, site properties and management.

namespace {

// A component's data class, in the order the look customisation matches
// it, with the customisation page kind it opens.
struct ShopComponentKind
{
    const char *dataClass;
    int kind;
};
// Names are compared whole and without regard to case, and the search stops at the first match. A
// class that is not listed keeps the default, ProductCustomizationKind.
constexpr ShopComponentKind ShopComponentKinds[] = {
    {"TrelmDataPrestaShopAccount", 1},
    {"TrelmDataPrestaShopCart", 0},
    {"TrelmDataPrestaShopCurrency", 2},
    {"TrelmDataPrestaShop", 3},
};
// The same number as in the TrelmDataPrestaShop row above; the two have to change together,
// because editPrestaShopStyleSheets() reads a stored layout only for this kind.
constexpr int ProductCustomizationKind = 3;
constexpr int BackOfficeAction = 0;
constexpr int StyleSheetsAction = 1;
// Names of dynamic properties put on a network reply. They let ps_action_finished() tell from the
// reply alone which command sent it and with which data.
const char ActionKindProperty[] = "PSActionTypeProperty";
const char ActionDataProperty[] = "PSActionTypeDataProperty";

// The "layout_name" a component's data stores, read from its stored form
// so that any shop component data answers.
QString storedLayoutName(const WysiwygDataGeneric *data)
{
    QDomDocument document;
    if (!document.setContent(data->toXmlString(QStringLiteral("component"), false)))
        return QString();
    const QDomElement layout = document.documentElement().firstChildElement(
        QStringLiteral("layout_name"));
    // The val attribute wins over the element's text. An element with val set to grid gives grid,
    // one without val gives its text, and a missing element gives an empty string, as a null
    // QDomElement has neither.
    return layout.attribute(QStringLiteral("val"), layout.text());
}

bool hasWebSpaceSettings()
{
    return ApplicationSettings::instance().userSettings(CurrentWebSpace::instance().name(), false)
           != nullptr;
}

} // namespace

// Returns true when a host is set. Otherwise it warns, opens the user settings and still returns
// false, even if a host has just been entered there, so the command that asked has to be started
// again.
bool MainWindow::webSpaceHostCheck()
{
    if (!CurrentWebSpace::instance().publication().hostCode().isEmpty())
        return true;
    StylizedMessageBox::warning(this, windowTitle(), tr("Can't do this operation,Host is not set"),
                                tr("Try setting a host for your web space."), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    editCurrentUser(QString());
    return false;
}
QAction *MainWindow::editCurrentUserAction() const
{
    return ui->actionEdit_current_user;
}
QAction *MainWindow::preferencesAction() const
{
    return ui->action_Preferences;
}
// The mode is kept in a member because the timer's slot takes no argument; the slot uses the value
// found when it fires, 200 ms later. The same member later decides how launchWebSite() opens the
// result.
void MainWindow::launchSynchronization(bool preview)
{
    mPreviewRequested = preview;
    save();
    QTimer::singleShot(200, this, &MainWindow::temporized_launchSynchronization);
}
void MainWindow::temporized_launchSynchronization()
{
    AsyncImageFactory::release();
    // Null as well while a run is under way: a second request made within
    // the delay finds the site detached and leaves the run to the first.
    const QPointer<WebProject> project = WebProject::currentIfOpen();
    if (!project)
        return;
    // A preview stays on this computer and needs no host, so only a publication is checked. This
    // has to come before the project is detached, since a return further down would leave it
    // detached with its signals blocked.
    if (!mPreviewRequested && !webSpaceHostCheck())
        return;

    // The run works on the record's project; nothing may reach the editor
    // through the project's signals or find the site current meanwhile.
    project->blockSignals(true);
    WebProject::setCurrent(nullptr);
    {
        // The inner block destroys the dialog and the record it points to before the project is
        // attached again. The dialog is declared after the record, so it is also destroyed first.
        const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
        PublisherInformations record;
        record.Preview = mPreviewRequested;
        record.WebSiteUrl = webSpace.homePageUrl(*project, record.Preview);
        record.mUrlWebSpaceRoot = webSpace.addressWithLogin();
        record.mCompleteUrlWebSpace = webSpace.pageUrl(*project, false, QString());
        record.mWebSpace = webSpace.publication();
        if (!record.Preview) {
            // For a publication to this computer the local home path replaces both the site's
            // address and the root of the web space.
            if (record.mWebSpace.isLocalPublication()) {
                const QString homePage = record.mWebSpace.localHomePath(webSpace.entry());
                record.WebSiteUrl = homePage;
                record.mUrlWebSpaceRoot = homePage;
            }
            record.WorkPath = project->projectContext().distantFolder();
        } else {
            record.WorkPath = project->projectContext().previewFolder();
        }
        record.User = webSpace.name();
        record.mWebSpaceEntry = webSpace.entry();
        record.mProject = project;

        UIPublisher dialog(this, &record);
        connect(&dialog, &UIPublisher::openWebSite, this, &MainWindow::launchWebSite);
        dialog.exec();
    }
    reloadPrestaShopComponents();
    // The dialog ran an event loop in which the project may have been deleted. The QPointer is
    // then null and no project is made current; otherwise both steps of the detaching are undone.
    if (project) {
        project->blockSignals(false);
        WebProject::setCurrent(project);
    }
}
void MainWindow::webSynchronization()
{
    if (WebProject::currentIfOpen())
        launchSynchronization(false);
}
void MainWindow::previewSite()
{
    launchSynchronization(true);
}
void MainWindow::launchWebSite()
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    // After a publication the public site is visited. After a preview the address is built for the
    // page shown in the view, in the language being edited; with no page shown, pageUrl() receives
    // an empty file name.
    if (!mPreviewRequested) {
        visitCurrentSite();
        return;
    }
    QString file;
    if (mView) {
        if (WebPageData *page = mView->shownPage())
            file = project->pageHtmlFileName(page, mEditedLanguage, true);
    }
    openBrowserLater(CurrentWebSpace::instance().pageUrl(*project, true, file));
}
void MainWindow::visitCurrentSite()
{
    if (!webSpaceHostCheck())
        return;
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    // The flag chooses the way to the browser in slot_temporizedOpeningBrowser(). With a remote
    // host it stays false and the web address goes straight to the browser. With a local
    // publication it is set to true below, and the path goes to mHttpServer first.
    mPreviewRequested = false;
    if (!hasWebSpaceSettings())
        return;
    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    QString address = webSpace.homePageUrl(*project, false);
    const WebSpaceDescriptor descriptor = webSpace.publication();
    if (descriptor.isLocalPublication()) {
        // The published home page lies on this computer: the local server
        // shows it.
        mPreviewRequested = true;
        address = descriptor.localHomePath(webSpace.entry());
    }
    openBrowserLater(address);
}
void MainWindow::visitCorporatePortal()
{
    if (!hasWebSpaceSettings() || !mBrowserLauncher)
        return;
    mBrowserLauncher->open(applicationLink(QStringLiteral("corporate_site")), QString());
}
// The address waits in mBrowserUrl until the timer fires, as the slot takes no argument. A second
// call within the 100 ms replaces it, so the latest address is the one opened.
void MainWindow::openBrowserLater(const QString &address)
{
    mBrowserUrl = address;
    QTimer::singleShot(100, this, &MainWindow::slot_temporizedOpeningBrowser);
}
void MainWindow::slot_temporizedOpeningBrowser()
{
    if (!hasWebSpaceSettings())
        return;
    if (mPreviewRequested) {
        // The browser opens once the server announces the page's address.
        if (mHttpServer)
            mHttpServer->serve(mBrowserUrl);
        return;
    }
    const QString browser = ApplicationSettings::instance().internetBrowser();
    if (mBrowserLauncher && mBrowserLauncher->open(mBrowserUrl, browser))
        return;
    // The message is rich text, so the address is escaped: an ampersand or angle bracket in it
    // would otherwise be read as markup.
    StylizedMessageBox::warning(nullptr, QString(), tr("error_launch_navigator"),
                                QStringLiteral("<b>%1</b> isn't an valid url !")
                                    .arg(mBrowserUrl.toHtmlEscaped()),
                                QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}
// Second half of the preview path: serve() was given the local path, and url is the address under
// which the server offers it. If the browser can't be started, the preferences named in the
// message open right after it.
void MainWindow::slot_httpServerStarted(const QString &url)
{
    if (!hasWebSpaceSettings() || !mBrowserLauncher)
        return;
    mBrowserLauncher->closeProcess();
    if (mBrowserLauncher->open(url, ApplicationSettings::instance().internetBrowser()))
        return;
    StylizedMessageBox::warning(nullptr, QString(), tr("error_launch_navigator"),
                                tr("Try to change settings in the application preferences."),
                                QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    editAppPreferences();
}
bool MainWindow::editWebTheme()
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return false;
    // The container is held through a more general type, so the cast checks that it really carries
    // a harmony. If not, the method returns false before any dialog is shown.
    auto *settings = dynamic_cast<SiteGlobalSettingsResource *>(project->globalSettingsContainer());
    if (!settings)
        return false;

    WebThemeEditor editor(this);
    editor.setWindowTitle(ui->actionThemeEditor->text());
    editor.setHarmony(settings->harmony());
    if (editor.exec() != QDialog::Accepted)
        return false;

    const ColorHarmony harmony = editor.harmony();
    settings->setHarmony(harmony);
    // The settings script and the style sheet carry the theme: both are
    // built and sent again, whether the palette changed or not.
    settings->touch();
    project->touchGlobalResource(QStringLiteral("zu_global_style.css"));
    // Set before the view reloads and the inspector refreshes, so what they read from the global
    // palette is already the new one. The project is saved last, after the settings and pages have
    // been dealt with.
    ColorPalette::setGlobal(harmony.mPalette);
    if (WysiwygTrelmaticView *view = pageView())
        view->reloadCurrentPageOrTemplate();
    if (mView) {
        mView->refreshAllComponents();
        if (WysiwygInspector *inspector = mView->inspector())
            inspector->refreshSheets();
    }
    project->resaveAllPages(true);
    project->save();
    return true;
}
void MainWindow::on_actionThemeEditor_triggered()
{
    editWebTheme();
}
void MainWindow::onManageWebSite()
{
    if (!webSpaceHostCheck())
        return;
    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    WebSpaceManagementDialog dialog(this, webSpace.publication(), webSpace.entry());
    dialog.exec();
}
void MainWindow::editWebSiteProperties(const QString &page)
{
    save();
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    // Copies, not references: setGeneralSettings() and setLanguageSettings() replace the project's
    // values below, and the comparisons after them still need the former ones.
    const SiteGlobalSettings oldSettings = *project->generalSettings();
    const SiteLanguageSettings oldLanguages = project->languageSettings();
    const QString language = mView ? mView->currentLanguage() : QString();

    WebSitePropertiesDlg dialog(this, page, &oldSettings, &oldLanguages, language);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const SiteGlobalSettings newSettings = dialog.generalSettings();
    const SiteLanguageSettings newLanguages = dialog.languageSettings();
    project->setGeneralSettings(newSettings);
    project->staticFiles()->rebuild();
    project->setLanguageSettings(newLanguages);

    // The script of the common messages holds the texts of every language
    // in the message language.
    const QString commonMessages = QStringLiteral("zu_common_messages.js");
    // Kept apart from siteChanged because the two lead to different work: siteChanged to
    // resaveAllPages(), a new password to resaveProtectedPages(). If both hold, both run.
    const bool passwordChanged = oldSettings.accessPassword() != newSettings.accessPassword();
    bool siteChanged = false;
    if (!oldLanguages.isEqual(newLanguages)) {
        siteChanged = true;
        project->touchGlobalResource(commonMessages);
        project->siteMap()->touch();
    }
    if (!oldSettings.img_favicon.isEqual(newSettings.img_favicon)) {
        // A reference into the project's own settings, because marks set on a copy would be lost.
        // It is taken after setGeneralSettings(), which would otherwise overwrite the flag, the
        // ICO format and the size of 32 by 32 set here.
        ImageResource &favicon = project->generalSettings()->img_favicon;
        favicon.setModified(true);
        favicon.setPreferredFormat(QStringLiteral("ICO"));
        favicon.setTargetSize(QSize(32, 32));
        siteChanged = true;
    }
    if (!oldSettings.isEqual(newSettings))
        siteChanged = true;
    // Tested separately from the language settings above, since the message language is part of
    // the general settings. If both changed, the script is merely touched twice.
    if (oldSettings.defaultMessageLanguage() != newSettings.defaultMessageLanguage())
        project->touchGlobalResource(commonMessages);
    // Either kind of change makes the search index stale and marks the shown page as modified.
    // When neither flag is set, these steps are skipped, but the accepted settings are still saved
    // below.
    if (siteChanged || passwordChanged) {
        project->searchIndex()->touch();
        if (mView)
            mView->setModified(true);
        if (WysiwygTrelmaticView *view = pageView())
            view->touchComponents();
    }
    if (siteChanged)
        project->resaveAllPages(true);
    if (passwordChanged)
        project->resaveProtectedPages();
    project->save();
    updateProjectLangInfos();
    if (WysiwygTrelmaticView *view = pageView())
        view->reloadCurrentPage();
}
void MainWindow::editWebSiteProperties()
{
    editWebSiteProperties(QString());
}
void MainWindow::editMarketStock()
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project || !ensurePageSaved())
        return;
    MarketStockDialog dialog(this, &mEditedLanguage);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Several entries can lie on the same page, and the set keeps each page to one save. Entries
    // on pages a, b and a lead to savePage() for a and then b.
    QSet<QString> savedPages;
    const QVector<MarketStockEntry> entries = dialog.modifiedEntries();
    for (const MarketStockEntry &entry : entries) {
        QString page = entry.pageFileName();
        // An empty name would save the page being edited instead.
        if (page.isEmpty() || savedPages.contains(page))
            continue;
        savedPages.insert(page);
        project->savePage(page);
    }
    // A false result is only reported: the project is still saved and the page reloaded, so the
    // stock changes made above are kept.
    if (!project->touchGlobalResource(QStringLiteral("zu_global_market_stock.js")))
        QMessageBox::warning(nullptr, QString(), QStringLiteral("dev error on_pbStock_clicked"),
                             QMessageBox::Ok);
    project->save();
    reloadCurrentPage();
}
void MainWindow::on_actionStockManager_triggered()
{
    editMarketStock();
}
void MainWindow::on_actionZUMarketProductExporter_triggered()
{
    if (!WebProject::currentIfOpen() || !ensurePageSaved())
        return;
    ProductExportDialog dialog(this, &mEditedLanguage);
    dialog.exec();
}
void MainWindow::managementCommentsOfBlogsComponents()
{
    WebAdmin::openAdminPage(0, CurrentWebSpace::instance(), QString());
}
void MainWindow::installPrestaShop()
{
    editCurrentUser(QStringLiteral("wPrestaShop"));
}
void MainWindow::openPrestaShopBackOffice()
{
    ui->aEmarketBackOfficeManagement->trigger();
}
void MainWindow::on_aEmarketBackOfficeManagement_triggered()
{
    // Ignores the command while its former reply still exists, so a double click sends one
    // request. ps_action_finished() ends this state by deleting the reply.
    if (mBackOfficeReply)
        return;
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return;
    QNetworkReply *reply = synchronizer->networkManager()->get(
        QNetworkRequest(QUrl(synchronizer->adminFolderRequestUrl())));
    mBackOfficeReply = reply;
    // The kind is stored, and finished connected, after get() has returned. Nothing is missed, as
    // the reply reports its end from the event loop, which runs again only after this method.
    reply->setProperty(ActionKindProperty, BackOfficeAction);
    connect(reply, &QNetworkReply::finished, this, &MainWindow::ps_action_finished);
}
void MainWindow::editPrestaShopStyleSheets(int source)
{
    // With source -1 the first edited module decides: a TrelmDataPrestaShopCart gives kind 0 and
    // an empty layout, a TrelmDataPrestaShop gives kind 3 and its stored layout. With any other
    // source the kind stays 3, and a layout is still read if that first module is a
    // TrelmDataPrestaShop.
    int kind = ProductCustomizationKind;
    QString layout;
    const WysiwygDataGeneric *first = nullptr;
    if (mView && mView->inspector()) {
        const QList<WysiwygModuleGeneric *> modules = mView->inspector()->editedModules();
        if (!modules.isEmpty() && modules.first())
            first = modules.first()->data();
    }
    if (source == -1 && first) {
        const QString dataClass = first->className();
        for (const ShopComponentKind &entry : ShopComponentKinds) {
            if (dataClass.compare(QLatin1String(entry.dataClass), Qt::CaseInsensitive) == 0) {
                kind = entry.kind;
                break;
            }
        }
    }
    if (kind == ProductCustomizationKind && first
        && first->className().compare(QLatin1String("TrelmDataPrestaShop"), Qt::CaseInsensitive)
               == 0)
        layout = storedLayoutName(first);

    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (mStyleSheetsReply || !synchronizer)
        return;
    QNetworkReply *reply = synchronizer->networkManager()->get(
        QNetworkRequest(QUrl(synchronizer->adminFolderRequestUrl())));
    mStyleSheetsReply = reply;
    // The selection may change before the answer arrives, so kind and layout travel with the
    // reply. ps_action_finished() rebuilds the pair from this property.
    ComponentLayoutPair pair;
    pair.componentType = kind;
    pair.layout = layout;
    reply->setProperty(ActionKindProperty, StyleSheetsAction);
    reply->setProperty(ActionDataProperty, QVariant::fromValue(pair));
    connect(reply, &QNetworkReply::finished, this, &MainWindow::ps_action_finished);
}
void MainWindow::editPrestaShopStyleSheets()
{
    editPrestaShopStyleSheets(-1);
}
void MainWindow::on_actionPSStyleSheetsEditor_triggered()
{
    editPrestaShopStyleSheets(-1);
}
void MainWindow::checkPrestaShopApiVersion()
{
    // Starting a running timer begins its 15 seconds again, so calls close together end in one
    // check. Calls at 0 and 10 seconds give a single timeout at 25 seconds.
    mShopApiVersionTimer->start();
}
void MainWindow::checkPrestaShopApiVersion_timeout()
{
    // The answer may bring up a question box, so the check waits while a modal dialog is open and
    // tries again after another full interval.
    if (!isNoModalDialogActive()) {
        mShopApiVersionTimer->start();
        return;
    }
    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    const QString name = webSpace.name();
    const int site = webSpace.siteNumber();
    // value() gives an empty set for an unknown web space without adding an entry to the map. The
    // key is the web space name plus the site number, so site 2 is still checked after site 1 of
    // the same web space.
    if (mCheckedShopSites.value(name).contains(site))
        return;
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return;
    // The same synchronizer may come by again for another site. Without UniqueConnection a second
    // connection would be added, and one answer would then put the question twice.
    connect(synchronizer, &PrestaShopSynchronizer::installStateReceived, this,
            &MainWindow::synchronizer_installStateReceived, Qt::UniqueConnection);
    // Entered when the request is sent, not when the answer comes, so a timeout in between does
    // not ask a second time.
    mCheckedShopSites[name].insert(site);
    synchronizer->requestInstallState();
}
void MainWindow::synchronizer_installStateReceived(const QVariantMap &state)
{
    // Missing keys do no harm at this point: value() then gives an invalid variant, which turns
    // into an empty map or an empty string.
    const QVariantMap data = state.value(QStringLiteral("data")).toMap();
    const QString prestaVersion = data.value(QStringLiteral("prestaVersion")).toString();
    const QString apiVersion = data.value(QStringLiteral("apiVersion")).toString();
    const QString carried = PrestaShopResources::getLocalApiVersion(prestaVersion);
    if (PrestaShopResources::compareVersions(apiVersion, carried) >= 0)
        return;
    const int answer = StylizedMessageBox::information(
        this, QString(),
        tr("An api update is available for your shop.\nDo you want to update it now?"),
        tr("If you choose 'no', you could do it later from the publishing parameters dialog."),
        QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    if (answer == QDialogButtonBox::Yes)
        editCurrentUser(QStringLiteral("wPrestaShop"));
}
// Common end of the back office and style sheet requests. sender() identifies the reply, so the
// slot works only through a connection, and everything else it needs is read from the reply's body
// and properties.
void MainWindow::ps_action_finished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    bool valid = false;
    const QVariantMap answer = parseJson(reply->readAll(), &valid).toMap();
    // Both conditions are needed: a body that can't be parsed, as after a network failure, counts
    // as a failure just like an answer whose success is false. The shop's own message is then
    // preferred to the error text of the network layer.
    const bool success = valid && answer.value(QStringLiteral("success")).toBool();
    const int kind = reply->property(ActionKindProperty).toInt();
    const ComponentLayoutPair pair(reply->property(ActionDataProperty));
    const QString detail = answer.contains(QStringLiteral("message"))
                               ? answer.value(QStringLiteral("message")).toString()
                               : reply->errorString();
    // The command accepts its next request once this one is gone.
    reply->deleteLater();

    // The branches below just fill in this text, and one box at the end shows it. If it is still
    // empty there, nothing is shown.
    QString message;
    if (success && kind == BackOfficeAction) {
        PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
        UserSettings *settings = ApplicationSettings::instance().currentUserSettings();
        if (synchronizer && settings) {
            const ShopInstallSettings shop = settings->publicationSettings().shopInstallSettings;
            // Kept after success, because the browser opens the address on its own time, after
            // this slot may have returned. The window is its parent and deletes it in the end;
            // only a failed write deletes it at once.
            auto *page = new BackOfficeLoginPage(this);
            const QUrl url = page->write(
                synchronizer->backOfficeLoginUrl(answer.value(QStringLiteral("data")).toString()),
                shop.email, shop.adminPassword.text());
            if (url.isValid())
                QDesktopServices::openUrl(url);
            else {
                delete page;
                message = tr("Can't open the admin interface: the login page can't be written.");
            }
        } else {
            message = tr("Can't open the admin interface: the synchronizer is not available.");
        }
    } else if (success && kind == StyleSheetsAction) {
        // exec() blocks here with its own event loop. The reply, already marked by deleteLater(),
        // is not deleted until control returns to the outer loop, so it still exists while this
        // dialog is open.
        PSCustomizationDialog dialog(pair.componentType, pair.layout, this);
        dialog.exec();
    } else if (!success) {
        message = kind == BackOfficeAction
                      ? tr("Can't found the admin interface (%1).").arg(detail)
                      : tr("Can't edit stylesheets, your PrestaShop installation seems invalid (%1).")
                            .arg(detail);
    }
    if (!message.isEmpty())
        StylizedMessageBox::warning(this, QString(), message, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}
void MainWindow::reloadPrestaShopComponents()
{
    if (!mView)
        return;
    const QList<QGraphicsItem *> items = mView->items();
    for (QGraphicsItem *item : items) {
        // QGraphicsItem has no meta-object, so the type number is what makes the static_cast below
        // valid; other items in the view are passed over.
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *module = qobject_cast<TrelmModuleGeneric *>(
            static_cast<WysiwygComponent *>(item)->module());
        if (!module || !module->data())
            continue;
        // Any class name holding prestashop in any case matches, so TrelmDataPrestaShopCart and
        // TrelmDataPrestaShop both do. The reload is invoked by name, so the compiler does not
        // check it: renaming reloadWebKitRenderer has to be repeated here.
        if (module->data()->className().toLower().contains(QLatin1String("prestashop")))
            QMetaObject::invokeMethod(module, "reloadWebKitRenderer");
    }
}

// Events.

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
}
void MainWindow::releaseForExit() {}
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
}
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}
