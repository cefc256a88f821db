/*
 * Builds the script editor's window: a vertical splitter with the help pane over the code editor,
 * then the sample button and OK and Cancel. setupUi makes the layout and the connections for OK
 * and Cancel; the dialog itself connects the sample button and fills both panes.
 */
#include "market/payments/typepayment_scripteditor_dialogform.h"

#include "widgets/styled/plaintexthighlighter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QVBoxLayout>

void Ui_TypePayment_ScriptEditor_Dialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("TypePayment_ScriptEditor_Dialog"));
    dialog->resize(664, 557);

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    splitter = new QSplitter(dialog);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setSizeIncrement(QSize(0, 0));
    splitter->setBaseSize(QSize(0, 0));
    splitter->setOrientation(Qt::Vertical);

    edit_script_help = new QPlainTextEdit(splitter);
    edit_script_help->setObjectName(QStringLiteral("edit_script_help"));
    // The palette is copied, changed and set back. A read-only pane is still enabled, so it shows
    // white on black; the disabled colours apply only when the widget is disabled.
    QPalette helpPalette = edit_script_help->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        helpPalette.setColor(group, QPalette::Text, QColor(255, 255, 255));
        helpPalette.setColor(group, QPalette::Base, QColor(0, 0, 0));
    }
    helpPalette.setColor(QPalette::Disabled, QPalette::Text, QColor(69, 69, 69));
    helpPalette.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    edit_script_help->setPalette(helpPalette);
    // The order of the two panes fixes their splitter index: the help is 0 and the editor 1, which
    // the dialog relies on for setCollapsible and setSizes.
    splitter->addWidget(edit_script_help);

    pteScript = new PlainTextHighlighter(splitter);
    pteScript->setObjectName(QStringLiteral("pteScript"));
    splitter->addWidget(pteScript);
    verticalLayout->addWidget(splitter);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // The spacer comes first and takes the free width, which pushes the button to the right.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_paste_sample_code = new QPushButton(dialog);
    bt_paste_sample_code->setObjectName(QStringLiteral("bt_paste_sample_code"));
    horizontalLayout->addWidget(bt_paste_sample_code);
    verticalLayout->addLayout(horizontalLayout);

    dbbButtons = new QDialogButtonBox(dialog);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setOrientation(Qt::Horizontal);
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(dbbButtons);

    retranslateUi(dialog);
    // accept is virtual, so OK reaches the editor dialog's own accept(), which saves the script.
    QObject::connect(dbbButtons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(dbbButtons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_TypePayment_ScriptEditor_Dialog::retranslateUi(QDialog *dialog)
{
    Q_UNUSED(dialog)
    bt_paste_sample_code->setText(QCoreApplication::translate("TypePayment_ScriptEditor_Dialog",
                                                              "Paste paypal sample code"));
}
