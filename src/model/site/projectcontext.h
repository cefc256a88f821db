#pragma once

#include "core/foundation/containedfile.h"
#include "core/serialization/xmlmapping.h"
#include "model/resources/pagereference.h"

#include <QString>

// Where the open site lives and which of its pages is the home page. Every
// folder of the site derives from the root folder; nothing is created on
// disk. Each folder is the root followed by a fixed name, so the root is kept
// ending with "/". Only the home page reference is stored.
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
    // The site's screenshot, chosen or made from the home page's snapshot.
    QString screenshotPath() const;

    // The root folder, resolved and opened now, which every file the site
    // writes is written through (StoredFileWriter, StoredFileBatch): a site
    // folder may come from anyone, so a file is written only where it lies
    // inside the root once its links are resolved, into the folder looked
    // at. A command resolves it once for all the files it writes.
    ContainedFile::Folder siteFolder() const { return ContainedFile::Folder(m_rootFolder); }

    // Whether path may be read as a file of the site, for a caller that
    // does not open it through ContainedFile (nothing is written on its
    // word): only a regular file that lies inside the root folder once its
    // links are resolved qualifies (a link that stays inside counts as its
    // target); a file not made yet qualifies when the nearest existing
    // folder on its path lies inside the site.
    bool isSiteFile(const QString &path) const;

    PageReference &homePage() { return m_homePage; }
    // The page file name of the home page; empty when none.
    QString homePageName() const { return m_homePage.pageName(); }
    // Points the home page at name, with a new modification id and no
    // published id.
    void setHomePage(const QString &name);
    // Marks the home page changed: a new modification id, not published.
    void touchHomePage();

private:
    PageReference m_homePage;
    QString m_rootFolder;
};
