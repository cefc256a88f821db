/*
 * Builds the PayPal form in code as a single column: caption, e-mail field, check box, flexible
 * gap and buttons. The dialog's constructor calls setupUi before it loads the stored values, since
 * the widget pointers are null until then. Texts are set apart from the construction, in
 * retranslateUi, which setupUi calls once the widgets exist.
 */
#include "market/payments/typepayment_paypal_dialogform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_TypePayment_Paypal_Dialog::setupUi(QDialog *dialog)
{
    // Sets a default name only, so one chosen earlier by the caller survives.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TypePayment_Paypal_Dialog"));
    dialog->resize(518, 364);
    const QString smallText = QStringLiteral("*{font-size:11px;font-weight:normal}");

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    lEmailMarket = new QLabel(dialog);
    lEmailMarket->setObjectName(QStringLiteral("lEmailMarket"));
    lEmailMarket->setStyleSheet(smallText);
    lEmailMarket->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    lEmailMarket->setWordWrap(true);
    verticalLayout->addWidget(lEmailMarket);

    leEmailPaypalAccount = new QLineEdit(dialog);
    leEmailPaypalAccount->setObjectName(QStringLiteral("leEmailPaypalAccount"));
    verticalLayout->addWidget(leEmailPaypalAccount);

    cb_use_native_paypal_cart = new QCheckBox(dialog);
    cb_use_native_paypal_cart->setObjectName(QStringLiteral("cb_use_native_paypal_cart"));
    cb_use_native_paypal_cart->setStyleSheet(smallText);
    verticalLayout->addWidget(cb_use_native_paypal_cart);

    // No widget here has a stretch factor; this expanding spacer absorbs the extra height and
    // keeps the buttons at the bottom edge.
    verticalLayout->addItem(new QSpacerItem(20, 183, QSizePolicy::Minimum, QSizePolicy::Expanding));

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    // Runs after all widgets are created, because it uses the label and check box pointers without
    // testing them.
    retranslateUi(dialog);
    // The signals are connected to QDialog's slots, but the call is virtual: OK validates and
    // stores in the generic dialog before closing, while Cancel discards the working copy's edits.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_TypePayment_Paypal_Dialog::retranslateUi(QDialog *dialog)
{
    // Only the caption and the check box have texts of their own; the standard buttons get theirs
    // from Qt.
    Q_UNUSED(dialog)
    lEmailMarket->setText(
        QCoreApplication::translate("TypePayment_Paypal_Dialog", "Paypal email account"));
    cb_use_native_paypal_cart->setText(
        QCoreApplication::translate("TypePayment_Paypal_Dialog", "Use native paypal cart"));
}
