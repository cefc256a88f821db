#pragma once

#include "components/text/attributedtextreader.h"

// Turns a stored component text into Qt's own rich-text HTML, the form the
// in-place editor and the off-screen documents load. The run attributes
// that the document keeps (weight text as the title, link text as the
// href) come back unchanged when the document is stored again.
class RichTextEditorHtmlWriter : public AttributedTextReader
{
public:
    explicit RichTextEditorHtmlWriter(const QString &markup);
    ~RichTextEditorHtmlWriter() override;

protected:
    QString documentStart() override;
    QString documentEnd() override;
    QString textRun(const QString &text) override;
    QString paragraph(const QString &content) override;
    QString emptyParagraphs(int count) override;

private:
    QString value(Attribute key) const;
    // The stored family, decoded.
    QString family() const;
    // The stored pixel size in points, as the document's HTML writes it.
    QString pointSize() const;
};
