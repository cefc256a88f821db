#pragma once

#include "core/theme/colorpalette.h"
#include "core/serialization/xmlmapping.h"

#include <QColor>
#include <QString>

// A colour harmony: the theme colours of a site together with the main
// colour and the harmony rule they were derived from, and a name. Stored as
// "name", "main_color", "palette" and "rule_harmony".
class ColorHarmony : public XmlMapping
{
public:
    ColorHarmony() = default;
    ColorHarmony(const ColorHarmony &) = default;
    ColorHarmony &operator=(const ColorHarmony &) = default;
    ~ColorHarmony() override;

    QString name() const { return mName; }

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Invalid in an empty harmony.
    QColor mMainColor;
    ColorPalette mPalette;
    // 0 no rule, 1 analogous, 2 monochromatic, 3 triad, 5 complementary,
    // 6 compound, 7 shades.
    int mRule = 0;
    QString mName;
};
