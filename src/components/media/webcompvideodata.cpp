/*
 * Copies and stores the older video record, and converts it by passing its generated markup to the
 * custom-HTML block.
 */
#include "components/media/webcompvideodata.h"

#include "components/embedded/webcomphtmldata.h"

QUILLORA_XML_CLASS_NAME(WebCompVideoData);

WebCompVideoData::WebCompVideoData() = default;

WebCompVideoData::~WebCompVideoData() = default;

XmlMapping *WebCompVideoData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompVideoData *>(other)) {
        copyBase(*source);
        html_data = source->html_data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompVideoData::migrateComponent(double)
{
    // Any version gives the same conversion: the markup is built from html_data, and the record
    // itself goes along with it.
    return WebCompHTMLData::migrateCode(*this, html_data.objectEmbedHtml());
}

void WebCompVideoData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("html_data"), &html_data);
}
