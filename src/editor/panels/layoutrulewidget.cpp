/*
 * Draws one ruler and manages its guide markers, which are found by searching the child widgets,
 * so no separate list has to be kept in step. Marker positions are held in page units and turned
 * into pixels with the proxy's zoom. setProxy() has to run before setLength(), because sizing,
 * painting and mouse handling all branch on the orientation it sets. A press that is dragged off
 * the ruler creates a marker on the other ruler, and this one keeps passing mouse moves on to it
 * until the release.
 */
#include "editor/panels/layoutrulewidget.h"

#include "editor/panels/layoutrulecontentwidget.h"
#include "editor/panels/layoutrulecursorwidget.h"
#include "model/site/layoutruleindexes.h"
#include "editor/panels/layoutruleproxy.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QFont>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QTransform>

#include <cmath>

LayoutRuleWidget::LayoutRuleWidget(QWidget *parent)
    : QWidget(parent)
{
    mStrip = new LayoutRuleContentWidget(this);
    QFont rulerFont(QStringLiteral("Arial"));
    rulerFont.setPixelSize(10);
    rulerFont.setWeight(QFont::Bold);
    setFont(rulerFont);
}

LayoutRuleWidget::~LayoutRuleWidget() = default;

QPixmap LayoutRuleWidget::background(Qt::Orientation orientation)
{
    // The vertical strip is the horizontal picture turned; each is cached.
    const QString key = orientation == Qt::Horizontal ? QStringLiteral("layout-rule-background-h")
                                                      : QStringLiteral("layout-rule-background-v");
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap.load(QStringLiteral(":/ruler/background.png"));
    if (orientation != Qt::Horizontal)
        pixmap = pixmap.transformed(QTransform().rotate(-90), Qt::SmoothTransformation);
    // A failed insert costs only speed: the picture is still returned, and the next call loads it
    // again.
    if (!QPixmapCache::insert(key, pixmap)) {
        qWarning() << "static QPixmap LayoutRuleWidget::background(Qt::Orientation)"
                   << "Can't cache pixmap" << key;
    }
    return pixmap;
}

void LayoutRuleWidget::setProxy(LayoutRuleProxy *proxy, int orientation)
{
    mProxy = proxy;
    mOrientation = orientation;
    setVisible(false);
    // The vertical tile is the horizontal one turned by a quarter, so its width equals this height
    // and one measure serves both orientations.
    const int thickness = background(Qt::Horizontal).height();
    if (orientation == Qt::Vertical) {
        mStrip->setFixedWidth(thickness);
        setFixedWidth(thickness);
    } else {
        mStrip->setFixedHeight(thickness);
        setFixedHeight(thickness);
    }
}

LayoutRuleProxy *LayoutRuleWidget::proxy() const
{
    return mProxy;
}

LayoutRuleContentWidget *LayoutRuleWidget::strip() const
{
    return mStrip;
}

qreal LayoutRuleWidget::zoom() const
{
    return mProxy ? mProxy->zoom() : 1.0;
}

// show() and hide() arrive here too, as QWidget routes them through this virtual method.
void LayoutRuleWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (mStrip)
        mStrip->setVisible(visible && mHasLength);
}

void LayoutRuleWidget::setLength(int pageLength)
{
    // The fraction is cut off: 333 units at zoom 1.5 give 499.5, so the strip is 499 pixels long.
    const int length = int(std::trunc(zoom() * pageLength));
    if (mOrientation == Qt::Vertical)
        mStrip->setFixedHeight(length);
    else
        mStrip->setFixedWidth(length);
    mHasLength = true;
    mStrip->show();
    const QList<LayoutRuleCursorWidget *> markers = cursors();
    // Setting the same position again recomputes only the place on the strip. The page units stay
    // untouched, so repeated zooming adds up no rounding error.
    for (LayoutRuleCursorWidget *marker : markers)
        marker->setPosition(marker->position());
}

LayoutRuleCursorWidget *LayoutRuleWidget::addCursor(int position)
{
    auto *marker = new LayoutRuleCursorWidget(mStrip, this);
    connect(marker, &LayoutRuleCursorWidget::modified, this, &LayoutRuleWidget::modified);
    marker->setPosition(position);
    return marker;
}

// Pixels on the strip become page units: a click at 150 with zoom 2 adds a marker at 75. The
// signal is sent here and not in addCursor(), so that loadCursors() can add markers silently.
void LayoutRuleWidget::addCursorAt(const QPoint &stripPoint)
{
    const int along = mOrientation == Qt::Vertical ? stripPoint.y() : stripPoint.x();
    addCursor(int(std::trunc(along / zoom())));
    emit modified();
}

