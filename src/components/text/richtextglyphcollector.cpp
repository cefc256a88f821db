/*
 * Passes each run's decoded characters and font attributes to the glyph index; the reader's string
 * result stays empty, as only the index matters.
 */
#include "components/text/richtextglyphcollector.h"

#include "model/fonts/fontglyphindex.h"
#include "core/foundation/htmlcsshelpers.h"

#include <QUrl>

RichTextGlyphCollector::RichTextGlyphCollector(const QString &markup, FontGlyphIndex *index)
    : AttributedTextReader(markup)
    , m_index(index)
{
}

RichTextGlyphCollector::~RichTextGlyphCollector() = default;

QString RichTextGlyphCollector::textRun(const QString &text)
{
    const QString family =
        QUrl::fromPercentEncoding(attribute(AttributedTextPieces::Font).toLatin1());
    // Entities are decoded first, so "&amp;" records one "&" and not the letters of its name.
    m_index->addText(HtmlCssHelpers::decodeHtmlEntities(text) + QLatin1Char('\n'),
                     attribute(AttributedTextPieces::Bold) != QLatin1String("0"),
                     attribute(AttributedTextPieces::Italic) != QLatin1String("0"), family,
                     attribute(AttributedTextPieces::WeightVariant).toString());
    return QString();
}
