/*
 * Paints a tree header by hand: paintSection fills a section with the tiled strip through
 * paintCell, then adds the title and the button cells on logical section 0. The buttons are plain
 * actions in mButtons, not widgets, so the mouse handlers find the one under the pointer through
 * buttonAt. Index 0 is the rightmost cell and higher indexes run leftwards, in painting as in hit
 * testing.
 */
#include "editor/panels/stylizedheaderview.h"

#include "editor/panels/dockwidgettitlebar.h"

#include <QAction>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

// The strip is made 23 pixels high and sizeHint returns the strip's height, so this number sets
// the height the header asks for.
StylizedHeaderView::StylizedHeaderView(const QString &title, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , mTitle(title)
    , mBackground(backgroundPixmap(23))
{
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = font();
    // pixelSize() is -1 for a font sized in points; the header then keeps its own size.
    if (parent && parent->font().pixelSize() > 0)
        bold.setPixelSize(parent->font().pixelSize());
    bold.setWeight(QFont::Bold);
    setFont(bold);
}

StylizedHeaderView::~StylizedHeaderView() = default;

void StylizedHeaderView::setTitle(const QString &title)
{
    mTitle = title;
}

void StylizedHeaderView::addButton(QAction *action, const QString &iconPath)
{
    if (!action)
        return;
    // Prepending puts the newest action at index 0, the right end: adding A and then B shows A to
    // the left of B.
    mButtons.prepend(action);
    if (!iconPath.isEmpty()) {
        action->setIcon(QIcon(QPixmap(iconPath)));
        action->setIconVisibleInMenu(false);
    }
}

QPixmap StylizedHeaderView::backgroundPixmap(int height)
{
    return DockWidgetTitleBar::createBackgroundPixmap(height);
}

void StylizedHeaderView::paintCell(QPainter *painter, const QRect &rect, int sectionIndex,
                                   int buttonIndex) const
{
    // An index of -1 skips its part: paintSection passes the section with -1 for the strip, then
    // -1 with the button's index for the edge line, so the strip already painted stays under the
    // button.
    if (sectionIndex >= 0)
        painter->drawTiledPixmap(rect, mBackground, QPoint(0, 0));
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    if (buttonIndex >= 0)
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
}

QSize StylizedHeaderView::sizeHint() const
{
    if (orientation() == Qt::Horizontal)
        return QSize(-1, mBackground.height());
    return QHeaderView::sizeHint();
}

void StylizedHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    paintCell(painter, rect, logicalIndex, -1);
    // The title and buttons belong to logical section 0 alone; other sections show just the strip.
    if (logicalIndex != 0)
        return;
    // Has to follow paintCell, which leaves the pen black.
    painter->setPen(Qt::white);
    painter->drawText(rect.adjusted(6, 0, 6, 0), Qt::AlignLeft | Qt::AlignVCenter, mTitle);
    // Cells get an odd width: a height of 23 gives 23, a height of 24 gives 25.
    const int cell = rect.height() % 2 == 0 ? rect.height() + 1 : rect.height();
    int x = rect.width() - cell;
    for (int i = 0; i < mButtons.size(); ++i) {
        const QRect square(x, rect.top(), cell, rect.height());
        paintCell(painter, square, -1, i);
        const QIcon icon = mButtons.at(i)->icon();
        if (!icon.isNull()) {
            icon.paint(painter, QRect(QPoint(x + 1, rect.top() + 1), QPoint(x + cell - 1, rect.bottom())),
                       Qt::AlignHCenter | Qt::AlignVCenter, QIcon::Normal, QIcon::Off);
        }
        x -= cell;
    }
}

QAction *StylizedHeaderView::buttonAt(const QPoint &pos) const
{
    const int h = height();
    int x = width() - h;
    for (QAction *action : mButtons) {
        if (QRect(x, 0, h, h).contains(pos))
            return action;
        x -= h - 1;
    }
    return nullptr;
}

void StylizedHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    // Over a button the event stops here, so the base class does not react to the move; elsewhere
    // the title serves as the tooltip.
    if (QAction *action = buttonAt(event->pos())) {
        setToolTip(action->toolTip());
        return;
    }
    setToolTip(mTitle);
    QHeaderView::mouseMoveEvent(event);
}

void StylizedHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    // The header's own click handling (sorting, section moves) never runs.
    if (QAction *action = buttonAt(event->pos()))
        action->activate(QAction::Trigger);
}
