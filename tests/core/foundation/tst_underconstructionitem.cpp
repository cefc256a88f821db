/*
 * Checks the caption strip that UnderConstructionItem lays along the top of a graphics view. Each
 * layout test puts an item into a real, shown view, calls updateForView and reads the item's
 * rectangle; that call has to be repeated after a resize, a scroll or a new caption. The painting
 * tests then draw the item onto an image and look at single pixels. Painting shares the global
 * QPixmapCache, which is emptied before each test.
 */
#include "core/foundation/underconstructionitem.h"

#include "support/testprogram.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

const QString Caption = QStringLiteral("Under Construction");

// A view over a large scene, shown so that its viewport has its real size.
struct ViewFixture
{
    // The view is built on the scene, so the scene must be declared first; it is then also
    // destroyed last. At 3000 by 3000 it is larger than the view, which leaves room to scroll.
    QGraphicsScene scene {0, 0, 3000, 3000};
    QGraphicsView view {&scene};
    // Ownership passes to the scene with addItem, so the fixture does not delete the item.
    UnderConstructionItem *item = new UnderConstructionItem;

    explicit ViewFixture(int width)
    {
        scene.addItem(item);
        // Without a frame, only scroll bars can make the viewport narrower than the view. The
        // tests therefore compare with the viewport's width, not with the width given here.
        view.setFrameShape(QFrame::NoFrame);
        view.resize(width, 300);
        view.show();
    }
};

// Paints the item alone onto a transparent image of its bounding size.
QImage render(UnderConstructionItem &item)
{
    const QRectF bounds = item.boundingRect();
    QImage image(bounds.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The item draws in its own coordinates, which start wherever the view is scrolled to. Moving
    // the top left corner of its bounds to (0, 0) brings it onto the image.
    painter.translate(-bounds.topLeft());
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

// Counts nearly opaque, nearly black pixels, as a sign that text was drawn. The limits leave room
// for smoothed glyph edges.
int darkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && c.red() < 100 && c.green() < 100 && c.blue() < 100)
                ++count;
        }
    }
    return count;
}

} // namespace

