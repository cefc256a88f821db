#pragma once

#include <QByteArray>

// JPEG files whose frame header states another size than their scans
// hold, as a few hundred bytes of a hostile file may state 65500 × 65500.
namespace JpegFrameSize {

// jpeg with the width and height of its frame header made the given ones:
// the baseline frame (marker 0xC0), or the progressive one (0xC2) when
// progressive is set. Empty when jpeg has no such frame.
QByteArray stating(QByteArray jpeg, int width, int height, bool progressive = false);

// A grey baseline JPEG of width × height whose data fills its frame, at
// the fewest bytes Huffman coding allows: two bits a block (a first
// coefficient of no change, then the end of the block).
QByteArray filled(int width, int height);

} // namespace JpegFrameSize
