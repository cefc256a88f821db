#pragma once

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The widgets of the PagSeguro payment dialog: how to get the account
// values, the account e-mail and the security token. Every pointer belongs
// to the dialog.
class Ui_TypePayment_Pagseguro_Dialog
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLineEdit *lePagSeguroEmail = nullptr;
    QLabel *label_2 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLineEdit *lePagSeguroToken = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
