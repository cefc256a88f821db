/*
 * Exercises the GraphicsUtils helpers for blending colours and images, building outline paths and
 * computing sizes and positions, mostly through tables of inputs with hand-worked results. The
 * tests share no state: they build their own images, and those that need files write them into a
 * temporary folder that goes away with the test. Many helpers change an argument in place, so a
 * test often checks both the returned flag and the altered image, size or offset. Drawing is
 * checked by reading single pixels and paths by probing points, with small tolerances where
 * blending or curves may round.
 */
#include "core/foundation/graphicsutils.h"

#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// Registers the path type with the meta-type system, so that roundRectPath_data can use it as a
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(QPainterPath)

class TestGraphicsUtils : public QObject
{
    Q_OBJECT

private slots:
    void flattenColor_data();
    void flattenColor();
    void standardIcon();
    void setImageOpacity_data();
    void setImageOpacity();
    void toGrayscaleIndexed();
    void toGrayscale32Bit();
    void toGrayscaleNull();
    void grayPixmap();
    void tintImage();
    void lightenImage_data();
    void lightenImage();
    void imageOverColor_data();
    void imageOverColor();
    void composeImageFiles();
    void composeImageFilesFailures_data();
    void composeImageFilesFailures();

    void roundRectPath_data();
    void roundRectPath();
    void cornerRadiiPath_data();
    void cornerRadiiPath();
    void roundedRectPath_data();
    void roundedRectPath();
    void drawRoundedRect();
    void drawInnerFrame();
    void drawVerticalText();

    void fitSize_data();
    void fitSize();
    void sizeForOneSide();
    void centeredAreaPercent_data();
    void centeredAreaPercent();
    void keepRectInsideF_data();
    void keepRectInsideF();
    void keepRectInside_data();
    void keepRectInside();
    void lineBoxIntersections_data();
    void lineBoxIntersections();
};

namespace {

// A new QImage has undefined pixels, hence the fill. The value is written as a raw pixel, which
// suits the 32-bit formats used here; an indexed format would take it as a colour table index.
QImage filledImage(const QSize &size, QImage::Format format, QRgb pixel)
{
    QImage image(size, format);
    image.fill(pixel);
    return image;
}

// Which of the four corner pixels (top-left, top-right, bottom-right,
// bottom-left) the path leaves out, probed half a pixel inside the rectangle.
QString openCorners(const QPainterPath &path, const QRectF &rect)
{
    // The order of the probes fixes the order of the letters, so "oo--" means both top corners are
    // cut and both bottom ones are square. A probe half a pixel in detects a radius above about
    // 1.7: with radius 3 it lies 3.5 from the corner circle's centre and is left out, while a
    // radius of 1 would still read as square.
    const QPointF probes[] = {rect.topLeft() + QPointF(0.5, 0.5),
                              rect.topRight() + QPointF(-0.5, 0.5),
                              rect.bottomRight() + QPointF(-0.5, -0.5),
                              rect.bottomLeft() + QPointF(0.5, -0.5)};
    QString result;
    for (const QPointF &probe : probes)
        result += path.contains(probe) ? QLatin1Char('-') : QLatin1Char('o');
    return result;
}

} // namespace

void TestGraphicsUtils::flattenColor_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("opaque unchanged") << QColor(Qt::white) << QColor(10, 20, 30) << QColor(10, 20, 30);
    QTest::newRow("transparent gives background")
        << QColor(Qt::white) << QColor(255, 0, 0, 0) << QColor(Qt::white);
    // Alpha 128 leaves 127/255 of the white, so green and blue become 127 while red stays at 255
    // from both sides.
    QTest::newRow("half red over white")
        << QColor(Qt::white) << QColor(255, 0, 0, 128) << QColor(255, 127, 127);
    // The background counts as opaque despite its alpha of 10: blue gets 255 * 127 / 255 = 127 and
    // red gets 128.
    QTest::newRow("background alpha ignored")
        << QColor(0, 0, 255, 10) << QColor(255, 0, 0, 128) << QColor(128, 0, 127);
}

// The result must be fully opaque whatever the alpha of the two inputs, so alpha is compared
// exactly and only the colour channels get a tolerance.
void TestGraphicsUtils::flattenColor()
{
    QFETCH(QColor, background);
    QFETCH(QColor, colour);
    QFETCH(QColor, expected);
    const QColor flat = GraphicsUtils::flattenColor(background, colour);
    QCOMPARE(flat.alpha(), 255);
    // Source-over blending may round either way by one step.
    QVERIFY2(qAbs(flat.red() - expected.red()) <= 1 && qAbs(flat.green() - expected.green()) <= 1
                 && qAbs(flat.blue() - expected.blue()) <= 1,
             qPrintable(flat.name()));
}

