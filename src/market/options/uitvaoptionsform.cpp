/*
 * Builds the tax dialog: the list of tax kinds beside a panel with the rate, the buttons below.
 * The row order of the list carries meaning, as UITVAOptions uses the row number as the tax type,
 * so rows must keep their places.
 */
#include "market/options/uitvaoptionsform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

void Ui_UITVAOptions::setupUi(QDialog *dialog)
{
    const QString style = QStringLiteral("*{font-size:11px;font-weight:normal}");
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UITVAOptions"));
    dialog->resize(355, 145);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    lwTypes = new QListWidget(dialog);
    lwTypes->setObjectName(QStringLiteral("lwTypes"));
    lwTypes->setSelectionMode(QAbstractItemView::SingleSelection);
    lwTypes->setStyleSheet(style);
    // Row 0 is no tax and row 1 a personal rate. The list given as parent takes each item in; the
    // texts follow in retranslateUi().
    new QListWidgetItem(lwTypes);
    new QListWidgetItem(lwTypes);
    gridLayout->addWidget(lwTypes, 0, 0);
    // One panel holds label and rate, so enabling it switches both.
    wTVA = new QWidget(dialog);
    wTVA->setObjectName(QStringLiteral("wTVA"));
    wTVA->setEnabled(false);
    wTVA->setStyleSheet(style);
    verticalLayout = new QVBoxLayout(wTVA);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(6, 6, 6, 6);
    lPersoTVA = new QLabel(wTVA);
    lPersoTVA->setObjectName(QStringLiteral("lPersoTVA"));
    verticalLayout->addWidget(lPersoTVA);
    dsbPersoTVA = new QDoubleSpinBox(wTVA);
    dsbPersoTVA->setObjectName(QStringLiteral("dsbPersoTVA"));
    // The rate is a percentage, 20 standing for 20 %; the suffix is shown but is not part of
    // value().
    dsbPersoTVA->setRange(0, 100);
    dsbPersoTVA->setDecimals(2);
    dsbPersoTVA->setSingleStep(1);
    dsbPersoTVA->setSuffix(QStringLiteral(" %"));
    dsbPersoTVA->setMinimumHeight(25);
    verticalLayout->addWidget(dsbPersoTVA);
    lPersoTVA->setBuddy(dsbPersoTVA);
    gridLayout->addWidget(wTVA, 0, 1);
    dbbButtons = new QDialogButtonBox(dialog);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setMaximumHeight(33);
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    gridLayout->addWidget(dbbButtons, 1, 0, 1, 2);
    // Needs both items in the list, since it reaches them by row without a check.
    retranslateUi(dialog);
    QObject::connect(dbbButtons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(dbbButtons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Binds on_lwTypes_itemSelectionChanged to the list by its object name, so the name and the
    // slot must change together.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UITVAOptions::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("UITVAOptions", "Edit TVA"));
    lwTypes->item(0)->setText(QCoreApplication::translate("UITVAOptions", "No Taxe"));
    lwTypes->item(1)->setText(QCoreApplication::translate("UITVAOptions", "Personnaized Taxe"));
    lPersoTVA->setText(QCoreApplication::translate("UITVAOptions", "Personnalized Taxe:"));
}
