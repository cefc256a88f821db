#pragma once

#include "app/resources/virtualtreeviewitem.h"

class ResourcesPagesTreeView;

// An item of the pages or templates tree: a folder of pages, or one page.
class ResourcesPagesTreeViewItem : public VirtualTreeViewItem
{
public:
    ResourcesPagesTreeViewItem(ResourcesPagesTreeView *tree, VirtualFolder *node);
    ~ResourcesPagesTreeViewItem() override;
};
