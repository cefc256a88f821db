/*
 * Shows the site's files virtual folder as a four-column tree, rebuilt from the current project
 * and using its own item type for the rows.
 */
#include "app/resources/resourcesfilestreeview.h"

#include "app/dialogs/languagesupport.h"
#include "app/resources/resourcesfilestreeviewitem.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

ResourcesFilesTreeView::ResourcesFilesTreeView(QWidget *parent)
    : VirtualTreeView(parent)
{
    // The order fixes the column numbers: 1 is the size, 2 the modification and 3 the original
    // file, as reloadFromProject() uses them.
    setHeaderLabels(QStringList{LanguageSupport::translate("QDirModel", "Name"),
                                LanguageSupport::translate("QDirModel", "Size"),
                                VirtualTreeView::tr("Modified"),
                                VirtualTreeView::tr("Original file")});
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
}

ResourcesFilesTreeView::~ResourcesFilesTreeView() = default;

void ResourcesFilesTreeView::reloadFromProject()
{
    WebProject *site = project();
    if (!site) {
        // Without a project the tree is rebuilt from no folder.
        rebuildTree(nullptr);
        return;
    }
    setFolderPath(site->projectContext().trelmaticFilesFolder());
    rebuildTree(site->filesVirtualFolder());
    // Runs after the rebuild, since widths follow the contents; column 0, the name, is left out.
    for (int column : {3, 2, 1})
        resizeColumnToContents(column);
}

VirtualTreeViewItem *ResourcesFilesTreeView::createItem(VirtualFolder *node)
{
    return new ResourcesFilesTreeViewItem(this, node);
}
