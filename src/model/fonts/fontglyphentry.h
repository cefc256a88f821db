#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// One font family and style of a page with the characters written in it.
// Stored as "family", "glyphs", "italic", "bold" and "variant".
class FontGlyphEntry : public XmlMapping
{
public:
    FontGlyphEntry();
    // A variant "regular" is the plain style and is kept as no variant.
    FontGlyphEntry(const QString &family, const QString &glyphs, bool bold, bool italic,
                   const QString &variant);
    FontGlyphEntry(const FontGlyphEntry &other);
    FontGlyphEntry &operator=(const FontGlyphEntry &other);
    ~FontGlyphEntry() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Without a family or without characters.
    bool isEmpty() const;

    QString family() const { return m_family; }
    QString glyphs() const { return m_glyphs; }
    QString variant() const { return m_variant; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }

private:
    QString m_family;
    QString m_glyphs;
    bool m_italic = false;
    bool m_bold = false;
    QString m_variant;
};
