#pragma once

#include "editor/resources/virtualtreeviewitem.h"

class ResourcesImagesTreeView;

// An item of the images tree: image entries show the images trees' shared
// icon; folders can be renamed in place.
class ResourcesImagesTreeViewItem : public VirtualTreeViewItem
{
public:
    ResourcesImagesTreeViewItem(ResourcesImagesTreeView *tree, VirtualFolder *node);
    ~ResourcesImagesTreeViewItem() override;
};