void TestGraphicsUtils::standardIcon()
{
    // Icons 0 to 6 name compiled-in resources; their pixmaps load from there.
    for (int number = 0; number <= 6; ++number)
        QVERIFY(!GraphicsUtils::standardIcon(number).isNull());
    // Seven is the last valid number. The neighbours of the range, 8 and -1, must give a null
    // icon, so a caller can test for it.
    QVERIFY(!GraphicsUtils::standardIcon(7).isNull());
    QVERIFY(GraphicsUtils::standardIcon(8).isNull());
    QVERIFY(GraphicsUtils::standardIcon(-1).isNull());
}

void TestGraphicsUtils::setImageOpacity_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("untouched");

    QTest::newRow("100 untouched") << 100 << 255 << true;
    QTest::newRow("150 untouched") << 150 << 255 << true;
    // Alpha is 255 * percent / 100 with the fraction dropped: 127.5 becomes 127 here, and 2.55
    // becomes 2 in the next row. Percentages outside 0 to 100 act like the nearer limit.
    QTest::newRow("50") << 50 << 127 << false;
    QTest::newRow("1") << 1 << 2 << false;
    QTest::newRow("0 transparent") << 0 << 0 << false;
    QTest::newRow("-5 transparent") << -5 << 0 << false;
}

// The source has no alpha channel, so any real change of opacity has to convert the format as
// well, while 100 percent or more must keep even the format. The colour is checked only at higher
// alpha because premultiplied storage loses precision: at alpha 2, a red of 200 is stored as about
// 2 and reads back near 255.
void TestGraphicsUtils::setImageOpacity()
{
    QFETCH(int, percent);
    QFETCH(int, alpha);
    QFETCH(bool, untouched);

    const QImage original = filledImage(QSize(4, 3), QImage::Format_RGB32, qRgb(200, 100, 0));
    QImage image = original;
    // The call reports success for each row, also when there is nothing to change.
    QVERIFY(GraphicsUtils::setImageOpacity(image, percent));
    if (untouched) {
        QCOMPARE(image, original);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        return;
    }
    QCOMPARE(image.size(), original.size());
    QVERIFY(image.hasAlphaChannel());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y).alpha(), alpha);
    }
    // The colour survives premultiplication at a usable alpha.
    if (alpha >= 100)
        QVERIFY(qAbs(image.pixelColor(1, 1).red() - 200) <= 3);
}

// For an indexed image only the colour table is converted and the format stays. A grey is (11 *
// red + 16 * green + 5 * blue) / 32 with the fraction dropped, so pure red gives 2805 / 32 = 87.
void TestGraphicsUtils::toGrayscaleIndexed()
{
    QImage image(2, 2, QImage::Format_Indexed8);
    // The entries cover black, fully transparent, half transparent, white and a plain colour.
    // Alpha 0 protects an entry from the conversion, whereas alpha 128 is not kept.
    image.setColorTable({qRgb(0, 0, 0), qRgba(10, 20, 30, 0), qRgba(255, 0, 0, 128),
                         qRgb(255, 255, 255), qRgb(0, 0, 255)});
    GraphicsUtils::toGrayscale(image);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    const QVector<QRgb> table = image.colorTable();
    QCOMPARE(table.size(), 5);
    QCOMPARE(table.at(0), qRgb(128, 128, 128));       // black taken as dark grey
    QCOMPARE(table.at(1), qRgba(10, 20, 30, 0));      // transparent entry unchanged
    QCOMPARE(table.at(2), qRgb(87, 87, 87));          // 255 * 11 / 32, made opaque
    QCOMPARE(table.at(3), qRgb(255, 255, 255));
    QCOMPARE(table.at(4), qRgb(39, 39, 39));          // 255 * 5 / 32
}

// Unlike the colour table entries, 32-bit pixels keep their alpha: the red pixel turns to grey 87
// and stays at 200.
void TestGraphicsUtils::toGrayscale32Bit()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 200));
    image.setPixel(1, 0, qRgba(0, 255, 0, 255));
    GraphicsUtils::toGrayscale(image);
    QCOMPARE(image.pixel(0, 0), qRgba(87, 87, 87, 200));
    QCOMPARE(image.pixel(1, 0), qRgba(127, 127, 127, 255)); // 255 * 16 / 32
}

// A null image must pass through unchanged, so callers may hand over the result of a failed load.
void TestGraphicsUtils::toGrayscaleNull()
{
    QImage image;
    GraphicsUtils::toGrayscale(image);
    QVERIFY(image.isNull());
}

