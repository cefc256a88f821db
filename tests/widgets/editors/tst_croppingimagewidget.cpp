/*
 * Tests a view that shows a site image with a crop rectangle over it. The crop is given and read
 * in percent of the image, while dragging happens in scene pixels, so the expected values here
 * convert between the two. The fixture writes its images into a temporary site made current for
 * the whole run, and init() builds a new 200 x 100 view on the wide image before each test.
 * Changes made from code must not emit croppingChanged; a drag with the mouse must.
 */
#include "widgets/editors/croppingimagewidget.h"

#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "widgets/editors/croprectitem.h"

#include "support/testprogram.h"

#include <QDir>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Percentages are worked out from pixels in floating point, so sides may differ by less than 0.01.
bool fuzzyRect(const QRectF &actual, const QRectF &expected)
{
    const auto near = [](double a, double b) { return qAbs(a - b) < 0.01; };
    return near(actual.x(), expected.x()) && near(actual.y(), expected.y())
        && near(actual.width(), expected.width()) && near(actual.height(), expected.height());
}

} // namespace

class tst_CroppingImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void setCropRectTakesTheZoom_data();
    void setCropRectTakesTheZoom();
    void zoomKeepsTheCropInside_data();
    void zoomKeepsTheCropInside();
    void userDragStopsInsideAndIsReported_data();
    void userDragStopsInsideAndIsReported();
    void unreadableImageLeavesTheViewEmpty();
    void emptyNameKeepsTheImage();
    void resizingWaitsForRebuild();

private:
    // Drags the crop by a distance in scene pixels, not in percent.
    void drag(const QPointF &sceneDelta);

    QTemporaryDir mSite;
    // Declared before the view, so that the view is destroyed first.
    std::unique_ptr<WebProject> mProject;
    std::unique_ptr<CroppingImageWidget> mView;
};

