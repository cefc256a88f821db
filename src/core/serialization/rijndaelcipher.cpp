/*
 * Enciphers and deciphers single blocks, buffers, devices, texts and whole files with Rijndael.
 * Lookup tables built at compile time merge byte substitution with column mixing, so a round comes
 * down to table lookups and XORs. makeKey, which the key constructor also calls, fills both sets
 * of round keys; until it has succeeded, nothing is enciphered or deciphered. encryptBlock and
 * decryptBlock choose between an unrolled path for 16-byte blocks and a general one, and all
 * larger operations go through them. The buffer operations also read and update the chain block
 * held in the object, while device, text and file operations treat each block on its own.
 */
#include "core/serialization/rijndaelcipher.h"

#include "core/foundation/storedfilewriter.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QtDebug>

#include <cstring>

namespace {

// Appended to a value key shorter than 16 bytes.
constexpr char KeyFiller[] = "mibzoqutevarnilp";
constexpr int ValueKeyLength = 16;

// Doubles a field element. When the top bit is shifted out, XOR with 0x1b reduces the result back
// to eight bits: 0x57 gives 0xae, and 0xae gives 0x5c ^ 0x1b = 0x47.
constexpr quint8 xtime(quint8 x)
{
    return quint8((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

// Multiplies in the field by shift and add: a is doubled for each bit of b and XORed in where the
// bit is set. For gmul(0x80, 3) the product is first 0x80, then a becomes 0x1b, and the result is
// 0x9b.
constexpr quint8 gmul(quint8 a, quint8 b)
{
    quint8 product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

constexpr quint8 rotl8(quint8 x, int n)
{
    return quint8((x << n) | (x >> (8 - n)));
}

// n must lie between 1 and 31, because n = 0 would shift a 32-bit value by 32, which is undefined.
// That is why makeTables handles rotation 0 separately.
constexpr quint32 rotr32(quint32 x, int n)
{
    return (x >> n) | (x << (32 - n));
}

// b0 lands in the most significant byte. loadWord, storeWord and the round tables all rely on this
// order, in which the top byte of a word is row 0 of a column.
constexpr quint32 packWord(quint8 b0, quint8 b1, quint8 b2, quint8 b3)
{
    return (quint32(b0) << 24) | (quint32(b1) << 16) | (quint32(b2) << 8) | quint32(b3);
}

// The constant tables, derived at compile time from GF(2^8) arithmetic with
// the AES polynomial.
struct CipherTables
{
    quint8 sbox[256] = {};
    quint8 inverseSbox[256] = {};
    // SubBytes + MixColumns, one table per byte rotation.
    quint32 encrypt[4][256] = {};
    // InvSubBytes + InvMixColumns, one table per byte rotation.
    quint32 decrypt[4][256] = {};
    // InvMixColumns of a single byte, for the decryption round keys.
    quint32 inverseMix[4][256] = {};
    // The longest schedule comes from a 16-byte key with 32-byte blocks: 120 words, expanded 4 at
    // a time, so the highest index used is 119 / 4 - 1 = 28.
    quint32 roundConstants[30] = {};
};

constexpr CipherTables makeTables()
{
    CipherTables t;

    // Powers of the generator 3 give the multiplicative inverses.
    quint8 power[256] = {};
    quint8 logarithm[256] = {};
    quint8 p = 1;
    for (int i = 0; i < 255; ++i) {
        power[i] = p;
        logarithm[p] = quint8(i);
        // p ^ xtime(p) is p times 3. The 255 steps visit every nonzero element once, so the
        // logarithm is defined for all of them.
        p = quint8(p ^ xtime(p));
    }
    for (int x = 0; x < 256; ++x) {
        // The inverse of 3^k is 3^(255 - k). The modulo brings k = 0 back to index 0, so 1 is its
        // own inverse. Zero has no inverse and is mapped to 0, which makes sbox[0] equal to 0x63.
        const quint8 inverse = x == 0 ? 0 : power[(255 - logarithm[x]) % 255];
        const quint8 s = quint8(inverse ^ rotl8(inverse, 1) ^ rotl8(inverse, 2)
                                ^ rotl8(inverse, 3) ^ rotl8(inverse, 4) ^ 0x63);
        t.sbox[x] = s;
        t.inverseSbox[s] = quint8(x);
    }

    // This needs the finished inverseSbox, which the loop above fills in scattered order, so the
    // two loops can't be merged.
    for (int x = 0; x < 256; ++x) {
        const quint8 s = t.sbox[x];
        // One column of MixColumns applied to the substituted byte: 2s, s, s, 3s. For x = 0, s is
        // 0x63 and the word is 0xc66363a5; the table for row 1 holds it rotated right by one byte,
        // 0xa5c66363.
        const quint32 e = packWord(xtime(s), s, s, quint8(xtime(s) ^ s));
        const quint8 si = t.inverseSbox[x];
        const quint32 d = packWord(gmul(si, 14), gmul(si, 9), gmul(si, 13), gmul(si, 11));
        const quint8 b = quint8(x);
        const quint32 m = packWord(gmul(b, 14), gmul(b, 9), gmul(b, 13), gmul(b, 11));
        for (int r = 0; r < 4; ++r) {
            t.encrypt[r][x] = r == 0 ? e : rotr32(e, 8 * r);
            t.decrypt[r][x] = r == 0 ? d : rotr32(d, 8 * r);
            t.inverseMix[r][x] = r == 0 ? m : rotr32(m, 8 * r);
        }
    }

    quint8 rc = 1;
    for (quint32 &constant : t.roundConstants) {
        constant = quint32(rc) << 24;
        rc = xtime(rc);
    }
    return t;
}

constexpr CipherTables Tables = makeTables();

quint32 subWord(quint32 w)
{
    return packWord(Tables.sbox[w >> 24], Tables.sbox[(w >> 16) & 0xff],
                    Tables.sbox[(w >> 8) & 0xff], Tables.sbox[w & 0xff]);
}

// InvMixColumns is linear, so the contributions of the four bytes can be looked up separately and
// XORed together.
quint32 inverseMixColumn(quint32 w)
{
    return Tables.inverseMix[0][w >> 24] ^ Tables.inverseMix[1][(w >> 16) & 0xff]
         ^ Tables.inverseMix[2][(w >> 8) & 0xff] ^ Tables.inverseMix[3][w & 0xff];
}

quint32 loadWord(const uchar *bytes)
{
    return packWord(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void storeWord(quint32 w, uchar *bytes)
{
    bytes[0] = uchar(w >> 24);
    bytes[1] = uchar(w >> 16);
    bytes[2] = uchar(w >> 8);
    bytes[3] = uchar(w);
}

// ShiftRows offsets of rows 1 to 3 for a block of the given number of columns.
struct RowShifts
{
    int row1, row2, row3;
};

// Offsets for 4 and 6 columns are the same; only 8 columns need the wider ones. Encryption and
// decryption must both take them from here, or they would no longer undo each other.
RowShifts rowShifts(int columns)
{
    return columns == 8 ? RowShifts{1, 3, 4} : RowShifts{1, 2, 3};
}

} // namespace

RijndaelCipher::RijndaelCipher() = default;

RijndaelCipher::RijndaelCipher(const QByteArray &key)
{
    QByteArray k = key;
    // The filler is as long as a full key, so one append is enough even for an empty key, and the
    // cut drops the surplus: a 3-byte key keeps 13 filler bytes. makeKey therefore always gets a
    // valid length here.
    if (k.size() < ValueKeyLength)
        k.append(KeyFiller, ValueKeyLength);
    k.truncate(ValueKeyLength);
    const char zeroChain[ValueKeyLength] = {};
    makeKey(k.constData(), zeroChain, ValueKeyLength, ValueKeyLength);
}

void RijndaelCipher::makeKey(const char *key, const char *chain, int keyLength, int blockSize)
{
    if (!key) {
        qDebug("Empty key");
        return;
    }
    // All checks come before the first member is written, which is what leaves an existing
    // schedule intact when an argument is rejected.
    const auto validLength = [](int n) { return n == 16 || n == 24 || n == 32; };
    if (!validLength(keyLength)) {
        qDebug("Incorrect key length");
        return;
    }
    if (!validLength(blockSize)) {
        qDebug("Incorrect block length");
        return;
    }

    m_keyLength = keyLength;
    m_blockSize = blockSize;
    m_initialChain.fill(0);
    // A null chain is allowed and means a chain block of zeros.
    if (chain)
        std::memcpy(m_initialChain.data(), chain, size_t(blockSize));
    m_chain = m_initialChain;

    // The round count follows the longer of key and block: 10, 12 or 14 rounds for 16, 24 or 32
    // bytes.
    if (keyLength == 16 && blockSize == 16)
        m_rounds = 10;
    else if (keyLength == 32 || blockSize == 32)
        m_rounds = 14;
    else
        m_rounds = 12;

    const int keyWords = keyLength / 4;
    const int blockWords = blockSize / 4;
    // One block of key words for each round plus one for the initial XOR. A 16-byte key and block
    // need 4 * 11 = 44 words; the maximum is 8 * 15 = 120, the size of w.
    const int totalWords = blockWords * (m_rounds + 1);

    quint32 w[MaxBlockWords * (MaxRounds + 1)] = {};
    const auto *keyBytes = reinterpret_cast<const uchar *>(key);
    for (int i = 0; i < keyWords; ++i)
        w[i] = loadWord(keyBytes + 4 * i);
    // Each word is the one a key length earlier XORed with its predecessor. At every multiple of
    // the key length the predecessor is first rotated by one byte, substituted and given a round
    // constant. With 32-byte keys the word halfway between is substituted too.
    for (int i = keyWords; i < totalWords; ++i) {
        quint32 temp = w[i - 1];
        if (i % keyWords == 0)
            temp = subWord((temp << 8) | (temp >> 24)) ^ Tables.roundConstants[i / keyWords - 1];
        else if (keyWords > 6 && i % keyWords == 4)
            temp = subWord(temp);
        w[i] = w[i - keyWords] ^ temp;
    }

    for (int r = 0; r <= m_rounds; ++r) {
        for (int j = 0; j < blockWords; ++j) {
            m_encryptionKeys[r][j] = w[r * blockWords + j];
            // Decryption walks the schedule backwards. Its inner rounds mix the columns before the
            // key is added, so the keys of those rounds must be mixed the same way to cancel out.
            // The first and last keys meet unmixed state and stay as they are.
            const quint32 reversed = w[(m_rounds - r) * blockWords + j];
            m_decryptionKeys[r][j] = (r == 0 || r == m_rounds) ? reversed
                                                                : inverseMixColumn(reversed);
        }
    }
    m_keyMade = true;
}

// Without a key this only logs, and out keeps its former content. Both block paths load the whole
// input into local words before storing anything, which is what allows in and out to be the same
// buffer.
void RijndaelCipher::encryptBlock(const char *in, char *out)
{
    if (!m_keyMade) {
        qWarning("Object not Initialized");
        return;
    }
    const auto *src = reinterpret_cast<const uchar *>(in);
    auto *dst = reinterpret_cast<uchar *>(out);
    if (m_blockSize == 16)
        encryptBlock16(src, dst);
    else
        encryptBlockGeneral(src, dst);
}

void RijndaelCipher::decryptBlock(const char *in, char *out)
{
    if (!m_keyMade) {
        qWarning("Object not Initialized");
        return;
    }
    const auto *src = reinterpret_cast<const uchar *>(in);
    auto *dst = reinterpret_cast<uchar *>(out);
    if (m_blockSize == 16)
        decryptBlock16(src, dst);
    else
        decryptBlockGeneral(src, dst);
}

void RijndaelCipher::encryptBlock16(const uchar *in, uchar *out) const
{
    const auto &T = Tables.encrypt;
    const auto &K = m_encryptionKeys;
    quint32 s0 = loadWord(in) ^ K[0][0];
    quint32 s1 = loadWord(in + 4) ^ K[0][1];
    quint32 s2 = loadWord(in + 8) ^ K[0][2];
    quint32 s3 = loadWord(in + 12) ^ K[0][3];
    // Each new column takes its row i byte from column j + i, so ShiftRows happens through the
    // choice of s0 to s3. All four results are computed before any state word is replaced, since
    // every one of them reads all four old words.
    for (int r = 1; r < m_rounds; ++r) {
        const quint32 t0 = T[0][s0 >> 24] ^ T[1][(s1 >> 16) & 0xff] ^ T[2][(s2 >> 8) & 0xff] ^ T[3][s3 & 0xff] ^ K[r][0];
        const quint32 t1 = T[0][s1 >> 24] ^ T[1][(s2 >> 16) & 0xff] ^ T[2][(s3 >> 8) & 0xff] ^ T[3][s0 & 0xff] ^ K[r][1];
        const quint32 t2 = T[0][s2 >> 24] ^ T[1][(s3 >> 16) & 0xff] ^ T[2][(s0 >> 8) & 0xff] ^ T[3][s1 & 0xff] ^ K[r][2];
        const quint32 t3 = T[0][s3 >> 24] ^ T[1][(s0 >> 16) & 0xff] ^ T[2][(s1 >> 8) & 0xff] ^ T[3][s2 & 0xff] ^ K[r][3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    // The last round has no MixColumns, so it uses the plain S-box instead of the merged tables.
    const quint8 *S = Tables.sbox;
    const auto &L = K[m_rounds];
    storeWord(packWord(S[s0 >> 24], S[(s1 >> 16) & 0xff], S[(s2 >> 8) & 0xff], S[s3 & 0xff]) ^ L[0], out);
    storeWord(packWord(S[s1 >> 24], S[(s2 >> 16) & 0xff], S[(s3 >> 8) & 0xff], S[s0 & 0xff]) ^ L[1], out + 4);
    storeWord(packWord(S[s2 >> 24], S[(s3 >> 16) & 0xff], S[(s0 >> 8) & 0xff], S[s1 & 0xff]) ^ L[2], out + 8);
    storeWord(packWord(S[s3 >> 24], S[(s0 >> 16) & 0xff], S[(s1 >> 8) & 0xff], S[s2 & 0xff]) ^ L[3], out + 12);
}

void RijndaelCipher::decryptBlock16(const uchar *in, uchar *out) const
{
    const auto &T = Tables.decrypt;
    const auto &K = m_decryptionKeys;
    quint32 s0 = loadWord(in) ^ K[0][0];
    quint32 s1 = loadWord(in + 4) ^ K[0][1];
    quint32 s2 = loadWord(in + 8) ^ K[0][2];
    quint32 s3 = loadWord(in + 12) ^ K[0][3];
    // The same round structure as in encryptBlock16, but row i comes from column j - i, which
    // undoes the shift: t0 reads s0, s3, s2, s1.
    for (int r = 1; r < m_rounds; ++r) {
        const quint32 t0 = T[0][s0 >> 24] ^ T[1][(s3 >> 16) & 0xff] ^ T[2][(s2 >> 8) & 0xff] ^ T[3][s1 & 0xff] ^ K[r][0];
        const quint32 t1 = T[0][s1 >> 24] ^ T[1][(s0 >> 16) & 0xff] ^ T[2][(s3 >> 8) & 0xff] ^ T[3][s2 & 0xff] ^ K[r][1];
        const quint32 t2 = T[0][s2 >> 24] ^ T[1][(s1 >> 16) & 0xff] ^ T[2][(s0 >> 8) & 0xff] ^ T[3][s3 & 0xff] ^ K[r][2];
        const quint32 t3 = T[0][s3 >> 24] ^ T[1][(s2 >> 16) & 0xff] ^ T[2][(s1 >> 8) & 0xff] ^ T[3][s0 & 0xff] ^ K[r][3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    const quint8 *S = Tables.inverseSbox;
    const auto &L = K[m_rounds];
    storeWord(packWord(S[s0 >> 24], S[(s3 >> 16) & 0xff], S[(s2 >> 8) & 0xff], S[s1 & 0xff]) ^ L[0], out);
    storeWord(packWord(S[s1 >> 24], S[(s0 >> 16) & 0xff], S[(s3 >> 8) & 0xff], S[s2 & 0xff]) ^ L[1], out + 4);
    storeWord(packWord(S[s2 >> 24], S[(s1 >> 16) & 0xff], S[(s0 >> 8) & 0xff], S[s3 & 0xff]) ^ L[2], out + 8);
    storeWord(packWord(S[s3 >> 24], S[(s2 >> 16) & 0xff], S[(s1 >> 8) & 0xff], S[s0 & 0xff]) ^ L[3], out + 12);
}

void RijndaelCipher::encryptBlockGeneral(const uchar *in, uchar *out) const
{
    const int columns = m_blockSize / 4;
    const RowShifts shift = rowShifts(columns);
    const auto &T = Tables.encrypt;
    const auto &K = m_encryptionKeys;
    quint32 s[MaxBlockWords];
    quint32 t[MaxBlockWords];
    for (int j = 0; j < columns; ++j)
        s[j] = loadWord(in + 4 * j) ^ K[0][j];
    for (int r = 1; r < m_rounds; ++r) {
        // The results go to t because later columns still need the old words of s. For 8 columns,
        // column 6 takes its rows from columns 6, 7, 1 and 2.
        for (int j = 0; j < columns; ++j) {
            t[j] = T[0][s[j] >> 24] ^ T[1][(s[(j + shift.row1) % columns] >> 16) & 0xff]
                 ^ T[2][(s[(j + shift.row2) % columns] >> 8) & 0xff]
                 ^ T[3][s[(j + shift.row3) % columns] & 0xff] ^ K[r][j];
        }
        std::memcpy(s, t, sizeof(quint32) * size_t(columns));
    }
    const quint8 *S = Tables.sbox;
    for (int j = 0; j < columns; ++j) {
        const quint32 w = packWord(S[s[j] >> 24], S[(s[(j + shift.row1) % columns] >> 16) & 0xff],
                                   S[(s[(j + shift.row2) % columns] >> 8) & 0xff],
                                   S[s[(j + shift.row3) % columns] & 0xff]);
        storeWord(w ^ K[m_rounds][j], out + 4 * j);
    }
}

void RijndaelCipher::decryptBlockGeneral(const uchar *in, uchar *out) const
{
    const int columns = m_blockSize / 4;
    const RowShifts shift = rowShifts(columns);
    // Inverse ShiftRows moves row i right by its offset.
    const int back1 = columns - shift.row1;
    // Adding columns minus the offset equals moving back by the offset and keeps the index from
    // going negative before the modulo. With 6 columns the values are 5, 4 and 3.
    const int back2 = columns - shift.row2;
    const int back3 = columns - shift.row3;
    const auto &T = Tables.decrypt;
    const auto &K = m_decryptionKeys;
    quint32 s[MaxBlockWords];
    quint32 t[MaxBlockWords];
    for (int j = 0; j < columns; ++j)
        s[j] = loadWord(in + 4 * j) ^ K[0][j];
    for (int r = 1; r < m_rounds; ++r) {
        for (int j = 0; j < columns; ++j) {
            t[j] = T[0][s[j] >> 24] ^ T[1][(s[(j + back1) % columns] >> 16) & 0xff]
                 ^ T[2][(s[(j + back2) % columns] >> 8) & 0xff]
                 ^ T[3][s[(j + back3) % columns] & 0xff] ^ K[r][j];
        }
        std::memcpy(s, t, sizeof(quint32) * size_t(columns));
    }
    const quint8 *S = Tables.inverseSbox;
    for (int j = 0; j < columns; ++j) {
        const quint32 w = packWord(S[s[j] >> 24], S[(s[(j + back1) % columns] >> 16) & 0xff],
                                   S[(s[(j + back2) % columns] >> 8) & 0xff],
                                   S[s[(j + back3) % columns] & 0xff]);
        storeWord(w ^ K[m_rounds][j], out + 4 * j);
    }
}

// An unusable length is only logged and leaves out and the chain untouched. Since m_chain runs on
// from call to call, a buffer can be processed in pieces, but decryption must start from the same
// chain value as encryption did. makeKey sets that starting value.
void RijndaelCipher::encrypt(const char *in, char *out, unsigned n, int mode)
{
    if (!m_keyMade) {
        qWarning("Object not Initialized");
        return;
    }
    const unsigned block = unsigned(m_blockSize);
    if (n == 0 || n % block != 0) {
        qWarning("Data not multiple of Block Size");
        return;
    }
    char work[MaxBlockBytes];
    for (unsigned offset = 0; offset < n; offset += block) {
        const char *src = in + offset;
        char *dst = out + offset;
        switch (mode) {
        case CBC:
            // CBC: the plain block is XORed into the chain and the enciphered result becomes the
            // next chain value. src is fully read before dst is written, so this also works in
            // place.
            for (unsigned i = 0; i < block; ++i)
                m_chain[i] = char(m_chain[i] ^ src[i]);
            encryptBlock(m_chain.data(), dst);
            std::memcpy(m_chain.data(), dst, block);
            break;
        case CFB:
            // CFB: the enciphered chain block serves as a mask for the data, and the resulting
            // cipher block is fed back.
            encryptBlock(m_chain.data(), work);
            for (unsigned i = 0; i < block; ++i)
                dst[i] = char(work[i] ^ src[i]);
            std::memcpy(m_chain.data(), dst, block);
            break;
        default:
            encryptBlock(src, dst);
            break;
        }
    }
}

void RijndaelCipher::decrypt(const char *in, char *out, unsigned n, int mode)
{
    if (!m_keyMade) {
        qWarning("Object not Initialized");
        return;
    }
    const unsigned block = unsigned(m_blockSize);
    if (n == 0 || n % block != 0) {
        qWarning("Data not multiple of Block Size");
        return;
    }
    char work[MaxBlockBytes];
    char cipherBlock[MaxBlockBytes];
    for (unsigned offset = 0; offset < n; offset += block) {
        const char *src = in + offset;
        char *dst = out + offset;
        // Keep the cipher block: out may be the same buffer as in.
        std::memcpy(cipherBlock, src, block);
        switch (mode) {
        case CBC:
            decryptBlock(cipherBlock, work);
            for (unsigned i = 0; i < block; ++i)
                dst[i] = char(work[i] ^ m_chain[i]);
            std::memcpy(m_chain.data(), cipherBlock, block);
            break;
        case CFB:
            // CFB uses encryptBlock in this direction too: XOR with the same mask undoes itself,
            // so the mask must be produced exactly as it was in encrypt.
            encryptBlock(m_chain.data(), work);
            for (unsigned i = 0; i < block; ++i)
                dst[i] = char(work[i] ^ cipherBlock[i]);
            std::memcpy(m_chain.data(), cipherBlock, block);
            break;
        default:
            decryptBlock(cipherBlock, dst);
            break;
        }
    }
}

// Modes and chain block play no part here. Any short read is padded to a full block, so the input
// must deliver whole blocks until its end. Enciphering 20 bytes with 16-byte blocks reads 16, then
// 4 plus 12 spaces, and writes 32 bytes; input that is an exact multiple gets no extra block, and
// empty input writes nothing.
bool RijndaelCipher::streamBlocks(QIODevice *in, QIODevice *out, bool encrypting)
{
    const qint64 block = m_blockSize;
    const char filler = encrypting ? ' ' : '\0';
    char plain[MaxBlockBytes];
    char result[MaxBlockBytes];
    for (;;) {
        const qint64 got = in->read(plain, block);
        if (got <= 0)
            break;
        if (got < block)
            std::memset(plain + got, filler, size_t(block - got));
        if (encrypting)
            encryptBlock(plain, result);
        else
            decryptBlock(plain, result);
        if (out->write(result, block) != block)
            return false;
    }
    return true;
}

bool RijndaelCipher::encryptDevice(QIODevice *in, QIODevice *out)
{
    if (!m_keyMade || !in || !out)
        return false;
    if (!in->open(QIODevice::ReadOnly) || !out->open(QIODevice::WriteOnly))
        return false;
    const bool written = streamBlocks(in, out, true);
    in->close();
    out->close();
    return written;
}

bool RijndaelCipher::decryptDevice(QIODevice *in, QIODevice *out)
{
    if (!m_keyMade || !in || !out)
        return false;
    if (!in->open(QIODevice::ReadOnly) || !out->open(QIODevice::WriteOnly))
        return false;
    return streamBlocks(in, out, false);
}

QByteArray RijndaelCipher::encryptText(const QString &text)
{
    if (text.isEmpty())
        return QByteArray();
    QByteArray plain = text.toUtf8();
    QBuffer source(&plain);
    QByteArray cipherBytes;
    QBuffer target(&cipherBytes);
    if (!encryptDevice(&source, &target))
        return QByteArray();
    return cipherBytes;
}

QString RijndaelCipher::decryptText(const QByteArray &bytes)
{
    QByteArray plain;
    if (!bytes.isEmpty()) {
        QByteArray source = bytes;
        QBuffer in(&source);
        QBuffer out(&plain);
        // QBuffer writes directly into plain, so the bytes are complete although decryptDevice
        // leaves the buffer open.
        decryptDevice(&in, &out);
    }
    // Only the last block can carry padding, and never a whole block of it.
    int end = plain.size();
    // At most block size minus one bytes may be removed. For "hi" in a 16-byte block, end starts
    // at 16 and lowest is 1; the loop drops 14 spaces and stops at the "i" with end = 2.
    const int lowest = qMax(0, end - (m_blockSize > 0 ? m_blockSize - 1 : 0));
    while (end > lowest && (plain.at(end - 1) == ' ' || plain.at(end - 1) == '\0'))
        --end;
    plain.truncate(end);
    return QString::fromUtf8(plain);
}

bool RijndaelCipher::encryptFile(const QString &source, const QString &target)
{
    // Without a key the block size is 0, so streamBlocks would read nothing and report success,
    // and an empty target would be committed. This check prevents that.
    if (!m_keyMade)
        return false;
    QFile in(source);
    StoredFileWriter out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    // commit() runs only if every block was written, so a failed write never reaches it.
    return streamBlocks(&in, &out, true) && out.commit();
}

bool RijndaelCipher::decryptFile(const QString &source, const QString &target)
{
    if (!m_keyMade)
        return false;
    QFile in(source);
    StoredFileWriter out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    return streamBlocks(&in, &out, false) && out.commit();
}

QByteArray RijndaelCipher::decryptFileToBytes(const QString &path)
{
    QFile in(path);
    QByteArray plain;
    QBuffer out(&plain);
    if (!decryptDevice(&in, &out))
        return QByteArray();
    return plain;
}
