#pragma once

#include "editor/scene/trelmdatageneric.h"
#include "model/legacy/buttongraphicproperties.h"

class TrelmLanguageDataButton;

// The data of the button component: its look and its link.
class TrelmDataButton : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataButton();
    ~TrelmDataButton() override;

    // "background", then "graphic_props".
    void mapData(XmlMappingContext *ctx) override;
    WysiwygModuleGeneric *createModule() override;

    // The record of a language; with create a missing one is made.
    TrelmLanguageDataButton *languageData(const QString &language, bool create = true);

    ButtonGraphicProperties graphic_props;
};
