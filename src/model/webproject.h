#pragma once

#include "model/projectcontext.h"
#include "model/resourcereferential.h"
#include "model/sitelanguagesettings.h"
#include "model/webpagehistory.h"

#include <QString>
#include <QStringList>

class WebPageData;

// The open site.
//
// Only what the component clipboard needs is here so far: no site can be
// opened yet, so current() is always null.
class WebProject
{
public:
    // The open site; null when none is open.
    static WebProject *current();

    // The page of the site named name, from the page cache when fromCache
    // allows it; null for an empty name or a page that can't be loaded. The
    // site keeps ownership.
    WebPageData *loadPage(const QString &name, bool fromCache = true,
                          const QString &path = QString(), QString *error = nullptr);

    // Whether the site is multilingual and its languages.
    SiteLanguageSettings &languageSettings() { return m_languageSettings; }
    const SiteLanguageSettings &languageSettings() const { return m_languageSettings; }

    // Where the site lies and its home page.
    ProjectContext &projectContext() { return m_projectContext; }
    const ProjectContext &projectContext() const { return m_projectContext; }
    // The back and forward history of the pages opened in the editor.
    WebPageHistory *history() { return &m_history; }

    // The index of the images the site's pages use.
    ResourceReferential &referential() { return m_referential; }

    // File names of the site's pages and templates in the pages folder,
    // sorted, without the system's own "$" files.
    QStringList pageFileNames(bool pages, bool templates) const;

private:
    ProjectContext m_projectContext;
    ResourceReferential m_referential;
    SiteLanguageSettings m_languageSettings;
    WebPageHistory m_history;
};
