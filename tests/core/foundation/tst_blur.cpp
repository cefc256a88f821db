/*
 * Checks the two image-filtering parts of the foundation code, the GraphicsUtils blur and shadow
 * functions and the ImageKernel convolution class, against results worked out by hand. Small
 * synthetic images go in, such as one white pixel, a flat colour or a square of ink, and single
 * pixels, sizes and formats are compared afterwards. Expected numbers rest on integer division
 * that truncates, so a change in rounding or in the order of passes shows up here. Kernel tests
 * first build weights with setSize, makeGaussian or makeDisc, and the filter tests then run apply
 * or applyRank with them.
 */
#include "core/foundation/graphicsutils.h"
#include "core/foundation/imagekernel.h"

#include "support/testprogram.h"

#include <QImage>
#include <QtTest>

// Qt Test runs the private slots in declaration order. A slot whose name ends in _data is not a
// test itself: it fills the table for the slot of the same name, which then runs once per row and
// reads its columns with QFETCH.
class TestBlur : public QObject
{
    Q_OBJECT

private slots:
    void stackBlurNoRadius_data();
    void stackBlurNoRadius();
    void stackBlurSpreadsOnePixel();
    void stackBlurKeepsUniformImage_data();
    void stackBlurKeepsUniformImage();
    void stackBlurRepeatsEdges();
    void stackBlurOpaque();
    void shadowImage_data();
    void shadowImage();
    void shadowGeometry_data();
    void shadowGeometry();

    void kernelSetSize_data();
    void kernelSetSize();
    void gaussian_data();
    void gaussian();
    void gaussianRejected_data();
    void gaussianRejected();
    void disc();
    void applyUniformColour();
    void applyMonochrome();
    void applySpreadsOnePixel();
    void applyRank_data();
    void applyRank();
};

namespace {

// The fill is needed because a QImage built from a size has uninitialised pixels.
QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void TestBlur::stackBlurNoRadius_data()
{
    QTest::addColumn<int>("radius");
    QTest::newRow("0") << 0;
    QTest::newRow("-3") << -3;
}

void TestBlur::stackBlurNoRadius()
{
    QFETCH(int, radius);
    QImage image = transparentImage(3, 3);
    image.setPixel(1, 1, 0xffffffffu);
    // QImage shares its pixels until one copy is written to, so this keeps the state from before
    // the call.
    const QImage original = image;
    GraphicsUtils::stackBlur(image, radius);
    QCOMPARE(image, original);
}

void TestBlur::stackBlurSpreadsOnePixel()
{
    // Weights 1, 2, 1 in each direction, each pass divided by 4: 255 gives
    // 63 and 127 across, then 15, 31 and 63 down.
    QImage image = transparentImage(3, 3);
    image.setPixel(1, 1, 0xffffffffu);
    GraphicsUtils::stackBlur(image, 1);

    const int expected[3][3] = {{15, 31, 15}, {31, 63, 31}, {15, 31, 15}};
    for (int y = 0; y < 3; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < 3; ++x) {
            // White in premultiplied form has colour channels equal to its alpha, so one value
            // fills all four bytes: 15 becomes 0x0f0f0f0f.
            const quint32 v = quint32(expected[y][x]);
            QCOMPARE(line[x], v << 24 | v << 16 | v << 8 | v);
        }
    }
}

// A weighted mean of equal values is that value whatever the radius, provided pixels beyond the
// border are repeated. Radii 40 and 5000 make the window far larger than the 7 by 4 image.
void TestBlur::stackBlurKeepsUniformImage_data()
{
    QTest::addColumn<int>("radius");
    QTest::newRow("1") << 1;
    QTest::newRow("radius beyond the image") << 40;
    QTest::newRow("very large radius") << 5000;
}

void TestBlur::stackBlurKeepsUniformImage()
{
    QFETCH(int, radius);
    QImage image(7, 4, QImage::Format_ARGB32);
    // The channels are not premultiplied here, and the comparison is exact. A round trip through
    // premultiplied form would fail it: red 12 at alpha 78 becomes 4, which converts back to 13.
    image.fill(qRgba(12, 34, 56, 78));
    GraphicsUtils::stackBlur(image, radius);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y), qRgba(12, 34, 56, 78));
    }
}

