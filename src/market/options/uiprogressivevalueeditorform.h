#pragma once

class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;

// The widgets of the dialog that edits one step of a progressive list: the
// threshold and the amount, each with its label, above Ok and Cancel. The
// form sets no text; the dialog does. Every pointer belongs to the dialog.
class Ui_UIProgressiveValueEditor
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QGridLayout *gridLayout = nullptr;
    QLabel *lMore = nullptr;
    QDoubleSpinBox *dsbMore = nullptr;
    QLabel *lValue = nullptr;
    QDoubleSpinBox *dsbValue = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
};
