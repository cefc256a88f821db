#include "model/resources/asyncimageinsertion.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"
#include "core/foundation/imageorientation.h"

#include "support/encodedjpeg.h"
#include "support/orientedphoto.h"
#include "support/testprogram.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMap>
#include <QTemporaryDir>
#include <QRect>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <jpeglib.h>

// Phone photos whose orientation asks for a turn and that need no
// reduction, imported: each is stored turned by moving its coefficients,
// not encoded again, so it keeps its source's size and shows exactly the
// source's pixels turned, less the partial blocks of an edge that would
// come first. One that would lose more than that is encoded again at its
// source's quality.
class tst_LosslessTurnImport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void turnedWithoutLoss_data();
    void turnedWithoutLoss();
    void coefficientsAreTheSourcesTurned_data();
    void coefficientsAreTheSourcesTurned();
    void phoneSizesWithinTheirBytes_data();
    void phoneSizesWithinTheirBytes();
    void untrimmableEncodedAtTheSourcesQuality_data();
    void untrimmableEncodedAtTheSourcesQuality();

private:
    // The phone photo of stored × stored, made once for every row.
    QString phonePhoto(const QSize &stored);

    QTemporaryDir m_photos;
    QHash<QString, QString> m_phonePhotos;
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

// What the toolkit shows of the source turned, less the columns at its
// left and the rows at its top that the stored picture of size lacks.
QImage keptOfTurned(const QImage &turned, const QSize &size)
{
    return turned.copy(turned.width() - size.width(), turned.height() - size.height(),
                       size.width(), size.height());
}

