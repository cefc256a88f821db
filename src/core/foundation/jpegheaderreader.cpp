#include "core/foundation/jpegheaderreader.h"

#include <QIODevice>

namespace {

constexpr uchar MarkerStart = 0xFF;
constexpr uchar StartOfImage = 0xD8;
constexpr uchar EndOfImage = 0xD9;
constexpr uchar StartOfScan = 0xDA;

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

bool JpegHeaderReader::start()
{
    uchar first = 0;
    uchar second = 0;
    return readByte(&first) && readByte(&second) && first == MarkerStart
           && second == StartOfImage;
}

bool JpegHeaderReader::next(uchar *code, int *length)
{
    while (m_segments < MaximumSegments) {
        ++m_segments;
        uchar byte = 0;
        if (!readByte(&byte) || byte != MarkerStart)
            return false;
        int fills = 0;
        do {
            if (!readByte(&byte) || ++fills > MaximumFillBytes)
                return false;
        } while (byte == MarkerStart);
        // The pixels follow: no header segment comes after them.
        if (byte == StartOfScan || byte == EndOfImage)
            return false;
        // Markers that stand alone, without a length.
        if (byte == 0x01 || (byte >= 0xD0 && byte <= 0xD7))
            continue;
        uchar high = 0;
        uchar low = 0;
        if (!readByte(&high) || !readByte(&low))
            return false;
        const int payload = (int(high) << 8 | int(low)) - 2;
        if (payload < 0)
            return false;
        *code = byte;
        *length = payload;
        return true;
    }
    m_tooMany = true;
    return false;
}
