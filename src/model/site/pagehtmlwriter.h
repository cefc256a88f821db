#pragma once

#include "model/site/pageruntimetags.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class HTMLGenerationContext;
class PageLibraries;
class PageProperties;
class WebPageData;
class WebProject;

// Writes one page's HTML document for a generation context: its head, its
// body with the components of the page, its template and its footer, its
// script and its closing part, and for a protected page of a published run
// the form in front of its gated document. With the context's output off it
// only registers with the run what the page needs. It reads the page and
// asks its components, and its template's, to write their markup.
class PageHtmlWriter
{
public:
    PageHtmlWriter(const WebPageData &page, HTMLGenerationContext *context);

    // As WebPageData::generate() says.
    bool generate(bool *unchanged);
    // As WebPageData::writeHtml() says.
    bool write();
    // The same on a walk down the footer chain: visited holds the pages
    // written already, which are not followed again.
    bool write(QStringList &visited);
    // As WebPageData::writeComponents() says.
    void writeComponents(int zBase, QRect *bounds);

private:
    // Keeps html, what a component covering rect wrote, for the prompt
    // when it is a navigation landmark.
    void keepNavigation(QStringView html, const QRect &rect);
    // The site the page is written for: the context's, else the page's.
    WebProject *generatedSite() const;
    void appendLine(const QString &text);
    bool writeGatedDocument();
    void collectWithoutOutput(const PageProperties *settings, QStringList &visited);
    void writeDocumentHead();
    // Returns the page's width and height.
    QSize writeDocumentBody(const PageProperties *settings);
    void writePageScript(const PageProperties *settings, const QSize &pageSize);
    // Whether the page's scripts may all wait until it is read: jQuery, the
    // runtime and the messages then load without holding up the page's
    // showing, and the page hands its own steps to the runtime
    // (ZU_pageSteps), which takes them before any library runs. Not where
    // code the program does not write runs while the page is read (head
    // code, a family's head files or code that call the runtime there, a
    // script in the content) nor for the password prompt, whose form
    // starts the page itself.
    bool scriptsWaitForThePage();
    // The part of it that the page's head decides, known before the
    // components are written.
    bool headLetsScriptsWait() const;
    // The link to the site's dialog style, for a page whose scripts wait
    // for its first paint or not.
    static QString globalStyleSheet(bool waiting);
    // The page's content in its text, from its body's tag to its own
    // script; null before that script is written, or without a body.
    QStringView content() const;
    void writeClosingPart(const PageProperties *settings, const QSize &pageSize);
    // The body's last scripts: the messages, and the code the page's
    // libraries run once it is ready.
    void writeMessagesAndReadyCode(const PageLibraries &pageLibraries, bool waiting);
    QString pageStyleSheet(const PageProperties *settings, const QSize &pageSize) const;
    // The call that starts the page's runtime.
    QString startScript(bool waiting) const;
    // What the page's load would otherwise change once shown: the page's
    // layer as tall as the page, and its background where the runtime
    // places it.
    QString pageLayoutCss(const PageProperties *settings, const QSize &pageSize) const;
    // The width the page is designed for: its work area, or what its
    // components and footer cover when that is wider.
    int designedWidth(const PageProperties *settings);

    const WebPageData &m_page;
    HTMLGenerationContext *m_context;
    // The tags that load the runtime, and the messages' language.
    PageRuntimeTags m_runtime;
    // Whether the page's content runs code while it is read, once read.
    std::optional<bool> m_contentRunsCode;
    // Where content() lies in the page's text.
    int m_contentStart = -1;
    int m_contentEnd = -1;
    // The navigation landmarks (menus) of a gated page and its template as
    // written, which its prompt keeps, and how far down they reach.
    QStringList m_navigation;
    int m_navigationBottom = 0;
};
