/*
 * Builds the step dialog's two rows of label and number entry with a button box beneath, using two
 * small helpers so that both rows look alike. setupUi() stores each widget in the form's members,
 * so it must run before they are used.
 */
#include "market/options/uiprogressivevalueeditorform.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

namespace {

const QString FieldStyle = QStringLiteral("*{font-size:11px;font-weight:normal}");

QLabel *label(QDialog *dialog, const char *name)
{
    auto *made = new QLabel(dialog);
    made->setObjectName(QLatin1String(name));
    made->setStyleSheet(FieldStyle);
    made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return made;
}

QDoubleSpinBox *spinBox(QDialog *dialog, const char *name)
{
    auto *made = new QDoubleSpinBox(dialog);
    made->setObjectName(QLatin1String(name));
    made->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    made->setMinimumHeight(25);
    made->setMaximumWidth(90);
    made->setStyleSheet(FieldStyle);
    // QDoubleSpinBox stops at 99.99 by default, so without this a stored 150 would be cut to
    // 99.99. The lower limit stays at 0, which keeps negative entries out.
    made->setMaximum(1000000000);
    return made;
}

} // namespace

void Ui_UIProgressiveValueEditor::setupUi(QDialog *dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UIProgressiveValueEditor"));
    dialog->resize(452, 132);

    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    lMore = label(dialog, "lMore");
    gridLayout->addWidget(lMore, 0, 0, 1, 1);
    dsbMore = spinBox(dialog, "dsbMore");
    gridLayout->addWidget(dsbMore, 0, 1, 1, 1);
    lValue = label(dialog, "lValue");
    gridLayout->addWidget(lValue, 1, 0, 1, 1);
    dsbValue = spinBox(dialog, "dsbValue");
    gridLayout->addWidget(dsbValue, 1, 1, 1, 1);
    dbbButtons = new QDialogButtonBox(dialog);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setMaximumHeight(32);
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Spans both columns, below the two rows.
    gridLayout->addWidget(dbbButtons, 2, 0, 1, 2);

    retranslateUi(dialog);
    QObject::connect(dbbButtons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(dbbButtons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Runs last, when all children exist and carry their names.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UIProgressiveValueEditor::retranslateUi(QDialog *)
{
}
