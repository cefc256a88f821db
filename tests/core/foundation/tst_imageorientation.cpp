/*
 * Builds EXIF blocks and JPEG headers byte by byte and checks their reading in layers: the EXIF
 * payload alone, then the walk over a JPEG's segments that finds it, then whole photos decoded by
 * four readers. A test with a _data partner runs once for each row the partner adds, and Qt Test
 * pairs the two by name. The helpers in the unnamed namespace make odd or damaged blocks, while
 * OrientedPhoto supplies the regular payloads and the photos. The one state the tests share is a
 * temporary folder, which initTestCase checks before any of them writes into it.
 */
#include "core/foundation/imageloadrequest.h"
#include "core/foundation/imageorientation.h"

#include "support/orientedphoto.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

// Lets the flags type be stored in a QVariant, which the test tables' columns and QFETCH need.
Q_DECLARE_METATYPE(QImageIOHandler::Transformations)

// The orientation a photo's EXIF block names, read from stored bytes that
// may be anything, and every decoding path turning the photo upright by it.
class tst_ImageOrientation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exifSegment_data();
    void exifSegment();
    void jpegHeader_data();
    void jpegHeader();
    void headerOfEndlessSegmentsIsGivenUp();
    void decodedUpright_data();
    void decodedUpright();
    void greyscalePhotoTurnedInLibjpeg();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Removed with its files when the test object goes. Rows of one test write over each other's
    // file, so a row must write its file before reading it.
    QTemporaryDir m_dir;
};

using Transformations = QImageIOHandler::Transformations;

namespace {

// Twelve bytes, as TIFF lays out a directory entry. The value goes out as 32 little-endian bits,
// so a small number lies at the start of the field, where a SHORT (type 3) is read too: 6 becomes
// 06 00 00 00. The same value bytes thus serve as a SHORT or a LONG, and a row can change the type
// alone.
QByteArray exifEntry(quint16 tag, quint16 type, quint32 count, quint32 value)
{
    QByteArray entry;
    QDataStream stream(&entry, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << tag << type << count << value;
    return entry;
}

// An EXIF payload of a little-endian TIFF block whose first directory,
// at directoryOffset, holds entries (count announced as given).
QByteArray exifDirectory(const QList<QByteArray> &entries, int announced = -1,
                           quint32 directoryOffset = 8)
{
    // The length is given because the literal holds zero bytes; without it the array would end
    // after "Exif".
    QByteArray payload("Exif\0\0II\x2A\0", 10);
    QDataStream stream(&payload, QIODevice::WriteOnly | QIODevice::Append);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << directoryOffset;
    // TIFF counts offsets from the byte order mark, not from the start of the payload, and its
    // header takes 8 bytes. An offset of 8 therefore needs no padding and 200 needs 192 bytes.
    // directoryOffset must not be below 8.
    payload.append(QByteArray(int(directoryOffset) - 8, '\0'));
    // A new stream opened for appending starts behind the padding, where the directory belongs.
    // The first stream still stands where the offset ended and would write over the padding.
    QDataStream rest(&payload, QIODevice::WriteOnly | QIODevice::Append);
    rest.setByteOrder(QDataStream::LittleEndian);
    rest << quint16(announced < 0 ? entries.size() : announced);
    for (const QByteArray &entry : entries)
        payload.append(entry);
    // The offset of the next directory, zero for none.
    payload.append(QByteArray(4, '\0'));
    return payload;
}

// The length field counts its own two bytes but not the marker, high byte first: the 14 bytes of
// JfifSegment give 16, stored as 00 10. Nothing checks the size, so a payload must stay within
// 65533 bytes.
QByteArray headerSegment(uchar code, const QByteArray &payload)
{
    QByteArray bytes;
    bytes.append(char(0xFF)).append(char(code));
    bytes.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF));
    return bytes + payload;
}

const QByteArray JpegStart("\xFF\xD8", 2);
const QByteArray JfifSegment = headerSegment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));

} // namespace

