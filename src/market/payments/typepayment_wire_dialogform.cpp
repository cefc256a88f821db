/*
 * Stacks the widgets of the wire transfer dialog in one column: an explanation, a grey sample, the
 * text field and OK and Cancel. setupUi creates them and sets the fixed explanation through
 * retranslateUi, while the sample text and the stored details are filled in by the dialog
 * afterwards.
 */
#include "market/payments/typepayment_wire_dialogform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>

void Ui_TypePayment_Wire_Dialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TypePayment_Wire_Dialog"));
    dialog->resize(518, 364);
    const QString smallText = QStringLiteral("*{font-size:11px;font-weight:normal}");

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    lBankAccountInformations = new QLabel(dialog);
    lBankAccountInformations->setObjectName(QStringLiteral("lBankAccountInformations"));
    lBankAccountInformations->setStyleSheet(smallText);
    // AlignBottom keeps the text next to the sample below it when the label gets extra height.
    lBankAccountInformations->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    lBankAccountInformations->setWordWrap(true);
    verticalLayout->addWidget(lBankAccountInformations);

    label_wire_sample = new QLabel(dialog);
    label_wire_sample->setObjectName(QStringLiteral("label_wire_sample"));
    label_wire_sample->setStyleSheet(smallText);
    // Active and Inactive get the same grey, so the sample does not change colour when the window
    // loses the focus.
    QPalette grey = label_wire_sample->palette();
    grey.setColor(QPalette::Active, QPalette::WindowText, QColor(93, 93, 93));
    grey.setColor(QPalette::Inactive, QPalette::WindowText, QColor(93, 93, 93));
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(69, 69, 69));
    label_wire_sample->setPalette(grey);
    verticalLayout->addWidget(label_wire_sample);

    pteBankAccountInformations = new QPlainTextEdit(dialog);
    pteBankAccountInformations->setObjectName(QStringLiteral("pteBankAccountInformations"));
    // Stretch 1 gives the field the extra height when the dialog grows; the other widgets have
    // stretch 0.
    verticalLayout->addWidget(pteBankAccountInformations, 1);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    // accept is virtual, so an override in a derived dialog runs on OK.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_TypePayment_Wire_Dialog::retranslateUi(QDialog *dialog)
{
    Q_UNUSED(dialog)
    lBankAccountInformations->setText(QCoreApplication::translate("TypePayment_Wire_Dialog",
                                                  "Your bank account information (used for wire transfert payment)"));
}