void TestGraphicsUtils::grayPixmap()
{
    // A QPixmap can only be made while a GUI application object exists, which this test relies on.
    QPixmap pixmap(3, 3);
    pixmap.fill(QColor(255, 0, 0));
    GraphicsUtils::grayPixmap(pixmap);
    QCOMPARE(pixmap.size(), QSize(3, 3));
    // The pixel must match the image version's grey for red, 87. Building a QColor from a QRgb
    // ignores alpha, so only the grey is compared.
    QCOMPARE(QColor(pixmap.toImage().pixel(1, 1)), QColor(87, 87, 87));
}

// Tinting multiplies each channel by the tint's channel and divides by 255, so white becomes the
// tint itself and 100 with a tint of 128 becomes 50. Alpha is left alone, as the second pixel's 60
// shows.
void TestGraphicsUtils::tintImage()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 255));
    image.setPixel(1, 0, qRgba(100, 100, 100, 60));
    GraphicsUtils::tintImage(image, QColor(255, 128, 0));
    QCOMPARE(image.pixel(0, 0), qRgba(255, 128, 0, 255));
    QCOMPARE(image.pixel(1, 0), qRgba(100, 50, 0, 60));
}

void TestGraphicsUtils::lightenImage_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<QRgb>("expected");

    QTest::newRow("0 does nothing") << 0 << qRgba(50, 60, 70, 90);
    QTest::newRow("negative does nothing") << -20 << qRgba(50, 60, 70, 90);
    // The expected channels come from QColor::lighter itself, so its rounding through HSV is
    // matched exactly. A factor of 200 doubles the brightness, 50 halves it, and the pixel's alpha
    // of 90 has to be put back because the colours here are built without it.
    QTest::newRow("200 lighter") << 200 << qRgba(QColor(50, 60, 70).lighter(200).red(),
                                                 QColor(50, 60, 70).lighter(200).green(),
                                                 QColor(50, 60, 70).lighter(200).blue(), 90);
    QTest::newRow("50 darker") << 50 << qRgba(QColor(50, 60, 70).lighter(50).red(),
                                              QColor(50, 60, 70).lighter(50).green(),
                                              QColor(50, 60, 70).lighter(50).blue(), 90);
}

void TestGraphicsUtils::lightenImage()
{
    QFETCH(int, factor);
    QFETCH(QRgb, expected);
    QImage image = filledImage(QSize(2, 2), QImage::Format_ARGB32, qRgba(50, 60, 70, 90));
    GraphicsUtils::lightenImage(image, factor);
    QCOMPARE(image.pixel(1, 1), expected);
}

void TestGraphicsUtils::imageOverColor_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<QSize>("size"); // invalid: a null result
    QTest::addColumn<QColor>("pixel");

    // Alpha is 0, so this image is entirely transparent and only the background can show through
    // it.
    const QImage halfRed = filledImage(QSize(5, 4), QImage::Format_ARGB32, qRgba(255, 0, 0, 0));
    QTest::newRow("opacity 0") << halfRed << QColor(Qt::white) << 0 << QSize() << QColor();
    // Opacity outside 1 to 100 is refused with a null image rather than limited to the range.
    QTest::newRow("opacity 101") << halfRed << QColor(Qt::white) << 101 << QSize() << QColor();
    QTest::newRow("transparent image shows background")
        << halfRed << QColor(0, 0, 255) << 100 << QSize(5, 4) << QColor(0, 0, 255);
    QTest::newRow("opaque image over background")
        << filledImage(QSize(5, 4), QImage::Format_RGB32, qRgb(0, 255, 0)) << QColor(Qt::white)
        << 100 << QSize(5, 4) << QColor(0, 255, 0);
    // Without an image the background still gets painted, on a 20 x 20 area. Half opacity gives
    // alpha 127, as 127.5 loses its fraction.
    QTest::newRow("null image, half opacity")
        << QImage() << QColor(0, 0, 255) << 50 << QSize(20, 20) << QColor(0, 0, 255, 127);
    // An invalid QColor must paint nothing, leaving alpha 0 instead of the opaque black that its
    // channel values could suggest.
    QTest::newRow("invalid background is transparent")
        << halfRed << QColor() << 100 << QSize(5, 4) << QColor(0, 0, 0, 0);
}

