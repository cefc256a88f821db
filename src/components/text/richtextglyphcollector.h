#pragma once

#include "components/text/attributedtextreader.h"

class FontGlyphIndex;

// Records the characters of every run of a stored component text, with the
// run's font, in the index from which the site's web fonts are cut down.
class RichTextGlyphCollector : public AttributedTextReader
{
public:
    // index is not owned and must not be null.
    RichTextGlyphCollector(const QString &markup, FontGlyphIndex *index);
    ~RichTextGlyphCollector() override;

protected:
    QString textRun(const QString &text) override;

private:
    FontGlyphIndex *m_index;
};
