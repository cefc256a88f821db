#include "core/foundation/jpegdatabound.h"

#include "support/encodedjpeg.h"
#include "support/jpegframesize.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

// The fewest bytes a JPEG's data needs for the frame its header states, and
// the pictures refused for stating more than their data can hold: read as
// libjpeg reads the file, whatever the file wraps the frame in, and held
// to the data of the frame's own scans.
class tst_JpegDataBound : public QObject
{
    Q_OBJECT

private slots:
    void frameOf_data();
    void frameOf();
    void admittedAsTheDataHoldsTheFrame_data();
    void admittedAsTheDataHoldsTheFrame();

private:
    // The rows of claims, which libjpeg decodes at the cost of the frame
    // they state, and of honest pictures of every kind.
    static void addClaims();
    static void addHonestPictures();
};

namespace {

const QSize Claimed(65481, 1248);
// The bytes of data a frame of that size needs, a bit for each block.
constexpr qint64 ClaimedLeast = qint64(8186) * 156 / 8;
constexpr int PaddingBytes = 160 * 1024;

QByteArray writtenJpeg(const QSize &size, bool grey, bool progressive)
{
    QImage picture(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    picture.fill(qRgb(90, 140, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(picture) ? bytes : QByteArray();
}

// The claim as a hostile file makes it: a small picture's header made to
// state Claimed.
QByteArray claim(bool progressive = false)
{
    return JpegFrameSize::stating(writtenJpeg(QSize(16, 16), false, progressive),
                                  Claimed.width(), Claimed.height());
}

// The offset of the first scan's header in jpeg.
int scanOffset(const QByteArray &jpeg)
{
    return jpeg.indexOf(QByteArray("\xFF\xDA", 2));
}

// jpeg with bytes right before the end of its image.
QByteArray withBeforeEnd(const QByteArray &jpeg, const QByteArray &bytes)
{
    return jpeg.left(jpeg.size() - 2) + bytes + jpeg.right(2);
}

// Comment segments of PaddingBytes in all.
QByteArray comments()
{
    QByteArray padding;
    while (padding.size() < PaddingBytes)
        padding += JpegFrameSize::segment('\xFE', QByteArray(60000, 'c'));
    return padding;
}

// The size libjpeg reads of the picture's frame, through the toolkit.
QSize libjpegSize(QByteArray jpeg)
{
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "jpeg").size();
}

} // namespace

void tst_JpegDataBound::frameOf_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("stated");
    QTest::addColumn<qint64>("least");
    QTest::addColumn<bool>("holds");

    // A bit for each block of the largest component, rounded up.
    QTest::newRow("grey 16 x 16") << writtenJpeg(QSize(16, 16), true, false) << QSize(16, 16)
                                  << qint64(1) << true;
    QTest::newRow("grey 65481 x 1248 stated")
        << JpegFrameSize::stating(writtenJpeg(QSize(16, 16), true, false), 65481, 1248)
        << Claimed << ClaimedLeast << false;
    // Its colours sampled in halves: the brightness has the most blocks.
    QTest::newRow("colour 65481 x 1248 stated") << claim() << Claimed << ClaimedLeast << false;
    QTest::newRow("progressive 20000 x 20000 stated")
        << JpegFrameSize::stating(writtenJpeg(QSize(16, 16), false, true), 20000, 20000)
        << QSize(20000, 20000) << qint64(2500 * 2500 / 8) << false;
    QTest::newRow("filled 1000 x 10") << JpegFrameSize::filled(1000, 10) << QSize(1000, 10)
                                      << qint64((125 * 2 + 7) / 8) << true;
    QTest::newRow("arithmetic") << JpegFrameSize::withFrameMarker(claim(), '\xC9') << Claimed
                                << ClaimedLeast << false;
    // Not judged: libjpeg decodes none of these.
    QTest::newRow("height given later")
        << JpegFrameSize::stating(writtenJpeg(QSize(16, 16), true, false), 640, 0)
        << QSize(640, 0) << qint64(0) << true;
    QTest::newRow("no JPEG") << QByteArray("\x89PNG\r\n\x1a\n", 8) << QSize() << qint64(0)
                             << true;
    QTest::newRow("header cut before the frame")
        << writtenJpeg(QSize(16, 16), true, false).left(30) << QSize() << qint64(0) << true;
    QTest::newRow("empty") << QByteArray() << QSize() << qint64(0) << true;
}

void tst_JpegDataBound::frameOf()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, stated);
    QFETCH(qint64, least);
    QFETCH(bool, holds);
    // Read from where the device stands, which it is left at.
    QByteArray data = QByteArray("lead") + jpeg;
    QBuffer device(&data);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(device.seek(4));
    const JpegDataBound::Frame frame = JpegDataBound::frameOf(&device);
    QCOMPARE(frame.stated, stated);
    QCOMPARE(frame.leastBytes, least);
    QCOMPARE(frame.holdsEnough(), holds);
    QVERIFY(frame.heldBytes <= jpeg.size());
    QCOMPARE(device.pos(), qint64(4));
}

