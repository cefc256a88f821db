#pragma once

#include <QtGlobal>

class QIODevice;

// Walks the markers of a JPEG as libjpeg reads them, from the start of the
// image on: each segment with a length, a scan's header among them (the
// caller reads or skips each payload itself), and on request the coded
// data of the scan whose header was read. What stands where a marker must
// is skipped as libjpeg skips it: extraneous bytes, fill bytes, a stuffed
// zero and the stand-alone markers; an application or comment segment
// whose length is below its own two bytes has no payload, as libjpeg reads
// it, where any other such segment ends the walk, as it ends libjpeg's
// reading. The walk is bounded: it reads at most MaximumSegments markers,
// and passes over skipped bytes a chunk at a time, never reading one twice.
class JpegHeaderReader
{
public:
    // Markers read before the walk gives up.
    static constexpr int MaximumSegments = 256;

    static constexpr uchar StartOfScan = 0xDA;
    static constexpr uchar DefineRestartInterval = 0xDD;

    // Reads from device, from its current position on.
    explicit JpegHeaderReader(QIODevice *device);

    // Whether the data starts with the start of an image.
    bool start();
    // The next segment with a length: its marker's code and the length of
    // its payload, which follows. False at the end of the image or of the
    // data, at a length libjpeg refuses and past MaximumSegments
    // (tooManySegments() then).
    bool next(uchar *code, int *length);
    bool tooManySegments() const { return m_tooMany; }

    // Passes over the coded data that follows the header of a scan, whose
    // payload the caller read, up to the marker that ends it: any marker,
    // or where the scan has restart intervals any but a restart marker,
    // which next() then reads. The bytes of data it held (a stuffed zero
    // and fill bytes are none), counted up to enough at most: having
    // counted enough, it stops where it is.
    qint64 passScanData(bool restartIntervals, qint64 enough);

private:
    bool readByte(uchar *byte);
    // Skips the bytes up to the next that is 0xFF (markerStart), or that is
    // not; false at the end of the data.
    bool skipTo(bool markerStart);
    // The code of the next marker, past what libjpeg skips before one.
    bool nextMarker(uchar *code);

    QIODevice *m_device;
    int m_segments = 0;
    // A marker that ended a scan's data, read already.
    int m_pendingMarker = -1;
    bool m_tooMany = false;
};
