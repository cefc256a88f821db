/*
 * Lets a combo box edit a QString held by the caller, matched and stored through each entry's item
 * data rather than its visible label.
 */
#include "widgets/editors/pickercomboliststringwidget.h"

#include <QSignalBlocker>

PickerComboListStringWidget::PickerComboListStringWidget(QWidget *parent)
    : QComboBox(parent)
{
}

PickerComboListStringWidget::~PickerComboListStringWidget() = default;

void PickerComboListStringWidget::bind(QString *field)
{
    mField = field;
    if (field) {
        // Showing the value is no change: neither written back nor reported.
        const QSignalBlocker blocker(this);
        // Case counts: "ab" does not select an entry holding "AB", and without a match the
        // selection stays.
        const int found = findData(*field, Qt::UserRole,
                                   Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0)
            setCurrentIndex(found);
    }
    // activated() also fires when the user picks the current entry again.
    connect(this, qOverload<int>(&QComboBox::activated), this,
            &PickerComboListStringWidget::onChanged,
            Qt::UniqueConnection);
}

void PickerComboListStringWidget::onChanged(int index)
{
    if (index < 0)
        return;
    const QString value = itemData(index, Qt::UserRole).toString();
    if (mField)
        *mField = value;
    emit changed();
}
