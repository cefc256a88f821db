/*
 * Checks GradientData, which holds two points in percent of a box, two colours and an on/off flag.
 * endPoints turns the percentages into box coordinates, and the CSS, script, brush and painting
 * tests expect results based on those same coordinates. With the flag off or with equal colours,
 * the outputs shrink to one plain colour. The XML tests go through BoxFixture, which stores the
 * gradient as a named element inside another object. Several cases rely on colour 0 of the global
 * palette being #71a434.
 */
#include "core/values/gradientdata.h"

#include "support/testprogram.h"

#include <QImage>
#include <QRegularExpression>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// Points are percentages of the box, not pixels: x 30 in a box 200 wide means 60. The colours are
// stored as fixed ones; tests that need a theme colour replace col1 or col2 afterwards.
GradientData gradient(const QPointF &from, const QPointF &to, const QColor &colour1, const QColor &colour2,
                      bool on = true)
{
    GradientData value;
    value.pt1 = from;
    value.pt2 = to;
    value.col1.setColor(colour1);
    value.col2.setColor(colour2);
    value.has_gradient = on;
    return value;
}

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
// Transparent black is a valid colour, unlike a default-constructed QColor, and hasValidColour
// tells the two apart.
const QColor Clear(0, 0, 0, 0);

// A box style keeps its gradient under "gradient".
class BoxFixture : public XmlMapping
{
public:
    // One mapping serves both directions: toXmlString and fromXmlString reach the gradient through
    // this override.
    void xmlSerialize(XmlMappingContext *ctx) override { mapObject(ctx, QStringLiteral("gradient"), &value); }

    GradientData value;
};

} // namespace

// Lets a GradientData travel in a QVariant, which addColumn and QFETCH need. The macro has to
// stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(GradientData)

class tst_GradientData : public QObject
{
    Q_OBJECT

private slots:
    void endPoints_data()
    {
        QTest::addColumn<GradientData>("value");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("expected1");
        QTest::addColumn<QPointF>("expected2");

        QTest::newRow("horizontal: only scaled")
            << GradientData() << QSizeF(200, 100) << QPointF(60, 50) << QPointF(140, 50);
        QTest::newRow("vertical: only scaled")
            << gradient({30, 20}, {30, 80}, Red, Blue) << QSizeF(200, 100) << QPointF(60, 20) << QPointF(60, 80);
        // Scaling alone would give (0, 0) to (200, 100). In a box that is not square the line is
        // also turned about the centre (100, 50), until it is at a right angle to the other
        // diagonal: direction (80, 160) against (200, -100). The corners still get the pure end
        // colours, because (0, 0) and (60, -30) lie on one line parallel to that diagonal, as do
        // (200, 100) and (140, 130).
        QTest::newRow("diagonal in a wide box")
            << gradient({0, 0}, {100, 100}, Red, Blue) << QSizeF(200, 100) << QPointF(60, -30) << QPointF(140, 130);
        // In a square box the diagonals already cross at a right angle, so scaling is enough.
        QTest::newRow("diagonal in a square box")
            << gradient({0, 100}, {100, 0}, Red, Blue) << QSizeF(100, 100) << QPointF(0, 100) << QPointF(100, 0);
        // Percentages below 0 or above 100 are allowed and are not pulled to the edge of the box.
        QTest::newRow("points outside the box")
            << gradient({-50, 150}, {150, -50}, Red, Blue) << QSizeF(100, 100) << QPointF(-50, 150) << QPointF(150, -50);
    }

    void endPoints()
    {
        QFETCH(GradientData, value);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, expected1);
        QFETCH(QPointF, expected2);

