#include "core/foundation/axissegment.h"
#include "core/foundation/htmlcsshelpers.h"

#include "support/testprogram.h"

#include <QColor>
#include <QRegularExpression>
#include <QSize>
#include <QtTest>

Q_DECLARE_METATYPE(AxisSegment)

namespace {

const QString radius8 =
    QStringLiteral("-moz-border-radius:8px;border-radius:8px;-webkit-border-radius:8px;");

QString mixedRadii(int tl, int tr, int br, int bl)
{
    const QString corners = QStringLiteral("%1px %2px %3px %4px;").arg(tl).arg(tr).arg(br).arg(bl);
    return "-moz-border-radius:" + corners + "border-radius:" + corners
           + QStringLiteral("-webkit-border-top-left-radius:%1px;"
                            "-webkit-border-top-right-radius:%2px;"
                            "-webkit-border-bottom-right-radius:%3px;"
                            "-webkit-border-bottom-left-radius:%4px;")
                 .arg(tl)
                 .arg(tr)
                 .arg(br)
                 .arg(bl);
}

AxisSegment segment(int x1, int y1, int x2, int y2)
{
    return AxisSegment(QPoint(x1, y1), QPoint(x2, y2));
}

} // namespace

class TestCssFragments : public QObject
{
    Q_OBJECT

private slots:
    void borderCss_data();
    void borderCss();
    void shadowOffsets_data();
    void shadowOffsets();
    void shadowForms();
    void borderRadiusCss_data();
    void borderRadiusCss();
    void borderRadiusList_data();
    void borderRadiusList();
    void geometry_data();
    void geometry();
    void versionedIncludeTag_data();
    void versionedIncludeTag();
    void versionedIncludeTagVaries();

    void axisSegmentPoints();
    void axisSegmentBandRect_data();
    void axisSegmentBandRect();
    void axisSegmentFromRectSide_data();
    void axisSegmentFromRectSide();
    void axisSegmentIntersects_data();
    void axisSegmentIntersects();
    void axisSegmentOffset_data();
    void axisSegmentOffset();
};

void TestCssFragments::borderCss_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("expected");

    QTest::newRow("opaque grey") << 2 << QColor(150, 150, 150) << "border:2px solid #969696;";
    QTest::newRow("translucent grey")
        << 2 << QColor(150, 150, 150, 128) << "border:2px solid rgba(150,150,150,0.5);";
    QTest::newRow("zero width") << 0 << QColor(Qt::red) << "border:0px;";
    QTest::newRow("negative width") << -3 << QColor(Qt::red) << "border:0px;";
    QTest::newRow("invalid colour") << 1 << QColor() << "border:1px solid ;";
    QTest::newRow("black at 0.6") << 1 << QColor(0, 0, 0, 153) << "border:1px solid rgba(0,0,0,0.6);";
}

void TestCssFragments::borderCss()
{
    QFETCH(int, width);
    QFETCH(QColor, colour);
    QFETCH(QString, expected);
    QCOMPARE(HtmlCssHelpers::borderCss(width, colour), expected);
}

void TestCssFragments::shadowOffsets_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");

    QTest::newRow("0") << 0 << 5 << 5 << 0;
    QTest::newRow("45 short") << 45 << 2 << 1 << 1;
    QTest::newRow("45") << 45 << 5 << 4 << 4;
    QTest::newRow("90, cosine not exactly 0") << 90 << 5 << 0 << 5;
    QTest::newRow("135") << 135 << 5 << -4 << 4;
    QTest::newRow("180") << 180 << 5 << -5 << 0;
    QTest::newRow("270") << 270 << 5 << 0 << -5;
    QTest::newRow("-45") << -45 << 4 << 3 << -3;
    QTest::newRow("120") << 120 << 5 << -2 << 4;
    QTest::newRow("no distance") << 33 << 0 << 0 << 0;
}

void TestCssFragments::shadowOffsets()
{
    QFETCH(int, angle);
    QFETCH(int, distance);
    QFETCH(int, dx);
    QFETCH(int, dy);
    const QString value = QStringLiteral("%1px %2px 3px #000000;").arg(dx).arg(dy);
    QCOMPARE(HtmlCssHelpers::textShadowCss(true, angle, distance, 3, Qt::black),
             "text-shadow:" + value);
    QCOMPARE(HtmlCssHelpers::boxShadowCss(true, angle, distance, 3, Qt::black),
             "-webkit-box-shadow:" + value + "-moz-box-shadow:" + value + "box-shadow:" + value);
}

