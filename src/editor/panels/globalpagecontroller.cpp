/*
 * Turns the project's signals into updates of two trees and one thumbnail grid. Opening a page
 * makes onPageLoaded() choose mActiveTree, and reloadPreview() takes the folder to show from that
 * tree, so the grid gets its entries only after a page from one of the trees was opened. A new
 * page leaves its file name in mUnnamedPage, which onItemRenamed() uses up at the first real name.
 * The trees and the grid may be unset at any time; the slots check for that.
 */
#include "editor/panels/globalpagecontroller.h"

#include "editor/panels/readablepagename.h"

#include "editor/resources/resourcespagestreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "core/foundation/graphicsutils.h"
#include "editor/panels/previewpageswidget.h"
#include "model/resources/virtualfileentry.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QTimer>
#include <QVector>

namespace {

// Cells narrower than this stay readable in a squeezed grid.
constexpr int MinimumThumbnailSide = 16;

} // namespace

// The project is taken once: without a current project nothing is connected and loadPage() returns
// false, and a project that becomes current later is not followed.
GlobalPageController::GlobalPageController(QObject *parent)
    : QObject(parent)
    , mWatchedProject(WebProject::current())
{
    if (!mWatchedProject)
        return;
    connect(mWatchedProject, &WebProject::sig_project_loaded, this, &GlobalPageController::onLoad);
    connect(mWatchedProject, &WebProject::sig_page_saved, this, &GlobalPageController::onPageSaved);
    connect(mWatchedProject, &WebProject::sig_page_loaded, this,
            &GlobalPageController::onPageLoaded);
    connect(mWatchedProject, &WebProject::sig_new_page, this, &GlobalPageController::onNewPage);
    connect(mWatchedProject, &WebProject::sig_delete_page, this,
            &GlobalPageController::onDeletePage);
}

GlobalPageController::~GlobalPageController() = default;

// The former tree is disconnected first, so its renames no longer arrive, and setting the same
// tree twice does not connect it twice. Null just detaches the old one.
void GlobalPageController::setPagesTree(ResourcesPagesTreeView *tree)
{
    if (mPagesTree)
        disconnect(mPagesTree, &QTreeWidget::itemChanged, this, &GlobalPageController::onItemRenamed);
    mPagesTree = tree;
    if (tree)
        connect(tree, &QTreeWidget::itemChanged, this, &GlobalPageController::onItemRenamed);
}

void GlobalPageController::setTemplatesTree(ResourcesPagesTreeView *tree)
{
    mTemplatesTree = tree;
}

void GlobalPageController::setPageThumbnails(PreviewPagesWidget *grid)
{
    mPageThumbnails = grid;
}

ResourcesPagesTreeView *GlobalPageController::pagesTree() const
{
    return mPagesTree;
}

ResourcesPagesTreeView *GlobalPageController::templatesTree() const
{
    return mTemplatesTree;
}

ResourcesPagesTreeView *GlobalPageController::activeTree() const
{
    return mActiveTree;
}

VirtualTreeViewItem *GlobalPageController::findItem(const QString &name) const
{
    for (ResourcesPagesTreeView *tree : {mPagesTree.data(), mTemplatesTree.data()}) {
        if (!tree)
            continue;
        if (VirtualTreeViewItem *item = tree->findFileItem(name))
            return item;
    }
    return nullptr;
}

bool GlobalPageController::loadPage(const QString &name)
{
    if (!mWatchedProject)
        return false;
    return mWatchedProject->openPage(name, true);
}

void GlobalPageController::reloadPreview()
{
    reloadPreview(false);
}

void GlobalPageController::force_reloadPreview()
{
    reloadPreview(true);
}

// Sizes the cells, then collects one entry for each loadable page in the active tree's current
// folder. Without an active tree or project it stops after the sizing and hands the grid no new
// entries.
void GlobalPageController::reloadPreview(bool resetCounters)
{
    if (!mPageThumbnails)
        return;
    const int side = mPageThumbnails->width() - 30;
    QSize cell(800, 800);
    // A grid 46 wide gives side 16, which is not above the minimum, so the cell is 16 by 16; at 47
    // the side is 17 and fitSize() gets a 17 by 17 box.
    if (side > MinimumThumbnailSide)
        GraphicsUtils::fitSize(cell, QSize(side, side));
    else
        cell = QSize(MinimumThumbnailSide, MinimumThumbnailSide);
    mPageThumbnails->setThumbnailSize(cell);
    if (resetCounters) {
        mPageThumbnails->resetCounters();
        // Pages were added, removed or renamed: the folder is shown afresh.
        mPageThumbnails->forgetShownFolder();
    }

    QStringList selected;
    if (!mActiveTree || !mWatchedProject)
        return;
    const void *folder = nullptr;
    const QList<QTreeWidgetItem *> items = mActiveTree->currentFolderItems(&folder);
    // Moving to another folder restarts the counters even when the caller did not ask for it. Only
    // the addresses are compared.
    if (folder != mShownFolder) {
        mPageThumbnails->resetCounters();
        mShownFolder = folder;
    }
    QVector<PreviewImageEntry> entries;
    for (QTreeWidgetItem *treeItem : items) {
        auto *item = static_cast<VirtualTreeViewItem *>(treeItem);
        if (item->isFolder())
            continue;
        const QString path = item->virtualPath();
        if (item->isSelected())
            selected.append(path);
        WebPageData *page = mWatchedProject->loadPage(path, true);
        if (!page)
            continue;
        entries.append(PreviewImageEntry{page->virtualFileEntry().name(), path, page->snapshotPath()});
    }
    mPageThumbnails->setImages(entries, mShownFolder);
    // The keys are the same virtual paths that the entries carry, so they are selected once
    // setImages() has put the entries in place.
    mPageThumbnails->selectKeys(selected);
}

