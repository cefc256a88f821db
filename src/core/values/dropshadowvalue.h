#pragma once

#include "core/serialization/xmlmapping.h"

#include <QColor>
#include <QString>

// The stored drop shadow of a component's box, of a text or of a styled
// button, with the CSS that draws it in a generated page. Always stored as
// a member element of its owner ("shadow").
class DropShadowValue : public XmlMapping
{
public:
    DropShadowValue();
    ~DropShadowValue() override;

    // "enabled", "rot", "offset", "strentgh", "color".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The declarations that draw the shadow: a text shadow when text is
    // set, else a box shadow with its vendor-prefixed forms. Empty while
    // the shadow is off.
    QString cssText(bool text) const;

    bool mEnabled = false;
    // Direction from the object in degrees: 0 to the right, 90 downwards.
    int mAngle = 45;
    // Distance from the object, in pixels.
    int mOffset = 2;
    // Blur radius, in pixels.
    int mStrength = 6;
    QColor mColor = QColor(0, 0, 0, 204);
};
