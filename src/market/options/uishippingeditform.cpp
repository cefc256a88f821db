/*
 * Places a label, an amount box and the OK and Cancel buttons at fixed coordinates, then sets
 * their texts and connects the buttons to the dialog.
 */
#include "market/options/uishippingeditform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>

void Ui_UIShippingEdit::setupUi(QDialog *dialog)
{
    const QString style = QStringLiteral("*{font-size:11px;font-weight:normal}");
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UIShippingEdit"));
    dialog->resize(300, 88);
    lValue = new QLabel(dialog);
    lValue->setObjectName(QStringLiteral("lValue"));
    // No layout is used, so a longer translation or larger font does not move the neighbours.
    lValue->setGeometry(14, 14, 61, 25);
    lValue->setStyleSheet(style);
    dsbShipping = new QDoubleSpinBox(dialog);
    dsbShipping->setObjectName(QStringLiteral("dsbShipping"));
    dsbShipping->setGeometry(72, 14, 120, 25);
    dsbShipping->setMinimumHeight(25);
    dsbShipping->setStyleSheet(style);
    // Has to be set before an amount is loaded: a spin box starts with a maximum of 99.99 and
    // would cut 250 down to it.
    dsbShipping->setRange(0, 1e9);
    dsbShipping->setDecimals(2);
    dbbButtons = new QDialogButtonBox(dialog);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setGeometry(6, 54, 288, 32);
    dbbButtons->setMaximumHeight(32);
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    retranslateUi(dialog);
    QObject::connect(dbbButtons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(dbbButtons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Looks for slots named after the children, so it follows the naming.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UIShippingEdit::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(
        QCoreApplication::translate("UIShippingEdit", "Edit country custom shipping"));
    lValue->setText(QCoreApplication::translate("UIShippingEdit", "Amount:"));
}
