#include "components/image/asynchronousimageloader.h"
#include "components/image/scaledpicturecache.h"

#include "support/imageprobe.h"
#include "support/testprogram.h"

#include <QImageReader>
#include <QtTest>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <memory>

namespace {

// The file's JPEG data with an EXIF orientation tag (6: turned a quarter
// clockwise) in front, as cameras write it.
bool addOrientation(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray jpeg = file.readAll();
    QByteArray tiff("II*\0", 4);
    const auto append16 = [&tiff](quint16 value) {
        tiff.append(char(value & 0xff)).append(char(value >> 8));
    };
    const auto append32 = [&](quint32 value) {
        append16(quint16(value & 0xffff));
        append16(quint16(value >> 16));
    };
    append32(8);
    append16(1);
    append16(0x0112);
    append16(3);
    append32(1);
    append16(6);
    append16(0);
    append32(0);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xff));
    segment.append(payload);
    file.seek(0);
    return file.write(jpeg.left(2) + segment + jpeg.mid(2)) > 0;
}

} // namespace

// The pictures of the page editor read at the size they are shown: the
// reader's sizes and the picture it keeps, and the cache that shares one
// copy per file and size and reads a few files at a time.
class tst_ScaledPictureCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void readAtTheShownSize_data();
    void readAtTheShownSize();
    void scaledReadKeepsThePicture();
    void orientationAsTheWholeFileShowsIt();

    void oneCopyPerFileAndSize();
    void unheldCopiesAreDropped();
    void replacedFileIsReadAgain();
    void fewFilesReadAtOnce();
    void goneReceiverGetsNothing();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Asks the cache and waits for the answer.
    QImage requested(const QString &file, const QSize &shown, qreal scale, QObject *context);

    QTemporaryDir m_dir;
};

void tst_ScaledPictureCache::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(photoLikePicture(QSize(3000, 2000)).save(path(QStringLiteral("camera.jpg")), "JPEG", 90));
    QVERIFY(photoLikePicture(QSize(160, 120)).save(path(QStringLiteral("small.jpg")), "JPEG", 90));
    QVERIFY(photoLikePicture(QSize(640, 480)).save(path(QStringLiteral("photo.png")), "PNG"));
    QVERIFY(photoLikePicture(QSize(300, 100)).save(path(QStringLiteral("turned.jpg")), "JPEG", 95));
    QVERIFY(addOrientation(path(QStringLiteral("turned.jpg"))));
}

void tst_ScaledPictureCache::cleanup()
{
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    QTRY_COMPARE(ScaledPictureCache::instance().readsRunning(), 0);
}

QImage tst_ScaledPictureCache::requested(const QString &file, const QSize &shown, qreal scale,
                                         QObject *context)
{
    QImage received;
    bool arrived = false;
    ScaledPictureCache::instance().request(path(file), shown, scale, context,
                                           [&](const QImage &picture) {
                                               received = picture;
                                               arrived = true;
                                           });
    if (!QTest::qWaitFor([&] { return arrived; }, 10000))
        qWarning("no picture of %s arrived", qPrintable(file));
    return received;
}

void tst_ScaledPictureCache::readAtTheShownSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("ratio");
    QTest::newRow("camera photo") << "camera.jpg" << QSize(200, 100) << 1.0 << QSize(200, 100) << 1.0;
    QTest::newRow("camera photo, dense screen")
        << "camera.jpg" << QSize(200, 100) << 2.0 << QSize(400, 200) << 2.0;
    QTest::newRow("stretched across") << "camera.jpg" << QSize(180, 50) << 1.0 << QSize(180, 50) << 1.0;
    // A file holds no finer picture than its own pixels.
    QTest::newRow("finer than the file")
        << "camera.jpg" << QSize(1200, 1000) << 4.0 << QSize(2400, 2000) << 2.0;
    QTest::newRow("small file shown larger")
        << "small.jpg" << QSize(180, 50) << 2.0 << QSize(180, 50) << 1.0;
    QTest::newRow("png") << "photo.png" << QSize(100, 75) << 1.5 << QSize(150, 113) << 1.5;
    QTest::newRow("whole file") << "photo.png" << QSize() << 1.0 << QSize(640, 480) << 1.0;
}

void tst_ScaledPictureCache::readAtTheShownSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, shown);
    QFETCH(double, scale);
    QFETCH(QSize, pixels);
    QFETCH(double, ratio);
    const QImage picture = AsynchronousImageLoader::read(path(file), shown, scale);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
}

// Read at the size shown, the picture is the one the whole file scaled
// down shows: no detail lost beyond the smoothing of the scaling itself.
void tst_ScaledPictureCache::scaledReadKeepsThePicture()
{
    const QImage whole(path(QStringLiteral("camera.jpg")));
    for (const QSize &shown : {QSize(200, 100), QSize(400, 300), QSize(1000, 700)}) {
        const QImage expected = whole.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage read = AsynchronousImageLoader::read(path(QStringLiteral("camera.jpg")), shown, 1);
        const double difference = meanChannelDifference(read, expected);
        QVERIFY2(difference < 1, qPrintable(QStringLiteral("%1x%2: %3")
                                                .arg(shown.width())
                                                .arg(shown.height())
                                                .arg(difference)));
    }
}

