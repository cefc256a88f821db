#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The site-wide behaviour of the lightbox in which images open enlarged.
// Stored under the key its owner gives it.
class FancyBoxSettings : public XmlMapping
{
public:
    FancyBoxSettings();
    ~FancyBoxSettings() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    int sizemax_images = 800;
    QString transitionOut = QStringLiteral("elastic");
    QString transitionIn = QStringLiteral("elastic");
    QString title_position = QStringLiteral("inside");
    bool cyclic_mode = false;
};
