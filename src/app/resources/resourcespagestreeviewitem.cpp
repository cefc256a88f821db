#include "app/resources/resourcespagestreeviewitem.h"

#include "app/resources/resourcespagestreeview.h"

ResourcesPagesTreeViewItem::ResourcesPagesTreeViewItem(ResourcesPagesTreeView *tree,
                                                       VirtualFolder *node)
    : VirtualTreeViewItem(tree, node)
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    if (isFolder())
        flags |= Qt::ItemIsDropEnabled | Qt::ItemIsEditable;
    setFlags(flags);
}

ResourcesPagesTreeViewItem::~ResourcesPagesTreeViewItem() = default;
