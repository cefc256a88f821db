#pragma once

#include <QtGlobal>

class QIODevice;

// Walks the segments of a JPEG's header, from the start of the image to its
// first scan, within bounds: at most MaximumSegments segments, at most
// MaximumFillBytes fill bytes before a marker, and it stops at the first
// byte that breaks the header's form. The caller reads or skips each
// segment's payload itself.
class JpegHeaderReader
{
public:
    // Segments read before the reading gives up.
    static constexpr int MaximumSegments = 256;
    // Fill bytes a marker may be preceded by; any more is no header.
    static constexpr int MaximumFillBytes = 64;

    // Reads from device, from its current position on.
    explicit JpegHeaderReader(QIODevice *device);

    // Whether the data starts with the start of an image.
    bool start();
    // The next segment with a length: its marker's code and the length of
    // its payload, which follows. False at the first scan, at the end of
    // the image, at a byte that breaks the header's form and past
    // MaximumSegments (tooManySegments() then).
    bool next(uchar *code, int *length);
    bool tooManySegments() const { return m_tooMany; }

private:
    bool readByte(uchar *byte);

    QIODevice *m_device;
    int m_segments = 0;
    bool m_tooMany = false;
};
