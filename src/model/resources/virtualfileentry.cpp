/*
 * Keeps one entry of a virtual directory, orders it among others and maps it to its stored form,
 * leaving out empty fields.
 */
#include "model/resources/virtualfileentry.h"

#include "core/serialization/xmlmappingcontext.h"

VirtualFileEntry::VirtualFileEntry() = default;

VirtualFileEntry::~VirtualFileEntry() = default;

void VirtualFileEntry::set(const QString &name, const QString &virtualName, const QString &path,
                           quint16 crc)
{
    m_name = name;
    m_virtualName = virtualName;
    m_path = path;
    m_crc = crc;
}

bool VirtualFileEntry::isFolderEntry() const
{
    return m_name.isEmpty() && m_virtualName.isEmpty() && !m_path.isEmpty();
}

bool VirtualFileEntry::operator<(const VirtualFileEntry &other) const
{
    const bool folder = isFolderEntry();
    // When just one of the two is a folder entry, the file entry is the smaller.
    if (folder != other.isFolderEntry())
        return !folder;
    // Folder entries have empty names, so neither is less. "Beach.jpg" and "beach.jpg" tie as
    // well.
    return m_name.toLower() < other.m_name.toLower();
}

void VirtualFileEntry::xmlSerialize(XmlMappingContext *ctx)
{
    const bool writing = ctx->isWriting();
    // Reading maps each field unconditionally; the emptiness tests here and below apply to writing
    // alone.
    if (!writing || !m_name.isEmpty())
        mapString(ctx, QStringLiteral("name"), &m_name);
    if (!writing || !m_virtualName.isEmpty())
        mapString(ctx, QStringLiteral("v_name"), &m_virtualName);
    if (!writing || !m_path.isEmpty())
        mapString(ctx, QStringLiteral("v_path"), &m_path);
    if (!writing || m_crc != 0)
        mapUShort(ctx, QStringLiteral("crc"), &m_crc);
}
