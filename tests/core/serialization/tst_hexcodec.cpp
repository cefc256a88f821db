/*
 * Checks that HexCodec turns bytes into digit text and back. Rows from the _data slots feed the
 * slots of the same name, which hold encode against encodeHex and decode against decodeHex, so the
 * short hex forms can't drift from the general ones. A last slot sends every byte value through
 * both directions.
 */
#include "core/serialization/hexcodec.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_HexCodec : public QObject
{
    Q_OBJECT

private slots:
    void encode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << QByteArray() << 16 << QString();
        QTest::newRow("small values get a leading zero")
            << QByteArray::fromHex("000109") << 16 << QStringLiteral("000109");
        QTest::newRow("lower case, high bytes unsigned")
            << QByteArray::fromHex("abcdeff0ff") << 16 << QStringLiteral("abcdeff0ff");
        // Two digits are a minimum width, not a fixed one: 5 becomes 05, while 255 keeps all three
        // digits.
        QTest::newRow("base 10 can need three digits")
            << QByteArray::fromHex("05ff") << 10 << QStringLiteral("05255");
        // 0x23 is 35, the single digit z, padded to 0z; 0xff is 255 = 7 * 36 + 3, which gives 73.
        QTest::newRow("base above 36 counts as 36")
            << QByteArray::fromHex("23ff") << 99 << QStringLiteral("0z73");
    }

    void encode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, base);
        QFETCH(QString, text);
        QCOMPARE(HexCodec::encode(bytes, base), text);
        if (base == 16)
            QCOMPARE(HexCodec::encodeHex(bytes), text);
    }

    void decode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("pairs") << QStringLiteral("00ff7f80") << QByteArray::fromHex("00ff7f80");
        QTest::newRow("upper case") << QStringLiteral("ABcD") << QByteArray::fromHex("abcd");
        QTest::newRow("odd length: last digit is a byte of its own")
            << QStringLiteral("4142f") << QByteArray::fromHex("41420f");
        // The pair zz yields no byte at all, so 0x41 and 0x42 end up side by side as AB.
        QTest::newRow("a pair that is no number is skipped")
            << QStringLiteral("41zz42") << QByteArray("AB");
    }

    void decode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(HexCodec::decodeHex(text), bytes);
        QCOMPARE(HexCodec::decode(text, 16), bytes);
    }

    void roundTripOfEveryByte()
    {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        const QString text = HexCodec::encodeHex(all);
        QCOMPARE(text.size(), 512);
        QCOMPARE(HexCodec::decodeHex(text), all);
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_HexCodec)
#include "tst_hexcodec.moc"
