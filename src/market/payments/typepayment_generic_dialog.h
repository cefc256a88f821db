#pragma once

#include "widgets/styled/gui_validationutils.h"

#include <QDialog>
#include <QMap>
#include <QVariant>

class QLabel;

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

    // What keeps the values from being taken, naming the field, as the
    // dialog says it under the fields; empty when nothing does (or the
    // dialog has its own checks' messages).
    virtual QString missingDetails() const;
    // The field missingDetails() names, which gets the focus.
    virtual QWidget *missingField() const;

    // True at once when the values are valid; otherwise runs the dialog,
    // saying what is missing, true when the user filled it in and
    // accepted it.
    bool validateOrEdit();

public slots:
    // Closes only once the values are valid; until then the dialog says
    // under its fields what is missing.
    void accept() override;

protected:
    // Shows missingDetails() under the fields once it was said, as the
    // user types.
    void refreshMissingDetails();

    // The flags of validateField with the silent flag when showMessages is false.
    static GUI_ValidationUtils::ValidationOptions
    validationFlags(GUI_ValidationUtils::ValidationOptions rules, bool showMessages);

    QMap<int, QVariant> *mPaymentParameters;
    QMap<int, QVariant> mParameters;

private:
    void sayMissingDetails(const QString &text);

    QLabel *mMissingDetails = nullptr;
};