void tst_ImageOrientation::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void tst_ImageOrientation::exifSegment_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("named");
    QTest::addColumn<Transformations>("expected");

    // Indexed by the EXIF value itself. Values start at 1, so the first element only fills index
    // 0.
    const Transformations expected[9] = {
        QImageIOHandler::TransformationNone,
        QImageIOHandler::TransformationNone,
        QImageIOHandler::TransformationMirror,
        QImageIOHandler::TransformationRotate180,
        QImageIOHandler::TransformationFlip,
        QImageIOHandler::TransformationFlipAndRotate90,
        QImageIOHandler::TransformationRotate90,
        QImageIOHandler::TransformationMirrorAndRotate90,
        QImageIOHandler::TransformationRotate270,
    };
    for (int value = 1; value <= 8; ++value) {
        for (const bool big : {false, true}) {
            QTest::addRow("%d, %s", value, big ? "big-endian" : "little-endian")
                << OrientedPhoto::exifPayload(value, big) << true << expected[value];
        }
    }
    const auto none = Transformations(QImageIOHandler::TransformationNone);
    // A value outside 1 to 8 turns nothing, yet still counts as named: the entry is there and well
    // formed. The rows after these expect false where no usable entry is found.
    QTest::newRow("value 0") << OrientedPhoto::exifPayload(0) << true << none;
    QTest::newRow("value 9") << OrientedPhoto::exifPayload(9) << true << none;
    QTest::newRow("value 0xFFFF") << OrientedPhoto::exifPayload(0xFFFF) << true << none;

    // The rows below patch this payload by position: bytes 0 to 5 are the name and its two zeros,
    // 6 and 7 the byte order, 8 and 9 the number 42, 10 to 13 the directory's offset.
    const QByteArray six = OrientedPhoto::exifPayload(6);
    QTest::newRow("empty") << QByteArray() << false << none;
    QTest::newRow("XMP, not EXIF") << QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34)
                                   << false << none;
    QTest::newRow("no zero bytes after the name")
        << QByteArray("ExifXX") + six.mid(6) << false << none;
    QTest::newRow("no byte order") << six.left(6) + "XX" + six.mid(8) << false << none;
    QTest::newRow("mixed byte order") << six.left(6) + "IM" + six.mid(8) << false << none;
    QTest::newRow("not 42") << six.left(8) + QByteArray("\x2B\0", 2) + six.mid(10) << false << none;
    QTest::newRow("header alone") << six.left(14) << false << none;
    // The offset reads 0x7FFFFFFF, the largest signed 32-bit number, so adding even the 6 bytes of
    // the name to it in an int would overflow.
    QTest::newRow("directory beyond the block")
        << QByteArray("Exif\0\0II\x2A\0\xFF\xFF\xFF\x7F", 14) + QByteArray(8, '\0') << false
        << none;
    // The TIFF block is 9 bytes long here and the offset is 9, so not even the directory's
    // two-byte entry count is held.
    QTest::newRow("directory at the last byte")
        << QByteArray("Exif\0\0II\x2A\0\x09\0\0\0\0", 15) << false << none;
    QTest::newRow("far directory")
        << exifDirectory({exifEntry(0x0112, 3, 1, 6)}, -1, 200) << true
        << Transformations(QImageIOHandler::TransformationRotate90);
    // 65535 entries are announced and two held. The search has to go by the bytes present and
    // still find the second entry.
    QTest::newRow("more entries announced than held")
        << exifDirectory({exifEntry(0x010F, 2, 4, 0), exifEntry(0x0112, 3, 1, 8)},
                           0xFFFF)
        << true << Transformations(QImageIOHandler::TransformationRotate270);
    // Name, TIFF header, entry count and 11 of the entry's 12 bytes. The 6 itself is still there,
    // since only the last byte of the value field is missing, but an entry counts only when whole.
    QTest::newRow("entry cut short")
        << exifDirectory({exifEntry(0x0112, 3, 1, 6)}).left(6 + 8 + 2 + 11) << false
        << none;
    QTest::newRow("no entry announced")
        << exifDirectory({exifEntry(0x0112, 3, 1, 6)}, 0) << false << none;
    QTest::newRow("orientation as a LONG")
        << exifDirectory({exifEntry(0x0112, 4, 1, 6)}) << false << none;
    QTest::newRow("two orientation values")
        << exifDirectory({exifEntry(0x0112, 3, 2, 6)}) << false << none;
    QTest::newRow("first of two orientation entries")
        << exifDirectory({exifEntry(0x0112, 3, 1, 3), exifEntry(0x0112, 3, 1, 6)})
        << true << Transformations(QImageIOHandler::TransformationRotate180);
}

void tst_ImageOrientation::exifSegment()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, named);
    QFETCH(Transformations, expected);
    // Starts as the opposite of what is expected, so a call that leaves the flag unwritten fails
    // the comparison.
    bool found = !named;
    QCOMPARE(ImageOrientation::fromExifSegment(payload, &found), expected);
    QCOMPARE(found, named);
}

