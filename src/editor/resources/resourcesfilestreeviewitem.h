#pragma once

#include "editor/resources/virtualtreeviewitem.h"

class ResourcesFilesTreeView;

// An item of the resource files tree; folders can be renamed in place.
class ResourcesFilesTreeViewItem : public VirtualTreeViewItem
{
public:
    ResourcesFilesTreeViewItem(ResourcesFilesTreeView *tree, VirtualFolder *node);
    ~ResourcesFilesTreeViewItem() override;
};
