#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class GenerationResource;
class HTMLGenerationContext;
class PageLibraries;
class WebPageData;
class WebProject;

// The tags with which one page, written for a generation context, loads the
// runtime: jQuery, the runtime, the site's settings and the page language's
// messages, behind the first screen's largest picture; on a page whose
// scripts wait for it, as the one element that loads them all after the
// first paint, on any other page as tags read in their place.
class PageRuntimeTags
{
public:
    PageRuntimeTags(const WebPageData &page, HTMLGenerationContext *context);

    // What the head loads of the runtime, in parts, which the page takes
    // one after the other; content is the page's content as written, in
    // which the first screen's picture is looked for.
    QStringList declaration(const PageLibraries &pageLibraries, bool waiting,
                            QStringView content) const;
    // The language the page's texts and messages are in: the context's, or
    // for a page without one (outside the site's languages) the site's
    // messages' language, in each language's copy of the page.
    QString textLanguage() const;
    // The page language's messages script and the call that loads it.
    QString messagesScript() const;

private:
    // The site the page is written for: the context's, else the page's.
    const WebProject *generatedSite() const;
    QString firstScreenPreload(QStringView content) const;
    // On a page whose scripts wait: the one element that loads them all.
    QString runtimeLoader(const PageLibraries &pageLibraries, const QString &settingsMark) const;
    // On any other page: the tags that load them while it is read.
    QString runtimeIncludes() const;
    // The site's resource whose file name holds name, as
    // WebProject::globalResource() finds it; looked up once a run.
    GenerationResource *siteResource(const QString &name) const;
    // The line that loads a library file of the runtime's, which the page
    // reads where the line stands.
    QString libraryIncludeTag(const QString &fileName) const;

    const WebPageData &m_page;
    HTMLGenerationContext *m_context;
};
