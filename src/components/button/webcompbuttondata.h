#pragma once

#include "components/button/buttonstyleproperties.h"
#include "components/text/webcomprichtextdata.h"
#include "model/values/hyperlink.h"
#include "model/resources/imageresource.h"

#include <QString>

// The oldest button record: per language a label (LanguageDependantDataButton),
// the look of the label and of the pointer states, a link and one
// background image per state. Opening its page turns it into a current
// button, through an older styled button record filled from it.
class WebCompButtonData : public WebCompRichTextData
{
    QUILLORA_XML_CLASS

public:
    // Margin 0.
    WebCompButtonData();
    ~WebCompButtonData() override;

    // Member by member, the page and per-language records included; null
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Whatever the version: a uniform button without shadow carrying the
    // link, label style, normal colours and image, the over and active
    // looks where they are enabled, and every language's label decoded.
    // The record is left unchanged.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // "LanguageDependantDataButton".
    const char *languageDataClassName() const override;
    // The rich-text elements, then "link", "style" and "image0" to
    // "image2"; an image without a name is not written.
    void mapData(XmlMappingContext *ctx) override;

    // The label text with its decimal character references ("&#66;", also
    // without the ";") decoded and "&nbsp;" made a blank. Other named
    // references, a reference without digits or with too many, and an "&"
    // among the last three characters stay as written.
    static QString decodeHtmlEntities(const QString &text);

    HyperLink link;
    ButtonStyleProperties style;
    ImageResource image0;
    ImageResource image1;
    ImageResource image2;
};