void TestCssFragments::shadowForms()
{
    const QColor shade(0, 0, 0, 204);
    QCOMPARE(HtmlCssHelpers::boxShadowCss(true, 45, 2, 6, shade),
             QStringLiteral("-webkit-box-shadow:1px 1px 6px rgba(0,0,0,0.8);"
                            "-moz-box-shadow:1px 1px 6px rgba(0,0,0,0.8);"
                            "box-shadow:1px 1px 6px rgba(0,0,0,0.8);"));
    QCOMPARE(HtmlCssHelpers::textShadowCss(true, 45, 2, 6, shade),
             QStringLiteral("text-shadow:1px 1px 6px rgba(0,0,0,0.8);"));
    QCOMPARE(HtmlCssHelpers::boxShadowCss(true, 45, 2, 12, QColor(QStringLiteral("#000000"))),
             QStringLiteral("-webkit-box-shadow:1px 1px 12px #000000;"
                            "-moz-box-shadow:1px 1px 12px #000000;"
                            "box-shadow:1px 1px 12px #000000;"));
    QCOMPARE(HtmlCssHelpers::boxShadowCss(false, 45, 2, 6, shade), QString());
    QCOMPARE(HtmlCssHelpers::textShadowCss(false, 45, 2, 6, shade), QString());
    QCOMPARE(HtmlCssHelpers::textShadowCss(true, 0, 1, 0, QColor()),
             QStringLiteral("text-shadow:1px 0px 0px ;"));
}

void TestCssFragments::borderRadiusCss_data()
{
    QTest::addColumn<QList<int>>("radii");
    QTest::addColumn<QSize>("limit"); // invalid: no limit
    QTest::addColumn<QString>("expected");

    QTest::newRow("all zero") << QList<int>{0, 0, 0, 0} << QSize() << "";
    QTest::newRow("all negative") << QList<int>{-1, 0, -5, 0} << QSize(10, 10) << "";
    QTest::newRow("mixed with zeros") << QList<int>{0, 0, 5, 5} << QSize()
                                      << mixedRadii(0, 0, 5, 5);
    QTest::newRow("one value") << QList<int>{8, 8, 8, 8} << QSize() << radius8;
    QTest::newRow("one rounded corner") << QList<int>{0, 0, 0, 3} << QSize()
                                        << mixedRadii(0, 0, 0, 3);
    QTest::newRow("limited to 8") << QList<int>{20, 20, 20, 20} << QSize(30, 16) << radius8;
    QTest::newRow("limit 0 after emptiness test")
        << QList<int>{5, 5, 5, 5} << QSize(0, 0)
        << "-moz-border-radius:0px;border-radius:0px;-webkit-border-radius:0px;";
    QTest::newRow("limit makes them equal")
        << QList<int>{10, 20, 10, 20} << QSize(20, 20)
        << "-moz-border-radius:10px;border-radius:10px;-webkit-border-radius:10px;";
    QTest::newRow("odd limit truncated") << QList<int>{9, 3, 9, 3} << QSize(15, 40)
                                         << mixedRadii(7, 3, 7, 3);
    QTest::newRow("negative in mixed set") << QList<int>{-2, 4, 4, 4} << QSize()
                                           << mixedRadii(-2, 4, 4, 4);
}

void TestCssFragments::borderRadiusCss()
{
    QFETCH(QList<int>, radii);
    QFETCH(QSize, limit);
    QFETCH(QString, expected);
    const QSize *limitPointer = limit.isValid() ? &limit : nullptr;
    QCOMPARE(HtmlCssHelpers::borderRadiusCss(radii.at(0), radii.at(1), radii.at(2), radii.at(3),
                                             limitPointer),
             expected);
    QCOMPARE(HtmlCssHelpers::borderRadiusCss(radii, limitPointer), expected);
}

void TestCssFragments::borderRadiusList_data()
{
    QTest::addColumn<QList<int>>("radii");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty list") << QList<int>() << "";
    QTest::newRow("one value") << QList<int>{8} << radius8;
    QTest::newRow("three values use the first") << QList<int>{8, 1, 2} << radius8;
    QTest::newRow("five values use the first") << QList<int>{8, 1, 2, 3, 4} << radius8;
}

