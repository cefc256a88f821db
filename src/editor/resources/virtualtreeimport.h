#pragma once

#include <QStringList>

class QDropEvent;
class VirtualTreeView;

// Brings files from disk into a virtual tree's root folder: the images tree
// imports images, the files tree copies files, other trees take nothing.
// Made for one run; the tree shows what was added.
class VirtualTreeImport
{
public:
    explicit VirtualTreeImport(VirtualTreeView &tree);

    // Asks for files on disk, then adds them.
    void chooseAndAdd();
    // Adds the local files of a drop; a dropped folder gives its entries.
    void addDropped(QDropEvent *event);
    // As VirtualTreeView::addFiles() says.
    bool addFiles(const QStringList &paths);
    // As VirtualTreeView::insertImages() says.
    bool insertImages(const QStringList &paths);
    // As VirtualTreeView::copyFiles() says.
    bool copyFiles(const QStringList &paths);

private:
    VirtualTreeView &m_tree;
    // Set by the progress box's Close button.
    bool m_copyStopped = false;
    // What the copy running has written so far.
    qint64 m_copiedBytes = 0;
};
