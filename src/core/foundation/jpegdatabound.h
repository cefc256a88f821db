#pragma once

#include <QSize>
#include <QtGlobal>

class QIODevice;
class QString;

// Whether the data of a JPEG can fill the frame its header states. libjpeg
// decodes a frame whose data breaks off by making up the blocks it lacks,
// each at the cost of a decoded one: a few hundred bytes stating 65,000 ×
// 1,200 pixels cost as much time as a photo of that size, which the
// decoding bound (PictureDecodingBound) lets through. Huffman coding, of
// every baseline and progressive JPEG, spends at least one bit on each
// block of a component in every scan that codes its first coefficients: a
// frame needs at least an eighth of a byte per block of its largest
// component, in the coded data of those scans. What else the file holds
// (segments, bytes libjpeg skips, what follows the image, a progressive
// frame's later scans) does not count. Arithmetic coding has no such floor:
// it is held to the same, so that no frame costs more than eight blocks
// decoded per byte of its data; an honest arithmetic-coded picture, with
// more than a bit for each block, is not refused.
//
// The file is read as libjpeg reads it, by JpegHeaderReader: a walk that
// gives up at its bound before it has judged the data holds too little.
class JpegDataBound
{
public:
    JpegDataBound() = delete;

    // What the data of a JPEG holds for the frame its header states.
    struct Frame
    {
        // The size the frame states; invalid where no frame was read.
        QSize stated;
        // The fewest bytes of coded data the frame needs: 0 for data that
        // is no JPEG, that states no frame before its first scan, or a
        // frame that libjpeg does not decode (of no height or width).
        qint64 leastBytes = 0;
        // The bytes of coded data of the scans that count, up to leastBytes.
        qint64 heldBytes = 0;
        // The walk gave up at its bound before it judged the data.
        bool tooManySegments = false;

        bool holdsEnough() const { return !tooManySegments && heldBytes >= leastBytes; }
    };

    // The frame of the JPEG read from device, from its current position on,
    // which is kept.
    static Frame frameOf(QIODevice *device);
    // Whether the picture read from device holds data enough for the frame
    // its header states; false, with a warning naming it by name and by
    // the size it states, when it does not. Data that is no JPEG holds
    // enough.
    static bool admits(QIODevice *device, const QString &name);
    // The same of the file at path; a file that cannot be read holds enough
    // (its reader tells).
    static bool admitsFile(const QString &path);
    // The warning for the picture name whose frame is frame.
    static QString refusal(const QString &name, const Frame &frame);
};
