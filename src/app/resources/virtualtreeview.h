#pragma once

#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>

#include <memory>

class PreviewImagesWidget;
class QAction;
class QMenu;
class VirtualFolder;
class VirtualTreeViewItem;
class WebProject;

// A tree widget over a tree of VirtualFolder nodes: one VirtualTreeViewItem
// per node. It reports keys, double clicks and current-item changes by
// signals, has a read-only mode for pickers and checks that the site is
// saved before the operations that need it. The tree never owns its root
// node; the site does.
class VirtualTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit VirtualTreeView(QWidget *parent = nullptr);
    ~VirtualTreeView() override;

    // Rebuilds every item from root's children.
    void rebuildTree(VirtualFolder *root);
    // Shows the virtual directory name over the sub-folders of folder (which
    // ends with "/"), read from its definition file folder +
    // "$virtual_dir_" + name + ".xml". The tree owns that root and writes
    // nothing: a missing definition file lists the sub-folders as they are.
    void openVirtualDirectory(const QString &name, const QString &folder);
    VirtualFolder *virtualFolder() const { return mVirtualFolder; }
    // The site current when the tree was made, else the current one.
    WebProject *project() const;

    // The disk folder of the entries' files, with its trailing separator.
    void setFolderPath(const QString &path) { mFolderPath = path; }
    QString folderPath() const { return mFolderPath; }

    // No dragging, no dropping, no renaming while on.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return mReadOnly; }

    void setProjectSaved(bool saved) { mProjectSaved = saved; }
    bool isProjectSaved() const { return mProjectSaved; }
    // True when the site is saved; otherwise warns the user and gives false.
    bool checkProjectSaved();

    // Whether the remove action is offered and run by the Delete key.
    void setRemoveAllowed(bool allowed);
    bool isRemoveAllowed() const { return mRemoveAllowed; }
    void setFoldersFirst(bool foldersFirst) { mFoldersFirst = foldersFirst; }
    bool foldersFirst() const { return mFoldersFirst; }
    // From now on, whenever an item becomes current, *path becomes its
    // virtual path, or empty for a folder. Null stops it; the text must
    // outlive the tree or be unset first.
    void setReferencePath(QString *path) { mReferencePath = path; }
    // Pairs a grid: its selection changes select the same entries here.
    void setSynchronizedPreviewImages(PreviewImagesWidget *grid);
    PreviewImagesWidget *synchronizedPreviewImages() const;

    VirtualTreeViewItem *currentItem() const;
    // The first entry whose virtual path is path, or null.
    VirtualTreeViewItem *findFileItem(const QString &path) const;
    // Makes the entry of path current (its folders expanded), or leaves the
    // tree without current item when no entry has that path. With notify
    // false the tree's signals are blocked meanwhile.
    void selectPath(const QString &path, bool notify);
    // Selects exactly the entries of paths.
    void selectPaths(const QStringList &paths);
    QStringList selectedPaths() const;
    // The children of the current folder: the current item when it is a
    // folder, else its parent; the top level without current item or for a
    // top-level entry. folder, when given, receives the folder's identity
    // (its item, or the tree for the top level).
    QList<QTreeWidgetItem *> currentFolderItems(const void **folder = nullptr) const;
    // The virtual path of that folder ("a/b/"), empty for the top level.
    QString currentFolderPath() const;

    // Each tree class makes its own items; nothing else creates them.
    virtual VirtualTreeViewItem *createItem(VirtualFolder *node) = 0;

signals:
    void sig_keyDoubleClic();
    void sig_keyDelete();
    void sig_keyReturn();
    void virtualItemSelectionChanged(bool force = false);
    void sig_current_changed(VirtualTreeViewItem *item);
    void sig_image_item_changed(const QString &text);

public slots:
    // Removal of the selected elements; refused in a read-only tree, without
    // current item, or when removal is not allowed.
    virtual void removeElements();

protected slots:
    void onItemSelectionChanged(bool force = false);
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);
    void onSynchronizedPreviewImagesSelectionChanged();
    void onItemCollapsed(QTreeWidgetItem *item);
    void onItemExpanded(QTreeWidgetItem *item);
    void currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

protected:
    virtual void retranslateActions();
    virtual void updateActions();
    void fillContextMenu(QMenu *menu);
    void beginBatchUpdate();
    void endBatchUpdate();

    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    QIcon mOpenFolderIcon;
    QIcon mClosedFolderIcon;
    QIcon mFileIcon;

private:
    friend class VirtualTreeViewItem;

    void loadIcons();

    QString mFolderPath;
    VirtualFolder *mVirtualFolder = nullptr;
    // The root made by openVirtualDirectory(); other roots are the site's.
    std::unique_ptr<VirtualFolder> mOwnedVirtualFolder;
    bool mProjectSaved = false;
    QPointer<WebProject> mProject;
    bool mRemoveAllowed = true;
    bool mFoldersFirst = true;
    QPointer<PreviewImagesWidget> mPreviewImages;
    QString *mReferencePath = nullptr;
    QPointer<QAction> mRemoveAction;
    bool mReadOnly = true;
};
