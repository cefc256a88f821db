/*
 * Mirrors a tree of VirtualFolder nodes as tree widget items, built top down by addChildItems()
 * through the tree's createItem(). Name, size and date are copied when an item is made, while the
 * stored file name is read from the node at each call, so a node must outlive such calls on its
 * item. The searching, selecting and collecting methods recurse through folders and act on
 * entries. Removing empty folders changes both trees.
 */
#include "editor/resources/virtualtreeviewitem.h"

#include "editor/resources/virtualtreeview.h"
#include "core/foundation/filesystemutil.h"
#include "model/resources/virtualfileentry.h"
#include "model/resources/virtualfolder.h"

#include <QFileInfo>
#include <QLocale>

namespace {

const QString StoredPrefix = QStringLiteral("trelm_");

} // namespace

VirtualTreeViewItem::VirtualTreeViewItem(VirtualTreeView *tree, VirtualFolder *node)
    : QTreeWidgetItem(QTreeWidgetItem::Type)
    , mTreeView(tree)
    , mNode(node)
{
    mFolder = node && node->isFolder();
    // Needs mFolder set first, since the icon depends on it. The item has no tree widget yet, so a
    // folder starts with the closed icon.
    VirtualTreeViewItem::refresh();

    const VirtualFileEntry entry = node ? node->entry() : VirtualFileEntry();
    if (mFolder) {
        // Keeps the last part of the path: "a/b/" is cut to "a/b", the slash is found at 1 and "b"
        // remains. "b/" has no other slash and gives "b".
        QString path = entry.path();
        if (path.endsWith(QLatin1Char('/'))) {
            path.chop(1);
            const int slash = path.lastIndexOf(QLatin1Char('/'));
            if (slash > 0)
                path = path.mid(slash + 1);
        }
        mName = path;
    } else {
        mName = entry.virtualName();
        if (mName.isEmpty())
            mName = node ? node->path() : QString();
        // Strips one leading prefix from the shown name only: "trelm_logo.png" becomes "logo.png",
        // while the node keeps its own name.
        if (mName.startsWith(StoredPrefix))
            mName.remove(0, StoredPrefix.size());
    }
    // The item is outside any tree widget at this point, so setting the text emits no itemChanged,
    // which the tree would take for a rename.
    setData(0, Qt::DisplayRole, mName);

    // Read once: refreshColumn() reuses these values, so a later change on disk does not show. A
    // file that does not exist gives size 0 and an invalid date.
    const QFileInfo info((tree ? tree->folderPath() : QString()) + entry.name());
    mSize = info.size();
    mLastModified = info.lastModified();
    VirtualTreeViewItem::refreshColumn(1);
    VirtualTreeViewItem::refreshColumn(2);
    VirtualTreeViewItem::refreshColumn(3);
}

VirtualTreeViewItem::~VirtualTreeViewItem() = default;

QString VirtualTreeViewItem::virtualPath() const
{
    return mNode ? mNode->path() : QString();
}

QString VirtualTreeViewItem::virtualFolderPath() const
{
    return mNode ? mNode->entry().path() : QString();
}

QString VirtualTreeViewItem::folderPath() const
{
    if (!mFolder)
        return QString();
    // Built from the items' current names, unlike virtualFolderPath(), which asks the node. Folder
    // "b" inside top-level "a" gives "a/" from its parent, then "a/b/".
    QString path;
    if (auto *parentItem = static_cast<VirtualTreeViewItem *>(parent()))
        path = parentItem->folderPath();
    return path + mName + QLatin1Char('/');
}

QString VirtualTreeViewItem::virtualName() const
{
    return mNode ? mNode->name() : QString();
}

void VirtualTreeViewItem::changeVirtualName(const QString &name)
{
    // Changes neither the text of column 0 nor the node.
    mName = name;
}

void VirtualTreeViewItem::refresh()
{
    updateFolderIcon();
    if (!mFolder && mTreeView)
        setData(0, Qt::DecorationRole, mTreeView->mFileIcon);
}

