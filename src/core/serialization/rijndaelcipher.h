#pragma once

#include <QByteArray>
#include <QString>

#include <array>

class QIODevice;

// Rijndael block cipher: keys and blocks of 16, 24 or 32 bytes. With a
// 16-byte key and block it is AES-128. Each user keeps its own object for the
// length of one operation; the tables behind it are constant.
class RijndaelCipher
{
public:
    // Feedback modes of the buffer operations; any other number works as ECB.
    enum Mode { ECB = 0, CBC = 1, CFB = 2 };

    // A cipher without a key schedule: makeKey() must follow.
    RijndaelCipher();
    // A 16-byte cipher for stored values: a key shorter than 16 bytes is
    // completed with a fixed filler, a longer one is cut to 16 bytes, and the
    // chain block is all zeros.
    explicit RijndaelCipher(const QByteArray &key);

    // Builds the key schedule. chain points to blockSize bytes. On a bad
    // argument the object is left as it was (an existing schedule stays).
    void makeKey(const char *key, const char *chain, int keyLength, int blockSize);

    // One block of blockSize bytes; in and out may be the same buffer.
    void encryptBlock(const char *in, char *out);
    void decryptBlock(const char *in, char *out);

    // Buffer operations over n bytes (a positive multiple of the block size)
    // in one of the modes above. The chain block carries over between calls.
    void encrypt(const char *in, char *out, unsigned n, int mode);
    void decrypt(const char *in, char *out, unsigned n, int mode);

    // Streams in to out block by block. Encryption fills a short last block
    // with spaces, decryption with zero bytes. Both open the devices
    // themselves; encryption closes them at the end, decryption leaves them
    // open.
    bool encryptDevice(QIODevice *in, QIODevice *out);
    bool decryptDevice(QIODevice *in, QIODevice *out);

    // The UTF-8 bytes of a text, enciphered; an empty text gives no bytes.
    QByteArray encryptText(const QString &text);
    // The text back, with the padding of the last block removed. Everything
    // else (inner, leading or other whitespace) comes back as it was.
    QString decryptText(const QByteArray &bytes);

    // Whole files. The target is replaced only once it has been written
    // completely.
    bool encryptFile(const QString &source, const QString &target);
    bool decryptFile(const QString &source, const QString &target);
    // The decrypted bytes of a file, padding included; empty when the file
    // can't be read.
    QByteArray decryptFileToBytes(const QString &path);

private:
    static constexpr int MaxRounds = 14;
    static constexpr int MaxBlockWords = 8;
    static constexpr int MaxBlockBytes = 32;

    using RoundKeys = std::array<std::array<quint32, MaxBlockWords>, MaxRounds + 1>;

    void encryptBlock16(const uchar *in, uchar *out) const;
    void decryptBlock16(const uchar *in, uchar *out) const;
    void encryptBlockGeneral(const uchar *in, uchar *out) const;
    void decryptBlockGeneral(const uchar *in, uchar *out) const;
    bool streamBlocks(QIODevice *in, QIODevice *out, bool encrypting);

    bool m_keyMade = false;
    RoundKeys m_encryptionKeys{};
    RoundKeys m_decryptionKeys{};
    int m_keyLength = 0;
    int m_blockSize = 0;
    int m_rounds = 0;
    std::array<char, MaxBlockBytes> m_initialChain{};
    std::array<char, MaxBlockBytes> m_chain{};
};
