/*
 * Edits the PayPal parameters through its form: the constructor loads them from the working copy,
 * and storeValues puts them back and lets the base class write the map out.
 */
#include "market/payments/typepayment_paypal_dialog.h"

#include "market/payments/typepayment_paypal_dialogform.h"

#include <QCheckBox>
#include <QLineEdit>

TypePayment_Paypal_Dialog::TypePayment_Paypal_Dialog(const QString &title, QWidget *parent,
                                                     QMap<int, QVariant> *parameters)
    : TypePayment_generic_Dialog(title, parent, parameters)
    , ui(new Ui_TypePayment_Paypal_Dialog)
{
    ui->setupUi(this);
    ui->leEmailPaypalAccount->setText(mParameters.value(EmailPaypalAccountKey).toString());
    // A key absent from the map gives an invalid QVariant, which toBool reads as false, so the box
    // starts unchecked.
    ui->cb_use_native_paypal_cart->setChecked(mParameters.value(UseNativePaypalCartKey).toBool());
}

TypePayment_Paypal_Dialog::~TypePayment_Paypal_Dialog() = default;

bool TypePayment_Paypal_Dialog::validateValues(bool showMessages)
{
    // The check box needs no check, as both of its states are valid.
    return GUI_ValidationUtils::validateField(
        ui->leEmailPaypalAccount,
        validationFlags(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Email, showMessages));
}

void TypePayment_Paypal_Dialog::storeValues()
{
    mParameters.insert(EmailPaypalAccountKey, ui->leEmailPaypalAccount->text());
    mParameters.insert(UseNativePaypalCartKey, ui->cb_use_native_paypal_cart->isChecked());
    // Has to come last: a value inserted after this call would not reach the bound map.
    TypePayment_generic_Dialog::storeValues();
}
