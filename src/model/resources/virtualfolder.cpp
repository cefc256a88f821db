#include "model/resources/virtualfolder.h"

#include "core/foundation/containedpath.h"
#include "model/resources/virtualdirdefinition.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QLatin1Char Slash('/');

// A folder's item names matching the patterns, "$" names left out, in the
// order of their lower-case forms (code units), which is also the order of
// the sorted entries.
QStringList listNames(const QString &folderPath, const QString &nameFilter,
                      QDir::Filters listingFilters)
{
    const QDir dir(folderPath);
    const QStringList patterns = nameFilter.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Patterns match ignoring letter case.
    const QDir::Filters filters = (listingFilters & ~QDir::CaseSensitive) | QDir::NoDotAndDotDot;
    const QStringList listed = dir.entryList(patterns, filters, QDir::NoSort);

    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(size_t(listed.size()));
    for (const QString &name : listed) {
        if (!name.startsWith(QLatin1Char('$')))
            keyed.emplace_back(name.toLower(), name);
    }
    // Names that differ only in letter case keep one fixed order.
    std::sort(keyed.begin(), keyed.end());

    QStringList names;
    names.reserve(int(keyed.size()));
    for (const auto &item : keyed)
        names.append(item.second);
    return names;
}

} // namespace

VirtualFolder::VirtualFolder() = default;

VirtualFolder::VirtualFolder(const QString &name, const QString &path, bool isFolder, quint16 crc)
    : m_isFolder(isFolder), m_name(name), m_path(path), m_crc(crc)
{
}

VirtualFolder::~VirtualFolder()
{
    clear();
}

void VirtualFolder::initialise(const QString &name, const QString &folderPath,
                               const QString &nameFilter, QDir::Filters listingFilters)
{
    if (!isRoot())
        return;

    clear();
    m_name = name;
    m_path = name;
    m_isFolder = true;

    if (!hasNoSeparator(name)) {
        qWarning().noquote() << "virtual directory: refused name" << name;
        return;
    }

    m_definition = std::make_unique<VirtualDirDefinition>();
    m_definition->load(definitionFilePath(name, folderPath));
    populate(folderPath, nameFilter, listingFilters | QDir::NoDotAndDotDot, m_definition.get());
}

void VirtualFolder::holdToSite(const ContainedFile::Folder &siteFolder)
{
    if (isRoot() && m_definition)
        m_definition->holdToSite(siteFolder);
}

QString VirtualFolder::definitionFilePath(const QString &name, const QString &folderPath)
{
    return folderPath + QLatin1String("$virtual_dir_") + name + QLatin1String(".xml");
}

bool VirtualFolder::save()
{
    if (!isRoot() || !m_definition)
        return false;
    collectEntries(m_definition.get());
    return m_definition->save();
}

void VirtualFolder::clear()
{
    removeChildren();
    m_definition.reset();
    m_name.clear();
    m_path.clear();
    m_crc = 0;
    m_isFolder = false;
}

bool VirtualFolder::setName(const QString &name)
{
    m_name = name;
    return true;
}

VirtualFolder *VirtualFolder::appendChild(std::unique_ptr<VirtualFolder> child)
{
    if (!child)
        return nullptr;
    Q_ASSERT(!child->m_parent && !child->m_nextSibling);

    VirtualFolder *node = child.get();
    node->m_parent = this;
    if (m_lastChild)
        m_lastChild->m_nextSibling = std::move(child);
    else
        m_firstChild = std::move(child);
    m_lastChild = node;
    return node;
}

std::unique_ptr<VirtualFolder> VirtualFolder::removeChild(VirtualFolder *child)
{
    if (!child || child->m_parent != this)
        return nullptr;

    VirtualFolder *previous = nullptr;
    std::unique_ptr<VirtualFolder> *link = &m_firstChild;
    while (*link && link->get() != child) {
        previous = link->get();
        link = &(*link)->m_nextSibling;
    }
    if (!*link)
        return nullptr;

    std::unique_ptr<VirtualFolder> taken = std::move(*link);
    *link = std::move(taken->m_nextSibling);
    if (m_lastChild == child)
        m_lastChild = previous;
    taken->m_parent = nullptr;
    return taken;
}

bool VirtualFolder::deleteChild(VirtualFolder *child)
{
    return removeChild(child) != nullptr;
}

