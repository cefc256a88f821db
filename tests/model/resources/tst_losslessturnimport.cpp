#include "model/resources/asyncimageinsertion.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"
#include "core/foundation/imageorientation.h"

#include "support/orientedphoto.h"
#include "support/testprogram.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

// Phone photos whose orientation asks for a turn and that need no
// reduction, imported: each is stored turned by moving its coefficients,
// not encoded again, so it keeps its source's size and shows exactly the
// source's pixels turned.
class tst_LosslessTurnImport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void turnedWithoutLoss_data();
    void turnedWithoutLoss();
    void coefficientsAreTheSourcesTurned_data();
    void coefficientsAreTheSourcesTurned();
    void partialBlocksDecodedAndEncoded();
};

namespace {

// What a photo has: smooth light, edges and fine grain.
QImage photoPixels(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 grain = 2024;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int((grain >> 16) & 15) - 8;
            const int band = ((x / 37) + (y / 23)) % 2 ? 50 : 0;
            line[x] = qRgb(qBound(0, x * 200 / size.width() + band + noise, 255),
                           qBound(0, y * 180 / size.height() + noise, 255),
                           qBound(0, 100 + band + noise, 255));
        }
    }
    return image;
}

// The largest difference of one colour channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto *one = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const auto *other = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(one[x]) - qRed(other[x])),
                                std::abs(qGreen(one[x]) - qGreen(other[x])),
                                std::abs(qBlue(one[x]) - qBlue(other[x]))});
        }
    }
    return largest;
}

// The mean difference of the colour channels of two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto *one = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const auto *other = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            sum += std::abs(qRed(one[x]) - qRed(other[x]))
                + std::abs(qGreen(one[x]) - qGreen(other[x]))
                + std::abs(qBlue(one[x]) - qBlue(other[x]));
        }
    }
    return sum / (3.0 * first.width() * first.height());
}

QImage decoded(const QString &path, bool autoTransform)
{
    QImageReader reader(path);
    reader.setAutoTransform(autoTransform);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Imports source into a folder of site; the stored file's path, empty when
// the import failed.
QString imported(const QString &source, const QTemporaryDir &site, QSize *size)
{
    AsyncImageInsertion insertion(nullptr, {}, nullptr);
    InfoInsertion info;
    info.sourcePath = source;
    info.virtualPath = QStringLiteral("Imports");
    info.targetFolder = site.path() + QStringLiteral("/images/");
    insertion.importImage(info);
    *size = QSize(info.width, info.height);
    return info.loadFailed ? QString() : info.destinationPath;
}


// A JPEG file's quantized DCT coefficients, dequantized: for each
// component its size in blocks and its blocks, row after row, each of 64
// values in the file's zig-zag-free (natural) order.
struct Coefficients
{
    struct Component
    {
        int widthInBlocks = 0;
        int heightInBlocks = 0;
        std::vector<int> values;
        int at(int blockX, int blockY, int row, int column) const
        {
            return values[(size_t(blockY) * size_t(widthInBlocks) + size_t(blockX)) * 64
                          + size_t(row * 8 + column)];
        }
    };
    std::vector<Component> components;
};

Coefficients readCoefficients(const QString &path)
{
    Coefficients read;
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return read;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    jvirt_barray_ptr *arrays = jpeg_read_coefficients(&info);
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &component = info.comp_info[c];
        const JQUANT_TBL *table = info.quant_tbl_ptrs[component.quant_tbl_no];
        Coefficients::Component kept;
        kept.widthInBlocks = int(component.width_in_blocks);
        kept.heightInBlocks = int(component.height_in_blocks);
        for (JDIMENSION y = 0; y < component.height_in_blocks; ++y) {
            JBLOCKARRAY row = (*info.mem->access_virt_barray)(
                reinterpret_cast<j_common_ptr>(&info), arrays[c], y, 1, FALSE);
            for (JDIMENSION x = 0; x < component.width_in_blocks; ++x) {
                for (int k = 0; k < 64; ++k)
                    kept.values.push_back(int(row[0][x][k]) * int(table->quantval[k]));
            }
        }
        read.components.push_back(std::move(kept));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return read;
}

// Whether turned holds exactly the coefficients of source turned as EXIF
// orientation asks (3: a half turn, 6: a quarter clockwise, 8: a quarter
// anticlockwise); the first difference in why otherwise.
bool holdsTheSourceTurned(const Coefficients &source, const Coefficients &turned,
                          int orientation, QString *why)
{
    if (source.components.size() != turned.components.size()) {
        *why = QStringLiteral("components differ");
        return false;
    }
    const bool quarter = orientation != 3;
    for (size_t c = 0; c < source.components.size(); ++c) {
        const Coefficients::Component &from = source.components[c];
        const Coefficients::Component &to = turned.components[c];
        const int width = quarter ? from.heightInBlocks : from.widthInBlocks;
        const int height = quarter ? from.widthInBlocks : from.heightInBlocks;
        if (to.widthInBlocks != width || to.heightInBlocks != height) {
            *why = QStringLiteral("component %1 is %2 x %3 blocks").arg(c).arg(to.widthInBlocks)
                       .arg(to.heightInBlocks);
            return false;
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int u = 0; u < 8; ++u) {
                    for (int v = 0; v < 8; ++v) {
                        // A block moved with the picture; its frequencies
                        // swap on a quarter turn, and the odd ones along a
                        // reversed direction change sign.
                        int expected = 0;
                        if (orientation == 3) {
                            expected = from.at(from.widthInBlocks - 1 - x,
                                               from.heightInBlocks - 1 - y, u, v)
                                * ((u + v) % 2 ? -1 : 1);
                        } else if (orientation == 6) {
                            expected = from.at(y, from.heightInBlocks - 1 - x, v, u)
                                * (v % 2 ? -1 : 1);
                        } else {
                            expected = from.at(from.widthInBlocks - 1 - y, x, v, u)
                                * (u % 2 ? -1 : 1);
                        }
                        if (to.at(x, y, u, v) != expected) {
                            *why = QStringLiteral("component %1, block %2,%3, frequency %4,%5: "
                                                  "%6 where %7")
                                       .arg(c).arg(x).arg(y).arg(u).arg(v)
                                       .arg(to.at(x, y, u, v)).arg(expected);
                            return false;
                        }
                    }
                }
            }
        }
    }
    return true;
}

} // namespace

