#pragma once

#include "components/text/attributedtextreader.h"

// The words of a stored component text without its markup, for the site's
// search index: every run decoded and followed by one blank.
class RichTextPlainTextWriter : public AttributedTextReader
{
public:
    explicit RichTextPlainTextWriter(const QString &markup);
    ~RichTextPlainTextWriter() override;

protected:
    QString textRun(const QString &text) override;
    QString paragraph(const QString &content) override;
};
