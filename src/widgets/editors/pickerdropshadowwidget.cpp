/*
 * Joins a set of controls to one shadow value behind mValue, either the widget's own or one bound
 * from outside. A change in a control runs a slot that writes its single field and then calls
 * onDropShadowPropertiesChanged(), which reports. bind() and setXmlValue() go the other way,
 * through updateWidgets().
 */
#include "widgets/editors/pickerdropshadowwidget.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "core/serialization/xmlmapping.h"
#include "ui_pickerdropshadowwidget.h"
#include "widgets/styled/wheelspinbox.h"

PickerDropShadowWidget::PickerDropShadowWidget(QWidget *parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::PickerDropShadowWidget>())
{
    mUi->setupUi(this);
    mUi->shadow_rotation->setWheelSize(QSize(40, 40));
    mUi->bt_color->setHasAlphaChoice(false);

    const QList<QWidget *> controls = mUi->groupBox->findChildren<QWidget *>();
    for (QWidget *control : controls)
        control->setAttribute(Qt::WA_MacSmallSize);

    // Connected after setupUi(), so values the form gives its controls at creation are neither
    // stored nor reported.
    connect(mUi->bt_color, qOverload<const QColor &>(&ColorControlPicker::colorChanged), this,
            &PickerDropShadowWidget::onColorChanged);
    connect(mUi->groupBox, &QGroupBox::toggled, this, &PickerDropShadowWidget::onCheckChanged);
    connect(mUi->edit_offset, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PickerDropShadowWidget::onOffsetChanged);
    connect(mUi->edit_strength, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PickerDropShadowWidget::onStrengthChanged);
    connect(mUi->shadow_rotation, &WheelSpinBox::valueChanged, this,
            &PickerDropShadowWidget::onRotationChanged);
}

PickerDropShadowWidget::~PickerDropShadowWidget() = default;

void PickerDropShadowWidget::bind(DropShadowValue *value)
{
    // Null keeps the value edited so far; a given one is not owned and must stay alive while it is
    // bound.
    if (value)
        mValue = value;
    updateWidgets();
}

void PickerDropShadowWidget::updateWidgets()
{
    // Signals stay on: a control that shows something else than the field
    // (a clamped number, the angle brought into one turn) writes it back.
    mUi->groupBox->setChecked(mValue->mEnabled);
    // Each slot writes its own field only, so a write-back from one control leaves the fields
    // still to be shown intact.
    mUi->bt_color->setColor(mValue->mColor);
    mUi->edit_offset->setValue(mValue->mOffset);
    mUi->edit_strength->setValue(mValue->mStrength);
    mUi->shadow_rotation->setValue(mValue->mAngle);
}

void PickerDropShadowWidget::setXmlValue(const QString &xml)
{
    if (xml.isEmpty())
        return;
    // Parsed into a copy, so a text that is refused leaves the edited value as it was.
    DropShadowValue read = *mValue;
    if (!read.fromXmlString(xml, XmlMapping::dumpTag))
        return;
    *mValue = read;
    updateWidgets();
}

void PickerDropShadowWidget::onCheckChanged(bool checked)
{
    mValue->mEnabled = checked;
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onColorChanged(const QColor &colour)
{
    mValue->mColor = colour;
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onOffsetChanged(double offset)
{
    // The fraction is cut, not rounded: 7.9 is stored as 7.
    mValue->mOffset = int(offset);
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onStrengthChanged(double strength)
{
    mValue->mStrength = int(strength);
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onRotationChanged(int angle)
{
    mValue->mAngle = angle;
    onDropShadowPropertiesChanged();
}

void PickerDropShadowWidget::onDropShadowPropertiesChanged()
{
    emit changed();
    // Built after changed() returns, so an edit made by a directly connected receiver is in the
    // text.
    emit valueXmlChanged(mValue->toXmlString(XmlMapping::dumpTag, true));
}
