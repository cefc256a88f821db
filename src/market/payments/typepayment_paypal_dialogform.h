#pragma once

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// The widgets of the PayPal payment dialog: the account e-mail and the
// native cart switch. Every pointer belongs to the dialog.
class Ui_TypePayment_Paypal_Dialog
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lEmailMarket = nullptr;
    QLineEdit *leEmailPaypalAccount = nullptr;
    QCheckBox *cb_use_native_paypal_cart = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
