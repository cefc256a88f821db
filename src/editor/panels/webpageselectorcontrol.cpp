/*
 * Builds a dock that stacks a language strip, a tree of pages, a tree of templates and a thumbnail
 * grid, and turns selections in them into page loads. A tree's change of current item goes to
 * onCurrentPageChanged, which updates the shared actions, stores the path and lets a zero timer
 * call the controller. A thumbnail selection joins that route by selecting the matching tree item.
 * setup creates the trees, actions and grid; until it has run with a project, their accessors
 * return null. Removing and duplicating act on the tree that activeTree finds.
 */
#include "editor/panels/webpageselectorcontrol.h"

#include "editor/resources/resourcespagestreeview.h"
#include "editor/panels/stylizedheaderview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "editor/framework/applicationwindow.h"
#include "editor/panels/multilanguagetoolbar.h"
#include "editor/panels/dockwidgettitlebar.h"
#include "editor/panels/globalpagecontroller.h"
#include "editor/panels/previewpageswidget.h"
#include "widgets/styled/previewimageitem.h"
#include "model/resources/sitemapresource.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

WebPageSelectorControl::WebPageSelectorControl(QWidget *parent)
    : QDockWidget(parent)
{
    setTitleBarWidget(new DockWidgetTitleBar(this));
    setObjectName(QStringLiteral("page_manager"));
    setMaximumWidth(600);
    setAutoFillBackground(true);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    QPalette dockPalette = palette();
    dockPalette.setBrush(QPalette::All, QPalette::Window, QColor(QStringLiteral("#2a2e2f")));
    setPalette(dockPalette);
    // This connection needs a project to be current when the dock is built; setup does not make it
    // later.
    if (WebProject *project = WebProject::current())
        connect(project, &WebProject::sig_project_closed, this,
                &WebPageSelectorControl::onProjectClosed);
}

WebPageSelectorControl::~WebPageSelectorControl() = default;

QSplitter *WebPageSelectorControl::splitter() const
{
    return treeSplitter;
}

QAction *WebPageSelectorControl::removeItemAction() const
{
    return removeAction;
}

QAction *WebPageSelectorControl::homePageAction() const
{
    return pagesTree ? pagesTree->homePageAction() : nullptr;
}

QAction *WebPageSelectorControl::newPageAction() const
{
    return pagesTree ? pagesTree->newAction() : nullptr;
}

QAction *WebPageSelectorControl::newTemplateAction() const
{
    return templatesTree ? templatesTree->newAction() : nullptr;
}

ResourcesPagesTreeView *WebPageSelectorControl::pagesTreeView() const
{
    return pagesTree;
}

ResourcesPagesTreeView *WebPageSelectorControl::templatesTreeView() const
{
    return templatesTree;
}

PreviewPagesWidget *WebPageSelectorControl::thumbnails() const
{
    return pageThumbnails;
}

// Looks the action up by object name in the widget's top-level window. The result is null for a
// null widget, for a window that is not an ApplicationWindow, and when no action has that name.
QAction *WebPageSelectorControl::pagePropertiesAction(QWidget *widget)
{
    QWidget *window = widget ? widget->window() : nullptr;
    if (!dynamic_cast<ApplicationWindow *>(window))
        return nullptr;
    return window->findChild<QAction *>(QStringLiteral("actionPage_properties"));
}

