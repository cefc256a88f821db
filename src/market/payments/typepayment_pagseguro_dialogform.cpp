/*
 * Builds the PagSeguro form in code: the instructions, a caption and a field for each account
 * value, a flexible gap and the buttons. Each field sits in a row layout of its own inside the
 * vertical one. setupUi creates and connects everything, then calls retranslateUi for the texts;
 * it has to run before the dialog fills the fields.
 */
#include "market/payments/typepayment_pagseguro_dialogform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_TypePayment_Pagseguro_Dialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TypePayment_Pagseguro_Dialog"));
    dialog->resize(761, 248);
    const QString smallText = QStringLiteral("*{font-size:11px;font-weight:normal}");

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    label_3 = new QLabel(dialog);
    label_3->setObjectName(QStringLiteral("label_3"));
    // The instructions are set one pixel larger than the field captions, 12 against 11.
    label_3->setStyleSheet(QStringLiteral("*{font-size:12px;font-weight:normal}"));
    label_3->setWordWrap(true);
    verticalLayout->addWidget(label_3);

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(smallText);
    label->setWordWrap(true);
    verticalLayout->addWidget(label);

    // Created without a parent, because addLayout below hands the row to verticalLayout. The line
    // edit in it still belongs to the dialog.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    lePagSeguroEmail = new QLineEdit(dialog);
    lePagSeguroEmail->setObjectName(QStringLiteral("lePagSeguroEmail"));
    horizontalLayout->addWidget(lePagSeguroEmail);
    // The spacer expands as the field does, so the two share the width and the field does not span
    // the whole row.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);

    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(smallText);
    label_2->setWordWrap(true);
    verticalLayout->addWidget(label_2);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    lePagSeguroToken = new QLineEdit(dialog);
    lePagSeguroToken->setObjectName(QStringLiteral("lePagSeguroToken"));
    // Masks the token on screen only; text() still returns the real characters, which is what
    // storeValues saves.
    lePagSeguroToken->setEchoMode(QLineEdit::Password);
    horizontalLayout_2->addWidget(lePagSeguroToken);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout_2);

    // Takes up the spare height, which keeps the fields together at the top and the buttons at the
    // bottom.
    verticalLayout->addItem(new QSpacerItem(20, 164, QSizePolicy::Minimum, QSizePolicy::Expanding));

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    // OK reaches the generic dialog's accept through the virtual call and closes the dialog only
    // when both fields pass. Cancel goes to reject, which stores nothing, so the bound map keeps
    // its old values.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_TypePayment_Pagseguro_Dialog::retranslateUi(QDialog *dialog)
{
    // The dialog is not needed here because the window title is set by the generic dialog's
    // constructor.
    Q_UNUSED(dialog)
    label_3->setText(QCoreApplication::translate(
        "TypePayment_Pagseguro_Dialog",
        "You can use PagSeguro payment with Quillora by following this step in the Pagseguro "
        "website\n1-Generate and take the security token (Integracoes - > Token de segurança)\n"
        "2-Activate the PagSeguro API (Integracoes - > Pagamentos via API -> Ativado)"));
    // This source text and the next one are keys, not sentences: translate returns them unchanged
    // when no loaded translation has them.
    label->setText(QCoreApplication::translate("TypePayment_Pagseguro_Dialog", "pagseguro_email_label"));
    label_2->setText(QCoreApplication::translate("TypePayment_Pagseguro_Dialog", "pagseguro_token_label"));
}
