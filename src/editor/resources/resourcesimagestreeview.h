#pragma once

#include "editor/resources/virtualtreeview.h"

// The tree of the site's images, over the root virtual folder of the images
// folder, filled from its construction on; several images can be selected,
// dropped files are imported.
class ResourcesImagesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    explicit ResourcesImagesTreeView(QWidget *parent = nullptr);
    ~ResourcesImagesTreeView() override;

    VirtualTreeViewItem *createItem(VirtualFolder *node) override;

    // The icon shown by the image entries of every images tree.
    static QIcon imageItemIcon();

protected:
    // Reloads the shared icon of the image entries from the skin.
    virtual void loadItemIcon();
};
