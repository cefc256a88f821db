#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/resources/virtualfileentry.h"

#include <QString>

// The definition file of one virtual directory: the list of its entries, in
// the root element "VIRTUAL_DIR". The file's path is remembered by load() and
// used again by save(); it is not part of the stored record.
class VirtualDirDefinition : public XmlMapping
{
public:
    VirtualDirDefinition();
    ~VirtualDirDefinition() override;

    static const QString rootTag;

    // Reads the file at path (no entries when it is missing or unreadable)
    // and sorts the entries with a stable sort by VirtualFileEntry::operator<.
    // A path that is a link or no regular file is left alone: no entries.
    void load(const QString &path);
    // Writes the entries to the path given to load(). False when there is no
    // path, it is a link or no regular file, or the file could not be
    // written; the previous file is then kept.
    bool save() const;
    // Writes the file only inside the site's folder from now on (see
    // StoredFileWriter).
    void holdToSite(const ContainedFile::Folder &siteFolder);

    QString filePath() const { return m_filePath; }
    XmlMappingVector<VirtualFileEntry> &entries() { return m_entries; }
    const XmlMappingVector<VirtualFileEntry> &entries() const { return m_entries; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    // Whether path is a regular file, or nothing yet: never a link.
    static bool isOwnFile(const QString &path);

    QString m_filePath;
    ContainedFile::Folder m_siteFolder;
    bool m_heldToSite = false;
    XmlMappingVector<VirtualFileEntry> m_entries;
};
