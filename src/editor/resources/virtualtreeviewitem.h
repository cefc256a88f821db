#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QTreeWidgetItem>

class VirtualFolder;
class VirtualTreeView;

// One node of a virtual folder tree shown in a VirtualTreeView: a folder, or
// an entry standing for a file of the tree's disk folder. Column 0 shows the
// name; for an entry columns 1 to 3 show the file's size, date and stored
// file name.
class VirtualTreeViewItem : public QTreeWidgetItem
{
public:
    VirtualTreeViewItem(VirtualTreeView *tree, VirtualFolder *node);
    ~VirtualTreeViewItem() override;

    bool isFolder() const { return mFolder; }
    void setFolder(bool folder) { mFolder = folder; }
    VirtualTreeView *treeView() const { return mTreeView; }
    // The node shown; not owned.
    VirtualFolder *node() const { return mNode; }
    // The stored name: a folder's name, or an entry's display name.
    QString name() const { return mName; }

    // An entry's stored file name relative to the tree's disk folder; empty
    // for a folder.
    QString virtualPath() const;
    // The names of the folders from the top level down, each followed by "/";
    // a folder's own name is included, an entry's is not.
    QString virtualFolderPath() const;
    // A folder's path from the top level, its own name and "/" included;
    // empty for an entry.
    QString folderPath() const;

    virtual QString virtualName() const;
    // Stores a name the user gave.
    virtual void changeVirtualName(const QString &name);
    // Sets the decoration.
    virtual void refresh();
    // Writes the text of column 1, 2 or 3.
    virtual void refreshColumn(int column);

    void updateFolderIcon();
    bool operator<(const QTreeWidgetItem &other) const override;

    // Builds the items of node's children below this item.
    void addChildItems(VirtualFolder *node);
    void refreshFileItems();
    VirtualTreeViewItem *findFileItem(const QString &path) const;
    // The first file item of path below parent, depth first; parent may be
    // a tree's invisible root.
    static VirtualTreeViewItem *findFileItemBelow(const QTreeWidgetItem *parent,
                                                  const QString &path);
    // Selects the entries below whose path is in paths, unselects the others.
    void selectMatching(const QSet<QString> &paths);
    // Appends the entries below, depth-first in child order.
    void collectFileItems(QList<VirtualTreeViewItem *> &items) const;
    // Removes the direct child folders that hold nothing: their nodes are
    // detached and destroyed, their items deleted. Not recursive.
    void removeEmptySubFolders();

private:
    // The tree sets a folder's name when the user renames it.
    friend class VirtualTreeView;

    bool mFolder = false;
    QString mName;
    QDateTime mLastModified;
    qint64 mSize = 0;
    VirtualTreeView *mTreeView = nullptr;
    VirtualFolder *mNode = nullptr;
};

Q_DECLARE_METATYPE(VirtualTreeViewItem *)
