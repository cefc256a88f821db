/*
 * Gives each rich-text item a light format: a pointer to a shared font, a colour and a link
 * number. Every font that enters a format goes through internFont, which keeps one QFont per
 * toString() key in a process-wide table, so changing a format means altering a copy of its font
 * and interning that. The table is emptied by a routine Qt runs when the application object is
 * destroyed; font pointers held by formats are invalid from then on.
 */
#include "components/text/richtextcharformat.h"

#include "core/values/richtextstyle.h"
#include "components/text/richtextstylechange.h"
#include "core/foundation/graphicsutils.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <memory>
#include <unordered_map>

namespace {

// Every font a format may point to, keyed by QFont::toString(). Nothing is
// dropped before the application ends: formats hold plain pointers into it,
// and texts use few distinct fonts.
struct InternedFonts
{
    // The unique_ptr keeps each QFont at a fixed address while the map grows and rehashes, which
    // the plain pointers in formats rely on.
    std::unordered_map<QString, std::unique_ptr<const QFont>> fonts;
    const QFont *defaultFont = nullptr;
    bool releaseRegistered = false;
};

InternedFonts &internedFonts()
{
    static InternedFonts interned;
    return interned;
}

// Fonts must go while the GUI application still exists.
void releaseInternedFonts()
{
    InternedFonts &interned = internedFonts();
    // defaultFont points into the map, so it is reset together with it. The cleared flag lets the
    // next internFont register this routine again for a later application object.
    interned.defaultFont = nullptr;
    interned.fonts.clear();
    interned.releaseRegistered = false;
}

const QFont *defaultFont()
{
    InternedFonts &interned = internedFonts();
    // Worked out once and then reused, so the family list is not fetched for each new format.
    if (!interned.defaultFont) {
        const QStringList families = RichTextStyle::availableFontFamilies();
        QFont font;
        font.setFamily(families.isEmpty() ? QString() : families.first());
        font.setPixelSize(12);
        interned.defaultFont = RichTextCharFormat::internFont(font);
    }
    return interned.defaultFont;
}

bool isBold(const QFont &font)
{
    // Any weight above 50 counts as bold, so toStyle reports a demi-bold 63 as bold too.
    return font.weight() > QFont::Normal;
}

bool isItalic(const QFont &font)
{
    return font.style() != QFont::StyleNormal;
}

} // namespace

RichTextCharFormat::RichTextCharFormat()
    : m_font(defaultFont())
{
}

RichTextCharFormat::RichTextCharFormat(const QFont &font, const QColor &color)
    : m_font(internFont(font))
    , m_color(color)
{
}

void RichTextCharFormat::setFont(const QFont &font)
{
    m_font = internFont(font);
}

void RichTextCharFormat::setFromStyle(const RichTextStyle &style)
{
    QFont font;
    style.applyToFont(font);
    setFont(font);
    m_color = style.color().color();
}

RichTextStyle RichTextCharFormat::toStyle() const
{
    RichTextStyle style;
    style.setBold(isBold(*m_font));
    style.setItalic(isItalic(*m_font));
    style.setUnderline(m_font->underline());
    style.setFontSize(m_font->pixelSize());
    TrelmColor color;
    color.setColor(m_color);
    style.setColor(color);
    style.setFamily(m_font->family());
    return style;
}

void RichTextCharFormat::applyStyleChange(const RichTextStyleChange &change)
{
    if (change.color)
        m_color = *change.color;
    // The interned font is shared with other formats, so the change is made on a copy, and setFont
    // then finds or creates the entry for the result. Unset members of change leave their
    // attribute alone.
    QFont font = *m_font;
    if (change.family)
        font.setFamily(*change.family);
    if (change.bold)
        font.setWeight(*change.bold ? QFont::Bold : QFont::Normal);
    if (change.italic)
        font.setItalic(*change.italic);
    if (change.underline)
        font.setUnderline(*change.underline);
    if (change.pixelSize)
        font.setPixelSize(*change.pixelSize);
    setFont(font);
}

// run goes in unchanged, so it must already be valid markup. Weight, slant and underline appear
// only when set; size, colour and family are always written.
QString RichTextCharFormat::toMarkup(const QString &run) const
{
    const QFont &font = *m_font;
    QString declarations;
    if (font.weight() > QFont::Normal)
        declarations += QLatin1String("font-weight:bold;");
    if (font.style() != QFont::StyleNormal)
        declarations += QLatin1String("font-style:italic;");
    if (font.underline())
        declarations += QLatin1String("text-decoration:underline;");
    declarations += QLatin1String("font-size:") + QString::number(font.pixelSize())
                    + QLatin1String("px;");
    declarations += QLatin1String("color:") + GraphicsUtils::colorToHex(m_color, false)
                    + QLatin1Char(';');
    declarations += QLatin1String("font-family:") + font.family() + QLatin1Char(';');

    QString markup = QLatin1String("<font STYLE=\"") + declarations + QLatin1String("\">") + run
                     + QLatin1String("</font>");
    // Link 0 is a valid index; only -1 means none.
    if (m_link != -1) {
        markup = QLatin1String("<a href=\"") + QString::number(m_link) + QLatin1String("\">")
                 + markup + QLatin1String("</a>");
    }
    return markup;
}

bool RichTextCharFormat::sameStyle(const RichTextCharFormat *a, const RichTextCharFormat *b)
{
    if (!a || !b)
        return !a && !b;
    if (a->m_color != b->m_color)
        return false;
    if (a->m_font == b->m_font)
        return true;
    // Two different interned fonts can still match here, because boldness is compared and not the
    // exact weight: 63 and 75 are both bold.
    const QFont &fa = *a->m_font;
    const QFont &fb = *b->m_font;
    return fa.pixelSize() == fb.pixelSize() && fa.family() == fb.family()
           && isBold(fa) == isBold(fb) && isItalic(fa) == isItalic(fb)
           && fa.underline() == fb.underline();
}

bool RichTextCharFormat::sameLink(const RichTextCharFormat *a, const RichTextCharFormat *b)
{
    if (!a || !b)
        return !a && !b;
    return a->m_link == b->m_link;
}

const QFont *RichTextCharFormat::internFont(const QFont &font)
{
    InternedFonts &interned = internedFonts();
    if (!interned.releaseRegistered) {
        qAddPostRoutine(releaseInternedFonts);
        interned.releaseRegistered = true;
    }
    const QString key = font.toString();
    auto found = interned.fonts.find(key);
    if (found == interned.fonts.end())
    {
        // Built from the key alone, so that what the key leaves out never
        // depends on which font came first.
        auto shared = std::make_unique<QFont>();
        shared->fromString(key);
        found = interned.fonts.emplace(key, std::move(shared)).first;
    }
    return found->second.get();
}
