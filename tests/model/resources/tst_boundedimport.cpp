#include "model/resources/asyncimageinsertion.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"

#include "support/encodedjpeg.h"
#include "support/jpegframesize.h"
#include "support/orientedphoto.h"
#include "support/residentmemory.h"
#include "support/testprogram.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <cstdio>

// Pictures of a huge size, imported through the program's own import in a
// process that may not use more than 1 GB of address space: each is stored
// reduced, or refused with a warning naming it and its stated size; no
// allocation ever fails. A header that claims a size its data cannot fill
// (a few hundred bytes may claim 65500 × 65500) is refused from it, before
// any decoding, which would cost the time of a picture of that size, in
// no more memory than reading a header takes: whatever the file wraps the
// frame in (bytes libjpeg skips, padding that is no data of the frame) and
// however its data is coded.
class tst_BoundedImport : public QObject
{
    Q_OBJECT

private slots:
    void importedWithinTheBound_data();
    void importedWithinTheBound();
    void honestPicturesImportWhole_data();
    void honestPicturesImportWhole();
};

// The data of a picture: a small picture's under a header claiming the
// size, as a hostile file's, as it stands, progressive, after 9 stray
// bytes libjpeg skips, followed by 160 KB of zeros past its end, after
// 160 KB of comments, or coded arithmetically; or data that fills the
// whole frame.
enum class Data {
    Claimed,
    ClaimedProgressive,
    ClaimedAfterStrayBytes,
    ClaimedPaddedWithZeros,
    ClaimedPaddedWithComments,
    ClaimedArithmetic,
    Filled
};
Q_DECLARE_METATYPE(Data)

namespace {

const char ChildImportArgument[] = "--child-import";
constexpr rlim_t ChildAddressSpace = rlim_t(1) << 30;
// What refusing a picture from its header may take, beyond what the
// process held before: no decoding of its frame.
constexpr qint64 RefusalMemory = qint64(50) << 20;
constexpr int PaddingBytes = 160 * 1024;

// A JPEG whose header states width × height, with the EXIF orientation
// given (none for 0), holding data as data says.
QByteArray statingJpeg(int width, int height, int orientation, Data data)
{
    QByteArray encoded;
    if (data == Data::Filled) {
        encoded = JpegFrameSize::filled(width, height);
    } else {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(qRgb(90, 140, 200));
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        writer.setProgressiveScanWrite(data == Data::ClaimedProgressive);
        if (!writer.write(picture))
            return QByteArray();
        encoded = JpegFrameSize::stating(encoded, width, height);
    }
    switch (data) {
    case Data::ClaimedAfterStrayBytes:
        encoded = JpegFrameSize::withBeforeFrame(encoded, QByteArray("stray\x01\x02\x03\x04", 9));
        break;
    case Data::ClaimedPaddedWithZeros:
        encoded += QByteArray(PaddingBytes, '\0');
        break;
    case Data::ClaimedPaddedWithComments: {
        QByteArray comments;
        while (comments.size() < PaddingBytes)
            comments += JpegFrameSize::segment('\xFE', QByteArray(60000, 'c'));
        encoded = JpegFrameSize::withBeforeFrame(encoded, comments);
        break;
    }
    case Data::ClaimedArithmetic:
        encoded = JpegFrameSize::withFrameMarker(encoded, '\xC9');
        break;
    default:
        break;
    }
    if (encoded.isEmpty() || orientation == 0)
        return encoded;
    return encoded.left(2) + OrientedPhoto::app1Segment(OrientedPhoto::exifPayload(orientation))
        + encoded.mid(2);
}

// The child: imports the file under the address-space bound and prints
// "stored W H" or "failed", with the most memory the import took beyond
// what the process held before.
int importUnderBound(const QString &source, const QString &folder, int limit)
{
    const rlimit bound{ChildAddressSpace, ChildAddressSpace};
    if (setrlimit(RLIMIT_AS, &bound) != 0)
        return 2;
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
    AsyncImageInsertion insertion(nullptr, {}, nullptr);
    InfoInsertion info;
    info.sourcePath = source;
    info.virtualPath = QStringLiteral("Imports");
    info.targetFolder = folder + QLatin1Char('/');
    const qint64 before = residentMemoryBytes();
    const bool peakReset = resetResidentMemoryPeak();
    insertion.importImage(info);
    const qint64 growth = peakReset ? residentMemoryPeakBytes() - before : -1;
    if (info.loadFailed) {
        std::printf("failed %lld\n", static_cast<long long>(growth));
    } else {
        const QImage stored(info.destinationPath);
        std::printf("stored %d %d %d %d\n", info.width, info.height, stored.width(),
                    stored.height());
    }
    return 0;
}

} // namespace

