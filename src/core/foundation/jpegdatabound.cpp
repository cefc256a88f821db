#include "core/foundation/jpegdatabound.h"

#include "core/foundation/jpegheaderreader.h"

#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <algorithm>

namespace {

// A frame holds at most 255 components of 3 bytes each.
constexpr int MaximumFrameBytes = 6 + 3 * 255;

// The start-of-frame markers: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
bool isFrameMarker(uchar code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

bool isArithmetic(uchar code)
{
    return code >= 0xC9;
}

int blocksOf(int pixels, int factor, int largestFactor)
{
    // The component's samples, then its blocks of 8, rounded up.
    const qint64 samples = (qint64(pixels) * factor + largestFactor - 1) / largestFactor;
    return int((samples + 7) / 8);
}

// The least bytes of the frame whose payload is frame (after its length).
qint64 leastBytesOf(const QByteArray &frame, QSize *stated)
{
    if (frame.size() < 6)
        return 0;
    const auto byte = [&frame](int at) { return int(uchar(frame.at(at))); };
    const int height = byte(1) << 8 | byte(2);
    const int width = byte(3) << 8 | byte(4);
    const int components = byte(5);
    if (stated)
        *stated = QSize(width, height);
    if (height == 0 || width == 0 || components == 0 || frame.size() < 6 + 3 * components)
        return 0;
    int largestH = 1;
    int largestV = 1;
    for (int c = 0; c < components; ++c) {
        const int factors = byte(6 + 3 * c + 1);
        largestH = std::max(largestH, factors >> 4);
        largestV = std::max(largestV, factors & 0x0F);
    }
    qint64 largest = 0;
    for (int c = 0; c < components; ++c) {
        const int factors = byte(6 + 3 * c + 1);
        const qint64 blocks = qint64(blocksOf(width, std::max(1, factors >> 4), largestH))
                              * blocksOf(height, std::max(1, factors & 0x0F), largestV);
        largest = std::max(largest, blocks);
    }
    return (largest + 7) / 8;
}

} // namespace

qint64 JpegDataBound::leastDataBytes(QIODevice *device, QSize *stated)
{
    if (stated)
        *stated = QSize();
    if (!device)
        return 0;
    const qint64 start = device->pos();
    qint64 least = 0;
    JpegHeaderReader header(device);
    uchar code = 0;
    int length = 0;
    if (header.start()) {
        while (header.next(&code, &length)) {
            if (isFrameMarker(code)) {
                const QByteArray frame = device->read(std::min(length, MaximumFrameBytes));
                const qint64 bytes = leastBytesOf(frame, stated);
                if (!isArithmetic(code))
                    least = bytes;
                break;
            }
            if (device->skip(length) != length)
                break;
        }
    }
    device->seek(start);
    return least;
}

bool JpegDataBound::admits(QIODevice *device, qint64 bytes, const QString &name)
{
    QSize stated;
    const qint64 least = leastDataBytes(device, &stated);
    if (least <= bytes)
        return true;
    qWarning().noquote() << refusal(name, stated, bytes);
    return false;
}

bool JpegDataBound::admitsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return admits(&file, file.size(), path);
}

QString JpegDataBound::refusal(const QString &name, const QSize &stated, qint64 bytes)
{
    return QStringLiteral("%1: the picture states %2 × %3 pixels, more than its %4 bytes can "
                          "hold; it is not read")
        .arg(name)
        .arg(stated.width())
        .arg(stated.height())
        .arg(bytes);
}
