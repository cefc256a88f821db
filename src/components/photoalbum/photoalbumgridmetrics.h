#pragma once

class QRect;

// The thumbnail grid of a photo album: how many thumbnails fit across and
// down its content, and the offsets that centre the grid. The album fills
// it before it paints itself in the editor and writes its settings and HTML.
class PhotoAlbumGridMetrics
{
public:
    // Each thumbnail takes a square cell of its size plus a margin of half
    // spacingPercent of that size on every side. A cell of no size holds
    // no thumbnail: no columns, no rows.
    void fill(const QRect &contentRect, int thumbnailSize, int spacingPercent);

    int columns = 0;
    int rows = 0;
    int verticalOffset = 0;
    int thumbnailSize = 0;
    int margin = 0;
    int horizontalOffset = 0;
    int extraValue = 0;
    int cellCount = 0;
    bool flag = false;
    int lastValue = 0;
};
