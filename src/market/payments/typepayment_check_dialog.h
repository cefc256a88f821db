/*
 * Puts one mandatory address field on top of the generic payment dialog, which calls these
 * overrides when the user presses OK.
 */
#pragma once

#include "market/payments/typepayment_generic_dialog.h"

#include <memory>

class Ui_TypePayment_Check_Dialog;

// Edits the seller's postal address (payment parameter SellerAddressKey).
class TypePayment_Check_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    TypePayment_Check_Dialog(const QString &title, QWidget *parent,
                             QMap<int, QVariant> *parameters);
    // Defined in the .cpp, where the Ui class is complete: unique_ptr cannot delete a type that is
    // only forward-declared.
    ~TypePayment_Check_Dialog() override;

    bool validateValues(bool showMessages) override;
    void storeValues() override;
    QString missingDetails() const override;
    QWidget *missingField() const override;

    std::unique_ptr<Ui_TypePayment_Check_Dialog> ui;
};
