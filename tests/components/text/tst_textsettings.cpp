/*
 * Checks the text settings record alone and nested in a larger record: its defaults, its stored
 * XML and its marquee queries. The round trip tests write a record with toXmlString, read it into
 * a fresh one with fromXmlString and compare the two. changedSettings supplies values that differ
 * from the defaults, so a field lost on the way shows up. No test depends on another, since each
 * builds its own records.
 */
#include "components/text/textsettings.h"

#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

namespace {

// A text record as the text components hold one.
class TextRecord : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        // The one mapping serves both writing and reading. data is held by value, so when its
        // element is absent there is still a record with its defaults.
        mapObject(ctx, QStringLiteral("data"), &data);
    }

    TextSettings data;
};

// Every field away from its default.
TextSettings changedSettings()
{
    // A field added to TextSettings needs a line here as well: left at its default it would
    // compare equal after a round trip even if it were never stored.
    TextSettings settings;
    settings.text_margin = 15;
    settings.orientation = 1;
    settings.marquee = true;
    settings.marquee_speed = 35;
    settings.hide_scrollbar = true;
    settings.shadow.mEnabled = true;
    settings.shadow.mOffset = 4;
    settings.shadow.mColor = QColor(10, 20, 30);
    settings.normal_link_color.setColor(QColor(0x12, 0x34, 0x56));
    settings.normal_link_underlined = false;
    // A theme colour here and a plain RGB colour above, so both forms of link colour go through
    // storage and assignment.
    settings.over_link_color.setThemeColor(3, QPalette::Dark, 40);
    settings.over_link_underlined = false;
    settings.head_tag_style = 2;
    return settings;
}

} // namespace

class TestTextSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void defaultRoundTripsEqual();
    void storedOrder();
    void everyFieldRoundTrips();
    void onlyMarqueeStored();
    void missingDataKeepsDefaults();
    void marqueeDirection_data();
    void marqueeDirection();
    void hoverColourIsCopiedOnce();
    void assignmentCopiesNestedRecords();
};

void TestTextSettings::defaults()
{
    const TextSettings settings;
    QCOMPARE(settings.normal_link_color.color(), QColor(0, 0, 255));
    QVERIFY(!settings.normal_link_color.isThemeColor());
    QCOMPARE(settings.over_link_color.color(), QColor(0, 0, 255));
    QVERIFY(settings.normal_link_underlined);
    QVERIFY(settings.over_link_underlined);
    QCOMPARE(settings.marquee_speed, 10);
    QVERIFY(!settings.shadow.mEnabled);
}

void TestTextSettings::defaultRoundTripsEqual()
{
    const TextSettings written;
    TextSettings read;
    QVERIFY(read.fromXmlString(written.toXmlString(QStringLiteral("data"), false),
                               QStringLiteral("data")));
    QVERIFY(read == written);
    QCOMPARE(read.over_link_color.color(), QColor(0, 0, 255));
    QVERIFY(read.over_link_underlined);
}

void TestTextSettings::storedOrder()
{
    const TextSettings settings;
    const QDomElement root =
        XmlTestUtils::parseRoot(settings.toXmlString(QStringLiteral("data"), false));
    // The whole list is compared, so a missing, an extra or a swapped element fails alike.
    QCOMPARE(XmlTestUtils::childNames(root),
             (QStringList{"text_margin", "orientation", "marquee", "marquee_speed",
                          "hide_scrollbar", "shadow", "normal_link_color",
                          "normal_link_underlined", "over_link_color", "over_link_underlined",
                          "head_tag_style"}));
    // attribute() returns an empty string for an absent attribute, so this expects the colour
    // element to carry no type.
    QCOMPARE(root.firstChildElement(QStringLiteral("normal_link_color")).attribute("type"),
             QString());
}

