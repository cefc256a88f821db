/*
 * Maps an older album picture's description and tooltip to the XML strings of the same names.
 */
#include "components/photoalbum/photoalbumtextitem.h"

PhotoAlbumTextItem::PhotoAlbumTextItem() = default;

PhotoAlbumTextItem::~PhotoAlbumTextItem() = default;

void PhotoAlbumTextItem::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("description"), &m_description);
    mapString(ctx, QStringLiteral("tooltip"), &m_tooltip);
}
