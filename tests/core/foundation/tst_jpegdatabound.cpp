#include "core/foundation/jpegdatabound.h"

#include "support/jpegframesize.h"
#include "support/testprogram.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtTest>

// The fewest bytes a JPEG's data needs for the frame its header states, and
// the pictures refused for stating more than their data can hold.
class tst_JpegDataBound : public QObject
{
    Q_OBJECT

private slots:
    void leastDataBytes_data();
    void leastDataBytes();
    void admits_data();
    void admits();
};

namespace {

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

// A JPEG's frame marker made another one: "\xC9" codes it arithmetically.
QByteArray withFrameMarker(QByteArray jpeg, char marker)
{
    const int frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame >= 0)
        jpeg[frame + 1] = marker;
    return jpeg;
}

} // namespace

void tst_JpegDataBound::leastDataBytes_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<qint64>("least");
    QTest::addColumn<QSize>("stated");

    // A bit for each block of the largest component, rounded up.
    QTest::newRow("grey 16 x 16") << writtenJpeg(QSize(16, 16), true, false) << qint64(1)
                                  << QSize(16, 16);
    QTest::newRow("grey 65481 x 1248 stated")
        << JpegFrameSize::stating(writtenJpeg(QSize(16, 16), true, false), 65481, 1248)
        << qint64(8186 * 156 / 8) << QSize(65481, 1248);
    // Its colours sampled in halves: the brightness has the most blocks.
    QTest::newRow("colour 65481 x 1248 stated")
        << JpegFrameSize::stating(writtenJpeg(QSize(16, 16), false, false), 65481, 1248)
        << qint64(8186 * 156 / 8) << QSize(65481, 1248);
    QTest::newRow("progressive 20000 x 20000 stated")
        << JpegFrameSize::stating(writtenJpeg(QSize(16, 16), false, true), 20000, 20000, true)
        << qint64(2500 * 2500 / 8) << QSize(20000, 20000);
    QTest::newRow("filled 1000 x 10") << JpegFrameSize::filled(1000, 10) << qint64((125 * 2 + 7) / 8)
                                      << QSize(1000, 10);
    // Not judged: no floor, or no frame known.
    QTest::newRow("arithmetic")
        << withFrameMarker(JpegFrameSize::stating(writtenJpeg(QSize(16, 16), true, false), 65481,
                                                  1248),
                           '\xC9')
        << qint64(0) << QSize(65481, 1248);
    QTest::newRow("height given later")
        << JpegFrameSize::stating(writtenJpeg(QSize(16, 16), true, false), 640, 0) << qint64(0)
        << QSize(640, 0);
    QTest::newRow("no JPEG") << QByteArray("\x89PNG\r\n\x1a\n", 8) << qint64(0) << QSize();
    QTest::newRow("header cut before the frame")
        << writtenJpeg(QSize(16, 16), true, false).left(30) << qint64(0) << QSize();
    QTest::newRow("empty") << QByteArray() << qint64(0) << QSize();
}

void tst_JpegDataBound::leastDataBytes()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(qint64, least);
    QFETCH(QSize, stated);
    // Read from where the device stands, which it is left at.
    QByteArray data = QByteArray("lead") + jpeg;
    QBuffer device(&data);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(device.seek(4));
    QSize told;
    QCOMPARE(JpegDataBound::leastDataBytes(&device, &told), least);
    QCOMPARE(told, stated);
    QCOMPARE(device.pos(), qint64(4));
}

void tst_JpegDataBound::admits_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("admitted");
    const QByteArray small = writtenJpeg(QSize(16, 16), false, false);
    QTest::newRow("small picture") << small << true;
    QTest::newRow("a photo's size") << writtenJpeg(QSize(1600, 1200), false, false) << true;
    QTest::newRow("filled 20000 x 20000") << JpegFrameSize::filled(20000, 20000) << true;
    QTest::newRow("stating 65481 x 1248") << JpegFrameSize::stating(small, 65481, 1248) << false;
    QTest::newRow("stating 1000 x 1000") << JpegFrameSize::stating(small, 1000, 1000) << false;
    QTest::newRow("no JPEG") << QByteArray("GIF89a", 6) << true;
}

void tst_JpegDataBound::admits()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, admitted);
    QBuffer device(&jpeg);
    QVERIFY(device.open(QIODevice::ReadOnly));
    if (!admitted)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^photo\\.jpg: the picture states \\d+ × \\d+ pixels, more than "
                                 "its \\d+ bytes can hold; it is not read$")));
    QCOMPARE(JpegDataBound::admits(&device, jpeg.size(), QStringLiteral("photo.jpg")), admitted);
}

QUILLORA_TEST_MAIN(tst_JpegDataBound)
#include "tst_jpegdatabound.moc"