void VirtualFolder::removeChildren()
{
    // One child at a time: a long sibling list is never destroyed recursively.
    while (m_firstChild) {
        std::unique_ptr<VirtualFolder> child = std::move(m_firstChild);
        m_firstChild = std::move(child->m_nextSibling);
        child->m_parent = nullptr;
    }
    m_lastChild = nullptr;
}

std::unique_ptr<VirtualFolder> VirtualFolder::detach()
{
    removeChildren();
    if (!m_parent)
        return nullptr;
    return m_parent->removeChild(this);
}

VirtualFolder *VirtualFolder::findByPath(const QString &path) const
{
    for (VirtualFolder *child = m_firstChild.get(); child; child = child->nextSibling()) {
        if (child->m_isFolder) {
            if (VirtualFolder *found = child->findByPath(path))
                return found;
        } else if (child->m_path == path) {
            return child;
        }
    }
    return nullptr;
}

VirtualFileEntry VirtualFolder::entryForPath(const QString &path) const
{
    if (const VirtualFolder *node = findByPath(path))
        return node->entry();
    return VirtualFileEntry();
}

bool VirtualFolder::removeByPath(const QString &path)
{
    VirtualFolder *node = findByPath(path);
    if (!node || node == this || !node->m_parent)
        return false;
    return node->m_parent->deleteChild(node);
}

VirtualFileEntry VirtualFolder::entry() const
{
    QString name;
    QString virtualName;
    QString path;
    if (m_isFolder) {
        path = m_name + Slash;
    } else {
        name = m_path;
        virtualName = m_name;
    }
    // The root's name is the directory's, not a folder of the path.
    for (const VirtualFolder *ancestor = m_parent; ancestor && ancestor->m_parent;
         ancestor = ancestor->m_parent) {
        path.prepend(ancestor->m_name + Slash);
    }

    VirtualFileEntry result;
    result.set(name, virtualName, path, m_crc);
    return result;
}

VirtualFolder *VirtualFolder::ensureFolderPath(const QString &virtualPath)
{
    VirtualFolder *current = this;
    int start = 0;
    for (int slash = virtualPath.indexOf(Slash); slash >= 0;
         slash = virtualPath.indexOf(Slash, start)) {
        const QString part = virtualPath.mid(start, slash - start);
        const QString lowerPart = part.toLower();
        start = slash + 1;

        VirtualFolder *found = nullptr;
        for (VirtualFolder *child = current->firstChild(); child; child = child->nextSibling()) {
            if (child->m_isFolder && child->m_name.toLower() == lowerPart) {
                found = child;
                break;
            }
        }
        if (!found)
            found = current->appendChild(std::make_unique<VirtualFolder>(part, QString(), true));
        current = found;
    }
    return current;
}

VirtualFolder *VirtualFolder::addFiles(const QString &displayPath, const QString &path,
                                       bool isFolder, quint16 crc)
{
    // Callers build paths of the real file from it.
    if (!isFolder && !isPlainFileName(path)) {
        qWarning().noquote() << "virtual directory: refused file name" << path;
        return nullptr;
    }

    const int slash = displayPath.lastIndexOf(Slash);
    VirtualFolder *folder = slash < 0 ? this : ensureFolderPath(displayPath.left(slash + 1));
    return folder->appendChild(
        std::make_unique<VirtualFolder>(displayPath.mid(slash + 1), path, isFolder, crc));
}

