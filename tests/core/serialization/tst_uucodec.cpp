/*
 * Pins the uuencoded line format of UuCodec in both directions. Known short forms and line lengths
 * fix the exact output, and a round trip covers each length from 0 to 200. The remaining slots
 * give the decoder framed or malformed text, where it has to stop, skip or stay within a size
 * limit.
 */
#include "core/serialization/uucodec.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {
QByteArray patterned(int n)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes.append(char(i * 53 + 7));
    return bytes;
}
} // namespace

class tst_UuCodec : public QObject
{
    Q_OBJECT

private slots:
    void encodeKnownForms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("encoded");

        QTest::newRow("empty") << QByteArray() << QByteArray();
        // Each line starts with its byte count plus 32, so 3 becomes #. The 24 bits of Cat split
        // into 16, 54, 5 and 52, and adding 32 gives 0V%T.
        QTest::newRow("Cat") << QByteArray("Cat") << QByteArray("#0V%T\n");
        QTest::newRow("zero bits as backquotes") << QByteArray(3, '\0') << QByteArray("#````\n");
        // A lone byte still fills a group of four characters; the count of 1 tells the decoder to
        // drop the rest.
        QTest::newRow("one byte") << QByteArray("C") << QByteArray("!0P``\n");
        QTest::newRow("two bytes") << QByteArray("Ca") << QByteArray("\"0V$`\n");
    }

    void encodeKnownForms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, encoded);
        QCOMPARE(UuCodec::encode(bytes), encoded);
        QCOMPARE(UuCodec::decode(encoded), bytes);
    }

    void lineLayout()
    {
        const QByteArray full = UuCodec::encode(patterned(45));
        // 45 bytes fill a line: one count character, 60 for the data and a line break. Byte 46
        // starts a second line of 1 + 4 + 1 = 6.
        QCOMPARE(full.size(), 62);
        QVERIFY(full.startsWith('M'));
        QVERIFY(full.endsWith('\n'));
        QCOMPARE(full.count('\n'), 1);

        const QByteArray more = UuCodec::encode(patterned(46));
        QCOMPARE(more.size(), 68);
        QCOMPARE(more.left(62), full);
        const QByteArray last = more.mid(62);
        QCOMPARE(last.size(), 6);
        QCOMPARE(last.at(0), '!');
        QVERIFY(last.endsWith("``\n"));
    }

    void roundTrip()
    {
        for (int n = 0; n <= 200; ++n) {
            const QByteArray bytes = patterned(n);
            QCOMPARE(UuCodec::decode(UuCodec::encode(bytes)), bytes);
        }
    }

    void decodeFramedText()
    {
        // Blank lines and an indent may precede begin, END counts in capitals, and data after it
        // is ignored.
        const QByteArray text = "\r\n\n  begin 644 cat.txt\r\n#0V%T\n`\nEND\n#0V%T\n";
        QCOMPARE(UuCodec::decode(text), QByteArray("Cat"));
    }

    void endWithoutBeginIsAnEmptyLine()
    {
        QCOMPARE(UuCodec::decode("#0V%T\nend\n#0V%T\n"), QByteArray("CatCat"));
    }

    void malformedStaysInBounds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("declares more than it holds") << QByteArray("M0V%T\n#0V");
        QTest::newRow("codes above 127") << QByteArray("#\xff\xfe\x80\x81\n");
        QTest::newRow("length character only") << QByteArray("M");
        QTest::newRow("begin line only") << QByteArray("begin 644 x");
    }

    void malformedStaysInBounds()
    {
        QFETCH(QByteArray, text);
        const QByteArray out = UuCodec::decode(text);
        // Four characters carry at most three bytes, so a lone M, which announces 45, must yield
        // nothing.
        QVERIFY(out.size() <= (text.size() / 4) * 3);
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_UuCodec)
#include "tst_uucodec.moc"
