#pragma once

#include "market/payments/typepayment_generic_dialog.h"

#include <memory>

class Ui_TypePayment_Pagseguro_Dialog;

// Edits the PagSeguro account e-mail and security token (payment
// parameters 4 and 5). The token is plain text here: only the shop
// settings keep it enciphered, and the dialog shows it masked.
class TypePayment_Pagseguro_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    TypePayment_Pagseguro_Dialog(const QString &title, QWidget *parent,
                                 QMap<int, QVariant> *parameters);
    ~TypePayment_Pagseguro_Dialog() override;

    bool validateValues(bool showMessages) override;
    void storeValues() override;

    std::unique_ptr<Ui_TypePayment_Pagseguro_Dialog> ui;
};
