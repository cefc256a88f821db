/*
 * Places windows on the screen and fixes widget fonts and sizes. Both placing functions work on a
 * copy of the frame rectangle in global coordinates, push it inside the bounds edge by edge, and
 * move the window once at the end. The edge corrected last wins when the window is too large, so
 * the order of those tests matters.
 */
#include "widgets/styled/widgetlayouthelpers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

QPoint centreOf(const QRect &rect)
{
    return QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
}

// A window whose centre lies on no screen falls back to the primary screen, which is null when
// there is no screen at all.
QScreen *screenOf(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    if (QScreen *screen = QGuiApplication::screenAt(centreOf(frame)))
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

void centerWidget(QWidget *window, QWidget *reference)
{
    if (!window)
        return;
    if (!reference)
        reference = QApplication::activeWindow();
    QScreen *screen = screenOf(window);
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect target = reference ? reference->frameGeometry() : available;

    QRect r = window->frameGeometry();
    r.moveCenter(centreOf(target));
    if (!available.isNull()) {
        // With 0 to 999 available and a frame 1200 wide, moveRight() puts the left edge at -200
        // and moveLeft() then brings it to 0.
        if (r.right() > available.right())
            r.moveRight(available.right());
        if (r.left() < available.left())
            r.moveLeft(available.left());
        if (r.bottom() > available.bottom())
            r.moveBottom(available.bottom());
        if (r.top() < available.top())
            r.moveTop(available.top());
    }
    window->move(r.topLeft());
}

bool keepWidgetInside(QWidget *window, QWidget *area)
{
    if (!window || window != window->window())
        return false;
    QRect bounds;
    if (area) {
        // An area may be a child widget, whose own position is relative to its parent, while the
        // window's frame is in global coordinates.
        bounds = QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    } else if (QScreen *screen = screenOf(window)) {
        bounds = screen->availableGeometry();
    } else {
        return false;
    }

    QRect r = window->frameGeometry();
    const QPoint start = r.topLeft();
    if (r.right() > bounds.right())
        r.moveRight(bounds.right());
    if (r.bottom() > bounds.bottom())
        r.moveBottom(bounds.bottom());
    if (r.top() < bounds.top())
        r.moveTop(bounds.top());
    if (r.left() < bounds.left())
        r.moveLeft(bounds.left());
    // Corrections are judged by their result, so a window already inside gets no move() call.
    if (r.topLeft() == start)
        return false;
    window->move(r.topLeft());
    return true;
}

void setWidgetFontPixelSize(QWidget *widget, int pixelSize, bool bold)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    if (bold)
        font.setWeight(QFont::Bold);
    widget->setFont(font);
}

void fixWidgetSize(QWidget *widget)
{
    if (!widget)
        return;
    widget->setFixedSize(widget->size());
    // Bit 0x4 belongs to the tool-tip and splash-screen window types.
    const Qt::WindowFlags flags = widget->windowFlags();
    // Qt::Dialog and Qt::Tool both contain the Qt::Window bit, so dialogs are skipped and a second
    // call leaves the flags alone. Changing the flags hides the widget; the caller has to show it
    // again.
    if (!(flags & Qt::Window) && !(flags & Qt::WindowFlags(0x4)))
        widget->setWindowFlags(flags | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
}
