#pragma once

#include "model/resources/infoinsertion.h"

#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QTreeWidget>
#include <QVector>

#include <memory>

class PreviewImagesWidget;
class QAction;
class QDropEvent;
class QMenu;
class VirtualFolder;
class VirtualTreeViewItem;
class WebProject;

// A tree widget over a tree of VirtualFolder nodes: one VirtualTreeViewItem
// per node. Renaming, new folders and moves by drag and drop change the
// nodes in memory only; writing the virtual folders' definition files is
// the owner's business. Removal deletes files of the tree's disk folder,
// but only plain names of regular files inside the open site. The tree
// never owns a root node of the site; the root made by
// openVirtualDirectory() is its own.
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
    // The start folder of the file dialog that adds resources.
    void setImportFolder(const QString &folder) { mImportFolder = folder; }
    QString importFolder() const { return mImportFolder; }
    // Appends name filters for the file dialog that adds resources; "*"
    // stands for anyFilesFilter().
    void setFileFilters(const QStringList &filters);
    QStringList fileFilters() const { return mFileFilters; }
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
    // The folder path of the current folder (the current item, or the
    // parent of a current entry); empty at the top level.
    QString currentFolderPath() const;

    // Unlinks and destroys the node of path (with its children); false when
    // no attached node has that path. The items stay.
    bool removeVirtualEntry(const QString &path);
    // Sorts the tree on its first column and refreshes the look of every
    // entry item.
    void refreshIcons();
    // The tree's remove action: its enabled state tells whether the
    // current element may be removed.
    QAction *removeAction() const;
    QAction *renameAction() const;
    void emitImageItemChanged(const QString &text);
    bool isImagesTree() const;
    bool isFilesTree() const;
    static QString anyFilesFilter();

    // Brings files from disk into the tree's root folder: imported as images
    // into the images tree, copied into the files tree; false for other
    // trees.
    bool addFiles(const QStringList &paths);
    // Imports the images among paths; one image goes into the current
    // folder, several into a folder of their own named after their disk
    // folder. False when nothing could be imported.
    bool insertImages(const QStringList &paths);
    // Copies paths into the files folder one at a time under a progress box
    // whose Close button stops the run. A copy counts only when it is
    // complete; a file identical to a listed one is not copied again, and
    // a copy never replaces a file of the folder. False for an empty list.
    bool copyFiles(const QStringList &paths);
    // Adds the local files of a drop; a dropped folder gives its entries.
    void dropUrls(QDropEvent *event);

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
    // Adds a folder named "New Folder (n)" in the current folder.
    void createNewFolder();
    // Opens the name editor of the current item.
    void renameCurrent();
    // Deletes, after one question, the entries that no page uses, then the
    // folders left empty.
    void cleanObsoleteElements();
    // Deletes the selected elements that no page uses; refused in a
    // read-only tree, without current item, or when removal is not allowed.
    virtual void removeElements();
    // Asks for files on disk, then adds them.
    void addNewResources();
    // Shows and selects the images of an import.
    void loadingImagesFinished(bool ok, QVector<InfoInsertion> &inserted);

    // Reports a selection change: always when forced, else only while the
    // tree has the focus.
    void onItemSelectionChanged(bool force = false);

protected slots:
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);
    void onSynchronizedPreviewImagesSelectionChanged();
    void onItemCollapsed(QTreeWidgetItem *item);
    void onItemExpanded(QTreeWidgetItem *item);
    // Applies a name edited in column 0.
    void onItemChanged(QTreeWidgetItem *item, int column);
    void currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

protected:
    virtual void retranslateActions();
    virtual void updateActions();
    void fillContextMenu(QMenu *menu);
    // The header labels of the files and images trees: name, size, date and
    // stored file name.
    void setResourceHeaderLabels();
    // Sorting and painting off; endBatchUpdate() sorts once and turns both
    // on again.
    void beginBatchUpdate();
    void endBatchUpdate();
    // Whether target lies below item, at any depth.
    static bool isDescendant(QTreeWidgetItem *item, QTreeWidgetItem *target);
    bool canMoveDraggedItems(QDropEvent *event);
    // Whether event brings files from outside that this tree adds.
    bool acceptsFileDrop(const QDropEvent *event) const;
    void moveDraggedItems(QDropEvent *event);
    // Deletes the files of paths from the disk folder, then their items,
    // their nodes and the references pages hold to them; returns the
    // number of files deleted.
    int removeResources(const QStringList &paths);

    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    void loadIcons();
    static QIcon styleIcon(QStyle::StandardPixmap pixmap);

    // Whether an edited entry name keeps the extension of its stored file.
    bool mKeepExtension = true;
    QIcon mOpenFolderIcon;
    QIcon mClosedFolderIcon;
    QIcon mFileIcon;

private:
    friend class VirtualTreeViewItem;
    // Asks the tree's kind, holds its updates and its selection signals.
    friend class VirtualTreeRemoval;

    enum class Kind { Other, Images, Files, Pages, Templates };
    Kind kind() const;

    QString mFolderPath;
    VirtualFolder *mVirtualFolder = nullptr;
    // The root made by openVirtualDirectory(); other roots are the site's.
    std::unique_ptr<VirtualFolder> mOwnedVirtualFolder;
    QList<QTreeWidgetItem *> mDraggedItems;
    bool mProjectSaved = false;
    QPointer<WebProject> mProject;
    bool mSelectionSignalsSuspended = false;
    QPointer<PreviewImagesWidget> mPreviewImages;
    QString mImportFolder;
    bool mRemoveAllowed = true;
    bool mFoldersFirst = true;
    QString *mReferencePath = nullptr;
    QStringList mFileFilters;
    QPointer<QAction> mRemoveAction;
    QPointer<QAction> mRenameAction;
    QPointer<QAction> mNewFolderAction;
    bool mReadOnly = true;
    bool mIconsLoaded = false;
};
