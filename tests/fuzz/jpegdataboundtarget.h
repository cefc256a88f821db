#pragma once

// Fuzz target over the bound of a JPEG's data: the frame it judges is the
// frame libjpeg reads of the same bytes (else a file libjpeg decodes at
// the cost of its frame would pass unjudged), the data it counts lies in
// the file, and the device is left where it was. Shared with
// tst_fuzzcorpus.

#include "core/foundation/jpegdatabound.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>
#include <QString>

namespace FuzzTargets {

inline QString boundJpegData(const QByteArray &data)
{
    QByteArray bytes = data;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const JpegDataBound::Frame frame = JpegDataBound::frameOf(&device);
    if (device.pos() != 0)
        return QStringLiteral("the reading moved the device to %1").arg(device.pos());
    // A frame holds at most 65535 × 65535 pixels, in blocks of 8 × 8.
    constexpr qint64 LargestFrameBlocks = qint64(8192) * 8192;
    if (frame.leastBytes < 0 || frame.leastBytes > LargestFrameBlocks / 8 + 1)
        return QStringLiteral("a frame needs %1 bytes").arg(frame.leastBytes);
    if (frame.heldBytes < 0 || frame.heldBytes > bytes.size()
        || (frame.leastBytes == 0 && frame.heldBytes != 0))
        return QStringLiteral("%1 bytes of data counted in %2, for a frame needing %3")
            .arg(frame.heldBytes)
            .arg(bytes.size())
            .arg(frame.leastBytes);
    // A refusal needs no more: a picture admitted has the frame libjpeg reads.
    if (!frame.holdsEnough())
        return QString();
    const QSize read = QImageReader(&device, "jpeg").size();
    if (!read.isEmpty() && (frame.leastBytes == 0 || read != frame.stated))
        return QStringLiteral("libjpeg reads a frame of %1 × %2, the bound %3")
            .arg(read.width())
            .arg(read.height())
            .arg(frame.leastBytes == 0 ? QStringLiteral("none")
                                       : QStringLiteral("%1 × %2")
                                             .arg(frame.stated.width())
                                             .arg(frame.stated.height()));
    return QString();
}

} // namespace FuzzTargets
