/*
 * Mirrors a check box into a caller's bool: bind() shows the value and connects, and
 * onCheckChanged() stores each toggle, then reports it.
 */
#include "widgets/editors/pickerboolcheckwidget.h"

#include <QSignalBlocker>

PickerBoolCheckWidget::PickerBoolCheckWidget(QWidget *parent)
    : QCheckBox(parent)
{
}

PickerBoolCheckWidget::~PickerBoolCheckWidget() = default;

void PickerBoolCheckWidget::bind(bool *field)
{
    mField = field;
    if (field) {
        // Showing the value is no change: neither written back nor reported.
        const QSignalBlocker blocker(this);
        setChecked(*field);
    }
    connect(this, &QCheckBox::toggled, this, &PickerBoolCheckWidget::onCheckChanged,
            Qt::UniqueConnection);
}

void PickerBoolCheckWidget::onCheckChanged(bool checked)
{
    // With a null field the toggle is still reported, just not stored.
    if (mField)
        *mField = checked;
    emit changed();
}