void VirtualTreeViewItem::refreshColumn(int column)
{
    QString text;
    switch (column) {
    case 1:
        if (!mFolder)
            text = FileSystemUtil::sizeToText(mSize);
        break;
    case 2:
        if (!mFolder)
            text = QLocale::system().toString(mLastModified, QLocale::ShortFormat);
        break;
    case 3:
        if (!mFolder)
            text = virtualPath();
        break;
    // Leaves column 0 alone, so the name is not overwritten with empty text.
    default:
        return;
    }
    setData(column, Qt::DisplayRole, text);
}

void VirtualTreeViewItem::updateFolderIcon()
{
    if (!mFolder || !mTreeView)
        return;
    const bool open = treeWidget() == mTreeView && isExpanded();
    setData(0, Qt::DecorationRole, open ? mTreeView->mOpenFolderIcon : mTreeView->mClosedFolderIcon);
}

bool VirtualTreeViewItem::operator<(const QTreeWidgetItem &other) const
{
    const auto *tree = qobject_cast<VirtualTreeView *>(treeWidget());
    const auto &otherItem = static_cast<const VirtualTreeViewItem &>(other);
    // A folder and an entry are ordered before any column is compared, so ascending order puts
    // folders on top whatever the sort column.
    if (mFolder != otherItem.mFolder && (!tree || tree->foldersFirst()))
        return mFolder;
    const int column = tree ? tree->sortColumn() : 0;
    if (column == 0)
        return text(0).toLower() < other.text(0).toLower();
    // Compares byte counts rather than the shown text, which would put "10" before "9".
    if (column == 1)
        return mSize < otherItem.mSize;
    return QTreeWidgetItem::operator<(other);
}

void VirtualTreeViewItem::addChildItems(VirtualFolder *node)
{
    if (!node || !mTreeView)
        return;
    // Appends without clearing, so a second call with the same node would double the items.
    // addChild() hands each item to this one, which then deletes it.
    for (VirtualFolder *child = node->firstChild(); child; child = child->nextSibling()) {
        VirtualTreeViewItem *item = mTreeView->createItem(child);
        addChild(item);
        if (item->isFolder())
            item->addChildItems(child);
    }
}

void VirtualTreeViewItem::refreshFileItems()
{
    for (int i = 0; i < childCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(child(i));
        if (item->isFolder())
            item->refreshFileItems();
        else
            item->refresh();
    }
}

VirtualTreeViewItem *VirtualTreeViewItem::findFileItem(const QString &path) const
{
    return findFileItemBelow(this, path);
}

VirtualTreeViewItem *VirtualTreeViewItem::findFileItemBelow(const QTreeWidgetItem *parent,
                                                            const QString &path)
{
    // Only children are cast, because parent may be the invisible root, a plain QTreeWidgetItem. A
    // folder is searched before its later siblings, so a match inside it wins over one further
    // down.
    for (int i = 0; i < parent->childCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(parent->child(i));
        if (item->isFolder()) {
            if (VirtualTreeViewItem *found = findFileItemBelow(item, path))
                return found;
        } else if (item->virtualPath() == path) {
            return item;
        }
    }
    return nullptr;
}

void VirtualTreeViewItem::selectMatching(const QSet<QString> &paths)
{
    for (int i = 0; i < childCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(child(i));
        if (item->isFolder()) {
            item->selectMatching(paths);
        } else if (paths.contains(item->virtualPath())) {
            // Each match scrolls the view, so with several matches the last one is sure to be
            // visible. Folders keep their selection state.
            item->setSelected(true);
            if (QTreeWidget *tree = item->treeWidget())
                tree->scrollToItem(item, QAbstractItemView::EnsureVisible);
        } else {
            item->setSelected(false);
        }
    }
}

void VirtualTreeViewItem::collectFileItems(QList<VirtualTreeViewItem *> &items) const
{
    for (int i = 0; i < childCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(child(i));
        if (item->isFolder())
            item->collectFileItems(items);
        else
            items.append(item);
    }
}

void VirtualTreeViewItem::removeEmptySubFolders()
{
    // The index advances only past kept items: deleting an item takes it out of its parent and the
    // next one moves into its place. With two empty folders in front, i stays 0 for both.
    for (int i = 0; i < childCount();) {
        auto *item = static_cast<VirtualTreeViewItem *>(child(i));
        if (item->isFolder() && item->childCount() == 0) {
            // Dropping the detached node destroys it.
            if (item->mNode)
                item->mNode->detach();
            delete item;
            continue;
        }
        ++i;
    }
}
