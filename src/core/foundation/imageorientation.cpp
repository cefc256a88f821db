/*
 * Finds the orientation entry in a JPEG's EXIF data, translates its number into Qt's
 * transformation flags and applies those flags to images or sizes. A file is opened, its header
 * segments are walked up to the first scan, and each APP1 payload is searched until one holds the
 * entry. Reading and clearing share that search, so both act on the same bytes. Input that is cut
 * short or malformed ends as no transformation. Nothing is kept between calls.
 */
#include "core/foundation/imageorientation.h"

#include "core/foundation/jpegheaderreader.h"

#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <QTransform>
#include <QtEndian>

namespace {

constexpr uchar App1 = 0xE1;

constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ShortType = 3;
constexpr int ExifHeaderLength = 6;
constexpr int TiffHeaderLength = 8;
// Tag at byte 0, type at 2, count at 4 and value at 8.
constexpr int EntryLength = 12;

// The TIFF block's numbers, in its own byte order.
class TiffBlock
{
public:
    TiffBlock(const uchar *data, quint32 size, bool bigEndian)
        : m_data(data)
        , m_size(size)
        , m_bigEndian(bigEndian)
    {
    }

    quint32 size() const { return m_size; }
    // Both read within the block: callers check offset + 2 or 4 <= size().
    quint16 read16(quint32 offset) const
    {
        return m_bigEndian ? qFromBigEndian<quint16>(m_data + offset)
                           : qFromLittleEndian<quint16>(m_data + offset);
    }
    quint32 read32(quint32 offset) const
    {
        return m_bigEndian ? qFromBigEndian<quint32>(m_data + offset)
                           : qFromLittleEndian<quint32>(m_data + offset);
    }

private:
    const uchar *m_data;
    quint32 m_size;
    bool m_bigEndian;
};

} // namespace

// Qt builds the turns from three flags: 180 is mirror plus flip, and 270 is those two plus the
// quarter turn. applied() and swapsSides() rely on this and test single flags.
ImageOrientation::Transformations ImageOrientation::fromExifValue(int value)
{
    switch (value) {
    case 2:
        return QImageIOHandler::TransformationMirror;
    case 3:
        return QImageIOHandler::TransformationRotate180;
    case 4:
        return QImageIOHandler::TransformationFlip;
    case 5:
        return QImageIOHandler::TransformationFlipAndRotate90;
    case 6:
        return QImageIOHandler::TransformationRotate90;
    case 7:
        return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8:
        return QImageIOHandler::TransformationRotate270;
    default:
        return QImageIOHandler::TransformationNone;
    }
}

namespace {

// Where, in an APP1 payload, the value of the orientation entry of the
// first directory lies, with the block's byte order; -1 when it holds none.
int orientationValueOffset(const QByteArray &payload, bool *bigEndian)
{
    // At least 14 bytes must be there, so the byte order, the number 42 and the directory's offset
    // can be read below without further checks. The prefix is given its length because it contains
    // zero bytes.
    if (payload.size() < ExifHeaderLength + TiffHeaderLength
        || !payload.startsWith(QByteArray("Exif\0\0", ExifHeaderLength)))
        return -1;

    const auto *tiff = reinterpret_cast<const uchar *>(payload.constData()) + ExifHeaderLength;
    const auto size = quint32(payload.size() - ExifHeaderLength);
    if (tiff[0] == 'M' && tiff[1] == 'M')
        *bigEndian = true;
    else if (tiff[0] == 'I' && tiff[1] == 'I')
        *bigEndian = false;
    else
        return -1;
    const TiffBlock block(tiff, size, *bigEndian);
    if (block.read16(2) != 42)
        return -1;

    // The first directory describes the picture itself (the next one its
    // thumbnail): only its entries count.
    const quint32 directory = block.read32(4);
    // The size is at least 8 here, so the subtraction cannot wrap, whereas adding 2 to a huge
    // offset from the file could.
    if (directory > block.size() - 2)
        return -1;
    const quint16 entries = block.read16(directory);
    quint32 entry = directory + 2;
    // entry never passes the block's end, so the unsigned difference stays valid even when the
    // stated count is too high. With a size of 26 and the directory at 8, the entry at 10 has 16
    // bytes left and is read; at 22 only 4 remain and the loop ends.
    for (quint16 index = 0; index < entries && block.size() - entry >= quint32(EntryLength);
         ++index, entry += EntryLength) {
        // An entry of another type or count is passed over and the search goes on. For a match at
        // 10 the result is 6 + 10 + 8 = 24, counted from the payload's start, not the TIFF
        // block's.
        if (block.read16(entry) == OrientationTag && block.read16(entry + 2) == ShortType
            && block.read32(entry + 4) == 1)
            return int(ExifHeaderLength + entry + 8);
    }
    return -1;
}

} // namespace