QString VirtualFolder::freeDisplayPath(const QString &displayPath) const
{
    const int slash = displayPath.lastIndexOf(Slash);
    const QString folderPath = displayPath.left(slash + 1);
    const VirtualFolder *folder = this;
    for (const QString &part : folderPath.split(Slash, Qt::SkipEmptyParts)) {
        const VirtualFolder *found = nullptr;
        for (const VirtualFolder *child = folder->firstChild(); child && !found;
             child = child->nextSibling()) {
            if (child->m_isFolder && child->m_name.compare(part, Qt::CaseInsensitive) == 0)
                found = child;
        }
        // A folder still to be made shows nothing yet.
        if (!found)
            return displayPath;
        folder = found;
    }
    const auto shown = [folder](const QString &name) {
        for (const VirtualFolder *child = folder->firstChild(); child; child = child->nextSibling()) {
            if (child->m_name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    const QString name = displayPath.mid(slash + 1);
    if (!shown(name))
        return displayPath;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString suffix = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (!shown(candidate))
            return folderPath + candidate;
    }
}

void VirtualFolder::findByCrc(QList<VirtualFolder *> &nodes, quint16 crc) const
{
    for (VirtualFolder *child = m_firstChild.get(); child; child = child->nextSibling()) {
        if (child->m_isFolder)
            child->findByCrc(nodes, crc);
        else if (child->m_crc == crc)
            nodes.append(child);
    }
}

QStringList VirtualFolder::fileNames() const
{
    QStringList names;
    for (VirtualFolder *child = m_firstChild.get(); child; child = child->nextSibling()) {
        if (child->m_isFolder)
            names += child->fileNames();
        else
            names.append(child->m_path);
    }
    return names;
}

int VirtualFolder::countEntries() const
{
    int count = 0;
    for (VirtualFolder *child = m_firstChild.get(); child; child = child->nextSibling()) {
        if (child->m_isFolder)
            count += std::max(child->countEntries(), 1);
        else
            ++count;
    }
    return count;
}

void VirtualFolder::collectEntries(VirtualDirDefinition *definition) const
{
    if (!definition)
        return;
    if (isRoot()) {
        definition->entries().clear();
        definition->entries().reserve(countEntries());
    }
    appendEntries(definition);
}

void VirtualFolder::appendEntries(VirtualDirDefinition *definition) const
{
    if (!m_firstChild) {
        // An empty folder has no entry below it to recreate it.
        if (!isRoot())
            definition->entries().append(entry());
        return;
    }
    for (VirtualFolder *child = m_firstChild.get(); child; child = child->nextSibling()) {
        if (child->m_isFolder)
            child->appendEntries(definition);
        else
            definition->entries().append(child->entry());
    }
}

void VirtualFolder::populate(const QString &folderPath, const QString &nameFilter,
                             QDir::Filters listingFilters, const VirtualDirDefinition *definition)
{
    if (!definition || !QDir(folderPath).exists())
        return;

    const QStringList files = listNames(folderPath, nameFilter, listingFilters);
    const XmlMappingVector<VirtualFileEntry> &stored = definition->entries();

    // One merge pass over the two lists, both in lower-case name order.
    QVector<VirtualFileEntry> merged;
    merged.reserve(std::max(stored.count(), files.count()));
    int i = 0;
    int j = 0;
    while (j < files.count()) {
        const QString &file = files.at(j);
        const QString fileLower = file.toLower();
        if (i < stored.count() && stored.at(i).name().isEmpty() && !stored.at(i).isFolderEntry()) {
            // A file entry without a file name matches nothing; it would
            // otherwise hide every stored entry after it.
            ++i;
            continue;
        }
        const QString entryLower = i < stored.count() ? stored.at(i).name().toLower() : QString();

        if (!entryLower.isEmpty() && !(fileLower < entryLower)) {
            if (entryLower < fileLower) {
                // The stored entry's file is gone.
                ++i;
                continue;
            }
            VirtualFileEntry matched = stored.at(i);
            // A name stored in another letter case takes the name the file
            // has on disk, so that the node names an existing file.
            if (matched.name() != file)
                matched.set(file, matched.virtualName(), matched.path(), matched.crc());
            merged.append(matched);
            ++i;
            ++j;
        } else {
            VirtualFileEntry added;
            added.set(file, file, QString(), 0);
            merged.append(added);
            ++j;
        }
    }
    // Stored entries past the last file: only empty folders are kept.
    for (; i < stored.count(); ++i) {
        if (stored.at(i).isFolderEntry())
            merged.append(stored.at(i));
    }

    // Folder nodes only grow during the build, so the first folder found for
    // a path stays the one found.
    QHash<QString, VirtualFolder *> folders;
    for (const VirtualFileEntry &entry : qAsConst(merged)) {
        const QString virtualPath = entry.path();
        const QString key = virtualPath.left(virtualPath.lastIndexOf(Slash) + 1).toLower();
        VirtualFolder *&folder = folders[key];
        if (!folder)
            folder = ensureFolderPath(virtualPath);
        if (!entry.isFolderEntry()) {
            folder->appendChild(
                std::make_unique<VirtualFolder>(entry.virtualName(), entry.name(), false, entry.crc()));
        }
    }
}

bool VirtualFolder::isPlainFileName(const QString &name)
{
    return ContainedPath::isPlainStoredFileName(name);
}

bool VirtualFolder::hasNoSeparator(const QString &name)
{
    return !name.contains(Slash) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}
