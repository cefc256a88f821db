/*
 * Tests RijndaelCipher at three levels: single blocks, buffers run through a chaining mode, and
 * whole texts, devices and files. Single blocks of 16 bytes are held against published AES
 * vectors; 24- and 32-byte blocks are held against a slow second implementation defined here. The
 * remaining slots pin behaviour that callers depend on: how a key of any length is prepared, when
 * the chain carries over between calls, what padding is added or removed, and what stays untouched
 * after a failure.
 */
#include "core/serialization/rijndaelcipher.h"

#include "support/testprogram.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

namespace {

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// Gives the bytes 0, 1, 2 and so on up to n - 1, which serve as keys and as the starting chain in
// the published vectors.
QByteArray countingBytes(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes.append(char(i));
    return bytes;
}

// A plain, byte-by-byte Rijndael written straight from the textbook steps
// (SubBytes, ShiftRows, MixColumns, AddRoundKey), used to check the
// table-driven cipher on the block sizes that have no published AES vector.
class ReferenceRijndael
{
public:
    // Computes the substitution table instead of listing it, so a mistyped table entry can't hide
    // here. The multiplicative inverse of x is found by trying each y until the product is 1. Zero
    // has no inverse; the test on x skips the search and leaves 0, so its entry is plain 0x63.
    ReferenceRijndael()
    {
        for (int x = 0; x < 256; ++x) {
            quint8 inverse = 0;
            for (int y = 1; y < 256 && x; ++y) {
                if (mul(quint8(x), quint8(y)) == 1)
                    inverse = quint8(y);
            }
            quint8 s = 0x63;
            // XORs the inverse rotated left by 0 to 4 bits into 0x63. For x = 1 the inverse is 1,
            // the rotations combine to 0x1f, and the entry is 0x63 ^ 0x1f = 0x7c.
            for (int i = 0; i < 5; ++i)
                s ^= quint8((inverse << i) | (inverse >> (8 - i)));
            m_sbox[x] = s;
        }
    }

