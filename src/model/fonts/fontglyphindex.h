#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <set>

class FontGlyphEntry;
class RichTextStyle;
class WebFontCatalogue;

// The characters a page writes per font, gathered while its components are
// visited, from which the page's web fonts are asked for just the glyphs in
// use.
//
// Characters are kept per family (in lower case) and style: the bold and
// italic flags with the variant name, if any; the page writes an italic
// variant's weight, or a regular one in bold, from both. They are kept as
// code points, so that a character outside the basic plane keeps its
// surrogate pair.
class FontGlyphIndex
{
public:
    using CharacterSet = std::set<uint>;

    FontGlyphIndex();
    ~FontGlyphIndex();

    // Adds every character of text except line feeds to the set of the
    // family in that style.
    void addText(const QString &text, bool bold, bool italic, const QString &family,
                 const QString &variant);
    void addStyledText(const QString &text, const RichTextStyle &style);

    // One entry per family and style holding characters, families and
    // styles in code-unit order, characters in code order.
    QList<FontGlyphEntry> entries() const;
    WebFontCatalogue toCatalogue() const;

    // The set of the family and style, created empty when new.
    CharacterSet &characterSet(bool bold, bool italic, const QString &family,
                               const QString &variant);

private:
    QMap<QString, QMap<QString, CharacterSet>> m_families;
};
