/*
 * Fills a combo box with evenly spaced numbers and converts the current text back to an integer.
 */
#include "widgets/editors/comboboxinteger.h"

ComboBoxInteger::ComboBoxInteger(QWidget *parent, const char *name, int value, int first,
                                 int end, int step)
    : QComboBox(parent)
{
    if (name)
        setObjectName(QLatin1String(name));
    // A step of 0 would never reach end. From 0 to 10 by 3 lists 0, 3, 6, 9.
    if (step > 0) {
        // 64-bit, so that a range reaching the top of int ends.
        for (qint64 number = first; number < end; number += step)
            addItem(QString::number(number));
    }
    setEditText(QString::number(value));
    show();
}

ComboBoxInteger::~ComboBoxInteger() = default;

int ComboBoxInteger::value() const
{
    return currentText().toInt();
}