    // Enciphers exactly one block, whose size is taken from plain. Both lengths must be multiples
    // of 4, because key and state are handled as columns of four bytes. There is no chaining and
    // no padding.
    QByteArray encrypt(const QByteArray &key, const QByteArray &plain) const
    {
        const int nk = key.size() / 4;
        const int nb = plain.size() / 4;
        // The longer of key and block decides the number of rounds: a 16-byte key with a 32-byte
        // block gives max(4, 8) + 6 = 14.
        const int rounds = qMax(nk, nb) + 6;
        // Row r moves left by shifts[r] columns. Only the 8-column block uses 1, 3, 4; blocks of 4
        // and 6 columns use 1, 2, 3.
        const int shifts[4] = {0, 1, nb == 8 ? 3 : 2, nb == 8 ? 4 : 3};

        // One round key of nb words for the start and one for each round. With a 16-byte key and a
        // 24-byte block that is 6 * 13 = 78 words, of which the key itself fills the first 4.
        std::vector<std::array<quint8, 4>> w(size_t(nb * (rounds + 1)));
        for (int i = 0; i < nk; ++i)
            for (int b = 0; b < 4; ++b)
                w[i][b] = quint8(key[4 * i + b]);
        quint8 rcon = 1;
        for (int i = nk; i < int(w.size()); ++i) {
            std::array<quint8, 4> t = w[i - 1];
            if (i % nk == 0) {
                // The braces build a complete new array before the assignment, so the rotation
                // still reads the old t[0] for the last byte.
                t = {m_sbox[t[1]], m_sbox[t[2]], m_sbox[t[3]], m_sbox[t[0]]};
                t[0] ^= rcon;
                // Doubling has to happen in the field, since wide blocks need more than eight
                // constants: after 0x80 comes 0x1b, where a plain shift would drop to 0.
                rcon = mul(rcon, 2);
            } else if (nk > 6 && i % nk == 4) {
                // An extra substitution halfway through each key length, reached only by keys
                // longer than 24 bytes.
                for (quint8 &b : t)
                    b = m_sbox[b];
            }
            for (int b = 0; b < 4; ++b)
                w[i][b] = quint8(w[i - nk][b] ^ t[b]);
        }

        std::vector<std::array<quint8, 4>> state(static_cast<size_t>(nb));
        for (int c = 0; c < nb; ++c)
            for (int r = 0; r < 4; ++r)
                state[c][r] = quint8(plain[4 * c + r]);
        auto addRoundKey = [&](int round) {
            for (int c = 0; c < nb; ++c)
                for (int r = 0; r < 4; ++r)
                    state[c][r] ^= w[round * nb + c][r];
        };
        addRoundKey(0);
        for (int round = 1; round <= rounds; ++round) {
            for (auto &column : state)
                for (quint8 &b : column)
                    b = m_sbox[b];
            // Rows are shifted into a copy because the source columns wrap round. With 6 columns,
            // row 2 of column 5 comes from column (5 + 2) % 6 = 1, which an in-place loop would
            // already have overwritten.
            auto shifted = state;
            for (int r = 1; r < 4; ++r)
                for (int c = 0; c < nb; ++c)
                    shifted[c][r] = state[(c + shifts[r]) % nb][r];
            state = shifted;
            // The last round leaves out the column mixing, as Rijndael defines it; mixing there
            // too would change every result.
            if (round < rounds) {
                for (auto &a : state) {
                    // All four new bytes depend on the old column, so it is saved before a[0] is
                    // replaced.
                    const std::array<quint8, 4> o = a;
                    a[0] = quint8(mul(o[0], 2) ^ mul(o[1], 3) ^ o[2] ^ o[3]);
                    a[1] = quint8(o[0] ^ mul(o[1], 2) ^ mul(o[2], 3) ^ o[3]);
                    a[2] = quint8(o[0] ^ o[1] ^ mul(o[2], 2) ^ mul(o[3], 3));
                    a[3] = quint8(mul(o[0], 3) ^ o[1] ^ o[2] ^ mul(o[3], 2));
                }
            }
            addRoundKey(round);
        }
        QByteArray out;
        for (const auto &column : state)
            for (quint8 b : column)
                out.append(char(b));
        return out;
    }

private:
    // Multiplies in GF(2^8): a is added to p by XOR for each set bit of b, and doubled between
    // bits. When doubling pushes a bit out at the top, 0x1b folds it back, so mul(0x80, 2) is
    // 0x1b. The loop ends once b has no bits left.
    static quint8 mul(quint8 a, quint8 b)
    {
        quint8 p = 0;
        for (; b; b >>= 1) {
            if (b & 1)
                p ^= a;
            a = quint8((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
        }
        return p;
    }

    quint8 m_sbox[256];
};

} // namespace

class tst_RijndaelCipher : public QObject
{
    Q_OBJECT

private slots:
    void standardVectors_data();
    void standardVectors();
    void wideBlocksMatchTextbookRijndael_data();
    void wideBlocksMatchTextbookRijndael();
    void unkeyedCipherRefusesWork();
    void failedMakeKeyKeepsSchedule();
    void valueKeyPreparation();
    void textLengthAndDeterminism_data();
    void textLengthAndDeterminism();
    void textRoundTripKeepsWhitespace_data();
    void textRoundTripKeepsWhitespace();
    void chainedModesStandardVectors_data();
    void chainedModesStandardVectors();
    void chainRunsOnBetweenCalls();
    void bufferModesRejectPartialBlocks();
    void devicePaddingAndState();
    void fileRoundTrip();
    void fileErrors();
};

void tst_RijndaelCipher::standardVectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    QTest::newRow("AES-128 appendix B")
        << hex("2b7e151628aed2a6abf7158809cf4f3c") << hex("3243f6a8885a308d313198a2e0370734")
        << hex("3925841d02dc09fbdc118597196a0b32");
    QTest::newRow("AES-128 C.1")
        << countingBytes(16) << hex("00112233445566778899aabbccddeeff")
        << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("AES-192 C.2")
        << countingBytes(24) << hex("00112233445566778899aabbccddeeff")
        << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("AES-256 C.3")
        << countingBytes(32) << hex("00112233445566778899aabbccddeeff")
        << hex("8ea2b7ca516745bfeafc49904b496089");
}

void tst_RijndaelCipher::standardVectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);

    RijndaelCipher c;
    const char chain[16] = {};
    // makeKey takes a starting chain along with the key. The expected values are for bare blocks,
    // so encryptBlock must give them without any chaining.
    c.makeKey(key.constData(), chain, key.size(), 16);

    QByteArray out(16, '\0');
    c.encryptBlock(plain.constData(), out.data());
    QCOMPARE(out.toHex(), cipher.toHex());

    // The same keyed object must work in both directions, with no second makeKey call in between.
    c.decryptBlock(cipher.constData(), out.data());
    QCOMPARE(out.toHex(), plain.toHex());

    // In place.
    QByteArray buffer = plain;
    c.encryptBlock(buffer.constData(), buffer.data());
    QCOMPARE(buffer.toHex(), cipher.toHex());
}

