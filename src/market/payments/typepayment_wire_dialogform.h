#pragma once

class QDialog;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

// The widgets of the wire payment dialog: a caption, a grey sample and
// the text field for the seller's bank account informations, for payment by wire transfer. Every pointer belongs to the dialog.
class Ui_TypePayment_Wire_Dialog
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lBankAccountInformations = nullptr;
    QLabel *label_wire_sample = nullptr;
    QPlainTextEdit *pteBankAccountInformations = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