void TestTextSettings::everyFieldRoundTrips()
{
    TextRecord written;
    written.data = changedSettings();
    TextRecord read;
    QVERIFY(read.fromXmlString(written.toXmlString(QStringLiteral("rec"), false),
                               QStringLiteral("rec")));

    // Fields are compared one by one before operator== is used, so a failure names the field and a
    // field that operator== passed over would still be caught.
    const TextSettings &s = read.data;
    QCOMPARE(s.text_margin, 15);
    QCOMPARE(s.orientation, 1);
    QVERIFY(s.marquee);
    QCOMPARE(s.marquee_speed, 35);
    QVERIFY(s.hide_scrollbar);
    QVERIFY(s.shadow.mEnabled);
    QCOMPARE(s.shadow.mOffset, 4);
    QCOMPARE(s.shadow.mColor, QColor(10, 20, 30));
    QCOMPARE(s.normal_link_color.color(), QColor(0x12, 0x34, 0x56));
    QVERIFY(!s.normal_link_underlined);
    QCOMPARE(s.over_link_color.themeIndex(), 3);
    QCOMPARE(s.over_link_color.paletteRole(), int(QPalette::Dark));
    QCOMPARE(s.over_link_color.alphaPercent(), 40);
    QVERIFY(!s.over_link_underlined);
    QCOMPARE(s.head_tag_style, 2);
    QVERIFY(read.data == written.data);
}

void TestTextSettings::onlyMarqueeStored()
{
    TextSettings settings;
    QVERIFY(settings.fromXmlString(QStringLiteral("<data><marquee val=\"true\"/></data>"),
                                   QStringLiteral("data")));
    QVERIFY(settings.marquee);
    // The XML gives no orientation, so the default one counts as vertical.
    QVERIFY(settings.isVerticalMarquee());
    QVERIFY(!settings.isHorizontalMarquee());
    QCOMPARE(settings.over_link_color.color(), QColor(0, 0, 255));
    QCOMPARE(settings.marquee_speed, 10);

    TextSettings expected;
    expected.marquee = true;
    QVERIFY(settings == expected);
}

void TestTextSettings::missingDataKeepsDefaults()
{
    TextRecord record;
    QVERIFY(record.fromXmlString(QStringLiteral("<rec/>"), QStringLiteral("rec")));
    QVERIFY(record.data == TextSettings());
    QCOMPARE(record.data.normal_link_color.color(), QColor(0, 0, 255));
}

void TestTextSettings::marqueeDirection_data()
{
    QTest::addColumn<bool>("marquee");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");

    QTest::newRow("off, vertical") << false << 0 << false << false;
    QTest::newRow("off, horizontal") << false << 1 << false << false;
    QTest::newRow("on, vertical") << true << 0 << true << false;
    QTest::newRow("on, horizontal") << true << 1 << false << true;
    // Among the values tried only 0 is vertical; 1 and -3 both count as horizontal, so the query
    // tests against 0 rather than matching 1.
    QTest::newRow("on, any other orientation") << true << -3 << false << true;
}

void TestTextSettings::marqueeDirection()
{
    QFETCH(bool, marquee);
    QFETCH(int, orientation);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);

    TextSettings settings;
    settings.marquee = marquee;
    settings.orientation = orientation;
    QCOMPARE(settings.isVerticalMarquee(), vertical);
    QCOMPARE(settings.isHorizontalMarquee(), horizontal);
}

void TestTextSettings::hoverColourIsCopiedOnce()
{
    TextSettings settings;
    settings.normal_link_color.setColor(Qt::red);
    settings.normal_link_underlined = false;
    // The hover colour starts out equal to the normal one but is a value of its own: turning the
    // normal link red without underline leaves the hover link blue and underlined.
    QCOMPARE(settings.over_link_color.color(), QColor(0, 0, 255));
    QVERIFY(settings.over_link_underlined);
}

void TestTextSettings::assignmentCopiesNestedRecords()
{
    const TextSettings source = changedSettings();
    TextSettings copy;
    copy = source;
    QVERIFY(copy == source);
    // Nested records are looked at directly too, so the test does not rest on operator== alone.
    QCOMPARE(copy.over_link_color.themeIndex(), 3);
    QCOMPARE(copy.shadow.mColor, QColor(10, 20, 30));
}

QUILLORA_TEST_MAIN(TestTextSettings)
#include "tst_textsettings.moc"