void TestBlur::stackBlurRepeatsEdges()
{
    // A left half of 0 and a right half of 255 in one row: the border
    // pixels repeat, so the outer columns keep their values.
    QImage image(8, 1, QImage::Format_RGB32);
    for (int x = 0; x < 8; ++x)
        image.setPixel(x, 0, x < 4 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    // With a single row, the vertical pass sees the same repeated pixel throughout and changes
    // nothing, so the values below come from the horizontal pass alone.
    GraphicsUtils::stackBlur(image, 2);
    QCOMPARE(qRed(image.pixel(0, 0)), 0);
    // If pixels past the border counted as 0 instead, this column would drop to 255 * (3 + 2 + 1)
    // / 9 = 170.
    QCOMPARE(qRed(image.pixel(7, 0)), 255);
    QCOMPARE(qAlpha(image.pixel(3, 0)), 255);
    // Weights 1 2 3 2 1 over 0 0 0 255 255 around column 3: 765 / 9.
    QCOMPARE(qRed(image.pixel(3, 0)), 85);
    // Around column 4 the weights 1 2 3 2 1 meet 0 0 255 255 255, so 3 + 2 + 1 = 6 of the 9 parts
    // are white, giving 170.
    QCOMPARE(qRed(image.pixel(4, 0)), (255 * 6) / 9);
}

// The opaque variant must give the same colour bytes as stackBlur but force alpha to 255. A corner
// that stackBlur leaves at 0x0f0f0f0f has to read 0xff0f0f0f.
void TestBlur::stackBlurOpaque()
{
    QImage image = transparentImage(3, 3);
    image.setPixel(1, 1, 0xffffffffu);
    QImage both = image;
    GraphicsUtils::stackBlur(both, 1);
    GraphicsUtils::stackBlurOpaque(image, 1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            QCOMPARE(image.pixel(x, y) >> 24, 0xffu);
            QCOMPARE(image.pixel(x, y) & 0xffffffu, both.pixel(x, y) & 0xffffffu);
        }
    }
}

// The shadow is larger than the image by the radius on each side: 10 + 2 * 6 = 22. The image's own
// area therefore starts at (radius, radius), which makes (6, 11) its first column, where the blur
// mixes covered and empty pixels. In the sharp rows, (0, 0) and (11, 11) lie in the one-pixel
// margin and stay empty.
void TestBlur::shadowImage_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("inside");
    QTest::addColumn<int>("insideAlpha");
    QTest::addColumn<QPoint>("edge");
    QTest::addColumn<int>("edgeAlpha"); // -1: strictly between 0 and 255

    QImage opaque(10, 10, QImage::Format_RGB32);
    opaque.fill(qRgb(200, 10, 10));
    QImage translucent(10, 10, QImage::Format_ARGB32);
    translucent.fill(qRgba(200, 10, 10, 128));

    QTest::newRow("radius 6, blurred by 3")
        << opaque << 6 << QSize(22, 22) << QPoint(11, 11) << 255 << QPoint(6, 11) << -1;
    QTest::newRow("radius 1, sharp") << opaque << 1 << QSize(12, 12) << QPoint(1, 1) << 255
                                     << QPoint(0, 0) << 0;
    QTest::newRow("translucent, sharp") << translucent << 1 << QSize(12, 12) << QPoint(5, 5)
                                        << 128 << QPoint(11, 11) << 0;
}

void TestBlur::shadowImage()
{
    QFETCH(QImage, image);
    QFETCH(int, radius);
    QFETCH(QSize, size);
    QFETCH(QPoint, inside);
    QFETCH(int, insideAlpha);
    QFETCH(QPoint, edge);
    QFETCH(int, edgeAlpha);

    const QImage shadow = GraphicsUtils::shadowImage(image, radius);
    QCOMPARE(shadow.size(), size);
    QVERIFY(shadow.hasAlphaChannel());

    const QColor centre = shadow.pixelColor(inside);
    QCOMPARE(centre.alpha(), insideAlpha);
    // The sources are red, yet the shadow is a grey of about 50: just the alpha of the source
    // carries over. The tolerance of 1 leaves room for rounding when colour is stored multiplied
    // by alpha.
    QVERIFY2(qAbs(centre.red() - 50) <= 1 && qAbs(centre.green() - 50) <= 1
                 && qAbs(centre.blue() - 50) <= 1,
             qPrintable(centre.name(QColor::HexArgb)));

    const int alpha = shadow.pixelColor(edge).alpha();
    if (edgeAlpha < 0)
        QVERIFY2(alpha > 0 && alpha < 255, qPrintable(QString::number(alpha)));
    else
        QCOMPARE(alpha, edgeAlpha);
    // Nothing reaches the outermost corner.
    QCOMPARE(shadow.pixelColor(0, 0).alpha(), 0);
}

