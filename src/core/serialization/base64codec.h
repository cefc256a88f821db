#pragma once

#include <QByteArray>
#include <QString>

// Standard base64 (RFC 4648 alphabet, "=" padding), optionally broken into
// lines of 76 characters.
namespace Base64Codec {

// Replaces out with the encoding of bytes. With insertLineBreaks, an output
// longer than 76 characters gets a line feed after every 76 characters (none
// at the end).
void encodeInto(const QByteArray &bytes, QByteArray &out, bool insertLineBreaks);
QByteArray encode(const QByteArray &bytes, bool insertLineBreaks);
// The encoding of the text's UTF-8 bytes; empty for an empty text.
QByteArray encodeText(const QString &text, bool insertLineBreaks);
// Single-line encoding as Qt writes it.
QByteArray encodeStandard(const QByteArray &bytes);

} // namespace Base64Codec