void tst_JpegDataBound::admittedAsTheDataHoldsTheFrame_data()
{
    // A picture, the frame libjpeg reads of it (which it decodes at the cost
    // of a picture of that size), and whether its data holds that frame.
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("read");
    QTest::addColumn<bool>("admitted");
    addClaims();
    addHonestPictures();
}

void tst_JpegDataBound::addClaims()
{
    const QByteArray plain = claim();
    QTest::newRow("as it stands") << plain << Claimed << false;
    QTest::newRow("progressive") << claim(true) << Claimed << false;
    QTest::newRow("a thousand pixels square")
        << JpegFrameSize::stating(writtenJpeg(QSize(16, 16), false, false), 1000, 1000)
        << QSize(1000, 1000) << false;

    // What libjpeg skips where a marker must be.
    QTest::newRow("9 stray bytes before the frame")
        << JpegFrameSize::withBeforeFrame(plain, QByteArray("stray\x01\x02\x03\x04", 9))
        << Claimed << false;
    QTest::newRow("stray bytes after the start of the image")
        << plain.left(2) + QByteArray("\x00\x10garbage", 9) + plain.mid(2) << Claimed << false;
    QTest::newRow("100 fill bytes before the frame")
        << JpegFrameSize::withBeforeFrame(plain, QByteArray(100, '\xFF')) << Claimed << false;
    QTest::newRow("stuffed zeros before the frame")
        << JpegFrameSize::withBeforeFrame(plain, QByteArray("\xFF\x00\xFF\x00", 4))
        << Claimed << false;
    QTest::newRow("comments of no length before the frame")
        << JpegFrameSize::withBeforeFrame(plain, QByteArray("\xFF\xFE\x00\x00\xFF\xFE\x00\x01", 8))
        << Claimed << false;
    QTest::newRow("300 empty comments before the frame")
        << JpegFrameSize::withBeforeFrame(plain, QByteArray("\xFF\xFE\x00\x02", 4).repeated(300))
        << Claimed << false;

    // Padding of the file that is no data of the frame.
    QTest::newRow("160 KB of zeros after the end") << plain + QByteArray(PaddingBytes, '\0')
                                                   << Claimed << false;
    QTest::newRow("160 KB of comments before the frame")
        << JpegFrameSize::withBeforeFrame(plain, comments()) << Claimed << false;
    QTest::newRow("160 KB of comments after the scan") << withBeforeEnd(plain, comments())
                                                       << Claimed << false;
    QTest::newRow("160 KB of application segments before the frame")
        << JpegFrameSize::withBeforeFrame(
               plain, JpegFrameSize::segment('\xE2', QByteArray(60000, 'p')).repeated(3))
        << Claimed << false;
    QTest::newRow("160 KB of stray bytes before the scan")
        << plain.left(scanOffset(plain)) + QByteArray(PaddingBytes, 'z')
               + plain.mid(scanOffset(plain))
        << Claimed << false;
    // A restart marker ends the data of a scan without restart intervals.
    QTest::newRow("160 KB after a restart marker in the data")
        << withBeforeEnd(plain, QByteArray("\xFF\xD0", 2) + QByteArray(PaddingBytes, 'r'))
        << Claimed << false;
    QTest::newRow("160 KB of restart markers in the data")
        << withBeforeEnd(plain, QByteArray("\xFF\xD0", 2).repeated(PaddingBytes / 2))
        << Claimed << false;
    // A progressive frame's later scans may pass over a whole band of
    // blocks in a few bits.
    QTest::newRow("progressive, 160 KB of a later scan")
        << withBeforeEnd(claim(true), QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00", 10)
                                          + QByteArray(PaddingBytes, 'a'))
        << Claimed << false;

    // Arithmetic coding.
    QTest::newRow("coded arithmetically") << JpegFrameSize::withFrameMarker(plain, '\xC9')
                                          << Claimed << false;
    QTest::newRow("coded arithmetically, 9 stray bytes before the frame")
        << JpegFrameSize::withBeforeFrame(JpegFrameSize::withFrameMarker(plain, '\xC9'),
                                          QByteArray(9, 's'))
        << Claimed << false;
    QTest::newRow("coded arithmetically, progressive")
        << JpegFrameSize::withFrameMarker(claim(true), '\xCA') << Claimed << false;
    EncodedJpeg::Form arithmetic;
    arithmetic.arithmetic = true;
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(qRgb(90, 140, 200));
    QTest::newRow("written arithmetically by libjpeg")
        << JpegFrameSize::stating(EncodedJpeg::encoded(small, arithmetic), Claimed.width(),
                                  Claimed.height())
        << Claimed << false;
    // Arithmetic coding spends less than a bit on a block of a flat picture:
    // held to a bit a block all the same.
    QImage flat(4096, 4096, QImage::Format_RGB32);
    flat.fill(qRgb(90, 140, 200));
    QTest::newRow("a flat picture written arithmetically")
        << EncodedJpeg::encoded(flat, arithmetic) << flat.size() << false;
}