// Builds the dock's content. The language string is shared, not copied: the strip keeps the
// pointer and writes the picked language through it, so the string must outlive the strip. The
// trees, the thumbnails and the controller's links to them need a project.
void WebPageSelectorControl::setup(WebProject *project, GlobalPageController *pageController,
                                   QString *language)
{
    auto *content = new QWidget(this);
    auto *mainLayout = new QVBoxLayout(content);
    setWidget(content);
    editedLanguage = language;
    controller = pageController;
    setMinimumSize(200, 500);

    mLanguageToolBar = new MultilanguageToolBar(content, language);
    connect(mLanguageToolBar, &MultilanguageToolBar::langChanged, this,
            &WebPageSelectorControl::langChanged);
    connect(mLanguageToolBar, &MultilanguageToolBar::langDialogSettingsRequired, this,
            &WebPageSelectorControl::langDialogSettingsRequired);
    mainLayout->addWidget(mLanguageToolBar);
    // Without a project the dock holds just the language strip; the tree, grid and action members
    // stay unset, which is why the other methods test them before use.
    if (!project)
        return;

    // Starts disabled, as nothing is current yet; onCurrentPageChanged later copies the enabled
    // state of the active tree's own remove action.
    removeAction = new QAction(tr("Remove item"), this);
    connect(removeAction, &QAction::triggered, this, &WebPageSelectorControl::removeElement);
    removeAction->setEnabled(false);

    mainLayout->setContentsMargins(4, 12, 4, 0);
    // An empty slot between the language strip and the splitter, which addTopWidget fills later.
    topLayout = new QVBoxLayout;
    mainLayout->addLayout(topLayout);
    treeSplitter = new QSplitter(Qt::Vertical, content);
    mainLayout->addWidget(treeSplitter);

    // createTree inserts into treeSplitter, so the splitter has to exist by now. The trees take
    // positions 0 and 1 and the thumbnails 2, the positions the stretch factors below refer to.
    pagesTree = createTree(false, 0);
    templatesTree = createTree(true, 1);

    pageThumbnails = new PreviewPagesWidget(this);
    pageThumbnails->setSelectionMode(QAbstractItemView::SingleSelection);
    pageThumbnails->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(pageThumbnails, &PreviewImagesWidget::virtualItemSelectionChanged, this,
            &WebPageSelectorControl::onSelectionPreviewChanged);
    treeSplitter->insertWidget(2, pageThumbnails);

    // Extra height is shared 20:15:65, so of 100 more pixels the thumbnails get about 65.
    treeSplitter->setStretchFactor(0, 20);
    treeSplitter->setStretchFactor(1, 15);
    treeSplitter->setStretchFactor(2, 65);
    // The grid listens to the pages tree only; the templates tree's signal is not connected to it
    // here.
    connect(pagesTree, &VirtualTreeView::sig_image_item_changed, pageThumbnails,
            &PreviewPagesWidget::refreshImageItem);
    pageThumbnails->setCustomPaint(true);

    // The controller receives the finished widgets, so this follows their creation; resizeEvent
    // and the selection slots then reach them through it.
    if (controller) {
        controller->setPagesTree(pagesTree);
        controller->setTemplatesTree(templatesTree);
        controller->setPageThumbnails(pageThumbnails);
    }
    retranslate();
}

// Makes one tree in a pane of its own and puts the pane at index in the splitter, which becomes
// its parent. Both trees report to the same onCurrentPageChanged, which works out by itself which
// of them is meant.
ResourcesPagesTreeView *WebPageSelectorControl::createTree(bool templateMode, int index)
{
    auto *pane = new QWidget;
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);

    auto *tree = new ResourcesPagesTreeView(this, templateMode);
    tree->createPageActions(this);
    tree->setPageController(this);
    tree->setReadOnly(false);
    connect(tree, &VirtualTreeView::sig_current_changed, this,
            &WebPageSelectorControl::onCurrentPageChanged);
    paneLayout->addWidget(tree);
    treeSplitter->insertWidget(index, pane);

    auto *header = new StylizedHeaderView(templateMode ? tr("Template Name") : tr("Page Name"), tree);
    auto *menuAction = new QAction(this);
    connect(menuAction, &QAction::triggered, tree, &ResourcesPagesTreeView::execContextMenu);
    // The button added last is drawn rightmost, so the menu button stands at the right end with
    // the add button to its left. addButton ignores a null action.
    header->addButton(tree->newAction(), QStringLiteral(":/headerview/button-add.png"));
    header->addButton(menuAction, QStringLiteral(":/headerview/button-properties.png"));
    tree->setHeader(header);
    header->setVisible(true);
    return tree;
}

void WebPageSelectorControl::addTopWidget(QWidget *widget)
{
    if (topLayout)
        topLayout->addWidget(widget);
}

// Null settings are treated like a site with one language and hide the strip. The signal goes out
// in either case, even before setup has made a strip.
void WebPageSelectorControl::updateLanguages(SiteLanguageSettings *settings)
{
    if (mLanguageToolBar) {
        if (settings && settings->isMultilanguage()) {
            mLanguageToolBar->show();
            mLanguageToolBar->setLanguages(settings);
        } else {
            mLanguageToolBar->hide();
        }
    }
    emit langGlobalSettingsChanged();
}

