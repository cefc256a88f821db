/*
 * Drives a crop zone item laid over a darkened picture in a graphics scene and checks where it
 * ends up and what it paints. Before each test, init() builds a new scene with the darkened
 * picture below and a 60x60 zone at (20, 20) above it. The position tests then move or resize the
 * zone through setPos(), setGeometry() or mouse events and read its place back. The painting tests
 * go through render(), which draws the scene at one image pixel per scene unit, so shown and
 * source pixels compare at the same coordinates.
 */
#include "components/photoalbum/cropzoneitem.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest>

#include <memory>

namespace {

// The expected positions below derive from this size: a 60x60 zone can go no further than (200 -
// 60, 150 - 60) = (140, 90).
const QSize PictureSize(200, 150);

// A picture whose every pixel differs from its neighbours.
QImage picture()
{
    // Red and green hold the coordinates themselves, at most 199 and 149, so a part painted one
    // pixel off its place gives a different colour.
    QImage image(PictureSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x * 7 + y * 13) % 256));
    }
    return image;
}

} // namespace

// The thumbnail zone over its picture: where moves leave it, and what it
// paints over the darkened picture.
class tst_CropZoneItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void movesStayOnThePicture_data();
    void movesStayOnThePicture();
    void sizeAppliedBeforeTheMove_data();
    void sizeAppliedBeforeTheMove();
    void geometryReadBack();
    void dragWithTheMouseSlidesAlongTheEdge();
    void brightPartMatchesThePicture_data();
    void brightPartMatchesThePicture();
    void selectionChangesNothingShown();
    void smallZonesDrawLess_data();
    void smallZonesDrawLess();

private:
    QImage render() const;

    // Owns the zone and the darkened pixmap item. m_zone just borrows: it dangles after cleanup()
    // until the next init() sets it again.
    std::unique_ptr<QGraphicsScene> m_scene;
    CropZoneItem *m_zone = nullptr;
    QImage m_picture;
};

void tst_CropZoneItem::init()
{
    m_picture = picture();
    m_scene = std::make_unique<QGraphicsScene>();
    m_zone = new CropZoneItem(m_scene.get());
    // The pixmap item below keeps the default z value of 0. At equal values the item added later
    // is painted on top, and the darkened picture would hide the zone.
    m_zone->setZValue(10);
    QImage veiled = m_picture;
    {
        // The inner block ends the painter before the image is turned into a pixmap. Black at
        // alpha 70 leaves 185/255 of a channel, so 200 becomes about 145.
        QPainter painter(&veiled);
        painter.fillRect(veiled.rect(), QColor(0, 0, 0, 70));
    }
    auto *below = new QGraphicsPixmapItem(QPixmap::fromImage(veiled));
    m_scene->addItem(below);
    // Set by hand, as a scene rectangle left to itself grows with its items. The 260 wide zone of
    // one test would stretch it, and render() would no longer map one unit to one pixel.
    m_scene->setSceneRect(0, 0, PictureSize.width(), PictureSize.height());
    // The zone gets the undarkened picture, which is what its bright part is compared with.
    m_zone->setPixmap(QPixmap::fromImage(m_picture));
    m_zone->setGeometry(QRectF(20, 20, 60, 60));
}

void tst_CropZoneItem::cleanup()
{
    m_scene.reset();
}