// The JPEG of upright as a camera stores it for orientation, written by
// libjpeg with the colours sampled once for sampling.width() ×
// sampling.height() pixels.
bool writeSampledJpeg(const QString &path, const QImage &upright, int orientation,
                      const QSize &sampling, int quality)
{
    EncodedJpeg::Form form;
    form.quality = quality;
    form.sampling = sampling;
    const QByteArray encoded =
        EncodedJpeg::encoded(OrientedPhoto::storedPixels(upright, orientation), form);
    const QByteArray photo = encoded.left(2)
        + OrientedPhoto::app1Segment(OrientedPhoto::exifPayload(orientation)) + encoded.mid(2);
    QFile file(path);
    return !encoded.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(photo) == photo.size();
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
        // The steps its coefficients were quantized by, in natural order.
        std::vector<int> steps;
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
        kept.steps.assign(std::begin(table->quantval), std::end(table->quantval));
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
        // A partial block of the side that comes first is left out, with
        // the blocks of its sampling unit: two at most.
        if (to.widthInBlocks > width || to.widthInBlocks < width - 2
            || to.heightInBlocks > height || to.heightInBlocks < height - 2) {
            *why = QStringLiteral("component %1 is %2 x %3 blocks").arg(c).arg(to.widthInBlocks)
                       .arg(to.heightInBlocks);
            return false;
        }
        // The stored blocks that are kept.
        const int keptWidth = quarter ? to.heightInBlocks : to.widthInBlocks;
        const int keptHeight = quarter ? to.widthInBlocks : to.heightInBlocks;
        for (int y = 0; y < to.heightInBlocks; ++y) {
            for (int x = 0; x < to.widthInBlocks; ++x) {
                for (int u = 0; u < 8; ++u) {
                    for (int v = 0; v < 8; ++v) {
                        // A block moved with the picture; its frequencies
                        // swap on a quarter turn, and the odd ones along a
                        // reversed direction change sign.
                        int expected = 0;
                        if (orientation == 3) {
                            expected = from.at(keptWidth - 1 - x, keptHeight - 1 - y, u, v)
                                * ((u + v) % 2 ? -1 : 1);
                        } else if (orientation == 6) {
                            expected = from.at(y, keptHeight - 1 - x, v, u) * (v % 2 ? -1 : 1);
                        } else {
                            expected = from.at(keptWidth - 1 - y, x, v, u) * (u % 2 ? -1 : 1);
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
    QTest::addColumn<QSize>("storedSize");

    // The stored picture's last row or column of blocks is partial where
    // 722 and 962 pixels are not whole blocks: a half turn moves both to
    // the leading edges, a quarter turn one of them.
    const QMap<int, QSize> trimmed{{3, QSize(720, 960)}, {6, QSize(720, 962)},
                                   {8, QSize(722, 960)}};
    for (const int orientation : {3, 6, 8}) {
        QTest::addRow("%d, within the limit", orientation)
            << orientation << QSize(960, 720) << 1024 << false << QSize(960, 720);
        QTest::addRow("%d, no limit", orientation)
            << orientation << QSize(720, 960) << 0 << false << QSize(720, 960);
        QTest::addRow("%d, bytes kept", orientation)
            << orientation << QSize(960, 720) << -1 << false << QSize(960, 720);
        QTest::addRow("%d, grey", orientation)
            << orientation << QSize(960, 720) << 1024 << true << QSize(960, 720);
        QTest::addRow("%d, partial blocks trimmed", orientation)
            << orientation << QSize(722, 962) << 0 << false << trimmed.value(orientation);
        QTest::addRow("%d, partial blocks trimmed, bytes kept", orientation)
            << orientation << QSize(722, 962) << -1 << false << trimmed.value(orientation);
    }
    // Grey is sampled in blocks of 8 pixels: 2 of 722 and 962 are partial.
    QTest::newRow("6, grey, partial blocks trimmed")
        << 6 << QSize(722, 962) << 0 << true << QSize(720, 962);
}

void tst_LosslessTurnImport::turnedWithoutLoss()
{
    QFETCH(int, orientation);
    QFETCH(QSize, shown);
    QFETCH(int, limit);
    QFETCH(bool, grey);
    QFETCH(QSize, storedSize);

    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("PXL_20240612.jpg"));
    const QImage upright = photoPixels(shown);
    QVERIFY(OrientedPhoto::writeJpeg(
        source, grey ? upright.convertToFormat(QImage::Format_Grayscale8) : upright, orientation));

    QSize importedSize;
    const QString stored = imported(source, site, &importedSize);
    QVERIFY(!stored.isEmpty());
    QCOMPARE(importedSize, storedSize);
    const double ratio = double(QFileInfo(stored).size()) / double(QFileInfo(source).size());
    QVERIFY2(ratio > 0.95 && ratio < 1.05, qPrintable(QString::number(ratio)));
    QCOMPARE(ImageOrientation::ofFile(stored), QImageIOHandler::TransformationNone);
    // The source's EXIF block is kept whole, the orientation set to 1.
    QFile storedFile(stored);
    QVERIFY(storedFile.open(QIODevice::ReadOnly));
    QVERIFY(storedFile.readAll().contains(OrientedPhoto::exifPayload(1)));
    // Its pixels as stored are the source's as the toolkit turns them, less
    // what was left out at the left and top.
    const QImage turnedSource = decoded(source, true);
    const QImage storedPixels = decoded(stored, false);
    QCOMPARE(storedPixels.size(), storedSize);
    QCOMPARE(turnedSource.size(), shown);
    const QImage kept = keptOfTurned(turnedSource, storedSize);
    // The decoder rounds a turned block's pixels a little differently: its
    // two passes over a block run in the other direction, and so does the
    // smoothing of the colours, sampled at half the size. Grey pixels then
    // differ by one level at most, coloured ones by up to 3, in a few
    // pixels; a second encoding, even at the highest quality, changes them
    // by up to 10.
    const int rounding = grey ? 1 : 3;
    QVERIFY2(largestDifference(storedPixels, kept) <= rounding,
             qPrintable(QString::number(largestDifference(storedPixels, kept))));
    QVERIFY2(meanDifference(storedPixels, kept) < 0.25,
             qPrintable(QString::number(meanDifference(storedPixels, kept))));
}

void tst_LosslessTurnImport::coefficientsAreTheSourcesTurned_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("shown");
    for (const int orientation : {3, 6, 8}) {
        QTest::addRow("%d", orientation) << orientation << QSize(960, 720);
        QTest::addRow("%d, partial blocks trimmed", orientation) << orientation << QSize(962, 722);
    }
}

// Lossless to the last coefficient: the stored file holds the source's
// own, only moved, whatever a decoder's rounding makes of them.
void tst_LosslessTurnImport::coefficientsAreTheSourcesTurned()
{
    QFETCH(int, orientation);
    QFETCH(QSize, shown);

    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(0);
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("PXL_20240613.jpg"));
    QVERIFY(OrientedPhoto::writeJpeg(source, photoPixels(shown), orientation));
    QSize storedSize;
    const QString stored = imported(source, site, &storedSize);
    QVERIFY(!stored.isEmpty());

    const Coefficients before = readCoefficients(source);
    const Coefficients after = readCoefficients(stored);
    QCOMPARE(int(before.components.size()), 3);
    QString why;
    QVERIFY2(holdsTheSourceTurned(before, after, orientation, &why), qPrintable(why));
}

QString tst_LosslessTurnImport::phonePhoto(const QSize &stored)
{
    const QString key = QStringLiteral("%1x%2").arg(stored.width()).arg(stored.height());
    if (!m_phonePhotos.contains(key)) {
        const QString path = m_photos.filePath(QStringLiteral("PXL_%1.jpg").arg(key));
        // Stored landscape, shown upright a quarter turn clockwise.
        if (!OrientedPhoto::writeJpeg(path, photoPixels(stored.transposed()), 6))
            return QString();
        m_phonePhotos.insert(key, path);
    }
    return m_phonePhotos.value(key);
}

void tst_LosslessTurnImport::phoneSizesWithinTheirBytes_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("storedSize");

    // The sizes phones save, 4:2:0 in blocks of 16 pixels: 3000 and 3060
    // rows are not whole blocks, and turned they would come first.
    QTest::newRow("4032 x 3024") << QSize(4032, 3024) << QSize(3024, 4032);
    QTest::newRow("4000 x 3000") << QSize(4000, 3000) << QSize(2992, 4000);
    QTest::newRow("4624 x 3472") << QSize(4624, 3472) << QSize(3472, 4624);
    QTest::newRow("3264 x 2448") << QSize(3264, 2448) << QSize(2448, 3264);
    QTest::newRow("4080 x 3060") << QSize(4080, 3060) << QSize(3056, 4080);
}

// Imported with no reduction, by either setting that asks for none, a
// photo of each size is stored upright within its source's bytes, with
// its source's pixels.
void tst_LosslessTurnImport::phoneSizesWithinTheirBytes()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, storedSize);

    const QString source = phonePhoto(stored);
    QVERIFY(!source.isEmpty());
    QByteArray first;
    for (const int limit : {0, -1}) {
        ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
        QTemporaryDir folder;
        QSize importedSize;
        const QString path = imported(source, folder, &importedSize);
        QVERIFY(!path.isEmpty());
        QCOMPARE(importedSize, storedSize);
        QCOMPARE(ImageOrientation::ofFile(path), QImageIOHandler::TransformationNone);
        const double ratio = double(QFileInfo(path).size()) / double(QFileInfo(source).size());
        QVERIFY2(ratio > 0.95 && ratio <= 1.05, qPrintable(QString::number(ratio)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (first.isEmpty()) {
            first = file.readAll();
            const QImage storedPixels = decoded(path, false);
            QCOMPARE(storedPixels.size(), storedSize);
            const QImage kept = keptOfTurned(decoded(source, true), storedSize);
            // Where the left edge lost its partial blocks, the decoder
            // smooths the colours of the column now first with its own,
            // not with the one left out: one level more there.
            const int edge = storedSize.width() < stored.height() ? 1 : 0;
            const QRect inside(edge, 0, storedSize.width() - edge, storedSize.height());
            QVERIFY2(largestDifference(storedPixels.copy(inside), kept.copy(inside)) <= 3,
                     qPrintable(QString::number(
                         largestDifference(storedPixels.copy(inside), kept.copy(inside)))));
            QVERIFY2(largestDifference(storedPixels, kept) <= 3 + edge,
                     qPrintable(QString::number(largestDifference(storedPixels, kept))));
            QVERIFY2(meanDifference(storedPixels, kept) < 0.25,
                     qPrintable(QString::number(meanDifference(storedPixels, kept))));
        } else {
            // The same turn whichever setting asked for no reduction.
            QVERIFY(file.readAll() == first);
        }
    }
}

void tst_LosslessTurnImport::untrimmableEncodedAtTheSourcesQuality_data()
{
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("sampling");
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("limit");

    // Colours sampled once for 4 × 1 pixels: blocks of 32 pixels, of which
    // 18 would have to go, and more than a hundredth.
    const QSize wide(4, 1);
    for (const int quality : {90, 75})
        QTest::addRow("blocks of 32 pixels, quality %d", quality)
            << QSize(600, 1010) << 8 << wide << quality << 0;
    QTest::newRow("blocks of 32 pixels, bytes kept") << QSize(600, 1010) << 8 << wide << 90 << -1;
    // Turned, the 6 rows of a strip would be one partial block.
    QTest::newRow("a strip below one block") << QSize(6, 720) << 6 << QSize(2, 2) << 90 << 0;
    // 12 of 60 rows would go: a fifth of the picture.
    QTest::newRow("a small photo, a fifth partial") << QSize(60, 80) << 6 << QSize(2, 2) << 90
                                                    << 0;
    // Past the best quality worth storing: stored at that one.
    QTest::newRow("quality 100") << QSize(600, 1010) << 8 << wide << 100 << 0;
}

// A photo whose partial blocks are more than can go unseen is decoded and
// encoded once, at its source's quality: about its source's size, with its
// pixels, upright.
void tst_LosslessTurnImport::untrimmableEncodedAtTheSourcesQuality()
{
    QFETCH(QSize, shown);
    QFETCH(int, orientation);
    QFETCH(QSize, sampling);
    QFETCH(int, quality);
    QFETCH(int, limit);

    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("IMG_0042.JPG"));
    QVERIFY(writeSampledJpeg(source, photoPixels(shown), orientation, sampling, quality));

    QSize storedSize;
    const QString stored = imported(source, site, &storedSize);
    QVERIFY(!stored.isEmpty());
    QCOMPARE(storedSize, shown);
    QCOMPARE(ImageOrientation::ofFile(stored), QImageIOHandler::TransformationNone);
    const QImage storedPixels = decoded(stored, false);
    QCOMPARE(storedPixels.size(), shown);
    // Encoded again at its quality, grainy pixels move by about 3 levels on
    // average; a picture shown otherwise turned differs by tens.
    const QImage turnedSource = decoded(source, true);
    QVERIFY2(meanDifference(storedPixels, turnedSource) < 5,
             qPrintable(QString::number(meanDifference(storedPixels, turnedSource))));

    const std::vector<int> sourceTable = readCoefficients(source).components.at(0).steps;
    const std::vector<int> storedTable = readCoefficients(stored).components.at(0).steps;
    QCOMPARE(int(storedTable.size()), 64);
    const double ratio = double(QFileInfo(stored).size()) / double(QFileInfo(source).size());
    if (quality < 100) {
        // The source's own tables: its quality.
        QVERIFY(storedTable == sourceTable);
        QVERIFY2(ratio <= 1.05, qPrintable(QString::number(ratio)));
    } else {
        // Not all steps of 1, as at quality 100.
        QVERIFY(*std::max_element(storedTable.begin(), storedTable.end()) > 1);
        QVERIFY2(ratio < 0.9, qPrintable(QString::number(ratio)));
    }
}

QUILLORA_TEST_MAIN(tst_LosslessTurnImport)
#include "tst_losslessturnimport.moc"
