/*
 * Declares the wire transfer payment dialog, a generic payment dialog that loads, checks and
 * stores one text field.
 */
#pragma once

#include "market/payments/typepayment_generic_dialog.h"

#include <memory>

class Ui_TypePayment_Wire_Dialog;

// Edits the seller's bank account informations (payment parameter BankAccountInformationsKey).
class TypePayment_Wire_Dialog : public TypePayment_generic_Dialog
{
    Q_OBJECT

public:
    TypePayment_Wire_Dialog(const QString &title, QWidget *parent,
                             QMap<int, QVariant> *parameters);
    // Defined in the source file, because unique_ptr needs the complete ui class to delete it.
    ~TypePayment_Wire_Dialog() override;

    bool validateValues(bool showMessages) override;
    void storeValues() override;
    QString missingDetails() const override;
    QWidget *missingField() const override;

    std::unique_ptr<Ui_TypePayment_Wire_Dialog> ui;
};
