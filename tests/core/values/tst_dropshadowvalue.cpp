/*
 * Checks the CSS text and the XML form of DropShadowValue. The CSS rows set the public fields
 * directly and compare the complete text, so number format, colour notation and vendor prefixes
 * are all pinned. The XML tests write the defaults, read a changed value back and read input that
 * lacks some elements. In that last case the values set before the read matter, because omitted
 * elements leave them alone.
 */
#include "core/values/dropshadowvalue.h"

#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

class tst_DropShadowValue : public QObject
{
    Q_OBJECT

private slots:
    void cssText_data();
    void cssText();
    void storedForm();
    void opaqueColourHasNoAlpha();
    void missingElementsKeepValues();
};

void tst_DropShadowValue::cssText_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("text");
    QTest::addColumn<QString>("expected");

    // An alpha of 204 is 204 / 255 = 0.8, the fraction seen in the rgba() texts.
    const QColor defaultColour(0, 0, 0, 204);
    QTest::newRow("off writes nothing")
        << false << 45 << 2 << defaultColour << false << QString();
    QTest::newRow("off, text form") << false << 10 << 9 << QColor(Qt::red) << true << QString();
    // The shift is the offset times the cosine and sine of the angle: 2 at 45 degrees gives 1.41
    // both ways, written as 1px. The 6px is the default strength, which this test leaves alone.
    QTest::newRow("defaults, box")
        << true << 45 << 2 << defaultColour << false
        << QStringLiteral("-webkit-box-shadow:1px 1px 6px rgba(0,0,0,0.8);"
                          "-moz-box-shadow:1px 1px 6px rgba(0,0,0,0.8);"
                          "box-shadow:1px 1px 6px rgba(0,0,0,0.8);");
    QTest::newRow("defaults, text")
        << true << 45 << 2 << defaultColour << true
        << QStringLiteral("text-shadow:1px 1px 6px rgba(0,0,0,0.8);");
    // Angles turn clockwise on the screen, since y grows downwards in CSS: 180 degrees gives (-4,
    // 0) here and 90 degrees gives (0, 3) in the next row.
    QTest::newRow("to the left") << true << 180 << 4 << defaultColour << true
                                 << QStringLiteral("text-shadow:-4px 0px 6px rgba(0,0,0,0.8);");
    QTest::newRow("downwards") << true << 90 << 3 << defaultColour << true
                               << QStringLiteral("text-shadow:0px 3px 6px rgba(0,0,0,0.8);");
    QTest::newRow("up and left") << true << 225 << 2 << defaultColour << true
                                 << QStringLiteral("text-shadow:-1px -1px 6px rgba(0,0,0,0.8);");
    // An opaque colour is written as #rrggbb instead of rgba().
    QTest::newRow("opaque colour") << true << 45 << 2 << QColor(Qt::red) << true
                                   << QStringLiteral("text-shadow:1px 1px 6px #ff0000;");
}

void tst_DropShadowValue::cssText()
{
    QFETCH(bool, enabled);
    QFETCH(int, angle);
    QFETCH(int, offset);
    QFETCH(QColor, colour);
    QFETCH(bool, text);
    QFETCH(QString, expected);

    DropShadowValue shadow;
    shadow.mEnabled = enabled;
    shadow.mAngle = angle;
    shadow.mOffset = offset;
    shadow.mColor = colour;
    QCOMPARE(shadow.cssText(text), expected);
}

void tst_DropShadowValue::storedForm()
{
    const DropShadowValue shadow;
    // The text is compared character by character, so the element names as spelled here, their
    // order and the spacing all belong to the stored form. Alpha is kept on the 0 to 255 scale,
    // unlike the fraction in CSS.
    QCOMPARE(shadow.toXmlString(QStringLiteral("shadow"), false),
             QStringLiteral("<shadow>\n"
                            "  <enabled val=\"false\"/>\n"
                            "  <rot val=\"45\"/>\n"
                            "  <offset val=\"2\"/>\n"
                            "  <strentgh val=\"6\"/>\n"
                            "  <color val=\"000000\" alpha=\"204\" />\n"
                            "</shadow>\n"));

    // All five fields leave their defaults, so one lost in writing or reading shows up. A strength
    // of 0 must come back as 0 and not as the default 6.
    DropShadowValue changed;
    changed.mEnabled = true;
    changed.mAngle = 300;
    changed.mOffset = 7;
    changed.mStrength = 0;
    changed.mColor = QColor(10, 20, 30, 40);
    DropShadowValue back;
    QVERIFY(back.fromXmlString(changed.toXmlString(QStringLiteral("dump"), true),
                               QStringLiteral("dump")));
    QVERIFY(back == changed);
    QCOMPARE(back.mColor, QColor(10, 20, 30, 40));
}

void tst_DropShadowValue::opaqueColourHasNoAlpha()
{
    DropShadowValue shadow;
    shadow.mColor = QColor(Qt::red);
    const QDomElement root =
        XmlTestUtils::parseRoot(shadow.toXmlString(QStringLiteral("shadow"), false));
    const QDomElement colour = root.firstChildElement(QStringLiteral("color"));
    // The stored colour has no leading #, and its alpha attribute is left out when the colour is
    // opaque.
    QCOMPARE(colour.attribute(QStringLiteral("val")), QStringLiteral("ff0000"));
    QVERIFY(!colour.hasAttribute(QStringLiteral("alpha")));
}

void tst_DropShadowValue::missingElementsKeepValues()
{
    DropShadowValue shadow;
    shadow.mStrength = 9;
    shadow.mColor = QColor(Qt::blue);
    // A flag may also be given as 1, although it is written as a word. The angle stays at its
    // default of 45, while strength and colour keep what was set above.
    QVERIFY(shadow.fromXmlString(
        QStringLiteral("<shadow><enabled val=\"1\"/><offset val=\"5\"/></shadow>"),
        QStringLiteral("shadow")));
    QVERIFY(shadow.mEnabled);
    QCOMPARE(shadow.mOffset, 5);
    QCOMPARE(shadow.mAngle, 45);
    QCOMPARE(shadow.mStrength, 9);
    QCOMPARE(shadow.mColor, QColor(Qt::blue));
}

QUILLORA_TEST_GUILESS_MAIN(tst_DropShadowValue)
#include "tst_dropshadowvalue.moc"
