/*
 * Builds the images tree once, in the constructor, and holds one icon shared by the image entries
 * of all images trees. Without a site the constructor builds no items.
 */
#include "editor/resources/resourcesimagestreeview.h"

#include "editor/resources/resourcesimagestreeviewitem.h"
#include "model/settings/applicationsettings.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

namespace {

// Shared by the image entries of every images tree.
QIcon &sharedImageIcon()
{
    static QIcon icon;
    return icon;
}

} // namespace

ResourcesImagesTreeView::ResourcesImagesTreeView(QWidget *parent)
    : VirtualTreeView(parent)
{
    setResourceHeaderLabels();
    // Must run before the tree is built, because each image item copies the shared icon when it is
    // created. Called from the constructor, it is this class's version that runs, even if a
    // derived class overrides it.
    loadItemIcon();
    if (WebProject *site = project()) {
        setFolderPath(site->projectContext().imagesFolder());
        rebuildTree(site->imagesVirtualFolder());
    }
    setReadOnly(false);
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int column = 0; column < 4; ++column)
        resizeColumnToContents(column);
}

ResourcesImagesTreeView::~ResourcesImagesTreeView() = default;

QIcon ResourcesImagesTreeView::imageItemIcon()
{
    return sharedImageIcon();
}

void ResourcesImagesTreeView::loadItemIcon()
{
    sharedImageIcon() = QIcon(ApplicationSettings::skinImagesFolder()
                              + QStringLiteral("ctrl/image_explorer/icone_filepage.png"));
}

VirtualTreeViewItem *ResourcesImagesTreeView::createItem(VirtualFolder *node)
{
    return new ResourcesImagesTreeViewItem(this, node);
}
