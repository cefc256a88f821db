#pragma once

#include "core/serialization/xmlmapping.h"

#include <QStringList>

// The ids of the rows that a drag inside the layer list carries, each as a
// decimal number.
class LayerDragData : public XmlMapping
{
public:
    LayerDragData();
    ~LayerDragData() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QStringList list_layers;
};
