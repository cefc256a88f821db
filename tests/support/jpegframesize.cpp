#include "jpegframesize.h"

namespace JpegFrameSize {

int frameOffset(const QByteArray &jpeg)
{
    const auto byte = [&jpeg](int at) { return at < jpeg.size() ? int(uchar(jpeg.at(at))) : -1; };
    int at = 2;
    while (byte(at) == 0xFF) {
        const int code = byte(at + 1);
        if (code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC)
            return at;
        if (code == 0xDA || byte(at + 3) < 0)
            return -1;
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    return -1;
}

QByteArray stating(QByteArray jpeg, int width, int height)
{
    // The frame header: marker, length, precision, then height and width.
    const int frame = frameOffset(jpeg);
    if (frame < 0 || frame + 9 > jpeg.size())
        return QByteArray();
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xFF);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xFF);
    return jpeg;
}

QByteArray withFrameMarker(QByteArray jpeg, char code)
{
    const int frame = frameOffset(jpeg);
    if (frame < 0)
        return QByteArray();
    jpeg[frame + 1] = code;
    return jpeg;
}

QByteArray withBeforeFrame(const QByteArray &jpeg, const QByteArray &bytes)
{
    const int frame = frameOffset(jpeg);
    if (frame < 0)
        return QByteArray();
    return jpeg.left(frame) + bytes + jpeg.mid(frame);
}

QByteArray segment(char code, const QByteArray &payload)
{
    const int length = payload.size() + 2;
    return QByteArray("\xFF", 1) + code + char(length >> 8) + char(length & 0xFF) + payload;
}

QByteArray filled(int width, int height)
{
    // One symbol of one bit: the code "0" stands for it.
    QByteArray oneCode(16, '\0');
    oneCode[0] = 1;
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += segment('\xDB', QByteArray(1, '\0') + QByteArray(64, '\x01'));
    jpeg += segment('\xC0', QByteArray("\x08", 1) + char(height >> 8) + char(height & 0xFF)
                                 + char(width >> 8) + char(width & 0xFF)
                                 + QByteArray("\x01\x01\x11\x00", 4));
    jpeg += segment('\xC4', QByteArray(1, '\x00') + oneCode + QByteArray(1, '\x00'));
    jpeg += segment('\xC4', QByteArray(1, '\x10') + oneCode + QByteArray(1, '\x00'));
    jpeg += segment('\xDA', QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    const qint64 bits = 2 * qint64((width + 7) / 8) * ((height + 7) / 8);
    jpeg += QByteArray(int(bits / 8), '\0');
    // The last byte's bits past the data are ones.
    if (bits % 8 != 0)
        jpeg += char(0xFF >> (bits % 8));
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

} // namespace JpegFrameSize
