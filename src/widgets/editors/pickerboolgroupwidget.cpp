/*
 * Makes the check mark of a group box edit a caller's bool, shown by bind() and stored by
 * onCheckChanged() before changed() goes out.
 */
#include "widgets/editors/pickerboolgroupwidget.h"

#include <QSignalBlocker>

PickerBoolGroupWidget::PickerBoolGroupWidget(QWidget *parent)
    : QGroupBox(parent)
{
}

PickerBoolGroupWidget::~PickerBoolGroupWidget() = default;

void PickerBoolGroupWidget::bind(bool *field)
{
    mField = field;
    if (field) {
        // Showing the value is no change: neither written back nor reported.
        const QSignalBlocker blocker(this);
        // Takes effect only on a group box already made checkable.
        setChecked(*field);
    }
    connect(this, &QGroupBox::toggled, this, &PickerBoolGroupWidget::onCheckChanged,
            Qt::UniqueConnection);
}

void PickerBoolGroupWidget::onCheckChanged(bool checked)
{
    if (mField)
        *mField = checked;
    emit changed();
}
