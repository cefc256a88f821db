#pragma once

#include "core/xmlmapping.h"

#include <QString>

// Where the open site lives: its root folder, and every folder of the site
// derived from it. Nothing is created on disk; each folder is the root
// followed by a fixed name, so the root is kept ending with "/".
class ProjectContext : public XmlMapping
{
public:
    ProjectContext();
    ~ProjectContext() override;

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString rootFolder() const { return m_rootFolder; }
    // Stored as given: the site appends the final "/" when it opens a folder.
    void setRootFolder(const QString &folder) { m_rootFolder = folder; }

    QString resourcesFolder() const;
    QString imagesFolder() const;
    QString trelmaticFilesFolder() const;
    QString pagesFolder() const;
    QString snapsFolder() const;
    QString previewFolder() const;
    QString distantFolder() const;
    QString synchroFolder() const;
    QString cacheFolder() const;
    QString screenshotFolder() const;

private:
    QString m_rootFolder;
};
