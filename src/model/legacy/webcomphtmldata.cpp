/*
 * Holds an older custom-HTML record and turns it into a current HTML block. The conversion creates
 * the block by its registered name and copies the geometry, the hidden languages and the HTML data
 * into it; the box style and the per-language records are not carried over.
 */
#include "model/legacy/webcomphtmldata.h"

#include "components/embedded/trelmdatahtml.h"

QUILLORA_REGISTER_XML_CLASS(WebCompHTMLData);

WebCompHTMLData::WebCompHTMLData() = default;

WebCompHTMLData::~WebCompHTMLData() = default;

XmlMapping *WebCompHTMLData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompHTMLData *>(other)) {
        copyBase(*source);
        html_data = source->html_data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompHTMLData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataHtml::registeredName);
    // Fails for null as well as for an object of another class. The block stays owned by created
    // throughout.
    auto *block = dynamic_cast<TrelmDataHtml *>(created.get());
    if (!block)
        return nullptr;
    migrateGeometry(block, OuterKeepRatioSize);
    migrateHiddenLanguages(block);
    block->html_data = html_data;
    return created;
}

void WebCompHTMLData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("html_data"), &html_data);
}
