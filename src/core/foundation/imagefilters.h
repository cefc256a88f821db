#pragma once

#include "core/foundation/imageprocessingoptions.h"

#include <QImage>
#include <QString>

// Image scaling, rotation, cropping and writing for the editor and the
// published site. Everything works on its arguments only and may run on any thread.
namespace ImageFilters {

// Applies the options to image in place and writes or copies the output file
// when one is set. False for a null image, and when the output could not be written.
bool processImage(QImage &image, const ImageProcessingOptions &options);

bool isAnimatedGif(const QString &path);
// The format in which an imported picture is stored: gif, jpeg or png.
QString outputImageFormat(const QString &readerFormat);
// The file suffix of a format ("jpeg" gives "jpg").
QString normalizedImageSuffix(const QString &format);
// The writer format of a file suffix ("jpg" gives "jpeg").
QString imageFormatForSuffix(const QString &suffix);

} // namespace ImageFilters
