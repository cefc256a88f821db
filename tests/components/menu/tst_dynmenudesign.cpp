/*
 * Checks what a DynMenuDesign holds when freshly built and what survives writing it to XML and
 * reading it back. Every test builds its own design objects in memory, so nothing is shared
 * between them and no window or site is opened. The older-orientation test runs once per row of
 * its data function, while the last test cuts an element out of generated XML to imitate a stored
 * menu that lacks it.
 */
#include "components/menu/dynmenudesign.h"

#include "support/testprogram.h"

#include <QtTest>

// The stored look of a menu: its defaults, its reading of older files and
// its stored form.
class TestDynMenuDesign : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void roundTrip();
    void olderOrientation_data();
    void olderOrientation();
    void missingSubMenuStyleKeepsDefaults();
};

void TestDynMenuDesign::defaults()
{
    const DynMenuDesign design;
    const RichTextStyle &root = design.root_style.textStyle();
    QCOMPARE(root.family(), QStringLiteral("Arial"));
    QCOMPARE(root.fontSize(), 12.0);
    QVERIFY(root.isBold());
    QCOMPARE(root.color().color(), QColor("#ffffff"));
    QCOMPARE(root.backgroundColor().color(), QColor("#383838"));
    QCOMPARE(root.alignment(), -1);
    QVERIFY(design.root_style.overStyle().isEnabled());
    QCOMPARE(design.root_style.overStyle().backgroundColor().color(), QColor("#272828"));
    QVERIFY(!design.root_style.activeStyle().isEnabled());
    QVERIFY(!design.submenu_style.activeStyle().isEnabled());

    const RichTextStyle &sub = design.submenu_style.textStyle();
    QCOMPARE(sub.fontSize(), 11.0);
    QVERIFY(!sub.isBold());
    // The sub menu's text style carries no background of its own; the colour sits in col1 of
    // gradient_bg_sub_menu, checked further down with has_gradient off.
    QVERIFY(!sub.backgroundColor().isValid());
    QCOMPARE(sub.alignment(), int(Qt::AlignLeft));
    QVERIFY(design.submenu_style.overStyle().isEnabled());
    QCOMPARE(design.submenu_style.overStyle().backgroundColor().color(), QColor("#5a5a5a"));

    QVERIFY(design.gradient_bg_main_menu.has_gradient);
    QCOMPARE(design.gradient_bg_main_menu.pt2, QPointF(0, 99));
    QVERIFY(!design.gradient_bg_sub_menu.has_gradient);
    QCOMPARE(design.gradient_bg_sub_menu.col1.color(), QColor("#383838"));
    QCOMPARE(design.sub_menu_border_color.color(), QColor("#333333"));
    QCOMPARE(design.sub_menu_corner_size, 1);
    QVERIFY(design.isHorizontal() && !design.isVertical());
    QVERIFY(!design.root_style.textStyle().color().isThemeColor());
}

void TestDynMenuDesign::roundTrip()
{
    DynMenuDesign design;
    design.menu_orientation = DynMenuDesign::Vertical;
    design.height_rootmenu = 17;
    design.sub_menu_has_shadow = true;
    const QString xml = design.toXmlString(QStringLiteral("menu_graphics"), false);
    // The orientation must be written under the newer key alone. Vertical is stored as 1.
    QVERIFY(!xml.contains(QLatin1String("<orientation")));
    QVERIFY(xml.contains(QLatin1String("<menu_orientation val=\"1\"")));
    DynMenuDesign copy;
    QVERIFY(copy.fromXmlString(xml, QStringLiteral("menu_graphics")));
    QVERIFY(copy == design);
    // Two fresh designs must be equal and the edited copy must differ from one, so a comparison
    // that gave the same answer for everything could not pass here.
    QVERIFY(DynMenuDesign() == DynMenuDesign());
    QVERIFY(copy != DynMenuDesign());
}

void TestDynMenuDesign::olderOrientation_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("elements");
    QTest::addColumn<int>("expected");
    // Wherever the element has to change the value, before is the opposite of expected, so a
    // reader that ignored it would fail: "false" starts at 1 and must end at 0.
    QTest::newRow("true") << 0 << "<orientation val=\"true\"/>" << 1;
    QTest::newRow("1") << 0 << "<orientation val=\"1\"/>" << 1;
    QTest::newRow("false") << 1 << "<orientation val=\"false\"/>" << 0;
    QTest::newRow("0") << 1 << "<orientation val=\"0\"/>" << 0;
    QTest::newRow("other text") << 1 << "<orientation val=\"yes\"/>" << 0;
    QTest::newRow("empty leaves it") << 1 << "<orientation val=\"\"/>" << 1;
    QTest::newRow("absent leaves it") << 1 << "" << 1;
    // Starts at 0 and holds both keys: had the older one won, true would have given 1.
    QTest::newRow("newer key wins") << 0
                                    << "<orientation val=\"true\"/><menu_orientation val=\"0\"/>"
                                    << 0;
}

void TestDynMenuDesign::olderOrientation()
{
    QFETCH(int, before);
    QFETCH(QString, elements);
    QFETCH(int, expected);
    DynMenuDesign design;
    design.menu_orientation = before;
    QVERIFY(design.fromXmlString(QStringLiteral("<g>") + elements + QStringLiteral("</g>"),
                                 QStringLiteral("g")));
    QCOMPARE(design.menu_orientation, expected);
}

void TestDynMenuDesign::missingSubMenuStyleKeepsDefaults()
{
    DynMenuDesign changed;
    // 20 and 30 differ from the defaults 12 and 11. After the cut, 20 proves the remaining XML was
    // read and 11 proves the sub menu kept its default.
    changed.root_style.textStyle().setFontSize(20);
    changed.submenu_style.textStyle().setFontSize(30);
    QString xml = changed.toXmlString(QStringLiteral("g"), false);
    const int from = xml.indexOf(QLatin1String("<submenu_style"));
    // The closing tag's length is added so that the cut takes the whole element; stopping where
    // the tag starts would leave a stray end tag and XML that is not well formed.
    const int to = xml.indexOf(QLatin1String("</submenu_style>")) + int(qstrlen("</submenu_style>"));
    QVERIFY(from > 0 && to > from);
    xml.remove(from, to - from);

    DynMenuDesign design;
    QVERIFY(design.fromXmlString(xml, QStringLiteral("g")));
    QCOMPARE(design.root_style.textStyle().fontSize(), 20.0);
    QCOMPARE(design.submenu_style.textStyle().fontSize(), 11.0);
    QCOMPARE(design.submenu_style.textStyle().alignment(), int(Qt::AlignLeft));
    QCOMPARE(design.submenu_style.overStyle().backgroundColor().color(), QColor("#5a5a5a"));
}

QUILLORA_TEST_MAIN(TestDynMenuDesign)
#include "tst_dynmenudesign.moc"