void TestGraphicsUtils::imageOverColor()
{
    QFETCH(QImage, image);
    QFETCH(QColor, background);
    QFETCH(int, opacity);
    QFETCH(QSize, size);
    QFETCH(QColor, pixel);

    const QImage result = GraphicsUtils::imageOverColor(image, background, opacity);
    // An invalid size in the table marks the rows that expect a null result; there is no pixel to
    // read then.
    if (!size.isValid()) {
        QVERIFY(result.isNull());
        return;
    }
    QCOMPARE(result.size(), size);
    const QColor actual = result.pixelColor(2, 2);
    QCOMPARE(actual.alpha(), pixel.alpha());
    // At alpha 0 the colour channels carry no meaning, so they are compared only for visible
    // pixels. The tolerance of 2 allows for rounding in premultiplied blending.
    if (pixel.alpha() > 0) {
        QVERIFY2(qAbs(actual.red() - pixel.red()) <= 2 && qAbs(actual.green() - pixel.green()) <= 2
                     && qAbs(actual.blue() - pixel.blue()) <= 2,
                 qPrintable(actual.name(QColor::HexArgb)));
    }
}

void TestGraphicsUtils::composeImageFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The slash at the end matters, since file names are appended to the folder directly.
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(filledImage(QSize(4, 4), QImage::Format_RGB32, qRgb(255, 0, 0))
                .save(folder + "base.png"));
    // One opaque pixel on a transparent overlay smaller than the base tells three cases apart: (0,
    // 0) takes the overlay, (1, 1) lies under its transparent part and (3, 3) lies beyond it. The
    // last two must keep the base's red.
    QImage overlay = filledImage(QSize(2, 2), QImage::Format_ARGB32, qRgba(0, 0, 0, 0));
    overlay.setPixel(0, 0, qRgb(0, 0, 255));
    QVERIFY(overlay.save(folder + "overlay.png"));

    QVERIFY(GraphicsUtils::composeImageFiles(folder, "base.png", "overlay.png", "out.png"));
    const QImage result(folder + "out.png");
    QCOMPARE(result.size(), QSize(4, 4));
    QCOMPARE(QColor(result.pixel(0, 0)), QColor(0, 0, 255));
    QCOMPARE(QColor(result.pixel(1, 1)), QColor(255, 0, 0));
    QCOMPARE(QColor(result.pixel(3, 3)), QColor(255, 0, 0));
    // Only the output is written: the base file keeps its content.
    QCOMPARE(QColor(QImage(folder + "base.png").pixel(0, 0)), QColor(255, 0, 0));
}

// Each row spoils one of the three names and leaves the other two usable, so a failure can be
// traced to that one step.
void TestGraphicsUtils::composeImageFilesFailures_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("overlayName");
    QTest::addColumn<QString>("output");

    QTest::newRow("missing overlay") << "base.png" << "none.png" << "out.png";
    QTest::newRow("missing base") << "none.png" << "overlay.png" << "out.png";
    // The subfolder does not exist, and the call has to fail at saving rather than create it.
    QTest::newRow("output folder missing") << "base.png" << "overlay.png" << "no/such/out.png";
}

void TestGraphicsUtils::composeImageFilesFailures()
{
    QFETCH(QString, base);
    QFETCH(QString, overlayName);
    QFETCH(QString, output);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    QVERIFY(filledImage(QSize(4, 4), QImage::Format_RGB32, qRgb(255, 0, 0))
                .save(folder + "base.png"));
    QVERIFY(filledImage(QSize(2, 2), QImage::Format_RGB32, qRgb(0, 0, 255))
                .save(folder + "overlay.png"));

    QVERIFY(!GraphicsUtils::composeImageFiles(folder, base, overlayName, output));
    // A failed call must not leave an output file behind that could pass for a result.
    QVERIFY(!QFile::exists(folder + output));
}

void TestGraphicsUtils::roundRectPath_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QString>("corners");
    QTest::addColumn<QPointF>("inside");

    const QRectF wide(10, 20, 100, 50);
    // The two factors state how much of each side stays straight: 1.0 leaves square corners, so a
    // point one pixel in from the corner is inside, and 0.0 leaves only curves.
    QTest::newRow("straight: plain rectangle")
        << GraphicsUtils::roundRectPath(wide, 1.0, 1.0) << wide << "----" << QPointF(11, 21);
    QTest::newRow("no straight part: ellipse")
        << GraphicsUtils::roundRectPath(wide, 0.0, 0.0) << wide << "oooo" << QPointF(60, 45);
    // Radius 20 on a 40 x 10 box is cut to the smaller side: a pill with
    // half circles of radius 5.
    const QRectF pill(0, 0, 40, 10);
    QTest::newRow("radius cut to the smaller side")
        << GraphicsUtils::roundRectPathWithRadius(pill, 20) << pill << "oooo" << QPointF(20, 0.5);
    // The point (14, 21) is close to the corner but just past a curve of radius 3. A radius of 10
    // would leave it out, being 10.8 away from the circle's centre at (20, 30), so the row also
    // catches a radius that is too large.
    QTest::newRow("small radius")
        << GraphicsUtils::roundRectPathWithRadius(wide, 3) << wide << "oooo" << QPointF(14, 21);
}

