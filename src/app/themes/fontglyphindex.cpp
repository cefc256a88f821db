/*
 * Collects the distinct characters used in each font and style, so that repeated text adds
 * nothing, and returns them as one sorted string per font.
 */
#include "app/themes/fontglyphindex.h"

#include <algorithm>

void FontGlyphIndex::addText(const QString &text, bool bold, bool italic, const QString &family,
                             const QString &weightText)
{
    // Looked up at the first character to store, so empty text or bare line feeds create no entry.
    QSet<QChar> *set = nullptr;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            continue;
        if (!set)
            set = &m_glyphs[key(family, bold, italic, weightText)];
        set->insert(c);
    }
}

QString FontGlyphIndex::glyphs(const QString &family, bool bold, bool italic,
                               const QString &weightText) const
{
    const QSet<QChar> set = m_glyphs.value(key(family, bold, italic, weightText));
    QString text;
    text.reserve(set.size());
    for (const QChar c : set)
        text += c;
    std::sort(text.begin(), text.end());
    return text;
}

QString FontGlyphIndex::key(const QString &family, bool bold, bool italic,
                            const QString &weightText)
{
    // "Arial" in bold with weight "500" becomes "arial", "10" and "500", parted by line feeds.
    return family.toLower() + QLatin1Char('\n') + QLatin1Char(bold ? '1' : '0')
        + QLatin1Char(italic ? '1' : '0') + QLatin1Char('\n') + weightText;
}
