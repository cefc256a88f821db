#include "components/anchor/trelmdataanchor.h"

QUILLORA_REGISTER_XML_CLASS(TrelmDataAnchor);

TrelmDataAnchor::TrelmDataAnchor()
{
    geometry.size = QSize(100, 30);
}

TrelmDataAnchor::~TrelmDataAnchor() = default;

void TrelmDataAnchor::mapData(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("anchor_name"), &anchor_name);
}

bool TrelmDataAnchor::hasContent() const
{
    return !anchor_name.isEmpty();
}
