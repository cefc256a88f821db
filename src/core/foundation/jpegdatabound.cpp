#include "core/foundation/jpegdatabound.h"

#include "core/foundation/jpegheaderreader.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// A frame holds at most 255 components of 3 bytes each.
constexpr int MaximumFrameBytes = 6 + 3 * 255;
// A scan's header names at most 4 components.
constexpr int MaximumScanHeaderBytes = 1 + 2 * 4 + 3;

// The start-of-frame markers: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
bool isFrameMarker(uchar code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// A progressive frame codes its blocks' first coefficients in the scans
// that start their band at 0, the others in later scans; every scan of any
// other frame codes whole blocks.
bool isProgressive(uchar code)
{
    return code == 0xC2 || code == 0xC6 || code == 0xCA || code == 0xCE;
}

qint64 blocksOf(int pixels, int factor, int largestFactor)
{
    // The component's samples, then its blocks of 8, rounded up.
    const qint64 samples = (qint64(pixels) * factor + largestFactor - 1) / largestFactor;
    return (samples + 7) / 8;
}

// The frame read from a frame header's payload (after its length).
struct FrameHeader
{
    QSize stated;
    qint64 leastBytes = 0;
    // The components with the most blocks, by their identifiers.
    std::vector<uchar> largest;
};

FrameHeader frameHeaderOf(const QByteArray &payload)
{
    FrameHeader read;
    if (payload.size() < 6)
        return read;
    const auto byte = [&payload](int at) { return int(uchar(payload.at(at))); };
    const int height = byte(1) << 8 | byte(2);
    const int width = byte(3) << 8 | byte(4);
    const int components = byte(5);
    read.stated = QSize(width, height);
    if (height == 0 || width == 0 || components == 0 || payload.size() < 6 + 3 * components)
        return read;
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
        const qint64 blocks = blocksOf(width, std::max(1, factors >> 4), largestH)
                              * blocksOf(height, std::max(1, factors & 0x0F), largestV);
        if (blocks > largest)
            read.largest.clear();
        if (blocks >= largest) {
            largest = blocks;
            read.largest.push_back(uchar(byte(6 + 3 * c)));
        }
    }
    read.leastBytes = (largest + 7) / 8;
    return read;
}

// Whether the scan of header (its payload) codes the first coefficients of
// one of the frame's largest components.
bool countsForFrame(const QByteArray &header, const FrameHeader &frame, bool progressive)
{
    if (header.isEmpty())
        return false;
    const int components = uchar(header.at(0));
    if (header.size() < 1 + 2 * components + 3)
        return false;
    if (progressive && header.at(1 + 2 * components) != 0)
        return false;
    for (int c = 0; c < components; ++c) {
        const uchar id = uchar(header.at(1 + 2 * c));
        if (std::find(frame.largest.cbegin(), frame.largest.cend(), id) != frame.largest.cend())
            return true;
    }
    return false;
}

// Walks the JPEG from its start of image on.
JpegDataBound::Frame walked(QIODevice *device)
{
    JpegDataBound::Frame found;
    JpegHeaderReader header(device);
    if (!header.start())
        return found;
    FrameHeader frame;
    bool progressive = false;
    bool restartIntervals = false;
    uchar code = 0;
    int length = 0;
    while (header.next(&code, &length)) {
        if (isFrameMarker(code)) {
            // libjpeg refuses a second frame.
            if (found.stated.isValid())
                return found;
            const QByteArray payload = device->read(std::min(length, MaximumFrameBytes));
            frame = frameHeaderOf(payload);
            found.stated = frame.stated;
            found.leastBytes = frame.leastBytes;
            progressive = isProgressive(code);
            if (frame.leastBytes == 0)
                return found;
            length -= int(payload.size());
        } else if (code == JpegHeaderReader::DefineRestartInterval && length == 2) {
            const QByteArray interval = device->read(2);
            restartIntervals = interval.size() == 2 && (interval.at(0) != 0 || interval.at(1) != 0);
            length = 0;
        } else if (code == JpegHeaderReader::StartOfScan) {
            // libjpeg refuses a scan before the frame.
            if (frame.leastBytes == 0 || length > MaximumScanHeaderBytes)
                return found;
            const QByteArray scan = device->read(length);
            if (scan.size() != length)
                return found;
            const bool counts = countsForFrame(scan, frame, progressive);
            const qint64 needed = found.leastBytes - found.heldBytes;
            const qint64 data = header.passScanData(
                restartIntervals, counts ? needed : std::numeric_limits<qint64>::max());
            if (counts)
                found.heldBytes += data;
            if (found.heldBytes >= found.leastBytes)
                return found;
            continue;
        }
        if (length > 0 && device->skip(length) != length)
            return found;
    }
    found.tooManySegments = header.tooManySegments();
    return found;
}

} // namespace

JpegDataBound::Frame JpegDataBound::frameOf(QIODevice *device)
{
    if (!device)
        return Frame();
    const qint64 start = device->pos();
    const Frame found = walked(device);
    device->seek(start);
    return found;
}

bool JpegDataBound::admits(QIODevice *device, const QString &name)
{
    const Frame frame = frameOf(device);
    if (frame.holdsEnough())
        return true;
    qWarning().noquote() << refusal(name, frame);
    return false;
}

bool JpegDataBound::admitsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return admits(&file, path);
}

QString JpegDataBound::refusal(const QString &name, const Frame &frame)
{
    if (!frame.stated.isValid()) {
        return QStringLiteral("%1: the picture's header holds more than %2 segments; it is not "
                              "read")
            .arg(name)
            .arg(JpegHeaderReader::MaximumSegments);
    }
    return QStringLiteral("%1: the picture states %2 × %3 pixels, more than the %4 bytes of its "
                          "image data can hold; it is not read")
        .arg(name)
        .arg(frame.stated.width())
        .arg(frame.stated.height())
        .arg(frame.heldBytes);
}
