#include "market/payments/typepayment_check_dialog.h"

#include "market/payments/typepayment_check_dialogform.h"

#include <QLabel>
#include <QPlainTextEdit>

TypePayment_Check_Dialog::TypePayment_Check_Dialog(const QString &title, QWidget *parent,
                                                   QMap<int, QVariant> *parameters)
    : TypePayment_generic_Dialog(title, parent, parameters)
    , ui(new Ui_TypePayment_Check_Dialog)
{
    ui->setupUi(this);
    ui->label_check_sample->setText(GUI_ValidationUtils::addressSample);
    // The sample is only a hint: a field left as it was must not publish it
    // as the seller's own data, so it is shown as placeholder text and the
    // checks see the stored value.
    ui->pteSellerAddress->setPlaceholderText(GUI_ValidationUtils::addressSample);
    ui->pteSellerAddress->setPlainText(mParameters.value(SellerAddressKey).toString());
    connect(ui->pteSellerAddress, &QPlainTextEdit::textChanged, this,
            &TypePayment_Check_Dialog::refreshMissingDetails);
}

TypePayment_Check_Dialog::~TypePayment_Check_Dialog() = default;

bool TypePayment_Check_Dialog::validateValues(bool showMessages)
{
    return GUI_ValidationUtils::validateField(
        ui->pteSellerAddress,
        validationFlags(GUI_ValidationUtils::Mandatory | GUI_ValidationUtils::Address,
                        showMessages));
}

QString TypePayment_Check_Dialog::missingDetails() const
{
    if (!ui->pteSellerAddress->toPlainText().trimmed().isEmpty())
        return QString();
    return tr("Fill in the seller address: visitors who pay by cheque send their cheque there.");
}

QWidget *TypePayment_Check_Dialog::missingField() const
{
    return ui->pteSellerAddress;
}

void TypePayment_Check_Dialog::storeValues()
{
    mParameters.insert(SellerAddressKey, ui->pteSellerAddress->toPlainText());
    TypePayment_generic_Dialog::storeValues();
}
