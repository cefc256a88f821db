#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

class WebPageData;
class WebProject;

// What a publication says of a multilingual site before it is built: the
// pages that take no part in the site's languages (each language's copy of
// them is the same page, in the language of the site's messages), and, per
// language, the pages and templates whose components leave texts empty
// there (a page in a second language publishes the first language's in
// their place), each with the command that gives them texts of their own.
// A site of one language has nothing to say.
class SiteLanguageCheck
{
    Q_DECLARE_TR_FUNCTIONS(SiteLanguageCheck)

public:
    // Reads the site's pages (through its page cache) at once.
    explicit SiteLanguageCheck(WebProject *site);

    // The names the pages are shown by, in the site's order of files.
    QStringList pagesOutsideTheLanguages() const { return m_outside; }
    // The same pages' files.
    QStringList pageFilesOutsideTheLanguages() const { return m_outsideFiles; }
    // What the end of a publication says of those pages: every copy of them
    // shows the language of the site's messages, and the owner may let them
    // take part; empty when there are none.
    QString outsideNotice() const;
    // By language code.
    QMap<QString, QStringList> pagesMissingTexts() const { return m_missing; }
    // The lines for the publication's log; none when all is well.
    QStringList report() const;

    // The name the user knows the page by: its name in the pages' tree,
    // else its file name.
    static QString shownName(const WebPageData &page);

private:
    void checkPage(WebPageData *page);

    QStringList m_languages;
    QString m_firstLanguage;
    QString m_messageLanguage;
    QStringList m_outside;
    QStringList m_outsideFiles;
    QMap<QString, QStringList> m_missing;
};
