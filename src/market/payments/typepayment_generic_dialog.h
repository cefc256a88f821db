#pragma once

#include "widgets/styled/gui_validationutils.h"

#include <QDialog>
#include <QMap>
#include <QVariant>

// The common part of the dialogs that edit one accepted payment type. The
// dialog edits a working copy of the shop's payment parameters and writes
// it back into the bound map only after the user's values validated; the
// map itself belongs to the shop settings dialog, which stores it when it
// is accepted.
class TypePayment_generic_Dialog : public QDialog
{
    Q_OBJECT

public:
    // The keys of the payment parameters map.
    enum ParameterKey {
        SellerAddressKey = 0,
        BankAccountInformationsKey = 1,
        EmailPaypalAccountKey = 2,
        UseNativePaypalCartKey = 3,
        PagseguroEmailKey = 4,
        PagseguroSecurityTokenKey = 5,
    };

    // parameters outlives the dialog; the dialog copies it and writes the
    // copy back on a successful OK.
    TypePayment_generic_Dialog(const QString &title, QWidget *parent,
                               QMap<int, QVariant> *parameters);
    ~TypePayment_generic_Dialog() override;

    // Whether the fields hold acceptable values; without showMessages the
    // check is silent.
    virtual bool validateValues(bool showMessages);
    // Writes the fields into the working copy and the working copy into
    // the bound map, when it differs.
    virtual void storeValues();

    // True at once when the values are valid; otherwise shows the first
    // problem and runs the dialog, true when the user fixed and accepted it.
    bool validateOrEdit();

public slots:
    void accept() override;

protected:
    // The flags of validateField with the silent flag when showMessages is false.
    static GUI_ValidationUtils::ValidationOptions
    validationFlags(GUI_ValidationUtils::ValidationOptions rules, bool showMessages);

    QMap<int, QVariant> *mPaymentParameters;
    QMap<int, QVariant> mParameters;
};