void tst_JpegDataBound::addHonestPictures()
{
    const QSize photoSize(640, 480);
    const QImage photo = EncodedJpeg::photoLike(photoSize);
    const auto encoded = [&photo](const EncodedJpeg::Form &form) {
        return EncodedJpeg::encoded(photo, form);
    };
    EncodedJpeg::Form form;
    QTest::newRow("baseline") << encoded(form) << photoSize << true;
    form.sampling = QSize(2, 2);
    QTest::newRow("colours sampled in quarters") << encoded(form) << photoSize << true;
    form.progressive = true;
    QTest::newRow("progressive") << encoded(form) << photoSize << true;
    form.progressive = false;
    form.restartInterval = 1;
    QTest::newRow("a restart marker after each unit") << encoded(form) << photoSize << true;
    form.restartInterval = 0;
    form.restartRows = 1;
    QTest::newRow("a restart marker after each row") << encoded(form) << photoSize << true;
    form.progressive = true;
    QTest::newRow("progressive with restart markers") << encoded(form) << photoSize << true;
    form = EncodedJpeg::Form();
    form.arithmetic = true;
    QTest::newRow("coded arithmetically") << encoded(form) << photoSize << true;
    form.progressive = true;
    QTest::newRow("coded arithmetically, progressive") << encoded(form) << photoSize << true;
    form = EncodedJpeg::Form();
    form.quality = 10;
    QTest::newRow("at quality 10") << encoded(form) << photoSize << true;

    // What cameras and editors put around the frame.
    const QByteArray baseline = encoded(EncodedJpeg::Form());
    const QByteArray exif = JpegFrameSize::segment(
        '\xE1', QByteArray("Exif\0\0MM\0\x2A\0\0\0\x08\0\0", 16) + QByteArray(30000, 't'));
    QTest::newRow("EXIF and large comments")
        << baseline.left(2) + exif + JpegFrameSize::segment('\xFE', QByteArray(65000, 'c'))
               + baseline.mid(2)
        << photoSize << true;
    QTest::newRow("a large comment after the scan")
        << withBeforeEnd(baseline, JpegFrameSize::segment('\xFE', QByteArray(65000, 'c')))
        << photoSize << true;
    QTest::newRow("a stray byte before the frame")
        << JpegFrameSize::withBeforeFrame(baseline, QByteArray(1, '\0')) << photoSize << true;

    // The fewest bytes Huffman coding allows, and a flat picture.
    QTest::newRow("filled 20000 x 20000") << JpegFrameSize::filled(20000, 20000)
                                          << QSize(20000, 20000) << true;
    QImage flat(4000, 3000, QImage::Format_RGB32);
    flat.fill(qRgb(250, 250, 250));
    QTest::newRow("flat 4000 x 3000") << EncodedJpeg::encoded(flat, EncodedJpeg::Form())
                                      << flat.size() << true;
    QTest::newRow("one pixel") << writtenJpeg(QSize(1, 1), false, false) << QSize(1, 1) << true;
    QTest::newRow("grey, written by the toolkit") << writtenJpeg(QSize(300, 200), true, false)
                                                  << QSize(300, 200) << true;
    QTest::newRow("progressive, written by the toolkit")
        << writtenJpeg(QSize(300, 200), false, true) << QSize(300, 200) << true;
}

void tst_JpegDataBound::admittedAsTheDataHoldsTheFrame()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, read);
    QFETCH(bool, admitted);
    QCOMPARE(libjpegSize(jpeg), read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(TestFiles::writeText(path, jpeg));
    if (!admitted) {
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^%1: the picture( states %2 × %3 pixels, more than the \\d+ bytes "
                               "of its image data can hold|'s header holds more than \\d+ "
                               "segments); it is not read$")
                    .arg(QRegularExpression::escape(path))
                    .arg(read.width())
                    .arg(read.height())));
    }
    QCOMPARE(JpegDataBound::admitsFile(path), admitted);
    QBuffer device(&jpeg);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const JpegDataBound::Frame frame = JpegDataBound::frameOf(&device);
    if (!frame.tooManySegments)
        QCOMPARE(frame.stated, read);
}

QUILLORA_TEST_MAIN(tst_JpegDataBound)
#include "tst_jpegdatabound.moc"
