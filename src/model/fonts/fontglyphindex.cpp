/*
 * Collects the distinct characters of each font style and turns them into entries for the web font
 * catalogue. addText fills sets nested by family and style key; entries takes each key apart again
 * and writes its set as one string. styleKey and entries must therefore agree on the key's form.
 */
#include "model/fonts/fontglyphindex.h"

#include "model/fonts/fontglyphentry.h"
#include "model/fonts/webfontcatalogue.h"
#include "core/values/richtextstyle.h"

#include <QList>
#include <QVector>

FontGlyphIndex::FontGlyphIndex() = default;

FontGlyphIndex::~FontGlyphIndex() = default;

namespace {

// A style's key: its flags, a tab, its variant. Sorted, the plain style
// comes first, then bold, bold italic and italic, each before its variants.
QString styleKey(bool bold, bool italic, const QString &variant)
{
    // Bold italic with the variant "700italic" gives "bi", a tab and "700italic"; the plain style
    // is the tab alone.
    QString key;
    if (bold)
        key += QLatin1Char('b');
    if (italic)
        key += QLatin1Char('i');
    return key + QLatin1Char('\t') + variant;
}

} // namespace

FontGlyphIndex::CharacterSet &FontGlyphIndex::characterSet(bool bold, bool italic,
                                                          const QString &family,
                                                          const QString &variant)
{
    // The family is used as given, so a direct caller must pass it in lower case, as addText does.
    return m_families[family][styleKey(bold, italic, variant)];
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
    // No variant is passed, so the weight comes from the bold flag alone.
    addText(text, style.isBold(), style.isItalic(), style.family(), QString());
}

QList<FontGlyphEntry> FontGlyphIndex::entries() const
{
    QList<FontGlyphEntry> result;
    for (auto family = m_families.cbegin(); family != m_families.cend(); ++family) {
        for (auto style = family->cbegin(); style != family->cend(); ++style) {
            // fromUcs4 needs contiguous memory, which a set does not have. The set is sorted and
            // free of duplicates, so "bab" comes out as "ab".
            const QVector<uint> codePoints(style->cbegin(), style->cend());
            const QString glyphs = QString::fromUcs4(codePoints.constData(), codePoints.size());
            const QString &key = style.key();
            // The flags hold no tab, so the first one is the separator: in the key for "bi" and
            // "700italic" it is at 2, and the variant starts at 3.
            const int tab = key.indexOf(QLatin1Char('\t'));
            const QString flags = key.left(tab);
            const FontGlyphEntry entry(family.key(), glyphs, flags.contains(QLatin1Char('b')),
                                       flags.contains(QLatin1Char('i')), key.mid(tab + 1));
            // Drops sets that stayed empty, for instance after text of line feeds only, and those
            // without a family.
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
