#pragma once

#include "market/payments/typepayment_generic_dialog.h"

#include <memory>

class Ui_TypePayment_Paypal_Dialog;

// Edits the PayPal account e-mail and whether the native PayPal cart is
// used (payment parameters 2 and 3).
class TypePayment_Paypal_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    TypePayment_Paypal_Dialog(const QString &title, QWidget *parent,
                              QMap<int, QVariant> *parameters);
    ~TypePayment_Paypal_Dialog() override;

    bool validateValues(bool showMessages) override;
    void storeValues() override;

    std::unique_ptr<Ui_TypePayment_Paypal_Dialog> ui;
};
