/*
 * Shows a percentage from 0 to 100 on a horizontal slider with an optional label to its left. The
 * slider itself holds the value, so reading and setting pass straight through to it, and its
 * change signal is sent on as the widget's own. The label mode changes only what stands beside the
 * slider.
 */
#include "app/transparencyslider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSlider>

namespace {

// Transparent to opaque black over a light and dark checker.
QPixmap opacityIcon()
{
    QPixmap icon(16, 16);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    for (int y = 0; y < 16; y += 4) {
        // Alternate rows are shifted by one square: the row at y = 0 paints x = 0 and 8, the row
        // at y = 4 paints x = 4 and 12.
        for (int x = (y / 4 % 2) * 4; x < 16; x += 8)
            painter.fillRect(x, y, 4, 4, QColor(200, 200, 200));
    }
    QLinearGradient gradient(0, 0, 16, 0);
    gradient.setColorAt(0, QColor(0, 0, 0, 0));
    gradient.setColorAt(1, QColor(0, 0, 0, 255));
    painter.fillRect(icon.rect(), gradient);
    painter.setPen(QColor(120, 120, 120));
    // drawRect reaches one pixel past the given width and height; shrunk by one, the right and
    // bottom edges stay inside the icon.
    painter.drawRect(icon.rect().adjusted(0, 0, -1, -1));
    return icon;
}

} // namespace

TransparencySlider::TransparencySlider(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mLabel = new QLabel(this);
    mSlider = new QSlider(Qt::Horizontal, this);
    mSlider->setRange(0, 100);
    mSlider->setValue(100);
    layout->addWidget(mLabel);
    layout->addWidget(mSlider, 1);
    // Connected after the first setValue, so the starting 100 is not reported as a change.
    connect(mSlider, &QSlider::valueChanged, this, &TransparencySlider::valueChanged);
    setLabelMode(TextLabel);
}

TransparencySlider::~TransparencySlider() = default;

int TransparencySlider::value() const
{
    return mSlider->value();
}

void TransparencySlider::setValue(int percent)
{
    // QSlider limits the value to its range, so 130 becomes 100; valueChanged follows only when
    // the value really changes.
    mSlider->setValue(percent);
}

void TransparencySlider::setLabelMode(int mode)
{
    mLabelMode = mode;
    switch (mode) {
    case TextLabel:
        mLabel->setPixmap(QPixmap());
        mLabel->setText(tr("Opacity"));
        mLabel->setToolTip(QString());
        mLabel->show();
        break;
    case IconLabel:
        mLabel->setPixmap(opacityIcon());
        mLabel->setToolTip(tr("Opacity"));
        mLabel->show();
        break;
    default:
        mLabel->hide();
        break;
    }
}

void TransparencySlider::setWidgetAttribute(Qt::WidgetAttribute attribute, bool on)
{
    setAttribute(attribute, on);
    mSlider->setAttribute(attribute, on);
}
