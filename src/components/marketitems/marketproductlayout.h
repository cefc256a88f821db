#pragma once

#include <QRect>
#include <QSize>

class GenerationLayoutMetrics;
class TrelmDataMarketPlace;

// The design of a market place's product block: its size, the margin of
// its grid cell, the arrangement of its zones and their insets.
//
// Only what the product grid reads is here so far; the stored form, the
// colours and the texts' settings come with the market items.
class MarketProductLayout
{
public:
    // (prod_width, prod_height).
    QSize productSize() const;
    // The grid cell: the block plus its outer margin on every side.
    QSize outerSize() const;
    // The band above the grid: 25 with the cart link, else 5.
    int cardLinkHeight() const;
    bool cropThumbnail() const { return crop_thumb; }

    // Sets the record's block rectangle to block and its zones for the
    // layout type (0 image and description, 1 description only, 2 image
    // only, 3 image, title and price), inset by the design's margins, and
    // its thumbnail size from the image zone. Always true.
    bool zoneRect(int layoutType, const TrelmDataMarketPlace *data,
                  GenerationLayoutMetrics *metrics, const QRect &block, bool hasImage) const;

    int prod_height = 135;
    int prod_width = 240;
    int layout_product_type = 0;
    int prod_global_outer_margin = 6;
    bool crop_thumb = true;
    int prod_img_margin = 0;
    int prod_desc_margin = 6;
    int prod_title_height = 25;
    bool display_link_card = true;
};
