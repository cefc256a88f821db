#include "core/foundation/imageloadrequest.h"
#include "core/foundation/picturedecodingbound.h"

#include "support/jpegframesize.h"
#include "support/orientedphoto.h"
#include "support/testprogram.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Picture files whose header states more than a reader may decode: every
// reader refuses them from the header, with a warning naming the file and
// the size it states, before it allocates; a reduced decoding within the
// bound is still made.
class tst_PictureDecodingBound : public QObject
{
    Q_OBJECT

private slots:
    void readersRefuseFromTheHeader_data();
    void readersRefuseFromTheHeader();
};

namespace {

// The CRC-32 a PNG chunk ends with.
quint32 pngChunkCrc(const char *data, int length)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i) {
        crc ^= uchar(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A picture in format whose header states width × height: "jpeg", whose
// data fills its frame, or a small one whose header then states the size,
// "progressive" (a JPEG of several scans) or "png".
QByteArray claimingPicture(const QByteArray &format, int width, int height)
{
    if (format == "jpeg")
        return JpegFrameSize::filled(width, height);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(200, 120, 40));
    const bool progressive = format == "progressive";
    QImageWriter writer(&buffer, progressive ? "jpeg" : format);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture))
        return QByteArray();
    if (format == "png") {
        // Width and height open the header chunk's data, followed by its
        // CRC over its type and data.
        auto *bytes = reinterpret_cast<uchar *>(encoded.data());
        qToBigEndian<quint32>(quint32(width), bytes + 16);
        qToBigEndian<quint32>(quint32(height), bytes + 20);
        qToBigEndian<quint32>(pngChunkCrc(encoded.constData() + 12, 17), bytes + 29);
        return encoded;
    }
    return JpegFrameSize::stating(encoded, width, height);
}

} // namespace

void tst_PictureDecodingBound::readersRefuseFromTheHeader_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("claimed");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<bool>("refused");

    const QSize whole;
    QTest::newRow("jpeg, whole") << QByteArray("jpeg") << QSize(20000, 20000) << whole << true;
    QTest::newRow("jpeg, reduced by libjpeg")
        << QByteArray("jpeg") << QSize(20000, 20000) << QSize(100, 100) << false;
    QTest::newRow("jpeg, an eighth still too large")
        << QByteArray("jpeg") << QSize(65500, 65500) << QSize(30000, 30000) << true;
    // A file of several scans is held whole, as coefficients, to be decoded
    // at any size.
    QTest::newRow("progressive jpeg, reduced")
        << QByteArray("progressive") << QSize(65500, 65500) << QSize(100, 100) << true;
    QTest::newRow("png, whole") << QByteArray("png") << QSize(30000, 30000) << whole << true;
    QTest::newRow("png, reduced after the decoding")
        << QByteArray("png") << QSize(30000, 30000) << QSize(100, 100) << true;
    QTest::newRow("jpeg within the bound")
        << QByteArray("jpeg") << QSize(4000, 3000) << whole << false;
}

void tst_PictureDecodingBound::readersRefuseFromTheHeader()
{
    QFETCH(QByteArray, format);
    QFETCH(QSize, claimed);
    QFETCH(QSize, target);
    QFETCH(bool, refused);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan d'été.") + QString::fromLatin1(format));
    const QByteArray bytes = claimingPicture(format, claimed.width(), claimed.height());
    QVERIFY(!bytes.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    if (refused) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QRegularExpression::escape(
                                 QStringLiteral("%1: the picture states %2 × %3 pixels")
                                     .arg(path)
                                     .arg(claimed.width())
                                     .arg(claimed.height()))));
    }
    ImageLoadRequest request(path);
    request.setTargetSize(target);
    QImage image;
    const bool loaded = request.load(&image, nullptr);
    QCOMPARE(request.refused(), refused);
    QCOMPARE(loaded, !refused);
    if (!refused && target.isValid())
        QCOMPARE(image.size(), target);
    if (!refused && !target.isValid())
        QCOMPARE(image.size(), claimed);

    // The reader of whole pictures, which the publication uses.
    if (!target.isValid()) {
        if (refused) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(path)));
        }
        bool wholeRefused = false;
        const QImage whole = readUprightImage(path, nullptr, &wholeRefused);
        QCOMPARE(wholeRefused, refused);
        QCOMPARE(whole.isNull(), refused);
    }
}

QUILLORA_TEST_MAIN(tst_PictureDecodingBound)
#include "tst_picturedecodingbound.moc"