void TestGraphicsUtils::roundRectPath()
{
    QFETCH(QPainterPath, path);
    QFETCH(QRectF, rect);
    QFETCH(QString, corners);
    QFETCH(QPointF, inside);

    // The path must still reach all four sides after rounding. Curves are computed in floating
    // point, hence the tolerance of 0.01.
    const QRectF bounds = path.boundingRect();
    QVERIFY2(qAbs(bounds.left() - rect.left()) < 0.01 && qAbs(bounds.top() - rect.top()) < 0.01
                 && qAbs(bounds.right() - rect.right()) < 0.01
                 && qAbs(bounds.bottom() - rect.bottom()) < 0.01,
             "bounding rectangle");
    QCOMPARE(openCorners(path, rect), corners);
    QVERIFY(path.contains(inside));
    QVERIFY(path.contains(rect.center()));
}

void TestGraphicsUtils::cornerRadiiPath_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QList<int>>("radii");
    QTest::addColumn<QPointF>("outside");
    QTest::addColumn<QPointF>("inside");

    // All four limited to 10 on a 100 x 20 box: (2, 2) lies outside the
    // corner circle around (10, 10), (5, 5) inside; a radius of 5 would
    // contain (2, 2).
    const QRect box(0, 0, 100, 20);
    // Half of the shorter side, 20 / 2 = 10, is the limit for each radius. The outside point is
    // then 11.3 from its corner circle's centre and the inside point 7.1; the other corners use
    // the same distances mirrored.
    const QList<int> fifty{50, 50, 50, 50};
    QTest::newRow("top-left limited") << box << fifty << QPointF(2, 2) << QPointF(5, 5);
    QTest::newRow("top-right limited") << box << fifty << QPointF(98, 2) << QPointF(95, 5);
    QTest::newRow("bottom-right limited") << box << fifty << QPointF(98, 18) << QPointF(95, 15);
    QTest::newRow("bottom-left limited") << box << fifty << QPointF(2, 18) << QPointF(5, 15);
    QTest::newRow("translated") << QRect(30, 40, 100, 20) << fifty << QPointF(32, 42)
                                << QPointF(35, 45);
    // The first radius belongs to the top-left corner. Even a radius of 1 would leave out (0.2,
    // 0.2), so the corner must be truly square; the outside point merely lies past the right edge.
    QTest::newRow("square corner stays square")
        << box << QList<int>{0, 10, 10, 10} << QPointF(101, 10) << QPointF(0.2, 0.2);
}

void TestGraphicsUtils::cornerRadiiPath()
{
    QFETCH(QRect, rect);
    QFETCH(QList<int>, radii);
    QFETCH(QPointF, outside);
    QFETCH(QPointF, inside);

    const QPainterPath path =
        GraphicsUtils::cornerRadiiPath(rect, radii.at(0), radii.at(1), radii.at(2), radii.at(3));
    QVERIFY(!path.contains(outside));
    QVERIFY(path.contains(inside));
    // The expected rectangle is built from width and height because QRect::right() is left + width
    // - 1, which would make it one unit too small.
    QCOMPARE(path.boundingRect(), QRectF(rect.left(), rect.top(), rect.width(), rect.height()));
}

// Radii apply clockwise from the top-left corner. A single entry serves all corners, but with two
// or three entries the missing ones count as 0 and stay square, and entries after the fourth have
// no effect.
void TestGraphicsUtils::roundedRectPath_data()
{
    QTest::addColumn<QList<int>>("radii");
    QTest::addColumn<QString>("corners");

    QTest::newRow("empty list: rectangle") << QList<int>() << "----";
    QTest::newRow("one radius for all") << QList<int>{5} << "oooo";
    QTest::newRow("two radii: top only") << QList<int>{5, 6} << "oo--";
    QTest::newRow("three radii") << QList<int>{5, 6, 7} << "ooo-";
    QTest::newRow("four radii") << QList<int>{0, 6, 0, 8} << "-o-o";
    QTest::newRow("extra entries ignored") << QList<int>{5, 0, 0, 0, 9} << "o---";
}

void TestGraphicsUtils::roundedRectPath()
{
    QFETCH(QList<int>, radii);
    QFETCH(QString, corners);
    const QRect rect(3, 4, 60, 40);
    QCOMPARE(openCorners(GraphicsUtils::roundedRectPath(rect, radii),
                         QRectF(rect.left(), rect.top(), rect.width(), rect.height())),
             corners);
}

