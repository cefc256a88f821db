#pragma once

#include "model/sitelanguagesettings.h"

#include <QString>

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

private:
    SiteLanguageSettings m_languageSettings;
};
