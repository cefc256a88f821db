/*
 * Links a spin box to a caller's int through one pointer, which bind() sets and onValueChanged()
 * writes through.
 */
#include "widgets/editors/pickerspinboxintwidget.h"

#include <QSignalBlocker>

PickerSpinBoxIntWidget::PickerSpinBoxIntWidget(QWidget *parent)
    : QSpinBox(parent)
{
}

PickerSpinBoxIntWidget::~PickerSpinBoxIntWidget() = default;

void PickerSpinBoxIntWidget::bind(int *field)
{
    mField = field;
    if (field) {
        // Showing the value is no change: neither written back nor reported.
        const QSignalBlocker blocker(this);
        setValue(*field);
    }
    // A second bind() finds this connection already made; without Qt::UniqueConnection each change
    // would be reported twice.
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this,
            &PickerSpinBoxIntWidget::onValueChanged,
            Qt::UniqueConnection);
}

void PickerSpinBoxIntWidget::onValueChanged(int value)
{
    if (mField)
        *mField = value;
    emit changed();
}
