/*
 * Builds a dock's title strip as a toolbar and keeps it in step with the dock. The constructor
 * adds icon, close button, title and float button as toolbar actions, and one refresh slot then
 * copies the dock's icon, title and features into them. That slot runs again on the dock's signals
 * and on the title and icon events that the event filter sees. The same filter watches the moves
 * of a floating dock. The background pixmap is both the painted strip and the source of the bar's
 * height.
 */
#include "editor/panels/dockwidgettitlebar.h"

#include "widgets/styled/widgetlayouthelpers.h"
#include "editor/panels/dockwidgettitlebarbutton.h"
#include "editor/panels/dockwidgettitlebarlabel.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QtDebug>

DockWidgetTitleBar::DockWidgetTitleBar(QDockWidget *dock)
    : QToolBar(dock)
{
    setIconSize(QSize(16, 16));
    mDock = dock;

    mIconLabel = new QLabel(this);
    mIconLabel->setAlignment(Qt::AlignCenter);
    mIconLabel->setScaledContents(true);
    mIconLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);

    mFloatButton = new DockWidgetTitleBarButton(this);
    mFloatButton->setIcon(QIcon(QStringLiteral(":/dockwidget/button-float.png")));
    mCloseButton = new DockWidgetTitleBarButton(this);
    mCloseButton->setIcon(QIcon(QStringLiteral(":/dockwidget/button-close.png")));
    mTitleLabel = new DockWidgetTitleBarLabel(this);
    mBackgroundPixmap = createBackgroundPixmap(22);

    // The order of these calls is the order from left to right. The returned actions are kept
    // because a widget in a toolbar is shown or hidden through its action, not through the widget
    // itself.
    mIconAction = addWidget(mIconLabel);
    mCloseAction = addWidget(mCloseButton);
    mTitleAction = addWidget(mTitleLabel);
    mFloatAction = addWidget(mFloatButton);

    // Must come after the actions exist, since this call and the refresh change their visibility.
    setIconVisible(false);
    dockWidgetPropertiesChanged();

    if (mDock) {
        // Moves, title changes and icon changes are picked up by the filter; feature and floating
        // changes arrive through the two signals.
        mDock->installEventFilter(this);
        connect(mDock, &QDockWidget::featuresChanged, this,
                &DockWidgetTitleBar::dockWidgetPropertiesChanged);
        connect(mDock, &QDockWidget::topLevelChanged, this,
                &DockWidgetTitleBar::dockWidgetPropertiesChanged);
    }
    connect(mFloatButton, &QToolButton::clicked, this, &DockWidgetTitleBar::aFloat_triggered);
    connect(mCloseButton, &QToolButton::clicked, this, &DockWidgetTitleBar::aClose_triggered);
}

DockWidgetTitleBar::~DockWidgetTitleBar() = default;

QPixmap DockWidgetTitleBar::createBackgroundPixmap(int height)
{
    // At least one row, so that the painter has a valid pixmap even for a height of 0 or less.
    QPixmap pixmap(1, std::max(height, 1));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    if (height > 2) {
        // The gradient fills the rows between the two edge lines: for height 22 these are rows 1
        // to 20. The stops at 0.5 and 0.51 lie so close together that they give a sharp step in
        // the middle.
        QLinearGradient gradient(QPointF(0, 1), QPointF(0, height - 1));
        gradient.setColorAt(0, QColor(QStringLiteral("#6f7070")));
        gradient.setColorAt(0.5, QColor(QStringLiteral("#4b4c4c")));
        gradient.setColorAt(0.51, QColor(QStringLiteral("#353736")));
        gradient.setColorAt(1, QColor(QStringLiteral("#1d1f1e")));
        painter.fillRect(QRect(0, 1, 1, height - 2), gradient);
    }
    painter.fillRect(QRect(0, 0, 1, 1), QColor(QStringLiteral("#c5c5c5")));
    // With a height of 1 the single row keeps the light line.
    if (height > 1)
        painter.fillRect(QRect(0, height - 1, 1, 1), QColor(QStringLiteral("#000000")));
    return pixmap;
}

void DockWidgetTitleBar::setIconVisible(bool visible)
{
    mIconAction->setVisible(visible);
    updateGeometry();
    dockWidgetPropertiesChanged();
}

bool DockWidgetTitleBar::isIconVisible() const
{
    return mIconAction->isVisible();
}

void DockWidgetTitleBar::setBackgroundPixmap(const QPixmap &pixmap)
{
    mBackgroundPixmap = pixmap;
    updateGeometry();
}

QSize DockWidgetTitleBar::sizeHint() const
{
    // The height follows the pixmap, so a new background of another height resizes the bar through
    // updateGeometry().
    return QSize(QWidget::sizeHint().width(), mBackgroundPixmap.height());
}

void DockWidgetTitleBar::dockWidgetPropertiesChanged()
{
    if (!mDock)
        return;
    const QDockWidget::DockWidgetFeatures features = mDock->features();
    mIconLabel->setPixmap(mDock->windowIcon().pixmap(iconSize(), QIcon::Normal, QIcon::Off));
    mFloatAction->setVisible(features.testFlag(QDockWidget::DockWidgetFloatable));
    mCloseAction->setVisible(features.testFlag(QDockWidget::DockWidgetClosable));
    mTitleLabel->setText(mDock->windowTitle());
    // Only a visible floating dock is pulled back; a docked one is placed by the main window.
    if (mDock->isVisible() && mDock->isWindow())
        keepWidgetInside(mDock);
}

void DockWidgetTitleBar::aFloat_triggered()
{
    qWarning("floating clicked");
    if (mDock)
        mDock->setFloating(!mDock->isFloating());
}

void DockWidgetTitleBar::aClose_triggered()
{
    // Hides the dock without sending it a close event.
    if (mDock)
        mDock->setVisible(false);
}

bool DockWidgetTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
        // When the helper returns true, the filter returns true as well, and the dock does not
        // handle this Move event itself.
        if (mDock && mDock->isWindow() && keepWidgetInside(mDock)) {
            event->setAccepted(false);
            return true;
        }
        break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
        dockWidgetPropertiesChanged();
        break;
    default:
        break;
    }
    return QToolBar::eventFilter(watched, event);
}

void DockWidgetTitleBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The tile offset is the corner of the exposed area, so a partial repaint stays aligned: one
    // that starts at y 5 begins with row 5 of the pixmap.
    painter.drawTiledPixmap(event->rect(), mBackgroundPixmap, event->rect().topLeft());
}
