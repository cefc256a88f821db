/*
 * Shows the nodes of a virtual folder as a tree of items and carries each change to both sides, so
 * that items and nodes keep mirroring each other. rebuildTree() creates the items from a root
 * folder; afterwards renaming, creating folders and dragging change item and node together.
 * Removing and importing are passed to helper objects that live for a single call and work on this
 * tree. Selection runs both ways between the tree and an optional grid of thumbnails, with
 * keyboard focus deciding when the tree reports or leads. Larger changes are put between
 * beginBatchUpdate() and endBatchUpdate(), which hold back sorting and painting.
 */
#include "editor/resources/virtualtreeview.h"

#include "widgets/styled/previewimageitem.h"
#include "editor/resources/previewimageswidget.h"
#include "editor/resources/virtualtreeimport.h"
#include "editor/resources/virtualtreeremoval.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "core/language/languagesupport.h"
#include "model/resources/infoinsertion.h"
#include "core/foundation/textutils.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "editor/resources/virtualtreeviewdelegate.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QtDebug>

namespace {

// Unchecked cast: each item put into this tree has to be a VirtualTreeViewItem. Null passes
// through as null.
VirtualTreeViewItem *asItem(QTreeWidgetItem *item)
{
    return static_cast<VirtualTreeViewItem *>(item);
}

// Accepts null and answers false, so callers can pass the current item or a parent without testing
// it first.
bool isFolderItem(QTreeWidgetItem *item)
{
    return item && asItem(item)->isFolder();
}

} // namespace

VirtualTreeView::VirtualTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    // Registers the item pointer with Qt's meta type system, as queued signals that carry it, such
    // as sig_current_changed, require.
    qRegisterMetaType<VirtualTreeViewItem *>();
    // These texts are placeholders; retranslateActions() sets the visible ones before the
    // constructor ends. The actions belong to the tree and are destroyed with it.
    mRemoveAction = new QAction(QStringLiteral("remove"), this);
    mRenameAction = new QAction(QStringLiteral("rename"), this);
    mNewFolderAction = new QAction(QStringLiteral("new folder"), this);
    connect(mRemoveAction, &QAction::triggered, this, &VirtualTreeView::removeElements);
    connect(mRenameAction, &QAction::triggered, this, &VirtualTreeView::renameCurrent);
    connect(mNewFolderAction, &QAction::triggered, this, &VirtualTreeView::createNewFolder);

    mProject = WebProject::current();
    loadIcons();
    setReadOnly(true);

    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDropIndicatorShown(false);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);

    connect(this, &QTreeWidget::itemCollapsed, this, &VirtualTreeView::onItemCollapsed);
    connect(this, &QTreeWidget::itemExpanded, this, &VirtualTreeView::onItemExpanded);
    connect(this, &QTreeWidget::itemChanged, this, &VirtualTreeView::onItemChanged);
    // Signal and slot share a name: the first is the signal of QTreeWidget, the second this
    // class's own handler.
    connect(this, &QTreeWidget::currentItemChanged, this, &VirtualTreeView::currentItemChanged);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &VirtualTreeView::onItemDoubleClicked);
    connect(this, &VirtualTreeView::sig_keyDelete, this, &VirtualTreeView::removeElements);
    // The lambda lets the default argument apply, which a direct connection to the member function
    // would not do.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { onItemSelectionChanged(); });

    QFont treeFont = font();
    treeFont.setPixelSize(11);
    setFont(treeFont);

    VirtualTreeView::retranslateActions();
    VirtualTreeView::updateActions();

    setItemDelegate(new VirtualTreeViewDelegate(this));
}

VirtualTreeView::~VirtualTreeView() = default;

// Without a project of its own the tree asks for the current one at each call, so the answer can
// change between calls. Callers check it for null.
WebProject *VirtualTreeView::project() const
{
    return mProject ? mProject.data() : WebProject::current();
}

