/*
 * Holds the characters used in one font style as a plain value that can be copied and stored. A
 * new field has to be added to the copy constructor, the assignment and xmlSerialize alike, since
 * each lists the fields by hand.
 */
#include "model/fonts/fontglyphentry.h"

FontGlyphEntry::FontGlyphEntry() = default;

FontGlyphEntry::FontGlyphEntry(const QString &family, const QString &glyphs, bool bold,
                               bool italic, const QString &variant)
    : m_family(family)
    , m_glyphs(glyphs)
    , m_italic(italic)
    , m_bold(bold)
    , m_variant(variant == QLatin1String("regular") ? QString() : variant)
{
}

FontGlyphEntry::FontGlyphEntry(const FontGlyphEntry &other)
    : XmlMapping()
    , m_family(other.m_family)
    , m_glyphs(other.m_glyphs)
    , m_italic(other.m_italic)
    , m_bold(other.m_bold)
    , m_variant(other.m_variant)
{
}

FontGlyphEntry &FontGlyphEntry::operator=(const FontGlyphEntry &other)
{
    m_family = other.m_family;
    m_glyphs = other.m_glyphs;
    m_italic = other.m_italic;
    m_bold = other.m_bold;
    m_variant = other.m_variant;
    return *this;
}

FontGlyphEntry::~FontGlyphEntry() = default;

void FontGlyphEntry::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("family"), &m_family);
    mapString(ctx, QStringLiteral("glyphs"), &m_glyphs);
    mapBool(ctx, QStringLiteral("italic"), &m_italic);
    mapBool(ctx, QStringLiteral("bold"), &m_bold);
    mapString(ctx, QStringLiteral("variant"), &m_variant);
}

bool FontGlyphEntry::isEmpty() const
{
    // FontGlyphIndex::entries leaves out such entries, and pageHeadCode skips them.
    return m_family.isEmpty() || m_glyphs.isEmpty();
}
