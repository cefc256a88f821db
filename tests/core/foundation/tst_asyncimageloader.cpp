#include "core/foundation/asyncimageloader.h"
#include "support/orientedphoto.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The keys of the loaded() signals received, in order.
QStringList loadedKeys(const QSignalSpy &spy)
{
    QStringList keys;
    for (const QList<QVariant> &arguments : spy)
        keys.append(arguments.at(0).toString());
    return keys;
}

} // namespace

class tst_AsyncImageLoader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    AsyncImageLoaderRequest request(const QString &key, const QString &file,
                                    const QSize &size = QSize(-1, -1)) const
    {
        AsyncImageLoaderRequest result;
        result.key = key;
        result.filePath = m_dir.filePath(file);
        result.size = size;
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(TestFiles::gradientImage(QSize(200, 100)).save(m_dir.filePath("wide.png")));
        QVERIFY(TestFiles::gradientImage(QSize(60, 60)).save(m_dir.filePath("square.jpg")));
        QVERIFY(TestFiles::writeText(m_dir.filePath("not-an-image.png"), "plain text"));
        // A portrait photo a camera stored sideways, 400 x 300.
        QVERIFY(OrientedPhoto::writeJpeg(m_dir.filePath("camera.jpg"),
                                         OrientedPhoto::quarters(QSize(300, 400)), 6));
    }

    void loadsInOrderSkippingUnreadable_data()
    {
        QTest::addColumn<bool>("threaded");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expectedKeys");
        QTest::addColumn<int>("finishedSignals");
        const QStringList threeWithMissing{"wide.png", "gone.png", "square.jpg"};
        QTest::newRow("threaded, second missing")
            << true << threeWithMissing << QStringList{"k0", "k2"} << 1;
        QTest::newRow("in GUI thread, second missing")
            << false << threeWithMissing << QStringList{"k0", "k2"} << 1;
        QTest::newRow("not an image")
            << true << QStringList{"not-an-image.png", "wide.png"} << QStringList{"k1"} << 1;
        QTest::newRow("same file twice keeps both keys")
            << true << QStringList{"wide.png", "wide.png"} << QStringList{"k0", "k1"} << 1;
        QTest::newRow("threaded, empty list") << true << QStringList() << QStringList() << 1;
        QTest::newRow("in GUI thread, empty list") << false << QStringList() << QStringList() << 0;
    }

    void loadsInOrderSkippingUnreadable()
    {
        QFETCH(bool, threaded);
        QFETCH(QStringList, files);
        QFETCH(QStringList, expectedKeys);
        QFETCH(int, finishedSignals);

        AsyncImageLoader loader;
        QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
        QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
        QVector<AsyncImageLoaderRequest> requests;
        for (int i = 0; i < files.size(); ++i)
            requests.append(request("k" + QString::number(i), files.at(i)));
        loader.load(requests, threaded);
        if (finishedSignals > 0) {
            QTRY_COMPARE(finished.count(), finishedSignals);
        } else {
            // Nothing is due: give the event loop a few turns to be sure.
            QTest::qWait(100);
            QCOMPARE(finished.count(), 0);
        }
        QCOMPARE(loadedKeys(loaded), expectedKeys);
        for (const QList<QVariant> &arguments : loaded)
            QVERIFY(!arguments.at(1).value<QImage>().isNull());
    }

    void imageComesAtRequestedSize()
    {
        AsyncImageLoader loader;
        QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
        loader.load({request("wide", "wide.png", QSize(100, 80))}, true);
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().at(1).value<QImage>().size(), QSize(100, 50));
    }

    void requestShapesTheImage_data()
    {
        QTest::addColumn<bool>("threaded");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("aspectRatioMode");
        QTest::addColumn<QRectF>("crop");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("expected");
        for (const bool threaded : {true, false}) {
            const QByteArray mode = threaded ? "threaded, " : "in GUI thread, ";
            QTest::newRow(mode + "own size") << threaded << QSize(-1, -1) << 1 << QRectF() << 0
                                             << QSize(200, 100);
            QTest::newRow(mode + "stretched") << threaded << QSize(50, 50) << 0 << QRectF() << 0
                                              << QSize(50, 50);
            QTest::newRow(mode + "fitted") << threaded << QSize(50, 50) << 1 << QRectF() << 0
                                           << QSize(50, 25);
            QTest::newRow(mode + "filled and cropped")
                << threaded << QSize(50, 50) << 2 << QRectF() << 0 << QSize(50, 50);
            QTest::newRow(mode + "never enlarged") << threaded << QSize(400, 400) << 1 << QRectF()
                                                   << 0 << QSize(200, 100);
            // Turning follows the bringing to a target size.
            QTest::newRow(mode + "turned") << threaded << QSize(200, 100) << 1 << QRectF() << 90
                                           << QSize(100, 200);
        }
    }

    void requestShapesTheImage()
    {
        QFETCH(bool, threaded);
        QFETCH(QSize, size);
        QFETCH(int, aspectRatioMode);
        QFETCH(QRectF, crop);
        QFETCH(int, rotation);
        QFETCH(QSize, expected);
        AsyncImageLoader loader;
        QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
        QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
        AsyncImageLoaderRequest wide = request("wide", "wide.png", size);
        wide.aspectRatioMode = aspectRatioMode;
        wide.crop = crop;
        wide.rotation = rotation;
        loader.load({wide}, threaded);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().at(1).value<QImage>().size(), expected);
    }

    void cameraPhotoComesUprightThenTurned_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QList<int>>("quarters");
        QTest::newRow("as taken") << 0 << QSize(75, 100) << QList<int>({0, 1, 2, 3});
        // The user's turn comes after the one the photo asks for.
        QTest::newRow("turned by the user") << 90 << QSize(100, 75) << QList<int>({2, 0, 3, 1});
    }

    void cameraPhotoComesUprightThenTurned()
    {
        QFETCH(int, rotation);
        QFETCH(QSize, expected);
        QFETCH(QList<int>, quarters);
        AsyncImageLoader loader;
        QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
        AsyncImageLoaderRequest photo = request("camera", "camera.jpg", QSize(100, 100));
        photo.aspectRatioMode = Qt::KeepAspectRatio;
        photo.rotation = rotation;
        loader.load({photo}, true);
        QTRY_COMPARE(loaded.count(), 1);
        const QImage image = loaded.first().at(1).value<QImage>();
        QCOMPARE(image.size(), expected);
        QCOMPARE(OrientedPhoto::quartersShown(image), quarters);
    }

    void stopWhileIdleReturnsAtOnce()
    {
        AsyncImageLoader loader;
        QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
        loader.stop();
        QTest::qWait(20);
        QCOMPARE(finished.count(), 0);
    }

    void stopBeforeGuiThreadPassLoadsNothing()
    {
        AsyncImageLoader loader;
        QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
        QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
        loader.load({request("a", "wide.png"), request("b", "square.jpg")}, false);
        loader.stop();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(loaded.count(), 0);
    }

    void stopDropsTheRunningImageAndTheRest()
    {
        AsyncImageLoader loader;
        QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
        QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
        loader.load({request("a", "wide.png"), request("b", "square.jpg"), request("c", "wide.png")},
                    true);
        loader.stop();
        QVERIFY(!loader.isRunning());
        QTRY_COMPARE(finished.count(), 1);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(loaded.count(), 0);
    }

    void loadAfterStopStartsAfresh()
    {
        AsyncImageLoader loader;
        QSignalSpy loaded(&loader, &AsyncImageLoader::loaded);
        QSignalSpy finished(&loader, &AsyncImageLoader::loadingFinished);
        loader.load({request("old1", "wide.png"), request("old2", "wide.png")}, true);
        loader.stop();
        // A new list before the end of the stopped run has been taken.
        loader.load({request("new1", "square.jpg"), request("new2", "wide.png")}, true);
        QTRY_VERIFY(loadedKeys(loaded).contains("new2"));
        QTest::qWait(50);
        QCOMPARE(loadedKeys(loaded), (QStringList{"new1", "new2"}));
        QCOMPARE(finished.count(), 1);
    }

    void destroyedDuringRunEmitsNothing()
    {
        auto *loader = new AsyncImageLoader;
        QSignalSpy loaded(loader, &AsyncImageLoader::loaded);
        loader->load({request("a", "wide.png"), request("b", "wide.png")}, true);
        delete loader;
        QTest::qWait(50);
        QCOMPARE(loaded.count(), 0);
    }
};

QUILLORA_TEST_MAIN(tst_AsyncImageLoader)
#include "tst_asyncimageloader.moc"
