#pragma once

#include "core/serialization/xmlmapping.h"

#include <QDateTime>
#include <QString>

class WebProject;

// When a site of a web space was last saved and how large the web space
// folder is: "lastModified.info" in the web space folder, shared by every
// site of the web space (each site root is the web space folder followed by
// "web_sites/" and the site's own folder).
class WebProjectInfos : public XmlMapping
{
public:
    WebProjectInfos() = default;

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    QDateTime lastModified() const { return m_lastModified; }
    qint64 size() const { return m_size; }

    // The file of project's web space; empty for a site that lies outside a
    // web space's "web_sites/" folder, whose parent folders are no web space
    // of this program's.
    static QString filePath(const WebProject *project);
    // Reads the file of project's web space; a missing file leaves the
    // record as it is.
    void load(const WebProject *project);
    // Writes the file of project's web space; nothing for a site outside a
    // web space. False when nothing was written.
    bool save(const WebProject *project) const;
    // Now, and the size of the whole web space folder.
    void update(const WebProject *project);

    // The record of the web space folder folder; defaults when it has none.
    static WebProjectInfos readFromFolder(const QString &folder);

private:
    QDateTime m_lastModified;
    qint64 m_size = -1;
};
