#include "app/resources/resourcespagestreeviewitem.h"

#include "app/resources/resourcespagestreeview.h"

ResourcesPagesTreeViewItem::ResourcesPagesTreeViewItem(ResourcesPagesTreeView *tree,
                                                       VirtualFolder *node)
    : VirtualTreeViewItem(tree, node)
{
    // Pages are renamed in place like folders: their name is a display
    // name, not their file's.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled
                          | Qt::ItemIsEditable;
    if (isFolder())
        flags |= Qt::ItemIsDropEnabled;
    setFlags(flags);
}

ResourcesPagesTreeViewItem::~ResourcesPagesTreeViewItem() = default;
