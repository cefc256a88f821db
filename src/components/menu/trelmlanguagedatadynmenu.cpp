/*
 * Holds one language's menu labels as a flat list whose positions follow the entry tree's
 * pre-order, plus the index of the last entry fitting the bar. Filling gaps from another language
 * therefore works position by position.
 */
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

bool TrelmLanguageDataDynMenu::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    const auto *other = dynamic_cast<const TrelmLanguageDataDynMenu *>(&source);
    if (!other)
        return false;
    // Settled before the loop, because a label taken from the source would otherwise count as the
    // record's own.
    bool ownLabels = false;
    for (const DynMenuLabel &label : qAsConst(data))
        ownLabels = ownLabels || !label.label().trimmed().isEmpty();
    bool taken = false;
    for (int i = 0; i < other->data.count(); ++i) {
        const DynMenuLabel &offered = other->data.at(i);
        if (offered.label().trimmed().isEmpty())
            continue;
        if (i >= data.count()) {
            // Blank offers are skipped, so the list may be more than one short: with one label
            // here and a source of A, blank, C, position 2 first needs a blank at 1 so that C
            // stays with its entry.
            while (data.count() < i)
                data.append(DynMenuLabel());
            data.append(offered);
            taken = true;
        } else if (data.at(i).label().trimmed().isEmpty()) {
            data[i] = offered;
            taken = true;
        }
    }
    // The source's index was found for its labels; a record that already had some keeps its own.
    if (taken && !ownLabels)
        index_visible_topmenu = other->index_visible_topmenu;
    return taken;
}