void TestGraphicsUtils::drawRoundedRect()
{
    QImage image = filledImage(QSize(40, 40), QImage::Format_RGB32, qRgb(255, 255, 255));
    {
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        GraphicsUtils::drawRoundedRect(&painter, QRect(0, 0, 40, 40), 10);
    }
    // With radius 10 the corner pixel's centre is 13.4 from the circle's centre, so it stays
    // white, while the middle of the top edge must be filled right up to row 0.
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(39, 39), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(20, 0), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(20, 20), qRgb(0, 0, 0));
}

void TestGraphicsUtils::drawInnerFrame()
{
    QImage image = filledImage(QSize(20, 20), QImage::Format_RGB32, qRgb(255, 255, 255));
    QPainter painter(&image);
    const QPen pen(Qt::green, 3);
    painter.setPen(pen);
    GraphicsUtils::drawInnerFrame(&painter, QRect(0, 0, 20, 20), 4, Qt::red);
    // The caller's pen must come back although the frame is drawn in another colour and width.
    // This is asked before end(), while the painter is still active.
    QCOMPARE(painter.pen(), pen);
    painter.end();
    // The frame lies inside the rectangle, from its edges four pixels in
    // (the round joins leave the outermost corner pixels out).
    QCOMPARE(image.pixel(0, 10), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(19, 10), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(10, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(10, 19), qRgb(255, 0, 0));
    // A pen centred on the rectangle's edge would cover only about two pixels inside it. Red at
    // column 3 shows that the full width of four lies within.
    QCOMPARE(image.pixel(3, 10), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(5, 10), qRgb(255, 255, 255));
    QCOMPARE(image.pixel(10, 10), qRgb(255, 255, 255));
}

void TestGraphicsUtils::drawVerticalText()
{
    QImage image = filledImage(QSize(60, 200), QImage::Format_RGB32, qRgb(255, 255, 255));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    // The given point is the baseline of the first character, so starting one ascent down puts its
    // top near row 0, and the rows can be checked in steps of one ascent.
    const qreal ascent = QFontMetricsF(font).ascent();
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        GraphicsUtils::drawVerticalText(&painter, QPointF(10, ascent), QStringLiteral("III"));
    }
    // Each character sits on its own baseline, one ascent below the previous one.
    const auto inkInRows = [&](int top, int bottom) {
        // The bottom row is exclusive, and both limits are clamped because QImage::pixel may only
        // be asked for positions inside the image.
        for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
            }
        }
        return false;
    };
    // With an ascent of 19, for example, the bands are rows 1 to 18, 20 to 37 and 39 to 56. Text
    // set as one row would leave the second and third band blank.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(inkInRows(int(i * ascent) + 1, int((i + 1) * ascent)), qPrintable(QString::number(i)));
    QVERIFY(!inkInRows(int(3 * ascent) + 2, image.height()));
    // One column of characters, not a row.
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(image.pixel(40, y), qRgb(255, 255, 255));
}

void TestGraphicsUtils::fitSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<bool>("changed");

    QTest::newRow("wider") << QSize(200, 100) << QSize(100, 100) << QSize(100, 50) << true;
    // The flag tells whether the proportions differ from the bound's, not whether the size
    // changed: here the size grows to 200 x 100 and the result is still false.
    QTest::newRow("same proportions") << QSize(100, 50) << QSize(200, 100) << QSize(200, 100)
                                      << false;
    // The scaled width 1 * 10 / 1000 would drop to 0, so a side is raised to at least 1 to keep
    // the size from becoming empty.
    QTest::newRow("narrow, at least 1") << QSize(1, 1000) << QSize(10, 10) << QSize(1, 10) << true;
    QTest::newRow("flat, at least 1") << QSize(1000, 1) << QSize(10, 10) << QSize(10, 1) << true;
    QTest::newRow("truncated height") << QSize(300, 100) << QSize(100, 100) << QSize(100, 33)
                                      << true;
    QTest::newRow("truncated width") << QSize(100, 300) << QSize(100, 100) << QSize(33, 100)
                                     << true;
    QTest::newRow("enlarged") << QSize(20, 10) << QSize(300, 300) << QSize(300, 150) << true;
    // The height 100 * 3 / 301 drops to 0 and is raised to 1. The result happens to equal the
    // bound, but the proportions differ, so the flag is still true.
    QTest::newRow("fitted side equals bound") << QSize(301, 100) << QSize(3, 1) << QSize(3, 1)
                                              << true;
    // A zero side in the bound is passed on as it is: the minimum of 1 does not apply, and no
    // division by zero may occur.
    QTest::newRow("zero bound width") << QSize(50, 20) << QSize(0, 10) << QSize(0, 10) << true;
    QTest::newRow("zero bound height") << QSize(50, 20) << QSize(10, 0) << QSize(10, 0) << true;
    // The product 100000 * 60000 is 6,000,000,000, beyond a 32-bit int, so the arithmetic needs a
    // wider type.
    QTest::newRow("large sizes do not overflow")
        << QSize(100000, 50000) << QSize(60000, 60000) << QSize(60000, 30000) << true;
    // Comparing proportions by cross products gives 4,000,000,000 on both sides, which also needs
    // more than 32 bits.
    QTest::newRow("large equal proportions")
        << QSize(100000, 50000) << QSize(80000, 40000) << QSize(80000, 40000) << false;
}

