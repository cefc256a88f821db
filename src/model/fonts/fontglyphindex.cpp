#include "model/fonts/fontglyphindex.h"

#include "model/fonts/fontglyphentry.h"
#include "model/fonts/webfontcatalogue.h"
#include "core/values/richtextstyle.h"

#include <QList>
#include <QVector>

FontGlyphIndex::FontGlyphIndex() = default;

FontGlyphIndex::~FontGlyphIndex() = default;

FontGlyphIndex::CharacterSet &FontGlyphIndex::characterSet(bool bold, bool italic,
                                                          const QString &family,
                                                          const QString &variant)
{
    QString key = variant;
    if (key.isEmpty()) {
        if (bold)
            key += QLatin1Char('b');
        if (italic)
            key += QLatin1Char('i');
    }
    return m_families[family][key];
}

void FontGlyphIndex::addText(const QString &text, bool bold, bool italic, const QString &family,
                             const QString &variant)
{
    CharacterSet &set = characterSet(bold, italic, family.toLower(), variant);
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        if (codePoint != '\n')
            set.insert(codePoint);
    }
}

void FontGlyphIndex::addStyledText(const QString &text, const RichTextStyle &style)
{
    addText(text, style.isBold(), style.isItalic(), style.family(), QString());
}

QList<FontGlyphEntry> FontGlyphIndex::entries() const
{
    QList<FontGlyphEntry> result;
    for (auto family = m_families.cbegin(); family != m_families.cend(); ++family) {
        for (auto style = family->cbegin(); style != family->cend(); ++style) {
            const QVector<uint> codePoints(style->cbegin(), style->cend());
            const QString glyphs = QString::fromUcs4(codePoints.constData(), codePoints.size());
            const QString &key = style.key();
            const FontGlyphEntry entry =
                key.size() < 3 ? FontGlyphEntry(family.key(), glyphs,
                                                key.contains(QLatin1Char('b')),
                                                key.contains(QLatin1Char('i')), QString())
                               : FontGlyphEntry(family.key(), glyphs, false, false, key);
            if (!entry.isEmpty())
                result.append(entry);
        }
    }
    return result;
}

WebFontCatalogue FontGlyphIndex::toCatalogue() const
{
    return WebFontCatalogue(entries());
}