QImage tst_CropZoneItem::render() const
{
    QImage image(PictureSize, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. Filling it makes two renderings comparable as whole
    // images, as the selection test needs.
    image.fill(Qt::black);
    QPainter painter(&image);
    m_scene->render(&painter, QRectF(QPointF(0, 0), PictureSize), m_scene->sceneRect());
    return image;
}

// Rows give the starting zone, the position asked for and the position expected after the limits
// are applied.
void tst_CropZoneItem::movesStayOnThePicture_data()
{
    QTest::addColumn<QRectF>("zone");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("placed");
    const QRectF square(20, 20, 60, 60);
    QTest::newRow("inside") << square << QPointF(100, 50) << QPointF(100, 50);
    QTest::newRow("on the corner") << square << QPointF(140, 90) << QPointF(140, 90);
    QTest::newRow("past the left") << square << QPointF(-15, 40) << QPointF(0, 40);
    QTest::newRow("past the right") << square << QPointF(170, 40) << QPointF(140, 40);
    // The overshoot is fractional, and the zone still has to land on 0 exactly.
    QTest::newRow("past the top") << square << QPointF(30, -4.5) << QPointF(30, 0);
    QTest::newRow("past the bottom") << square << QPointF(30, 130) << QPointF(30, 90);
    QTest::newRow("past the bottom right corner") << square << QPointF(500, 400) << QPointF(140, 90);
    QTest::newRow("past the top left corner") << square << QPointF(-50, -70) << QPointF(0, 0);
    // At 260 wide on a 200 wide picture no x fits, so the left edge wins. The height of 40 does
    // fit, and y stays at the 20 asked for.
    QTest::newRow("wider than the picture") << QRectF(0, 0, 260, 40) << QPointF(30, 20) << QPointF(0, 20);
    QTest::newRow("taller than the picture") << QRectF(0, 0, 40, 170) << QPointF(30, 20) << QPointF(30, 0);
}

void tst_CropZoneItem::movesStayOnThePicture()
{
    QFETCH(QRectF, zone);
    QFETCH(QPointF, proposed);
    QFETCH(QPointF, placed);
    m_zone->setGeometry(zone);
    m_zone->setPos(proposed);
    QCOMPARE(m_zone->pos(), placed);
    // The limits shift the zone and must not shrink it.
    QCOMPARE(m_zone->geometry().size(), zone.size());
}

void tst_CropZoneItem::sizeAppliedBeforeTheMove_data()
{
    QTest::addColumn<QRectF>("zone");
    QTest::addColumn<QRectF>("placed");
    // The limit for the new width is 200 - 80 = 120. Taken from the old width of 60 it would be
    // 140, and the zone would stick out by 20.
    QTest::newRow("larger near the right") << QRectF(150, 10, 80, 80) << QRectF(120, 10, 80, 80);
    QTest::newRow("larger near the bottom") << QRectF(10, 100, 90, 90) << QRectF(10, 60, 90, 90);
}

void tst_CropZoneItem::sizeAppliedBeforeTheMove()
{
    QFETCH(QRectF, zone);
    QFETCH(QRectF, placed);
    m_zone->setGeometry(zone);
    QCOMPARE(m_zone->geometry(), placed);
}

void tst_CropZoneItem::geometryReadBack()
{
    // 138 wide from 31 ends at 169 and 148 high from 1 ends at 149, both on the picture, so
    // nothing may be adjusted.
    const QRectF zone(31, 1, 178 - 40, 148);
    m_zone->setGeometry(zone);
    QCOMPARE(m_zone->geometry(), zone);
    // The same position again moves nothing, whatever the new size.
    m_zone->setGeometry(QRectF(31, 1, 190, 148));
    // 31 + 190 = 221 lies beyond the right edge at 200, yet the geometry comes back as given,
    // because no move took place to apply the limit.
    QCOMPARE(m_zone->geometry(), QRectF(31, 1, 190, 148));
}

void tst_CropZoneItem::dragWithTheMouseSlidesAlongTheEdge()
{
    QGraphicsView view(m_scene.get());
    // The ten extra pixels leave room for the view's frame, so no scroll bars appear and the
    // picture is not scrolled.
    view.setFixedSize(PictureSize.width() + 10, PictureSize.height() + 10);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QWidget *surface = view.viewport();
    const auto send = [surface](QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, surface->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    };
    // Lies inside the zone, which spans 20 to 80 on both axes, so the press takes hold of it.
    const QPoint grab = view.mapFromScene(QPointF(50, 50));
    send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    // Down and right, past the bottom edge: the zone stops on it and keeps
    // following the mouse sideways.
    send(QEvent::MouseMove, grab + QPoint(10, 200), Qt::LeftButton);
    // Across, 20 + 10 = 30 is free. Down, 20 + 200 = 220 is cut to 90.
    QCOMPARE(m_zone->pos(), QPointF(30, 90));
    send(QEvent::MouseMove, grab + QPoint(60, 200), Qt::LeftButton);
    // The distance counts from the press, not from the previous move: 20 + 60 = 80.
    QCOMPARE(m_zone->pos(), QPointF(80, 90));
    send(QEvent::MouseButtonRelease, grab + QPoint(60, 200), Qt::NoButton);
    QCOMPARE(m_zone->geometry(), QRectF(80, 90, 60, 60));
}

void tst_CropZoneItem::brightPartMatchesThePicture_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::newRow("placed") << QPointF(20, 20);
    QTest::newRow("one pixel further") << QPointF(21, 20);
    QTest::newRow("one pixel lower") << QPointF(21, 21);
}