void TestGraphicsUtils::fitSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, bound);
    QFETCH(QSize, expected);
    QFETCH(bool, changed);
    // The call overwrites size, which QFETCH has made a local copy of the row's value, so the new
    // size can only be compared afterwards.
    QCOMPARE(GraphicsUtils::fitSize(size, bound), changed);
    QCOMPARE(size, expected);
}

void TestGraphicsUtils::sizeForOneSide()
{
    QCOMPARE(GraphicsUtils::sizeForHeight(QSize(200, 100), 50), QSize(100, 50));
    // There is no bound for the other side: a greater height enlarges the picture, 200 * 400 / 100
    // = 800.
    QCOMPARE(GraphicsUtils::sizeForHeight(QSize(200, 100), 400), QSize(800, 400));
    QCOMPARE(GraphicsUtils::sizeForWidth(QSize(200, 100), 50), QSize(50, 25));
}

void TestGraphicsUtils::centeredAreaPercent_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("inner");
    QTest::addColumn<QRectF>("expected");

    // The result holds percentages of the area, not pixels: the margin (200 - 100) / 2 = 50 is 25
    // percent of the width, and the inner width of 100 is 50 percent.
    QTest::newRow("narrower inner") << QSize(200, 100) << QSize(100, 100)
                                    << QRectF(25, 0, 50, 100);
    // The inner width of 300 is cut to 100 before centring; otherwise the left margin would be
    // negative.
    QTest::newRow("inner cut to the area") << QSize(100, 100) << QSize(300, 50)
                                           << QRectF(0, 25, 100, 50);
    QTest::newRow("same size") << QSize(80, 60) << QSize(80, 60) << QRectF(0, 0, 100, 100);
    // Horizontal values relate to the width and vertical ones to the height: 150 / 400 and 75 /
    // 200 both give 37.5.
    QTest::newRow("smaller both ways") << QSize(400, 200) << QSize(100, 50)
                                       << QRectF(37.5, 37.5, 25, 25);
    // A slide show's first picture made to cover its area keeps the middle.
    QTest::newRow("square of a landscape") << QSize(400, 200) << QSize(200, 200)
                                           << QRectF(25, 0, 50, 100);
    QTest::newRow("square of a square") << QSize(300, 300) << QSize(300, 300)
                                        << QRectF(0, 0, 100, 100);
}

void TestGraphicsUtils::centeredAreaPercent()
{
    QFETCH(QSize, area);
    QFETCH(QSize, inner);
    QFETCH(QRectF, expected);
    QCOMPARE(GraphicsUtils::centeredAreaPercent(area, inner), expected);
}

void TestGraphicsUtils::keepRectInsideF_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<bool>("inside");

    // Bound (0, 0, 100, 100); the right edge of a QRectF is left + width.
    QTest::newRow("inside") << QRectF(10, 10, 20, 20) << QPointF(0, 0) << QPointF(0, 0) << true;
    QTest::newRow("touching the right edge") << QRectF(80, 10, 20, 20) << QPointF(0, 0)
                                             << QPointF(0, 0) << true;
    // The right edge is at 90 + 20 = 110, so the offset must move the rectangle back by 10.
    QTest::newRow("past the right edge") << QRectF(90, 10, 20, 20) << QPointF(0, 0)
                                         << QPointF(-10, 0) << false;
    QTest::newRow("past the bottom edge") << QRectF(10, 90.5, 20, 20) << QPointF(0, 0)
                                          << QPointF(0, -10.5) << false;
    // A rectangle of 130 cannot fit into 100. The left edge is brought to 0 and the right one is
    // allowed to stick out, so the start stays visible.
    QTest::newRow("left wins over right") << QRectF(-10, 10, 130, 20) << QPointF(0, 0)
                                          << QPointF(10, 0) << false;
    QTest::newRow("top and left") << QRectF(-3, -4, 20, 20) << QPointF(0, 0) << QPointF(3, 4)
                                  << false;
    // With the offset of 5 the right edge is at 105, so the correction of -5 is added to the given
    // offset and leaves 0. The result is false because the moved rectangle was outside, even
    // though the bare one fits.
    QTest::newRow("offset taken into account") << QRectF(80, 10, 20, 20) << QPointF(5, 0)
                                               << QPointF(0, 0) << false;
}

