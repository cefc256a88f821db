/*
 * Compares Md5 with the digests of known messages and, over a run of lengths, with Qt's own MD5.
 * Each known message passes through the hex, text and raw-byte entry points, which must agree. A
 * further slot pins how text becomes bytes before it is hashed.
 */
#include "core/serialization/md5.h"

#include "support/testprogram.h"

#include <QCryptographicHash>
#include <QtTest>

class tst_Md5 : public QObject
{
    Q_OBJECT

private slots:
    void referenceSuite_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("digest");

        QTest::newRow("empty") << QByteArray("") << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("a") << QByteArray("a") << "0cc175b9c0f1b6a831c399e269772661";
        QTest::newRow("abc") << QByteArray("abc") << "900150983cd24fb0d6963f7d28e17f72";
        QTest::newRow("message digest") << QByteArray("message digest")
                                        << "f96b697d7cb7938d525a2f31aaf161d0";
        QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                                  << "c3fcd3d76192e4007dfb496cca67e13b";
        QTest::newRow("alphanumeric")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
            << "d174ab98d277d9f5a5611c2c9f419d9f";
        QTest::newRow("digits x8")
            << QByteArray("1234567890").repeated(8) << "57edf4a22be3c955ac49da2e2107b67a";
    }

    void referenceSuite()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, digest);
        QCOMPARE(Md5::hexOfBytes(message), digest);
        // The messages are pure ASCII, so converting the text yields the same bytes and one
        // expected digest fits both calls.
        QCOMPARE(Md5::hexDigest(QString::fromLatin1(message)), digest);

        unsigned char raw[16];
        Md5::digest(message, raw);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(raw), 16).toHex(), digest.toLatin1());
    }

    // Every padding case around the 56- and 64-byte boundaries.
    void blockBoundaries()
    {
        // Padding takes at least 9 bytes, so a 55-byte message still fits one block and 56 bytes
        // need two; the same step recurs after 119 and 183 bytes.
        for (int n = 0; n <= 200; ++n) {
            QByteArray message;
            for (int i = 0; i < n; ++i)
                message.append(char(i * 31 + n));
            QCOMPARE(Md5::hexOfBytes(message),
                     QString::fromLatin1(
                         QCryptographicHash::hash(message, QCryptographicHash::Md5).toHex()));
        }
    }

    void textEncodings()
    {
        const QString text = QStringLiteral("caf\u00e9 \u20ac");
        // Latin-1 has é as the one byte E9 but no euro sign, which becomes a question mark. The
        // space also ends the \xe9 escape.
        QCOMPARE(Md5::hexDigestLatin1(text), Md5::hexOfBytes(QByteArray("caf\xe9 ?")));
        QCOMPARE(Md5::hexDigest(text), Md5::hexOfBytes(text.toUtf8()));
        QVERIFY(Md5::hexDigest(text) != Md5::hexDigestLatin1(text));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_Md5)
#include "tst_md5.moc"
