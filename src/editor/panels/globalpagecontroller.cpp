#include "editor/panels/globalpagecontroller.h"

#include "app/resources/resourcespagestreeview.h"
#include "app/resources/virtualtreeviewitem.h"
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
    connect(project, &WebProject::sig_new_page, this, &GlobalPageController::refreshTrees);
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