void tst_RijndaelCipher::wideBlocksMatchTextbookRijndael_data()
{
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("blockSize");
    // Three key lengths by two block sizes give six rows. Blocks of 16 bytes are left to the
    // published vectors.
    for (int key : {16, 24, 32}) {
        for (int block : {24, 32})
            QTest::addRow("key %d block %d", key, block) << key << block;
    }
}

void tst_RijndaelCipher::wideBlocksMatchTextbookRijndael()
{
    QFETCH(int, keyLength);
    QFETCH(int, blockSize);

    QByteArray key;
    QByteArray plain;
    // The odd factors 7 and 13 keep the bytes within each array distinct, even where they wrap
    // past 255, so a misplaced byte shows up in the result.
    for (int i = 0; i < keyLength; ++i)
        key.append(char(i * 7 + 3));
    for (int i = 0; i < blockSize; ++i)
        plain.append(char(i * 13 + 5));

    RijndaelCipher c;
    // 32 zero bytes cover the larger block size, so one chain does for both.
    const QByteArray chain(32, '\0');
    c.makeKey(key.constData(), chain.constData(), keyLength, blockSize);

    QByteArray out(blockSize, '\0');
    c.encryptBlock(plain.constData(), out.data());
    QCOMPARE(out.toHex(), ReferenceRijndael().encrypt(key, plain).toHex());

    QByteArray back(blockSize, '\0');
    c.decryptBlock(out.constData(), back.data());
    QCOMPARE(back.toHex(), plain.toHex());
}

// Each of the three makeKey calls has one bad argument and must leave the object without a key.
// ignoreMessage has to come before the call it belongs to, and the test also fails if the
// announced message never appears, so the wording and the message type are pinned as well.
void tst_RijndaelCipher::unkeyedCipherRefusesWork()
{
    RijndaelCipher c;
    const QByteArray key(20, 'k');
    const QByteArray chain(16, '\0');
    QTest::ignoreMessage(QtDebugMsg, "Incorrect key length");
    c.makeKey(key.constData(), chain.constData(), 20, 16);
    QTest::ignoreMessage(QtDebugMsg, "Incorrect block length");
    c.makeKey(key.constData(), chain.constData(), 16, 20);
    QTest::ignoreMessage(QtDebugMsg, "Empty key");
    c.makeKey(nullptr, chain.constData(), 16, 16);

    // The fill of x reveals any write: a refused call must leave the output buffer as it was.
    QByteArray out(16, 'x');
    QTest::ignoreMessage(QtWarningMsg, "Object not Initialized");
    c.encryptBlock(key.constData(), out.data());
    QTest::ignoreMessage(QtWarningMsg, "Object not Initialized");
    c.decryptBlock(key.constData(), out.data());
    QCOMPARE(out, QByteArray(16, 'x'));

    QTest::ignoreMessage(QtWarningMsg, "Object not Initialized");
    c.encrypt(key.constData(), out.data(), 16, RijndaelCipher::CBC);
    QCOMPARE(out, QByteArray(16, 'x'));

    QByteArray source("data");
    QBuffer in(&source);
    QBuffer target;
    // The device functions report the missing key through their return value.
    QVERIFY(!c.encryptDevice(&in, &target));
    QVERIFY(!c.decryptDevice(&in, &target));
}