void tst_ScaledPictureCache::orientationAsTheWholeFileShowsIt()
{
    // The whole file as its orientation shows it, by the toolkit's own
    // reading of the orientation: turned upright, 100 x 300.
    QImageReader reader(path(QStringLiteral("turned.jpg")));
    reader.setAutoTransform(true);
    const QImage whole = reader.read();
    QCOMPARE(whole.size(), QSize(100, 300));
    const QImage read = AsynchronousImageLoader::read(path(QStringLiteral("turned.jpg")),
                                                      QSize(150, 50), 1);
    QCOMPARE(read.size(), QSize(150, 50));
    const QImage expected =
        whole.scaled(QSize(150, 50), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(meanChannelDifference(read, expected) < 4, qPrintable(QString::number(meanChannelDifference(read, expected))));
}

void tst_ScaledPictureCache::oneCopyPerFileAndSize()
{
    QObject context;
    ScaledPictureCache &cache = ScaledPictureCache::instance();
    const QImage first = requested(QStringLiteral("camera.jpg"), QSize(200, 100), 1, &context);
    QVERIFY(!first.isNull());
    // Held: the next ask reads nothing and gets the same pixels.
    QImage second;
    cache.request(path(QStringLiteral("camera.jpg")), QSize(200, 100), 1, &context,
                  [&second](const QImage &picture) { second = picture; });
    QCOMPARE(cache.readsRunning(), 0);
    QTRY_VERIFY(!second.isNull());
    QCOMPARE(second.constBits(), first.constBits());
    // Another size is another copy.
    const QImage larger = requested(QStringLiteral("camera.jpg"), QSize(300, 150), 1, &context);
    QCOMPARE(larger.size(), QSize(300, 150));
    QVERIFY(larger.constBits() != first.constBits());

    // Asked for twice before it is read, it is read once.
    QImage a;
    QImage b;
    cache.request(path(QStringLiteral("photo.png")), QSize(64, 48), 1, &context,
                  [&a](const QImage &picture) { a = picture; });
    cache.request(path(QStringLiteral("photo.png")), QSize(64, 48), 1, &context,
                  [&b](const QImage &picture) { b = picture; });
    QCOMPARE(cache.readsRunning(), 1);
    QTRY_VERIFY(!a.isNull() && !b.isNull());
    QCOMPARE(a.constBits(), b.constBits());
}

void tst_ScaledPictureCache::unheldCopiesAreDropped()
{
    QObject context;
    ScaledPictureCache &cache = ScaledPictureCache::instance();
    QImage held = requested(QStringLiteral("small.jpg"), QSize(80, 60), 1, &context);
    QVERIFY(!held.isNull());
    // Held: asked for again, it is not read again.
    cache.request(path(QStringLiteral("small.jpg")), QSize(80, 60), 1, &context,
                  [](const QImage &) {});
    QCOMPARE(cache.readsRunning(), 0);
    held = QImage();
    QCoreApplication::processEvents();
    // Nobody holds it any more: once the events of the moment have run,
    // only what is held stays, and the file is read anew when asked for.
    const QImage other = requested(QStringLiteral("photo.png"), QSize(10, 10), 1, &context);
    QVERIFY(!other.isNull());
    QCoreApplication::processEvents();
    QCOMPARE(cache.entryCount(), 1);
    cache.request(path(QStringLiteral("small.jpg")), QSize(80, 60), 1, &context,
                  [](const QImage &) {});
    QCOMPARE(cache.readsRunning(), 1);
}

void tst_ScaledPictureCache::replacedFileIsReadAgain()
{
    QObject context;
    const QString name = QStringLiteral("replaced.png");
    QImage red(QSize(40, 40), QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path(name)));
    const QImage first = requested(name, QSize(20, 20), 1, &context);
    QCOMPARE(first.pixelColor(10, 10), QColor(Qt::red));
    // Another picture under the same name, stamped later.
    QImage blue(QSize(40, 50), QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(path(name)));
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    const QImage second = requested(name, QSize(20, 20), 1, &context);
    QCOMPARE(second.pixelColor(10, 10), QColor(Qt::blue));
    QCOMPARE(first.pixelColor(10, 10), QColor(Qt::red));
}

void tst_ScaledPictureCache::fewFilesReadAtOnce()
{
    QObject context;
    ScaledPictureCache &cache = ScaledPictureCache::instance();
    QList<QSize> sizes;
    int arrived = 0;
    int mostRunning = 0;
    for (int i = 0; i < 12; ++i) {
        cache.request(path(QStringLiteral("camera.jpg")), QSize(100 + i, 50), 1, &context,
                      [&](const QImage &picture) {
                          mostRunning = std::max(mostRunning, cache.readsRunning());
                          sizes.append(picture.size());
                          ++arrived;
                      });
        mostRunning = std::max(mostRunning, cache.readsRunning());
    }
    QCOMPARE(cache.readsRunning(), ScaledPictureCache::MaximumReads);
    QTRY_COMPARE_WITH_TIMEOUT(arrived, 12, 20000);
    QCOMPARE(mostRunning, ScaledPictureCache::MaximumReads);
    for (int i = 0; i < 12; ++i)
        QVERIFY(sizes.contains(QSize(100 + i, 50)));
}

void tst_ScaledPictureCache::goneReceiverGetsNothing()
{
    ScaledPictureCache &cache = ScaledPictureCache::instance();
    int calls = 0;
    {
        QObject context;
        // More than are read at once: the last ones wait their turn, and go
        // unread with their receiver.
        for (int i = 0; i < 6; ++i) {
            cache.request(path(QStringLiteral("camera.jpg")), QSize(90, 40 + i), 1, &context,
                          [&calls](const QImage &) { ++calls; });
        }
    }
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    QObject later;
    requested(QStringLiteral("small.jpg"), QSize(5, 5), 1, &later);
    QCOMPARE(calls, 0);
    // What was read for it, and what waited, is gone.
    QCoreApplication::processEvents();
    cache.request(path(QStringLiteral("small.jpg")), QSize(6, 6), 1, &later, [](const QImage &) {});
    QCOMPARE(cache.entryCount(), 1);
}

QUILLORA_TEST_MAIN(tst_ScaledPictureCache)
#include "tst_scaledpicturecache.moc"