class tst_UnderConstructionItem : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function. The cache belongs to the whole application, so a
    // background left by one test would otherwise show up in the next.
    void init() { QPixmapCache::clear(); }

    void liesAboveEverything()
    {
        UnderConstructionItem item;
        // The largest 32-bit int, 2^31 - 1.
        QCOMPARE(item.zValue(), 2147483647.0);
        QCOMPARE(item.type(), int(QGraphicsRectItem::Type));
        // The item has no size until the first updateForView.
        QVERIFY(item.rect().isEmpty());
    }

    void stripCoversTheVisibleTop()
    {
        ViewFixture f(500);
        f.item->updateForView(&f.view, Caption);
        const QRectF strip = f.item->rect();
        QCOMPARE(strip.topLeft(), f.view.mapToScene(QPoint(0, 0)));
        QCOMPARE(strip.width(), qreal(f.view.viewport()->width()));
        // A lower bound, as the exact height depends on the fonts of the machine.
        QVERIFY(strip.height() >= QFontMetrics(QFont()).height() / 2 + 7);
    }

    void widerViewWidensTheStrip()
    {
        ViewFixture f(400);
        f.item->updateForView(&f.view, Caption);
        const QRectF narrow = f.item->rect();
        // A second update with nothing changed must leave the rectangle as it was.
        f.item->updateForView(&f.view, Caption);
        QCOMPARE(f.item->rect(), narrow);

        f.view.resize(700, 300);
        // The new size may reach the viewport after some events, so the test waits for it. The
        // limit of 600 leaves room for a vertical scroll bar within the 700.
        QTRY_VERIFY(f.view.viewport()->width() > 600);
        f.item->updateForView(&f.view, Caption);
        QCOMPARE(f.item->rect().width(), qreal(f.view.viewport()->width()));
        // The caption fits on one line at both widths, so the height stays.
        QCOMPARE(f.item->rect().height(), narrow.height());
    }

    void scrollingMovesTheStrip()
    {
        ViewFixture f(400);
        f.item->updateForView(&f.view, Caption);
        const QPointF before = f.item->rect().topLeft();
        const int vertical = f.view.verticalScrollBar()->value();
        const int horizontal = f.view.horizontalScrollBar()->value();
        f.view.verticalScrollBar()->setValue(vertical + 600);
        f.view.horizontalScrollBar()->setValue(horizontal + 250);
        f.item->updateForView(&f.view, Caption);
        QCOMPARE(f.item->rect().topLeft(), f.view.mapToScene(QPoint(0, 0)));
        // The view is not scaled, so scrolling by 250 and 600 pixels moves the strip by as many
        // scene units.
        QCOMPARE(f.item->rect().topLeft() - before, QPointF(250, 600));
    }

    void narrowViewWrapsTheCaption()
    {
        ViewFixture wide(600);
        wide.item->updateForView(&wide.view, Caption);
        // Seven units of the height do not depend on the number of lines. Without them two lines
        // are twice as high as one: if one line gives 16 + 7 = 23, two give 32 + 7 = 39.
        const int oneLine = int(wide.item->rect().height()) - 7;

        ViewFixture narrow(70);
        narrow.item->updateForView(&narrow.view, Caption);
        const int twoLines = int(narrow.item->rect().height()) - 7;
        QVERIFY(oneLine > 0);
        // One unit of tolerance covers the fractions cut off by int().
        QVERIFY2(qAbs(twoLines - 2 * oneLine) <= 1,
                 qPrintable(QStringLiteral("%1 vs %2").arg(twoLines).arg(oneLine)));
    }

    void captionChangeIsTaken()
    {
        ViewFixture f(80);
        f.item->updateForView(&f.view, QStringLiteral("A"));
        const qreal shortHeight = f.item->rect().height();
        // View and width are the same as before, so an unchanged width alone must not make the
        // item skip its layout.
        f.item->updateForView(&f.view, Caption);
        QVERIFY(f.item->rect().height() > shortHeight);
    }

    // The tile is translucent above an opaque black last row, so the banner
    // ends in a dark line whatever its height.
    void backgroundTileEndsInADarkLine()
    {
        const QImage tile(UnderConstructionItem::backgroundImagePath());
        QCOMPARE(tile.size(), QSize(22, 20));
        QVERIFY(tile.hasAlphaChannel());
        for (int x = 0; x < tile.width(); ++x) {
            // QColor equality includes alpha, so this also demands that the row is opaque.
            QCOMPARE(tile.pixelColor(x, 19), QColor(Qt::black));
            QVERIFY(tile.pixelColor(x, 0).alpha() < 255);
        }
    }

    void paintsTheCaption()
    {
        ViewFixture f(300);
        f.item->updateForView(&f.view, Caption);
        const QImage image = render(*f.item);
        QVERIFY(darkPixels(image) > 20);
        // The background is an image resource that a test program may lack; the expectations
        // follow whether it is there.
        const bool haveBackground = QFile::exists(UnderConstructionItem::backgroundImagePath());
        if (!haveBackground) {
            // nothing but the caption, which starts below the top margin
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, 0).alpha(), 0);
        }

        const QString key = UnderConstructionItem::backgroundCacheKey(f.item->boundingRect().height());
        QPixmap cached;
        // The cache was empty before this test, so an entry under this key can only come from the
        // painting above.
        QCOMPARE(QPixmapCache::find(key, &cached), haveBackground);
    }

    void cachedBackgroundIsTiledPerHeight()
    {
        ViewFixture f(300);
        f.item->updateForView(&f.view, Caption);
        const qreal height = f.item->boundingRect().height();
        QCOMPARE(UnderConstructionItem::backgroundCacheKey(height),
                 QStringLiteral(":/wysiwyg/wysiwyg/under-construction-background.png-%1").arg(height));

        // A tile seven pixels wide must be repeated to cover the strip. Its red of 200 is above
        // the limit in darkPixels, so it is not counted as caption.
        QPixmap tile(7, int(height));
        tile.fill(QColor(200, 0, 0));
        // insert() returns false when the cache does not take the pixmap, and the colour checks
        // below would then mean nothing.
        QVERIFY(QPixmapCache::insert(UnderConstructionItem::backgroundCacheKey(height), tile));
        const QImage image = render(*f.item);
        // corners hold no caption: they show the tile, across the whole width
        QCOMPARE(image.pixelColor(0, 0), QColor(200, 0, 0));
        QCOMPARE(image.pixelColor(image.width() - 1, 0), QColor(200, 0, 0));
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(200, 0, 0));
        QVERIFY(darkPixels(image) > 20);

        // a strip of another height uses an entry of its own
        f.view.resize(70, 300);
        QTRY_VERIFY(f.view.viewport()->width() <= 70);
        f.item->updateForView(&f.view, Caption);
        // The caption wraps at this width, so height and cache key change; otherwise the red tile
        // would rightly be found again.
        QVERIFY(f.item->boundingRect().height() != height);
        const QImage taller = render(*f.item);
        QVERIFY(taller.pixelColor(0, 0) != QColor(200, 0, 0));
    }
};

QUILLORA_TEST_MAIN(tst_UnderConstructionItem)
#include "tst_underconstructionitem.moc"