void tst_RijndaelCipher::failedMakeKeyKeepsSchedule()
{
    // Exactly 16 characters, so the key is used without filling or cutting.
    RijndaelCipher c(QByteArray("0123456789abcdef"));
    const QByteArray plain("sixteen byte blk");
    QByteArray before(16, '\0');
    c.encryptBlock(plain.constData(), before.data());

    const QByteArray other(20, 'z');
    QTest::ignoreMessage(QtDebugMsg, "Incorrect key length");
    // A 20-byte key is refused, and the refusal has to come before the old schedule is touched;
    // otherwise the second block would differ from the first.
    c.makeKey(other.constData(), other.constData(), 20, 16);

    QByteArray after(16, '\0');
    c.encryptBlock(plain.constData(), after.data());
    QCOMPARE(after, before);
}

void tst_RijndaelCipher::valueKeyPreparation()
{
    const QByteArray plain("a block of text!");
    // Keys can't be read back from the cipher, so two objects count as equally keyed when they
    // encipher the same block alike.
    auto encipher = [&](RijndaelCipher &c) {
        QByteArray out(16, '\0');
        c.encryptBlock(plain.constData(), out.data());
        return out;
    };
    auto explicitKey = [](const QByteArray &sixteen) {
        RijndaelCipher c;
        const char chain[16] = {};
        c.makeKey(sixteen.constData(), chain, 16, 16);
        return c;
    };

    // A short key is filled up to 16 bytes from the start of a fixed sequence: the 3 bytes of abc
    // are followed by its first 13.
    RijndaelCipher shortKey(QByteArray("abc"));
    RijndaelCipher completed = explicitKey("abcmibzoqutevarn");
    QCOMPARE(encipher(shortKey), encipher(completed));

    // With round brackets this line would declare a function, hence the braces. An empty key
    // consists of the filler alone.
    RijndaelCipher empty{QByteArray()};
    RijndaelCipher filler = explicitKey("mibzoqutevarnilp");
    QCOMPARE(encipher(empty), encipher(filler));

    // Only the first 16 bytes of a longer key count, so these two differ in parts that have no
    // effect.
    RijndaelCipher longA(QByteArray("0123456789abcdefTAIL-ONE"));
    RijndaelCipher longB(QByteArray("0123456789abcdefother tail"));
    QCOMPARE(encipher(longA), encipher(longB));

    // Changes just the sixteenth byte, to show that the last position still matters.
    RijndaelCipher differs(QByteArray("0123456789abcdeX"));
    QVERIFY(encipher(differs) != encipher(longA));
}

void tst_RijndaelCipher::textLengthAndDeterminism_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cipherLength");

    // Lengths round up to whole blocks and an exact fit gets no extra one: 6 bytes give 16, 16
    // stay 16, and 17 give 32. Empty text stays empty.
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("short") << QStringLiteral("secret") << 16;
    QTest::newRow("16 bytes") << QStringLiteral("exactly16bytes!!") << 16;
    QTest::newRow("17 bytes") << QStringLiteral("exactly17bytes!!!") << 32;
    // 8 characters of two UTF-8 bytes each.
    QTest::newRow("16 utf-8 bytes") << QStringLiteral("éééééééé") << 16;
}

void tst_RijndaelCipher::textLengthAndDeterminism()
{
    QFETCH(QString, text);
    QFETCH(int, cipherLength);

    RijndaelCipher c(QByteArray("%QP*R=HDMZTnB47K"));
    const QByteArray first = c.encryptText(text);
    QCOMPARE(first.size(), cipherLength);
    // A repeated call must give the same bytes, so encryptText may not continue a chain from the
    // call before. The next check deciphers with a fresh object, which works only if the key alone
    // is enough.
    QCOMPARE(c.encryptText(text), first);
    QCOMPARE(RijndaelCipher(QByteArray("%QP*R=HDMZTnB47K")).decryptText(first), text);
}

