/*
 * Shows one guide as a marker on the ruler's strip and lets the user drag or delete it. mPosition
 * holds the place in unzoomed units; mouse handlers turn pixels into units, setBoundedPosition()
 * clamps them to the strip, and setPosition() turns them back into pixels to move the widget.
 * After a zoom change setPosition() has to run again, as the pixel place is not recomputed
 * elsewhere. Drags and removal emit modified(), whereas setting a position directly does not.
 */
#include "editor/panels/layoutrulecursorwidget.h"

#include "editor/panels/layoutruleproxy.h"
#include "editor/panels/layoutrulewidget.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QToolTip>
#include <QTransform>

#include <algorithm>
#include <cmath>

// The ruler must not be null here, since its orientation is read at once; later uses allow for its
// being gone.
LayoutRuleCursorWidget::LayoutRuleCursorWidget(QWidget *strip, LayoutRuleWidget *ruler)
    : QWidget(strip)
    , mOrientation(ruler->orientation())
    , mRuler(ruler)
{
    show();
    resize(sizeHint());
}

LayoutRuleCursorWidget::~LayoutRuleCursorWidget() = default;

QPixmap LayoutRuleCursorWidget::pixmap(Qt::Orientation orientation)
{
    // The vertical marker is the horizontal picture turned; each is cached.
    const QString key = orientation == Qt::Horizontal ? QStringLiteral("layout-rule-cursor-h")
                                                      : QStringLiteral("layout-rule-cursor-v");
    QPixmap image;
    // The cache may drop entries at any time, in which case the picture is simply loaded and
    // turned again.
    if (QPixmapCache::find(key, &image))
        return image;
    image.load(QStringLiteral(":/ruler/cursor.png"));
    if (orientation != Qt::Horizontal)
        image = image.transformed(QTransform().rotate(-90), Qt::SmoothTransformation);
    if (!QPixmapCache::insert(key, image)) {
        qWarning() << "static QPixmap LayoutRuleCursorWidget::pixmap(Qt::Orientation)"
                   << "Can't cache pixmap" << key;
    }
    return image;
}

int LayoutRuleCursorWidget::cursorWidth()
{
    // This is the marker's extent along the ruler in both orientations, because the quarter turn
    // makes it the vertical marker's height.
    return pixmap(Qt::Horizontal).width();
}

qreal LayoutRuleCursorWidget::zoom() const
{
    return mRuler ? mRuler->zoom() : 1.0;
}

void LayoutRuleCursorWidget::setPosition(int position)
{
    mPosition = position;
    if (mRuler) {
        // The marker's middle, not its edge, marks the position: 100 at zoom 1.5 with a picture 11
        // wide gives 150 - 5 = 145.
        const int edge = int(std::trunc(position * zoom() - cursorWidth() / 2));
        if (mOrientation == Qt::Vertical)
            move(0, edge);
        else
            move(edge, 0);
    }
    setToolTip(QString::number(position));
}

void LayoutRuleCursorWidget::setBoundedPosition(int position)
{
    const QWidget *strip = parentWidget();
    const int stripLength = strip ? (mOrientation == Qt::Vertical ? strip->height() : strip->width())
                                  : 0;
    position = std::max(position, 0);
    // A strip of 1200 pixels at zoom 1.5 ends at 800, so 900 becomes 800. Without a strip the
    // result is 0.
    position = std::min(position, int(std::trunc(stripLength / zoom())));
    setPosition(position);
    showPositionTip();
}

void LayoutRuleCursorWidget::showPositionTip()
{
    const QString text = QString::number(mPosition);
    QRect box = QFontMetrics(QToolTip::font()).boundingRect(text).adjusted(-3, -3, 3, 3);
    if (mOrientation == Qt::Vertical) {
        box.moveCenter(mapToGlobal(rect().center() - QPoint(0, height())));
        box.moveLeft(mapToGlobal(QPoint(rect().right(), 0)).x() + 5);
    } else {
        box.moveCenter(mapToGlobal(rect().center()));
        box.moveBottom(mapToGlobal(QPoint(0, rect().bottom())).y() + 5);
    }
    QToolTip::showText(box.topLeft(), text, this);
}

void LayoutRuleCursorWidget::dragFrom(const QPoint &start, QMouseEvent *event)
{
    const bool vertical = mOrientation == Qt::Vertical;
    const int a = vertical ? event->pos().y() : event->pos().x();
    const int b = vertical ? start.y() : start.x();
    const QGraphicsView *view = mRuler && mRuler->proxy() ? mRuler->proxy()->view() : nullptr;
    int scroll = 0;
    if (view)
        scroll = vertical ? view->verticalScrollBar()->value() : view->horizontalScrollBar()->value();
    // Both points must share one coordinate system. Their distance plus the view's scroll gives
    // strip pixels: (180 - 20 + 140) / 2 places the guide at 150.
    setBoundedPosition(int(std::trunc((a - b + scroll) / zoom())));
    emit modified();
}

void LayoutRuleCursorWidget::remove()
{
    hide();
    // Deletion is deferred because this runs inside the marker's own event handlers; receivers of
    // modified() still find the object alive, but hidden.
    deleteLater();
    emit modified();
}

QSize LayoutRuleCursorWidget::sizeHint() const
{
    return pixmap(Qt::Orientation(mOrientation)).size();
}

QSize LayoutRuleCursorWidget::minimumSizeHint() const
{
    QSize size = sizeHint();
    if (mOrientation == Qt::Vertical)
        size.setHeight(1);
    else
        size.setWidth(1);
    return size;
}

void LayoutRuleCursorWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // The marker takes the drag; the ruler below must not start one.
    event->accept();
    // Remembers where the marker was grabbed, so that it does not jump under the mouse when the
    // drag begins.
    mPressPoint = event->pos();
    showPositionTip();
}

void LayoutRuleCursorWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    event->accept();
    // An empty text hides the position tip.
    QToolTip::showText(QPoint(0, 0), QString());
}

void LayoutRuleCursorWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Accepted: the strip below would add a guide on a double click.
    event->accept();
    remove();
}

void LayoutRuleCursorWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // The marker moves during the drag, so its own coordinates shift; the strip's stay fixed.
    const QPoint inStrip = mapToParent(event->pos());
    const int edge = mOrientation == Qt::Vertical ? inStrip.y() - mPressPoint.y()
                                                  : inStrip.x() - mPressPoint.x();
    // Reverses the sum in setPosition(): edge 145 with width 11 and zoom 1.5 gives 150 / 1.5 =
    // 100.
    setBoundedPosition(int(std::trunc((edge + cursorWidth() / 2) / zoom())));
    emit modified();
}

void LayoutRuleCursorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap(Qt::Orientation(mOrientation)));
}

void LayoutRuleCursorWidget::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    QMenu menu;
    QAction *removal = menu.addAction(tr("Delete cursor"));
    // Dismissing the menu yields null, which matches no action, so the guide stays.
    if (menu.exec(event->globalPos()) == removal)
        remove();
}
