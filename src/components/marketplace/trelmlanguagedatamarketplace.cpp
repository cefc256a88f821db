#include "components/marketplace/trelmlanguagedatamarketplace.h"

#include "model/site/resourcereferenceoperation.h"

QUILLORA_REGISTER_XML_CLASS(TrelmLanguageDataMarketPlace);

TrelmLanguageDataMarketPlace::TrelmLanguageDataMarketPlace() = default;

TrelmLanguageDataMarketPlace::~TrelmLanguageDataMarketPlace() = default;

XmlMapping *TrelmLanguageDataMarketPlace::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmLanguageDataMarketPlace *>(other)) {
        lang = source->lang;
        items = source->items;
    }
    return this;
}

void TrelmLanguageDataMarketPlace::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("items"), &items);
}

void TrelmLanguageDataMarketPlace::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    if (operation->type() == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE) {
        for (int i = 0; i < items.size(); ++i) {
            MarketProductTexts entry = items.at(i);
            entry.index = i;
            entry.applyOperation(lang, operation);
        }
        return;
    }
    for (int i = 0; i < items.size(); ++i)
        items[i].applyOperation(QString(), operation);
}

MarketProductTexts TrelmLanguageDataMarketPlace::productTexts(int index) const
{
    return items.value(index);
}
