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

#include <cstdlib>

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
