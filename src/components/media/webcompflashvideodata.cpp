/*
 * Copies, stores and converts the older Flash video record. The base supplies the target and
 * places it, and the nested data object then fills the new player's settings.
 */
#include "components/media/webcompflashvideodata.h"

#include "components/media/trelmdatavideo.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(WebCompFlashVideoData);

WebCompFlashVideoData::WebCompFlashVideoData() = default;

WebCompFlashVideoData::~WebCompFlashVideoData() = default;

XmlMapping *WebCompFlashVideoData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFlashVideoData *>(other)) {
        copyBase(*source);
        data = source->data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompFlashVideoData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataVideo::registeredName);
    // The typed pointer is for filling in the player; created keeps ownership until it is
    // returned, and frees the object on the early exit.
    auto *player = dynamic_cast<TrelmDataVideo *>(created.get());
    if (!player)
        return nullptr;
    migrateGeometry(player, OuterKeepRatioSize);
    migrateHiddenLanguages(player);
    data.migrateInto(player->data);
    return created;
}

void WebCompFlashVideoData::applyOperation(ResourceReferenceOperation *operation)
{
    WebCompData::applyOperation(operation);
    // The base is called even with a null operation; the test is needed because ownerName() is
    // called on it here.
    if (operation)
        operation->visitHyperLink(data.file, operation->ownerName());
}

void WebCompFlashVideoData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("data"), &data);
}
