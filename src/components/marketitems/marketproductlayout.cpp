/*
 * Holds the look of a product block, maps it to and from XML, and turns it into geometry. The
 * constructor sets the font and colours, and reading a file then replaces them through
 * xmlSerialize(). The size methods work from the stored width and height, whereas zoneRect()
 * divides whatever block it is handed and writes the result into the caller's metrics, leaving the
 * layout itself unchanged.
 */
#include "components/marketitems/marketproductlayout.h"

#include "core/serialization/xmlmappingcontext.h"
#include "core/values/gradientdata.h"
#include "components/marketplace/generationlayoutmetrics.h"

#include <QColor>

#include <algorithm>

MarketProductLayout::MarketProductLayout()
    : desc_font_family(QStringLiteral("Arial"))
    , prod_global_bg_gradient(QColor(QStringLiteral("#ffffff")))
    , prod_global_col_border(QColor(QStringLiteral("#9b9b9d")))
    , prod_desc_col_text_1(QColor(QStringLiteral("#333333")))
    , prod_desc_col_subtitle(QColor(QStringLiteral("#333333")))
    , prod_price_col_bg(QColor(QStringLiteral("#db007d")))
    , prod_price_col_text_1(QColor(QStringLiteral("#ffffff")))
    // Dark enough for its white title to read.
    , prod_title_col_bg(QColor(QStringLiteral("#6d6e70")))
    , prod_title_col_text(QColor(QStringLiteral("#ffffff")))
    , col_link_add_to_card(QColor(QStringLiteral("#000000")))
    , col_link_goto_card(QColor(QStringLiteral("#000000")))
{
}

MarketProductLayout::~MarketProductLayout() = default;

// One list of mappings serves both directions, with ctx deciding whether members are read or
// written. The keys are the stored names, so renaming one cuts the link to files already saved.
void MarketProductLayout::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("prod_height"), &prod_height);
    mapInt(ctx, QStringLiteral("prod_width"), &prod_width);
    mapInt(ctx, QStringLiteral("layout_product_type"), &layout_product_type);
    mapInt(ctx, QStringLiteral("prod_global_outer_margin"), &prod_global_outer_margin);
    mapString(ctx, QStringLiteral("desc_font_family"), &desc_font_family);
    mapObject(ctx, QStringLiteral("prod_global_bg_gradient"), &prod_global_bg_gradient);
    mapObject(ctx, QStringLiteral("prod_global_col_border"), &prod_global_col_border);
    mapBool(ctx, QStringLiteral("prod_has_addtocrt_button"), &prod_has_addtocrt_button);
    mapBool(ctx, QStringLiteral("crop_thumb"), &crop_thumb);
    mapInt(ctx, QStringLiteral("prod_img_margin"), &prod_img_margin);
    mapBool(ctx, QStringLiteral("prod_has_shadow"), &prod_has_shadow);
    mapInt(ctx, QStringLiteral("prod_desc_margin"), &prod_desc_margin);
    mapInt(ctx, QStringLiteral("prod_desc_csize_subtitle"), &prod_desc_csize_subtitle);
    mapObject(ctx, QStringLiteral("prod_desc_col_text_1"), &prod_desc_col_text_1);
    mapObject(ctx, QStringLiteral("prod_desc_col_subtitle"), &prod_desc_col_subtitle);
    mapInt(ctx, QStringLiteral("prod_desc_size_text"), &prod_desc_size_text);
    // Limited to reading because it looks at stored elements and may overwrite prod_price_col_bg,
    // which saving must not do.
    if (ctx->isReading())
        readOlderPriceBackground(ctx);
    mapObject(ctx, QStringLiteral("prod_price_col_bg"), &prod_price_col_bg);
    mapObject(ctx, QStringLiteral("prod_price_col_text_1"), &prod_price_col_text_1);
    mapInt(ctx, QStringLiteral("prod_price_size_text"), &prod_price_size_text);
    mapObject(ctx, QStringLiteral("prod_title_col_bg"), &prod_title_col_bg);
    mapObject(ctx, QStringLiteral("prod_title_col_text"), &prod_title_col_text);
    mapInt(ctx, QStringLiteral("prod_title_size_text"), &prod_title_size_text);
    mapInt(ctx, QStringLiteral("prod_title_height"), &prod_title_height);
    mapObject(ctx, QStringLiteral("col_link_add_to_card"), &col_link_add_to_card);
    mapInt(ctx, QStringLiteral("size_link_add_to_card"), &size_link_add_to_card);
    mapObject(ctx, QStringLiteral("col_link_goto_card"), &col_link_goto_card);
    mapInt(ctx, QStringLiteral("size_link_goto_card"), &size_link_goto_card);
    mapBool(ctx, QStringLiteral("display_link_card"), &display_link_card);
    mapBool(ctx, QStringLiteral("display_detailed_description"), &display_detailed_description);
}

