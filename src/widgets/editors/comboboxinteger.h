#pragma once

#include <QComboBox>

// A combo box listing the integers from first up to, not including, end in
// steps of step; value() reads the chosen number back.
class ComboBoxInteger : public QComboBox
{
    Q_OBJECT

public:
    // A step of 0 or less lists nothing. The value shows only in an
    // editable combo box.
    ComboBoxInteger(QWidget *parent, const char *name, int value, int first, int end, int step);
    ~ComboBoxInteger() override;

    // The current text as a number; 0 when it is none.
    int value() const;
};
