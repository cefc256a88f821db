#pragma once

#include <QRect>

class TrelmDataMarketPlace;

// The product grid of a market place component: columns and rows, the area
// of the products, the bar of the cart link above them, and the rectangles
// of the last product block laid out and of its zones. Rectangles not set
// are null (0, 0, -1, -1).
class GenerationLayoutMetrics
{
public:
    // Fills the record from the component's content, item count and
    // product design. Rows that would start below the content's bottom
    // edge are not laid out. A product cell of no size gives no columns and
    // no rows.
    void compute(const TrelmDataMarketPlace *data);

    // The product block has a description zone.
    bool hasSecondZone() const { return !descriptionZone.isNull(); }

    int scrollBarWidth = 0;
    // The products need more height than the component has: 18 pixels of
    // width are given up for a scroll bar.
    bool hasScrollBar = false;
    int rowCount = 0;
    int columnCount = 0;
    QRect productsArea;
    QRect cartFieldRect;
    // The size of a product's image, set with each product block's zones.
    int thumbnailSize = 100;
    // Product positions walked by the last computation (filled or not).
    int placedCount = 0;
    QRect blockRect;
    QRect imageZone;
    QRect descriptionZone;
    QRect descriptionTextZone;
    QRect priceZone;
    QRect titleZone;
};
