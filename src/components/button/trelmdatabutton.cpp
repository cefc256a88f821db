#include "components/button/trelmdatabutton.h"

#include "components/button/trelmlanguagedatabutton.h"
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

TrelmLanguageDataButton *TrelmDataButton::languageData(const QString &language, bool create)
{
    return dynamic_cast<TrelmLanguageDataButton *>(WysiwygDataGeneric::languageData(
        language, create, TrelmLanguageDataButton::registeredName));
}
