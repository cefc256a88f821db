/*
 * Copies, stores and converts the older sound record, whose own settings all sit in one data
 * object. Copying, mapping and conversion therefore pass that object on whole, and only the
 * reference walk reaches inside it for the file.
 */
#include "components/media/webcompflashsounddata.h"

#include "components/media/trelmdatasound.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_XML_CLASS_NAME(WebCompFlashSoundData);

WebCompFlashSoundData::WebCompFlashSoundData() = default;

WebCompFlashSoundData::~WebCompFlashSoundData() = default;

XmlMapping *WebCompFlashSoundData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFlashSoundData *>(other)) {
        copyBase(*source);
        data = source->data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompFlashSoundData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataSound::registeredName);
    // The cast also gives null for an empty created, so this one test covers both a target that
    // was not made and one of the wrong class.
    auto *player = dynamic_cast<TrelmDataSound *>(created.get());
    if (!player)
        return nullptr;
    migrateGeometry(player, OuterKeepRatioSize);
    migrateHiddenLanguages(player);
    // Geometry and languages belong to the component, while this fills its nested settings.
    data.migrateInto(player->data);
    return created;
}

void WebCompFlashSoundData::applyOperation(ResourceReferenceOperation *operation)
{
    WebCompData::applyOperation(operation);
    if (operation)
        operation->visitHyperLink(data.file, operation->ownerName());
}

void WebCompFlashSoundData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("data"), &data);
}