void tst_CropZoneItem::brightPartMatchesThePicture()
{
    QFETCH(QPointF, position);
    m_zone->setPos(position);
    const QImage shown = render();
    const int left = int(position.x());
    const int top = int(position.y());
    // Inside the band: the picture itself, pixel for pixel.
    for (int y = top + 3; y < top + 57; y += 5) {
        // Samples sit at offsets 3, 8 and so on up to 53 on both axes, clear of the band and the
        // line.
        for (int x = left + 3; x < left + 57; x += 5)
            QCOMPARE(QColor(shown.pixel(x, y)), QColor(m_picture.pixel(x, y)));
    }
    // The band shows the darkened picture, the line is white, and outside
    // the zone the picture stays darkened.
    QVERIFY(qGray(shown.pixel(left + 1, top + 30)) < qGray(m_picture.pixel(left + 1, top + 30)));
    QCOMPARE(QColor(shown.pixel(left, top + 30)), QColor(Qt::white));
    // The line on the right lies at left + 60, one pixel beyond the last of the zone's 60 columns.
    QCOMPARE(QColor(shown.pixel(left + 60, top + 30)), QColor(Qt::white));
    QVERIFY(qGray(shown.pixel(left + 70, top + 30)) < qGray(m_picture.pixel(left + 70, top + 30)));
}

void tst_CropZoneItem::selectionChangesNothingShown()
{
    const QImage unselected = render();
    m_zone->setSelected(true);
    // Without this check, an item that refused the selection would make the comparison below pass
    // for nothing.
    QVERIFY(m_zone->isSelected());
    QCOMPARE(render(), unselected);
}

void tst_CropZoneItem::smallZonesDrawLess_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("outline");
    QTest::newRow("empty") << QSizeF(0, 0) << false;
    QTest::newRow("no width") << QSizeF(0, 30) << false;
    // Bright pixels are expected from an offset of 3 inwards. With 3 taken on both sides, a side
    // of 6 leaves the outline and no bright part.
    QTest::newRow("six pixels") << QSizeF(6, 6) << true;
}

void tst_CropZoneItem::smallZonesDrawLess()
{
    QFETCH(QSizeF, size);
    QFETCH(bool, outline);
    m_zone->setGeometry(QRectF(QPointF(50, 50), size));
    const QImage shown = render();
    QCOMPARE(QColor(shown.pixel(50, 50)) == QColor(Qt::white), outline);
    // Never the bright picture: at most the outline over the dark one.
    QVERIFY(QColor(shown.pixel(53, 53)) != QColor(m_picture.pixel(53, 53)));
    // Still moved and kept on the picture.
    m_zone->setPos(QPointF(-10, 400));
    // The lower limit follows the small height: 150 for the empty zone, 120 for a height of 30 and
    // 144 for 6.
    QCOMPARE(m_zone->pos(), QPointF(0, PictureSize.height() - size.height()));
}

QUILLORA_TEST_MAIN(tst_CropZoneItem)
#include "tst_cropzoneitem.moc"