void tst_LosslessTurnImport::cleanup()
{
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(1024);
}

void tst_LosslessTurnImport::turnedWithoutLoss_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("grey");

    for (const int orientation : {3, 6, 8}) {
        QTest::addRow("%d, within the limit", orientation)
            << orientation << QSize(960, 720) << 1024 << false;
        QTest::addRow("%d, no limit", orientation) << orientation << QSize(720, 960) << 0 << false;
        QTest::addRow("%d, bytes kept", orientation)
            << orientation << QSize(960, 720) << -1 << false;
        QTest::addRow("%d, grey", orientation) << orientation << QSize(960, 720) << 1024 << true;
    }
}

void tst_LosslessTurnImport::turnedWithoutLoss()
{
    QFETCH(int, orientation);
    QFETCH(QSize, shown);
    QFETCH(int, limit);
    QFETCH(bool, grey);

    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("PXL_20240612.jpg"));
    const QImage upright = photoPixels(shown);
    QVERIFY(OrientedPhoto::writeJpeg(
        source, grey ? upright.convertToFormat(QImage::Format_Grayscale8) : upright, orientation));

    QSize storedSize;
    const QString stored = imported(source, site, &storedSize);
    QVERIFY(!stored.isEmpty());
    QCOMPARE(storedSize, shown);
    const double ratio = double(QFileInfo(stored).size()) / double(QFileInfo(source).size());
    QVERIFY2(ratio > 0.95 && ratio < 1.05, qPrintable(QString::number(ratio)));
    QCOMPARE(ImageOrientation::ofFile(stored), QImageIOHandler::TransformationNone);
    // The source's EXIF block is kept whole, the orientation set to 1.
    QFile storedFile(stored);
    QVERIFY(storedFile.open(QIODevice::ReadOnly));
    QVERIFY(storedFile.readAll().contains(OrientedPhoto::exifPayload(1)));
    // Its pixels as stored are the source's as the toolkit turns them.
    const QImage turnedSource = decoded(source, true);
    const QImage storedPixels = decoded(stored, false);
    QCOMPARE(storedPixels.size(), shown);
    QCOMPARE(turnedSource.size(), shown);
    // The decoder rounds a turned block's pixels a little differently: its
    // two passes over a block run in the other direction, and so does the
    // smoothing of the colours, sampled at half the size. Grey pixels then
    // differ by one level at most, coloured ones by up to 3, in a few
    // pixels; a second encoding, even at the highest quality, changes them
    // by up to 10.
    const int rounding = grey ? 1 : 3;
    QVERIFY2(largestDifference(storedPixels, turnedSource) <= rounding,
             qPrintable(QString::number(largestDifference(storedPixels, turnedSource))));
    QVERIFY2(meanDifference(storedPixels, turnedSource) < 0.25,
             qPrintable(QString::number(meanDifference(storedPixels, turnedSource))));
}

void tst_LosslessTurnImport::coefficientsAreTheSourcesTurned_data()
{
    QTest::addColumn<int>("orientation");
    for (const int orientation : {3, 6, 8})
        QTest::addRow("%d", orientation) << orientation;
}

// Lossless to the last coefficient: the stored file holds the source's
// own, only moved, whatever a decoder's rounding makes of them.
void tst_LosslessTurnImport::coefficientsAreTheSourcesTurned()
{
    QFETCH(int, orientation);

    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("PXL_20240613.jpg"));
    QVERIFY(OrientedPhoto::writeJpeg(source, photoPixels(QSize(960, 720)), orientation));
    QSize storedSize;
    const QString stored = imported(source, site, &storedSize);
    QVERIFY(!stored.isEmpty());

    const Coefficients before = readCoefficients(source);
    const Coefficients after = readCoefficients(stored);
    QCOMPARE(int(before.components.size()), 3);
    QString why;
    QVERIFY2(holdsTheSourceTurned(before, after, orientation, &why), qPrintable(why));
}

// The stored picture's last row of blocks is partial: turned a quarter,
// it would come first, and no decoder could show it so. Such a photo is
// decoded and encoded, upright all the same.
void tst_LosslessTurnImport::partialBlocksDecodedAndEncoded()
{
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("IMG_0042.JPG"));
    const QSize shown(722, 960);
    QVERIFY(OrientedPhoto::writeJpeg(source, photoPixels(shown), 6));

    QSize storedSize;
    const QString stored = imported(source, site, &storedSize);
    QVERIFY(!stored.isEmpty());
    QCOMPARE(storedSize, shown);
    QCOMPARE(ImageOrientation::ofFile(stored), QImageIOHandler::TransformationNone);
    const QImage storedPixels = decoded(stored, false);
    QCOMPARE(storedPixels.size(), shown);
    QVERIFY(largestDifference(storedPixels, decoded(source, true)) <= 16);
}

QUILLORA_TEST_MAIN(tst_LosslessTurnImport)
#include "tst_losslessturnimport.moc"