void tst_BoundedImport::importedWithinTheBound_data()
{
    QTest::addColumn<QSize>("claimed");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("limit");
    QTest::addColumn<Data>("data");
    // The size stored; empty for a picture refused, past the decoding
    // bound or, unfilled, for its data.
    QTest::addColumn<QSize>("storedSize");

    const QSize refused(0, 0);
    for (const int orientation : {0, 6}) {
        QTest::addRow("20000 x 20000, orientation %d, reduced", orientation)
            << QSize(20000, 20000) << orientation << 1024 << Data::Filled << QSize(1024, 1024);
        QTest::addRow("65500 x 65500, orientation %d, reduced", orientation)
            << QSize(65500, 65500) << orientation << 1024 << Data::Filled << QSize(1023, 1023);
        QTest::addRow("20000 x 20000, orientation %d, no limit", orientation)
            << QSize(20000, 20000) << orientation << 0 << Data::Filled << refused;
        QTest::addRow("65500 x 65500, orientation %d, bytes kept", orientation)
            << QSize(65500, 65500) << orientation << -1 << Data::Filled << refused;
    }
    QTest::newRow("65500 x 4000, orientation 6, reduced")
        << QSize(65500, 4000) << 6 << 1024 << Data::Filled << QSize(253, 4143);
    // A few hundred bytes claiming a size within the bound, with any limit,
    // stored turned or not.
    for (const int orientation : {0, 6}) {
        for (const int limit : {1024, 0, -1}) {
            QTest::addRow("65481 x 1248 claimed, orientation %d, limit %d", orientation, limit)
                << QSize(65481, 1248) << orientation << limit << Data::Claimed << refused;
        }
        QTest::addRow("65481 x 1248 claimed, progressive, orientation %d", orientation)
            << QSize(65481, 1248) << orientation << 1024 << Data::ClaimedProgressive << refused;
    }
    QTest::newRow("20000 x 20000 claimed") << QSize(20000, 20000) << 0 << 1024 << Data::Claimed
                                           << refused;
    // The claim wrapped in what libjpeg reads past, or coded arithmetically.
    const QList<QPair<const char *, Data>> wrapped{
        {"9 stray bytes before the frame", Data::ClaimedAfterStrayBytes},
        {"160 KB of zeros after the end", Data::ClaimedPaddedWithZeros},
        {"160 KB of comments before the frame", Data::ClaimedPaddedWithComments},
        {"coded arithmetically", Data::ClaimedArithmetic}};
    for (const auto &[name, form] : wrapped) {
        for (const int orientation : {0, 6}) {
            for (const int limit : {1024, 0, -1}) {
                QTest::addRow("65481 x 1248 claimed, %s, orientation %d, limit %d", name,
                              orientation, limit)
                    << QSize(65481, 1248) << orientation << limit << form << refused;
            }
        }
    }
    // Its data fills a small frame: imported as it is.
    QTest::newRow("16 x 16") << QSize(16, 16) << 0 << 1024 << Data::Claimed << QSize(16, 16);
}

void tst_BoundedImport::importedWithinTheBound()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("The sanitizer reserves more address space than the bound gives.");
#endif
    QFETCH(QSize, claimed);
    QFETCH(int, orientation);
    QFETCH(int, limit);
    QFETCH(Data, data);
    QFETCH(QSize, storedSize);

    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("scan 2024.jpg"));
    const QByteArray bytes = statingJpeg(claimed.width(), claimed.height(), orientation, data);
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    QProcess child;
    // Each thread of the toolkit's pool (the smooth scaling of a large
    // picture starts them all) would otherwise reserve 64 MB of address
    // space for its own heap that it never uses: the bound is on what the
    // import takes, not on what the C library reserves.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("2"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                TestProgram::childArguments({QString::fromLatin1(ChildImportArgument), source,
                                             site.path(), QString::number(limit)}));
    QVERIFY(child.waitForFinished(240000));
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(errors));
    // Nothing was asked of the system that the bound refused.
    QVERIFY2(!errors.contains(QLatin1String("out of memory"), Qt::CaseInsensitive)
                 && !errors.contains(QLatin1String("Insufficient memory")),
             qPrintable(errors));

    const QString outcome = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    // As the header states it, shown upright.
    const QSize shown = orientation == 6 ? claimed.transposed() : claimed;
    if (storedSize.isEmpty()) {
        QVERIFY2(outcome.startsWith(QLatin1String("failed ")), qPrintable(outcome));
        // Told by the size it states, as it is shown, or by its frame's.
        const QSize told = data == Data::Filled ? shown : claimed;
        QVERIFY2(errors.contains(source)
                     && errors.contains(QStringLiteral("%1 × %2").arg(told.width()).arg(
                         told.height())),
                 qPrintable(errors));
        QCOMPARE(errors.contains(QStringLiteral("bytes of its image data can hold")),
                 data != Data::Filled);
        // Refused from the header: no more memory than a header's reading.
        const qint64 growth = outcome.mid(7).toLongLong();
        QVERIFY2(growth >= 0 && growth < RefusalMemory,
                 qPrintable(QStringLiteral("the refusal took %1 MB").arg(growth >> 20)));
    } else {
        QCOMPARE(outcome, QStringLiteral("stored %1 %2 %1 %2")
                              .arg(storedSize.width())
                              .arg(storedSize.height()));
    }
}

