#include "components/marketitems/marketproductlayout.h"

#include "generation/generationlayoutmetrics.h"

#include <algorithm>

QSize MarketProductLayout::productSize() const
{
    return QSize(prod_width, prod_height);
}

QSize MarketProductLayout::outerSize() const
{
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
    return zone.isNull() ? zone : zone.adjusted(by, by, -by, -by);
}

} // namespace

bool MarketProductLayout::zoneRect(int layoutType, const TrelmDataMarketPlace *data,
                                   GenerationLayoutMetrics *metrics, const QRect &block,
                                   bool hasImage) const
{
    Q_UNUSED(data)
    if (!metrics)
        return true;
    int type = layoutType;
    if ((type == 0 || type == 2) && !hasImage)
        type = 1;

    // Neighbouring zones share their boundary row or column.
    const int titleLine = block.bottom() - prod_title_height;
    const int priceLine = titleLine - 35;
    const QRect titleBand(QPoint(block.left(), titleLine), block.bottomRight());
    const QRect priceBand(QPoint(block.left(), priceLine), QPoint(block.right(), titleLine));
    QRect image;
    QRect description;
    QRect price;
    QRect title;
    switch (type) {
    case 0: {
        const int side = titleLine - block.top();
        const int column = block.left() + side;
        if (block.right() - column + 1 >= 50) {
            image = QRect(block.topLeft(), QPoint(column, titleLine));
            description = QRect(QPoint(column, block.top()), QPoint(block.right(), priceLine));
            price = QRect(QPoint(column, priceLine), QPoint(block.right(), titleLine));
        } else {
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
        image = block;
        break;
    case 3:
        image = block;
        price = priceBand;
        title = titleBand;
        break;
    default:
        image = block;
        description = block;
        price = block;
        title = block;
        break;
    }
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
        const int side = std::max(image.width(), image.height());
        metrics->thumbnailSize = crop_thumb ? 2 * side : side;
    }
    return true;
}
