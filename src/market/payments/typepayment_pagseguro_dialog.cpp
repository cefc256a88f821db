/*
 * Connects the PagSeguro form to the working copy of the payment parameters: the constructor fills
 * both fields from it, and storeValues puts them back before the base class writes the map out.
 * missingDetails is not overridden, so a bad value is reported by validateField and not by the
 * label under the fields.
 */
#include "market/payments/typepayment_pagseguro_dialog.h"

#include "market/payments/typepayment_pagseguro_dialogform.h"

#include <QLineEdit>

TypePayment_Pagseguro_Dialog::TypePayment_Pagseguro_Dialog(const QString &title, QWidget *parent,
                                                           QMap<int, QVariant> *parameters)
    : TypePayment_generic_Dialog(title, parent, parameters)
    , ui(new Ui_TypePayment_Pagseguro_Dialog)
{
    ui->setupUi(this);
    // setupUi has to come first because it creates the line edits. A key absent from the map gives
    // an empty field.
    ui->lePagSeguroEmail->setText(mParameters.value(PagseguroEmailKey).toString());
    ui->lePagSeguroToken->setText(mParameters.value(PagseguroSecurityTokenKey).toString());
}

// Defaulted here because deleting the form needs its complete type.
TypePayment_Pagseguro_Dialog::~TypePayment_Pagseguro_Dialog() = default;

bool TypePayment_Pagseguro_Dialog::validateValues(bool showMessages)
{
    // One warning per OK at most: the token is checked once the e-mail passed.
    return GUI_ValidationUtils::validateField(
               ui->lePagSeguroEmail,
               validationFlags(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Email,
                               showMessages))
        && GUI_ValidationUtils::validateField(
               ui->lePagSeguroToken, validationFlags(GUI_ValidationUtils::Mandatory, showMessages));
}

void TypePayment_Pagseguro_Dialog::storeValues()
{
    mParameters.insert(PagseguroEmailKey, ui->lePagSeguroEmail->text());
    mParameters.insert(PagseguroSecurityTokenKey, ui->lePagSeguroToken->text());
    TypePayment_generic_Dialog::storeValues();
}
