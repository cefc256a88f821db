/*
 * Its XML form is a single string list, mapped under the name list_layers.
 */
#include "editor/panels/layerdragdata.h"

LayerDragData::LayerDragData() = default;

LayerDragData::~LayerDragData() = default;

void LayerDragData::xmlSerialize(XmlMappingContext *ctx)
{
    mapStringList(ctx, QStringLiteral("list_layers"), &list_layers);
}
