#pragma once

#include <QByteArray>

// JPEG files whose frame header states another size than their scans
// hold, as a few hundred bytes of a hostile file may state 65500 × 65500,
// and what such a file may wrap its frame in.
namespace JpegFrameSize {

// The offset of the frame header's marker in jpeg (any start of frame),
// found segment by segment; -1 when jpeg has none before its first scan.
int frameOffset(const QByteArray &jpeg);

// jpeg with the width and height of its frame header made the given ones.
// Empty when jpeg has no frame.
QByteArray stating(QByteArray jpeg, int width, int height);

// jpeg with its frame's marker made code ("\xC9": coded arithmetically,
// "\xCA" the same progressive).
QByteArray withFrameMarker(QByteArray jpeg, char code);

// jpeg with bytes right before its frame's marker.
QByteArray withBeforeFrame(const QByteArray &jpeg, const QByteArray &bytes);

// A segment: its marker's code, its length and its payload.
QByteArray segment(char code, const QByteArray &payload);

// A grey baseline JPEG of width × height whose data fills its frame, at
// the fewest bytes Huffman coding allows: two bits a block (a first
// coefficient of no change, then the end of the block).
QByteArray filled(int width, int height);

} // namespace JpegFrameSize