QIcon VirtualTreeView::styleIcon(QStyle::StandardPixmap pixmap)
{
    return QIcon(QApplication::style()->standardPixmap(pixmap).scaled(
        16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void VirtualTreeView::loadIcons()
{
    if (mIconsLoaded)
        return;
    mOpenFolderIcon = styleIcon(QStyle::SP_DirOpenIcon);
    mClosedFolderIcon = styleIcon(QStyle::SP_DirClosedIcon);
    mFileIcon = styleIcon(QStyle::SP_FileIcon);
    mIconsLoaded = true;
}

// With sorting on, each inserted or renamed item would jump to its sorted place at once and shift
// the indexes that a loop is using. The flags are not counted: the first endBatchUpdate() ends the
// batch, however often it was begun.
void VirtualTreeView::beginBatchUpdate()
{
    setSortingEnabled(false);
    setUpdatesEnabled(false);
}

void VirtualTreeView::endBatchUpdate()
{
    // Sorting always returns to the first column, ascending, whatever column was chosen before the
    // batch.
    sortByColumn(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    setUpdatesEnabled(true);
}

// Throws away all items and makes new ones from the nodes below root, so item pointers held from
// before are invalid afterwards. The root is not owned here and must outlive the items. It may be
// the root already shown, which is how newly added nodes get their items, or null, which leaves
// the tree empty.
void VirtualTreeView::rebuildTree(VirtualFolder *root)
{
    beginBatchUpdate();
    clear();
    // A new folder item may take the address of one just destroyed.
    if (mPreviewImages)
        mPreviewImages->forgetShownFolder();
    mVirtualFolder = root;
    if (root) {
        for (VirtualFolder *child = root->firstChild(); child; child = child->nextSibling()) {
            // The item is put into the tree first and filled afterwards; only folders are
            // descended into.
            VirtualTreeViewItem *item = createItem(child);
            addTopLevelItem(item);
            if (item->isFolder())
                item->addChildItems(child);
        }
    }
    endBatchUpdate();
}

void VirtualTreeView::openVirtualDirectory(const QString &name, const QString &folder)
{
    auto root = std::make_unique<VirtualFolder>();
    root->initialise(name, folder, QStringLiteral("*"), QDir::Dirs);
    // The new root is shown before it replaces the old one: the assignment destroys the previous
    // root, to whose nodes the old items belong until the rebuild clears them.
    rebuildTree(root.get());
    // The items of the previous root are gone; the root can go too.
    mOwnedVirtualFolder = std::move(root);
}

// Adds to the filters already present. A bare "*" becomes a readable entry; other filters are
// taken as given.
void VirtualTreeView::setFileFilters(const QStringList &filters)
{
    for (const QString &filter : filters)
        mFileFilters.append(filter == QLatin1String("*") ? anyFilesFilter() : filter);
}

QString VirtualTreeView::anyFilesFilter()
{
    return tr("Any files (*)");
}

void VirtualTreeView::setSynchronizedPreviewImages(PreviewImagesWidget *grid)
{
    // The old grid has to be disconnected first, or it would go on driving this tree's selection.
    // Passing null just detaches.
    if (mPreviewImages)
        disconnect(mPreviewImages, &PreviewImagesWidget::virtualItemSelectionChanged, this,
                   &VirtualTreeView::onSynchronizedPreviewImagesSelectionChanged);
    mPreviewImages = grid;
    if (grid)
        connect(grid, &PreviewImagesWidget::virtualItemSelectionChanged, this,
                &VirtualTreeView::onSynchronizedPreviewImagesSelectionChanged);
}

PreviewImagesWidget *VirtualTreeView::synchronizedPreviewImages() const
{
    return mPreviewImages;
}

// The grid leads in this direction; currentItemChanged() carries the tree's current item back to
// the grid.
void VirtualTreeView::onSynchronizedPreviewImagesSelectionChanged()
{
    if (mPreviewImages)
        selectPaths(mPreviewImages->selectedKeys());
}

// Lists the direct children of the current folder: the current item if it is a folder, else its
// parent, else the root. The optional result identifies that folder by address, using the tree's
// own address for the root. It serves for comparing only, and a rebuild may reuse an address for
// another folder.
QList<QTreeWidgetItem *> VirtualTreeView::currentFolderItems(const void **folder) const
{
    QTreeWidgetItem *current = QTreeWidget::currentItem();
    QTreeWidgetItem *folderItem = nullptr;
    if (current)
        folderItem = isFolderItem(current) ? current : current->parent();
    const QTreeWidgetItem *parent = folderItem ? folderItem : invisibleRootItem();
    if (folder)
        *folder = folderItem ? static_cast<const void *>(folderItem)
                             : static_cast<const void *>(this);
    QList<QTreeWidgetItem *> items;
    items.reserve(parent->childCount());
    for (int i = 0; i < parent->childCount(); ++i)
        items.append(parent->child(i));
    return items;
}

// An empty string stands for the top level, and is also the answer when nothing is current.
QString VirtualTreeView::currentFolderPath() const
{
    QTreeWidgetItem *current = QTreeWidget::currentItem();
    if (isFolderItem(current))
        return asItem(current)->folderPath();
    if (current && isFolderItem(current->parent()))
        return asItem(current->parent())->folderPath();
    return QString();
}

// Switches dragging, dropping and edit triggers together. Menu, actions, file drops and
// removeSelected() test mReadOnly themselves.
void VirtualTreeView::setReadOnly(bool readOnly)
{
    mReadOnly = readOnly;
    setDragEnabled(!readOnly);
    setDragDropMode(readOnly ? QAbstractItemView::NoDragDrop : QAbstractItemView::DragDrop);
    setDefaultDropAction(readOnly ? Qt::IgnoreAction : Qt::MoveAction);
    viewport()->setAcceptDrops(!readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::SelectedClicked
                                   | QAbstractItemView::EditKeyPressed);
}

// Callers must stop when this gives false; the user has been told by then. Both %1 in the hint are
// replaced by the same quotation mark.
bool VirtualTreeView::checkProjectSaved()
{
    if (mProjectSaved)
        return true;
    StylizedMessageBox::warning(this, windowTitle(),
                                tr("page have to be saved to perform this operation"),
                                tr("Close this window and click on %1Save%1.").arg(QLatin1Char('"')), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return false;
}

void VirtualTreeView::setRemoveAllowed(bool allowed)
{
    mRemoveAllowed = allowed;
    updateActions();
}

VirtualTreeViewItem *VirtualTreeView::currentItem() const
{
    return asItem(QTreeWidget::currentItem());
}

VirtualTreeViewItem *VirtualTreeView::findFileItem(const QString &path) const
{
    return VirtualTreeViewItem::findFileItemBelow(invisibleRootItem(), path);
}

// Without notify the tree's signals are blocked for the whole call, so its own handlers stay
// silent too: the actions and the reference path are not updated. A path that is not in the tree
// clears the current item.
void VirtualTreeView::selectPath(const QString &path, bool notify)
{
    const QSignalBlocker blocker(notify ? nullptr : this);
    if (VirtualTreeViewItem *item = findFileItem(path)) {
        selectPaths(QStringList{path});
        setCurrentItem(item);
    } else {
        setCurrentItem(nullptr);
    }
}

// Makes the selection match the list: items that are not named are deselected. Folders pass the
// names on to what lies below them.
void VirtualTreeView::selectPaths(const QStringList &paths)
{
    setUpdatesEnabled(false);
    const QSet<QString> wanted(paths.cbegin(), paths.cend());
    for (int i = 0; i < topLevelItemCount(); ++i) {
        VirtualTreeViewItem *item = asItem(topLevelItem(i));
        if (item->isFolder()) {
            item->selectMatching(wanted);
        } else if (wanted.contains(item->virtualPath())) {
            item->setSelected(true);
            scrollToItem(item, QAbstractItemView::EnsureVisible);
        } else {
            item->setSelected(false);
        }
    }
    // An existing current item is left alone; only when there is none does the last path supply
    // it.
    if (!QTreeWidget::currentItem() && !paths.isEmpty()) {
        if (VirtualTreeViewItem *item = findFileItem(paths.last())) {
            setCurrentItem(item);
            scrollToItem(item, QAbstractItemView::EnsureVisible);
        }
    }
    setUpdatesEnabled(true);
}

// A selected folder contributes the files below it, not itself. Duplicates are not filtered, so a
// file selected along with its folder is listed twice.
QStringList VirtualTreeView::selectedPaths() const
{
    QStringList paths;
    for (QTreeWidgetItem *selected : selectedItems()) {
        VirtualTreeViewItem *item = asItem(selected);
        if (item->isFolder()) {
            QList<VirtualTreeViewItem *> entries;
            item->collectFileItems(entries);
            for (const VirtualTreeViewItem *entry : qAsConst(entries))
                paths.append(entry->virtualPath());
        } else {
            paths.append(item->virtualPath());
        }
    }
    return paths;
}

// Changes the nodes only. The caller has to delete the matching item as well, as
// VirtualTreeRemoval::removeFiles() does. False means that no node was found or detached.
bool VirtualTreeView::removeVirtualEntry(const QString &path)
{
    VirtualFolder *node = mVirtualFolder ? mVirtualFolder->findByPath(path) : nullptr;
    // Dropping the detached node destroys it with its children.
    return node && node->detach();
}

void VirtualTreeView::refreshIcons()
{
    setUpdatesEnabled(false);
    sortByColumn(0, Qt::AscendingOrder);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        VirtualTreeViewItem *item = asItem(topLevelItem(i));
        if (item->isFolder())
            item->refreshFileItems();
        else
            item->refresh();
    }
    setUpdatesEnabled(true);
}

QAction *VirtualTreeView::removeAction() const
{
    return mRemoveAction;
}

QAction *VirtualTreeView::renameAction() const
{
    return mRenameAction;
}

void VirtualTreeView::emitImageItemChanged(const QString &text)
{
    emit sig_image_item_changed(text);
}

// Worked out from the root's path at each call, so it follows whatever rebuildTree() shows.
// Without a root the path is empty and the kind is Other.
VirtualTreeView::Kind VirtualTreeView::kind() const
{
    const QString root = mVirtualFolder ? mVirtualFolder->path() : QString();
    if (root == QLatin1String("vdir_my_images"))
        return Kind::Images;
    if (root == QLatin1String("vdir_my_files"))
        return Kind::Files;
    if (root == QLatin1String("vdir_pages"))
        return Kind::Pages;
    if (root == QLatin1String("vdir_templates"))
        return Kind::Templates;
    return Kind::Other;
}

bool VirtualTreeView::isImagesTree() const
{
    return kind() == Kind::Images;
}

bool VirtualTreeView::isFilesTree() const
{
    return kind() == Kind::Files;
}

void VirtualTreeView::createNewFolder()
{
    if (!mVirtualFolder)
        return;
    beginBatchUpdate();
    // "&" first, so that the entity of "/" keeps its own "&".
    QString base = tr("New Folder");
    base.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    base.replace(QLatin1Char('/'), QLatin1String("&#47;"));
    const QString prefix = base + QLatin1String(" (");
    const QString suffix = QStringLiteral(")");
    // The bare form is taken, so the name always carries a number; only
    // top-level folders count.
    QStringList taken{prefix + suffix};
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (isFolderItem(topLevelItem(i)))
            taken.append(topLevelItem(i)->text(0));
    }
    const QString name = TextUtils::uniqueNameWithSuffix(taken, prefix, suffix);

    QTreeWidgetItem *current = QTreeWidget::currentItem();
    // A current folder takes the new one inside it; a current file puts it beside itself; with
    // nothing current it goes to the top level.
    QTreeWidgetItem *parentItem = isFolderItem(current) ? current
                                  : current            ? current->parent()
                                                       : nullptr;
    VirtualFolder *parentNode = parentItem ? asItem(parentItem)->node() : mVirtualFolder;
    // The node is made first and the item from it. If no node comes back, the tree stays as it
    // was.
    VirtualFolder *node = parentNode ? parentNode->addFiles(name, QString(), true, 0) : nullptr;
    if (node) {
        VirtualTreeViewItem *item = createItem(node);
        if (parentItem)
            parentItem->addChild(item);
        else
            addTopLevelItem(item);
        setCurrentItem(item);
    }
    endBatchUpdate();
    onItemSelectionChanged(true);
}

void VirtualTreeView::renameCurrent()
{
    // Takes the focus before the editor opens. The edited text arrives in onItemChanged(), which
    // does the actual renaming.
    setFocus(Qt::OtherFocusReason);
    if (QTreeWidgetItem *current = QTreeWidget::currentItem())
        editItem(current, 0);
}

// Turns an edited text into an allowed name and stores it in item, display and node. Changes in
// other columns only refresh that column, and without an open project nothing is done.
void VirtualTreeView::onItemChanged(QTreeWidgetItem *treeItem, int column)
{
    WebProject *site = project();
    if (!treeItem || !site || !site->isOpen() || column < 0)
        return;
    VirtualTreeViewItem *item = asItem(treeItem);
    if (column > 0) {
        item->refreshColumn(column);
        return;
    }

    // A new decoration reports column 0 as well: only a text that differs
    // from the stored name is an edited name.
    QString text = item->data(0, Qt::DisplayRole).toString();
    if (text == item->name())
        return;
    VirtualFolder *node = item->node();
    // A slash would add a level to the virtual path.
    text.replace(QLatin1Char('/'), QLatin1Char('_'));
    // An emptied name falls back to the former one. If that is empty too, a folder gets question
    // marks and a file the path of its node.
    if (text.isEmpty()) {
        text = item->name();
        if (text.isEmpty())
            text = item->isFolder() ? QStringLiteral("???") : (node ? node->path() : QString());
    }
    if (!item->isFolder() && node) {
        const QString suffix = QFileInfo(node->path()).suffix();
        // The extension comes from the node's path, not from what was typed. For a node photo.png,
        // typing "cat.jpg" is cut to "cat" and becomes "cat.png" when extensions are kept. When
        // they are not kept, typing "cat.png" loses its last 4 characters and becomes "cat".
        if (mKeepExtension) {
            if (!text.endsWith(suffix)) {
                const int dot = text.lastIndexOf(QLatin1Char('.'));
                if (dot >= 0)
                    text.truncate(dot);
                text += QLatin1Char('.') + suffix;
            }
        } else if (!suffix.isEmpty() && text.endsWith(QLatin1Char('.') + suffix)) {
            text.chop(suffix.size() + 1);
        }
    }

    // The stored name is set before the display text below. setData() calls this method again from
    // within, and for a folder that nested call finds text and name equal and returns; in the
    // other order it would treat the text as a fresh edit.
    if (item->isFolder()) {
        item->mName = text;
    } else if (item->name() != text) {
        item->changeVirtualName(text);
    }
    // Reports itemChanged once more; the rule then gives the same text.
    item->setData(0, Qt::DisplayRole, text);
    if (node)
        node->setName(text);
}

// Without focus a change is not reported, so a selection that the grid sets in an unfocused tree
// does not echo back. Force overrides the focus test, but not the suspension during a removal.
void VirtualTreeView::onItemSelectionChanged(bool force)
{
    if (!force && !hasFocus())
        return;
    if (mSelectionSignalsSuspended)
        return;
    emit virtualItemSelectionChanged(force);
}

void VirtualTreeView::onItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item && !isFolderItem(item))
        emit sig_keyDoubleClic();
}

void VirtualTreeView::onItemCollapsed(QTreeWidgetItem *item)
{
    asItem(item)->updateFolderIcon();
}

void VirtualTreeView::onItemExpanded(QTreeWidgetItem *item)
{
    asItem(item)->updateFolderIcon();
}

void VirtualTreeView::currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    Q_UNUSED(previous)
    updateActions();
    VirtualTreeViewItem *item = asItem(current);
    // The grid follows only while the tree has the focus; otherwise the two could push selections
    // at each other. No item, or one without a thumbnail, clears the grid's current item.
    if (!mSelectionSignalsSuspended && hasFocus() && mPreviewImages) {
        PreviewImageItem *thumbnail = item ? mPreviewImages->findItemByKey(item->virtualPath())
                                           : nullptr;
        mPreviewImages->setCurrentItem(thumbnail);
    }
    if (!item)
        return;
    // Writes into a string that lives outside this method. A folder empties it, while losing the
    // current item leaves the last path in place, because of the return above.
    if (mReferencePath)
        *mReferencePath = item->isFolder() ? QString() : item->virtualPath();
    emit sig_current_changed(item);
}