void WebPageSelectorControl::setLanguageSwitchOn(bool on)
{
    // Kept even when there is no strip yet to pass it to.
    languageSwitchOn = on;
    if (mLanguageToolBar)
        mLanguageToolBar->setPageMultilanguage(on);
}

MultilanguageToolBar *WebPageSelectorControl::languageToolBar() const
{
    return mLanguageToolBar;
}

void WebPageSelectorControl::retranslate()
{
    for (ResourcesPagesTreeView *tree : {pagesTree.data(), templatesTree.data()}) {
        if (tree)
            tree->retranslate();
    }
    // The text is looked up in the "MainWindow" context, not this class's, so its translation has
    // to be filed there.
    toggleViewAction()->setText(QCoreApplication::translate("MainWindow", "Pages' Dock Visible"));
    if (auto *header = pagesTree ? qobject_cast<StylizedHeaderView *>(pagesTree->header()) : nullptr)
        header->setTitle(tr("Page Name"));
    if (auto *header = templatesTree ? qobject_cast<StylizedHeaderView *>(templatesTree->header())
                                     : nullptr)
        header->setTitle(tr("Template Name"));
    updateRemoveActionText();
}

// Goes by selection or a running edit, not by keyboard focus, so a menu that takes the focus does
// not change the answer. The pages tree is asked first and wins if both qualify; null means
// neither does.
ResourcesPagesTreeView *WebPageSelectorControl::activeTree() const
{
    for (ResourcesPagesTreeView *tree : {pagesTree.data(), templatesTree.data()}) {
        if (tree && (!tree->selectedItems().isEmpty() || tree->isEditing()))
            return tree;
    }
    return nullptr;
}

// With no active tree the text falls back on the one for pages.
void WebPageSelectorControl::updateRemoveActionText()
{
    if (!removeAction)
        return;
    removeAction->setText(activeTree() && activeTree() == templatesTree
                              ? tr("Remove the current master")
                              : tr("Remove the current page"));
}

void WebPageSelectorControl::editPropertiesOfItem()
{
}

void WebPageSelectorControl::refreshAllIcons()
{
    if (pagesTree)
        pagesTree->refreshIcons();
    if (templatesTree)
        templatesTree->refreshIcons();
}

void WebPageSelectorControl::removeElement()
{
    if (ResourcesPagesTreeView *tree = activeTree())
        tree->removeElements();
}

void WebPageSelectorControl::newPage()
{
    // The first argument tells the two kinds apart: false here for a page, true in newTemplate for
    // a template.
    if (WebProject *project = WebProject::current())
        project->createPage(false, true);
}

void WebPageSelectorControl::newTemplate()
{
    if (WebProject *project = WebProject::current())
        project->createPage(true, true);
}

