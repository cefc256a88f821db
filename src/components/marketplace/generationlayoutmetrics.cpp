/*
 * Works out the product grid in two passes: first the column and row counts, with or without a
 * scroll bar, then a walk over the cells that has the design compute the zones of each product.
 * The walk overwrites the same rectangles for each block, so they describe the last one
 * afterwards.
 */
#include "components/marketplace/generationlayoutmetrics.h"

#include "components/marketitems/marketproductlayout.h"
#include "components/marketplace/trelmdatamarketplace.h"

#include <algorithm>

namespace {
const int ScrollBarWidth = 18;
}

void GenerationLayoutMetrics::compute(const TrelmDataMarketPlace *data)
{
    // Without data the record keeps its previous values.
    if (!data)
        return;
    const QRect content = data->contentRect();
    const MarketProductLayout &layout = data->design;
    const int itemCount = data->market_items.count();
    const int header = layout.cardLinkHeight();
    const QSize cell = layout.outerSize();
    const int margin = layout.prod_global_outer_margin;

    scrollBarWidth = ScrollBarWidth;
    hasScrollBar = false;
    int width = content.width();
    int columns = 0;
    int rows = 0;
    // A cell of no size would be divided by; it holds no product.
    if (cell.width() > 0 && cell.height() > 0) {
        columns = std::max(1, width / cell.width());
        // Rounds up: 10 items in 3 columns need 4 rows.
        rows = (itemCount + columns - 1) / columns;
        if (header + cell.height() * rows > content.height()) {
            hasScrollBar = true;
            width -= ScrollBarWidth;
            columns = std::max(1, width / cell.width());
        }
        // Two items where three would fit give two columns, which are then centred. No items give
        // no columns, and the walk is skipped.
        columns = std::min(columns, itemCount);
    }
    // With a width of 800 and three cells of 252, 44 pixels remain and the grid starts 22 from the
    // left.
    const int offset = std::max(0, (width - cell.width() * columns) / 2);

    rowCount = rows;
    columnCount = columns;
    productsArea = QRect(QPoint(content.left() + offset, content.top() + header),
                         QPoint(content.left() + width - 1, content.bottom()));

    cartFieldRect = QRect();
    if (layout.display_link_card) {
        // The bar starts at the content's left edge and ends above the
        // last column, or at the product area's right edge.
        const int barWidth = itemCount < 1
            ? content.width()
            : std::min(cell.width() * columns + productsArea.left() - content.left(),
                       productsArea.width());
        cartFieldRect = QRect(content.left(), content.top(), barWidth, header);
    }

    placedCount = 0;
    int index = 0;
    int y = content.top() + header;
    if (columns > 0) {
        while (index < itemCount && y < content.bottom()) {
            int x = productsArea.left();
            for (int column = 0; column < columns; ++column) {
                if (index < itemCount) {
                    const QRect block(QPoint(x + margin, y + margin), layout.productSize());
                    layout.zoneRect(layout.layout_product_type, data, this, block,
                                    data->market_items.items.at(index).hasImage());
                    x += blockRect.width();
                }
                // Empty cells at the end of a row count too: 10 items in 3 columns end at 12 when
                // all rows fit.
                ++index;
            }
            y += blockRect.height();
        }
    }
    placedCount = index;
}