void TestGraphicsUtils::keepRectInsideF()
{
    QFETCH(QRectF, rect);
    QFETCH(QPointF, offset);
    QFETCH(QPointF, expected);
    QFETCH(bool, inside);
    // The offset goes in as the planned move and comes out corrected; true means it did not need
    // correcting.
    QCOMPARE(GraphicsUtils::keepRectInside(QRectF(0, 0, 100, 100), rect, offset), inside);
    QCOMPARE(offset, expected);
}

void TestGraphicsUtils::keepRectInside_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("expected");
    QTest::addColumn<bool>("inside");

    // Bound (0, 0, 100, 100): inclusive right and bottom edges at 99.
    QTest::newRow("past the right edge") << QRect(90, 10, 20, 20) << QPoint(-10, 0) << false;
    // QRect(90, 10, 10, 10) covers columns 90 to 99 and just fits. Treating right() like a QRectF
    // edge would put this row or the next one off by one.
    QTest::newRow("last column inside") << QRect(90, 10, 10, 10) << QPoint(0, 0) << true;
    QTest::newRow("one past") << QRect(91, 10, 10, 10) << QPoint(-1, 0) << false;
    QTest::newRow("left wins over right") << QRect(-10, 10, 130, 20) << QPoint(10, 0) << false;
    QTest::newRow("top wins over bottom") << QRect(10, -5, 20, 130) << QPoint(0, 5) << false;
}

void TestGraphicsUtils::keepRectInside()
{
    QFETCH(QRect, rect);
    QFETCH(QPoint, expected);
    QFETCH(bool, inside);
    // The integer version is tried from a zero offset, so the value that comes out is the
    // correction itself.
    QPoint offset(0, 0);
    QCOMPARE(GraphicsUtils::keepRectInside(QRect(0, 0, 100, 100), rect, offset), inside);
    QCOMPARE(offset, expected);
}

void TestGraphicsUtils::lineBoxIntersections_data()
{
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("width");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");

    // Height is 100 throughout.
    QTest::newRow("diagonal") << 1.0 << 0.0 << 100.0 << QPointF(0, 0) << QPointF(100, 100);
    QTest::newRow("falling diagonal") << -1.0 << 100.0 << 100.0 << QPointF(0, 100)
                                      << QPointF(100, 0);
    // With slope 0 the crossings with the top and bottom edges cannot be found by dividing by the
    // slope; such a division would give infinite or undefined values.
    QTest::newRow("horizontal") << 0.0 << 30.0 << 100.0 << QPointF(0, 30) << QPointF(100, 30);
    QTest::newRow("horizontal, narrow box") << 0.0 << 30.0 << 50.0 << QPointF(0, 30)
                                            << QPointF(50, 30);
    // The line is y = slope * x + intercept with y growing downwards: y = 0 gives x = 10 and y =
    // 100 gives x = 20.
    QTest::newRow("top to bottom") << 10.0 << -100.0 << 100.0 << QPointF(10, 0) << QPointF(20, 100);
    QTest::newRow("left to bottom") << 0.5 << 60.0 << 100.0 << QPointF(0, 60) << QPointF(80, 100);
    QTest::newRow("top to right") << 1.0 << -50.0 << 100.0 << QPointF(50, 0) << QPointF(100, 50);
    QTest::newRow("left to top") << -2.0 << 50.0 << 100.0 << QPointF(0, 50) << QPointF(25, 0);
    // The points follow the order of the edges left, top, right, bottom, not their x: here the
    // right edge's (100, 50) comes before the bottom edge's (50, 100).
    QTest::newRow("bottom to right") << -1.0 << 150.0 << 100.0 << QPointF(100, 50)
                                     << QPointF(50, 100);
}

void TestGraphicsUtils::lineBoxIntersections()
{
    QFETCH(double, slope);
    QFETCH(double, intercept);
    QFETCH(double, width);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);

    // Both points start outside the box, so one that the call leaves unset cannot match an
    // expected value.
    QPointF a(-1, -1);
    QPointF b(-1, -1);
    GraphicsUtils::lineBoxIntersections(slope, intercept, width, 100.0, a, b);
    QCOMPARE(a, first);
    QCOMPARE(b, second);
    QVERIFY(qIsFinite(b.x()) && qIsFinite(b.y()));
}

// Since the class with Q_OBJECT is defined in a .cpp file, the generated .moc file has to be
// included after it; without that the meta-object holding the test slots would not be linked.
QUILLORA_TEST_MAIN(TestGraphicsUtils)
#include "tst_graphicsutils.moc"