// The moves fit a distance of 3 in the direction 45 - angle, with y growing downwards. Angle 0
// gives 3 * cos 45 = 2.12, so (2, 2); angle 135 gives cos -90 = 0 and sin -90 = -1, so (0, -3).
void TestBlur::shadowGeometry_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPoint>("move");

    QTest::newRow("45") << 45 << QPoint(3, 0);
    QTest::newRow("-45") << -45 << QPoint(0, 3);
    QTest::newRow("135") << 135 << QPoint(0, -3);
    QTest::newRow("0") << 0 << QPoint(2, 2);
    QTest::newRow("225") << 225 << QPoint(-3, 0);
}

void TestBlur::shadowGeometry()
{
    QFETCH(int, angle);
    QFETCH(QPoint, move);

    QImage image(10, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage shadow;
    const QRect rect(100, 50, 10, 8);
    const QRect where = GraphicsUtils::shadowGeometry(rect, image, shadow, angle);
    // Before the move, the 10 by 8 rectangle at (100, 50) grows by 6 on each side to 22 by 20 at
    // (94, 44). The shadow image, filled in through the third argument, must have that same size.
    QCOMPARE(where, QRect(94, 44, 22, 20).translated(move));
    QCOMPARE(shadow.size(), QSize(22, 20));
}

void TestBlur::kernelSetSize_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("size");

    QTest::newRow("negative") << -4 << 3;
    QTest::newRow("two") << 2 << 3;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("even kept") << 4 << 4;
    QTest::newRow("five") << 5 << 5;
}

void TestBlur::kernelSetSize()
{
    QFETCH(int, requested);
    QFETCH(int, size);
    ImageKernel kernel;
    // A new kernel has no cells, so index 0 is already out of range and reads as weight 0.
    QCOMPARE(kernel.size(), 0);
    QCOMPARE(kernel.cellCount(), 0);
    QCOMPARE(kernel.weightAt(0), 0);

    kernel.setSize(requested);
    QCOMPARE(kernel.size(), size);
    QCOMPARE(kernel.cellCount(), size * size);
    // Offsets run row by row from -size/2.
    const int half = size / 2;
    QCOMPARE(kernel.dxAt(0), -half);
    QCOMPARE(kernel.dyAt(0), -half);
    // An even size has no middle cell: size 4 gives offsets from -2 to 1, while size 3 gives -1 to
    // 1.
    QCOMPARE(kernel.dxAt(uint(size - 1)), size - 1 - half);
    QCOMPARE(kernel.dyAt(uint(size - 1)), -half);
    QCOMPARE(kernel.dxAt(uint(size)), -half);
    QCOMPARE(kernel.dyAt(uint(size)), 1 - half);
    // One past the last cell, the accessors return 0 instead of failing.
    QCOMPARE(kernel.dxAt(uint(size * size)), 0);
    QCOMPARE(kernel.dyAt(uint(size * size)), 0);
    QCOMPARE(kernel.weightAt(uint(size * size)), 0);
}

void TestBlur::gaussian_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("total"); // -1: not checked

    // The outermost profile entry is 0 for radii 1, 3 and 7, which trims one
    // ring of cells; for the other radii it is 1 and nothing is trimmed.
    QTest::newRow("1") << 1 << 0.0 << 5 << 90 << 714;
    // The cut leaves the centre at 90, so the remaining weights are not rescaled. The 16 cells of
    // the dropped ring account for 714 - 522 = 192.
    QTest::newRow("1, threshold cuts the outer ring") << 1 << 0.5 << 3 << 90 << 522;
    QTest::newRow("2") << 2 << 0.0 << 11 << 22 << -1;
    QTest::newRow("3") << 3 << 0.0 << 15 << 35 << -1;
    QTest::newRow("4") << 4 << 0.0 << 21 << 22 << -1;
    QTest::newRow("7") << 7 << 0.0 << 35 << 27 << -1;
    // Adding back the trimmed ring, the sizes fit 5 * radius + 1 raised to an odd number: 7, 11,
    // 17, 21, 37 and 51. Radius 11 would need 57, which is why gaussianRejected expects it to
    // fail.
    QTest::newRow("10, largest") << 10 << 0.0 << 51 << 22 << -1;
}

