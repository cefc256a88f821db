#pragma once

#include "model/site/trelmlanguagedatageneric.h"
#include "model/resources/imageresource.h"

#include <QString>

class TrelmDataGeneric;

// One language's text of an older text component (TrelmDataText): the text
// in the attributed text format and the reference to the image named after
// it. It lives only until its component is converted into the current text
// component, whose per-language record reads the same keys.
class TrelmLanguageDataText : public TrelmLanguageDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmLanguageDataText();
    ~TrelmLanguageDataText() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    // "lang", then "text" and "img_text".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Keeps the text image's name in step with the component (the
    // operation's current element) and hands the image, the links, the
    // glyphs or the words of the text to the operation.
    void applyOperation(ResourceReferenceOperation *operation) override;

    // "zu_" + unid + "_" + language + "_text.png" ("zu_" + unid +
    // "_text.png" without a language); empty without an owner.
    QString imageFileName(const TrelmDataGeneric *owner) const;
    // The words of the text without markup; empty for a text that is not in
    // the current format.
    QString plainText() const;

    QString text;
    ImageResource img_text;
};
