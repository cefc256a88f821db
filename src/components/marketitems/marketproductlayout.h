#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/values/trelmcolor.h"

#include <QRect>
#include <QSize>
#include <QString>

class GenerationLayoutMetrics;
class TrelmDataMarketPlace;

// The design of a market place's product block: its size, the margin of
// its grid cell, the arrangement of its zones, their insets, colours and
// text sizes, and the switches of the cart button and link, the shadow, the
// thumbnail cropping and the detailed description. The component stores it
// under "design"; its fields are read and written directly.
class MarketProductLayout : public XmlMapping
{
public:
    MarketProductLayout();
    MarketProductLayout(const MarketProductLayout &) = default;
    MarketProductLayout &operator=(const MarketProductLayout &) = default;
    ~MarketProductLayout() override;

    // The 29 fields in their stored order. Reading also takes the price
    // band background of older files, stored as a gradient.
    void xmlSerialize(XmlMappingContext *ctx) override;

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
    // its thumbnail size from the image zone's larger side (doubled when
    // thumbnails are cropped). Always true.
    bool zoneRect(int layoutType, const TrelmDataMarketPlace *data,
                  GenerationLayoutMetrics *metrics, const QRect &block, bool hasImage) const;

    int prod_height = 135;
    int prod_width = 240;
    int layout_product_type = 0;
    int prod_global_outer_margin = 6;
    QString desc_font_family;
    TrelmColor prod_global_bg_gradient;
    TrelmColor prod_global_col_border;
    bool prod_has_addtocrt_button = true;
    bool crop_thumb = true;
    int prod_img_margin = 0;
    bool prod_has_shadow = false;
    int prod_desc_margin = 6;
    int prod_desc_csize_subtitle = 15;
    TrelmColor prod_desc_col_text_1;
    TrelmColor prod_desc_col_subtitle;
    int prod_desc_size_text = 11;
    TrelmColor prod_price_col_bg;
    TrelmColor prod_price_col_text_1;
    int prod_price_size_text = 12;
    TrelmColor prod_title_col_bg;
    TrelmColor prod_title_col_text;
    int prod_title_size_text = 15;
    // The title band covers this many rows plus one; it is drawn only when
    // the value is above 0.
    int prod_title_height = 25;
    TrelmColor col_link_add_to_card;
    int size_link_add_to_card = 12;
    TrelmColor col_link_goto_card;
    int size_link_goto_card = 11;
    bool display_link_card = true;
    bool display_detailed_description = false;

private:
    void readOlderPriceBackground(XmlMappingContext *ctx);
};
