/*
 * Builds the widgets of the script payment dialog in a grid: labels on top, the script button and
 * the link buttons below them, then the payment label fields beside the list of attached files,
 * and OK and Cancel across both columns. setupUi creates and names the widgets, sets their texts
 * through retranslateUi and makes the signal connections last. The object names are part of the
 * contract, since the dialog's on_ slots are found through them.
 */
#include "market/payments/typepayment_script_dialogform.h"

#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

StylizedButton *createButton(StylizedGroupButton *bar, const char *name, const QString &icon)
{
    // The bar is the parent and owns the button; the dialog registers the button with the bar
    // through addButton after setupUi.
    auto *button = new StylizedButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(icon));
    return button;
}

QLabel *createLabel(QDialog *dialog, const char *name, const QString &styleSheet)
{
    auto *label = new QLabel(dialog);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(styleSheet);
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

void Ui_TypePayment_Script_Dialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TypePayment_Script_Dialog"));
    dialog->resize(518, 364);
    const QString smallText = QStringLiteral("*{font-size:11px;font-weight:normal}");

    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);

    lBankScript = createLabel(dialog, "lBankScript", smallText);
    gridLayout->addWidget(lBankScript, 0, 0);
    label_3 = createLabel(dialog, "label_3", smallText);
    gridLayout->addWidget(label_3, 0, 1);

    // Created without a parent: addLayout below hands it to the grid, which then owns it. The
    // expanding spacer takes the free width, so the button keeps to the left.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pbEditBankScript = new QPushButton(dialog);
    pbEditBankScript->setObjectName(QStringLiteral("pbEditBankScript"));
    pbEditBankScript->setMaximumHeight(32);
    pbEditBankScript->setStyleSheet(smallText);
    horizontalLayout->addWidget(pbEditBankScript);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 1, 0);

    sgbBankScript = new StylizedGroupButton(dialog, Qt::Horizontal);
    sgbBankScript->setObjectName(QStringLiteral("sgbBankScript"));
    sbAddBankScriptLink = createButton(sgbBankScript, "sbAddBankScriptLink",
                                       QStringLiteral(":/normal_mac_icones/add.png"));
    sbRemoveBankScriptLink = createButton(sgbBankScript, "sbRemoveBankScriptLink",
                                          QStringLiteral(":/normal_mac_icones/minus.png"));
    sbEditBankScriptLink = createButton(sgbBankScript, "sbEditBankScriptLink",
                                        QStringLiteral(":/normal_mac_icones/edit.png"));
    gridLayout->addWidget(sgbBankScript, 1, 1);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label_type_payment = new QLabel(dialog);
    label_type_payment->setObjectName(QStringLiteral("label_type_payment"));
    label_type_payment->setStyleSheet(smallText);
    verticalLayout->addWidget(label_type_payment);
    cb_label_payment = new QComboBox(dialog);
    cb_label_payment->setObjectName(QStringLiteral("cb_label_payment"));
    cb_label_payment->setMaximumWidth(200);
    cb_label_payment->setStyleSheet(smallText);
    verticalLayout->addWidget(cb_label_payment);
    edit_label_payment = new QLineEdit(dialog);
    edit_label_payment->setObjectName(QStringLiteral("edit_label_payment"));
    verticalLayout->addWidget(edit_label_payment);
    // The expanding spacer absorbs the height of the row, which the list beside it stretches, so
    // label, combo box and field stay together at the top.
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    gridLayout->addLayout(verticalLayout, 2, 0);

    lwBankScriptLinks = new QListWidget(dialog);
    lwBankScriptLinks->setObjectName(QStringLiteral("lwBankScriptLinks"));
    // The dialog's edit and remove slots act on the first selected item only, which fits a single
    // selection.
    lwBankScriptLinks->setSelectionMode(QAbstractItemView::SingleSelection);
    gridLayout->addWidget(lwBankScriptLinks, 2, 1);

    gridLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0, 1, 2);

    dbbButtons = new QDialogButtonBox(dialog);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    gridLayout->addWidget(dbbButtons, 4, 0, 1, 2);

    retranslateUi(dialog);
    // accept is virtual, so an override in the dialog's class runs when OK is pressed.
    QObject::connect(dbbButtons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(dbbButtons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Matches slots such as on_cb_label_payment_currentIndexChanged with the child object of that
    // name. It must come after the widgets exist and are named, and setupUi must run in the
    // constructor body of the class with the slots, whose meta-object is then the current one. A
    // renamed widget still compiles but loses its slot.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets the fixed texts only; the combo box entries come from the dialog's constructor. The
// pointers are null until setupUi has created the widgets.
void Ui_TypePayment_Script_Dialog::retranslateUi(QDialog *dialog)
{
    Q_UNUSED(dialog)
    const char *context = "TypePayment_Script_Dialog";
    lBankScript->setText(QCoreApplication::translate(context, "You can define a custom bank script"));
    label_3->setText(QCoreApplication::translate(
        context, "You can add  php file to include in your bank scripts"));
    pbEditBankScript->setText(QCoreApplication::translate(context, "Edit the script"));
    label_type_payment->setText(QCoreApplication::translate(context, "Payment label"));
}
