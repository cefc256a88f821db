/*
 * Reads the older anchor record and builds a current anchor from it. The record stays as it is:
 * migration fills a new object.
 */
#include "components/anchor/webcompanchordata.h"

#include "components/anchor/trelmdataanchor.h"

QUILLORA_XML_CLASS_NAME(WebCompAnchorData);

WebCompAnchorData::WebCompAnchorData() = default;

WebCompAnchorData::~WebCompAnchorData() = default;

XmlMapping *WebCompAnchorData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompAnchorData *>(other)) {
        copyBase(*source);
        anchor_name = source->anchor_name;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompAnchorData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataAnchor::registeredName);
    // Only a typed view of the new object, which created still owns. If the target is missing or
    // of another class, created frees it and the caller gets null.
    auto *anchor = dynamic_cast<TrelmDataAnchor *>(created.get());
    if (!anchor)
        return nullptr;
    migrateGeometry(anchor, OuterKeepRatioSize);
    migrateHiddenLanguages(anchor);
    anchor->anchor_name = anchor_name;
    return created;
}

void WebCompAnchorData::mapData(XmlMappingContext *ctx)
{
    // The same key as in TrelmDataAnchor, so the name is stored alike in both records.
    mapString(ctx, QStringLiteral("anchor_name"), &anchor_name);
}
