/*
 * Checks that Base64Codec produces padded standard Base64, on one line or broken into lines of 76
 * characters, from bytes, from text and into an array the caller supplies. Short inputs are
 * compared with fixed results, longer ones with QByteArray::toBase64 once the line feeds are
 * removed. The tests share no state and can run in any order.
 */
#include "core/serialization/base64codec.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_Base64Codec : public QObject
{
    Q_OBJECT

private slots:
    void standardVectors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("encoded");

        QTest::newRow("empty") << QByteArray() << QByteArray();
        // One leftover byte gives two digits and "==", two give three digits and "=", and a full
        // group of three needs no padding.
        QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
        QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
        QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
        QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
        QTest::newRow("fooba") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
        QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
        // The bits of fb ff split into 62, 63 and 60, written '+', '/' and '8'. The first two are
        // the digits in which the URL variant of Base64 differs.
        QTest::newRow("high bits") << QByteArray::fromHex("fbff") << QByteArray("+/8=");
    }

    void standardVectors()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, encoded);
        QCOMPARE(Base64Codec::encode(bytes, false), encoded);
        // Inputs this short stay within one line, so asking for line breaks changes nothing.
        QCOMPARE(Base64Codec::encode(bytes, true), encoded);
        QCOMPARE(Base64Codec::encodeStandard(bytes), encoded);
    }

    void lineBreaks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("encodedLength");
        QTest::addColumn<int>("lineFeeds");

        // 57 bytes are 19 groups of three, so 19 * 4 = 76 digits. Line feeds stand between lines
        // only: 115 bytes give 39 groups, 156 digits and two line feeds, 158 in all.
        QTest::newRow("57 bytes: one full line") << 57 << 76 << 0;
        QTest::newRow("58 bytes: a second line") << 58 << 81 << 1;
        QTest::newRow("114 bytes: two full lines") << 114 << 153 << 1;
        QTest::newRow("115 bytes") << 115 << 158 << 2;
        QTest::newRow("300 bytes") << 300 << 400 + 5 << 5;
    }

    void lineBreaks()
    {
        QFETCH(int, length);
        QFETCH(int, encodedLength);
        QFETCH(int, lineFeeds);

        QByteArray bytes;
        // 37 is odd, so the low byte takes all 256 values before it repeats, and the 300-byte row
        // covers each of them.
        for (int i = 0; i < length; ++i)
            bytes.append(char(i * 37 + 11));
        const QByteArray out = Base64Codec::encode(bytes, true);
        QCOMPARE(out.size(), encodedLength);
        QCOMPARE(out.count('\n'), lineFeeds);
        QVERIFY(!out.endsWith('\n'));
        const QList<QByteArray> lines = out.split('\n');
        // The last line is left out because it may be shorter: with 58 bytes it has 4 characters.
        for (int i = 0; i < lines.size() - 1; ++i)
            QCOMPARE(lines.at(i).size(), 76);
        QByteArray joined = out;
        joined.replace('\n', QByteArray());
        QCOMPARE(joined, bytes.toBase64());

        const QByteArray single = Base64Codec::encode(bytes, false);
        QVERIFY(!single.contains('\n'));
        QCOMPARE(single, bytes.toBase64());
    }

    void text()
    {
        QCOMPARE(Base64Codec::encodeText(QString(), false), QByteArray());
        // The Basic authorization form: user, colon, password as UTF-8.
        QCOMPARE(Base64Codec::encodeText(QStringLiteral("Aladdin:open sesame"), false),
                 QByteArray("QWxhZGRpbjpvcGVuIHNlc2FtZQ=="));
        // "é" is the two bytes c3 a9 in UTF-8; Latin-1 would have one byte and another result.
        QCOMPARE(Base64Codec::encodeText(QStringLiteral("é"), false), QByteArray("w6k="));
    }

    void encodeIntoReplacesContent()
    {
        QByteArray out("stale");
        // Even an empty input has to clear the array. If the output were appended, the second call
        // would give "staleZm9v".
        Base64Codec::encodeInto(QByteArray(), out, false);
        QVERIFY(out.isEmpty());
        out = "stale";
        Base64Codec::encodeInto("foo", out, false);
        QCOMPARE(out, QByteArray("Zm9v"));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_Base64Codec)
#include "tst_base64codec.moc"
