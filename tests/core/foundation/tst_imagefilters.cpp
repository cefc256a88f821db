/*
 * Tests image processing from options to written file, the helpers for GIFs and format names, and
 * the ByteMap class. Most tests build a small picture, fill an ImageProcessingOptions, call
 * ImageFilters::processImage(), and then check the image, which is changed in place, or read back
 * the file it wrote. The sample GIFs are assembled byte by byte and written once by
 * initTestCase(), on whose files and temporary folder later tests depend. The ByteMap tests need
 * no files and work on maps small enough to check by hand.
 */
#include "core/foundation/bytemap.h"
#include "core/foundation/imagefilters.h"
#include "core/foundation/imageprocessingoptions.h"

#include <QImageReader>
#include <QImageWriter>
#include <QtTest>

#include "support/testfiles.h"
#include "support/testprogram.h"



#include <functional>

namespace {

// Left half opaque red, right half fully transparent.
QImage halfTransparentImage()
{
    QImage image(40, 20, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill is needed. It also makes the transparent
    // half black with alpha 0, and the flattening test looks for near black there.
    image.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgba(255, 0, 0, 255));
    return image;
}

// Writes 16 bits with the low byte first, as GIF requires: 300 becomes 2C 01. Values beyond 65535
// would lose their upper bits.
void appendWord(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// A GIF with a four-colour palette. The pixel data is LZW-coded with a clear
// code before every second pixel, which keeps the codes at three bits: enough
// for small test images, and no encoder needed.
QByteArray makeGif(const QSize &size, const QVector<std::function<int(int, int)>> &frames)
{
    // Each function in frames maps x and y to a palette index and must return 0 to 3, because 4
    // and 5 are the clear and end codes of the pixel data. All frames cover the full size.
    QByteArray gif("GIF89a");
    appendWord(gif, size.width());
    appendWord(gif, size.height());
    gif.append(char(0xF1)).append(char(0)).append(char(0));
    const unsigned char palette[] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    gif.append(reinterpret_cast<const char *>(palette), sizeof palette);
    // Left out for a single frame, so that the still picture is a plain GIF without any animation
    // block.
    if (frames.size() > 1)
        gif.append(QByteArray::fromHex("21FF0B4E45545343415045322E300301000000"));

    for (const auto &colourAt : frames) {
        gif.append(QByteArray::fromHex("21F904000A000000")); // 1/10 s per frame
        gif.append(char(0x2C));
        appendWord(gif, 0);
        appendWord(gif, 0);
        appendWord(gif, size.width());
        appendWord(gif, size.height());
        gif.append(char(0));
        gif.append(char(2)); // minimum code size

        QByteArray data;
        quint32 bitBuffer = 0;
        int bitCount = 0;
        // Packs codes of three bits, lowest bits first, and passes on each byte as it fills up.
        // Codes 4, 1, 1 give 4 + 8 + 64 = 76, so the byte 4C is written and one bit waits for the
        // next code.
        auto emitCode = [&](int code) {
            bitBuffer |= quint32(code) << bitCount;
            bitCount += 3;
            while (bitCount >= 8) {
                data.append(char(bitBuffer & 0xFF));
                bitBuffer >>= 8;
                bitCount -= 8;
            }
        };
        // Counts on across rows: the clear codes follow the pixel stream, not the lines, so an odd
        // width works too.
        int pixel = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x, ++pixel) {
                if (pixel % 2 == 0)
                    emitCode(4); // clear
                emitCode(colourAt(x, y));
            }
        emitCode(5); // end of information
        // The last bits rarely fill a byte and would be lost without this. A 40 × 20 frame has 800
        // pixel codes, 400 clear codes and one end code, 3603 bits in all, which makes 450 full
        // bytes and one for the remaining three bits.
        if (bitCount > 0)
            data.append(char(bitBuffer & 0xFF));
        // The length of a block is stored in one byte, so the data is cut into pieces of at most
        // 255 bytes. The 451 bytes of a 40 × 20 frame become blocks of 255 and 196.
        for (int offset = 0; offset < data.size(); offset += 255) {
            const QByteArray block = data.mid(offset, 255);
            gif.append(char(block.size())).append(block);
        }
        // A block of length zero ends the frame's data; without it a reader would take the
        // following bytes for more pixels.
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison of
// contents alone does not prove that a file exists.
QByteArray readImageFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if all bytes were accepted. It creates no folders, so the parent has to exist.
bool writeImageFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Gives the bytes that Qt's own writer produces for an image, as a reference for files written by
// processImage(). A quality of -1 selects the format's default.
QByteArray encoded(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

} // namespace

class tst_ImageFilters : public QObject
{
    Q_OBJECT

private:
    // The folder is deleted with all its contents when the test object is destroyed, so the tests
    // need not remove their output.
    QTemporaryDir m_dir;
    QString m_gif;
    QString m_animatedGif;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test calls this once before the other tests and runs none of them if a check in here
    // fails.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gif = path(QStringLiteral("still.gif"));
        m_animatedGif = path(QStringLiteral("animated.gif"));
        // Index 1 is red and 2 is green, so the left and right halves differ; the checks below
        // rely on this.
        QVERIFY(writeImageFile(m_gif, makeGif(QSize(40, 20), {[](int x, int) { return x < 20 ? 1 : 2; }})));
        QVERIFY(writeImageFile(m_animatedGif,
                          makeGif(QSize(40, 20), {[](int, int) { return 1; },
                                                  [](int, int) { return 3; }})));
        // Reading the file back with Qt shows that the hand-made encoding is valid, so a mistake
        // in makeGif() shows up here and not as a puzzling failure in a later test.
        const QImage still(m_gif);
        QCOMPARE(still.size(), QSize(40, 20));
        QCOMPARE(still.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(still.pixel(30, 5), qRgb(0, 255, 0));
    }

    void options_defaultsAndReset()
    {
        ImageProcessingOptions options;
        QCOMPARE(options.targetSize, QSize(-1, -1));
        QCOMPARE(options.areaSize, QSize(-1, -1));
        QCOMPARE(options.cropRect, QRectF(0, 0, 0, 0));
        QCOMPARE(options.quality, 100);
        QVERIFY(options.limitToRealSize);
        QVERIFY(options.copyGifFiles);
        QCOMPARE(options.aspectRatioMode, Qt::KeepAspectRatio);
        QCOMPARE(options.rotation, 0);

        // The fields checked after reset() are moved off their defaults first; otherwise a reset
        // that forgot one would go unnoticed.
        options.sourcePath = QStringLiteral("a.png");
        options.targetSize = QSize(10, 10);
        options.areaSize = QSize(5, 5);
        options.setOutput(QStringLiteral("out.jpg"), "jpeg", 70);
        QCOMPARE(options.outputFormat, QStringLiteral("jpeg"));
        QCOMPARE(options.quality, 70);
        options.limitToRealSize = false;
        options.copyGifFiles = false;
        options.aspectRatioMode = Qt::IgnoreAspectRatio;
        options.rotation = 90;
        options.cropRect = QRectF(1, 2, 3, 4);

        options.reset();
        QVERIFY(options.sourcePath.isEmpty());
        QVERIFY(options.outputPath.isEmpty());
        QVERIFY(options.outputFormat.isEmpty());
        QCOMPARE(options.targetSize, QSize(-1, -1));
        QCOMPARE(options.areaSize, QSize(-1, -1));
        QCOMPARE(options.quality, 100);
        QVERIFY(options.limitToRealSize);
        QVERIFY(options.copyGifFiles);
        QCOMPARE(options.aspectRatioMode, Qt::KeepAspectRatio);
        QCOMPARE(options.rotation, 0);
        // An options object that is reused for another image therefore carries its crop along
        // unless cropRect is set again.
        QCOMPARE(options.cropRect, QRectF(1, 2, 3, 4)); // kept by reset
    }

    void processImage_geometry_data()
    {
        QTest::addColumn<QSize>("source");
        // The values are those of Qt::AspectRatioMode: 0 ignores the proportions, 1 keeps them
        // within the size, 2 keeps them and covers the size.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QRectF>("crop");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QSize>("expected");
        // Where in the source (as fractions) the result's top-left pixel comes from.
        QTest::addColumn<QPointF>("origin");

        const QSize unset(-1, -1);
        const QRectF noCrop;
        // A negative x switches off the pixel check in the test, for rows where only the size
        // counts.
        const QPointF anyOrigin(-1, -1);
        const QPointF topLeft(0, 0);

        // With proportions kept, the area stands for a number of pixels and not for a box. One
        // million pixels at 4:3 means a width of √(1000000 × 4 / 3) = 1154.7 and a height of
        // 866.03, both cut to whole numbers.
        QTest::newRow("area keeps proportions")
            << QSize(4000, 3000) << 1 << QSize(1000, 1000) << unset << noCrop << 0 << true
            << QSize(1154, 866) << topLeft;
        QTest::newRow("area ignoring proportions")
            << QSize(400, 300) << 0 << QSize(100, 50) << unset << noCrop << 0 << true
            << QSize(100, 50) << topLeft;
        QTest::newRow("area above the image, not enlarged")
            << QSize(400, 300) << 1 << QSize(1000, 1000) << unset << noCrop << 0 << true
            << QSize(400, 300) << topLeft;
        // 800 × 600 is 480000 pixels, four times the source, so both sides double once the limit
        // to the real size is off.
        QTest::newRow("area above the image, enlarged")
            << QSize(400, 300) << 1 << QSize(800, 600) << unset << noCrop << 0 << false
            << QSize(800, 600) << topLeft;
        QTest::newRow("target fitted")
            << QSize(800, 400) << 1 << unset << QSize(100, 100) << noCrop << 0 << true
            << QSize(100, 50) << topLeft;
        // The crop is given in percent, and the target applies to the part that remains: the
        // middle 400 × 200 pixels become 200 × 100. Fitting the whole image first and cropping
        // then would leave only 100 × 50.
        QTest::newRow("target fitted, then cropped")
            << QSize(800, 400) << 1 << unset << QSize(200, 100) << QRectF(25, 25, 50, 50) << 0
            << true << QSize(200, 100) << QPointF(0.25, 0.25);
        // 75 % of 1200 is 900, so the part is square. The whole image corresponds to 120 × 90 at
        // this scale, of which 75 % are the 90 columns expected.
        QTest::newRow("square part of a 4:3 image fitted exactly")
            << QSize(1200, 900) << 1 << unset << QSize(90, 90) << QRectF(12, 0, 75, 100) << 0
            << true << QSize(90, 90) << QPointF(0.12, 0);
        // The part is 300 × 297, not quite square. At a width of 90 its height is 89.1, which is
        // cut to 89.
        QTest::newRow("square part of a tall image fitted exactly")
            << QSize(300, 900) << 1 << unset << QSize(90, 90) << QRectF(0, 33, 100, 33) << 0
            << true << QSize(90, 89) << QPointF(0, 0.33);
        // Covering 100 × 100 takes 200 × 100 pixels. The 50 columns cut off on the left are a
        // quarter of the width, hence the origin of 0.25.
        QTest::newRow("target covered, centre kept")
            << QSize(400, 200) << 2 << unset << QSize(100, 100) << noCrop << 0 << true
            << QSize(100, 100) << QPointF(0.25, 0);
        // The covered width is 293: the part kept, 220 of it, comes back
        // from percent a hair short of 220.
        QTest::newRow("target covered, no pixel short")
            << QSize(400, 300) << 2 << unset << QSize(220, 220) << noCrop << 0 << true
            << QSize(220, 220) << QPointF(0.12, 0);
        QTest::newRow("target exact")
            << QSize(400, 200) << 0 << unset << QSize(100, 100) << noCrop << 0 << true
            << QSize(100, 100) << topLeft;
        QTest::newRow("target above the image, not enlarged")
            << QSize(100, 50) << 0 << unset << QSize(400, 400) << noCrop << 0 << true
            << QSize(100, 50) << topLeft;
        // A size that already fits must not end the work early. The target describes the image
        // before the turn, so 100 × 50 comes out as 50 × 100, and the turn is clockwise: the
        // source's bottom left corner moves to the top left.
        QTest::newRow("target equal to the image still rotates")
            << QSize(100, 50) << 0 << unset << QSize(100, 50) << noCrop << 90 << true
            << QSize(50, 100) << QPointF(0, 1);
        // The crop starts at 50 and 60 percent, so only 50 columns and 40 rows are left of the 80
        // percent asked for.
        QTest::newRow("crop reaching past the edges is cut")
            << QSize(100, 100) << 0 << unset << QSize(100, 100) << QRectF(50, 60, 80, 80) << 0
            << true << QSize(50, 40) << QPointF(0.5, 0.6);
        QTest::newRow("crop of zero width is none")
            << QSize(100, 100) << 0 << unset << QSize(100, 100) << QRectF(10, 10, 0, 50) << 0
            << true << QSize(100, 100) << topLeft;
        // One side of zero makes the whole target unset. With no area either, no step runs, and
        // the crop given in this row has no effect.
        QTest::newRow("target of zero width is unset")
            << QSize(100, 100) << 0 << unset << QSize(0, 50) << QRectF(10, 10, 50, 50) << 0
            << true << QSize(100, 100) << topLeft;
        // The area step gives 200 × 100 first, and the target then works on that result.
        QTest::newRow("area and target both run")
            << QSize(400, 200) << 0 << QSize(200, 100) << QSize(100, 100) << noCrop << 0 << true
            << QSize(100, 100) << anyOrigin;
    }

    void processImage_geometry()
    {
        QFETCH(QSize, source);
        QFETCH(int, mode);
        QFETCH(QSize, area);
        QFETCH(QSize, target);
        QFETCH(QRectF, crop);
        QFETCH(int, rotation);
        QFETCH(bool, limit);
        QFETCH(QSize, expected);
        QFETCH(QPointF, origin);

        QImage image = TestFiles::gradientImage(source);
        ImageProcessingOptions options;
        options.aspectRatioMode = Qt::AspectRatioMode(mode);
        options.areaSize = area;
        options.targetSize = target;
        options.cropRect = crop;
        options.rotation = rotation;
        options.limitToRealSize = limit;

        // No output path is set, so the result is judged by the image alone, which processImage()
        // replaces in place.
        QVERIFY(ImageFilters::processImage(image, options));
        QCOMPARE(image.size(), expected);
        // The colours of the gradient tell the position: red grows from left to right, green from
        // top to bottom. An origin of 0.25 expects int(63.75) = 63, and a deviation of 5 is
        // allowed because scaling blends neighbouring pixels.
        if (origin.x() >= 0) {
            const QRgb pixel = image.pixel(0, 0);
            QVERIFY2(qAbs(qRed(pixel) - int(origin.x() * 255)) <= 5,
                     qPrintable(QString::number(qRed(pixel))));
            QVERIFY2(qAbs(qGreen(pixel) - int(origin.y() * 255)) <= 5,
                     qPrintable(QString::number(qGreen(pixel))));
        }
    }

    // Crop and rotation take effect only together with a target or area size. Without one the call
    // still succeeds and leaves the pixels as they were.
    void processImage_withoutSizesLeavesPixels()
    {
        const QImage original = TestFiles::gradientImage(QSize(60, 30));
        QImage image = original;
        ImageProcessingOptions options;
        options.cropRect = QRectF(0, 0, 50, 50);
        options.rotation = 90;
        QVERIFY(ImageFilters::processImage(image, options));
        QCOMPARE(image, original);
    }

    // A null image has to be refused before any output is created, hence the check that the file
    // is missing.
    void processImage_nullImage()
    {
        QImage image;
        ImageProcessingOptions options;
        options.targetSize = QSize(10, 10);
        options.setOutput(path(QStringLiteral("never.png")), "png", 100);
        QVERIFY(!ImageFilters::processImage(image, options));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("never.png"))));
    }

