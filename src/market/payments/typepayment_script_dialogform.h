#pragma once

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class StylizedButton;
class StylizedGroupButton;

// The widgets of the custom payment script dialog: the script button, the
// attached files with their buttons and the payment label. Every pointer
// belongs to the dialog.
class Ui_TypePayment_Script_Dialog
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QGridLayout *gridLayout = nullptr;
    QLabel *lBankScript = nullptr;
    QLabel *label_3 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *pbEditBankScript = nullptr;
    StylizedGroupButton *sgbBankScript = nullptr;
    StylizedButton *sbAddBankScriptLink = nullptr;
    StylizedButton *sbRemoveBankScriptLink = nullptr;
    StylizedButton *sbEditBankScriptLink = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_type_payment = nullptr;
    QComboBox *cb_label_payment = nullptr;
    QLineEdit *edit_label_payment = nullptr;
    QListWidget *lwBankScriptLinks = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
};
