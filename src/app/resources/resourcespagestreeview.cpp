/*
 * Adapts the generic virtual folder tree to pages or page templates: the mode picks the root
 * folder, and each node the base class hands over while rebuilding becomes a
 * ResourcesPagesTreeViewItem.
 */
#include "app/resources/resourcespagestreeview.h"

#include "app/resources/resourcespagestreeviewitem.h"
#include "model/site/webproject.h"

#include <QHeaderView>

ResourcesPagesTreeView::ResourcesPagesTreeView(QWidget *parent, bool templateMode)
    : VirtualTreeView(parent)
{
    setTemplateMode(templateMode);
    header()->setVisible(false);
    // Pages are renamed and moved without the site being saved first.
    setProjectSaved(true);
    setFoldersFirst(false);
    setRootIsDecorated(true);
    setIconSize(QSize(32, 32));
    setAnimated(true);
    // These drag settings have to follow the base constructor, whose read-only setup chose
    // NoDragDrop; a later setReadOnly() call replaces them.
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    resizeColumnToContents(0);
    setAutoFillBackground(true);
}

ResourcesPagesTreeView::~ResourcesPagesTreeView() = default;

void ResourcesPagesTreeView::setTemplateMode(bool templateMode)
{
    mTemplateMode = templateMode;
    setHeaderLabels(QStringList{templateMode ? tr("Template Name") : tr("Page Name")});
}

VirtualTreeViewItem *ResourcesPagesTreeView::createItem(VirtualFolder *node)
{
    return new ResourcesPagesTreeViewItem(this, node);
}

void ResourcesPagesTreeView::refreshAllItems()
{
    WebProject *site = project();
    if (!site) {
        // Without a site the tree is emptied and virtualFolder() turns null.
        rebuildTree(nullptr);
        return;
    }
    rebuildTree(mTemplateMode ? site->templatesVirtualFolder() : site->pagesVirtualFolder());
}
