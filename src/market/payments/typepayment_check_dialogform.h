#pragma once

class QDialog;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

// The widgets of the check payment dialog: a caption, a grey sample and
// the text field for the seller's postal address, for payment by cheque. Every pointer belongs to the dialog.
class Ui_TypePayment_Check_Dialog
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lSellerAddress = nullptr;
    QLabel *label_check_sample = nullptr;
    QPlainTextEdit *pteSellerAddress = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