void tst_ImageOrientation::jpegHeader_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<Transformations>("expected");

    const auto none = Transformations(QImageIOHandler::TransformationNone);
    const auto turned = Transformations(QImageIOHandler::TransformationRotate90);
    const QByteArray six = headerSegment(0xE1, OrientedPhoto::exifPayload(6));
    const QByteArray three = headerSegment(0xE1, OrientedPhoto::exifPayload(3));
    const QByteArray xmp = headerSegment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34));
    const QByteArray scan = QByteArray("\xFF\xDA\0\x02", 4);

    QTest::newRow("EXIF first") << JpegStart + six + scan << turned;
    QTest::newRow("after JFIF") << JpegStart + JfifSegment + six + scan << turned;
    QTest::newRow("after XMP") << JpegStart + xmp + six + scan << turned;
    // Together with the next row: the first block that names an orientation wins, while one that
    // names none does not end the search.
    QTest::newRow("first EXIF block decides") << JpegStart + six + three << turned;
    QTest::newRow("EXIF without orientation, then one with")
        << JpegStart + headerSegment(0xE1, exifDirectory({exifEntry(0x010F, 2, 4, 0)}))
               + three
        << Transformations(QImageIOHandler::TransformationRotate180);
    // The EXIF segment's own 0xFF is dropped, so the last of the ten fill bytes serves as the
    // start of its marker.
    QTest::newRow("fill bytes before a marker")
        << JpegStart + QByteArray(10, char(0xFF)) + six.mid(1) << turned;
    // These markers have no length field. Taking the two bytes after FF D0 for one would give
    // 0xFF01, or 65281 bytes, and skip the EXIF block.
    QTest::newRow("stand-alone markers")
        << JpegStart + QByteArray("\xFF\xD0\xFF\x01", 4) + six << turned;
    QTest::newRow("after the scan") << JpegStart + JfifSegment + scan + six << none;
    QTest::newRow("after the end") << JpegStart + QByteArray("\xFF\xD9", 2) + six << none;
    QTest::newRow("no start of image") << six + scan << none;
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1A\n", 8) << none;
    QTest::newRow("empty") << QByteArray() << none;
    QTest::newRow("start alone") << JpegStart << none;
    // Read past as libjpeg, and so the toolkit and browsers, read past them.
    QTest::newRow("bytes where a marker must be") << JpegStart + "garbage" + six << turned;
    QTest::newRow("a stuffed zero where a marker must be")
        << JpegStart + QByteArray("\xFF\x00", 2) + six << turned;
    // A mebibyte of fill bytes is no segment, so it must not use up the limit on segments that
    // headerOfEndlessSegmentsIsGivenUp checks.
    QTest::newRow("endless fill bytes")
        << JpegStart + QByteArray(1 << 20, char(0xFF)) + six.mid(1) << turned;
    QTest::newRow("an application segment's length below its own two bytes")
        << JpegStart + QByteArray("\xFF\xE0\0\x01", 4) + six << turned;
    // Where libjpeg's reading ends.
    QTest::newRow("a table's length below its own two bytes")
        << JpegStart + QByteArray("\xFF\xDB\0\x01", 4) + six << none;
    QTest::newRow("length beyond the file")
        << JpegStart + QByteArray("\xFF\xE0\xFF\xFF", 4) + six << none;
    QTest::newRow("EXIF block cut short") << JpegStart + six.left(six.size() - 3) << none;
}

void tst_ImageOrientation::jpegHeader()
{
    QFETCH(QByteArray, header);
    QFETCH(Transformations, expected);
    QBuffer device(&header);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(ImageOrientation::ofJpeg(&device), expected);

    // The same bytes again through a file, so that both ways in give one answer.
    const QString file = path(QStringLiteral("header.jpg"));
    QVERIFY(TestFiles::writeText(file, header));
    QCOMPARE(ImageOrientation::ofFile(file), expected);
}

void tst_ImageOrientation::headerOfEndlessSegmentsIsGivenUp()
{
    // Empty comments, each a segment of its own, ahead of the EXIF block.
    const QByteArray comment("\xFF\xFE\0\x02", 4);
    QByteArray header = JpegStart;
    for (int i = 0; i < 100000; ++i)
        header += comment;
    header += headerSegment(0xE1, OrientedPhoto::exifPayload(6));
    QBuffer device(&header);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // Also fails the test if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         "The picture's header has more than 256 segments: its orientation is "
                         "not read.");
    QCOMPARE(ImageOrientation::ofJpeg(&device), Transformations(QImageIOHandler::TransformationNone));
    // 256 comments of 4 bytes take about 1 KB of the 400 KB written, so a position below 4 KB
    // shows that reading stopped at the limit and did not run on to the EXIF block.
    QVERIFY(device.pos() < 4 * 1024);
}