QList<LayoutRuleCursorWidget *> LayoutRuleWidget::cursors() const
{
    return findChildren<LayoutRuleCursorWidget *>();
}

void LayoutRuleWidget::saveCursors(LayoutRuleIndexes *record) const
{
    if (!record)
        return;
    record->indexes.clear();
    const int half = LayoutRuleCursorWidget::cursorWidth() / 2;
    const QList<LayoutRuleCursorWidget *> markers = cursors();
    // Stored values lie half a marker width above the marker's position. loadCursors() subtracts
    // the same half, so with a half of 5 a stored 120 becomes position 115 and is saved as 120
    // again.
    for (const LayoutRuleCursorWidget *marker : markers)
        record->indexes.append(marker->position() + half);
}

void LayoutRuleWidget::loadCursors(const LayoutRuleIndexes &record)
{
    // Deleted at once, not later, so that cursors() cannot return old markers beside the new ones.
    qDeleteAll(cursors());
    const int half = LayoutRuleCursorWidget::cursorWidth() / 2;
    for (int value : record.indexes)
        addCursor(value - half);
}

void LayoutRuleWidget::paintGuides(QPainter *painter, const QPoint &offset) const
{
    QGraphicsView *view = mProxy ? mProxy->view() : nullptr;
    if (!painter || !view)
        return;
    const QRect viewport = view->viewport()->rect();
    // The visible part of the scene bounds the lines. They run one unit past it on both sides, so
    // rounding to whole points leaves no gap at the edges.
    const QPoint topLeft = view->mapToScene(viewport.topLeft()).toPoint();
    const QPoint bottomRight = view->mapToScene(viewport.bottomRight()).toPoint();
    painter->save();
    // Width 0 makes a cosmetic pen: the line stays one pixel wide at every zoom.
    painter->setPen(QPen(QColor(QStringLiteral("#00ffff")), 0));
    const QList<LayoutRuleCursorWidget *> markers = cursors();
    for (const LayoutRuleCursorWidget *marker : markers) {
        if (mOrientation == Qt::Vertical) {
            const int y = marker->position() - offset.y();
            painter->drawLine(topLeft.x() - 1, y, bottomRight.x() + 1, y);
        } else {
            const int x = marker->position() - offset.x();
            painter->drawLine(x, topLeft.y() - 1, x, bottomRight.y() + 1);
        }
    }
    painter->restore();
}

void LayoutRuleWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    mPressed = true;
}

void LayoutRuleWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    mPressed = false;
    // Only the reference is dropped; the marker stays on the other ruler.
    mDraggedCursor = nullptr;
}

void LayoutRuleWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void LayoutRuleWidget::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (mPressed && !rect().contains(event->pos())) {
        // The press left the ruler: a guide of the other orientation follows
        // the mouse over the page until the button is released.
        mPressed = false;
        mDraggedCursor = mProxy ? mProxy->createCursorFrom(this) : nullptr;
        // The point is in this ruler's coordinates, as dragFrom() expects. The move that creates
        // the marker is not passed on; following begins with the next one, which still arrives
        // here because Qt keeps sending moves to the widget that was pressed.
        mDragStart = event->pos();
        if (mDraggedCursor)
            emit modified();
        return;
    }
    if (mDraggedCursor)
        mDraggedCursor->dragFrom(mDragStart, event);
}

// The empty handler leaves the event accepted, so the wheel does not reach the parent widget. Keys
// are held back in the same way below.
void LayoutRuleWidget::wheelEvent(QWheelEvent *)
{
}

void LayoutRuleWidget::keyPressEvent(QKeyEvent *)
{
}

void LayoutRuleWidget::paintEvent(QPaintEvent *event)
{
    QRect area = event->rect();
    // The area is widened to the ruler's full thickness, and its corner also serves as the offset
    // into the tile. A partial repaint starting at x = 70 therefore continues the pattern from 70
    // and joins what is already drawn.
    if (mOrientation == Qt::Vertical) {
        area.setLeft(0);
        area.setRight(width() - 1);
    } else {
        area.setTop(0);
        area.setBottom(height() - 1);
    }
    QPainter painter(this);
    painter.drawTiledPixmap(area, background(Qt::Orientation(mOrientation)), area.topLeft());
}

void LayoutRuleWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void LayoutRuleWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Taken before the menu opens, so the marker lands where the click was. Clicks beyond the end
    // of the scale open no menu.
    const QPoint stripPoint = mStrip->mapFromParent(event->pos());
    if (!mStrip->isVisible() || !mStrip->rect().contains(stripPoint))
        return;
    QMenu menu;
    QAction *add = menu.addAction(tr("Add cursor"));
    if (menu.exec(event->globalPos()) == add)
        addCursorAt(stripPoint);
}