void TestBlur::gaussian()
{
    QFETCH(int, radius);
    QFETCH(double, threshold);
    QFETCH(int, size);
    QFETCH(int, centre);
    QFETCH(int, total);

    ImageKernel kernel;
    QVERIFY(kernel.makeGaussian(radius, threshold));
    QCOMPARE(kernel.size(), size);
    // The size is odd, so halving the cell count lands on the middle cell: 25 / 2 = 12, row 2 and
    // column 2 of a 5 by 5 kernel.
    const uint centreIndex = uint(kernel.cellCount() / 2);
    QCOMPARE(kernel.dxAt(centreIndex), 0);
    QCOMPARE(kernel.dyAt(centreIndex), 0);
    QCOMPARE(kernel.weightAt(centreIndex), centre);

    int sum = 0;
    for (uint cell = 0; cell < uint(kernel.cellCount()); ++cell) {
        sum += kernel.weightAt(cell);
        // Weights fall off from the centre and are symmetric.
        QVERIFY(kernel.weightAt(cell) <= centre);
        // Counting back from the last index mirrors a cell through the centre: in a 5 by 5 kernel,
        // 7 (row 1, column 2) pairs with 17 (row 3, column 2).
        QCOMPARE(kernel.weightAt(cell), kernel.weightAt(uint(kernel.cellCount() - 1) - cell));
    }
    QCOMPARE(kernel.totalWeight(), sum);
    if (total >= 0)
        QCOMPARE(kernel.totalWeight(), total);
}

void TestBlur::gaussianRejected_data()
{
    QTest::addColumn<int>("radius");
    QTest::newRow("11: more than 51 cells") << 11;
    QTest::newRow("negative") << -2;
    QTest::newRow("zero") << 0;
}

void TestBlur::gaussianRejected()
{
    QFETCH(int, radius);
    ImageKernel kernel;
    // Gives the kernel known contents first, so that a rejected makeGaussian can be seen to leave
    // them alone.
    QVERIFY(kernel.makeDisc());
    QVERIFY(!kernel.makeGaussian(radius, 0.0));
    // The previous kernel is kept.
    QCOMPARE(kernel.size(), 7);
    QCOMPARE(kernel.totalWeight(), 45);
}

// The disc is a 7 by 7 square of ones without its four corners, hence 49 - 4 = 45. Index 24 is the
// centre and 49 is one past the end.
void TestBlur::disc()
{
    ImageKernel kernel;
    QVERIFY(kernel.makeDisc());
    QCOMPARE(kernel.size(), 7);
    QCOMPARE(kernel.cellCount(), 49);
    QCOMPARE(kernel.totalWeight(), 45);
    for (uint corner : {0u, 6u, 42u, 48u})
        QCOMPARE(kernel.weightAt(corner), 0);
    QCOMPARE(kernel.weightAt(1), 1);
    QCOMPARE(kernel.weightAt(24), 1);
    QCOMPARE(kernel.weightAt(49), 0);
}

void TestBlur::applyUniformColour()
{
    QImage source(9, 6, QImage::Format_ARGB32);
    source.fill(qRgba(10, 200, 30, 128));
    QImage destination(9, 6, QImage::Format_ARGB32);
    // Zero differs from the expected colour, so a pixel that apply fails to write is noticed.
    destination.fill(0);

    ImageKernel kernel;
    // Radius 2 gives an 11 by 11 kernel, larger than the 9 by 6 image, so at every pixel some
    // cells fall outside. The colour can stay exact only if those cells do not pull the average
    // towards 0.
    QVERIFY(kernel.makeGaussian(2, 0.0));
    kernel.apply(source, destination);
    QCOMPARE(destination.format(), QImage::Format_ARGB32);
    for (int y = 0; y < destination.height(); ++y) {
        for (int x = 0; x < destination.width(); ++x)
            QCOMPARE(destination.pixel(x, y), qRgba(10, 200, 30, 128));
    }
    QVERIFY(kernel.lastDurationMs() >= 0);
}

