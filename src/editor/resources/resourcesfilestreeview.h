#pragma once

#include "editor/resources/virtualtreeview.h"

// The tree of the site's resource files, over the root virtual folder of the
// resource files folder, with the columns name, size, date and stored file
// name. One file's content can be replaced by a file chosen on disk.
class ResourcesFilesTreeView : public VirtualTreeView
{
    Q_OBJECT

public:
    explicit ResourcesFilesTreeView(QWidget *parent = nullptr);
    ~ResourcesFilesTreeView() override;

    // Rebuilds the items from the site's files root folder and fits columns
    // 3, 2 and 1 to their contents. An empty tree without a site.
    void reloadFromProject();
    static QString refreshFileText();

    VirtualTreeViewItem *createItem(VirtualFolder *node) override;

public slots:
    // Replaces the content of the current file by a file chosen on disk and
    // records that source with a new modification id. The old content stays
    // until the new one is completely in place.
    void refreshFile();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
