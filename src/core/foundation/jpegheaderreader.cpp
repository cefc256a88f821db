/*
 * Moves over a QIODevice from marker to marker, keeping nothing of the data but a marker that
 * ended a scan. After start() has taken the first two bytes, next() gets a marker through
 * nextMarker(), reads its length and leaves the device at the payload, which the caller must
 * consume exactly before calling next() again. Once a scan header's payload is read,
 * passScanData() may run over the coded data. The marker it stops at is already consumed, so it
 * goes into m_pendingMarker, which nextMarker() hands out before touching the device.
 */
#include "core/foundation/jpegheaderreader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace {

constexpr uchar MarkerStart = 0xFF;
constexpr uchar StartOfImage = 0xD8;
constexpr uchar EndOfImage = 0xD9;
constexpr uchar Temporary = 0x01;
constexpr uchar Comment = 0xFE;
constexpr uchar NumberOfLines = 0xDC;

// What is looked at of the data at a time.
constexpr qint64 ChunkBytes = 16 * 1024;

bool isRestart(uchar code)
{
    return code >= 0xD0 && code <= 0xD7;
}

// The segments libjpeg reads on whatever their length says: a length below
// its own two bytes gives them no payload.
bool takesAnyLength(uchar code)
{
    return (code >= 0xE0 && code <= 0xEF) || code == Comment || code == NumberOfLines;
}

} // namespace

JpegHeaderReader::JpegHeaderReader(QIODevice *device)
    : m_device(device)
{
}

bool JpegHeaderReader::readByte(uchar *byte)
{
    char read = 0;
    if (!m_device || !m_device->getChar(&read))
        return false;
    *byte = uchar(read);
    return true;
}

// Peeking leaves the byte looked for unread, so on success the device stands on it and the
// following readByte() gets it. A chunk without it is skipped whole.
bool JpegHeaderReader::skipTo(bool markerStart)
{
    if (!m_device)
        return false;
    char chunk[ChunkBytes];
    for (;;) {
        const qint64 peeked = m_device->peek(chunk, ChunkBytes);
        if (peeked <= 0)
            return false;
        qint64 skipped = 0;
        if (markerStart) {
            const void *found = std::memchr(chunk, MarkerStart, size_t(peeked));
            skipped = found ? static_cast<const char *>(found) - chunk : peeked;
        } else {
            while (skipped < peeked && uchar(chunk[skipped]) == MarkerStart)
                ++skipped;
        }
        if (skipped > 0 && m_device->skip(skipped) != skipped)
            return false;
        if (skipped < peeked)
            return true;
    }
}

bool JpegHeaderReader::start()
{
    uchar first = 0;
    uchar second = 0;
    return readByte(&first) && readByte(&second) && first == MarkerStart
           && second == StartOfImage;
}

bool JpegHeaderReader::nextMarker(uchar *code)
{
    if (m_pendingMarker >= 0) {
        *code = uchar(m_pendingMarker);
        m_pendingMarker = -1;
        return true;
    }
    for (;;) {
        // Extraneous bytes before the marker, then its fill bytes.
        uchar byte = 0;
        // With 12 FF FF C4, the first skip passes 12, the read takes one FF, the second skip
        // passes the other, and the last read gives C4.
        if (!skipTo(true) || !readByte(&byte) || !skipTo(false) || !readByte(&byte))
            return false;
        // Else a stuffed zero, data where a marker must be: skipped too.
        if (byte != 0) {
            *code = byte;
            return true;
        }
    }
}

bool JpegHeaderReader::next(uchar *code, int *length)
{
    while (m_segments < MaximumSegments) {
        // Stand-alone markers count too, so a long run of them also ends at the limit.
        ++m_segments;
        uchar marker = 0;
        if (!nextMarker(&marker) || marker == EndOfImage || marker == StartOfImage)
            return false;
        // These have no length field: reading one would swallow two bytes of what follows.
        if (marker == Temporary || isRestart(marker))
            continue;
        uchar high = 0;
        uchar low = 0;
        if (!readByte(&high) || !readByte(&low))
            return false;
        // The stored length includes its own two bytes: 00 10 leaves 14, while 00 01 gives -1.
        int payload = (int(high) << 8 | int(low)) - 2;
        if (payload < 0) {
            if (!takesAnyLength(marker))
                return false;
            payload = 0;
        }
        *code = marker;
        *length = payload;
        return true;
    }
    m_tooMany = true;
    return false;
}

qint64 JpegHeaderReader::passScanData(bool restartIntervals, qint64 enough)
{
    if (!m_device)
        return 0;
    qint64 counted = 0;
    char chunk[ChunkBytes];
    while (counted < enough) {
        // Capped at what is still wanted, so neither the count nor the device runs past enough.
        const qint64 peeked = m_device->peek(chunk, std::min(ChunkBytes, enough - counted));
        if (peeked <= 0)
            return counted;
        const void *found = std::memchr(chunk, MarkerStart, size_t(peeked));
        const qint64 data = found ? static_cast<const char *>(found) - chunk : peeked;
        if (data > 0 && m_device->skip(data) != data)
            return counted;
        counted += data;
        if (!found)
            continue;
        uchar byte = 0;
        if (!readByte(&byte) || !skipTo(false) || !readByte(&byte))
            return counted;
        if (byte == 0) {
            // A stuffed zero: the data byte 0xFF.
            ++counted;
        } else if (!restartIntervals || !isRestart(byte)) {
            // A restart marker inside a scan that has intervals gets here neither counted nor
            // kept, and the loop goes on.
            m_pendingMarker = byte;
            return counted;
        }
    }
    return counted;
}