void TestCssFragments::borderRadiusList()
{
    QFETCH(QList<int>, radii);
    QFETCH(QString, expected);
    QCOMPARE(HtmlCssHelpers::borderRadiusCss(radii), expected);
    if (radii.size() == 1)
        QCOMPARE(HtmlCssHelpers::borderRadiusCss(radii.first()), expected);
}

void TestCssFragments::geometry_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("expected");

    QTest::newRow("absolute box") << HtmlCssHelpers::absolutePositionCss(QRect(10, 20, 300, 40))
                                  << "left:10px;top:20px;width:300px;height:40px;";
    QTest::newRow("one pixel") << HtmlCssHelpers::absolutePositionCss(QRect(-1, -2, 1, 1))
                               << "left:-1px;top:-2px;width:1px;height:1px;";
    QTest::newRow("left top") << HtmlCssHelpers::leftTopCss(QPoint(-3, 7)) << "left:-3px;top:7px;";
    QTest::newRow("clip uses width and height")
        << HtmlCssHelpers::clipRectCss(QRect(10, 20, 300, 40)) << "clip:rect(20px 300px 40px 10px);";
    QTest::newRow("user select") << HtmlCssHelpers::userSelectNoneCss()
                                 << "user-select:none;-webkit-user-select:none;";
}

void TestCssFragments::geometry()
{
    QFETCH(QString, css);
    QFETCH(QString, expected);
    QCOMPARE(css, expected);
}

void TestCssFragments::versionedIncludeTag_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("script") << "menu.js"
                            << R"(^<script type="text/javascript" src="menu\.js\?v=0\d\d\d"></script>\n$)";
    QTest::newRow("style sheet")
        << "style.css" << R"(^<link type="text/css" rel="stylesheet" href="style\.css\?v=0\d\d\d"/>\n$)";
    QTest::newRow("marker in path kept")
        << "a%2b%1.js" << R"(^<script type="text/javascript" src="a%2b%1\.js\?v=0\d\d\d"></script>\n$)";
    QTest::newRow("upper-case extension") << "MENU.JS" << "^$";
    QTest::newRow("other file") << "image.png" << "^$";
    QTest::newRow("empty") << "" << "^$";
}

void TestCssFragments::versionedIncludeTag()
{
    QFETCH(QString, path);
    QFETCH(QString, pattern);
    for (int i = 0; i < 50; ++i) {
        const QString tag = HtmlCssHelpers::versionedIncludeTag(path);
        QVERIFY2(QRegularExpression(pattern).match(tag).hasMatch(), qPrintable(tag));
    }
}

void TestCssFragments::versionedIncludeTagVaries()
{
    QSet<QString> tags;
    for (int i = 0; i < 50; ++i)
        tags.insert(HtmlCssHelpers::versionedIncludeTag(QStringLiteral("a.js")));
    QVERIFY(tags.size() > 1);
}

void TestCssFragments::axisSegmentPoints()
{
    AxisSegment s = segment(1, 2, 3, 2);
    QCOMPARE(s.p1(), QPoint(1, 2));
    QCOMPARE(s.p2(), QPoint(3, 2));
    s.reverse();
    QCOMPARE(s.p1(), QPoint(3, 2));
    QCOMPARE(s.p2(), QPoint(1, 2));
}

void TestCssFragments::axisSegmentBandRect_data()
{
    QTest::addColumn<AxisSegment>("s");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("horizontal") << segment(10, 5, 30, 5) << 2 << QRect(8, 3, 24, 4);
    QTest::newRow("right to left") << segment(30, 5, 10, 5) << 2 << QRect(8, 3, 24, 4);
    QTest::newRow("bottom to top") << segment(4, 40, 4, 10) << 1 << QRect(3, 9, 2, 32);
    QTest::newRow("slanted") << segment(0, 0, 5, 5) << 2 << QRect();
}

void TestCssFragments::axisSegmentBandRect()
{
    QFETCH(AxisSegment, s);
    QFETCH(int, margin);
    QFETCH(QRect, expected);
    QCOMPARE(s.bandRect(margin), expected);
}

