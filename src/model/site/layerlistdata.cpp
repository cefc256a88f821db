#include "model/site/layerlistdata.h"

LayerListData::LayerListData() = default;

LayerListData::~LayerListData() = default;

bool LayerListData::isHidden(int id) const
{
    // -1 is a component on no layer; an entry read without an id must not
    // hide every such component from the page.
    if (id == -1)
        return false;
    return isHidden(id, 0);
}

bool LayerListData::isHidden(int id, int depth) const
{
    // A page file whose parent links form a loop must not hang the page
    // writer: no real tree is deeper than it has entries.
    if (depth > items.size())
        return false;
    for (const LayerItemData &item : items) {
        if (item.id != id)
            continue;
        if (item.hidden)
            return true;
        if (item.id_parent == -1)
            return false;
        if (isHidden(item.id_parent, depth + 1))
            return true;
    }
    return false;
}

void LayerListData::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("items"), &items);
}
