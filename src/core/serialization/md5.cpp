#include "core/serialization/md5.h"

#include <array>
#include <cmath>
#include <cstring>

namespace Md5 {

namespace {

// Per-step additive constants: the integer part of |sin(i + 1)| * 2^32.
const std::array<quint32, 64> &sineTable()
{
    static const std::array<quint32, 64> table = [] {
        std::array<quint32, 64> t{};
        for (int i = 0; i < 64; ++i)
            t[size_t(i)] = quint32(std::floor(std::fabs(std::sin(double(i + 1))) * 4294967296.0));
        return t;
    }();
    return table;
}

constexpr int Shifts[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

quint32 rotateLeft(quint32 x, int n)
{
    return (x << n) | (x >> (32 - n));
}

struct Context
{
    quint32 state[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    quint32 bitCount[2] = {0, 0}; // low word first
    uchar buffer[64] = {};

    void transform(const uchar *block)
    {
        quint32 x[16];
        for (int i = 0; i < 16; ++i) {
            x[i] = quint32(block[4 * i]) | (quint32(block[4 * i + 1]) << 8)
                 | (quint32(block[4 * i + 2]) << 16) | (quint32(block[4 * i + 3]) << 24);
        }
        const auto &k = sineTable();
        quint32 a = state[0], b = state[1], c = state[2], d = state[3];
        for (int i = 0; i < 64; ++i) {
            quint32 f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (b & d) | (c & ~d);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            const quint32 next = b + rotateLeft(a + f + k[size_t(i)] + x[g], Shifts[i]);
            a = d;
            d = c;
            c = b;
            b = next;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }

    void update(const uchar *data, quint64 length)
    {
        quint64 used = ((quint64(bitCount[1]) << 32 | bitCount[0]) >> 3) % 64;
        const quint64 bits = (quint64(bitCount[1]) << 32 | bitCount[0]) + (length << 3);
        bitCount[0] = quint32(bits);
        bitCount[1] = quint32(bits >> 32);
        while (length > 0) {
            const quint64 take = qMin<quint64>(64 - used, length);
            std::memcpy(buffer + used, data, size_t(take));
            used += take;
            data += take;
            length -= take;
            if (used == 64) {
                transform(buffer);
                used = 0;
            }
        }
    }

    void finish(unsigned char (&out)[16])
    {
        uchar lengthBytes[8];
        for (int i = 0; i < 4; ++i) {
            lengthBytes[i] = uchar(bitCount[0] >> (8 * i));
            lengthBytes[4 + i] = uchar(bitCount[1] >> (8 * i));
        }
        const quint64 used = (bitCount[0] >> 3) % 64;
        const quint64 padding = used < 56 ? 56 - used : 120 - used;
        uchar pad[64] = {0x80};
        update(pad, padding);
        update(lengthBytes, 8);
        for (int i = 0; i < 4; ++i)
            for (int b = 0; b < 4; ++b)
                out[4 * i + b] = uchar(state[i] >> (8 * b));
        // The working state is not left behind in memory.
        volatile uchar *wipe = reinterpret_cast<volatile uchar *>(this);
        for (size_t i = 0; i < sizeof(*this); ++i)
            wipe[i] = 0;
    }
};

} // namespace

void digest(const QByteArray &bytes, unsigned char (&out)[16])
{
    Context context;
    context.update(reinterpret_cast<const uchar *>(bytes.constData()), quint64(bytes.size()));
    context.finish(out);
}

QString hexOfBytes(const QByteArray &bytes)
{
    unsigned char out[16];
    digest(bytes, out);
    QString text;
    text.reserve(32);
    for (unsigned char byte : out)
        text += QString::asprintf("%02x", byte);
    return text;
}

QString hexDigest(const QString &text)
{
    return hexOfBytes(text.toUtf8());
}

QString hexDigestLatin1(const QString &text)
{
    return hexOfBytes(text.toLatin1());
}

} // namespace Md5
