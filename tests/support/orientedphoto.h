#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

// Photos as cameras and phones save them: the pixels as the sensor gave
// them and an EXIF block naming the orientation (1 to 8) that shows them
// upright. The stored pixels are mapped here from the EXIF definition of
// each orientation, pixel by pixel, independently of the program's code.
namespace OrientedPhoto {

// The upright picture: four quarters of distinct colours, in the order
// top left, top right, bottom left, bottom right.
QImage quarters(const QSize &size);
QColor quarterColour(int quarter);
// The quarter whose colour the pixel shows, -1 when it is near none.
int quarterOf(QRgb pixel);
// The quarters image shows at the middle of each of its quarters, in the
// order above: {0, 1, 2, 3} for a picture shown upright.
QList<int> quartersShown(const QImage &image);

// The pixels stored for upright with orientation: shown as the EXIF
// orientation says, they are upright again.
QImage storedPixels(const QImage &upright, int orientation);
// The payload of an APP1 segment naming orientation, in the TIFF block's
// big or little byte order, after another entry of the first directory.
QByteArray exifPayload(int orientation, bool bigEndian = false);
// The payload as one APP1 segment, its marker and length included.
QByteArray app1Segment(const QByteArray &payload);
// A JPEG as a camera writes it: storedPixels(upright, orientation) encoded,
// with the EXIF block right after the start of the image.
QByteArray jpeg(const QImage &upright, int orientation, bool bigEndian = false);
// The same written to path; false when it could not be.
bool writeJpeg(const QString &path, const QImage &upright, int orientation);

} // namespace OrientedPhoto
