#include "editor/panels/globalpagecontroller.h"

#include "app/resources/resourcespagestreeview.h"
#include "app/resources/virtualtreeviewitem.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

GlobalPageController::GlobalPageController(QObject *parent)
    : QObject(parent)
{
}

GlobalPageController::~GlobalPageController() = default;

void GlobalPageController::setProject(WebProject *project)
{
    if (mProject)
        disconnect(mProject, nullptr, this, nullptr);
    mProject = project;
    if (!project)
        return;
    connect(project, &WebProject::sig_project_loaded, this, &GlobalPageController::refreshTrees);
    connect(project, &WebProject::sig_page_loaded, this, &GlobalPageController::onPageLoaded);
    connect(project, &WebProject::sig_new_page, this, &GlobalPageController::onNewPage);
}

void GlobalPageController::setPagesTree(ResourcesPagesTreeView *tree)
{
    mPagesTree = tree;
}

void GlobalPageController::setTemplatesTree(ResourcesPagesTreeView *tree)
{
    mTemplatesTree = tree;
}

ResourcesPagesTreeView *GlobalPageController::pagesTree() const
{
    return mPagesTree;
}

ResourcesPagesTreeView *GlobalPageController::templatesTree() const
{
    return mTemplatesTree;
}

void GlobalPageController::loadPage(const QString &name)
{
    if (mProject && !name.isEmpty())
        mProject->openPage(name, true);
}

void GlobalPageController::refreshTrees()
{
    if (mPagesTree)
        mPagesTree->refreshAllItems();
    if (mTemplatesTree)
        mTemplatesTree->refreshAllItems();
    if (mProject)
        onPageLoaded(mProject->currentPageName());
}

void GlobalPageController::onPageLoaded(const QString &name)
{
    if (name.isEmpty())
        return;
    for (ResourcesPagesTreeView *tree : {mPagesTree.data(), mTemplatesTree.data()}) {
        if (tree && tree->findFileItem(name)) {
            tree->selectPath(name, false);
            return;
        }
    }
}

void GlobalPageController::onNewPage(const QString &name)
{
    const bool isTemplate = WebPageData::isTemplateFileName(name);
    ResourcesPagesTreeView *tree = isTemplate ? mTemplatesTree.data() : mPagesTree.data();
    VirtualFolder *root = tree ? tree->virtualFolder() : nullptr;
    if (root) {
        const QString label = isTemplate ? tr("New template") : tr("New page");
        if (!root->findByPath(name))
            root->addFiles(tree->currentFolderPath() + label, name, false, 0);
        tree->refreshAllItems();
    }
    // The editor leaves nothing unnamed: the new page becomes the one edited.
    loadPage(name);
    // Renaming starts once the editor has taken the page (and the focus).
    if (root) {
        tree->selectPath(name, false);
        if (VirtualTreeViewItem *item = tree->findFileItem(name))
            tree->editItem(item, 0);
    }
}
