/*
 * Checks the two directions of GraphicsUtils' colour text, colorToHex and colorFromHex, against
 * tables of expected results, then chains them to show that a colour survives the trip. Qt Test
 * runs each test once per row of the function with the same name plus "_data", and QFETCH finds
 * the values by column name and type.
 */
#include "core/foundation/graphicsutils.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_ColorText : public QObject
{
    Q_OBJECT

private slots:
    void toHex_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("withAlpha");
        QTest::addColumn<QString>("expected");

        QTest::newRow("opaque red") << QColor(255, 0, 0) << false << QStringLiteral("ff0000");
        // Full alpha adds no digits even when asked for; 128 in the next row adds "80".
        QTest::newRow("opaque red, alpha asked") << QColor(255, 0, 0) << true << QStringLiteral("ff0000");
        QTest::newRow("half red, alpha asked") << QColor(255, 0, 0, 128) << true << QStringLiteral("ff000080");
        QTest::newRow("half red") << QColor(255, 0, 0, 128) << false << QStringLiteral("ff0000");
        QTest::newRow("alpha 254") << QColor(1, 2, 3, 254) << true << QStringLiteral("010203fe");
        // Each channel keeps its leading zero, 10 giving "0a", and an alpha of 0 is still written
        // out.
        QTest::newRow("transparent") << QColor(10, 171, 205, 0) << true << QStringLiteral("0aabcd00");
        QTest::newRow("invalid") << QColor() << true << QString();
        QTest::newRow("held as HSV") << QColor::fromHsv(240, 255, 255) << false << QStringLiteral("0000ff");
        QTest::newRow("held as CMYK") << QColor::fromCmyk(0, 255, 255, 0) << false << QStringLiteral("ff0000");
    }

    void toHex()
    {
        QFETCH(QColor, color);
        QFETCH(bool, withAlpha);
        QFETCH(QString, expected);
        QCOMPARE(GraphicsUtils::colorToHex(color, withAlpha), expected);
    }

    void fromHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QRgb>("rgba");

        QTest::newRow("hash and capitals") << QStringLiteral("#00FF7f") << true << qRgba(0, 255, 127, 255);
        QTest::newRow("alpha digits") << QStringLiteral("00ff7f80") << true << qRgba(0, 255, 127, 128);
        QTest::newRow("hash and alpha digits") << QStringLiteral("#00ff7f80") << true << qRgba(0, 255, 127, 128);
        // Only eight digits after the hash carry alpha: with seven or nine the first six count and
        // the colour is opaque.
        QTest::newRow("seven digits") << QStringLiteral("#00ff7f8") << true << qRgba(0, 255, 127, 255);
        QTest::newRow("nine digits") << QStringLiteral("00ff7f801") << true << qRgba(0, 255, 127, 255);
        // Fewer than six digits give opaque white, not an invalid colour.
        QTest::newRow("short") << QStringLiteral("abc") << true << qRgba(255, 255, 255, 255);
        QTest::newRow("five digits") << QStringLiteral("12345") << true << qRgba(255, 255, 255, 255);
        QTest::newRow("empty") << QString() << true << qRgba(255, 255, 255, 255);
        // A pair that is not hex counts as 0, in the alpha place too.
        QTest::newRow("bad pair") << QStringLiteral("zz0000") << true << qRgba(0, 0, 0, 255);
        QTest::newRow("bad alpha pair") << QStringLiteral("102030zz") << true << qRgba(16, 32, 48, 0);
        // One hash goes, leaving "#00ff7f": the pairs "#0", "0f" and "f7" read as 0, 15 and 247.
        QTest::newRow("hash not dropped twice") << QStringLiteral("##00ff7f") << true << qRgba(0, 15, 247, 255);
        // "-1" parses as a number below the channel range, so the colour is invalid and the last
        // column is not compared.
        QTest::newRow("negative pair") << QStringLiteral("-10000") << false << QRgb(0);
    }

    void fromHex()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QRgb, rgba);
        const QColor color = GraphicsUtils::colorFromHex(text);
        QCOMPARE(color.isValid(), valid);
        if (valid)
            QCOMPARE(color.rgba(), rgba);
    }

    void roundTrip()
    {
        // Opaque black returns through six digits, the others through eight, such as "12345678"
        // for the second.
        for (const QColor &color : {QColor(0, 0, 0), QColor(18, 52, 86, 120), QColor(255, 255, 255, 1)})
            QCOMPARE(GraphicsUtils::colorFromHex(GraphicsUtils::colorToHex(color, true)).rgba(), color.rgba());
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_ColorText)
#include "tst_colortext.moc"
