/*
 * Keeps nothing but a language code, so a copy transfers lang alone, the XML mapping is the base
 * class's own, and an operation passes through without reading or changing anything, whatever its
 * type.
 */
#include "components/forms/trelmlanguagedatacontactform5.h"

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataContactForm5);

TrelmLanguageDataContactForm5::TrelmLanguageDataContactForm5() = default;

TrelmLanguageDataContactForm5::~TrelmLanguageDataContactForm5() = default;

XmlMapping *TrelmLanguageDataContactForm5::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmLanguageDataContactForm5 *>(other))
        lang = source->lang;
    return this;
}

void TrelmLanguageDataContactForm5::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
}

void TrelmLanguageDataContactForm5::applyOperation(ResourceReferenceOperation *operation)
{
    Q_UNUSED(operation)
}
