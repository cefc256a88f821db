#pragma once

#include <QString>

class RichTextLayout;

// Writes a laid-out rich-text document back as rich-text markup, with what
// the layout decided: a wrap mark after the last item of every wrapped
// line, the spaces it hid at the wraps, and the overflow mark before the
// first item that no longer fits.
class RichTextMarkupWriter
{
public:
    RichTextMarkupWriter() = delete;

    // With formatted, paragraphs are wrapped in division tags and runs in
    // font and link tags; otherwise only the content is written.
    static QString write(const RichTextLayout &layout, bool formatted);
};
