/*
 * Lets the seller edit the bank details held under one key of the payment parameters. The
 * constructor loads the stored text, each change of the text triggers refreshMissingDetails, and
 * storeValues puts the text back under the same key. validateValues and missingDetails apply the
 * same BankDetails rule to the field, so the two should be changed together.
 */
#include "market/payments/typepayment_wire_dialog.h"

#include "market/payments/typepayment_wire_dialogform.h"

#include <QLabel>
#include <QPlainTextEdit>

TypePayment_Wire_Dialog::TypePayment_Wire_Dialog(const QString &title, QWidget *parent,
                                                   QMap<int, QVariant> *parameters)
    : TypePayment_generic_Dialog(title, parent, parameters)
    , ui(new Ui_TypePayment_Wire_Dialog)
{
    ui->setupUi(this);
    ui->label_wire_sample->setText(GUI_ValidationUtils::bankDetailsSample);
    // The sample is only a hint: a field left as it was must not publish it
    // as the seller's own data, so it is shown as placeholder text and the
    // checks see the stored value.
    ui->pteBankAccountInformations->setPlaceholderText(GUI_ValidationUtils::bankDetailsSample);
    ui->pteBankAccountInformations->setPlainText(mParameters.value(BankAccountInformationsKey).toString());
    // Connected after the stored text is set, so that loading it does not call
    // refreshMissingDetails during construction.
    connect(ui->pteBankAccountInformations, &QPlainTextEdit::textChanged, this,
            &TypePayment_Wire_Dialog::refreshMissingDetails);
}

TypePayment_Wire_Dialog::~TypePayment_Wire_Dialog() = default;

bool TypePayment_Wire_Dialog::validateValues(bool showMessages)
{
    return GUI_ValidationUtils::validateField(
        ui->pteBankAccountInformations,
        validationFlags(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::BankDetails,
                        showMessages));
}

QString TypePayment_Wire_Dialog::missingDetails() const
{
    const QString text = ui->pteBankAccountInformations->toPlainText();
    // Blank text gets its own message, so the second check needs no Mandatory flag. An empty
    // result means that nothing is missing.
    if (text.trimmed().isEmpty())
        return tr("Fill in the bank account information: visitors who pay by wire transfer "
                  "need it.");
    if (!GUI_ValidationUtils::validateField(ui->pteBankAccountInformations,
                                            GUI_ValidationUtils::BankDetails
                                                | GUI_ValidationUtils::NoMessage))
        return tr("The bank account information must hold the BIC and the IBAN of the account.");
    return QString();
}

QWidget *TypePayment_Wire_Dialog::missingField() const
{
    return ui->pteBankAccountInformations;
}

void TypePayment_Wire_Dialog::storeValues()
{
    // Inserted before the base call, so that the base class works with the new text.
    mParameters.insert(BankAccountInformationsKey, ui->pteBankAccountInformations->toPlainText());
    TypePayment_generic_Dialog::storeValues();
}
