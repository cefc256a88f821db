/*
 * Copies one blog record into another through the inherited copyRichText(); the cast also refuses
 * a plain WebCompRichTextData, its base class.
 */
#include "components/text/webcompblogdata.h"

QUILLORA_XML_CLASS_NAME(WebCompBlogData);

WebCompBlogData::WebCompBlogData() = default;

WebCompBlogData::~WebCompBlogData() = default;

XmlMapping *WebCompBlogData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompBlogData *>(other))
        copyRichText(*source);
    return this;
}