// For a monochrome source, apply replaces the destination with an 8-bit indexed image, whatever
// format was passed in. The index measures how much of the kernel lies on index 1, not brightness:
// an all-black source gives 255 and an all-white one 0.
void TestBlur::applyMonochrome()
{
    QImage source(5, 5, QImage::Format_Mono);
    source.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    source.fill(1);
    QImage destination(5, 5, QImage::Format_ARGB32);

    ImageKernel kernel;
    QVERIFY(kernel.makeDisc());
    kernel.apply(source, destination);
    QCOMPARE(destination.format(), QImage::Format_Indexed8);
    QCOMPARE(destination.colorCount(), 256);
    QCOMPARE(destination.color(77), qRgb(77, 77, 77));
    QCOMPARE(destination.pixelIndex(0, 0), 255);
    QCOMPARE(destination.pixelIndex(4, 2), 255);

    source.fill(0);
    // The destination is now the indexed image left by the first call, so this also covers reusing
    // a result.
    kernel.apply(source, destination);
    QCOMPARE(destination.pixelIndex(2, 2), 0);
}

void TestBlur::applySpreadsOnePixel()
{
    // One white pixel in black: the disc spreads it over its own shape, each
    // covered pixel getting 255 / 45 of it.
    QImage source(15, 15, QImage::Format_RGB32);
    source.fill(qRgb(0, 0, 0));
    source.setPixel(7, 7, qRgb(255, 255, 255));
    QImage destination(15, 15, QImage::Format_RGB32);

    ImageKernel kernel;
    QVERIFY(kernel.makeDisc());
    kernel.apply(source, destination);
    // The division truncates 5.67 to 5. The disc reaches 3 pixels from (7, 7), so (10, 7) and (9,
    // 9) are covered, while (11, 7) is one step too far.
    QCOMPARE(qRed(destination.pixel(7, 7)), 255 / 45);
    QCOMPARE(qRed(destination.pixel(10, 7)), 255 / 45);
    QCOMPARE(qRed(destination.pixel(9, 9)), 255 / 45);
    QCOMPARE(qRed(destination.pixel(10, 10)), 0); // a corner cell
    QCOMPARE(qRed(destination.pixel(11, 7)), 0);
    // RGB32 sources have an alpha byte of 255 everywhere, which stays.
    QCOMPARE(qAlpha(destination.pixel(0, 0)), 255);
}

// The output index is the reverse of the input's: ink is 1 in the source, but a pixel with enough
// ink under the disc becomes 0 and the others 1. In the last row the disc at (10, 10) covers 7 to
// 13, clear of the ink at 0 to 2.
void TestBlur::applyRank_data()
{
    QTest::addColumn<int>("inkPixels"); // a square of ink at the top-left corner
    QTest::addColumn<int>("centreIndex");

    QTest::newRow("no ink") << 0 << 1;
    QTest::newRow("all ink") << 21 << 0;
    // 9 of the disc's 45 cells (20 %) must lie on ink; the centre sees none.
    QTest::newRow("far from the ink") << 3 << 1;
}

void TestBlur::applyRank()
{
    QFETCH(int, inkPixels);
    QFETCH(int, centreIndex);

    QImage source(21, 21, QImage::Format_Mono);
    source.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    source.fill(0);
    for (int y = 0; y < inkPixels; ++y) {
        for (int x = 0; x < inkPixels; ++x)
            source.setPixel(x, y, 1);
    }
    QImage destination(21, 21, QImage::Format_Mono);
    destination.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});

    ImageKernel kernel;
    QVERIFY(kernel.makeDisc());
    kernel.applyRank(source, destination);
    QCOMPARE(destination.pixelIndex(10, 10), centreIndex);
    // With a 3 by 3 ink square, the disc at (0, 0) has the 9 cells with dx and dy from 0 to 2 on
    // ink. That just meets the 20 % limit, even if cells outside the image add nothing.
    if (inkPixels > 0)
        QCOMPARE(destination.pixelIndex(0, 0), 0);
}

// Because the Q_OBJECT class is defined in a .cpp file, the moc output must be included here,
// after the class; otherwise its meta-object code is missing at link time.
QUILLORA_TEST_MAIN(TestBlur)
#include "tst_blur.moc"
