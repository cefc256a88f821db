#pragma once

#include "model/site/trelmlanguagedatageneric.h"

#include <QString>

// One language's texts of an image component: its tooltip.
class TrelmLanguageDataImage : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataImage();
    ~TrelmLanguageDataImage() override;

    // Copies the language and the tooltip of another image record; any
    // other source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "toolip".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The tooltip, which is also the picture's alternative text.
    bool takeMissingTexts(const TrelmLanguageDataGeneric &source) override;

    QString tooltip;
};
