/*
 * Converts bytes to uuencoded text lines and back. Encoding writes bare data lines, each with a
 * length character, groups of four characters for three bytes, and a line feed; it adds no header
 * or end line. Decoding accepts such bare lines as well as text framed by "begin" and "end", and
 * trusts the length character only as far as the line really has characters. The Into variants
 * clear their output first, so input and output must be different objects.
 */
#include "core/serialization/uucodec.h"

namespace UuCodec {

namespace {

constexpr int BytesPerLine = 45;

// Zero becomes a backquote instead of a space, so the output contains no spaces. The mask lets
// callers pass values with surplus high bits.
char encodeSixBits(uint v)
{
    v &= 0x3f;
    return v == 0 ? '`' : char(32 + v);
}

// Backquote, space and anything outside the range decode to 0, so a stray character doesn't stop
// decoding.
uint decodeChar(char c)
{
    const uint code = uchar(c);
    return (code >= 33 && code <= 95) ? code - 32 : 0;
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool startsWithNoCase(const QByteArray &text, int pos, const char *word)
{
    const int length = int(qstrlen(word));
    return pos + length <= text.size() && qstrnicmp(text.constData() + pos, word, uint(length)) == 0;
}

} // namespace

void encodeInto(const QByteArray &bytes, QByteArray &out)
{
    out.clear();
    const int n = bytes.size();
    if (n == 0)
        return;

    // Correct only because 45 is a multiple of 3, so just the last line can hold a partial group.
    // For 50 bytes: 4 * 17 + 2 * 2 = 72.
    const int expected = 4 * ((n + 2) / 3) + 2 * ((n + BytesPerLine - 1) / BytesPerLine);
    out.reserve(expected);
    const auto *in = reinterpret_cast<const uchar *>(bytes.constData());

    // The bytes of "Cat" split into 16, 54, 5 and 52, giving "0V%T" after the length character
    // "#". Missing bytes count as zero, and their characters become backquotes.
    auto encodeGroup = [&](int i, int available) {
        const uint b0 = in[i];
        const uint b1 = available > 1 ? in[i + 1] : 0;
        const uint b2 = available > 2 ? in[i + 2] : 0;
        out.append(encodeSixBits(b0 >> 2));
        out.append(encodeSixBits((b0 << 4) | (b1 >> 4)));
        out.append(available > 1 ? encodeSixBits((b1 << 2) | (b2 >> 6)) : '`');
        out.append(available > 2 ? encodeSixBits(b2) : '`');
    };

    int i = 0;
    while (n - i > 0) {
        const int lineBytes = qMin(BytesPerLine, n - i);
        out.append(encodeSixBits(uint(lineBytes)));
        const int end = i + lineBytes;
        for (; i < end; i += 3)
            encodeGroup(i, qMin(3, end - i));
        out.append('\n');
    }

    if (out.size() != expected)
        out.clear();
}

QByteArray encode(const QByteArray &bytes)
{
    QByteArray out;
    encodeInto(bytes, out);
    return out;
}

void decodeInto(const QByteArray &text, QByteArray &out)
{
    out.clear();
    if (text.isEmpty())
        return;

    const int length = text.size();
    int pos = 0;
    while (pos < length && (isLineEnd(text[pos]) || text[pos] == '\t' || text[pos] == ' '))
        ++pos;
    const bool framed = startsWithNoCase(text, pos, "begin");
    if (framed) {
        while (pos < length && !isLineEnd(text[pos]))
            ++pos;
        while (pos < length && isLineEnd(text[pos]))
            ++pos;
    } else {
        pos = 0;
    }

    const int capacity = ((length - pos) / 4) * 3;
    out.resize(capacity);
    int written = 0;
    // The bound check keeps a write from running past the buffer, whatever the lengths in the text
    // claim.
    auto put = [&](uint byte) {
        if (written < capacity)
            out[written++] = char(byte);
    };
    // The number of characters left on the current line from pos on.
    auto lineCharacters = [&](int from) {
        int end = from;
        while (end < length && !isLineEnd(text[end]))
            ++end;
        return end - from;
    };

    while (pos < length) {
        if (framed && startsWithNoCase(text, pos, "end"))
            break;
        int declared = int(decodeChar(text[pos]));
        ++pos;
        int available = lineCharacters(pos);
        while (declared >= 3 && available >= 4) {
            const uint c0 = decodeChar(text[pos]);
            const uint c1 = decodeChar(text[pos + 1]);
            const uint c2 = decodeChar(text[pos + 2]);
            const uint c3 = decodeChar(text[pos + 3]);
            put(((c0 << 2) | (c1 >> 4)) & 0xff);
            put(((c1 << 4) | (c2 >> 2)) & 0xff);
            put(((c2 << 6) | c3) & 0xff);
            pos += 4;
            available -= 4;
            declared -= 3;
        }
        // A rest of one byte needs two characters, a rest of two needs three. For "80" with one
        // byte declared, 24 and 16 give 96 | 1 = 97, the letter "a".
        if (declared > 0 && declared < 3 && available >= declared + 1) {
            const uint c0 = decodeChar(text[pos]);
            const uint c1 = decodeChar(text[pos + 1]);
            put(((c0 << 2) | (c1 >> 4)) & 0xff);
            if (declared == 2) {
                const uint c2 = decodeChar(text[pos + 2]);
                put(((c1 << 4) | (c2 >> 2)) & 0xff);
            }
        }
        // Skips padding or other surplus characters, then the whole run of line ends, so CRLF and
        // blank lines are accepted.
        while (pos < length && !isLineEnd(text[pos]))
            ++pos;
        while (pos < length && isLineEnd(text[pos]))
            ++pos;
    }

    if (written < out.size())
        out.truncate(written);
}

QByteArray decode(const QByteArray &text)
{
    QByteArray out;
    decodeInto(text, out);
    return out;
}

} // namespace UuCodec
