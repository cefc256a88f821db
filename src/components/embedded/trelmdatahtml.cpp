#include "components/embedded/trelmdatahtml.h"

QUILLORA_REGISTER_XML_CLASS(TrelmDataHtml);

TrelmDataHtml::TrelmDataHtml()
{
    geometry.size = QSize(100, 100);
}

TrelmDataHtml::~TrelmDataHtml() = default;

void TrelmDataHtml::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("html_data"), &html_data);
    mapString(ctx, QStringLiteral("html_desc"), &html_desc);
    mapBool(ctx, QStringLiteral("enabled_preview"), &enabled_preview);
}

void TrelmDataHtml::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    html_data.applyOperation(operation);
}

bool TrelmDataHtml::isEmbeddedObject() const
{
    return true;
}

bool TrelmDataHtml::hasContent() const
{
    return html_data.isActive();
}
