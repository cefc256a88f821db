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
    return reader.read();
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

    for (const int orientation : {3, 6, 8}) {
        QTest::addRow("%d, within the limit", orientation)
            << orientation << QSize(960, 720) << 1024;
        QTest::addRow("%d, no limit", orientation) << orientation << QSize(720, 960) << 0;
        QTest::addRow("%d, bytes kept", orientation) << orientation << QSize(960, 720) << -1;
    }
}

void tst_LosslessTurnImport::turnedWithoutLoss()
{
    QFETCH(int, orientation);
    QFETCH(QSize, shown);
    QFETCH(int, limit);

    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("PXL_20240612.jpg"));
    QVERIFY(OrientedPhoto::writeJpeg(source, photoPixels(shown), orientation));

    AsyncImageInsertion insertion(nullptr, {}, nullptr);
    InfoInsertion info;
    info.sourcePath = source;
    info.virtualPath = QStringLiteral("Imports");
    info.targetFolder = site.path() + QStringLiteral("/images/");
    insertion.importImage(info);
    QVERIFY(!info.loadFailed);
    QCOMPARE(QSize(info.width, info.height), shown);

    const QString stored = info.destinationPath;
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
    // The decoder rounds a turned block's pixels a little differently (its
    // two passes over a block, and the smoothing of the colours, run in
    // the other direction): up to 3 levels in a few pixels. A second
    // encoding, even at the highest quality, changes them by up to 10.
    QVERIFY2(largestDifference(storedPixels, turnedSource) <= 3,
             qPrintable(QString::number(largestDifference(storedPixels, turnedSource))));
    QVERIFY2(meanDifference(storedPixels, turnedSource) < 0.25,
             qPrintable(QString::number(meanDifference(storedPixels, turnedSource))));
}

QUILLORA_TEST_MAIN(tst_LosslessTurnImport)
#include "tst_losslessturnimport.moc"
