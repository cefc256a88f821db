#pragma once

#include "core/foundation/containedfile.h"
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
// opposite side is whole. Where a picture's width (for a mirror, a half or
// three quarters turn) or height (for a half or a quarter turn) is no
// multiple of the blocks its colours are sampled in, the partial blocks of
// that edge, which would come first, are left out where no look at the
// picture tells: at most LargestTrim pixels, and at most a hundredth, of a
// side. A picture that would lose more is left to a decoding and encoding.
class JpegLosslessTurn
{
public:
    JpegLosslessTurn() = delete;

    enum class Outcome {
        Turned,
        // The turn would not give exactly the turned pixels.
        NotExact,
        // No JPEG that libjpeg can read, or none it can write turned.
        Unreadable,
        // The coefficients would pass PictureDecodingBound (a warning said so).
        Refused,
        // The turned file could not be written.
        NotWritten,
    };

    // The most pixels of a side the turn leaves out.
    static constexpr int LargestTrim = 16;
    // The most of a side it leaves out, as a share: a hundredth.
    static constexpr int LargestTrimShare = 100;

    // Writes the JPEG at source to destination turned as turn asks.
    // turnedSize, when given, gets the size of the turned picture, and
    // lostData whether the source's data broke off or was damaged before
    // its end: the blocks it lacks are turned as the grey blocks every
    // decoder shows for them.
    // Given the site's folder, destination is written only inside it.
    static Outcome write(const QString &source, const QString &destination,
                         ImageOrientation::Transformations turn, QSize *turnedSize = nullptr,
                         bool *lostData = nullptr,
                         const ContainedFile::Folder *siteFolder = nullptr);
    // The part of a picture stored at stored, with colours sampled in blocks
    // of sampledBlock pixels, that turns exactly: stored less the partial
    // blocks that would come first; empty when that leaves out more of a
    // side than the turn leaves out, or all of it.
    static QSize trimmedSize(const QSize &stored, const QSize &sampledBlock,
                             ImageOrientation::Transformations turn);
};