        QPointF point1;
        QPointF point2;
        value.endPoints(size, point1, point2);
        // Turning the line involves floating-point arithmetic, so the distance to the expected
        // point is tested instead of exact equality.
        QVERIFY2(QLineF(point1, expected1).length() < 1e-9, qPrintable(QStringLiteral("%1,%2").arg(point1.x()).arg(point1.y())));
        QVERIFY2(QLineF(point2, expected2).length() < 1e-9, qPrintable(QStringLiteral("%1,%2").arg(point2.x()).arg(point2.y())));
    }

    void css_data()
    {
        QTest::addColumn<GradientData>("value");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("compact");

        // A new value has its flag off and two equal colours, yet it gets background and not
        // background-color, so equal colours take precedence over the flag.
        QTest::newRow("new gradient") << GradientData() << QSize(200, 100)
                                      << QStringLiteral("background:rgba(0,0,0,0);") << QStringLiteral("rgba(0,0,0,0)");
        QTest::newRow("equal colours, gradient on") << gradient({30, 50}, {70, 50}, Red, Red) << QSize(200, 100)
                                                    << QStringLiteral("background:#ff0000;") << QStringLiteral("#ff0000");
        // With the flag off and different colours, the first colour is used alone.
        QTest::newRow("gradient off") << gradient({30, 50}, {70, 50}, Red, Blue, false) << QSize(200, 100)
                                      << QStringLiteral("background-color:#ff0000;") << QStringLiteral("#ff0000");
        // The -webkit- text names both points. The -moz- text names a corner, an angle and the
        // distance of each colour stop from that corner along the gradient.
        QTest::newRow("red to blue")
            << gradient({30, 50}, {70, 50}, Red, Blue) << QSize(200, 100)
            << QStringLiteral("background:-webkit-gradient(linear,60 50, 140 50,from(#ff0000),to(#0000ff));"
                              "background:-moz-linear-gradient(top left 0deg,#ff0000 60px,#0000ff 140px);")
            << QStringLiteral("60 50 140 50 #ff0000 #0000ff");
        // A fully transparent end takes over the red, green and blue of the other end. A fade
        // towards transparent black could otherwise look dark in the middle.
        QTest::newRow("fade out keeps the hue")
            << gradient({30, 50}, {70, 50}, Red, Clear) << QSize(200, 100)
            << QStringLiteral("background:-webkit-gradient(linear,60 50, 140 50,from(#ff0000),to(rgba(255,0,0,0)));"
                              "background:-moz-linear-gradient(top left 0deg,#ff0000 60px,rgba(255,0,0,0) 140px);")
            << QStringLiteral("60 50 140 50 #ff0000 rgba(255,0,0,0)");
        QTest::newRow("fade in keeps the hue")
            << gradient({30, 50}, {70, 50}, Clear, Blue) << QSize(200, 100)
            << QStringLiteral("background:-webkit-gradient(linear,60 50, 140 50,from(rgba(0,0,255,0)),to(#0000ff));"
                              "background:-moz-linear-gradient(top left 0deg,rgba(0,0,255,0) 60px,#0000ff 140px);")
            << QStringLiteral("60 50 140 50 rgba(0,0,255,0) #0000ff");
        // Angles in the -moz- text count counterclockwise from rightward, so straight down is 270.
        QTest::newRow("downward")
            << gradient({30, 20}, {30, 80}, Red, Blue) << QSize(200, 100)
            << QStringLiteral("background:-webkit-gradient(linear,60 20, 60 80,from(#ff0000),to(#0000ff));"
                              "background:-moz-linear-gradient(top left 270deg,#ff0000 20px,#0000ff 80px);")
            << QStringLiteral("60 20 60 80 #ff0000 #0000ff");
        // Direction (80, 160) points 63.4 degrees below rightward, and 360 - 63.4 rounds to 297.
        // The first end is level with the top-left corner along the gradient, hence 0px. The
        // second is a full line length away, the root of 80 * 80 + 160 * 160, or 178.9.
        QTest::newRow("diagonal")
            << gradient({0, 0}, {100, 100}, Red, Blue) << QSize(200, 100)
            << QStringLiteral("background:-webkit-gradient(linear,60 -30, 140 130,from(#ff0000),to(#0000ff));"
                              "background:-moz-linear-gradient(top left 297deg,#ff0000 0px,#0000ff 179px);")
            << QStringLiteral("60 -30 140 130 #ff0000 #0000ff");
        // Distances from the right start at the last column, 199, and not at the width: 199 - 140
        // = 59 and 199 - 60 = 139.
        QTest::newRow("leftward: last column")
            << gradient({70, 50}, {30, 50}, Red, Blue) << QSize(200, 100)
            << QStringLiteral("background:-webkit-gradient(linear,140 50, 60 50,from(#ff0000),to(#0000ff));"
                              "background:-moz-linear-gradient(top right 180deg,#ff0000 59px,#0000ff 139px);")
            << QStringLiteral("140 50 60 50 #ff0000 #0000ff");
        // Likewise the bottom is the last row, 99: 99 - 80 = 19 and 99 - 20 = 79.
        QTest::newRow("upward: last row and column")
            << gradient({50, 80}, {50, 20}, Red, Blue) << QSize(200, 100)
            << QStringLiteral("background:-webkit-gradient(linear,100 80, 100 20,from(#ff0000),to(#0000ff));"
                              "background:-moz-linear-gradient(bottom right 90deg,#ff0000 19px,#0000ff 79px);")
            << QStringLiteral("100 80 100 20 #ff0000 #0000ff");
        // Measured from (0, 99) at 45 degrees, the start at (0, 100) is one row off, or 0.71
        // pixel, and becomes 1px. The end is 100 columns and 99 rows away, and 199 / 1.414 = 140.7
        // becomes 141px.
        QTest::newRow("up and right: last row")
            << gradient({0, 100}, {100, 0}, Red, Blue) << QSize(100, 100)
            << QStringLiteral("background:-webkit-gradient(linear,0 100, 100 0,from(#ff0000),to(#0000ff));"
                              "background:-moz-linear-gradient(bottom left 45deg,#ff0000 1px,#0000ff 141px);")
            << QStringLiteral("0 100 100 0 #ff0000 #0000ff");
        QTest::newRow("small box")
            << gradient({30, 50}, {70, 50}, Red, Blue) << QSize(10, 10)
            << QStringLiteral("background:-webkit-gradient(linear,3 5, 7 5,from(#ff0000),to(#0000ff));"
                              "background:-moz-linear-gradient(top left 0deg,#ff0000 3px,#0000ff 7px);")
            << QStringLiteral("3 5 7 5 #ff0000 #0000ff");
        // 25 and 75 percent of 10 are 2.5 and 7.5, which become 3 and 8. Rounding halves to the
        // even number would give 2 for the first.
        QTest::newRow("halves round upward")
            << gradient({25, 50}, {75, 50}, Red, Blue) << QSize(10, 10)
            << QStringLiteral("background:-webkit-gradient(linear,3 5, 8 5,from(#ff0000),to(#0000ff));"
                              "background:-moz-linear-gradient(top left 0deg,#ff0000 3px,#0000ff 8px);")
            << QStringLiteral("3 5 8 5 #ff0000 #0000ff");
    }

    void css()
    {
        QFETCH(GradientData, value);
        QFETCH(QSize, size);
        QFETCH(QString, css);
        QFETCH(QString, compact);
        QCOMPARE(value.toCss(size, false), css);
        QCOMPARE(value.toCss(size, true), compact);
    }

    void themeColoursInCss()
    {
        GradientData value = gradient({30, 50}, {70, 50}, Red, Blue);
        // The theme colour is looked up when the text is made: colour 0 is #71a434, or 113, 164,
        // 52, and 50 percent becomes the alpha 0.5.
        value.col2.setThemeColor(0, QPalette::NoRole, 50);
        QCOMPARE(value.toCss(QSize(200, 100), true), QStringLiteral("60 50 140 50 #ff0000 rgba(113,164,52,0.5)"));
    }

    void scriptParameter_data()
    {
        QTest::addColumn<GradientData>("value");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QString>("text");

        // The text inside grad(...) is the compact CSS form. 150 is 0x96, hence #969696, and the
        // trailing space is part of the result.
        QTest::newRow("with border") << gradient({30, 50}, {70, 50}, Red, Blue) << QColor(150, 150, 150)
                                     << QStringLiteral("zu-bg-gradient param[grad(60 50 140 50 #ff0000 #0000ff) border(1 #969696)] ");
        // A border colour with alpha 0 drops the border(...) part but leaves the space after
        // grad(...).
        QTest::newRow("new, transparent border") << GradientData() << QColor(150, 150, 150, 0)
                                                 << QStringLiteral("zu-bg-gradient param[grad(rgba(0,0,0,0)) ] ");
    }

    void scriptParameter()
    {
        QFETCH(GradientData, value);
        QFETCH(QColor, border);
        QFETCH(QString, text);
        QCOMPARE(value.scriptParameter(QSize(200, 100), 1, border), text);
    }

    void textForms()
    {
        // toText takes no size and writes the percentages, while sizedText scales them, so 12.5
        // percent of 200 becomes 25 below. With equal colours sizedText gives just the quoted
        // colour.
        GradientData value;
        QCOMPARE(value.toText(), QStringLiteral("{pt1:{x:30,y:50},pt2:{x:70,y:50},col1:'rgba(0,0,0,0)',col2:'rgba(0,0,0,0)',has_gradient:false}"));
        QCOMPARE(value.sizedText(QSize(200, 100)), QStringLiteral("'rgba(0,0,0,0)'"));

        value = gradient({12.5, 50}, {70, 50}, Red, Clear);
        QCOMPARE(value.toText(), QStringLiteral("{pt1:{x:12.5,y:50},pt2:{x:70,y:50},col1:'#ff0000',col2:'rgba(0,0,0,0)',has_gradient:true}"));
        // The sized form keeps the transparent end as it is.
        QCOMPARE(value.sizedText(QSize(200, 100)), QStringLiteral("'(25;50;140;50;#ff0000;rgba(0,0,0,0))'"));
    }

    void brush()
    {
        // One brush is reused throughout, so each toBrush call has to replace what the call before
        // left in it.
        QBrush brush;
        QVERIFY(GradientData().toBrush(QSizeF(100, 100), 100, brush));
        QCOMPARE(brush.style(), Qt::SolidPattern);
        QCOMPARE(brush.color(), QColor(0, 0, 0, 0));

        GradientData plain = gradient({30, 50}, {70, 50}, Red, Blue, false);
        // The percentage scales the colour's alpha: 50 percent of 255 is 127.5, cut to 127.
        QVERIFY(plain.toBrush(QSizeF(100, 100), 50, brush));
        QCOMPARE(brush.color(), QColor(255, 0, 0, 127));

        // An invalid first colour becomes transparent black, and toBrush still reports success.
        plain.col1.setColor(QColor());
        QVERIFY(plain.toBrush(QSizeF(100, 100), 100, brush));
        QCOMPARE(brush.color(), QColor(0, 0, 0, 0));

        const GradientData graded = gradient({0, 0}, {100, 100}, Red, Blue);
        QVERIFY(graded.toBrush(QSizeF(200, 100), 50, brush));
        // This has to hold before the cast below, since a brush refers to a linear gradient only
        // with this pattern; on a mismatch QCOMPARE leaves the test. The gradient belongs to
        // brush, so the pointer is good only until brush changes.
        QCOMPARE(brush.style(), Qt::LinearGradientPattern);
        const auto *linear = static_cast<const QLinearGradient *>(brush.gradient());
        QCOMPARE(linear->start(), QPointF(60, -30));
        QCOMPARE(linear->finalStop(), QPointF(140, 130));
        QCOMPARE(linear->spread(), QGradient::PadSpread);
        QCOMPARE(linear->stops(), (QGradientStops{{0.0, QColor(255, 0, 0, 127)}, {1.0, QColor(0, 0, 255, 127)}}));
    }

    void centerColor_data()
    {
        QTest::addColumn<GradientData>("value");
        QTest::addColumn<QColor>("expected");
        // Allowed difference per colour channel. Plain colours must match exactly, while the
        // blended case leaves room for rounding: the pixel's middle, 5.5, is (5.5 - 3) / 4 = 0.625
        // along the run, so blue is about 159 and red about 96.
        QTest::addColumn<int>("tolerance");

        QTest::newRow("new") << GradientData() << QColor(0, 0, 0, 0) << 0;
        QTest::newRow("gradient off") << gradient({30, 50}, {70, 50}, Red, Blue, false) << Red << 0;
        QTest::newRow("equal ends") << gradient({30, 50}, {70, 50}, Blue, Blue) << Blue << 0;
        // The pixel at (5, 5) covers 5 to 6 of the 3 to 7 run: about 62 % blue.
        QTest::newRow("red to blue") << gradient({30, 50}, {70, 50}, Red, Blue) << QColor(96, 0, 159) << 4;
    }

    void centerColor()
    {
        QFETCH(GradientData, value);
        QFETCH(QColor, expected);
        QFETCH(int, tolerance);

        const QColor centre = value.centerColor();
        QVERIFY2(qAbs(centre.red() - expected.red()) <= tolerance && qAbs(centre.green() - expected.green()) <= tolerance
                     && qAbs(centre.blue() - expected.blue()) <= tolerance && qAbs(centre.alpha() - expected.alpha()) <= tolerance,
                 qPrintable(centre.name(QColor::HexArgb)));
    }

    void paintRoundedRect()
    {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        const GradientData value = gradient({0, 50}, {100, 50}, Red, Blue);
        QVERIFY(value.paintRoundedRect(&painter, QRect(20, 10, 20, 20), 100, 0));
        // Painting must leave the caller's brush and brush origin as they were. Both are read
        // before end(), while the painter is still active.
        QCOMPARE(painter.brush(), QBrush());
        QCOMPARE(painter.brushOrigin(), QPoint(0, 0));
        painter.end();

        // The gradient starts at the rectangle's left edge, not the image's.
        QCOMPARE(image.pixelColor(5, 15), QColor(Qt::white));
        // The pixel's middle is 0.5 of 20 pixels into the run, so red is still about 248. Had the
        // run started at the image's edge, it would have ended at column 20 and this pixel would
        // be blue.
        QVERIFY(image.pixelColor(20, 15).red() > 230);
        QVERIFY(image.pixelColor(39, 15).blue() > 230);
    }

    void equality()
    {
        const GradientData value = gradient({30, 50}, {70, 50}, Red, Blue);
        GradientData other = value;
        QVERIFY(other == value);
        // Coordinates are compared with a small tolerance: a shift of 1e-13 is ignored, one of
        // 1e-9 counts as a change.
        other.pt1.rx() += 1e-13;
        QVERIFY(other == value);
        other.pt1.rx() += 1e-9;
        QVERIFY(other != value);

        // Same resolved colour, other stored form.
        other = value;
        // operator== compares colours after the theme lookup, isEqual compares what is stored.
        // Theme colour 0 at 100 percent equals the fixed #71a434 for the first but not for the
        // second, so isEqual is the one that notices a switch between theme and fixed colour.
        other.col1 = TrelmColor(0, QPalette::NoRole, 100);
        GradientData sameColour = value;
        sameColour.col1.setColor(QColor(QStringLiteral("#71a434")));
        QVERIFY(other == sameColour);
        QVERIFY(!other.isEqual(sameColour));

        QVERIFY(GradientData().hasValidColour()); // transparent black is a colour
        GradientData invalid;
        invalid.col1.setColor(QColor());
        invalid.col2.setColor(QColor());
        QVERIFY(!invalid.hasValidColour());
    }

    void outOfRangePoints_data()
    {
        // The numbers are kept as text so that the XML reader does the conversion.
        QTest::addColumn<QString>("number");

        QTest::newRow("overflowing") << QStringLiteral("1e999");
        QTest::newRow("overflowing, negative") << QStringLiteral("-1e999");
        QTest::newRow("infinity") << QStringLiteral("inf");
        QTest::newRow("not a number") << QStringLiteral("nan");
        QTest::newRow("huge") << QStringLiteral("1e300");
        QTest::newRow("huge, negative") << QStringLiteral("-1e300");
    }

    // Numbers from a site file never reach an integer conversion out of
    // range: the outputs hold finite numbers only.
    void outOfRangePoints()
    {
        QFETCH(QString, number);
        BoxFixture box;
        // arg() fills both %1 places, so the bad number becomes x of the first point and y of the
        // second, while the other two coordinates stay ordinary.
        const QString xml = QStringLiteral("<dump><gradient><pt1 x=\"%1\" y=\"10\"/><pt2 x=\"70\" y=\"%1\"/>"
                                           "<col1><col val=\"ff0000\"/></col1><col2><col val=\"0000ff\"/></col2>"
                                           "<has_gradient val=\"true\"/></gradient></dump>").arg(number);
        QVERIFY(box.fromXmlString(xml, QStringLiteral("dump")));
        // Reading succeeds, but the coordinates come out finite and no larger than 1e6. Even
        // scaled to the width of 100000 used below, that is 1e6 / 100 * 100000 = 1e9, which fits a
        // 32-bit int.
        for (const double value : {box.value.pt1.x(), box.value.pt2.y()})
            QVERIFY2(std::isfinite(value) && std::abs(value) <= 1e6, qPrintable(QString::number(value)));

        for (const QSize &size : {QSize(300, 200), QSize(1, 1), QSize(100000, 3)}) {
            const QString css = box.value.toCss(size, false);
            const QString compact = box.value.toCss(size, true);
            const QString sized = box.value.sizedText(size);
            for (const QString &text : {css, compact, sized}) {
                QVERIFY2(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")),
                         qPrintable(text));
            }
            // Only the -moz- text uses px, so the matches are its stop distances. The pattern
            // takes in a minus sign; without it, a negative distance would be read as a positive
            // one and pass.
            const QRegularExpression stops(QStringLiteral("(-?\\d+)px"));
            auto match = stops.globalMatch(css);
            while (match.hasNext()) {
                const int stop = match.next().captured(1).toInt();
                QVERIFY2(stop >= 0, qPrintable(css));
            }
        }
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(0);
        // Declared after image, so the painter is destroyed first and finishes while the image
        // still exists.
        QPainter painter(&image);
        QVERIFY(box.value.paintRoundedRect(&painter, image.rect(), 100, 4));
    }

    void storedForm()
    {
        BoxFixture box;
        // Each colour is a col element nested in its own parent. A transparent colour carries its
        // alpha inside the eight digits, not in a separate attribute.
        QCOMPARE(box.toXmlString(QStringLiteral("dump"), false),
                 QStringLiteral("<dump>\n"
                                "  <gradient>\n"
                                "    <pt1 x=\"30\" y=\"50\"/>\n"
                                "    <pt2 x=\"70\" y=\"50\"/>\n"
                                "    <col1>\n"
                                "      <col val=\"00000000\"/>\n"
                                "    </col1>\n"
                                "    <col2>\n"
                                "      <col val=\"00000000\"/>\n"
                                "    </col2>\n"
                                "    <has_gradient val=\"false\"/>\n"
                                "  </gradient>\n"
                                "</dump>\n"));

        box.value = gradient({12.5, 0}, {87.25, 100}, Red, Blue);
        box.value.col2.setThemeColor(3, QPalette::NoRole, 40);
        BoxFixture read;
        QVERIFY(read.fromXmlString(box.toXmlString(QStringLiteral("dump"), true), QStringLiteral("dump")));
        QVERIFY(read.value == box.value);
        // operator== sees only the resolved colour, so the stored form is checked on its own:
        // theme colour 3 at 40 percent must not come back as a fixed colour.
        QCOMPARE(read.value.col2.toString(), QStringLiteral("@3:40"));
        QCOMPARE(read.value.pt2, QPointF(87.25, 100));

        // Missing elements keep what the value had.
        QVERIFY(read.fromXmlString(QStringLiteral("<dump><gradient><has_gradient val=\"0\"/></gradient></dump>"),
                                   QStringLiteral("dump")));
        // The flag was true from the read before, and a stored 0 turns it off. The points and
        // colours still come from that earlier read.
        QVERIFY(!read.value.has_gradient);
        QCOMPARE(read.value.pt1, QPointF(12.5, 0));
        QCOMPARE(read.value.col1.color(), Red);
    }
};

QUILLORA_TEST_MAIN(tst_GradientData)
#include "tst_gradientdata.moc"
