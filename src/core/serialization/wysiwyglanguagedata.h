#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// Base of a component's per-language records: the language code, stored
// first as "lang". Concrete record classes register their own class names.
class WysiwygLanguageData : public XmlMapping
{
public:
    WysiwygLanguageData() = default;
    ~WysiwygLanguageData() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString lang;
};
