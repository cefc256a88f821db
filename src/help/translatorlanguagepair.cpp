#include "help/translatorlanguagepair.h"

TranslatorLanguagePair::TranslatorLanguagePair() = default;

TranslatorLanguagePair::~TranslatorLanguagePair() = default;

void TranslatorLanguagePair::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("lang1"), &mLang1);
    mapString(ctx, QStringLiteral("lang2"), &mLang2);
}