    // The user's JPEG quality is applied whichever way the format is spelled.
    void processImage_jpegQuality_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("jpeg") << "jpeg";
        QTest::newRow("jpg") << "jpg";
        QTest::newRow("JPG") << "JPG";
    }

    void processImage_jpegQuality()
    {
        QFETCH(QString, format);
        const QImage original = TestFiles::gradientImage(QSize(64, 48));
        const QString source = path(QStringLiteral("quality-source.png"));
        QVERIFY(original.save(source, "PNG"));
        // Nothing here creates the folder "quality", so this also requires processImage() to make
        // missing parent folders.
        const QString output = path(QStringLiteral("quality/") + format + QStringLiteral(".jpg"));

        QImage image = original;
        ImageProcessingOptions options;
        options.sourcePath = source;
        // The byte array is a temporary that lives until the end of this statement, so the pointer
        // is valid only during the call.
        options.setOutput(output, format.toLatin1().constData(), 10);
        QVERIFY(ImageFilters::processImage(image, options));
        QCOMPARE(readImageFile(output), encoded(original, "jpeg", 10));
        // Guards the comparison above: if quality 10 and the default gave the same bytes, a
        // quality that was ignored would pass too.
        QVERIFY(readImageFile(output) != encoded(original, "jpeg", -1));
    }

    void processImage_transparency_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("keepsAlpha");
        QTest::newRow("png stays transparent") << "png" << true;
        // An empty format means that of the source file, here PNG.
        QTest::newRow("same format as the source") << "" << true;
        QTest::newRow("ico stays transparent") << "ico" << true;
        QTest::newRow("jpeg is flattened on near black") << "jpeg" << false;
        QTest::newRow("bmp is flattened") << "bmp" << false;
    }

    void processImage_transparency()
    {
        QFETCH(QString, format);
        QFETCH(bool, keepsAlpha);
        const QString source = path(QStringLiteral("transparent.png"));
        QVERIFY(halfTransparentImage().save(source, "PNG"));
        // The output name has no suffix, so the format can come only from the options or the
        // source, and reading it back relies on the content.
        const QString output = path(QStringLiteral("transparent-out-") + QTest::currentDataTag());

        QImage image(source);
        ImageProcessingOptions options;
        options.sourcePath = source;
        options.setOutput(output, format.toLatin1().constData(), 100);
        QVERIFY(ImageFilters::processImage(image, options));

        const QImage written(output);
        QVERIFY(!written.isNull());
        const QRgb transparentSide = written.pixel(30, 10);
        if (keepsAlpha) {
            QCOMPARE(qAlpha(transparentSide), 0);
        } else {
            // The limit of 10 leaves room for JPEG, which does not keep exact values. An image
            // without an alpha channel reports 255 here.
            QCOMPARE(qAlpha(transparentSide), 255);
            QVERIFY2(qRed(transparentSide) < 10 && qGreen(transparentSide) < 10
                         && qBlue(transparentSide) < 10,
                     qPrintable(QString::number(transparentSide, 16)));
        }
        QVERIFY(qRed(written.pixel(5, 10)) > 240);
    }

    void processImage_gifOutput_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<bool>("copyGif");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QSize>("writtenSize");

        QTest::newRow("unchanged still GIF is copied")
            << false << QSize(-1, -1) << true << true << QSize(40, 20);
        QTest::newRow("same-size target: copied")
            << false << QSize(40, 20) << true << true << QSize(40, 20);
        QTest::newRow("scaled GIF is encoded at its new size")
            << false << QSize(20, 10) << true << false << QSize(20, 10);
        // Scaling would reduce the animation to one picture, so the file is copied whole and keeps
        // 40 × 20 although a target of 20 × 10 was asked for.
        QTest::newRow("animated GIF keeps its frames")
            << true << QSize(20, 10) << true << true << QSize(40, 20);
        QTest::newRow("copy switched off")
            << false << QSize(-1, -1) << false << false << QSize(40, 20);
    }

    void processImage_gifOutput()
    {
        QFETCH(bool, animated);
        QFETCH(QSize, target);
        QFETCH(bool, copyGif);
        QFETCH(bool, copied);
        QFETCH(QSize, writtenSize);
        const QString source = animated ? m_animatedGif : m_gif;
        const QString output = path(QStringLiteral("gif-out/") + QTest::currentDataTag()
                                    + QStringLiteral(".gif"));

        QImage image(source);
        ImageProcessingOptions options;
        options.sourcePath = source;
        options.targetSize = target;
        options.aspectRatioMode = Qt::IgnoreAspectRatio;
        options.copyGifFiles = copyGif;
        options.setOutput(output, "gif", 100);
        QVERIFY(ImageFilters::processImage(image, options));

        // Comparing two bools tests both directions: rows marked as copied need identical bytes,
        // the others must differ from the source.
        QCOMPARE(readImageFile(output) == readImageFile(source), copied);
        const QImage written(output);
        // A missing or unreadable output would load as a null image of size 0 × 0, so this also
        // proves that a file was written.
        QCOMPARE(written.size(), writtenSize);
        // Red holds for each row: it is the left half of the still picture and the whole first
        // frame of the animated one.
        QCOMPARE(written.pixel(1, 1), qRgb(255, 0, 0));
    }

    // A format without writer gives a readable PNG of the processed image rather
    // than a copy of the untouched source.
    void processImage_unknownWriterFormat()
    {
        const QString source = path(QStringLiteral("unknown-source.png"));
        QVERIFY(TestFiles::gradientImage(QSize(80, 40)).save(source, "PNG"));
        const QString output = path(QStringLiteral("unknown.xyz"));
        QImage image(source);
        ImageProcessingOptions options;
        options.sourcePath = source;
        options.targetSize = QSize(40, 40);
        options.setOutput(output, "xyz", 100);
        QVERIFY(ImageFilters::processImage(image, options));
        QCOMPARE(QImageReader::imageFormat(output), QByteArray("png"));
        // Source and result are both PNG, so the size is what tells them apart: 80 × 40 fits into
        // 40 × 40 as 40 × 20, while a copy would still measure 80 × 40.
        QCOMPARE(QImage(output).size(), QSize(40, 20));
    }

    void processImage_jpegSources_data()
    {
        QTest::addColumn<bool>("greyscale");
        QTest::newRow("colour") << false;
        QTest::newRow("greyscale") << true;
    }

    void processImage_jpegSources()
    {
        QFETCH(bool, greyscale);
        QImage picture = TestFiles::gradientImage(QSize(300, 200));
        if (greyscale)
            picture = picture.convertToFormat(QImage::Format_Grayscale8);
        // The bool is inserted as 0 or 1, which gives each row files of its own.
        const QString source = path(QStringLiteral("photo-%1.jpg").arg(greyscale));
        QVERIFY(picture.save(source, "JPEG", 90));
        const QString output = path(QStringLiteral("photo-out-%1.jpg").arg(greyscale));

        QImage image(source);
        // Confirms the precondition that the JPEG was loaded as grey or colour as intended;
        // otherwise the last check would mean nothing.
        QCOMPARE(image.isGrayscale(), greyscale);
        ImageProcessingOptions options;
        options.sourcePath = source;
        options.targetSize = QSize(150, 150);
        options.rotation = 90;
        options.outputPath = output; // format and quality of the source
        QVERIFY(ImageFilters::processImage(image, options));
        // 300 × 200 fits into 150 × 150 as 150 × 100, and the quarter turn swaps the sides.
        QCOMPARE(image.size(), QSize(100, 150));
        const QImage written(output);
        QCOMPARE(QImageReader::imageFormat(output), QByteArray("jpeg"));
        QCOMPARE(written.size(), QSize(100, 150));
        // Scaling and turning may change the pixel format on the way, but a grey photo has to be
        // written as grey again.
        QCOMPARE(written.isGrayscale(), greyscale);
    }

    void processImage_failedOutputIsReported_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("format");
        QTest::newRow("encoding") << "png" << "png";
        QTest::newRow("copying a GIF") << "gif" << "gif";
    }

    void processImage_failedOutputIsReported()
    {
        QFETCH(QString, source);
        QFETCH(QString, format);
        const QString sourcePath = source == QLatin1String("gif")
            ? m_gif : path(QStringLiteral("failing-source.png"));
        if (source != QLatin1String("gif"))
            QVERIFY(TestFiles::gradientImage(QSize(10, 10)).save(sourcePath, "PNG"));
        // An ordinary file stands where a folder is needed, so the output can be neither created
        // nor opened, whatever rights the user has.
        const QString blocker = path(QStringLiteral("blocker"));
        QVERIFY(writeImageFile(blocker, "a file, not a folder"));

        QImage image(sourcePath);
        ImageProcessingOptions options;
        // The two rows fail in different places: the PNG has to be encoded, while the unchanged
        // still GIF takes the copying route, as copyGifFiles is on by default.
        options.sourcePath = sourcePath;
        options.setOutput(blocker + QStringLiteral("/out.") + format,
                          format.toLatin1().constData(), 100);
        QVERIFY(!ImageFilters::processImage(image, options));
    }

    // More than one frame is required; a still GIF, another format and a missing file all count as
    // not animated.
    void isAnimatedGif()
    {
        QVERIFY(ImageFilters::isAnimatedGif(m_animatedGif));
        QVERIFY(!ImageFilters::isAnimatedGif(m_gif));
        const QString png = path(QStringLiteral("plain.png"));
        QVERIFY(TestFiles::gradientImage(QSize(4, 4)).save(png, "PNG"));
        QVERIFY(!ImageFilters::isAnimatedGif(png));
        QVERIFY(!ImageFilters::isAnimatedGif(path(QStringLiteral("missing.gif"))));
    }

    // Three functions answer for the same name and are not interchangeable. "JPG" has the suffix
    // jpg and the writer format jpeg, but as an output format it becomes png, as do bmp and an
    // empty name.
    void formatNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outputFormat");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("writerFormat");

        QTest::newRow("JPEG") << "JPEG" << "jpeg" << "jpg" << "jpeg";
        QTest::newRow("JPG") << "JPG" << "png" << "jpg" << "jpeg";
        QTest::newRow("bmp") << "bmp" << "png" << "bmp" << "bmp";
        QTest::newRow("GIF") << "GIF" << "gif" << "gif" << "gif";
        QTest::newRow("png") << "png" << "png" << "png" << "png";
        QTest::newRow("empty") << "" << "png" << "" << "";
    }

    void formatNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, outputFormat);
        QFETCH(QString, suffix);
        QFETCH(QString, writerFormat);
        QCOMPARE(ImageFilters::outputImageFormat(name), outputFormat);
        QCOMPARE(ImageFilters::normalizedImageSuffix(name), suffix);
        QCOMPARE(ImageFilters::imageFormatForSuffix(name), writerFormat);
    }

    // The map stores the reverse of alpha: a transparent pixel gives 255, an opaque one 0, and an
    // alpha of 55 gives 255 - 55 = 200. Colours play no part, so the 10, 20, 30 of the opaque
    // pixel leave no trace.
    void byteMap_alphaAndImage()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        image.setPixel(1, 1, qRgba(10, 20, 30, 255));
        image.setPixel(2, 0, qRgba(0, 0, 0, 55));
        ByteMap map;
        map.fromImageAlpha(image);
        QCOMPARE(map.width(), 3);
        QCOMPARE(map.height(), 2);
        // QCOMPARE needs the same type on both sides, hence the casts to quint8.
        QCOMPARE(map.value(0, 0), quint8(255));
        QCOMPARE(map.value(1, 1), quint8(0));
        QCOMPARE(map.value(2, 0), quint8(200));

        const QImage grey = map.toImage(QImage::Format_RGB32);
        QCOMPARE(grey.size(), QSize(3, 2));
        QCOMPARE(grey.pixel(2, 0), qRgb(200, 200, 200));
        QCOMPARE(grey.pixel(1, 1), qRgb(0, 0, 0));

        ByteMap copy;
        map.copyTo(copy);
        QCOMPARE(copy.value(2, 0), quint8(200));
        map.clear();
        QCOMPARE(map.width(), 0);
        // A map without size gives a null image, whether it was cleared or never created.
        QVERIFY(map.toImage(QImage::Format_RGB32).isNull());
        QVERIFY(ByteMap().toImage(QImage::Format_ARGB32).isNull());
    }

    // The operations build on each other, so the values at the end depend on all three. Averages
    // drop the fraction: (100 + 255) / 2 gives 177. The sum can reach 510 and does not fit into a
    // byte.
    void byteMap_valueOperations()
    {
        ByteMap map;
        map.create(3, 1);
        map.setValue(0, 0, 10);
        map.setValue(1, 0, 100);
        map.setValue(2, 0, 255);
        ByteMap other;
        other.create(3, 1);
        other.setValue(0, 0, 11);
        other.setValue(1, 0, 255);
        other.setValue(2, 0, 0);

        map.averageWith(other);
        QCOMPARE(map.value(0, 0), quint8(10)); // (10 + 11) / 2 rounded down
        QCOMPARE(map.value(1, 0), quint8(177));
        QCOMPARE(map.value(2, 0), quint8(127));
        // The other map serves as a mask: its 255 sets the middle value to 7, while its 11 and 0
        // leave theirs alone.
        map.fillWhere(other, 7);
        QCOMPARE(map.value(0, 0), quint8(10));
        QCOMPARE(map.value(1, 0), quint8(7));
        // Inverting gives 255 minus the value: 10, 7 and 127 become 245, 248 and 128.
        map.invert();
        QCOMPARE(map.value(0, 0), quint8(245));
        QCOMPARE(map.value(1, 0), quint8(248));
        QCOMPARE(map.value(2, 0), quint8(128));
    }

    void byteMap_gaussianBlur()
    {
        ByteMap map;
        map.create(11, 11);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
                map.setValue(x, y, 0);
        // With a radius of 2 the point spreads over columns and rows 3 to 7 and stays clear of the
        // border, so edge handling does not affect this part.
        map.setValue(5, 5, 255);
        map.gaussianBlur(2);

        // The weight at the radius is 1/100 of the centre's; beyond it nothing.
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x) {
                if (qAbs(x - 5) > 2 || qAbs(y - 5) > 2)
                    QCOMPARE(map.value(x, y), quint8(0));
                // Mirroring left to right and swapping x with y together also imply symmetry from
                // top to bottom, so a blur that treats rows and columns differently fails here.
                QCOMPARE(map.value(x, y), map.value(10 - x, y));
                QCOMPARE(map.value(x, y), map.value(y, x));
            }
        // 255 × (255 / sum of weights)², the sum being about 421.4.
        QVERIFY2(qAbs(int(map.value(5, 5)) - 93) <= 2, qPrintable(QString::number(map.value(5, 5))));
        // One step from the centre the weight is the fourth root of 1/100, about 0.32, which makes
        // roughly 29 out of 93; two steps away about 1 is left.
        QVERIFY(map.value(4, 5) > map.value(3, 5));
        QVERIFY(map.value(4, 5) < map.value(5, 5));

        ByteMap flat;
        // The blur reaches 3 to each side, 7 in all, more than the map's width or height. Counting
        // the outside as 0 would darken the values, so the weights have to be balanced at the
        // border; up to 3 may be lost to rounding.
        flat.create(6, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                flat.setValue(x, y, 200);
        flat.gaussianBlur(3);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                QVERIFY(flat.value(x, y) >= 197 && flat.value(x, y) <= 200);
        // One value that stands out from its neighbours would change under any real blur, so its
        // survival shows that radius 0 does nothing.
        flat.setValue(0, 0, 42);
        flat.gaussianBlur(0);
        QCOMPARE(flat.value(0, 0), quint8(42));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_ImageFilters)
#include "tst_imagefilters.moc"
