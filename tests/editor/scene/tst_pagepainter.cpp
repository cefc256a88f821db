#include "editor/scene/pagepainter.h"

#include "editor/scene/wysiwygscene.h"

#include "support/testprogram.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// The grid behind the page's components: its points follow the grid step,
// never closer than 10 pixels, only inside the exposed part, and only
// while the grid attracts; the editable area's frame is always drawn.
class tst_PagePainter : public QObject
{
    Q_OBJECT

private slots:
    void drawGrid_data();
    void drawGrid();
};

void tst_PagePainter::drawGrid_data()
{
    QTest::addColumn<bool>("attraction");
    QTest::addColumn<int>("step");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("drawn");

    // The editable area starts 10 pixels in from the scene's left edge.
    QTest::newRow("on the step") << true << 20 << QPoint(30, 20) << true;
    QTest::newRow("between points") << true << 20 << QPoint(31, 20) << false;
    QTest::newRow("small step doubled") << true << 4 << QPoint(26, 16) << true;
    QTest::newRow("small step not drawn as is") << true << 4 << QPoint(14, 4) << false;
    QTest::newRow("outside the exposed part") << true << 20 << QPoint(130, 20) << false;
    QTest::newRow("no grid for step zero") << true << 0 << QPoint(30, 20) << false;
    QTest::newRow("no grid without attraction") << false << 20 << QPoint(30, 20) << false;
}

void tst_PagePainter::drawGrid()
{
    QFETCH(bool, attraction);
    QFETCH(int, step);
    QFETCH(QPoint, point);
    QFETCH(bool, drawn);

    WysiwygScene scene;
    scene.setSceneRect(0, 0, 200, 200);
    scene.enableGridAttraction(attraction, step);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PagePainter(scene).drawGrid(&painter, QRectF(0, 0, 100, 100));
    }
    QCOMPARE(image.pixel(point) != qRgb(255, 255, 255), drawn);
    // The frame of the editable area (10, 0, 180, 190), exposed or not.
    QCOMPARE(image.pixel(10, 150), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(190, 150), qRgb(0, 0, 0));
}

QUILLORA_TEST_MAIN(tst_PagePainter)
#include "tst_pagepainter.moc"
