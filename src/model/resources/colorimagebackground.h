#pragma once

#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmapping.h"
#include "model/resources/imageresource.h"

class ResourceReferenceOperation;

// A background made of a colour and an image, as styled buttons keep one
// per state.
class ColorImageBackground : public XmlMapping
{
public:
    ColorImageBackground() = default;

    // "color", then "img", as child objects.
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Hands the image to the operation, so that every reference operation
    // over the site also reaches it.
    void accept(ResourceReferenceOperation *operation);

    TrelmColor color;
    ImageResource image;
};
