#include "components/media/webcompvideodatav3.h"

#include "components/embedded/webcomphtmldata.h"

QUILLORA_XML_CLASS_NAME(WebCompVideoDataV3);

WebCompVideoDataV3::WebCompVideoDataV3() = default;

WebCompVideoDataV3::~WebCompVideoDataV3() = default;

XmlMapping *WebCompVideoDataV3::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompVideoDataV3 *>(other)) {
        copyBase(*source);
        html_data = source->html_data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompVideoDataV3::migrateComponent(double)
{
    WebCompHTMLData block;
    block.assign(*this);
    block.setPage(page());
    block.html_data.setActive(true);
    block.html_data.setCode(html_data.generateHtml());
    // The markup names the file in the published files folder: attached,
    // it is published with the page and followed when it is replaced.
    if (html_data.link.isFileLink() && !html_data.link.trimmedUrl().isEmpty())
        block.html_data.addAttachedFile(html_data.link.trimmedUrl());
    return block.migrateComponent(MigrationVersion);
}

void WebCompVideoDataV3::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("html_data"), &html_data);
}
