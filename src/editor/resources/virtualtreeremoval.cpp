/*
 * Deletes elements of a virtual tree from disk together with their items, nodes and page
 * references, either as the user selected them or because no page uses them. Both ways first
 * decide which names may go, ask the user, and then hand the names to removeFiles(), which checks
 * and deletes them one at a time. Folders follow after the files, since a folder goes only once
 * nothing but empty folders is left in it. The tree supplies the disk folder, the project and the
 * kind of resource, and the kind decides how references are searched and dropped. Sorting and
 * repainting are held back by the tree's batch update while the two dialogs-driven runs work.
 */
#include "editor/resources/virtualtreeremoval.h"

#include "core/foundation/containedfile.h"
#include "editor/resources/resourcesreferenceviewerdialog.h"
#include "editor/resources/virtualtreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/resources/filereference.h"
#include "model/resources/imageresource.h"
#include "model/resources/pagereference.h"
#include "model/resources/resourcereferential.h"
#include "model/resources/virtualfolder.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/values/hyperlink.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QtDebug>

namespace {

// The cast is unchecked, so the tree may hold nothing but VirtualTreeViewItem objects. Null stays
// null.
VirtualTreeViewItem *asItem(QTreeWidgetItem *item)
{
    return static_cast<VirtualTreeViewItem *>(item);
}

} // namespace

VirtualTreeRemoval::VirtualTreeRemoval(VirtualTreeView &tree)
    : m_tree(tree)
{
}

// A null result makes removeSelected() skip the search, so an element of a templates tree or an
// unknown tree counts as unused and needs only the general confirmation.
std::unique_ptr<ResourceReference> VirtualTreeRemoval::referenceOf(const QString &path) const
{
    switch (m_tree.kind()) {
    case VirtualTreeView::Kind::Images:
        return std::make_unique<ImageResource>(path);
    case VirtualTreeView::Kind::Files:
        return std::make_unique<FileReference>(path);
    case VirtualTreeView::Kind::Pages:
        return std::make_unique<PageReference>(path);
    case VirtualTreeView::Kind::Templates:
    case VirtualTreeView::Kind::Other:
        break;
    }
    return nullptr;
}

// Refuses when there is no project, when the name is more than a plain file name, or when the tree
// has no disk folder. removeFiles() asks this for each name just before deleting it.
bool VirtualTreeRemoval::isRemovableFile(const QString &path) const
{
    const WebProject *site = m_tree.project();
    if (!site || !VirtualFolder::isPlainFileName(path) || m_tree.folderPath().isEmpty())
        return false;
    const ProjectContext &context = site->projectContext();
    // Folder and name are joined without a separator, so folderPath() has to end with one.
    const QString file = m_tree.folderPath() + path;
    const QFileInfo info(file);
    if (!info.isSymLink())
        return context.isSiteFile(file);

    // A link goes as a link, when it lies in the site and its target is a
    // file of the site too; one that leads out stays.
    const QString root = QFileInfo(context.rootFolder()).canonicalFilePath();
    // This resolves the folder that holds the link, not the link itself, so a linked folder on the
    // way is followed to its real place. A folder that does not exist gives an empty string and is
    // refused below.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // The slash after the root keeps a sibling with a longer name out: with root /srv/site, the
    // folder /srv/site2/img starts with "/srv/site" but not with "/srv/site/".
    const bool folderInside = !root.isEmpty() && !folder.isEmpty()
                              && (folder == root || folder.startsWith(root + QLatin1Char('/')));
    // The canonical path of a link whose target does not exist is empty, so a broken link is
    // refused and stays on disk.
    const QString target = info.canonicalFilePath();
    return folderInside && !target.isEmpty() && context.isSiteFile(target);
}

