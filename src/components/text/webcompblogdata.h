#pragma once

#include "components/text/webcomprichtextdata.h"

// The older record of a text block of the blog feature: stored and
// converted exactly as an older rich text.
class WebCompBlogData : public WebCompRichTextData
{
    QUILLORA_XML_CLASS

public:
    WebCompBlogData();
    ~WebCompBlogData() override;

    // Member by member; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
};
