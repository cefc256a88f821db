#pragma once

class ProgressiveValuesEditor;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QVBoxLayout;

// The widgets of the extra shipping dialog: the countries it is for, the
// steps, then Ok and Cancel.
// Every pointer belongs to the dialog.
class Ui_UIExtraShippingEdit
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lCountries = nullptr;
    ProgressiveValuesEditor *pveValues = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
