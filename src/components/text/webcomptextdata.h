#pragma once

#include "components/text/textsettings.h"
#include "model/legacy/webcompdata.h"

#include <memory>

class TrelmDataRichText;

// The older record of the text component: per language a Qt rich-text
// HTML text (LanguageDependantDataText) and the text settings. Opening its
// page turns it into current text data, each language's text laid out at
// the width it has in the new component and stored as its markup. The
// older rich-text record converts through it as well.
class WebCompTextData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompTextData();
    ~WebCompTextData() override;

    // Member by member, the page and per-language records included; null
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // convertToRichText() in plain mode.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // "LanguageDependantDataText".
    const char *languageDataClassName() const override;
    // "data".
    void mapData(XmlMappingContext *ctx) override;

    // Current text data at the same place with the box style (colours that
    // do not resolve made transparent black), the link colours, margin and
    // marquee of "data", and every language's text laid out at the width
    // of the new component's text area; null for another version than the
    // older records' one. Plain mode turns each line break into an empty
    // paragraph; rich mode (for texts rebuilt from older rich-text markup)
    // also marks colours as hexadecimal, rounds point sizes and stores the
    // rewritten texts back into the variants, but leaves a whole HTML
    // document ("<html…") as it stands.
    std::unique_ptr<TrelmDataRichText> convertToRichText(double version, bool richMode);

    TextSettings data;
};
