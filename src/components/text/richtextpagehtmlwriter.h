#pragma once

#include "components/text/attributedtextreader.h"
#include "components/text/richtextfacecache.h"

#include <QVector>

class HTMLElementTemplateContext;
class TrelmDataRichText;

// Turns a stored component text into the HTML that stands inside the text
// component on a page (and in its rendering in the editor): one div per
// paragraph, one span with inline CSS per run, linked runs inside their
// link, and one div of line breaks for consecutive empty paragraphs.
class RichTextPageHtmlWriter : public AttributedTextReader
{
public:
    // Neither context nor textData nor the caches are owned; each may be
    // null. textData gives the heading level of the runs.
    RichTextPageHtmlWriter(const HTMLElementTemplateContext *context, const QString &markup,
                           const TrelmDataRichText *textData, AttributedTextCache *cache = nullptr,
                           RichTextFaceCache *faces = nullptr);
    ~RichTextPageHtmlWriter() override;

    // Whether a run with a link was written.
    bool hasLink() const { return m_hasLink; }

protected:
    QString textRun(const QString &text) override;
    QString paragraph(const QString &content) override;
    QString emptyParagraphs(int count) override;

private:
    // A run's font as the page's style writes it, and what its name tells.
    struct Font
    {
        QString name;
        RichTextFaceCache::Face face;
    };

    bool isInternalPreview() const;
    // The font of the current runs; the runs of a text share few fonts.
    const Font &font();
    // The start of a run's or an empty paragraph's style: family, size and
    // weight, and the italic style when it is italic.
    void appendFontStyle(QString *style, const QString &size, bool normalWeight);

    const HTMLElementTemplateContext *m_context;
    const TrelmDataRichText *m_textData;
    RichTextFaceCache *m_faces;
    bool m_hasLink = false;
    QVector<Font> m_fonts;
};
