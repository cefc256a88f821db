#pragma once

#include "editor/scene/trelmlanguagedatageneric.h"

#include <QString>

// One language's texts of a button: its tooltip and its label.
class TrelmLanguageDataButton : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataButton();
    ~TrelmLanguageDataButton() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "toolip" and "label".
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString tooltip;
    // May hold line feeds.
    QString label;
};
