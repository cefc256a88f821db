#include "components/button/trelmdatabutton.h"

#include "components/button/trelmmodulebutton.h"

QUILLORA_REGISTER_XML_CLASS(TrelmDataButton);

TrelmDataButton::TrelmDataButton() = default;

TrelmDataButton::~TrelmDataButton() = default;

void TrelmDataButton::mapData(XmlMappingContext *ctx)
{
    TrelmDataGeneric::mapData(ctx);
    mapObject(ctx, QStringLiteral("graphic_props"), &graphic_props);
}

WysiwygModuleGeneric *TrelmDataButton::createModule()
{
    return new TrelmModuleButton;
}
