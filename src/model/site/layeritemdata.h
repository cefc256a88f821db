#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// One entry of a page's layer tree: a layer, or a folder holding further
// entries (linked through id_parent).
class LayerItemData : public XmlMapping
{
    QUILLORA_XML_CLASS

public:
    LayerItemData();
    ~LayerItemData() override;

    // Copies the eight fields; a null other changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString title;
    int id = -1;
    // The folder holding the entry; -1 at the top level.
    int id_parent = -1;
    bool opened = true;
    bool folder = false;
    bool blocked = false;
    bool hidden = false;
    // Entries with the same non-negative number are associated; -1 for none.
    int associated_layer = -1;
};
