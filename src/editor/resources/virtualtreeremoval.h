#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class ResourceReference;
class VirtualTreeView;
class VirtualTreeViewItem;

// Deletes elements of a virtual tree once the user agrees: their files in
// the tree's disk folder (only plain names of regular files inside the open
// site), their items, their nodes and the references the site's pages hold
// to them. An element that pages use goes only alone, after the user has
// seen where. Made for one run.
class VirtualTreeRemoval
{
public:
    explicit VirtualTreeRemoval(VirtualTreeView &tree);

    // As VirtualTreeView::removeElements() says.
    void removeSelected();
    // As VirtualTreeView::cleanObsoleteElements() says.
    void removeObsolete();
    // As VirtualTreeView::removeResources() says.
    int removeFiles(const QStringList &paths);

private:
    // The reference that the pages of the site hold to the element of
    // path, after the tree's kind; null when the kind has none.
    std::unique_ptr<ResourceReference> referenceOf(const QString &path) const;
    // Whether the file of path may be deleted: a plain name whose file is
    // a regular file inside the open site, or a link there (removed as a
    // link) that does not lead out of it.
    bool isRemovableFile(const QString &path) const;
    // Drops the references that pages hold to the element of path.
    void removeReferences(const QString &path);
    // Removes the folder item with its node when it holds nothing but
    // empty folders; true when it went.
    bool removeFolderWhenEmpty(VirtualTreeViewItem *folder);

    VirtualTreeView &m_tree;
};
