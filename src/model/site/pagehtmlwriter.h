#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class HTMLGenerationContext;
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
    // The site the page is written for: the context's, else the page's.
    WebProject *generatedSite() const;
    void appendLine(const QString &text);
    bool writeGatedDocument();
    void collectWithoutOutput(const PageProperties *settings, QStringList &visited);
    void writeDocumentHead();
    // Returns the page's width and height.
    QSize writeDocumentBody(const PageProperties *settings);
    void writePageScript(const PageProperties *settings, const QSize &pageSize);
    void writeClosingPart(const PageProperties *settings, const QSize &pageSize);
    // What the page's load would otherwise change once shown: the page's
    // layer as tall as the page, and its background where the runtime
    // places it.
    QString pageLayoutCss(const PageProperties *settings, const QSize &pageSize) const;
    // The page language's messages script and the call that loads it.
    QString messagesScript() const;
    // The line that loads a library file of the runtime's, which the page
    // reads where the line stands.
    QString libraryIncludeTag(const QString &fileName) const;
    // The width the page is designed for: its work area, or what its
    // components and footer cover when that is wider.
    int designedWidth(const PageProperties *settings);

    const WebPageData &m_page;
    HTMLGenerationContext *m_context;
};
