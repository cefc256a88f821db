#pragma once

#include "core/xmlmapping.h"
#include "model/pagereference.h"

#include <QString>

// Where the open site lies and which page is its home page.
class ProjectContext : public XmlMapping
{
public:
    ProjectContext() = default;

    // The site's root folder, ending with "/"; not stored.
    QString rootFolder() const { return m_rootFolder; }
    void setRootFolder(const QString &folder) { m_rootFolder = folder; }

    QString pagesFolder() const;
    QString imagesFolder() const;
    QString trelmaticFilesFolder() const;
    QString previewFolder() const;
    QString distantFolder() const;
    QString synchroFolder() const;

    QString homePageName() const { return m_homePage.pageName(); }
    PageReference &homePage() { return m_homePage; }
    // Points the home page reference at pageName and commits it.
    void setHomePage(const QString &pageName);
    // The home page changed in place: a new modification id, not published.
    void touchHomePage();

    // "home_page".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_rootFolder;
    PageReference m_homePage;
};
