#include "model/legacy/buttongraphicproperties.h"

#include <QtTest>

class TestButtonGraphicProperties : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void storedRoundTrip();
    void deriveStateColors_data();
    void deriveStateColors();
};

void TestButtonGraphicProperties::defaults()
{
    const ButtonGraphicProperties look;
    QCOMPARE(look.button_style, 0);
    QVERIFY(!look.isStyle2());
    QVERIFY(look.enabled_over);
    QVERIFY(!look.enabled_active);
    QCOMPARE(look.state_normal.picto_percent_size, 60);
    QVERIFY(look.state_normal.chain_colors);
    QVERIFY(!look.state_normal.font_underline);
    QVERIFY(look.state_normal.personalized_bg && look.state_over.personalized_text);
    QVERIFY(!look.state_active.personalized_bg);
    QVERIFY(!look.state_active.personalized_picto);
    QVERIFY(!look.state_active.personalized_text);
}

void TestButtonGraphicProperties::storedRoundTrip()
{
    ButtonGraphicProperties look;
    look.button_style = 2;
    look.enabled_over = false;
    look.link.setTypeValue(7);
    look.link.setUrl(QStringLiteral("news"));
    look.state_normal.bg.color = TrelmColor(QColor(0x33, 0x66, 0x99));
    look.state_normal.font_color = TrelmColor(1, QPalette::Light, 50);
    look.state_over.font_underline = true;
    look.state_active.personalized_bg = true;
    const QString xml = look.toXmlString(QStringLiteral("graphic_props"), true);
    QVERIFY(xml.indexOf(QLatin1String("<state_normal")) < xml.indexOf(QLatin1String("<state_over")));
    QVERIFY(xml.indexOf(QLatin1String("<state_over")) < xml.indexOf(QLatin1String("<state_active")));

    ButtonGraphicProperties read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("graphic_props")));
    QCOMPARE(read.toXmlString(QStringLiteral("graphic_props"), true), xml);
    QVERIFY(read.isStyle2());
    QCOMPARE(read.state_normal.bg.color.color(), QColor(0x33, 0x66, 0x99));
    QCOMPARE(read.state_normal.font_color.themeIndex(), 1);
    QVERIFY(read.state_over.font_underline);
    QVERIFY(read.state_active.personalized_bg);
}

void TestButtonGraphicProperties::deriveStateColors_data()
{
    QTest::addColumn<bool>("aqua");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("innerBorder");
    QTest::addColumn<QColor>("relief");
    const QColor c(0x33, 0x66, 0x99);
    QColor glare(Qt::white);
    glare.setAlphaF(0.4);
    QTest::newRow("aqua") << true << c << glare << c.lighter(150);
    QTest::newRow("other looks") << false << c.darker(150) << c.lighter(120) << c.darker(150);
}

void TestButtonGraphicProperties::deriveStateColors()
{
    QFETCH(bool, aqua);
    QFETCH(QColor, border);
    QFETCH(QColor, innerBorder);
    QFETCH(QColor, relief);
    ButtonStateProperties state;
    state.bg.color = TrelmColor(QColor(0x33, 0x66, 0x99));
    state.border_color = TrelmColor(2, QPalette::Dark, 100);
    ButtonGraphicProperties::deriveStateColors(state, aqua);
    QVERIFY(!state.border_color.isThemeColor());
    QCOMPARE(state.border_color.color(), border);
    QCOMPARE(state.inner_border_color.color().rgba(), innerBorder.rgba());
    QCOMPARE(state.bg_3d_color.color(), relief);
}

QTEST_MAIN(TestButtonGraphicProperties)
#include "tst_buttongraphicproperties.moc"
