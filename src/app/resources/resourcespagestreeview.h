#pragma once

#include "app/resources/virtualtreeview.h"

// The tree of the open site's pages, or of its page templates, over the
// site's pages or templates root virtual folder.
class ResourcesPagesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    // Shows the pages, or the templates when templateMode is set.
    explicit ResourcesPagesTreeView(QWidget *parent = nullptr, bool templateMode = false);
    ~ResourcesPagesTreeView() override;

    bool templateMode() const { return mTemplateMode; }
    // Sets the header label; the items follow at the next refreshAllItems().
    void setTemplateMode(bool templateMode);

    VirtualTreeViewItem *createItem(VirtualFolder *node) override;

public slots:
    // Rebuilds the tree from the site's pages or templates root folder.
    void refreshAllItems();

private:
    bool mTemplateMode = false;
};
