/*
 * Gives images tree items their flags and, for image entries, the shared icon; folders can be
 * edited in place. The icon is copied here, so one loaded later does not reach items already made.
 */
#include "editor/resources/resourcesimagestreeviewitem.h"

#include "editor/resources/resourcesimagestreeview.h"

ResourcesImagesTreeViewItem::ResourcesImagesTreeViewItem(ResourcesImagesTreeView *tree,
                                                         VirtualFolder *node)
    : VirtualTreeViewItem(tree, node)
{
    if (!isFolder())
        setData(0, Qt::DecorationRole, ResourcesImagesTreeView::imageItemIcon());
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                          | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (isFolder())
        flags |= Qt::ItemIsEditable;
    setFlags(flags);
}

ResourcesImagesTreeViewItem::~ResourcesImagesTreeViewItem() = default;