// Images and files take different ways: removeImage() names the pages to change, so only those are
// loaded, while for a file the operation runs over all pages. The other kinds change no page.
void VirtualTreeRemoval::removeReferences(const QString &path)
{
    WebProject *site = m_tree.project();
    if (!site)
        return;
    switch (m_tree.kind()) {
    case VirtualTreeView::Kind::Images: {
        // The operation is given the address of this local, which is declared first and therefore
        // outlives it.
        ImageResource image(path);
        ResourceReferenceOperation operation(ResourceReferenceOperation::REMOVE_RESOURCE_REFERENCE);
        operation.setTarget(&image);
        operation.setProject(site);
        QHash<QString, bool> pages;
        site->referential().removeImage(path, &pages);
        // Only the keys of the hash matter here; they are what loadPage() takes. A page that
        // cannot be loaded is passed over and the others are still changed.
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            if (WebPageData *page = site->loadPage(it.key(), true))
                page->applyOperation(&operation);
        }
        break;
    }
    case VirtualTreeView::Kind::Files: {
        FileReference file(path);
        ResourceReferenceOperation operation(ResourceReferenceOperation::REMOVE_RESOURCE_REFERENCE);
        operation.setTarget(&file);
        site->applyToAllPages(&operation);
        break;
    }
    case VirtualTreeView::Kind::Pages:
    case VirtualTreeView::Kind::Templates:
    case VirtualTreeView::Kind::Other:
        break;
    }
}

// Returns how many files left the disk. A name that is refused or fails to delete is logged and
// the loop goes on with the next. The caller must have settled use and confirmation already, since
// nothing is asked here.
int VirtualTreeRemoval::removeFiles(const QStringList &paths)
{
    // With no current item, the view has none to hand on to a neighbour each time a row
    // disappears.
    m_tree.setCurrentItem(nullptr);
    m_tree.setUpdatesEnabled(false);
    const WebProject *site = m_tree.project();
    // Each file is removed from its folder opened inside the site, whatever
    // its path leads to once it was looked at.
    const ContainedFile::Folder siteFolder =
        site ? site->projectContext().siteFolder() : ContainedFile::Folder();
    int removed = 0;
    for (const QString &path : paths) {
        // A name that is not a plain file of the site stays on disk, with
        // its item and its node.
        if (!isRemovableFile(path)) {
            qWarning().noquote() << QStringLiteral("resource left alone, not a file of the "
                                                   "site: \"%1\"").arg(m_tree.folderPath() + path);
            continue;
        }
        ContainedFile file(siteFolder, m_tree.folderPath() + path);
        // Disk comes first: when the deletion fails, the references, the node and the item are all
        // still there and keep matching the file.
        if (!file.remove()) {
            qWarning().noquote()
                << QStringLiteral("resource left alone: %1").arg(file.errorString());
            continue;
        }
        // Counted as soon as the file is gone, so a file that has no item in the tree is part of
        // the result too.
        ++removed;
        VirtualTreeViewItem *item = m_tree.findFileItem(path);
        if (!item)
            continue;
        removeReferences(path);
        // The node is destroyed here and its item in the next step, so that nodes and items keep
        // mirroring each other. Nothing may use the item's node in between. Deleting the item also
        // takes it out of the tree.
        m_tree.removeVirtualEntry(path);
        delete item;
    }
    m_tree.setUpdatesEnabled(true);
    return removed;
}

// Empty sub-folders are pruned first, so a folder that held only those counts as empty. They stay
// pruned even when the answer is false. After true the pointer passed in is dangling.
bool VirtualTreeRemoval::removeFolderWhenEmpty(VirtualTreeViewItem *folder)
{
    folder->removeEmptySubFolders();
    if (folder->childCount() > 0)
        return false;
    if (VirtualFolder *node = folder->node())
        node->detach();
    delete folder;
    return true;
}

namespace {

// Whether item is still somewhere below parent.
bool holdsItem(const QTreeWidgetItem *parent, const QTreeWidgetItem *item)
{
    // The item searched for may have been deleted already, so its address is only compared and
    // never followed.
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem *child = parent->child(i);
        if (child == item || holdsItem(child, item))
            return true;
    }
    return false;
}

} // namespace

