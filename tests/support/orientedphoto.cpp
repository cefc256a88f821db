#include "support/orientedphoto.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QtEndian>

#include <cstdlib>

namespace OrientedPhoto {

namespace {

const QRgb Colours[4] = {qRgb(220, 40, 40), qRgb(40, 200, 40), qRgb(40, 40, 220),
                         qRgb(230, 210, 40)};

void append16(QByteArray &data, quint16 value, bool bigEndian)
{
    uchar bytes[2];
    if (bigEndian)
        qToBigEndian(value, bytes);
    else
        qToLittleEndian(value, bytes);
    data.append(reinterpret_cast<const char *>(bytes), 2);
}

void append32(QByteArray &data, quint32 value, bool bigEndian)
{
    uchar bytes[4];
    if (bigEndian)
        qToBigEndian(value, bytes);
    else
        qToLittleEndian(value, bytes);
    data.append(reinterpret_cast<const char *>(bytes), 4);
}

// Where the stored pixel (x, y) of a picture stored at width × height is
// shown, as the EXIF definition of orientation places the stored rows and
// columns.
QPoint shownAt(int orientation, int x, int y, int width, int height)
{
    switch (orientation) {
    case 2: // the first row at the top, the first column on the right
        return QPoint(width - 1 - x, y);
    case 3: // at the bottom, on the right
        return QPoint(width - 1 - x, height - 1 - y);
    case 4: // at the bottom, on the left
        return QPoint(x, height - 1 - y);
    case 5: // the first row on the left, the first column at the top
        return QPoint(y, x);
    case 6: // on the right, at the top
        return QPoint(height - 1 - y, x);
    case 7: // on the right, at the bottom
        return QPoint(height - 1 - y, width - 1 - x);
    case 8: // on the left, at the bottom
        return QPoint(y, width - 1 - x);
    default:
        return QPoint(x, y);
    }
}

} // namespace

QImage quarters(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, QColor(Colours[0]));
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, QColor(Colours[1]));
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, QColor(Colours[2]));
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth,
                     size.height() - halfHeight, QColor(Colours[3]));
    return image;
}

QColor quarterColour(int quarter)
{
    return QColor(Colours[quarter & 3]);
}

int quarterOf(QRgb pixel)
{
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QRgb colour = Colours[quarter];
        if (std::abs(qRed(pixel) - qRed(colour)) < 40 && std::abs(qGreen(pixel) - qGreen(colour)) < 40
            && std::abs(qBlue(pixel) - qBlue(colour)) < 40)
            return quarter;
    }
    return -1;
}

QList<int> quartersShown(const QImage &image)
{
    const QImage plain = image.convertToFormat(QImage::Format_RGB32);
    const int w = plain.width();
    const int h = plain.height();
    if (w < 2 || h < 2)
        return {};
    QList<int> shown;
    for (const QPoint &middle :
         {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
          QPoint(3 * w / 4, 3 * h / 4)})
        shown.append(quarterOf(plain.pixel(middle)));
    return shown;
}

QImage storedPixels(const QImage &upright, int orientation)
{
    const QImage source = upright.convertToFormat(QImage::Format_RGB32);
    const QSize size = orientation >= 5 && orientation <= 8 ? source.size().transposed()
                                                            : source.size();
    QImage stored(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            stored.setPixel(x, y,
                            source.pixel(shownAt(orientation, x, y, size.width(), size.height())));
    }
    return stored;
}

QByteArray exifPayload(int orientation, bool bigEndian)
{
    QByteArray payload("Exif\0\0", 6);
    payload.append(bigEndian ? "MM" : "II");
    append16(payload, 42, bigEndian);
    append32(payload, 8, bigEndian);
    // The camera's make, then the orientation: a SHORT in the first two
    // bytes of the value field.
    append16(payload, 2, bigEndian);
    append16(payload, 0x010F, bigEndian);
    append16(payload, 2, bigEndian);
    append32(payload, 4, bigEndian);
    payload.append("Cam\0", 4);
    append16(payload, 0x0112, bigEndian);
    append16(payload, 3, bigEndian);
    append32(payload, 1, bigEndian);
    append16(payload, quint16(orientation), bigEndian);
    append16(payload, 0, bigEndian);
    // No further directory.
    append32(payload, 0, bigEndian);
    return payload;
}

QByteArray app1Segment(const QByteArray &payload)
{
    QByteArray segment("\xFF\xE1", 2);
    append16(segment, quint16(payload.size() + 2), true);
    return segment + payload;
}

QByteArray jpeg(const QImage &upright, int orientation, bool bigEndian)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!storedPixels(upright, orientation).save(&buffer, "JPEG", 90))
        return QByteArray();
    // After the start of the image, ahead of the encoder's own segments.
    return encoded.left(2) + app1Segment(exifPayload(orientation, bigEndian)) + encoded.mid(2);
}

bool writeJpeg(const QString &path, const QImage &upright, int orientation)
{
    const QByteArray bytes = jpeg(upright, orientation);
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace OrientedPhoto