ImageOrientation::Transformations ImageOrientation::fromExifSegment(const QByteArray &payload,
                                                                    bool *named)
{
    bool bigEndian = false;
    const int offset = orientationValueOffset(payload, &bigEndian);
    // Set even when the value lies outside 1 to 8: such an entry still ends the search in
    // ofJpeg(), with no turn.
    if (named)
        *named = offset >= 0;
    if (offset < 0)
        return QImageIOHandler::TransformationNone;
    const auto *value = reinterpret_cast<const uchar *>(payload.constData()) + offset;
    return fromExifValue(bigEndian ? qFromBigEndian<quint16>(value)
                                   : qFromLittleEndian<quint16>(value));
}

bool ImageOrientation::clearExifOrientation(QByteArray &payload)
{
    bool bigEndian = false;
    const int offset = orientationValueOffset(payload, &bigEndian);
    if (offset < 0)
        return false;
    // data() detaches a shared array, so other copies keep their bytes; the offset stays right
    // because it is no pointer.
    auto *value = reinterpret_cast<uchar *>(payload.data()) + offset;
    if (bigEndian)
        qToBigEndian<quint16>(1, value);
    else
        qToLittleEndian<quint16>(1, value);
    return true;
}

ImageOrientation::Transformations ImageOrientation::ofJpeg(QIODevice *device)
{
    JpegHeaderReader header(device);
    if (!device || !header.start())
        return QImageIOHandler::TransformationNone;

    uchar code = 0;
    int length = 0;
    // The scans follow the header: none of its segments comes after them.
    while (header.next(&code, &length) && code != JpegHeaderReader::StartOfScan) {
        if (code != App1) {
            // The next header.next() reads from where the device stands, so the whole payload must
            // be passed; a shorter skip means the data broke off.
            if (device->skip(length) != length)
                return QImageIOHandler::TransformationNone;
            continue;
        }
        const QByteArray payload = device->read(length);
        if (payload.size() != length)
            return QImageIOHandler::TransformationNone;
        bool named = false;
        const Transformations found = fromExifSegment(payload, &named);
        if (named)
            return found;
    }
    if (header.tooManySegments())
        qWarning("The picture's header has more than %d segments: its orientation is not read.",
                 MaximumSegments);
    return QImageIOHandler::TransformationNone;
}

ImageOrientation::Transformations ImageOrientation::ofFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImageIOHandler::TransformationNone;
    return ofJpeg(&file);
}

QImage ImageOrientation::applied(const QImage &image, Transformations transformations)
{
    if (transformations == QImageIOHandler::TransformationNone || image.isNull())
        return image;
    QImage shown = image;
    const bool mirror = transformations.testFlag(QImageIOHandler::TransformationMirror);
    const bool flip = transformations.testFlag(QImageIOHandler::TransformationFlip);
    // Must come before the quarter turn: in the other order, values 5 and 7 would exchange their
    // results. Value 8 is mirrored both ways here (180 degrees), then turned 90 below, which makes
    // 270.
    if (mirror || flip)
        shown = shown.mirrored(mirror, flip);
    // A quarter turn moves every pixel whole, without filtering.
    if (swapsSides(transformations))
        shown = shown.transformed(QTransform().rotate(90), Qt::FastTransformation);
    return shown;
}

QSize ImageOrientation::shownSize(const QSize &size, Transformations transformations)
{
    // A 4000 × 3000 picture with value 6 gives 3000 × 4000; mirroring and half turns keep the
    // size.
    return swapsSides(transformations) ? size.transposed() : size;
}
