/*
 * Gives each item of the resource files tree its interaction flags: all items can be selected,
 * checked, dragged and dropped on, and folders can also be edited in place.
 */
#include "editor/resources/resourcesfilestreeviewitem.h"

#include "editor/resources/resourcesfilestreeview.h"

ResourcesFilesTreeViewItem::ResourcesFilesTreeViewItem(ResourcesFilesTreeView *tree,
                                                       VirtualFolder *node)
    : VirtualTreeViewItem(tree, node)
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                          | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (isFolder())
        flags |= Qt::ItemIsEditable;
    setFlags(flags);
}

ResourcesFilesTreeViewItem::~ResourcesFilesTreeViewItem() = default;
