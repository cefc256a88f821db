#include "core/serialization/base64codec.h"

namespace Base64Codec {

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int LineLength = 76;
}

void encodeInto(const QByteArray &bytes, QByteArray &out, bool insertLineBreaks)
{
    out.clear();
    const int n = bytes.size();
    if (n == 0)
        return;

    const int encodedLength = 4 * ((n + 2) / 3);
    const bool breakLines = insertLineBreaks && encodedLength > LineLength;
    out.resize(encodedLength + (breakLines ? (encodedLength - 1) / LineLength : 0));

    const auto *in = reinterpret_cast<const uchar *>(bytes.constData());
    char *dst = out.data();
    int pos = 0;
    int written = 0;
    auto lineBreak = [&] {
        if (breakLines && written > 0 && written % LineLength == 0)
            dst[pos++] = '\n';
    };

    int i = 0;
    for (; i + 3 <= n; i += 3) {
        lineBreak();
        const quint32 group = (quint32(in[i]) << 16) | (quint32(in[i + 1]) << 8) | in[i + 2];
        dst[pos++] = Alphabet[(group >> 18) & 0x3f];
        dst[pos++] = Alphabet[(group >> 12) & 0x3f];
        dst[pos++] = Alphabet[(group >> 6) & 0x3f];
        dst[pos++] = Alphabet[group & 0x3f];
        written += 4;
    }
    const int rest = n - i;
    if (rest > 0) {
        lineBreak();
        const quint32 group = (quint32(in[i]) << 16) | (rest == 2 ? quint32(in[i + 1]) << 8 : 0);
        dst[pos++] = Alphabet[(group >> 18) & 0x3f];
        dst[pos++] = Alphabet[(group >> 12) & 0x3f];
        if (rest == 2)
            dst[pos++] = Alphabet[(group >> 6) & 0x3f];
    }
    while (pos < out.size())
        dst[pos++] = '=';
}

QByteArray encode(const QByteArray &bytes, bool insertLineBreaks)
{
    QByteArray out;
    encodeInto(bytes, out, insertLineBreaks);
    return out;
}

QByteArray encodeText(const QString &text, bool insertLineBreaks)
{
    if (text.isEmpty())
        return QByteArray();
    return encode(text.toUtf8(), insertLineBreaks);
}

QByteArray encodeStandard(const QByteArray &bytes)
{
    return bytes.toBase64();
}

} // namespace Base64Codec
