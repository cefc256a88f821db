#pragma once

#include <QByteArray>

// The uuencoding body: lines of at most 45 data bytes, each led by its length
// character, zero written as a backquote. No "begin"/"end" lines are written;
// the decoder accepts them.
namespace UuCodec {

void encodeInto(const QByteArray &bytes, QByteArray &out);
QByteArray encode(const QByteArray &bytes);

// Decodes from the first line, or from the line after a "begin" line up to
// the "end" line. Malformed lines give whatever they hold within their own
// characters.
void decodeInto(const QByteArray &text, QByteArray &out);
QByteArray decode(const QByteArray &text);

} // namespace UuCodec