void WebPageSelectorControl::setHomePage()
{
    WebProject *project = WebProject::current();
    // Focus is tested before the message box opens, since a modal box takes it away. Without focus
    // in the pages tree the command does nothing.
    if (!project || !pagesTree || !pagesTree->hasFocus())
        return;
    VirtualTreeViewItem *item = pagesTree->currentItem();
    if (!item || item->isFolder())
        return;
    const int answer = StylizedMessageBox::information(
        this, QCoreApplication::applicationName(), tr("are_you_sure_you_want_to_change_home_page"),
        tr("The selected page will be set as home page."), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    // Only a Yes changes the home page: Escape or closing the box answers
    // nothing, and every page of the site would be written again.
    if (answer != QDialogButtonBox::Yes)
        return;
    // The new home page is set first, so that the pages are written again, the site map touched
    // and the project saved with it in place.
    project->projectContext().setHomePage(item->virtualPath());
    project->resaveAllPages(true);
    // The site map names the home page.
    if (SiteMapResource *siteMap = project->siteMap())
        siteMap->touch();
    project->save();
    pagesTree->refreshIcons();
}

void WebPageSelectorControl::duplicatePage()
{
    WebProject *project = WebProject::current();
    ResourcesPagesTreeView *tree = activeTree();
    VirtualTreeViewItem *item = tree ? tree->currentItem() : nullptr;
    if (!project || !item || item->isFolder())
        return;
    // A page that cannot be loaded is not duplicated.
    if (!project->loadPage(item->virtualPath(), true))
        return;
    project->duplicatePage(item->virtualPath());
}

// Passes the name to both trees, as the caller does not say whether it means a page or a template.
void WebPageSelectorControl::refreshWebPage(const QString &name)
{
    for (ResourcesPagesTreeView *tree : {pagesTree.data(), templatesTree.data()}) {
        if (tree)
            tree->emitImageItemChanged(name);
    }
}

// Carries a choice in the grid over to the tree that holds the same path. The controller finds the
// item, and the item tells which tree it is in; a path without a tree item changes nothing.
void WebPageSelectorControl::onSelectionPreviewChanged()
{
    if (!pageThumbnails || !controller)
        return;
    auto *current = static_cast<PreviewImageItem *>(pageThumbnails->currentItem());
    if (!current)
        return;
    const QString path = current->key();
    VirtualTreeViewItem *item = controller->findItem(path);
    if (!item)
        return;
    auto *tree = static_cast<ResourcesPagesTreeView *>(item->treeWidget());
    tree->setFocus(Qt::OtherFocusReason);
    // Selected before it is made current: onCurrentPageChanged finds its tree through the
    // selection and gives up when there is none.
    tree->selectPaths({path});
    tree->setCurrentItem(item);
}

void WebPageSelectorControl::onCurrentPageChanged(VirtualTreeViewItem *item)
{
    // A null item, as when the current item is cleared, leaves the actions and the pending page as
    // they were.
    if (!item)
        return;
    ResourcesPagesTreeView *tree = activeTree();
    if (!tree)
        return;
    // The home page action is disabled while a template is chosen; for the pages tree its state is
    // left alone here.
    if (QAction *home = homePageAction(); home && tree != pagesTree)
        home->setEnabled(false);
    if (removeAction) {
        // Disabled first, so it stays off unless the active tree has a current item and its own
        // remove action is enabled.
        removeAction->setEnabled(false);
        updateRemoveActionText();
        if (tree->currentItem()) {
            if (tree == pagesTree && pagesTree->removeAction())
                removeAction->setEnabled(pagesTree->removeAction()->isEnabled());
            if (tree == templatesTree && templatesTree->removeAction())
                removeAction->setEnabled(templatesTree->removeAction()->isEnabled());
        }
    }
    if (item->isFolder())
        return;
    // The load waits for the event loop, so the tree finishes handling its change first. If "a"
    // and then "b" become current before that, two calls are queued and both read "b".
    pendingPage = item->virtualPath();
    QTimer::singleShot(0, this, &WebPageSelectorControl::onTemporizedCurrentPageChanged);
}

// Empties the widgets but keeps them. The grid is also told to forget its shown folder, as clear()
// is not relied on for that.
void WebPageSelectorControl::onProjectClosed()
{
    if (mLanguageToolBar)
        mLanguageToolBar->hide();
    if (pagesTree)
        pagesTree->clear();
    if (templatesTree)
        templatesTree->clear();
    if (pageThumbnails) {
        pageThumbnails->clear();
        pageThumbnails->forgetShownFolder();
    }
}

void WebPageSelectorControl::onTemporizedCurrentPageChanged()
{
    if (controller)
        controller->loadPage(pendingPage);
}

void WebPageSelectorControl::resizeEvent(QResizeEvent *event)
{
    QDockWidget::resizeEvent(event);
    // Resize events can come before setup has run, when the grid and controller are still null.
    if (pageThumbnails && controller)
        controller->reloadPreview(true);
}

void WebPageSelectorControl::showEvent(QShowEvent *event)
{
    QDockWidget::showEvent(event);
    // The Window flag is set only while the dock floats; a docked one is placed by the main window
    // and must not be moved.
    if (!(windowFlags() & Qt::Window))
        return;
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Brings the left and top edges back into the usable area: with that area starting at (0, 25),
    // a dock at (-40, 10) moves to (0, 25), and one at (300, 200) stays.
    move(std::max(x(), available.left()), std::max(y(), available.top()));
}
