/*
 * Ties a combo box to an int through the item data, not through index or text: bind() selects the
 * entry holding the number, and a user's choice stores it.
 */
#include "widgets/editors/pickercombolistintwidget.h"

#include <QSignalBlocker>

PickerComboListIntWidget::PickerComboListIntWidget(QWidget *parent)
    : QComboBox(parent)
{
}

PickerComboListIntWidget::~PickerComboListIntWidget() = default;

void PickerComboListIntWidget::bind(int *field)
{
    mField = field;
    if (field) {
        // Showing the value is no change: neither written back nor reported.
        const QSignalBlocker blocker(this);
        const int found = findData(*field, Qt::UserRole, Qt::MatchExactly);
        // A number found in no entry leaves selection and field alone.
        if (found >= 0)
            setCurrentIndex(found);
    }
    connect(this, qOverload<int>(&QComboBox::activated), this, &PickerComboListIntWidget::onChanged,
            Qt::UniqueConnection);
}

void PickerComboListIntWidget::onChanged(int index)
{
    if (index < 0)
        return;
    const int value = itemData(index, Qt::UserRole).toInt();
    if (mField)
        *mField = value;
    emit changed();
}
