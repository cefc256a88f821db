#pragma once

#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmapping.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QFont;

// The character and paragraph style of component texts: family, size in
// pixels, bold, italic, underline, text and background colours, a numeric
// weight and a paragraph alignment, with the CSS they give on a page.
//
// Also holds the font helpers every font and size chooser uses: installed
// families without their style variants, resolution of a base family name
// to an installed family, reading of family names that carry variant words,
// and the CSS text of a family. The family tables are built from the font
// database on first use, so all of this runs in the GUI thread.
class RichTextStyle : public XmlMapping
{
public:
    RichTextStyle();
    RichTextStyle(const RichTextStyle &) = default;
    RichTextStyle &operator=(const RichTextStyle &) = default;
    ~RichTextStyle() override;

    const QString &family() const { return m_family; }
    void setFamily(const QString &family) { m_family = family; }
    double fontSize() const { return m_size; }
    // Cut to an integer, never below minimumFontSize().
    void setFontSize(double size);
    bool isBold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }
    bool isItalic() const { return m_italic; }
    void setItalic(bool italic) { m_italic = italic; }
    bool isUnderline() const { return m_underline; }
    void setUnderline(bool underline) { m_underline = underline; }
    const TrelmColor &color() const { return m_color; }
    void setColor(const TrelmColor &color) { m_color = color; }
    const TrelmColor &backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const TrelmColor &color) { m_backgroundColor = color; }
    // Qt horizontal alignment flags; -1 when not set.
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }

    // The stored family, size, alignment and colour, for inspector controls that
    // write into them directly.
    QString *familyField() { return &m_family; }
    int *fontSizeField() { return &m_size; }
    int *alignmentField() { return &m_alignment; }
    TrelmColor *colorField() { return &m_color; }

    // Family, pixel size, bold (75) or normal (50) weight, italic, underline.
    void applyToFont(QFont &font) const;

    QString alignmentName() const;
    // "text-align:name;"
    QString alignmentCss() const;
    // Declarations for a published page. Variant words in the family switch
    // bold and italic on; with quoted the family is resolved to the installed
    // one and written between apostrophes.
    QString toCss(bool quoted) const;
    // Declarations with the numeric weight, the background colour and the
    // family exactly as stored.
    QString toPlainCss() const;

    static int minimumFontSize() { return 8; }
    // "left" for -1 and 1, "center" with the centre flag, "right" for 2,
    // "justify" for 8, otherwise empty.
    static QString alignmentName(int alignment);
    // The opening division tag of a paragraph aligned so; empty for an
    // alignment without a name.
    static QString divisionTag(int alignment);

    // The family name without variant words (Bold, Italic, SemiBold,
    // Regular) and point sizes.
    static QString stripFontVariant(const QString &name);
    // Installed families without variants, in font database order.
    static QStringList availableFontFamilies();
    // The installed family kept for a base family name (compared in lower
    // case), or an empty string.
    static QString installedFamily(const QString &name);
    // The base family of a stored (possibly percent-encoded) name. Variant
    // words switch *bold and *italic on; the flags are never cleared, and
    // either pointer may be null. With resolve the result is the installed
    // family, empty when there is none.
    static QString parseFontFamily(const QString &name, bool *bold, bool *italic, bool resolve);
    // The value of a CSS font-family declaration for a stored name.
    static QString cssFontFamily(const QString &name, bool *bold, bool *italic, bool quoted);
    // The generic CSS family ("sans-serif", "serif", "monospace") a face of
    // that name belongs to, by its name; "sans-serif" when the name says
    // nothing.
    static QString genericFamily(const QString &family);
    // Clears the combo box and fills it with the offered font sizes within
    // the bounds; a negative bound is no bound. Each item's data is its size
    // as a double.
    static void fillFontSizeCombo(QComboBox *combo, int minSize, int maxSize);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    TrelmColor m_backgroundColor;
    TrelmColor m_color;
    bool m_italic = false;
    bool m_bold = false;
    bool m_underline = false;
    int m_size = 12;
    QString m_family;
    int m_alignment = -1;
    int m_fontWeight = -1;
};