void MarketProductLayout::readOlderPriceBackground(XmlMappingContext *ctx)
{
    // Older files kept the price band as a gradient: an element with
    // neither a colour value nor a "col" child. Only such an element is
    // converted; a missing one keeps the current colour, since a gradient
    // made of nothing but its defaults would turn the band transparent.
    const QString key = QStringLiteral("prod_price_col_bg");
    const XmlElement stored = ctx->firstChildElement(key);
    if (stored.isNull() || stored.hasAttribute(QStringLiteral("val"))
        || !stored.firstChildElement(QStringLiteral("col")).isNull())
        return;
    // The gradient is only a temporary, read under the same key. A band from red to blue becomes
    // plain red; when neither colour is valid the current one stays.
    GradientData gradient;
    mapObject(ctx, key, &gradient);
    if (gradient.col1.isValid() || gradient.col2.isValid())
        prod_price_col_bg = gradient.col1;
}

QSize MarketProductLayout::productSize() const
{
    return QSize(prod_width, prod_height);
}

QSize MarketProductLayout::outerSize() const
{
    // The margin counts on both sides: 200 x 150 with a margin of 10 gives 220 x 170.
    return QSize(prod_width + 2 * prod_global_outer_margin,
                 prod_height + 2 * prod_global_outer_margin);
}

int MarketProductLayout::cardLinkHeight() const
{
    return display_link_card ? 25 : 5;
}

namespace {

QRect inset(const QRect &zone, int by)
{
    // A null rectangle marks a zone the layout does not have and must stay null. Shrinking it by 4
    // would give a width of -8, which no longer tests as null.
    return zone.isNull() ? zone : zone.adjusted(by, by, -by, -by);
}

} // namespace

// Splits block into zones for layoutType, which is the argument and not the stored
// layout_product_type. Without metrics nothing is computed, and the result is true either way.
bool MarketProductLayout::zoneRect(int layoutType, const TrelmDataMarketPlace *data,
                                   GenerationLayoutMetrics *metrics, const QRect &block,
                                   bool hasImage) const
{
    Q_UNUSED(data)
    if (!metrics)
        return true;
    int type = layoutType;
    // Types 0 and 2 fall back to the text layout when there is no image; type 3 keeps its image
    // zone regardless.
    if ((type == 0 || type == 2) && !hasImage)
        type = 1;

    // Neighbouring zones share their boundary row or column.
    const int titleLine = block.bottom() - prod_title_height;
    // QRect::bottom() is the last row inside the block. For a block at 0,0 of 300 x 200 and a
    // title height of 30, titleLine is 169 and priceLine 134, so the title covers rows 169 to 199
    // and the price 134 to 169.
    const int priceLine = titleLine - 35;
    const QRect titleBand(QPoint(block.left(), titleLine), block.bottomRight());
    const QRect priceBand(QPoint(block.left(), priceLine), QPoint(block.right(), titleLine));
    QRect image;
    QRect description;
    QRect price;
    QRect title;
    switch (type) {
    case 0: {
        // The image takes a square as high as the space above the title, and the text gets the
        // columns to its right. In the 300 x 200 example column is 169, which leaves 131 columns.
        const int side = titleLine - block.top();
        const int column = block.left() + side;
        if (block.right() - column + 1 >= 50) {
            image = QRect(block.topLeft(), QPoint(column, titleLine));
            description = QRect(QPoint(column, block.top()), QPoint(block.right(), priceLine));
            price = QRect(QPoint(column, priceLine), QPoint(block.right(), titleLine));
        } else {
            // Fewer than 50 columns are left, as with a 200 wide block in that example (31), so
            // the image spans the full width above the price and the description zone stays null.
            image = QRect(block.topLeft(), QPoint(block.right(), priceLine));
            price = priceBand;
        }
        title = titleBand;
        break;
    }
    case 1:
        description = QRect(block.topLeft(), QPoint(block.right(), priceLine));
        price = priceBand;
        title = titleBand;
        break;
    case 2:
        // Only the image is shown; the other three zones stay null.
        image = block;
        break;
    case 3:
        image = block;
        price = priceBand;
        title = titleBand;
        break;
    default:
        // An unknown type gives each zone the whole block, so the zones overlap.
        image = block;
        description = block;
        price = block;
        title = block;
        break;
    }
    // Insets come after the split, so the bands keep their shared boundaries while their contents
    // move inwards; the title gets none.
    price = inset(price, 4);
    description = inset(description, prod_desc_margin);
    image = inset(image, prod_img_margin);

    metrics->blockRect = block;
    metrics->imageZone = image;
    metrics->descriptionZone = description;
    metrics->descriptionTextZone = description;
    metrics->priceZone = price;
    metrics->titleZone = title;
    if (!image.isNull()) {
        // Uses the longer side of the inset image zone: 160 x 90 gives 160, or 320 with
        // crop_thumb. Without an image zone thumbnailSize keeps the value the caller left in it.
        const int side = std::max(image.width(), image.height());
        metrics->thumbnailSize = crop_thumb ? 2 * side : side;
    }
    return true;
}
