/*
 * Paints the button through the current style with an altered option, so that a press shows as the
 * on state.
 */
#include "editor/panels/dockwidgettitlebarbutton.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolBar>

DockWidgetTitleBarButton::DockWidgetTitleBarButton(QToolBar *parent)
    : QToolButton(parent)
{
    // The size is taken from the toolbar once, here, so the toolbar's icon size must be set before
    // the button is created.
    setAttribute(Qt::WA_Hover, true);
    if (parent)
        setFixedSize(parent->iconSize());
    setAutoRaise(true);
}

DockWidgetTitleBarButton::~DockWidgetTitleBarButton() = default;

void DockWidgetTitleBarButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Tested before the sunken flag is cleared below, or a press would leave no trace.
    if (option.state & QStyle::State_Sunken) {
        option.state &= ~QStyle::State_Off;
        option.state |= QStyle::State_On;
    }
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_Raised);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
