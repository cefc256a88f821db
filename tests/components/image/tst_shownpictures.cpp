#include "components/image/imagesitefixture.h"

#include "support/imageprobe.h"
#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

TrelmDataImage imageAt(const QPoint &at, const QSize &size, const QString &picture, int border = 0)
{
    TrelmDataImage data;
    data.geometry.pos = at;
    data.geometry.size = size;
    data.roll_over.setImage(picture);
    data.background.border_size = border;
    return data;
}

} // namespace

// The pictures of image components in a page view, as the editor shows
// them: read at the size of the component's inside, in the device pixels
// of the view (its screen and its zoom), one copy shared by the components
// showing one file at one size, and read again when the component grows
// or the zoom shows it finer.
class tst_ShownPictures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readAtTheInsideSize();
    void componentsShowingOneFileShareOneCopy();
    void enlargedComponentReadsALargerCopy();
    void zoomAsksForAFinerCopy();

private:
    // The picture of the component once its latest load has arrived.
    static bool arrived(TrelmModuleImage *module, const QSize &pixels)
    {
        return QTest::qWaitFor([&] { return module->scaledImage().size() == pixels; }, 10000);
    }

    std::unique_ptr<ImageSite> m_site;
    std::unique_ptr<PageViewStandIn> m_view;
};

void tst_ShownPictures::init()
{
    m_site = std::make_unique<ImageSite>();
    QVERIFY(photoLikePicture(QSize(3000, 2000))
                .save(m_site->imagesFolder() + QStringLiteral("camera.jpg"), "JPEG", 90));
    m_view = std::make_unique<PageViewStandIn>();
    m_view->attachScene(&m_site->scene);
    m_view->resize(800, 600);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_ShownPictures::cleanup()
{
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    m_view.reset();
    m_site.reset();
}

void tst_ShownPictures::readAtTheInsideSize()
{
    WysiwygComponent *item = m_site->addImage(
        imageAt(QPoint(20, 20), QSize(200, 100), QStringLiteral("camera.jpg"), 10));
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    QVERIFY(module);
    QVERIFY(arrived(module, QSize(180, 80)));
    QCOMPARE(module->scaledImage().devicePixelRatio(), 1.0);
    QCOMPARE(module->composedImage().size(), QSize(200, 100));
}

void tst_ShownPictures::componentsShowingOneFileShareOneCopy()
{
    TrelmModuleImage *first = ImageSite::moduleOf(
        m_site->addImage(imageAt(QPoint(20, 20), QSize(200, 100), QStringLiteral("camera.jpg"))));
    TrelmModuleImage *second = ImageSite::moduleOf(
        m_site->addImage(imageAt(QPoint(20, 300), QSize(200, 100), QStringLiteral("camera.jpg"))));
    QVERIFY(first && second);
    QVERIFY(arrived(first, QSize(200, 100)));
    QVERIFY(arrived(second, QSize(200, 100)));
    QCOMPARE(second->scaledImage().constBits(), first->scaledImage().constBits());
}

void tst_ShownPictures::enlargedComponentReadsALargerCopy()
{
    WysiwygComponent *item = m_site->addImage(
        imageAt(QPoint(20, 20), QSize(200, 100), QStringLiteral("camera.jpg")));
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    QVERIFY(arrived(module, QSize(200, 100)));
    WysiwygComponentGeometricData grown = item->geometry();
    grown.size = QSize(500, 250);
    item->applyGeometry(grown);
    QVERIFY(arrived(module, QSize(500, 250)));
    QCOMPARE(module->composedImage().size(), QSize(500, 250));
}

void tst_ShownPictures::zoomAsksForAFinerCopy()
{
    WysiwygComponent *item = m_site->addImage(
        imageAt(QPoint(20, 20), QSize(200, 100), QStringLiteral("camera.jpg")));
    TrelmModuleImage *module = ImageSite::moduleOf(item);
    QVERIFY(arrived(module, QSize(200, 100)));
    // Five steps: twice the page's size.
    for (int i = 0; i < 5; ++i)
        m_view->zoomIn();
    QCOMPARE(m_view->zoomFactor(), 2.0);
    m_view->centerOn(item);
    QVERIFY(arrived(module, QSize(400, 200)));
    QCOMPARE(module->scaledImage().devicePixelRatio(), 2.0);
    QCOMPARE(module->composedImage().size(), QSize(400, 200));

    // The view shows the finer copy, not the coarse one magnified: what it
    // shows is the photo brought to the shown size.
    QCoreApplication::processEvents();
    const QImage view = m_view->viewport()->grab().toImage();
    const QRect shown(m_view->mapFromScene(QPointF(20, 20)), QSize(400, 200));
    QVERIFY(view.rect().contains(shown));
    const QImage photo = QImage(m_site->imagesFolder() + QStringLiteral("camera.jpg"))
                             .scaled(QSize(400, 200), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanChannelDifference(view.copy(shown), photo);
    QVERIFY2(difference < 3, qPrintable(QString::number(difference)));
    // Back to the page's size, the finer copy stays: nothing is read.
    m_view->resetZoom();
    QCoreApplication::processEvents();
    QCOMPARE(module->scaledImage().size(), QSize(400, 200));
}

QUILLORA_TEST_MAIN(tst_ShownPictures)
#include "tst_shownpictures.moc"
