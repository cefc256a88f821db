/*
 * Builds the dialog's widgets in a grid and wires them up. setupUi() must run before the fields
 * are used: it creates and names the widgets, sets their texts through retranslateUi(), connects
 * OK and Cancel, and last binds the dialog's slots by object name.
 */
#include "market/options/uipromotionalcodesoptionsform.h"

#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/widgethelpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

void Ui_UIPromotionalCodesOptions::setupUi(QDialog *dialog)
{
    const QString style = QStringLiteral("*{font-size:11px;font-weight:normal}");
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UIPromotionalCodesOptions"));
    dialog->resize(500, 300);
    gridLayout = named(new QGridLayout(dialog), "gridLayout");
    gridLayout->setSpacing(10);
    gridLayout->setContentsMargins(10, 10, 10, 10);

    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    sgbEdit = named(new StylizedGroupButton(dialog, Qt::Horizontal), "sgbEdit");
    sgbEdit->setFixedSize(61, 26);
    horizontalLayout->addWidget(sgbEdit);
    // The stretch keeps the button group at the left edge.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding,
                                              QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 0, 0, 1, 2);

    lwCodes = named(new QListWidget(dialog), "lwCodes");
    lwCodes->setSelectionMode(QAbstractItemView::SingleSelection);
    lwCodes->setMaximumWidth(250);
    lwCodes->setStyleSheet(style);
    // Spans rows 1 to 6, beside the five controls and the spacer that takes up spare height.
    gridLayout->addWidget(lwCodes, 1, 0, 6, 1);
    lCode = named(new QLabel(dialog), "lCode");
    lCode->setStyleSheet(style);
    gridLayout->addWidget(lCode, 1, 1);
    leCode = named(new QLineEdit(dialog), "leCode");
    // Stays disabled, like the value and the percentage, until a code is selected.
    leCode->setEnabled(false);
    leCode->setStyleSheet(style);
    gridLayout->addWidget(leCode, 2, 1);
    lValue = named(new QLabel(dialog), "lValue");
    lValue->setStyleSheet(style);
    gridLayout->addWidget(lValue, 3, 1);
    dsbValue = named(new QDoubleSpinBox(dialog), "dsbValue");
    dsbValue->setEnabled(false);
    // One range serves amounts and percentages, so 150 with the percentage on can be entered;
    // promotionalCodes() cuts it to 100%.
    dsbValue->setRange(0, 6400000);
    dsbValue->setDecimals(2);
    dsbValue->setSingleStep(1);
    dsbValue->setStyleSheet(style);
    gridLayout->addWidget(dsbValue, 4, 1);
    cbPercent = named(new QCheckBox(dialog), "cbPercent");
    cbPercent->setEnabled(false);
    cbPercent->setStyleSheet(style);
    gridLayout->addWidget(cbPercent, 5, 1);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding),
                        6, 1);
    dbbButtons = named(new QDialogButtonBox(dialog), "dbbButtons");
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    gridLayout->addWidget(dbbButtons, 7, 0, 1, 2);

    retranslateUi(dialog);
    // accept() is virtual, so OK reaches the override that checks the names.
    QObject::connect(dbbButtons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(dbbButtons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Must come after the widgets exist with their names: on_leCode_textChanged is bound to the
    // child named leCode.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UIPromotionalCodesOptions::retranslateUi(QDialog *)
{
    // The constructor adds the colons afterwards, so a later call here would need them added
    // again.
    lCode->setText(QCoreApplication::translate("UIPromotionalCodesOptions", "Code"));
    lValue->setText(QCoreApplication::translate("UIPromotionalCodesOptions", "Value"));
    cbPercent->setText(
        QCoreApplication::translate("UIPromotionalCodesOptions", "Global Percentage"));
}
