#include "components/text/richtextplaintextwriter.h"

#include "components/text/richtextmarkup.h"

RichTextPlainTextWriter::RichTextPlainTextWriter(const QString &markup)
    : AttributedTextReader(markup)
{
}

RichTextPlainTextWriter::~RichTextPlainTextWriter() = default;

QString RichTextPlainTextWriter::textRun(const QString &text)
{
    // The blank keeps the last word of a paragraph apart from the first
    // word of the next one.
    return RichTextMarkup::decodeText(text.toLatin1()) + QLatin1Char(' ');
}

QString RichTextPlainTextWriter::paragraph(const QString &content)
{
    return content;
}
