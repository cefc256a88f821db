/*
 * Copies, stores and converts the older Flash record. Conversion first asks the base for a target
 * object, then fills in geometry, hidden languages, file and variables, and hands ownership to the
 * caller.
 */
#include "components/media/webcompflashdata.h"

#include "components/media/trelmdataflash.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(WebCompFlashData);

WebCompFlashData::WebCompFlashData() = default;

WebCompFlashData::~WebCompFlashData() = default;

XmlMapping *WebCompFlashData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFlashData *>(other)) {
        // The base's members go through copyBase, so a member added to this class needs its own
        // line here and in mapData.
        copyBase(*source);
        file = source->file;
        flash_vars = source->flash_vars;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompFlashData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataFlash::registeredName);
    // Only borrows the object, which created still owns. When the target is null or of another
    // type, returning frees whatever was made.
    auto *flash = dynamic_cast<TrelmDataFlash *>(created.get());
    if (!flash)
        return nullptr;
    migrateGeometry(flash, OuterKeepRatioSize);
    migrateHiddenLanguages(flash);
    flash->file = file;
    flash->flash_vars = flash_vars;
    return created;
}

void WebCompFlashData::applyOperation(ResourceReferenceOperation *operation)
{
    WebCompData::applyOperation(operation);
    if (operation)
        operation->visitHyperLink(file, operation->ownerName());
}

void WebCompFlashData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("file"), &file);
    mapObject(ctx, QStringLiteral("flash_vars"), &flash_vars);
}
