/*
 * Maps the language code by which a component's record is looked up.
 */
#include "core/serialization/wysiwyglanguagedata.h"

WysiwygLanguageData::~WysiwygLanguageData() = default;

void WysiwygLanguageData::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("lang"), &lang);
}
