/*
 * Keeps a caller's bool in step with a checkable tool button: bind() shows the value, then
 * onCheckChanged() stores each toggle before it emits changed().
 */
#include "widgets/editors/pickerboolbuttonwidget.h"

#include <QSignalBlocker>

PickerBoolButtonWidget::PickerBoolButtonWidget(QWidget *parent)
    : QToolButton(parent)
{
    setCheckable(true);
}

PickerBoolButtonWidget::~PickerBoolButtonWidget() = default;

void PickerBoolButtonWidget::bind(bool *field)
{
    mField = field;
    if (field) {
        // Showing the value is no change: neither written back nor reported.
        const QSignalBlocker blocker(this);
        setChecked(*field);
        setDown(*field);
    }
    // A repeated bind() adds no second connection, so one toggle still reports once.
    connect(this, &QToolButton::toggled, this, &PickerBoolButtonWidget::onCheckChanged,
            Qt::UniqueConnection);
}

void PickerBoolButtonWidget::onCheckChanged(bool checked)
{
    if (mField)
        *mField = checked;
    emit changed();
}
