/*
 * Turns an older frame record into a TrelmDataFrame: the target is created by its registered name,
 * then given the geometry, the hidden languages and the link, and handed to the caller, who owns
 * it.
 */
#include "components/frame/webcompframedata.h"

#include "components/frame/trelmdataframe.h"

QUILLORA_XML_CLASS_NAME(WebCompFrameData);

WebCompFrameData::WebCompFrameData() = default;

WebCompFrameData::~WebCompFrameData() = default;

XmlMapping *WebCompFrameData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFrameData *>(other)) {
        copyBase(*source);
        frame_data = source->frame_data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompFrameData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataFrame::registeredName);
    // Only a typed view of the object that created owns. A null target and one of another class
    // both fail this cast.
    auto *frame = dynamic_cast<TrelmDataFrame *>(created.get());
    if (!frame)
        return nullptr;
    migrateGeometry(frame, OuterKeepRatioSize);
    migrateHiddenLanguages(frame);
    frame->frame_data = frame_data;
    return created;
}

void WebCompFrameData::applyOperation(ResourceReferenceOperation *operation)
{
    WebCompData::applyOperation(operation);
    frame_data.applyOperation(operation);
}

void WebCompFrameData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("frame_data"), &frame_data);
}
