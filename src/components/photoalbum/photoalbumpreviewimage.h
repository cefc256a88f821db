#pragma once

#include <QImage>
#include <QRectF>

// One preview the album's editor object has prepared: the image to draw and
// what it was made for, so that a refresh can tell whether it still fits.
// A plain value record; a key the cache does not hold gives these values.
struct PhotoAlbumPreviewImage
{
    QImage image;
    // In percent of the picture; no area for no crop.
    QRectF crop = QRectF(0, 0, 0, 0);
    int width = -1;
    int height = -1;
    // Degrees.
    int rotation = 0;
};
