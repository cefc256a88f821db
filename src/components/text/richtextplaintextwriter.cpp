#include "components/text/richtextplaintextwriter.h"

#include "components/text/richtextmarkup.h"

RichTextPlainTextWriter::RichTextPlainTextWriter(const QString &markup)
    : AttributedTextReader(markup)
{
}

RichTextPlainTextWriter::~RichTextPlainTextWriter() = default;

QString RichTextPlainTextWriter::textRun(const QString &text)
{
    // A run holds references and characters as they were typed; the
    // reader of references takes Latin-1, so a character beyond it goes
    // in as a reference of its own.
    QString referenced;
    referenced.reserve(text.size());
    for (const uint c : text.toUcs4()) {
        if (c > 0xFF)
            referenced += QStringLiteral("&#%1;").arg(c);
        else
            referenced += QChar(ushort(c));
    }
    // The blank keeps the last word of a paragraph apart from the first
    // word of the next one, as a line break's does within a paragraph.
    return RichTextMarkup::decodeText(referenced.toLatin1())
               .replace(QChar::LineSeparator, QLatin1Char(' '))
           + QLatin1Char(' ');
}

QString RichTextPlainTextWriter::paragraph(const QString &content)
{
    return content;
}
