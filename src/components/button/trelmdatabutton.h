#pragma once

#include "editor/trelmdatageneric.h"
#include "model/buttongraphicproperties.h"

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

    ButtonGraphicProperties graphic_props;
};
