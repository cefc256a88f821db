/*
 * Joins a Wheel and a spin box into one angle field in which both show the same value. A change in
 * either arrives at onValueChanged and goes on to setValue, which brings both into line and emits
 * the widget's own valueChanged once.
 */
#include "widgets/styled/wheelspinbox.h"

#include "widgets/styled/oveventfilter.h"
#include "widgets/styled/wheel.h"

#include <QBoxLayout>
#include <QSpinBox>

WheelSpinBox::WheelSpinBox(QWidget *parent)
    : QWidget(parent)
{
    mWheel = new Wheel(this);
    mSpinBox = new QSpinBox(this);
    mSpinBox->setSuffix(QString::fromUtf8("\xc2\xb0"));
    mSpinBox->setRange(0, 359);
    // Stepping up from 359 leads to 0, and down from 0 to 359.
    mSpinBox->setWrapping(true);
    // Typed digits count once committed, not at every key.
    mSpinBox->setKeyboardTracking(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(9);
    layout->addWidget(mWheel);
    layout->addWidget(mSpinBox);

    // Turning the mouse wheel over the field must not turn the object.
    OvEventFilter::instance()->addWheelHandler(mSpinBox);

    connect(mWheel, &Wheel::valueChanged, this, &WheelSpinBox::onValueChanged);
    // QSpinBox can have more than one valueChanged signal, so the int form is named.
    connect(mSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &WheelSpinBox::onValueChanged);

    QFont font = mSpinBox->font();
    font.setPixelSize(11);
    mSpinBox->setFont(font);
}

int WheelSpinBox::value() const
{
    return mSpinBox->value();
}

void WheelSpinBox::setWidgetAttribute(Qt::WidgetAttribute attribute, bool on)
{
    // The attribute goes to this widget and the spin box, not to the wheel.
    setAttribute(attribute, on);
    mSpinBox->setAttribute(attribute, on);
}

void WheelSpinBox::setWheelSize(const QSize &size)
{
    mWheel->setFixedSize(size);
}

void WheelSpinBox::setValue(int angle)
{
    const int normalised = ((angle % 360) + 360) % 360;

    // Both children are silenced while they are set: the spin box's signal would lead back here
    // through onValueChanged and emit valueChanged a second time.
    mWheel->blockSignals(true);
    mWheel->setValue(normalised);
    mWheel->blockSignals(false);

    mSpinBox->blockSignals(true);
    mSpinBox->setValue(normalised);
    mSpinBox->blockSignals(false);

    // Emitted on every call, even from code or with an unchanged angle, and with the normalised
    // value: setValue(-30) reports 330.
    emit valueChanged(normalised);
}

void WheelSpinBox::onValueChanged(int angle)
{
    setValue(angle);
}
