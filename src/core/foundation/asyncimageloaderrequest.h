#pragma once

#include <QRectF>
#include <QSize>
#include <QString>

// One image for AsyncImageLoader to load: a plain value record.
struct AsyncImageLoaderRequest
{
    // Handed back with the image.
    QString key;
    // Absolute path of the image file.
    QString filePath;
    // A component below 1 means no target size.
    QSize size = QSize(-1, -1);
    // 0 stretched to size, 1 fitted inside keeping the ratio, 2 filling it
    // keeping the ratio with the overflow cropped.
    int aspectRatioMode = 1;
    // In percent of the image; used when its width and height are above 0.
    QRectF crop = QRectF(0, 0, 0, 0);
    // Degrees; used when not 0.
    int rotation = 0;
};