void tst_CroppingImageWidget::initTestCase()
{
    QVERIFY(mSite.isValid());
    // Image names given to the view are looked up in this folder below the site's root.
    const QString images = mSite.path() + QStringLiteral("/resources/images/");
    QVERIFY(QDir().mkpath(images));
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    QVERIFY(wide.save(images + QStringLiteral("wide.png")));
    // scaled() ignores the aspect ratio by default, so the 400 x 200 image really becomes 200 x
    // 200.
    QVERIFY(wide.scaled(200, 200).save(images + QStringLiteral("square.jpg"), "JPEG"));
    // The name says PNG but the content is plain text, so the file exists and fails to decode.
    QFile broken(images + QStringLiteral("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    broken.close();

    mProject = std::make_unique<WebProject>();
    mProject->projectContext().setRootFolder(mSite.path() + QLatin1Char('/'));
    WebProject::setCurrent(mProject.get());
}

// The view goes first, then the project stops being current, and it is deleted last, so the
// current project never points at a deleted object.
void tst_CroppingImageWidget::cleanupTestCase()
{
    mView.reset();
    WebProject::setCurrent(nullptr);
    mProject.reset();
}

void tst_CroppingImageWidget::init()
{
    mView = std::make_unique<CroppingImageWidget>();
    // Without a frame the viewport has the full 200 x 100 pixels. The image has the same 2:1 shape
    // and fills it, so 1 % is 2 pixels across and 1 pixel down.
    mView->setFrameShape(QFrame::NoFrame);
    mView->resize(200, 100);
    // Comes after resize(), because the scene takes its size from the view at this point and does
    // not follow later changes.
    mView->initView();
    mView->setImageFile(QStringLiteral("wide.png"));
}

void tst_CroppingImageWidget::drag(const QPointF &sceneDelta)
{
    mView->show();
    QVERIFY(QTest::qWaitForWindowExposed(mView.get()));
    QWidget *viewport = mView->viewport();
    const QList<QGraphicsItem *> items = mView->scene()->items();
    QGraphicsItem *cropItem = nullptr;
    for (QGraphicsItem *item : items) {
        // The crop is told from the image by its type.
        if (dynamic_cast<CropRectItem *>(item))
            cropItem = item;
    }
    QVERIFY(cropItem);
    const QPointF centre = cropItem->sceneBoundingRect().center();
    // Positions are rounded to whole viewport pixels here; the drags used are whole pixels as
    // well.
    const QPoint from = mView->mapFromScene(centre);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    const QPoint to = mView->mapFromScene(centre + sceneDelta);
    // Built by hand so that the move carries the left button as held down, which the scene needs
    // to go on with the drag.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

void tst_CroppingImageWidget::setCropRectTakesTheZoom_data()
{
    // "given" and "shown" are in percent, "zoom" is the width as a fraction.
    QTest::addColumn<QRectF>("given");
    QTest::addColumn<QRectF>("shown");
    QTest::addColumn<double>("zoom");

    // The width decides: 40 % gives zoom 0.4, and the height of 10 is replaced by 40.
    QTest::newRow("height follows width") << QRectF(10, 20, 40, 10) << QRectF(10, 20, 40, 40)
                                          << 0.4;
    // Without a size the crop takes half of the image and keeps the position given, as the next
    // row shows with (30, 10).
    QTest::newRow("empty rectangle") << QRectF(0, 0, 0, 0) << QRectF(0, 0, 50, 50) << 0.5;
    QTest::newRow("empty size, placed") << QRectF(30, 10, 0, 0) << QRectF(30, 10, 50, 50)
                                        << 0.5;
    QTest::newRow("whole image") << QRectF(0, 0, 100, 100) << QRectF(0, 0, 100, 100) << 1.0;
}

void tst_CroppingImageWidget::setCropRectTakesTheZoom()
{
    QFETCH(QRectF, given);
    QFETCH(QRectF, shown);
    QFETCH(double, zoom);

    QSignalSpy changed(mView.get(), &CroppingImageWidget::croppingChanged);
    mView->setCropRect(given);
    QCOMPARE(mView->zoom(), zoom);
    QVERIFY2(fuzzyRect(mView->cropRect(), shown),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(mView->cropRect().x())
                            .arg(mView->cropRect().y())
                            .arg(mView->cropRect().width())
                            .arg(mView->cropRect().height())));
    QCOMPARE(changed.count(), 0);
}

void tst_CroppingImageWidget::zoomKeepsTheCropInside_data()
{
    QTest::addColumn<QRectF>("start");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRectF>("result");

    // 80 % wide from x 50 would end at 130, so the crop moves left to 20.
    QTest::newRow("0.8 at x 50") << QRectF(50, 0, 20, 20) << 0.8 << QRectF(20, 0, 80, 80);
    QTest::newRow("0.5 at the bottom right") << QRectF(90, 90, 10, 10) << 0.5
                                             << QRectF(50, 50, 50, 50);
    QTest::newRow("1 anywhere") << QRectF(30, 40, 20, 20) << 1.0 << QRectF(0, 0, 100, 100);
    // A zoom above 1 is held at the whole image.
    QTest::newRow("larger than the image") << QRectF(30, 40, 20, 20) << 1.2
                                           << QRectF(0, 0, 100, 100);
    QTest::newRow("smaller stays") << QRectF(30, 40, 20, 20) << 0.1 << QRectF(30, 40, 10, 10);
}

void tst_CroppingImageWidget::zoomKeepsTheCropInside()
{
    QFETCH(QRectF, start);
    QFETCH(double, zoom);
    QFETCH(QRectF, result);

    mView->setCropRect(start);
    QSignalSpy changed(mView.get(), &CroppingImageWidget::croppingChanged);
    mView->setZoom(zoom);
    const QRectF crop = mView->cropRect();
    QVERIFY2(fuzzyRect(crop, result), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                     .arg(crop.x())
                                                     .arg(crop.y())
                                                     .arg(crop.width())
                                                     .arg(crop.height())));
    // Checked without the tolerance of fuzzyRect(): the crop must not pass the edge even by a
    // rounding error.
    QVERIFY(crop.left() >= 0 && crop.top() >= 0);
    QVERIFY(crop.right() <= 100 && crop.bottom() <= 100);
    QCOMPARE(changed.count(), 0);
}

void tst_CroppingImageWidget::userDragStopsInsideAndIsReported_data()
{
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<QRectF>("reported");

    // A 50 % crop of the 200 x 100 image: 100 x 50 pixels from (40, 20).
    QTest::newRow("inside") << QPointF(10, 5) << QRectF(25, 25, 50, 50);
    QTest::newRow("past the left and top") << QPointF(-300, -300) << QRectF(0, 0, 50, 50);
    // The crop stops 3 pixels short of the far edges: 97 of 200 pixels is 48.5 %, and 47 of 100 is
    // 47 %, instead of 50 for both.
    QTest::newRow("past the right and bottom")
        << QPointF(300, 300) << QRectF(48.5, 47, 50, 50);
}

void tst_CroppingImageWidget::userDragStopsInsideAndIsReported()
{
    QFETCH(QPointF, delta);
    QFETCH(QRectF, reported);

    mView->setCropRect(QRectF(20, 20, 50, 50));
    QSignalSpy changed(mView.get(), &CroppingImageWidget::croppingChanged);
    drag(delta);
    // A drag may report more than once; the number is left open.
    QVERIFY(changed.count() >= 1);
    const QRectF crop = mView->cropRect();
    QVERIFY2(fuzzyRect(crop, reported), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                       .arg(crop.x())
                                                       .arg(crop.y())
                                                       .arg(crop.width())
                                                       .arg(crop.height())));
    // A later zoom starts from where the user left the crop.
    mView->setZoom(0.5);
    QVERIFY(fuzzyRect(mView->cropRect(), reported));
}

