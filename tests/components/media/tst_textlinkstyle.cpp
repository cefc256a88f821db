/*
 * Checks the style of a text or link on its own: its defaults, its flags and colours, and the XML
 * it is stored as. Each test builds its own objects, so no state passes from one to the next. The
 * storage tests write one style with toXmlString and read the text into a second with
 * fromXmlString, giving both calls the same element name. One test instead reads a short
 * hand-written element into a style that already holds values.
 */
#include "components/media/textlinkstyle.h"
#include "core/serialization/xmlmappingcontext.h"

#include "support/testprogram.h"

#include <QtTest>

// The look of a text or link in one state, as menus and texts store it.
class TestTextLinkStyle : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void themeColourStaysLinked();
    void partialElementKeepsTheRest();
    void roundTrip();
};

void TestTextLinkStyle::defaults()
{
    const TextLinkStyle style;
    QVERIFY(!style.isEnabled());
    QVERIFY(!style.isUnderline());
    QCOMPARE(style.textColor().color(), QColor(Qt::black));
    QVERIFY(style.backgroundColor().isValid());
    QCOMPARE(style.backgroundColor().color(), QColor(0, 0, 0, 0));
    QVERIFY(!style.textColor().isThemeColor());
}

void TestTextLinkStyle::themeColourStaysLinked()
{
    // The three arguments come back separately as theme index 2, role Dark and 40 percent alpha,
    // so the style holds a reference to the theme and not a resolved colour.
    TextLinkStyle style;
    style.setTextColor(TrelmColor(2, QPalette::Dark, 40));
    QVERIFY(style.textColor().isThemeColor());
    QCOMPARE(style.textColor().themeIndex(), 2);
    QCOMPARE(style.textColor().paletteRole(), int(QPalette::Dark));
    QCOMPARE(style.textColor().alphaPercent(), 40);
    // Stored and read back as the same reference.
    TextLinkStyle copy;
    QVERIFY(copy.fromXmlString(style.toXmlString(QStringLiteral("over_style"), false),
                               QStringLiteral("over_style")));
    QVERIFY(copy.textColor().isThemeColor());
    QCOMPARE(copy.textColor().themeIndex(), 2);
}

void TestTextLinkStyle::partialElementKeepsTheRest()
{
    // Underline and both colours are moved off their defaults first. The element names enabled
    // alone, so a reader that reset absent fields would lose the underline and the red and blue
    // set here.
    TextLinkStyle style;
    style.setUnderline(true);
    style.setTextColor(TrelmColor(QColor(Qt::red)));
    style.setBackgroundColor(TrelmColor(QColor(Qt::blue)));
    QVERIFY(style.fromXmlString(QStringLiteral("<s><enabled val=\"true\"/></s>"), QStringLiteral("s")));
    QVERIFY(style.isEnabled());
    QVERIFY(style.isUnderline());
    QCOMPARE(style.textColor().color(), QColor(Qt::red));
    QCOMPARE(style.backgroundColor().color(), QColor(Qt::blue));
}

void TestTextLinkStyle::roundTrip()
{
    TextLinkStyle style;
    style.setEnabled(true);
    style.setUnderline(true);
    style.setBackgroundColor(TrelmColor(QColor(10, 20, 30, 128)));
    const QString xml = style.toXmlString(QStringLiteral("s"), false);
    // Colours first, then the two flags.
    QVERIFY(xml.indexOf(QLatin1String("color_text")) < xml.indexOf(QLatin1String("color_bg")));
    QVERIFY(xml.indexOf(QLatin1String("color_bg")) < xml.indexOf(QLatin1String("underline")));
    QVERIFY(xml.indexOf(QLatin1String("underline")) < xml.indexOf(QLatin1String("enabled")));
    TextLinkStyle copy;
    QVERIFY(copy.fromXmlString(xml, QStringLiteral("s")));
    QVERIFY(copy == style);
    QCOMPARE(copy.backgroundColor().color(), QColor(10, 20, 30, 128));
}

QUILLORA_TEST_MAIN(TestTextLinkStyle)
#include "tst_textlinkstyle.moc"
