#pragma once

#include <QColor>

class QFont;
class QString;
class RichTextStyle;
struct RichTextStyleChange;

// The character format of one item of a rich text: a font, a link and a
// colour. Formats never own their font: equal fonts are interned once per
// process and shared, so copying or comparing a format never copies a font.
// The interned fonts live until the application ends; fonts are GUI
// objects, so formats are used in the GUI thread only.
class RichTextCharFormat
{
public:
    // Link -1, black, and the default font: the first available family (or
    // none) at 12 pixels.
    RichTextCharFormat();
    // Link -1.
    RichTextCharFormat(const QFont &font, const QColor &color);

    // Never null.
    const QFont *font() const { return m_font; }
    void setFont(const QFont &font);
    // Index into the link list kept beside the text; -1 for no link.
    int link() const { return m_link; }
    void setLink(int link) { m_link = link; }
    const QColor &color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    // Family, pixel size, bold (75) or normal (50) weight, italic, underline
    // and the resolved colour of the style; the link stays.
    void setFromStyle(const RichTextStyle &style);
    RichTextStyle toStyle() const;
    void applyStyleChange(const RichTextStyleChange &change);
    // The run in a rich-text markup font tag of this format, inside a link
    // tag when the format has a link.
    QString toMarkup(const QString &run) const;

    // Both absent, or both present with the same pixel size, family,
    // colour, boldness, italic and underline. Links are not compared.
    static bool sameStyle(const RichTextCharFormat *a, const RichTextCharFormat *b);
    // Both absent, or both present with the same link.
    static bool sameLink(const RichTextCharFormat *a, const RichTextCharFormat *b);

    // The one shared font equal to font (same QFont::toString()).
    static const QFont *internFont(const QFont &font);

private:
    const QFont *m_font;
    int m_link = -1;
    QColor m_color = Qt::black;
};
