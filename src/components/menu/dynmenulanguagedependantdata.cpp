/*
 * Carries one language's labels and the index of the last top-level entry shown through copying
 * and XML, on top of what the base class maps.
 */
#include "components/menu/dynmenulanguagedependantdata.h"

QUILLORA_XML_CLASS_NAME(DynMenuLanguageDependantData);

DynMenuLanguageDependantData::DynMenuLanguageDependantData() = default;

DynMenuLanguageDependantData::~DynMenuLanguageDependantData() = default;

XmlMapping *DynMenuLanguageDependantData::copyFrom(const XmlMapping *other)
{
    // A source of another type gives null here as well and leaves this record unchanged; the
    // return value is this record either way.
    if (const auto *source = dynamic_cast<const DynMenuLanguageDependantData *>(other)) {
        setLanguage(source->language());
        data = source->data;
        index_visible_topmenu = source->index_visible_topmenu;
    }
    return this;
}

void DynMenuLanguageDependantData::xmlSerialize(XmlMappingContext *ctx)
{
    LanguageDependantData::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("data"), &data);
    mapInt(ctx, QStringLiteral("index_visible_topmenu"), &index_visible_topmenu);
}

bool DynMenuLanguageDependantData::isEmpty() const
{
    return false;
}

int DynMenuLanguageDependantData::compare(const LanguageDependantData *other) const
{
    // The answer is the same even when a record is compared with itself.
    Q_UNUSED(other)
    return -1;
}

void DynMenuLanguageDependantData::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}
