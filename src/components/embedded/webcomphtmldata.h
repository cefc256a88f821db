#pragma once

#include "model/legacy/webcompdata.h"
#include "model/legacy/htmlcodedata.h"

// The older record of the custom-HTML block; opening its page turns it into
// a current custom-HTML block. The older video and sound records convert
// through it as well.
class WebCompHTMLData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompHTMLData();
    ~WebCompHTMLData() override;

    // Member by member, the page and per-language records included; null
    // or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A block at the same place and size with the same code, attached files
    // and switch, without the box style.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // "html_data". The attached files are no references of the record.
    void mapData(XmlMappingContext *ctx) override;

    // The block that replaces an older record whose content is written as
    // code: source's place and size, the code active, and the files its
    // markers name attached.
    static std::unique_ptr<XmlMapping> migrateCode(const WebCompData &source,
                                                   const QString &code);

    HtmlCodeData html_data;
};
