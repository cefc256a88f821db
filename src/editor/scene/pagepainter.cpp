/*
 * Paints two things for a scene: the dot grid with the page frame, drawn for an exposed area, and
 * a small picture of the page. The picture covers the 800 by 800 square at the scene's origin,
 * painted in layers: background if asked for, components by z value, then the foreground extras.
 * The scene is only read, through a reference that must outlive the painter.
 */
#include "editor/scene/pagepainter.h"

#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsItem>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <algorithm>

PagePainter::PagePainter(WysiwygScene &scene)
    : m_scene(scene)
{
}

void PagePainter::drawGrid(QPainter *painter, const QRectF &exposed) const
{
    const QRectF area = m_scene.editableSceneRect();
    // A step of 0 or less means no grid: doubling would never reach 10.
    if (m_scene.gridAttraction() && m_scene.gridStep() > 0) {
        painter->setPen(QColor(0, 0, 0, 150));
        int step = m_scene.gridStep();
        // Doubling keeps the dots on multiples of the real step: a step of 4 gives 8, then 16, so
        // every fourth grid position gets a dot.
        while (step < 10)
            step *= 2;
        const double right = area.x() + area.width();
        const double bottom = area.y() + area.height();
        // Only the exposed part is walked.
        const int left = int(area.x());
        const int top = int(area.y());
        // Starts at the last grid column not past the exposed edge, so dots stay in place between
        // partial repaints. With left 0, step 20 and an exposed edge at 53, it starts at 40, and
        // contains() below drops that column.
        const int firstX =
            exposed.left() > left ? left + int((exposed.left() - left) / step) * step : left;
        const int firstY =
            exposed.top() > top ? top + int((exposed.top() - top) / step) * step : top;
        for (int x = firstX; x < right && x <= exposed.right(); x += step) {
            for (int y = firstY; y < bottom && y <= exposed.bottom(); y += step) {
                if (exposed.contains(QPointF(x, y)))
                    painter->drawPoint(x, y);
            }
        }
    }
    // The frame is drawn even when the grid is off.
    if (area.width() > 0 && area.height() > 0) {
        painter->setPen(Qt::black);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(area);
    }
}

QPixmap PagePainter::snapshot(const QSize &size, bool withBackground) const
{
    const QSize pixmapSize = QSize(800, 800).scaled(size, Qt::KeepAspectRatio);
    QPixmap pixmap(pixmapSize);
    // A new pixmap has undefined content, so it is made fully transparent when no background will
    // be painted.
    if (!withBackground)
        pixmap.fill(QColor(255, 255, 254, 0));
    QPainter painter(&pixmap);
    const double factor = size.width() / 800.0;
    painter.scale(factor, factor);

    QList<WysiwygComponent *> own;
    const QList<QGraphicsItem *> all = m_scene.items();
    for (QGraphicsItem *item : all) {
        WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        // The cast gives null for items of other kinds; read-only components are left out of the
        // picture.
        if (component && !component->isReadOnly())
            own.append(component);
    }
    std::stable_sort(own.begin(), own.end(), [](const WysiwygComponent *a, const WysiwygComponent *b) {
        // Lowest first, so that higher components are painted over them.
        return a->zValue() < b->zValue();
    });

    const QRectF page(0, 0, 800, 800);
    if (withBackground) {
        // The plain colour goes first, to show through where the brush's pattern or image is
        // transparent.
        painter.fillRect(page, m_scene.backgroundBrush().color());
        painter.fillRect(page, m_scene.backgroundBrush());
        m_scene.drawBackgroundExtra(&painter, page, false);
    }
    for (WysiwygComponent *item : qAsConst(own)) {
        painter.save();
        // Combined with the scaling already set; replacing it would draw the component at full
        // size. The save and restore around it keep one component's transform from reaching the
        // next.
        painter.setTransform(item->sceneTransform(), true);
        item->paintItem(&painter, true);
        painter.restore();
    }
    m_scene.drawForegroundExtra(&painter, page, false);
    // The painter must let go of the pixmap before it is returned.
    painter.end();
    return pixmap;
}
