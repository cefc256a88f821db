/*
 * Mirrors a tree of VirtualFolder nodes as tree widget items. rebuildTree() is the central path:
 * it clears the old items, lets the subclass's createItem() make new ones and sorts once at the
 * end. User input arrives through Qt's item signals and the key handler and leaves as the tree's
 * own signals. A paired thumbnail grid drives the selection here, while this tree sets the grid's
 * current thumbnail only when it has the focus, which keeps the two from answering each other. The
 * casts to VirtualTreeViewItem require that every item in the tree is one.
 */
#include "app/resources/virtualtreeview.h"

#include "app/dialogs/languagesupport.h"
#include "app/resources/previewimageitem.h"
#include "app/resources/previewimageswidget.h"
#include "app/resources/virtualtreeviewitem.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QStyle>

namespace {

// Forces the pixmap to exactly 16 by 16, so one of 32 by 24 is squeezed out of proportion.
QIcon styleIcon(QStyle::StandardPixmap pixmap)
{
    return QIcon(QApplication::style()->standardPixmap(pixmap).scaled(
        16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

VirtualTreeView::VirtualTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    qRegisterMetaType<VirtualTreeViewItem *>();
    mRemoveAction = new QAction(QStringLiteral("remove"), this);
    connect(mRemoveAction, &QAction::triggered, this, &VirtualTreeView::removeElements);

    mProject = WebProject::current();
    loadIcons();
    setReadOnly(true);

    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDropIndicatorShown(false);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);

    connect(this, &QTreeWidget::itemCollapsed, this, &VirtualTreeView::onItemCollapsed);
    connect(this, &QTreeWidget::itemExpanded, this, &VirtualTreeView::onItemExpanded);
    connect(this, &QTreeWidget::currentItemChanged, this, &VirtualTreeView::currentItemChanged);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &VirtualTreeView::onItemDoubleClicked);
    connect(this, &VirtualTreeView::sig_keyDelete, this, &VirtualTreeView::removeElements);
    // The lambda supplies force as false; the Qt signal has no argument to fill that parameter.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { onItemSelectionChanged(); });

    QFont treeFont = font();
    treeFont.setPixelSize(11);
    setFont(treeFont);

    // Virtual calls in a constructor stop at this class: a subclass that overrides these two must
    // call its own versions itself.
    VirtualTreeView::retranslateActions();
    VirtualTreeView::updateActions();
}

VirtualTreeView::~VirtualTreeView() = default;

WebProject *VirtualTreeView::project() const
{
    // The QPointer turns null when its site is destroyed, and the site current at the time of the
    // call takes over.
    return mProject ? mProject.data() : WebProject::current();
}

void VirtualTreeView::loadIcons()
{
    mOpenFolderIcon = styleIcon(QStyle::SP_DirOpenIcon);
    mClosedFolderIcon = styleIcon(QStyle::SP_DirClosedIcon);
    mFileIcon = styleIcon(QStyle::SP_FileIcon);
}

// With sorting on, an insertion could move rows and cost a sort each time. Pairs don't nest: the
// first endBatchUpdate() turns sorting and painting on again.
void VirtualTreeView::beginBatchUpdate()
{
    setSortingEnabled(false);
    setUpdatesEnabled(false);
}

void VirtualTreeView::endBatchUpdate()
{
    // Enabling sorting sorts at once by the header's present column and order, so both are set
    // beforehand.
    sortByColumn(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    setUpdatesEnabled(true);
}

void VirtualTreeView::rebuildTree(VirtualFolder *root)
{
    beginBatchUpdate();
    // Deletes all items, so item pointers kept from before are dangling afterwards.
    clear();
    mVirtualFolder = root;
    if (root) {
        for (VirtualFolder *child = root->firstChild(); child; child = child->nextSibling()) {
            VirtualTreeViewItem *item = createItem(child);
            addTopLevelItem(item);
            if (item->isFolder())
                item->addChildItems(child);
        }
    }
    endBatchUpdate();
}

// The owned root stays alive until the next call here or the tree's end, even if rebuildTree() has
// shown another root meanwhile.
void VirtualTreeView::openVirtualDirectory(const QString &name, const QString &folder)
{
    auto root = std::make_unique<VirtualFolder>();
    root->initialise(name, folder, QStringLiteral("*"), QDir::Dirs);
    rebuildTree(root.get());
    // The items of the previous root are gone; the root can go too.
    mOwnedVirtualFolder = std::move(root);
}

void VirtualTreeView::setSynchronizedPreviewImages(PreviewImagesWidget *grid)
{
    // Without this a replaced grid would go on changing the selection here. A grid destroyed
    // meanwhile reads as null through the QPointer.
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

void VirtualTreeView::onSynchronizedPreviewImagesSelectionChanged()
{
    if (mPreviewImages)
        selectPaths(mPreviewImages->selectedKeys());
}

QList<QTreeWidgetItem *> VirtualTreeView::currentFolderItems(const void **folder) const
{
    // A folder counts as its own current folder. With folder a holding entries b and c, either a
    // or b being current gives b and c; a top-level entry has no parent item and gives the whole
    // top level.
    QTreeWidgetItem *current = QTreeWidget::currentItem();
    QTreeWidgetItem *folderItem = nullptr;
    if (current)
        folderItem = static_cast<VirtualTreeViewItem *>(current)->isFolder() ? current
                                                                             : current->parent();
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

QString VirtualTreeView::currentFolderPath() const
{
    auto *current = static_cast<VirtualTreeViewItem *>(QTreeWidget::currentItem());
    if (!current)
        return QString();
    if (current->isFolder())
        return current->folderPath();
    auto *parentItem = static_cast<VirtualTreeViewItem *>(current->parent());
    return parentItem ? parentItem->folderPath() : QString();
}

// Each call overwrites drag mode, drop action and edit triggers. Switching read-only off sets
// DragDrop, so a subclass that wants another mode, such as InternalMove, has to set it again
// afterwards.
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

bool VirtualTreeView::checkProjectSaved()
{
    if (mProjectSaved)
        return true;
    // Both %1 marks take the same quote character, giving: click on "Save".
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
    return static_cast<VirtualTreeViewItem *>(QTreeWidget::currentItem());
}

VirtualTreeViewItem *VirtualTreeView::findFileItem(const QString &path) const
{
    return VirtualTreeViewItem::findFileItemBelow(invisibleRootItem(), path);
}

void VirtualTreeView::selectPath(const QString &path, bool notify)
{
    // A blocker made with null does nothing. With notify false the tree's connections to its own
    // slots are silent too, so the remove action, the reference path and the paired grid stay as
    // they were.
    const QSignalBlocker blocker(notify ? nullptr : this);
    if (VirtualTreeViewItem *item = findFileItem(path)) {
        selectPaths(QStringList{path});
        setCurrentItem(item);
    } else {
        setCurrentItem(nullptr);
    }
}

void VirtualTreeView::selectPaths(const QStringList &paths)
{
    setUpdatesEnabled(false);
    const QSet<QString> wanted(paths.cbegin(), paths.cend());
    for (int i = 0; i < topLevelItemCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(topLevelItem(i));
        if (item->isFolder()) {
            item->selectMatching(wanted);
        } else if (wanted.contains(item->virtualPath())) {
            item->setSelected(true);
            scrollToItem(item, QAbstractItemView::EnsureVisible);
        } else {
            item->setSelected(false);
        }
    }
    // An existing current item is kept even if it isn't among the paths. Otherwise only the last
    // path is tried; if it has no entry, the tree stays without a current item.
    if (!QTreeWidget::currentItem() && !paths.isEmpty()) {
        if (VirtualTreeViewItem *item = findFileItem(paths.last())) {
            setCurrentItem(item);
            scrollToItem(item, QAbstractItemView::EnsureVisible);
        }
    }
    setUpdatesEnabled(true);
}

QStringList VirtualTreeView::selectedPaths() const
{
    QStringList paths;
    for (QTreeWidgetItem *selected : selectedItems()) {
        auto *item = static_cast<VirtualTreeViewItem *>(selected);
        if (item->isFolder()) {
            // A folder stands for the entries gathered from it. Nothing filters duplicates, so an
            // entry reached twice is listed twice.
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

void VirtualTreeView::removeElements()
{
    if (mReadOnly || !QTreeWidget::currentItem() || !mRemoveAllowed)
        return;
    // Deleting the selected elements comes with the resource manager.
}

void VirtualTreeView::onItemSelectionChanged(bool force)
{
    // Changes made by code while the focus is elsewhere, such as those from the paired grid,
    // aren't announced unless force is set.
    if (!force && !hasFocus())
        return;
    emit virtualItemSelectionChanged(force);
}

void VirtualTreeView::onItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item && !static_cast<VirtualTreeViewItem *>(item)->isFolder())
        emit sig_keyDoubleClic();
}

void VirtualTreeView::onItemCollapsed(QTreeWidgetItem *item)
{
    static_cast<VirtualTreeViewItem *>(item)->updateFolderIcon();
}

void VirtualTreeView::onItemExpanded(QTreeWidgetItem *item)
{
    static_cast<VirtualTreeViewItem *>(item)->updateFolderIcon();
}

// Handles a null current too: the action is refreshed and, with the focus here, the grid's current
// thumbnail cleared, but the reference path keeps its last value and no signal goes out.
void VirtualTreeView::currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    Q_UNUSED(previous)
    updateActions();
    auto *item = static_cast<VirtualTreeViewItem *>(current);
    if (hasFocus() && mPreviewImages) {
        PreviewImageItem *thumbnail = item ? mPreviewImages->findItemByKey(item->virtualPath())
                                           : nullptr;
        mPreviewImages->setCurrentItem(thumbnail);
    }
    if (!item)
        return;
    // Written before the signal, so receivers already find the new path.
    if (mReferencePath)
        *mReferencePath = item->isFolder() ? QString() : item->virtualPath();
    emit sig_current_changed(item);
}

void VirtualTreeView::retranslateActions()
{
    if (mRemoveAction)
        mRemoveAction->setText(LanguageSupport::translate("QShortcut", "Delete"));
}

void VirtualTreeView::updateActions()
{
    if (!mRemoveAction)
        return;
    mRemoveAction->setEnabled(QTreeWidget::currentItem() && !mReadOnly && mRemoveAllowed);
}

void VirtualTreeView::fillContextMenu(QMenu *menu)
{
    if (mReadOnly)
        return;
    if (mRemoveAllowed)
        menu->addAction(mRemoveAction);
}

void VirtualTreeView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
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
    // Runs after the signals and for every key, so arrows and type-ahead still work.
    QTreeView::keyPressEvent(event);
}

void VirtualTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event)
    QMenu menu(this);
    fillContextMenu(&menu);
    if (!menu.isEmpty())
        menu.exec(QCursor::pos());
}