void VirtualTreeView::retranslateActions()
{
    if (mRemoveAction)
        mRemoveAction->setText(LanguageSupport::translate("QShortcut", "Delete"));
    // The mnemonic mark is dropped, so "&Rename" reads "Rename".
    if (mRenameAction)
        mRenameAction->setText(
            LanguageSupport::translate("QFileDialog", "&Rename").remove(QLatin1Char('&')));
    if (mNewFolderAction)
        mNewFolderAction->setText(LanguageSupport::translate("QFileDialog", "Create New Folder"));
}

void VirtualTreeView::updateActions()
{
    // All are switched off first, so the return below leaves them off when nothing is current or
    // the tree is read-only.
    for (QAction *action : {mRemoveAction.data(), mRenameAction.data(), mNewFolderAction.data()}) {
        if (action)
            action->setEnabled(false);
    }
    const VirtualTreeViewItem *current = currentItem();
    if (!current || mReadOnly)
        return;
    if (mRenameAction)
        mRenameAction->setEnabled(current->isFolder());
    if (mRemoveAction)
        mRemoveAction->setEnabled(mRemoveAllowed);
    if (mNewFolderAction)
        mNewFolderAction->setEnabled(true);
}

void VirtualTreeView::fillContextMenu(QMenu *menu)
{
    // Adding nothing keeps the menu empty, and contextMenuEvent() does not open an empty menu.
    if (mReadOnly)
        return;
    menu->addAction(mRenameAction);
    if (mRemoveAllowed)
        menu->addAction(mRemoveAction);
    menu->addAction(mNewFolderAction);
}

