#pragma once

#include <QString>

class HTMLGenerationContext;
class SiteGlobalSettings;
class WebPageData;
class WebProject;

// The texts of a page's head in the language of a generation context: its
// title, keywords and description, the page's own where it has them, else
// the site's.
class PageHeadTexts
{
public:
    // The head's title and its keywords and description tags for page as
    // written for context.
    static QString html(const WebPageData &page, const HTMLGenerationContext *context);

private:
    // Title, keywords and description always go through the HTML escapes;
    // the site's encoding option only decides whether other characters stay
    // as they are or become character references.
    static QString headText(const QString &text, bool nativeEncoding);
    // The title of page in language: the page's own, else the site's title
    // with the page's name. The site's title is the one of that language,
    // else the one kept under no language (typed before the site had
    // languages), else its main language's.
    static QString pageTitle(const WebPageData &page, const WebProject *site,
                             const SiteGlobalSettings *siteSettings, const QString &language);
};
