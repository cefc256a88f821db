#pragma once

class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;

// The widgets of the single shipping amount dialog, at fixed places. Every
// pointer belongs to the dialog.
class Ui_UIShippingEdit
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QLabel *lValue = nullptr;
    QDoubleSpinBox *dsbShipping = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
};