void GlobalPageController::onLoad()
{
    if (mPagesTree)
        mPagesTree->refreshAllItems();
    if (mTemplatesTree)
        mTemplatesTree->refreshAllItems();
    // The zero timer delays the preview until control is back in the event loop, after the other
    // direct receivers of the load signal have run.
    QTimer::singleShot(0, this, &GlobalPageController::force_reloadPreview);
}

void GlobalPageController::onPageSaved(const QString &name)
{
    VirtualTreeViewItem *item = findItem(name);
    if (!item)
        return;
    item->refresh();
    if (mPageThumbnails && item->treeWidget())
        item->treeWidget()->setFocus(Qt::OtherFocusReason);
}

// Looks for the page in the pages tree first, then in the templates tree, and takes the current
// item away from the other tree so that only one shows the open page. When neither holds it,
// mActiveTree becomes null and the grid is left alone.
void GlobalPageController::onPageLoaded(const QString &name)
{
    ResourcesPagesTreeView *tree = nullptr;
    if (mPagesTree && mPagesTree->findFileItem(name)) {
        tree = mPagesTree;
        if (mTemplatesTree)
            mTemplatesTree->setCurrentItem(nullptr);
    } else if (mTemplatesTree && mTemplatesTree->findFileItem(name)) {
        tree = mTemplatesTree;
        if (mPagesTree)
            mPagesTree->setCurrentItem(nullptr);
    }
    mActiveTree = tree;
    if (!tree)
        return;
    if (VirtualTreeViewItem *item = tree->findFileItem(name)) {
        tree->setFocus(Qt::OtherFocusReason);
        // Clearing the current item first makes the next setCurrentItem() a real change, even when
        // the item was current already.
        tree->setCurrentItem(nullptr);
        tree->clearSelection();
        tree->setCurrentItem(item);
        tree->selectPaths({name});
    }
    reloadPreview(false);
}

// Adds the entry to the tree's root folder, refills the tree, opens the page and then starts
// editing its label. The order matters: the item exists only after the refill, and the editor must
// have taken the focus before editItem() begins.
void GlobalPageController::onNewPage(const QString &name)
{
    const bool isTemplate = WebPageData::isTemplateFileName(name);
    ResourcesPagesTreeView *tree = isTemplate ? mTemplatesTree.data() : mPagesTree.data();
    VirtualFolder *root = tree ? tree->virtualFolder() : nullptr;
    if (tree && root) {
        const QString label = isTemplate ? tr("New template") : tr("New page");
        // Read before the refill below, which may change what is current in the tree.
        const QString folderPath = tree->currentFolderPath();
        // The site's listing may have put the file at the top level already.
        root->removeByPath(name);
        root->addFiles(folderPath + label, name, false, 0);
        tree->refreshAllItems();
    }
    // The editor takes the new page (and the focus) first, so that the
    // renaming started below is not closed at once.
    loadPage(name);
    // Set before editItem(), so that the first rename finds it. A new template empties it, so
    // templates are not given a published name and a page still waiting loses its turn.
    mUnnamedPage = isTemplate ? QString() : name;
    if (tree && root) {
        tree->selectPath(name, false);
        if (VirtualTreeViewItem *item = tree->findFileItem(name))
            tree->editItem(item, 0);
    }
    reloadPreview(true);
}

// itemChanged also reports changes other than renames, so the checks let through only column 0 of
// the file item that is waiting for its name. An empty name or the unchanged default label returns
// early and keeps the page waiting.
void GlobalPageController::onItemRenamed(QTreeWidgetItem *treeItem, int column)
{
    auto *item = dynamic_cast<VirtualTreeViewItem *>(treeItem);
    if (column != 0 || !item || mUnnamedPage.isEmpty() || item->isFolder()
        || item->virtualPath() != mUnnamedPage)
        return;
    const QString name = item->name();
    if (name.isEmpty() || name == tr("New page"))
        return;
    const QString pageName = mUnnamedPage;
    // Cleared before the page is loaded and saved, so another change of this item meanwhile
    // returns at the first check. It also means one try only: a page that cannot be loaded is not
    // tried again.
    mUnnamedPage.clear();
    WebProject *project = mWatchedProject;
    WebPageData *page = project && project->isOpen() ? project->loadPage(pageName, true) : nullptr;
    if (!page || !page->customPageName().isEmpty())
        return;
    const QString published = ReadablePageName::forName(*project, name, pageName);
    if (published.isEmpty())
        return;
    page->backgroundProperties()->custom_page_name = published;
    QString saved = pageName;
    project->savePage(saved);
}

void GlobalPageController::onDeletePage(const QString &name, const QString &)
{
    if (VirtualTreeViewItem *item = findItem(name)) {
        auto *tree = static_cast<ResourcesPagesTreeView *>(item->treeWidget());
        tree->setUpdatesEnabled(false);
        // The item must not be current while it is deleted. Deleting a QTreeWidgetItem also takes
        // it out of its tree, and that happens only if the entry behind it was removed.
        tree->setCurrentItem(nullptr);
        if (tree->removeVirtualEntry(name))
            delete item;
        tree->setUpdatesEnabled(true);
    }
    reloadPreview(true);
}
