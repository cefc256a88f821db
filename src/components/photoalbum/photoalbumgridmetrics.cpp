/*
 * Fits whole square cells into the content and halves the left-over pixels to centre the grid.
 */
#include "components/photoalbum/photoalbumgridmetrics.h"

#include <QRect>

void PhotoAlbumGridMetrics::fill(const QRect &contentRect, int thumbnailSize, int spacingPercent)
{
    const int width = contentRect.width();
    const int height = contentRect.height();
    this->thumbnailSize = thumbnailSize;
    // 100 pixels at 15 percent give 7.5, cut to 7: cells of 114, so a width of 500 takes 4
    // columns, offset 22.
    margin = int(double(thumbnailSize) * spacingPercent / 100.0 * 0.5);
    const int cell = thumbnailSize + 2 * margin;
    columns = cell > 0 ? width / cell : 0;
    rows = cell > 0 ? height / cell : 0;
    verticalOffset = (height - rows * cell) / 2;
    horizontalOffset = (width - columns * cell) / 2;
    extraValue = 0;
    cellCount = columns * rows;
    flag = false;
}
