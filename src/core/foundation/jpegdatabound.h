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
// block of a component, the shortest code of its first coefficient: a
// frame needs at least an eighth of a byte per block of its largest
// component. Arithmetic coding has no such floor, and is not judged.
//
// The header is read within the bounds of JpegHeaderReader, never more of
// a segment than its length says.
class JpegDataBound
{
public:
    JpegDataBound() = delete;

    // The fewest bytes the data of the JPEG read from device (from its
    // current position on, which is kept) needs for its frame, with the
    // frame's size in stated; 0 for data that is no JPEG, states no frame
    // or a frame of unknown height, or is coded arithmetically.
    static qint64 leastDataBytes(QIODevice *device, QSize *stated = nullptr);
    // Whether the picture read from device, of bytes in all, holds data
    // enough for the frame its header states; false, with a warning naming
    // it by name and by the size it states, when it does not. Data that
    // is no JPEG holds enough.
    static bool admits(QIODevice *device, qint64 bytes, const QString &name);
    // The same of the file at path; a file that cannot be read holds enough
    // (its reader tells).
    static bool admitsFile(const QString &path);
    // The warning for the picture name of bytes in all, stating stated.
    static QString refusal(const QString &name, const QSize &stated, qint64 bytes);
};
