#include "components/menu/trelmlanguagedatadynmenu.h"

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataDynMenu);

TrelmLanguageDataDynMenu::TrelmLanguageDataDynMenu() = default;

TrelmLanguageDataDynMenu::~TrelmLanguageDataDynMenu() = default;

XmlMapping *TrelmLanguageDataDynMenu::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmLanguageDataDynMenu *>(other)) {
        lang = source->lang;
        data = source->data;
        index_visible_topmenu = source->index_visible_topmenu;
    }
    return this;
}

void TrelmLanguageDataDynMenu::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("data"), &data);
    mapInt(ctx, QStringLiteral("index_visible_topmenu"), &index_visible_topmenu);
}

void TrelmLanguageDataDynMenu::applyOperation(ResourceReferenceOperation *operation)
{
    for (const DynMenuLabel &label : qAsConst(data))
        label.applyOperation(lang, operation);
}
