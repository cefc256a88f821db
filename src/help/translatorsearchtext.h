#pragma once

#include "core/serialization/xmlmapping.h"

// The text of the translation editor's last message search.
class TranslatorSearchText : public XmlMapping
{
public:
    TranslatorSearchText();
    ~TranslatorSearchText() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString mText;
};
