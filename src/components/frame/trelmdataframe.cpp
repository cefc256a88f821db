#include "components/frame/trelmdataframe.h"

QUILLORA_REGISTER_XML_CLASS(TrelmDataFrame);

TrelmDataFrame::TrelmDataFrame()
{
    geometry.size = QSize(100, 100);
}

TrelmDataFrame::~TrelmDataFrame() = default;

void TrelmDataFrame::mapData(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("comp_desc"), &comp_desc);
    mapObject(ctx, QStringLiteral("frame_data"), &frame_data);
    mapBool(ctx, QStringLiteral("enabled_preview"), &enabled_preview);
}

void TrelmDataFrame::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    frame_data.applyOperation(operation);
}

bool TrelmDataFrame::isEmbeddedObject() const
{
    return true;
}

bool TrelmDataFrame::hasContent() const
{
    return frame_data.link.isDefined();
}

bool TrelmDataFrame::hasLink() const
{
    return hasContent();
}

bool TrelmDataFrame::isPreviewEnabled() const
{
    return frame_data.link.isWebLink() && enabled_preview;
}

QString TrelmDataFrame::frameName() const
{
    QString name = (comp_desc.isEmpty() ? unid : comp_desc).trimmed();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.replace(QLatin1Char('#'), QLatin1Char('_'));
    // Through 8-bit text: what Latin-1 cannot hold becomes "?", and the name
    // ends at a NUL character.
    const QByteArray bytes = name.toLatin1();
    return QStringLiteral("frm-") + QString::fromLatin1(bytes.constData());
}