void tst_BoundedImport::honestPicturesImportWhole_data()
{
    // Pictures of every kind cameras, editors and converters write, with
    // the orientation named and the import limit: each imported at its
    // size, shown upright.
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QSize>("storedSize");
    const QSize size(640, 480);
    const QImage photo = EncodedJpeg::photoLike(size);
    const auto withExif = [](const QByteArray &jpeg, int orientation) {
        return jpeg.left(2) + OrientedPhoto::app1Segment(OrientedPhoto::exifPayload(orientation))
               + jpeg.mid(2);
    };
    EncodedJpeg::Form form;
    form.progressive = true;
    const QByteArray progressive = EncodedJpeg::encoded(photo, form);
    form.restartRows = 1;
    const QByteArray progressiveRestarts = EncodedJpeg::encoded(photo, form);
    form = EncodedJpeg::Form();
    form.restartInterval = 1;
    const QByteArray restarts = EncodedJpeg::encoded(photo, form);
    form = EncodedJpeg::Form();
    form.arithmetic = true;
    const QByteArray arithmetic = EncodedJpeg::encoded(photo, form);
    const QByteArray baseline = EncodedJpeg::encoded(photo, EncodedJpeg::Form());
    const QByteArray comments = JpegFrameSize::segment('\xFE', QByteArray(65000, 'c'));
    for (const int limit : {1024, 0, 320, -1}) {
        // A limit bounds the area: 320 × 320 pixels' worth.
        const QSize stored = limit == 320 ? QSize(369, 277) : size;
        QTest::addRow("progressive, limit %d", limit) << progressive << limit << stored;
        QTest::addRow("restart markers, limit %d", limit) << restarts << limit << stored;
        QTest::addRow("progressive with restart markers, limit %d", limit)
            << progressiveRestarts << limit << stored;
        QTest::addRow("coded arithmetically, limit %d", limit) << arithmetic << limit
                                                               << stored;
        QTest::addRow("EXIF and large comments, turned, limit %d", limit)
            << withExif(baseline.left(2) + comments.repeated(3) + baseline.mid(2), 6)
            << limit << stored.transposed();
        QTest::addRow("a stray byte before the frame, limit %d", limit)
            << JpegFrameSize::withBeforeFrame(baseline, QByteArray(1, '\0')) << limit
            << stored;
    }
}

void tst_BoundedImport::honestPicturesImportWhole()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(int, limit);
    QFETCH(QSize, storedSize);
    QVERIFY(!jpeg.isEmpty());
    QTemporaryDir sources;
    QTemporaryDir site;
    const QString source = sources.filePath(QStringLiteral("IMG_0001.JPG"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(jpeg), qint64(jpeg.size()));
    file.close();
    ApplicationSettings::instance().imageSettings()->setMaxImagesSizeImportation(limit);
    AsyncImageInsertion insertion(nullptr, {}, nullptr);
    InfoInsertion info;
    info.sourcePath = source;
    info.virtualPath = QStringLiteral("Imports");
    info.targetFolder = site.path() + QLatin1Char('/');
    insertion.importImage(info);
    QVERIFY2(!info.loadFailed, qPrintable(info.note));
    QCOMPARE(QSize(info.width, info.height), storedSize);
    QCOMPARE(QImage(info.destinationPath).size(), storedSize);
}

static int run_tst_boundedimport(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], ChildImportArgument) == 0) {
        QCoreApplication app(argc, argv);
        return importUnderBound(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                QString::fromLocal8Bit(argv[4]).toInt());
    }
    QCoreApplication app(argc, argv);
    tst_BoundedImport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_boundedimport)

#include "tst_boundedimport.moc"
