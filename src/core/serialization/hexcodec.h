#pragma once

#include <QByteArray>
#include <QString>

// Bytes as digit pairs in a base (16 in practice), and back.
namespace HexCodec {

// Each byte as its digits in the base (lower case, at least two digits), with
// no separator. A base above 36 counts as 36.
QString encode(const QByteArray &bytes, int base);
QString encodeHex(const QByteArray &bytes);

// Reads the text two characters at a time (a last odd character on its own);
// each piece that reads as a number in the base gives one byte (its low 8
// bits), any other piece is skipped. A base above 36 counts as 36.
QByteArray decode(const QString &text, int base);
QByteArray decodeHex(const QString &text);

} // namespace HexCodec