void tst_RijndaelCipher::textRoundTripKeepsWhitespace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("double blank") << QStringLiteral("pass  word") << QStringLiteral("pass  word");
    QTest::newRow("leading tab") << QStringLiteral("\tpass") << QStringLiteral("\tpass");
    QTest::newRow("leading blanks") << QStringLiteral("  pass") << QStringLiteral("  pass");
    QTest::newRow("line breaks") << QStringLiteral("\na\nb\n") << QStringLiteral("\na\nb\n");
    QTest::newRow("long with inner runs")
        << QStringLiteral("a   b\t\tc   d    e     f      g")
        << QStringLiteral("a   b\t\tc   d    e     f      g");
    // Trailing blanks can't be told from the padding of the last block.
    QTest::newRow("trailing blank") << QStringLiteral("pass ") << QStringLiteral("pass");
    // 17 bytes are padded with 15 blanks to 32. Here exactly those 15 must come off again, the
    // most that padding can add, so the 16 blanks of the text survive.
    QTest::newRow("blanks beyond one block")
        << QStringLiteral("a") + QString(16, QLatin1Char(' '))
        << QStringLiteral("a") + QString(16, QLatin1Char(' '));
}

void tst_RijndaelCipher::textRoundTripKeepsWhitespace()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    RijndaelCipher c(QByteArray("key"));
    QCOMPARE(c.decryptText(c.encryptText(text)), expected);
}

void tst_RijndaelCipher::chainedModesStandardVectors_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("cipher");

    QTest::newRow("ECB") << int(RijndaelCipher::ECB)
                         << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf");
    QTest::newRow("CBC") << int(RijndaelCipher::CBC)
                         << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    QTest::newRow("CFB") << int(RijndaelCipher::CFB)
                         << hex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b");
    // The mode travels as a plain int, which lets this row pass a number other than the three
    // named modes.
    QTest::newRow("other number works as ECB")
        << 7 << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf");
}

void tst_RijndaelCipher::chainedModesStandardVectors()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, cipher);

    const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c");
    const QByteArray iv = countingBytes(16);
    // Two blocks, because the effect of chaining on the following block shows only from the second
    // one on.
    const QByteArray plain =
        hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");

    RijndaelCipher enc;
    enc.makeKey(key.constData(), iv.constData(), 16, 16);
    QByteArray out(plain.size(), '\0');
    enc.encrypt(plain.constData(), out.data(), unsigned(plain.size()), mode);
    QCOMPARE(out.toHex(), cipher.toHex());

    // Enciphering has moved the chain of enc forward, so deciphering starts from a new object with
    // the original iv.
    RijndaelCipher dec;
    dec.makeKey(key.constData(), iv.constData(), 16, 16);
    QByteArray back = cipher;
    dec.decrypt(back.constData(), back.data(), unsigned(back.size()), mode);
    QCOMPARE(back.toHex(), plain.toHex());
}

void tst_RijndaelCipher::chainRunsOnBetweenCalls()
{
    RijndaelCipher c(QByteArray("chained"));
    const QByteArray block("same block here!");
    QByteArray first(16, '\0');
    QByteArray second(16, '\0');
    // Both calls get the same input. The second starts from the chain the first left behind, so
    // its output differs.
    c.encrypt(block.constData(), first.data(), 16, RijndaelCipher::CBC);
    c.encrypt(block.constData(), second.data(), 16, RijndaelCipher::CBC);
    QVERIFY(first != second);

    RijndaelCipher d(QByteArray("chained"));
    QByteArray back(16, '\0');
    // The calls must be repeated in their original order: deciphering the second block needs the
    // first cipher block as its chain.
    d.decrypt(first.constData(), back.data(), 16, RijndaelCipher::CBC);
    QCOMPARE(back, block);
    d.decrypt(second.constData(), back.data(), 16, RijndaelCipher::CBC);
    QCOMPARE(back, block);
}

