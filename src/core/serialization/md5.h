#pragma once

#include <QByteArray>
#include <QString>

// The MD5 message digest.
namespace Md5 {

void digest(const QByteArray &bytes, unsigned char (&out)[16]);
// The digest of the bytes as 32 lower-case hexadecimal digits.
QString hexOfBytes(const QByteArray &bytes);
// The digest of the text's UTF-8 bytes, as hexadecimal digits.
QString hexDigest(const QString &text);
// The digest of the text's Latin-1 bytes (a character outside Latin-1 counts
// as "?"), as hexadecimal digits.
QString hexDigestLatin1(const QString &text);

} // namespace Md5
