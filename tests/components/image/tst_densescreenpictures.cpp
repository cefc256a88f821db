#include "components/image/imagesitefixture.h"

#include "support/imageprobe.h"
#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// An image component on a screen of two device pixels per pixel: its
// picture is read at the size of the component's inside in device pixels,
// and the view shows it at that resolution.
class tst_DenseScreenPictures : public QObject
{
    Q_OBJECT

public:
    // Before the application: the screen's density comes from the
    // environment, as a user's setting gives it.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void pictureReadAtTheScreensPixels();
};

void tst_DenseScreenPictures::pictureReadAtTheScreensPixels()
{
    ImageSite site;
    QVERIFY(photoLikePicture(QSize(3000, 2000))
                .save(site.imagesFolder() + QStringLiteral("camera.jpg"), "JPEG", 90));
    PageViewStandIn view;
    view.attachScene(&site.scene);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.devicePixelRatioF(), 2.0);

    TrelmDataImage data;
    data.geometry.pos = QPoint(20, 20);
    data.geometry.size = QSize(200, 100);
    data.roll_over.setImage(QStringLiteral("camera.jpg"));
    WysiwygComponent *item = site.addImage(data);
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    QVERIFY(module);
    QTRY_COMPARE(module->scaledImage().size(), QSize(400, 200));
    QCOMPARE(module->scaledImage().devicePixelRatio(), 2.0);
    QCOMPARE(module->composedImage().size(), QSize(400, 200));

    view.centerOn(item);
    QCoreApplication::processEvents();
    const QImage shown = view.viewport()->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    const QPoint corner = view.mapFromScene(QPointF(20, 20)) * 2;
    const QImage photo = QImage(site.imagesFolder() + QStringLiteral("camera.jpg"))
                             .scaled(QSize(400, 200), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanChannelDifference(shown.copy(QRect(corner, QSize(400, 200))), photo);
    QVERIFY2(difference < 3, qPrintable(QString::number(difference)));
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
}

QUILLORA_TEST_MAIN(tst_DenseScreenPictures)
#include "tst_densescreenpictures.moc"
