/*
 * Loads a virtual directory's entries from its definition file, keeps them sorted, and writes them
 * back to the same path. load() has to come before save(), which fails while no path is known.
 * Both refuse links and anything else that is no regular file.
 */
#include "model/resources/virtualdirdefinition.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

const QString VirtualDirDefinition::rootTag = QStringLiteral("VIRTUAL_DIR");

VirtualDirDefinition::VirtualDirDefinition() = default;

VirtualDirDefinition::~VirtualDirDefinition() = default;

void VirtualDirDefinition::load(const QString &path)
{
    // Remembered even when the file is refused below, which is why save() tests the path again.
    m_filePath = path;
    m_entries.clear();

    // A link is neither read nor, later, written through.
    if (!isOwnFile(path)) {
        qWarning().noquote() << "virtual directory: not a regular file, left alone:" << path;
        return;
    }
    // A folder nothing was put in yet has no file: it is simply empty.
    QString error;
    if (QFileInfo::exists(path) && !loadFromFile(path, rootTag, &error) && !error.isEmpty())
        qDebug().noquote() << "virtual directory:" << error;

    if (!m_entries.isEmpty())
        std::stable_sort(m_entries.begin(), m_entries.end());
}

bool VirtualDirDefinition::save() const
{
    if (m_filePath.isEmpty() || !isOwnFile(m_filePath))
        return false;
    QString error;
    const bool saved = m_heldToSite ? saveToFile(m_siteFolder, m_filePath, rootTag, &error)
                                    : saveToFile(m_filePath, rootTag, &error);
    if (!saved) {
        qWarning().noquote() << "virtual directory: cannot write" << m_filePath << error;
        return false;
    }
    return true;
}

void VirtualDirDefinition::holdToSite(const ContainedFile::Folder &siteFolder)
{
    m_siteFolder = siteFolder;
    m_heldToSite = true;
}

bool VirtualDirDefinition::isOwnFile(const QString &path)
{
    const QFileInfo info(path);
    // The link test is needed beside the others: isFile() follows a link to its target, and a link
    // with a missing target reports that it does not exist, so it would pass for a new file.
    return !info.isSymLink() && (info.isFile() || !info.exists());
}

void VirtualDirDefinition::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("virtual_files"), &m_entries);
}
