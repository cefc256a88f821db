#pragma once

#include "model/site/trelmlanguagedatageneric.h"

// One language of a version-5 contact form: only its language code.
class TrelmLanguageDataContactForm5 : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataContactForm5();
    ~TrelmLanguageDataContactForm5() override;

    // The language code; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang" and nothing else.
    void xmlSerialize(XmlMappingContext *ctx) override;
    // The record holds nothing an operation visits.
    void applyOperation(ResourceReferenceOperation *operation) override;
};
