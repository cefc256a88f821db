/*
 * Builds the extra shipping dialog from top to bottom, a countries label, the steps editor and the
 * Ok and Cancel buttons, and wires the buttons to accept and reject.
 */
#include "market/options/uiextrashippingeditform.h"

#include "market/options/progressivevalueseditor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

void Ui_UIExtraShippingEdit::setupUi(QDialog *dialog)
{
    // A name the caller has already set is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UIExtraShippingEdit"));
    dialog->resize(400, 300);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    lCountries = new QLabel(dialog);
    lCountries->setObjectName(QStringLiteral("lCountries"));
    lCountries->setWordWrap(true);
    // Hidden until UIExtraShippingEdit::setCountries gets at least one name.
    lCountries->hide();
    verticalLayout->addWidget(lCountries);
    pveValues = new ProgressiveValuesEditor(dialog);
    pveValues->setObjectName(QStringLiteral("pveValues"));
    verticalLayout->addWidget(pveValues);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);
    // Texts come after the widgets exist, so that a later language change can call the same method
    // again.
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UIExtraShippingEdit::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(
        QCoreApplication::translate("UIExtraShippingEdit", "Edit extra shipping"));
}
