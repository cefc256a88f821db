/*
 * Decodes pictures from memory or from disk within fixed limits. Both public readers wrap their
 * input in a device and hand it to readBounded(), which decodes only once the checks on the data
 * and on the stated size have passed. A null image stands for each kind of failure.
 */
#include "core/foundation/picturedecodingbound.h"

#include "core/foundation/jpegdatabound.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>

namespace {

QImage readBounded(QIODevice *device, const QString &name)
{
    if (!JpegDataBound::admits(device, name))
        return QImage();
    QImageReader reader(device);
    const QSize stated = reader.size();
    // Without a stated size the decoding could not be bounded.
    if (!stated.isValid() || !PictureDecodingBound::admits(name, stated, stated))
        return QImage();
    return reader.read();
}

} // namespace

bool PictureDecodingBound::fits(const QSize &decoded, qint64 decoderBytes)
{
    if (decoded.width() < 0 || decoded.height() < 0 || decoderBytes < 0)
        return false;
    // Widened before multiplying: 65500 × 65500 is 4,290,250,000, too large for a 32-bit int.
    const qint64 pixels = qint64(decoded.width()) * decoded.height();
    // The pixel test comes first, so the subtraction cannot go below zero. A 10000 × 10000 picture
    // takes 400,000,000 bytes and leaves the decoder as many.
    return pixels <= MaximumPixels && decoderBytes <= MaximumBytes - pixels * 4;
}

QString PictureDecodingBound::refusal(const QString &path, const QSize &stated)
{
    return QStringLiteral("%1: the picture states %2 × %3 pixels; a picture needing more than "
                          "%4 pixels or %5 MB to decode is not read")
        .arg(path)
        .arg(stated.width())
        .arg(stated.height())
        .arg(MaximumPixels)
        .arg(MaximumBytes / (1024 * 1024));
}

bool PictureDecodingBound::admits(const QString &path, const QSize &stated, const QSize &decoded,
                                  qint64 decoderBytes)
{
    if (fits(decoded, decoderBytes))
        return true;
    qWarning().noquote() << refusal(path, stated);
    return false;
}

QImage PictureDecodingBound::readData(const QByteArray &bytes, const QString &name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    return readBounded(&buffer, name);
}

QImage PictureDecodingBound::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return readBounded(&file, path);
}
