#pragma once

// Entries of a page's layer tree as the tests of the layer model, the
// layers dock and the scene write them.

#include "model/site/layeritemdata.h"
#include "model/site/layerlistdata.h"

#include <QList>

inline LayerItemData layerEntry(int id, int parent = -1, bool folder = false, bool hidden = false,
                                bool blocked = false, int association = -1)
{
    LayerItemData data;
    data.id = id;
    data.id_parent = parent;
    data.folder = folder;
    data.hidden = hidden;
    data.blocked = blocked;
    data.associated_layer = association;
    data.title = QStringLiteral("entry %1").arg(id);
    return data;
}

// The flat list a page stores: each entry followed by those inside it.
inline LayerListData layerTree(const QList<LayerItemData> &entries)
{
    LayerListData layers;
    for (const LayerItemData &item : entries)
        layers.items.append(item);
    return layers;
}
