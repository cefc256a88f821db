#pragma once

#include <QStringList>

class WebProject;

// Lets pages of a multilingual site that take no part in its languages
// (each language's copy of them is the same page) take part, as ticking
// "Activate the site's languages on this page" in their properties does:
// what they kept without a language becomes the site's first language's,
// so that every copy in another language shows it until it gets texts of
// its own. The pages are saved; the editor's page, when it is one of them,
// is saved first and shown again.
class PageLanguageSwitch
{
public:
    PageLanguageSwitch() = delete;

    // The pages among pageFiles that take part now; none on a site of one
    // language.
    static QStringList switchOn(WebProject &site, const QStringList &pageFiles);
};