void tst_ImageOrientation::decodedUpright_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("expected");

    const QStringList readers = {QStringLiteral("libjpeg"), QStringLiteral("toolkit"),
                                 QStringLiteral("whole"), QStringLiteral("pixmap")};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const bool sideways = orientation >= 5;
        for (const QString &reader : readers) {
            // Reduced by libjpeg to 1/4 on the way: 400 × 300 shown.
            QTest::addRow("%d, %s", orientation, qPrintable(reader))
                << orientation << reader << QSize(100, 100)
                << (sideways ? QSize(75, 100) : QSize(100, 75));
        }
    }
    // The target bounds the picture as shown, not as stored: 300 × 400 fitted into 60 × 400 gives
    // 60 × 80. Fitting the stored 400 × 300 first would give 60 × 45, and 45 × 60 once turned.
    QTest::newRow("6, libjpeg, narrow target") << 6 << "libjpeg" << QSize(60, 400) << QSize(60, 80);
    QTest::newRow("8, libjpeg, at full size") << 8 << "libjpeg" << QSize(300, 400) << QSize(300, 400);
}

void tst_ImageOrientation::decodedUpright()
{
    QFETCH(int, orientation);
    QFETCH(QString, reader);
    QFETCH(QSize, target);
    QFETCH(QSize, expected);

    // A photo shown as 400 × 300, or as 300 × 400 by the orientations
    // that turn it a quarter.
    const QSize shown = orientation >= 5 ? QSize(300, 400) : QSize(400, 300);
    const QString file = path(QStringLiteral("photo-%1.jpg").arg(orientation));
    QVERIFY(OrientedPhoto::writeJpeg(file, OrientedPhoto::quarters(shown), orientation));
    const Transformations asked = ImageOrientation::fromExifValue(orientation);

    QImage image;
    QSize original;
    Transformations applied = QImageIOHandler::TransformationNone;
    if (reader == QLatin1String("libjpeg")) {
        QVERIFY(readScaledJpeg(file, &image, target, &original, true, &applied));
    } else if (reader == QLatin1String("toolkit")) {
        ImageLoadRequest request(file);
        request.setTargetSize(target);
        request.setFastJpeg(false);
        QVERIFY(request.load(&image, nullptr));
        original = request.originalSize();
        applied = request.appliedOrientation();
    } else if (reader == QLatin1String("whole")) {
        // This reader takes no target, so the row's expected size gives way to the full one.
        image = readUprightImage(file, &applied);
        original = image.size();
        expected = shown;
    } else {
        // loadPixmap does not report the turn it applied. With applied set to asked, the first
        // comparison below holds by itself for this reader, and the size and the quarters have to
        // show the turn.
        image = loadPixmap(file, target, &original).toImage();
        applied = asked;
    }
    QCOMPARE(applied, asked);
    QCOMPARE(original, shown);
    QCOMPARE(imageFileSize(file), shown);
    QCOMPARE(image.size(), expected);
    // Size alone cannot tell a mirrored or half-turned picture from an upright one, as
    // orientations 2 to 4 keep 400 × 300. The order of the quarters can.
    QCOMPARE(OrientedPhoto::quartersShown(image), QList<int>({0, 1, 2, 3}));
}

void tst_ImageOrientation::greyscalePhotoTurnedInLibjpeg()
{
    // One grey picture: its left half dark, its right half light.
    QImage upright(QSize(64, 48), QImage::Format_Grayscale8);
    upright.fill(Qt::black);
    for (int y = 0; y < upright.height(); ++y) {
        for (int x = upright.width() / 2; x < upright.width(); ++x)
            upright.setPixel(x, y, qRgb(230, 230, 230));
    }
    const QString file = path(QStringLiteral("grey.jpg"));
    const QImage stored =
        OrientedPhoto::storedPixels(upright, 8).convertToFormat(QImage::Format_Grayscale8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(stored.save(&buffer, "JPEG", 95));
    // The EXIF segment goes right behind the two bytes of the start-of-image marker, ahead of all
    // that the encoder wrote.
    QVERIFY(TestFiles::writeText(
        file, bytes.left(2) + OrientedPhoto::app1Segment(OrientedPhoto::exifPayload(8))
                  + bytes.mid(2)));

    QImage image;
    QSize original;
    QVERIFY(readScaledJpeg(file, &image, QSize(64, 48), &original, true));
    QCOMPARE(original, QSize(64, 48));
    QCOMPARE(image.size(), QSize(64, 48));
    // Turning the pixels must not make a colour picture of a grey one.
    QVERIFY(image.isGrayscale());
    // Both points lie on the middle row, far from the edge at x = 32, and the limits leave room
    // for JPEG loss around 0 and 230. A picture turned the wrong way would not have dark on the
    // left and light on the right.
    QVERIFY(qGray(image.pixel(8, 24)) < 40);
    QVERIFY(qGray(image.pixel(56, 24)) > 190);
}

QUILLORA_TEST_MAIN(tst_ImageOrientation)
#include "tst_imageorientation.moc"