void tst_RijndaelCipher::bufferModesRejectPartialBlocks()
{
    RijndaelCipher c(QByteArray("key"));
    const QByteArray in(20, 'a');
    QByteArray out(20, 'x');
    QTest::ignoreMessage(QtWarningMsg, "Data not multiple of Block Size");
    c.encrypt(in.constData(), out.data(), 20, RijndaelCipher::ECB);
    QTest::ignoreMessage(QtWarningMsg, "Data not multiple of Block Size");
    // A length of 0 is refused with the same warning as 20, although 0 is a multiple of 16.
    c.decrypt(in.constData(), out.data(), 0, RijndaelCipher::CBC);
    QCOMPARE(out, QByteArray(20, 'x'));
}

void tst_RijndaelCipher::devicePaddingAndState()
{
    RijndaelCipher c(QByteArray("key"));
    for (int n : {0, 1, 15, 16, 17, 32}) {
        QByteArray plain(n, 'p');
        // The buffers are handed over unopened, so the cipher has to open them itself.
        QBuffer in(&plain);
        QByteArray cipherBytes;
        QBuffer out(&cipherBytes);
        QVERIFY(c.encryptDevice(&in, &out));
        // Rounds n up to whole blocks: 0 gives 0, 1 and 16 give 16, 17 gives 32.
        QCOMPARE(cipherBytes.size(), (n + 15) / 16 * 16);
        // The two directions treat their devices differently: encryptDevice closes both, while
        // decryptDevice leaves both open, as checked below.
        QVERIFY(!in.isOpen());
        QVERIFY(!out.isOpen());

        QBuffer cin(&cipherBytes);
        QByteArray back;
        QBuffer bout(&back);
        QVERIFY(c.decryptDevice(&cin, &bout));
        QVERIFY(cin.isOpen());
        QVERIFY(bout.isOpen());
        // Unlike decryptText, decryptDevice keeps the padding, so one byte comes back followed by
        // 15 blanks.
        QCOMPARE(back, plain + QByteArray(cipherBytes.size() - n, ' '));
    }
}

void tst_RijndaelCipher::fileRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("plain.txt");
    const QString enciphered = dir.filePath("plain.txt.encrypted");
    const QString restored = dir.filePath("restored.txt");
    {
        // The inner scope closes the file, which flushes the text to disk before encryptFile reads
        // it.
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hello");
    }

    RijndaelCipher c(QByteArray("file key"));
    QVERIFY(c.encryptFile(source, enciphered));
    QCOMPARE(QFileInfo(enciphered).size(), qint64(16));
    // The 5 bytes were padded to 16, and the file functions too hand back the 11 blanks.
    QCOMPARE(c.decryptFileToBytes(enciphered), QByteArray("hello") + QByteArray(11, ' '));

    QVERIFY(c.decryptFile(enciphered, restored));
    QFile r(restored);
    QVERIFY(r.open(QIODevice::ReadOnly));
    QCOMPARE(r.readAll(), QByteArray("hello") + QByteArray(11, ' '));
}

void tst_RijndaelCipher::fileErrors()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    RijndaelCipher c(QByteArray("file key"));
    const QString target = dir.filePath("out");
    QVERIFY(!c.encryptFile(dir.filePath("missing"), target));
    // The target must not even be created, so a missing source has to be noticed before anything
    // is written under that name.
    QVERIFY(!QFile::exists(target));
    QVERIFY(!c.decryptFile(dir.filePath("missing"), target));
    QVERIFY(c.decryptFileToBytes(dir.filePath("missing")).isEmpty());
    QVERIFY(!c.encryptFile(dir.filePath("missing"), dir.filePath("no/such/folder/out")));

    // A failed run leaves an existing target as it was.
    {
        // Closing this file at the end of the scope puts its content on disk before the failing
        // run.
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    QVERIFY(!c.encryptFile(dir.filePath("missing"), target));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old content"));
}

QUILLORA_TEST_GUILESS_MAIN(tst_RijndaelCipher)
#include "tst_rijndaelcipher.moc"
