#pragma once

class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QVBoxLayout;
class QWidget;

// The widgets of the tax rate dialog: the kinds of tax, the rate, Ok and
// Cancel. Every pointer belongs to the dialog.
class Ui_UITVAOptions
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QGridLayout *gridLayout = nullptr;
    QListWidget *lwTypes = nullptr;
    QWidget *wTVA = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lPersoTVA = nullptr;
    QDoubleSpinBox *dsbPersoTVA = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
};
