#include "market/payments/typepayment_generic_dialog.h"

TypePayment_generic_Dialog::TypePayment_generic_Dialog(const QString &title, QWidget *parent,
                                                       QMap<int, QVariant> *parameters)
    : QDialog(parent)
    , mPaymentParameters(parameters)
    , mParameters(parameters ? *parameters : QMap<int, QVariant>())
{
    setWindowTitle(title);
}

TypePayment_generic_Dialog::~TypePayment_generic_Dialog() = default;

bool TypePayment_generic_Dialog::validateValues(bool showMessages)
{
    Q_UNUSED(showMessages)
    return true;
}

void TypePayment_generic_Dialog::storeValues()
{
    if (mPaymentParameters && mParameters != *mPaymentParameters)
        *mPaymentParameters = mParameters;
}

bool TypePayment_generic_Dialog::validateOrEdit()
{
    if (validateValues(false))
        return true;
    validateValues(true);
    return exec() == QDialog::Accepted;
}

void TypePayment_generic_Dialog::accept()
{
    if (!validateValues(true))
        return;
    storeValues();
    QDialog::accept();
}

GUI_ValidationUtils::ValidationOptions
TypePayment_generic_Dialog::validationFlags(GUI_ValidationUtils::ValidationOptions rules,
                                            bool showMessages)
{
    if (!showMessages)
        rules |= GUI_ValidationUtils::NoMessage;
    return rules;
}
