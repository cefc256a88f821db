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
    const auto &a = attributes();
    const QString family = QUrl::fromPercentEncoding(a.value(QStringLiteral("f")).toLatin1());
    m_index->addText(HtmlCssHelpers::decodeHtmlEntities(text) + QLatin1Char('\n'),
                     a.value(QStringLiteral("b")) != QLatin1String("0"),
                     a.value(QStringLiteral("i")) != QLatin1String("0"), family,
                     a.value(QStringLiteral("tt")));
    return QString();
}
