#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/site/layeritemdata.h"

// The layer tree of one page as one flat list: each entry is followed by
// the entries inside it, and points at its folder through id_parent.
class LayerListData : public XmlMapping
{
public:
    LayerListData();
    ~LayerListData() override;

    void clear() { items.clear(); }
    // Whether the entry id is hidden itself or lies inside a hidden folder;
    // false for -1 and for an id that no entry has.
    bool isHidden(int id) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

    XmlMappingVector<LayerItemData> items;

private:
    bool isHidden(int id, int depth) const;
};
