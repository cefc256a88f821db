/*
 * Copies and stores the older sound record, and converts it by passing its generated markup to the
 * custom-HTML block.
 */
#include "components/media/webcompsounddata.h"

#include "components/embedded/webcomphtmldata.h"

QUILLORA_XML_CLASS_NAME(WebCompSoundData);

WebCompSoundData::WebCompSoundData() = default;

WebCompSoundData::~WebCompSoundData() = default;

XmlMapping *WebCompSoundData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompSoundData *>(other)) {
        copyBase(*source);
        html_data = source->html_data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompSoundData::migrateComponent(double)
{
    // The version plays no part in the result. With no link defined the markup is an empty string,
    // which is still passed on.
    return WebCompHTMLData::migrateCode(*this, html_data.objectEmbedHtml());
}

void WebCompSoundData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("html_data"), &html_data);
}
