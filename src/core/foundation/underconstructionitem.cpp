/*
 * Sizes and draws a caption strip in two steps. updateForView() lays out the caption and sets the
 * rectangle from its height; paint() then fills that rectangle with a background tile scaled to it
 * and draws the caption on top. Scaled tiles are shared through QPixmapCache under a key made from
 * image path and height.
 */
#include "core/foundation/underconstructionitem.h"

#include <QDebug>
#include <QGraphicsView>
#include <QPainter>
#include <QPixmapCache>
#include <QTransform>

#include <limits>

UnderConstructionItem::UnderConstructionItem(QGraphicsItem *parent)
    : QGraphicsRectItem(parent)
{
    font.setPixelSize(11);
    font.setWeight(QFont::Bold);
    QTextOption option = staticText.textOption();
    option.setAlignment(Qt::AlignCenter);
    // textOption() returns a copy, so the alignment takes effect only when set back.
    staticText.setTextOption(option);
    // Keeps the strip above sibling items with a lower Z value.
    setZValue(std::numeric_limits<qint32>::max());
}

UnderConstructionItem::~UnderConstructionItem() = default;

QString UnderConstructionItem::backgroundImagePath()
{
    return QStringLiteral(":/wysiwyg/wysiwyg/under-construction-background.png");
}

QString UnderConstructionItem::backgroundCacheKey(qreal height)
{
    return QStringLiteral("%1-%2").arg(backgroundImagePath()).arg(height);
}

void UnderConstructionItem::updateForView(QGraphicsView *view, const QString &caption)
{
    if (staticText.text() != caption)
        staticText.setText(caption);
    const int viewportWidth = view->viewport()->width();
    if (staticText.textWidth() != viewportWidth)
        staticText.setTextWidth(viewportWidth);
    // Lays the caption out in the banner's font, so that size() below measures what paint() draws.
    staticText.prepare(QTransform(), font);

    const QPointF topLeft = view->mapToScene(QPoint(0, 0));
    // A caption 14.6 high gives 14 + 2 * 3 + 1 = 21.
    setRect(topLeft.x(), topLeft.y(), int(staticText.textWidth()),
            int(staticText.size().height()) + 2 * margin + extraHeight);
}

void UnderConstructionItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF bounds = boundingRect();
    const QString key = backgroundCacheKey(bounds.height());

    QPixmap tile;
    if (!QPixmapCache::find(key, &tile)) {
        // Without the background image the caption is drawn alone, and
        // nothing is cached, so the image is looked for again next time.
        if (tile.load(backgroundImagePath())) {
            const int height = int(bounds.height());
            // Only the height has to fit, as the tile repeats across the width.
            if (tile.height() != height && height > 0)
                tile = tile.scaledToHeight(height, Qt::SmoothTransformation);
            if (!QPixmapCache::insert(key, tile))
                qWarning() << Q_FUNC_INFO << "Can't cache pixmap" << key;
        }
    }

    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    if (!tile.isNull())
        painter->drawTiledPixmap(bounds, tile);
    painter->drawStaticText(bounds.topLeft() + QPointF(margin, margin), staticText);
    painter->restore();
}
