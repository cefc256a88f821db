#pragma once

#include "core/foundation/imageorientation.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// Turns a JPEG as its EXIF orientation asks without decoding its pixels:
// the blocks of DCT coefficients move to their turned places, and within
// each block the coefficients are transposed or change sign, which is the
// exact turn of what the block shows. Nothing is quantized again: the
// turned file shows the source's pixels turned, at about the source's
// size. Its EXIF orientation is set to 1 and every other segment of the
// source's header is kept.
//
// A turn is exact only where every block of a side that moves to the
// opposite side is whole: a picture whose width (for a mirror, a half or
// three quarters turn) or height (for a half or a quarter turn) is no
// multiple of the blocks its colours are sampled in is left to a decoding
// and encoding.
class JpegLosslessTurn
{
public:
    JpegLosslessTurn() = delete;

    enum class Outcome {
        Turned,
        // The turn would not give exactly the turned pixels.
        NotExact,
        // No JPEG that libjpeg can read.
        Unreadable,
        // The coefficients would pass PictureDecodingBound (a warning said so).
        Refused,
        // The turned file could not be written.
        NotWritten,
    };

    // Writes the JPEG at source to destination turned as turn asks.
    static Outcome write(const QString &source, const QString &destination,
                         ImageOrientation::Transformations turn);
    // Whether a picture stored at stored, with colours sampled in blocks of
    // sampledBlock pixels, can be turned exactly.
    static bool isExact(const QSize &stored, const QSize &sampledBlock,
                        ImageOrientation::Transformations turn);
};
