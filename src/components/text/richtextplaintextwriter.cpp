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
    // word of the next one, as a line break's does within a paragraph.
    return RichTextMarkup::decodeText(text.toLatin1()).replace(QChar::LineSeparator, QLatin1Char(' '))
           + QLatin1Char(' ');
}

QString RichTextPlainTextWriter::paragraph(const QString &content)
{
    return content;
}
