#pragma once

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class StylizedGroupButton;

// The widgets of the promotional codes dialog: the codes on the left, the
// selected code's name, value and percentage switch on the right. Every
// pointer belongs to the dialog.
class Ui_UIPromotionalCodesOptions
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    StylizedGroupButton *sgbEdit = nullptr;
    QListWidget *lwCodes = nullptr;
    QLabel *lCode = nullptr;
    QLineEdit *leCode = nullptr;
    QLabel *lValue = nullptr;
    QDoubleSpinBox *dsbValue = nullptr;
    QCheckBox *cbPercent = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
};
