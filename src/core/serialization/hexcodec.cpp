#include "core/serialization/hexcodec.h"

namespace HexCodec {

namespace {
constexpr int MaximumBase = 36;
}

QString encode(const QByteArray &bytes, int base)
{
    base = qMin(base, MaximumBase);
    QString text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const QString digits = QString::number(uchar(byte), base);
        if (digits.size() == 1)
            text += QLatin1Char('0');
        text += digits;
    }
    return text;
}

QString encodeHex(const QByteArray &bytes)
{
    return encode(bytes, 16);
}

QByteArray decode(const QString &text, int base)
{
    base = qMin(base, MaximumBase);
    QByteArray bytes;
    bytes.reserve(text.size() / 2 + 1);
    for (int i = 0; i < text.size(); i += 2) {
        bool ok = false;
        const ushort value = text.midRef(i, 2).toUShort(&ok, base);
        if (ok)
            bytes.append(char(value & 0xff));
    }
    return bytes;
}

QByteArray decodeHex(const QString &text)
{
    return decode(text, 16);
}

} // namespace HexCodec