void tst_CroppingImageWidget::unreadableImageLeavesTheViewEmpty()
{
    mView->setCropRect(QRectF(10, 10, 30, 30));
    mView->setImageFile(QStringLiteral("broken.png"));
    // Ascending order lists the lowest item first, which is the image beneath the crop.
    const auto *pixmapItem = qgraphicsitem_cast<QGraphicsPixmapItem *>(
        mView->scene()->items(Qt::AscendingOrder).first());
    QVERIFY(pixmapItem);
    QVERIFY(pixmapItem->pixmap().isNull());
    // Nothing shown to measure: the crop given stays what is read.
    QVERIFY(fuzzyRect(mView->cropRect(), QRectF(10, 10, 30, 30)));
    mView->setZoom(0.9);
    // From 10 a width of 90 ends exactly at 100, so the crop need not move.
    QVERIFY(fuzzyRect(mView->cropRect(), QRectF(10, 10, 90, 90)));
}

void tst_CroppingImageWidget::emptyNameKeepsTheImage()
{
    mView->setImageFile(QStringLiteral("square.jpg"));
    mView->setCropRect(QRectF(10, 10, 50, 50));
    mView->setImageFile(QString());
    // The square image fits the 100 pixel height of the view. Had the empty name brought back
    // another image, the scene size would tell.
    QCOMPARE(mView->sceneRect(), QRectF(0, 0, 100, 100));
    QVERIFY(fuzzyRect(mView->cropRect(), QRectF(10, 10, 50, 50)));
}

void tst_CroppingImageWidget::resizingWaitsForRebuild()
{
    mView->setCropRect(QRectF(20, 20, 40, 40));
    mView->resize(400, 200);
    // Resizing alone leaves the scene at the old size until rebuildView() is called.
    QCOMPARE(mView->sceneRect(), QRectF(0, 0, 200, 100));
    mView->rebuildView();
    QCOMPARE(mView->sceneRect(), QRectF(0, 0, 400, 200));
    // The crop doubles from 80 to 160 pixels in width, yet in percent it stays 40.
    QVERIFY(fuzzyRect(mView->cropRect(), QRectF(20, 20, 40, 40)));
}

QUILLORA_TEST_MAIN(tst_CroppingImageWidget)
#include "tst_croppingimagewidget.moc"