void VirtualTreeView::setResourceHeaderLabels()
{
    setHeaderLabels(QStringList{LanguageSupport::translate("QDirModel", "Name"),
                                LanguageSupport::translate("QDirModel", "Size"), tr("Modified"),
                                tr("Original file")});
}

// Handled keys go on to the base class as well, since each case only leaves the switch. For Delete
// and Backspace the signal runs removeElements() first, with its dialogs, so the selected items
// may be gone when the base class sees the key.
void VirtualTreeView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        renameCurrent();
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        emit sig_keyDelete();
        event->ignore();
        break;
    case Qt::Key_Return:
        emit sig_keyReturn();
        break;
    default:
        break;
    }
    QTreeView::keyPressEvent(event);
}

void VirtualTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event)
    QMenu menu(this);
    // The menu lives only for this call, while its actions belong to the tree; adding them does
    // not hand over ownership.
    fillContextMenu(&menu);
    if (!menu.isEmpty())
        menu.exec(QCursor::pos());
}

// Drag and drop: items move only inside their own tree, and the items of a
// drag are the tree's selected items.

bool VirtualTreeView::acceptsFileDrop(const QDropEvent *event) const
{
    // Decides between the two sorts of drop: URLs from elsewhere are imported, and only into an
    // images or files tree that can be edited. A drag that began in this tree is a move, even if
    // it carries URLs.
    return !mReadOnly && (isImagesTree() || isFilesTree()) && event->mimeData()
           && event->mimeData()->hasUrls() && event->source() != this;
}

void VirtualTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    // Enter is where the dragged items are recorded; moving and dropping rely on this list.
    // Emptying it first keeps items of an earlier drag from being moved by this one.
    mDraggedItems.clear();
    if (acceptsFileDrop(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QAbstractItemView::dragEnterEvent(event);
    // A drag from another view of this program would otherwise move this
    // tree's selection.
    if (event->isAccepted() && (!event->source() || event->source() == this)) {
        mDraggedItems = selectedItems();
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        // No leave event follows a refused enter.
        setState(NoState);
        event->ignore();
    }
}

void VirtualTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    mDraggedItems.clear();
    QAbstractItemView::dragLeaveEvent(event);
}

void VirtualTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsFileDrop(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    // This call also sets the action and acceptance of the event. The base class runs afterwards
    // and may still refuse the position, in which case the event is ignored below.
    if (canMoveDraggedItems(event)) {
        QTreeView::dragMoveEvent(event);
        if (event->isAccepted())
            return;
    }
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
}

void VirtualTreeView::dropEvent(QDropEvent *event)
{
    if (acceptsFileDrop(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // The base class never sees this drop, so its scrolling and dragging state are ended by
        // hand before the import starts.
        stopAutoScroll();
        setState(NoState);
        dropUrls(event);
        return;
    }
    if (canMoveDraggedItems(event)) {
        // Sorting has to be off while items are taken out and put back by index; the end of the
        // batch sorts them into place.
        beginBatchUpdate();
        moveDraggedItems(event);
        endBatchUpdate();
        mDraggedItems.clear();
        onItemSelectionChanged(true);
    }
    // The move is complete: a drop not accepted keeps the view that
    // started the drag from deleting the moved rows.
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    // What the item view's own drop would end.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

// Looks strictly below item: an item is not its own descendant. A null target means the top level
// and gives false.
bool VirtualTreeView::isDescendant(QTreeWidgetItem *item, QTreeWidgetItem *target)
{
    if (!item)
        return false;
    for (QTreeWidgetItem *parent = target ? target->parent() : nullptr; parent;
         parent = parent->parent()) {
        if (parent == item)
            return true;
    }
    return false;
}

// Refuses a move of a folder into its own inside. If A holds B, dragging A onto B would leave A
// below itself, cut off from the tree. Dropping a folder on itself passes here and is dealt with
// in moveDraggedItems().
bool VirtualTreeView::canMoveDraggedItems(QDropEvent *event)
{
    if (mDraggedItems.isEmpty())
        return false;
    QTreeWidgetItem *target = itemAt(event->pos());
    // A drop on a file is meant for the folder around it; null at the end stands for the top
    // level.
    while (target && !isFolderItem(target))
        target = target->parent();
    for (QTreeWidgetItem *item : qAsConst(mDraggedItems)) {
        if (isDescendant(item, target)) {
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            return false;
        }
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return true;
}

// Works in two passes: first each item and its node are taken out of their parents, then both are
// put under the target. Until the first pass starts nothing has changed, so the earlier returns
// leave the tree intact.
void VirtualTreeView::moveDraggedItems(QDropEvent *event)
{
    QTreeWidgetItem *target = itemAt(event->pos());
    if (target && !isFolderItem(target))
        target = target->parent();
    if (mDraggedItems.isEmpty())
        return;

    QTreeWidgetItem *commonParent = mDraggedItems.first()->parent();
    for (QTreeWidgetItem *item : qAsConst(mDraggedItems)) {
        // An item found under another parent calls off the whole move.
        if (item->parent() != commonParent)
            return;
        // A folder dropped on itself counts as dropped on its parent, which the step below turns
        // into one level up. With B inside A, dropping B on B makes A the target, then A's parent,
        // so B lands beside A. A folder at the top level has nowhere to go and stays.
        if (item == target) {
            target = target->parent();
            break;
        }
    }
    if (!commonParent && !target)
        return;
    // Dropped on their own folder: the items go up one level.
    if (commonParent && commonParent == target)
        target = target->parent();

    // Holds an item between the two passes. The node is owned here meanwhile; the item, once taken
    // out, belongs to no tree until it is added again.
    struct Moved
    {
        QTreeWidgetItem *item;
        std::unique_ptr<VirtualFolder> node;
    };
    std::vector<Moved> moved;
    for (QTreeWidgetItem *item : qAsConst(mDraggedItems)) {
        QTreeWidgetItem *parent = item->parent();
        const int index = parent ? parent->indexOfChild(item) : indexOfTopLevelItem(item);
        if (index < 0)
            continue;
        VirtualFolder *parentNode = parent ? asItem(parent)->node() : mVirtualFolder;
        std::unique_ptr<VirtualFolder> node =
            parentNode ? parentNode->removeChild(asItem(item)->node()) : nullptr;
        // An item whose node lies elsewhere stays where it is: items and
        // nodes must keep mirroring each other.
        if (!node)
            continue;
        if (parent)
            parent->takeChild(index);
        else
            takeTopLevelItem(index);
        moved.push_back({item, std::move(node)});
    }

    if (target) {
        // The target gives up selection and current position so that the moved items become the
        // selection, and it is opened so that they can be seen.
        target->setSelected(false);
        if (QTreeWidget::currentItem() == target)
            setCurrentItem(nullptr);
        target->setExpanded(true);
    }
    VirtualFolder *targetNode = target ? asItem(target)->node() : mVirtualFolder;
    for (Moved &entry : moved) {
        if (target)
            target->addChild(entry.item);
        else
            addTopLevelItem(entry.item);
        // Nodes are appended in the order of the drag, while the items are sorted for display once
        // the batch ends.
        targetNode->appendChild(std::move(entry.node));
        // Selecting works only once the item is in the tree again, so it comes after the
        // insertion.
        entry.item->setSelected(true);
    }
}

// Removal.

int VirtualTreeView::removeResources(const QStringList &paths)
{
    return VirtualTreeRemoval(*this).removeFiles(paths);
}

// Reached from the remove action and from the Delete and Backspace keys. The helper is a temporary
// that lasts until the dialogs are finished and the call returns.
void VirtualTreeView::removeElements()
{
    VirtualTreeRemoval(*this).removeSelected();
}

void VirtualTreeView::cleanObsoleteElements()
{
    VirtualTreeRemoval(*this).removeObsolete();
}

// Adding files from disk.

void VirtualTreeView::addNewResources()
{
    VirtualTreeImport(*this).chooseAndAdd();
}

void VirtualTreeView::dropUrls(QDropEvent *event)
{
    VirtualTreeImport(*this).addDropped(event);
}

bool VirtualTreeView::addFiles(const QStringList &paths)
{
    return VirtualTreeImport(*this).addFiles(paths);
}

bool VirtualTreeView::insertImages(const QStringList &paths)
{
    return VirtualTreeImport(*this).insertImages(paths);
}

bool VirtualTreeView::copyFiles(const QStringList &paths)
{
    return VirtualTreeImport(*this).copyFiles(paths);
}

// Shows images after an import and selects them. The success flag is not used: whatever was
// inserted appears, even after a run that reports failure. An empty list leaves tree and selection
// untouched.
void VirtualTreeView::loadingImagesFinished(bool ok, QVector<InfoInsertion> &inserted)
{
    Q_UNUSED(ok)
    if (inserted.isEmpty())
        return;
    QStringList names;
    for (const InfoInsertion &info : qAsConst(inserted))
        names.append(info.storedName);
    const QString last = names.last();
    // Rebuilding from the same root creates the items for the new nodes. It destroys the old
    // items, so the search below has to come after it.
    rebuildTree(mVirtualFolder);
    if (!last.isEmpty()) {
        if (VirtualTreeViewItem *item = findFileItem(last))
            setCurrentItem(item);
    }
    // The last image is usually current by now, so this sets the selection and leaves the current
    // item alone. The forced report then goes out even if the tree has no focus.
    selectPaths(names);
    onItemSelectionChanged(true);
}
