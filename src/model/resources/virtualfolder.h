#pragma once

#include "core/foundation/containedfile.h"
#include "model/resources/virtualfileentry.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class VirtualDirDefinition;

// One node of a virtual directory: the root (which stands for the directory
// and owns its definition file record), a folder of the user's, or a file.
// The real folder stays flat; the tree only gives its files display names and
// virtual folders.
//
// A node owns its children, kept as a singly linked list in insertion order.
// File nodes are found by their path (the real file name, letter case
// counting), folder nodes by their name, ignoring letter case.
//
// Nothing is locked: a tree is used by one thread at a time.
class VirtualFolder
{
public:
    // An empty node, not linked to anything; a root once initialise()d.
    VirtualFolder();
    // A node with no children, not linked; give it to a parent's appendChild().
    VirtualFolder(const QString &name, const QString &path, bool isFolder, quint16 crc = 0);
    ~VirtualFolder();

    VirtualFolder(const VirtualFolder &) = delete;
    VirtualFolder &operator=(const VirtualFolder &) = delete;

    // Makes this root the virtual directory name of folderPath: the tree of
    // the folder's items matching nameFilter (wildcards separated by ";",
    // letter case ignored) and listingFilters, arranged as the definition
    // file folderPath + "$virtual_dir_" + name + ".xml" says. folderPath ends
    // with "/". A name holding a folder separator would put that file
    // elsewhere: it leaves the root without definition file (an empty tree
    // that saves nothing). Does nothing on a node that has a parent.
    void initialise(const QString &name, const QString &folderPath, const QString &nameFilter,
                    QDir::Filters listingFilters);
    // The definition file of the virtual directory name of folderPath.
    static QString definitionFilePath(const QString &name, const QString &folderPath);
    // Writes the tree into the definition file. False on a node that is not
    // an initialised root, or when the file could not be written.
    bool save();
    // An initialised root writes its definition file only inside the site's
    // folder (see StoredFileWriter).
    void holdToSite(const ContainedFile::Folder &siteFolder);
    // Destroys the children and the definition; the node becomes empty.
    void clear();

    QString name() const { return m_name; }
    QString path() const { return m_path; }
    bool isFolder() const { return m_isFolder; }
    quint16 crc() const { return m_crc; }
    VirtualFolder *parent() const { return m_parent; }
    VirtualFolder *firstChild() const { return m_firstChild.get(); }
    VirtualFolder *nextSibling() const { return m_nextSibling.get(); }
    bool isRoot() const { return m_parent == nullptr; }

    bool setName(const QString &name);

    // Links child as the last child and returns it; null for a null child.
    // child must not be this node or one of its ancestors.
    VirtualFolder *appendChild(std::unique_ptr<VirtualFolder> child);
    // Unlinks child and hands it over; null when it is not a child of this node.
    std::unique_ptr<VirtualFolder> removeChild(VirtualFolder *child);
    // Unlinks and destroys child; false when it is not a child of this node.
    bool deleteChild(VirtualFolder *child);
    void removeChildren();
    // Destroys the children, then unlinks this node from its parent and hands
    // it over (so that dropping the result destroys it). Null for a root.
    std::unique_ptr<VirtualFolder> detach();

    // The first file node below this one whose path is exactly path,
    // depth-first in child order; never a folder node, never this node.
    VirtualFolder *findByPath(const QString &path) const;
    // The entry of the node findByPath() finds, or an empty entry.
    VirtualFileEntry entryForPath(const QString &path) const;
    // Destroys the node findByPath() finds; false when there is none.
    bool removeByPath(const QString &path);

    // This node as stored: a file entry, or for a folder a folder entry
    // whose path ends with the folder's own name.
    VirtualFileEntry entry() const;

    // The folder node of virtualPath ("a/b/"), created where missing; text
    // after the last "/" is ignored. An empty path gives this node.
    VirtualFolder *ensureFolderPath(const QString &virtualPath);
    // Creates a node named after the last part of displayPath in the folder
    // its leading parts name (created where missing) and returns it. A file
    // node's path is the real file name: one that is not a plain file name
    // part adds nothing (null).
    VirtualFolder *addFiles(const QString &displayPath, const QString &path, bool isFolder,
                            quint16 crc);

    // displayPath, or where its folder already shows an entry of that name
    // (letter case ignored), the same path with the name numbered as file
    // managers number copies: "a/photo (2).jpg", "a/photo (3).jpg"...
    QString freeDisplayPath(const QString &displayPath) const;

    // Appends every file node below this one with the given checksum.
    void findByCrc(QList<VirtualFolder *> &nodes, quint16 crc) const;
    // The real file names of every file node below this one.
    QStringList fileNames() const;
    // The number of entries save() writes for this node's subtree.
    int countEntries() const;

    // Replaces the definition's entries with those of this tree (on a root),
    // or appends those of this subtree.
    void collectEntries(VirtualDirDefinition *definition) const;
    // Builds the tree from the folder's listing merged with the definition's
    // sorted entries. Does nothing without a definition or when the folder
    // does not exist.
    void populate(const QString &folderPath, const QString &nameFilter,
                  QDir::Filters listingFilters, const VirtualDirDefinition *definition);

    // True when name, put after a folder path, names a file in that folder
    // as the program would store it (ContainedPath::isPlainStoredFileName):
    // not empty, not "." or "..", without "/", "\\" or a control character.
    static bool isPlainFileName(const QString &name);
    // True when name holds no "/", "\\" or NUL.
    static bool hasNoSeparator(const QString &name);

private:
    void appendEntries(VirtualDirDefinition *definition) const;

    std::unique_ptr<VirtualDirDefinition> m_definition;
    bool m_isFolder = false;
    QString m_name;
    QString m_path;
    quint16 m_crc = 0;
    VirtualFolder *m_parent = nullptr;
    std::unique_ptr<VirtualFolder> m_nextSibling;
    std::unique_ptr<VirtualFolder> m_firstChild;
    VirtualFolder *m_lastChild = nullptr;
};
