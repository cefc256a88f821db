#pragma once

#include "widgets/editors/imagepublicationrecord.h"

// One product of a market place component.
//
// Only what the product grid reads is here so far; prices, options, stock
// and the stored form come with the market place component.
class MarketItem
{
public:
    // The product's thumbnail names a source image.
    bool hasImage() const { return th_img.hasReference(); }

    // The product's image source and its published thumbnail.
    ImagePublicationRecord th_img;
};
