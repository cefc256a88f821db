/*
 * Builds the widgets of the cheque payment dialog in code and stacks them in one vertical layout.
 * setupUi runs from the dialog's constructor, before anything uses the widget pointers, and calls
 * retranslateUi for the caption. The sample label gets no text here; the dialog sets it right
 * after setupUi.
 */
#include "market/payments/typepayment_check_dialogform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QVBoxLayout>

void Ui_TypePayment_Check_Dialog::setupUi(QDialog *dialog)
{
    // A name given to the dialog before setupUi is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TypePayment_Check_Dialog"));
    dialog->resize(518, 364);
    const QString smallText = QStringLiteral("*{font-size:11px;font-weight:normal}");

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    lSellerAddress = new QLabel(dialog);
    lSellerAddress->setObjectName(QStringLiteral("lSellerAddress"));
    lSellerAddress->setStyleSheet(smallText);
    lSellerAddress->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    lSellerAddress->setWordWrap(true);
    verticalLayout->addWidget(lSellerAddress);

    label_check_sample = new QLabel(dialog);
    label_check_sample->setObjectName(QStringLiteral("label_check_sample"));
    label_check_sample->setStyleSheet(smallText);
    QPalette grey = label_check_sample->palette();
    grey.setColor(QPalette::Active, QPalette::WindowText, QColor(93, 93, 93));
    grey.setColor(QPalette::Inactive, QPalette::WindowText, QColor(93, 93, 93));
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(69, 69, 69));
    label_check_sample->setPalette(grey);
    verticalLayout->addWidget(label_check_sample);

    pteSellerAddress = new QPlainTextEdit(dialog);
    pteSellerAddress->setObjectName(QStringLiteral("pteSellerAddress"));
    // The address field is the only item with a stretch factor, so it takes the extra height when
    // the dialog grows.
    verticalLayout->addWidget(pteSellerAddress, 1);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The buttons have to stay the last item: the generic dialog inserts its missing-details label
    // at count() - 1, here 4 - 1 = 3, which is between the address field and the buttons.
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    // accept is virtual, so OK runs the generic dialog's override, which may leave the dialog
    // open.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_TypePayment_Check_Dialog::retranslateUi(QDialog *dialog)
{
    Q_UNUSED(dialog)
    lSellerAddress->setText(QCoreApplication::translate("TypePayment_Check_Dialog",
                                                  "Seller Address (used for check payments)"));
}
