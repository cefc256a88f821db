/*
 * Shows or hides a detail widget under a clickable caption and has the window follow the change in
 * height. The arrow button's checked state is the only record of whether the section is open:
 * caption clicks and setDetailled() change it, and its toggled signal leads to updateView(). That
 * call sets mGeometryPending and changes the widget's visibility; the resize that follows reaches
 * resizeEvent(), which schedules the window's adjustment.
 */
#include "widgets/styled/detailledview.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimeLine>
#include <QTimer>
#include <QToolButton>

DetailledView::DetailledView(QWidget *parent)
    : QFrame(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setVerticalStretch(99);
    setSizePolicy(policy);

    mTimeLine = new QTimeLine(300, this);
    mTimeLine->setFrameRange(0, 100);

    mCollapsedIcon = QIcon(QStringLiteral(":/images/right_arrow.png"));
    mExpandedIcon = QIcon(QStringLiteral(":/images/down_arrow.png"));

    mArrowButton = new QToolButton;
    mArrowButton->setCheckable(true);
    mArrowButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    mArrowButton->setIcon(mCollapsedIcon);
    mArrowButton->installEventFilter(this);

    mCaptionLabel = new QLabel;
    mCaptionLabel->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    mCaptionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    mCaptionLabel->installEventFilter(this);

    auto *caption = new QHBoxLayout;
    caption->setContentsMargins(0, 0, 0, 0);
    caption->setSpacing(0);
    caption->addWidget(mArrowButton, 0);
    caption->addWidget(mCaptionLabel, 0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding the caption to the view's own layout makes the button and the label children of the
    // view, which then deletes them.
    layout->addLayout(caption);

    connect(mArrowButton, &QToolButton::toggled, this, &DetailledView::manualUpdateView);
    connect(mTimeLine, &QTimeLine::frameChanged, this, &DetailledView::setTimeLineValue);

    mCaptionLabel->setText(tr("Details"));
}

DetailledView::~DetailledView()
{
    // The view owns its current detail widget. If that was destroyed earlier, the QPointer is null
    // and the delete does nothing.
    delete mDetailWidget;
}

void DetailledView::setText(const QString &text)
{
    mCaptionLabel->setText(text);
}

QString DetailledView::text() const
{
    return mCaptionLabel->text();
}

void DetailledView::setDetailWidget(QWidget *widget)
{
    if (mDetailWidget)
        layout()->removeWidget(mDetailWidget);
    mDetailWidget = widget;
    if (widget)
        layout()->addWidget(widget);
    // A hidden view needs no update here, as showEvent() applies the arrow's state later.
    if (isVisible())
        updateView(mArrowButton->isChecked());
}

QWidget *DetailledView::detailWidget() const
{
    return mDetailWidget;
}

bool DetailledView::isDetailled() const
{
    return mArrowButton->isChecked();
}

void DetailledView::setAutoResizeWindow(bool on)
{
    mAutoResizeWindow = on;
}

bool DetailledView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mCaptionLabel && event->type() == QEvent::MouseButtonPress) {
        mArrowButton->toggle();
        // False lets the label handle the press as well.
        return false;
    }
    if (watched == mArrowButton && event->type() == QEvent::Paint) {
        // The arrow alone, without the button's frame.
        QPainter painter(mArrowButton);
        const QIcon &icon = mArrowButton->isChecked() ? mExpandedIcon : mCollapsedIcon;
        icon.paint(&painter, mArrowButton->rect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        // True ends the paint event here; otherwise the button would go on to draw itself over the
        // arrow.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void DetailledView::setDetailled(bool detailled)
{
    // toggled is emitted only when the state differs, so asking for the current state does
    // nothing.
    mArrowButton->setChecked(detailled);
}

void DetailledView::setTimeLineValue(int height)
{
    window()->resize(window()->width(), height);
}

void DetailledView::internalUpdateGeometry()
{
    QWidget *top = window();
    // The width stays as it is; a minimum hint of 185 gives a height of 200.
    top->resize(top->width(), top->minimumSizeHint().height() + 15);
}

void DetailledView::updateView(bool detailled)
{
    mGeometryPending = false;
    mArrowButton->setIcon(detailled ? mExpandedIcon : mCollapsedIcon);
    setSizePolicy(QSizePolicy::Expanding,
                  detailled ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    if (!mDetailWidget)
        return;
    // While the window is hidden the next show applies the state.
    if (window()->isVisible()) {
        // Set before setVisible(), since the resize this causes is recognised by the flag.
        mGeometryPending = true;
        mDetailWidget->setVisible(detailled);
    }
    emit detailledChanged(detailled);
}

void DetailledView::manualUpdateView(bool detailled)
{
    updateView(detailled);
}

// This hides the non-virtual QWidget::updateGeometry(), so Qt's own calls through QWidget do not
// arrive here.
void DetailledView::updateGeometry()
{
    if (mAutoResizeWindow)
        QTimer::singleShot(0, this, &DetailledView::internalUpdateGeometry);
    else
        QTimer::singleShot(0, this, &DetailledView::updateGeometryRequested);
}

void DetailledView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const bool pending = mGeometryPending;
    // Clearing the flag first lets one toggle adjust the window once; the resize made by that
    // adjustment finds it unset.
    mGeometryPending = false;
    if (pending)
        updateGeometry();
}

void DetailledView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // With a detail widget set, each show emits detailledChanged() again, even if the arrow was
    // not toggled.
    updateView(mArrowButton->isChecked());
}