void TestCssFragments::axisSegmentFromRectSide_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("p1");
    QTest::addColumn<QPoint>("p2");

    // QRect(10, 20, 5, 4): right 14, bottom 23.
    QTest::newRow("top") << 0 << QPoint(10, 20) << QPoint(14, 20);
    QTest::newRow("right") << 1 << QPoint(14, 20) << QPoint(14, 23);
    QTest::newRow("bottom") << 2 << QPoint(14, 23) << QPoint(10, 23);
    QTest::newRow("left") << 3 << QPoint(10, 23) << QPoint(10, 20);
    QTest::newRow("modulo 4") << 6 << QPoint(14, 23) << QPoint(10, 23);
    QTest::newRow("negative multiple of 4") << -8 << QPoint(10, 20) << QPoint(14, 20);
    QTest::newRow("negative unchanged") << -1 << QPoint(1, 1) << QPoint(2, 2);
}

void TestCssFragments::axisSegmentFromRectSide()
{
    QFETCH(int, index);
    QFETCH(QPoint, p1);
    QFETCH(QPoint, p2);
    AxisSegment s = segment(1, 1, 2, 2);
    s.fromRectSide(QRect(10, 20, 5, 4), index);
    QCOMPARE(s.p1(), p1);
    QCOMPARE(s.p2(), p2);
}

void TestCssFragments::axisSegmentIntersects_data()
{
    QTest::addColumn<AxisSegment>("s");
    QTest::addColumn<bool>("expected");

    // Against QRect(10, 10, 10, 10): left 10, top 10, right 19, bottom 19.
    QTest::newRow("slanted") << segment(0, 0, 30, 30) << false;
    // A horizontal segment fails "top < y2" only above the box.
    QTest::newRow("horizontal through") << segment(0, 15, 30, 15) << true;
    QTest::newRow("horizontal reversed") << segment(30, 15, 0, 15) << true;
    QTest::newRow("horizontal on top edge") << segment(0, 10, 30, 10) << false;
    QTest::newRow("horizontal below") << segment(0, 20, 30, 20) << false;
    QTest::newRow("horizontal ends at left") << segment(0, 15, 10, 15) << false;
    QTest::newRow("horizontal ends past left") << segment(0, 15, 11, 15) << true;
    QTest::newRow("horizontal starts at right") << segment(19, 15, 40, 15) << true;
    QTest::newRow("vertical through") << segment(12, 0, 12, 40) << true;
}

void TestCssFragments::axisSegmentIntersects()
{
    QFETCH(AxisSegment, s);
    QFETCH(bool, expected);
    QCOMPARE(s.intersects(QRect(10, 10, 10, 10)), expected);
}

void TestCssFragments::axisSegmentOffset_data()
{
    QTest::addColumn<AxisSegment>("a");
    QTest::addColumn<AxisSegment>("b");
    QTest::addColumn<QPoint>("offset");

    QTest::newRow("horizontal, other to the right")
        << segment(0, 0, 10, 0) << segment(15, 3, 20, 3) << QPoint(5, 3);
    QTest::newRow("horizontal, other to the left")
        << segment(10, 0, 20, 0) << segment(0, 4, 5, 4) << QPoint(-5, 4);
    QTest::newRow("horizontal, overlapping")
        << segment(0, 0, 10, 0) << segment(5, -6, 20, -6) << QPoint(0, -6);
    QTest::newRow("horizontal, reversed") << segment(10, 0, 0, 0) << segment(20, 3, 15, 3)
                                          << QPoint(5, 3);
    QTest::newRow("vertical, other below")
        << segment(0, 0, 0, 10) << segment(2, 14, 2, 20) << QPoint(2, 4);
    QTest::newRow("vertical, other above")
        << segment(0, 10, 0, 20) << segment(-3, 0, -3, 6) << QPoint(-3, -4);
    QTest::newRow("vertical, overlapping")
        << segment(0, 0, 0, 10) << segment(7, 5, 7, 30) << QPoint(7, 0);
    QTest::newRow("points count as vertical")
        << segment(0, 0, 0, 0) << segment(3, 5, 3, 5) << QPoint(3, 5);
    QTest::newRow("mixed pair") << segment(0, 0, 10, 0) << segment(3, 5, 3, 9) << QPoint(0, 0);
    QTest::newRow("slanted") << segment(0, 0, 10, 10) << segment(3, 5, 3, 9) << QPoint(0, 0);
}

void TestCssFragments::axisSegmentOffset()
{
    QFETCH(AxisSegment, a);
    QFETCH(AxisSegment, b);
    QFETCH(QPoint, offset);
    QCOMPARE(a.offsetTo(b), offset);
    QCOMPARE(a.distanceTo(b), offset.manhattanLength());
}

QUILLORA_TEST_GUILESS_MAIN(TestCssFragments)
#include "tst_cssfragments.moc"