// Works in stages: gather the selected items, split them into file paths and folders, search for
// uses, ask, delete, report. Until removeFiles() is called nothing has changed, so each earlier
// return leaves the site as it was.
void VirtualTreeRemoval::removeSelected()
{
    if (m_tree.isReadOnly() || !m_tree.QTreeWidget::currentItem() || !m_tree.isRemoveAllowed())
        return;
    m_tree.beginBatchUpdate();
    // The guard ends the batch on every way out, including the returns after a refused dialog;
    // without it the tree would stay unsorted and unpainted.
    const auto endBatch = qScopeGuard([this] { m_tree.endBatchUpdate(); });

    if (!m_tree.checkProjectSaved())
        return;
    const QList<QTreeWidgetItem *> selected = m_tree.selectedItems();
    if (selected.isEmpty())
        return;

    // Each item once: a file selected together with its folder counts once.
    QList<VirtualTreeViewItem *> collected;
    const auto collect = [&collected](VirtualTreeViewItem *item) {
        if (!collected.contains(item))
            collected.append(item);
    };
    for (QTreeWidgetItem *selectedItem : selected) {
        VirtualTreeViewItem *item = asItem(selectedItem);
        if (item->isFolder()) {
            // A selected folder stands for its entries as well, and they are collected ahead of
            // the folder itself.
            QList<VirtualTreeViewItem *> entries;
            item->collectFileItems(entries);
            for (VirtualTreeViewItem *entry : qAsConst(entries))
                collect(entry);
        }
        collect(item);
    }
    QStringList paths;
    QList<VirtualTreeViewItem *> folders;
    for (VirtualTreeViewItem *item : qAsConst(collected)) {
        if (item->isFolder())
            folders.append(item);
        else if (!paths.contains(item->virtualPath()))
            paths.append(item->virtualPath());
    }

    WebProject *site = m_tree.project();
    QStringList removable;
    bool confirmed = false;
    for (const QString &path : qAsConst(paths)) {
        if (m_tree.isFilesTree())
            qWarning("KEY_VDIR_MYSITE_FILES search");
        // The reference has to live through the search, which receives only a plain pointer to it.
        const std::unique_ptr<ResourceReference> reference = referenceOf(path);
        QList<ResourceReferenceHit> hits;
        const QStringList users =
            site && reference
                ? ResourcesReferenceViewerDialog::findReferences(site, reference.get(), &hits)
                : QStringList();
        // An unused path may go at once. A used one goes only when it is the sole path and the
        // user accepts the viewer listing its uses; that also replaces the question below. Among
        // several paths a used one is left out without a dialog: of three paths with one in use,
        // two are deleted and the third shows up as kept in the report.
        if (users.isEmpty()) {
            removable.append(path);
        } else if (paths.size() == 1) {
            ResourcesReferenceViewerDialog viewer(&m_tree, site, hits);
            if (viewer.exec() != QDialog::Accepted)
                return;
            removable.append(path);
            confirmed = true;
        }
    }

    if (!confirmed) {
        QString title = VirtualTreeView::tr("confirm delete this element(s)?:") + QLatin1Char('\n');
        const int pathCount = paths.size();
        const int folderCount = folders.size();
        // Amounts are named only from two elements on. Three files and one folder give one line
        // for the 3 files and one for the 1 folder; a single element gets the bare question. The
        // number passed to tr() picks the plural form, and arg() fills in %1.
        if (pathCount + folderCount >= 2) {
            if (pathCount > 0) {
                QString count;
                switch (m_tree.kind()) {
                case VirtualTreeView::Kind::Images:
                    count = VirtualTreeView::tr("%1 image(s)", nullptr, pathCount).arg(pathCount);
                    break;
                case VirtualTreeView::Kind::Files:
                    count = VirtualTreeView::tr("%1 file(s)", nullptr, pathCount).arg(pathCount);
                    break;
                case VirtualTreeView::Kind::Pages:
                    count = VirtualTreeView::tr("%1 page(s)", nullptr, pathCount).arg(pathCount);
                    break;
                case VirtualTreeView::Kind::Templates:
                case VirtualTreeView::Kind::Other:
                    break;
                }
                title += count;
            }
            if (folderCount > 0)
                title += QLatin1Char('\n')
                         + VirtualTreeView::tr("%1 folder(s)", nullptr, folderCount)
                               .arg(folderCount);
        }
        // Only Ok deletes: a box closed without answer keeps everything.
        const int answer = StylizedMessageBox::warning(
            &m_tree, m_tree.windowTitle(), title,
            VirtualTreeView::tr(
                "This element will be permanently deleted from the resource library."),
            QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
        if (answer != QDialogButtonBox::Ok)
            return;
    }

    // Rows vanish one by one from here on; while this is set, the tree reports no selection change
    // and leaves the thumbnails' current item alone.
    m_tree.mSelectionSignalsSuspended = true;
    // Files go before folders, because a folder can be removed only after its files have left it.
    // A folder with a file that stayed is kept too.
    int removed = removeFiles(removable);
    for (VirtualTreeViewItem *folder : qAsConst(folders)) {
        // An empty sub-folder of a folder visited before went with it.
        if (!holdsItem(m_tree.invisibleRootItem(), folder)) {
            ++removed;
            continue;
        }
        if (removeFolderWhenEmpty(folder))
            ++removed;
    }
    // Has to be reset before the forced report below, since onItemSelectionChanged() stays silent
    // while it is set, forced or not.
    m_tree.mSelectionSignalsSuspended = false;
    if (removed > 0)
        m_tree.onItemSelectionChanged(true);

    // Many of the collected pointers are dangling by now, so only their number is used. For a
    // folder with three files of which one is in use, total is 4, removed is 2 and kept is 2: the
    // used file and its folder.
    const int total = collected.size();
    const int kept = total - removed;
    QString result = (removed < 2 ? VirtualTreeView::tr("%1/%2 element was removed")
                                  : VirtualTreeView::tr("%1/%2 elements was removed"))
                         .arg(removed)
                         .arg(total);
    if (removed < total)
        result += QLatin1Char('\n')
                  + (kept < 2 ? VirtualTreeView::tr("%1 element no removed because used in site")
                              : VirtualTreeView::tr("%1 elements no removed because used in site"))
                        .arg(kept);
    StylizedMessageBox::warning(&m_tree, m_tree.windowTitle(), result, QString(), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// Finds names in the tree that no page refers to and deletes them after one question. A tree that
// is neither for images nor for files finds nothing and ends with the "no obsolete elements" box.
void VirtualTreeRemoval::removeObsolete()
{
    m_tree.beginBatchUpdate();
    const auto endBatch = qScopeGuard([this] { m_tree.endBatchUpdate(); });

    if (!m_tree.checkProjectSaved())
        return;
    WebProject *site = m_tree.project();
    const VirtualFolder *root = m_tree.virtualFolder();
    const QStringList names = root ? root->fileNames() : QStringList();
    QStringList obsolete;
    if (site && m_tree.isImagesTree()) {
        // One pass over the pages collects the image names in use, and the set makes each lookup
        // quick. With a, b and c in the tree and b in use, a and c are obsolete.
        ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
        site->applyToAllPages(&operation);
        const QStringList &used = operation.extraResults();
        const QSet<QString> usedNames(used.cbegin(), used.cend());
        for (const QString &name : names) {
            if (!usedNames.contains(name))
                obsolete.append(name);
        }
    } else if (site && m_tree.isFilesTree()) {
        // Files have no such collecting pass: each name is wrapped in a file link and searched for
        // separately, so the work grows with the number of files.
        for (const QString &name : names) {
            HyperLink link;
            link.setType(HyperLink::FileLink);
            link.setUrl(name);
            if (!site->isResourceReferenced(&link))
                obsolete.append(name);
        }
    }

    if (obsolete.isEmpty()) {
        StylizedMessageBox::warning(&m_tree, m_tree.windowTitle(),
                                    VirtualTreeView::tr("no obsolete elements"), QString(),
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    // Only Yes deletes: a box closed without answer keeps everything.
    const int answer = StylizedMessageBox::information(
        &m_tree, m_tree.windowTitle(),
        VirtualTreeView::tr("found %1 obsolete elements, confirm delete this ?")
            .arg(obsolete.size()),
        VirtualTreeView::tr("If you click on \"yes\", the elements will be permanently deleted."),
        QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    if (answer != QDialogButtonBox::Yes)
        return;

    const int removed = removeFiles(obsolete);
    // The index moves on only when the item stays, because after a removal the next item takes
    // over the same index. Folders that were empty before this run go as well.
    for (int i = 0; i < m_tree.topLevelItemCount();) {
        VirtualTreeViewItem *item = asItem(m_tree.topLevelItem(i));
        if (item->isFolder() && removeFolderWhenEmpty(item))
            continue;
        ++i;
    }
    m_tree.onItemSelectionChanged(true);
    StylizedMessageBox::warning(&m_tree, m_tree.windowTitle(),
                                VirtualTreeView::tr("%1 obsolete elements was removed")
                                    .arg(removed),
                                QString(), QString(), QDialogButtonBox::Ok,
                                QDialogButtonBox::NoButton);
}

