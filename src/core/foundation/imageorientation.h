#pragma once

#include "core/foundation/jpegheaderreader.h"

#include <QByteArray>
#include <QImageIOHandler>
#include <QSize>

class QImage;
class QIODevice;
class QString;

// How a photo's file asks to be shown: the turn, and the mirroring, that
// its EXIF orientation names. Cameras and phones store the sensor's pixels
// as they came and name the turn instead of making it, so every reader of
// a picture file asks here, and the editor, the import and the published
// copies show the same upright picture.
//
// The rules are the ones browsers follow: the first EXIF block of the
// JPEG's header whose first directory holds an orientation entry (one
// value of the type SHORT) decides; any other file needs no turn. The
// header is read as libjpeg reads it, by JpegHeaderReader, and the reading
// is bounded: it stops at the first scan, after MaximumSegments header
// segments or where libjpeg's reading ends, and never reads more of a
// segment than its length says (at most 64 KiB).
class ImageOrientation
{
public:
    ImageOrientation() = delete;

    using Transformations = QImageIOHandler::Transformations;

    // Header segments read before the reading gives up, with a warning.
    static constexpr int MaximumSegments = JpegHeaderReader::MaximumSegments;

    // What an EXIF orientation value (1 to 8) asks for; nothing for any
    // other value.
    static Transformations fromExifValue(int value);
    // What the payload of an APP1 segment asks for: the text "Exif", two
    // zero bytes and a TIFF block. named tells whether the block holds an
    // orientation entry at all (a later block is read when not).
    static Transformations fromExifSegment(const QByteArray &payload, bool *named = nullptr);
    // Sets the orientation entry of such a payload, where fromExifSegment()
    // finds one, to 1 (shown as stored), leaving every other byte as it
    // is; false when the payload names no orientation.
    static bool clearExifOrientation(QByteArray &payload);
    // What the JPEG read from device, from its current position on, asks
    // for; nothing for data that is no JPEG.
    static Transformations ofJpeg(QIODevice *device);
    // What the file at path asks for; nothing for a file that is no JPEG
    // or cannot be read.
    static Transformations ofFile(const QString &path);

    // The image shown as transformations ask: mirrored or flipped first,
    // then turned a quarter clockwise where they say so.
    static QImage applied(const QImage &image, Transformations transformations);
    // The size of a picture stored at size once shown.
    static QSize shownSize(const QSize &size, Transformations transformations);
    static bool swapsSides(Transformations transformations)
    {
        return transformations.testFlag(QImageIOHandler::TransformationRotate90);
    }
};
