#include "help/translatorsearchtext.h"

TranslatorSearchText::TranslatorSearchText() = default;

TranslatorSearchText::~TranslatorSearchText() = default;

void TranslatorSearchText::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("text"), &mText);
}
