/*
 * Runs the OK path shared by the payment dialogs: accept asks missingDetails first, then
 * validateValues, and only after both lets storeValues write the working copy into the bound map.
 * Subclasses plug in through the virtual methods; the defaults here accept any values and name
 * nothing missing. The label for missing details is created on first use and reused afterwards.
 */
#include "market/payments/typepayment_generic_dialog.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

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
    // With a null bound map the edits stay in the working copy. Subclasses insert their field
    // values before calling this, so the comparison sees them.
    if (mPaymentParameters && mParameters != *mPaymentParameters)
        *mPaymentParameters = mParameters;
}

QString TypePayment_generic_Dialog::missingDetails() const
{
    return QString();
}

QWidget *TypePayment_generic_Dialog::missingField() const
{
    return nullptr;
}

bool TypePayment_generic_Dialog::validateOrEdit()
{
    if (validateValues(false))
        return true;
    const QString missing = missingDetails();
    // Only one kind of report is given: a dialog that names what is missing gets the label, and
    // one that returns an empty text repeats its check with messages on.
    if (missing.isEmpty())
        validateValues(true);
    else
        sayMissingDetails(missing);
    return exec() == QDialog::Accepted;
}

void TypePayment_generic_Dialog::accept()
{
    const QString missing = missingDetails();
    if (!missing.isEmpty()) {
        sayMissingDetails(missing);
        if (QWidget *field = missingField())
            field->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!validateValues(true))
        return;
    storeValues();
    QDialog::accept();
}

void TypePayment_generic_Dialog::sayMissingDetails(const QString &text)
{
    if (!mMissingDetails) {
        // The label is a child of the dialog and is deleted with it.
        mMissingDetails = new QLabel(this);
        mMissingDetails->setObjectName(QStringLiteral("lMissingDetails"));
        mMissingDetails->setWordWrap(true);
        mMissingDetails->setStyleSheet(QStringLiteral("color:#c00000;"));
        // Under the fields, above the buttons.
        if (auto *box = qobject_cast<QBoxLayout *>(layout()))
            box->insertWidget(std::max(0, box->count() - 1), mMissingDetails);
    }
    mMissingDetails->setText(text);
    mMissingDetails->setVisible(!text.isEmpty());
}

void TypePayment_generic_Dialog::refreshMissingDetails()
{
    // isVisibleTo ignores whether the dialog itself is shown yet. Once the text becomes empty the
    // label is hidden, and typing does not bring it back until accept or validateOrEdit reports
    // again.
    if (mMissingDetails && mMissingDetails->isVisibleTo(this))
        sayMissingDetails(missingDetails());
}

GUI_ValidationUtils::ValidationOptions
TypePayment_generic_Dialog::validationFlags(GUI_ValidationUtils::ValidationOptions rules,
                                            bool showMessages)
{
    // For example, Mandatory | Email becomes Mandatory | Email | NoMessage for a silent check.
    if (!showMessages)
        rules |= GUI_ValidationUtils::NoMessage;
    return rules;
}
