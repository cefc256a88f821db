/*
 * Copies and maps the fields of one layer entry. A new field has to be added to both copyFrom and
 * xmlSerialize, or it is lost in copies or in the XML.
 */
#include "model/site/layeritemdata.h"

QUILLORA_XML_CLASS_NAME(LayerItemData);

LayerItemData::LayerItemData() = default;

LayerItemData::~LayerItemData() = default;

XmlMapping *LayerItemData::copyFrom(const XmlMapping *other)
{
    const auto *item = dynamic_cast<const LayerItemData *>(other);
    // The cast also gives null for an object of another type, so both that case and a null other
    // go to the base class.
    if (!item)
        return XmlMapping::copyFrom(other);
    if (item != this) {
        title = item->title;
        id = item->id;
        id_parent = item->id_parent;
        opened = item->opened;
        folder = item->folder;
        blocked = item->blocked;
        hidden = item->hidden;
        associated_layer = item->associated_layer;
    }
    return this;
}

void LayerItemData::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("id_parent"), &id_parent);
    mapInt(ctx, QStringLiteral("id"), &id);
    mapBool(ctx, QStringLiteral("opened"), &opened);
    mapBool(ctx, QStringLiteral("folder"), &folder);
    mapString(ctx, QStringLiteral("title"), &title);
    mapBool(ctx, QStringLiteral("blocked"), &blocked);
    mapBool(ctx, QStringLiteral("hidden"), &hidden);
    mapInt(ctx, QStringLiteral("associated_layer"), &associated_layer);
}
