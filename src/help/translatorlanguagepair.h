#pragma once

#include "core/serialization/xmlmapping.h"

// The pair of languages the translation editor last worked with: the one
// being translated and the one shown beside it.
class TranslatorLanguagePair : public XmlMapping
{
public:
    TranslatorLanguagePair();
    ~TranslatorLanguagePair() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString mLang1;
    QString mLang2;
};
