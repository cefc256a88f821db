/*
 * Combines a label and a horizontal slider and passes the slider's changes on through its own
 * valueChanged() signal. The slider holds the value, so a change made by code is signalled like
 * one made by the user.
 */
#include "app/themes/transparencyslider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>

TransparencySlider::TransparencySlider(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mLabel = new QLabel(this);
    mSlider = new QSlider(Qt::Horizontal, this);
    mSlider->setRange(0, 100);
    // Set before the signal is connected, so construction emits nothing.
    mSlider->setValue(100);
    layout->addWidget(mLabel);
    layout->addWidget(mSlider, 1);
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
    // QSlider limits the value to its range, so 130 becomes 100, and it emits only if the value
    // changes.
    mSlider->setValue(percent);
}

void TransparencySlider::setLabelMode(int mode)
{
    mLabelMode = mode;
    switch (mode) {
    case TextLabel:
        mLabel->setPixmap(QPixmap());
        mLabel->setText(tr("Opacity"));
        // The word itself is visible in this mode, so the tool tip left by IconLabel is removed.
        mLabel->setToolTip(QString());
        mLabel->show();
        break;
    case IconLabel:
        mLabel->setPixmap(QPixmap(QStringLiteral(":/color_picker/gradient-icon.png")));
        mLabel->setToolTip(tr("Opacity"));
        mLabel->show();
        break;
    case NoLabel:
        mLabel->hide();
        break;
    default:
        // Unknown modes are kept but change nothing on screen.
        break;
    }
}

void TransparencySlider::setWidgetAttribute(Qt::WidgetAttribute attribute, bool on)
{
    setAttribute(attribute, on);
    mSlider->setAttribute(attribute, on);
}
