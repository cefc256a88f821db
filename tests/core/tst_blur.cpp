/*
 * Checks ImageKernel, a square grid of cell offsets and integer weights that is filled with a
 * Gaussian or a disc and then run over an image. The first tests read the grid through its index
 * accessors, where cells count row by row from the top left. The later ones build a kernel, hand a
 * source and a destination image to apply or applyRank, and read single pixels back. Several use
 * the disc, whose 45 covered cells make the expected pixels easy to work out by hand.
 */
#include "core/imagekernel.h"

#include <QImage>
#include <QtTest>

class TestBlur : public QObject
{
    Q_OBJECT

private slots:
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

void TestBlur::kernelSetSize_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("size");

    // Requests below 3 are raised to 3. An even size is kept although its grid has no middle cell:
    // for 4 the offsets run from -2 to 1.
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
    // A new kernel has no cells, and asking for a weight outside the grid gives 0.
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
    QCOMPARE(kernel.dxAt(uint(size - 1)), size - 1 - half);
    QCOMPARE(kernel.dyAt(uint(size - 1)), -half);
    // Index size is the first cell of the second row: in a grid of size 5, cell 5 lies at (-2,
    // -1).
    QCOMPARE(kernel.dxAt(uint(size)), -half);
    QCOMPARE(kernel.dyAt(uint(size)), 1 - half);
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
    // Dropping the 16 outer cells of the 5 by 5 grid takes 714 - 522 = 192 off the total, while
    // the centre keeps its 90.
    QTest::newRow("1, threshold cuts the outer ring") << 1 << 0.5 << 3 << 90 << 522;
    QTest::newRow("2") << 2 << 0.0 << 11 << 22 << -1;
    QTest::newRow("3") << 3 << 0.0 << 15 << 35 << -1;
    QTest::newRow("4") << 4 << 0.0 << 21 << 22 << -1;
    QTest::newRow("7") << 7 << 0.0 << 35 << 27 << -1;
    // The grid is 5 * 10 + 1 = 51 cells wide. The next radius, 11, is refused in gaussianRejected.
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
    // Half the cell count is the middle cell only for odd sizes, which all the rows have: 25 / 2
    // is 12, row 2 and column 2 of a 5 by 5 grid.
    const uint centreIndex = uint(kernel.cellCount() / 2);
    QCOMPARE(kernel.dxAt(centreIndex), 0);
    QCOMPARE(kernel.dyAt(centreIndex), 0);
    QCOMPARE(kernel.weightAt(centreIndex), centre);

    int sum = 0;
    for (uint cell = 0; cell < uint(kernel.cellCount()); ++cell) {
        sum += kernel.weightAt(cell);
        // Weights fall off from the centre and are symmetric.
        QVERIFY(kernel.weightAt(cell) <= centre);
        // A cell and its counterpart counted from the end lie opposite each other through the
        // centre, such as 0 and 24 in a 5 by 5 grid.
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
    // The kernel is filled first, so a refused makeGaussian that had already cleared or resized it
    // would show below.
    QVERIFY(kernel.makeDisc());
    QVERIFY(!kernel.makeGaussian(radius, 0.0));
    // The previous kernel is kept.
    QCOMPARE(kernel.size(), 7);
    QCOMPARE(kernel.totalWeight(), 45);
}

void TestBlur::disc()
{
    ImageKernel kernel;
    QVERIFY(kernel.makeDisc());
    QCOMPARE(kernel.size(), 7);
    QCOMPARE(kernel.cellCount(), 49);
    // The grid has 7 * 7 = 49 cells, and the four corners weigh 0, which leaves 45.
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
    destination.fill(0);

    ImageKernel kernel;
    // Radius 2 gives an 11 by 11 kernel, larger than the 9 by 6 image, so it reaches over the
    // border at every pixel. The colour stays exact only if cells outside the image do not pull
    // the mean towards black.
    QVERIFY(kernel.makeGaussian(2, 0.0));
    kernel.apply(source, destination);
    QCOMPARE(destination.format(), QImage::Format_ARGB32);
    for (int y = 0; y < destination.height(); ++y) {
        for (int x = 0; x < destination.width(); ++x)
            QCOMPARE(destination.pixel(x, y), qRgba(10, 200, 30, 128));
    }
    QVERIFY(kernel.lastDurationMs() >= 0);
}

void TestBlur::applyMonochrome()
{
    QImage source(5, 5, QImage::Format_Mono);
    source.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    source.fill(1);
    QImage destination(5, 5, QImage::Format_ARGB32);

    ImageKernel kernel;
    QVERIFY(kernel.makeDisc());
    kernel.apply(source, destination);
    // The destination's own format does not matter for a monochrome source: it arrives as ARGB32
    // and is replaced by an 8-bit image with a grey table.
    QCOMPARE(destination.format(), QImage::Format_Indexed8);
    QCOMPARE(destination.colorCount(), 256);
    QCOMPARE(destination.color(77), qRgb(77, 77, 77));
    // The result follows the source index, not the colour behind it: index 1 is black in the
    // source table yet gives 255, and index 0 gives 0 in the second run.
    QCOMPARE(destination.pixelIndex(0, 0), 255);
    QCOMPARE(destination.pixelIndex(4, 2), 255);

    source.fill(0);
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
    QCOMPARE(qRed(destination.pixel(7, 7)), 255 / 45);
    // Seen from the white pixel, offsets (3, 0) and (2, 2) are covered, (3, 3) is a corner of
    // weight 0 and (4, 0) is outside the grid. The mean is cut off, not rounded: 255 / 45 is 5.67
    // and gives 5.
    QCOMPARE(qRed(destination.pixel(10, 7)), 255 / 45);
    QCOMPARE(qRed(destination.pixel(9, 9)), 255 / 45);
    QCOMPARE(qRed(destination.pixel(10, 10)), 0); // a corner cell
    QCOMPARE(qRed(destination.pixel(11, 7)), 0);
    // RGB32 sources have an alpha byte of 255 everywhere, which stays.
    QCOMPARE(qAlpha(destination.pixel(0, 0)), 255);
}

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
    // The result index is the reverse of the source's: 0 where enough ink was found, 1 elsewhere.
    // With a 3 by 3 ink square, the disc at (10, 10) covers columns and rows 7 to 13 and misses
    // the ink at 0 to 2.
    QCOMPARE(destination.pixelIndex(10, 10), centreIndex);
    // At (0, 0) the cells with offsets 0 to 2 both ways cover the whole 3 by 3 square, which is
    // just the 9 needed.
    if (inkPixels > 0)
        QCOMPARE(destination.pixelIndex(0, 0), 0);
}

QTEST_MAIN(TestBlur)
#include "tst_blur.moc"
