/*
 * Shows the payment form's HTML source for editing under a read-only help pane. The constructor
 * lays out both panes in a splitter, attaches the highlighter, loads the given script and composes
 * the help text from the attached files. Nothing is written back to the options: the caller reads
 * script() after an accepted run, and the reset button changes only the text on screen.
 */
#include "market/options/uimarketpaymentformscripteditor.h"

#include "model/settings/applicationsettings.h"
#include "model/market/marketoptions.h"
#include "market/payments/typepayment_script_dialog.h"
#include "market/payments/typepayment_scripteditor_dialog.h"
#include "widgets/styled/plaintexthighlighter.h"
#include "widgets/styled/syntaxhighlighterfactory.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QVBoxLayout>

UIMarketPaymentFormScriptEditor::UIMarketPaymentFormScriptEditor(const QString &script,
                                                                 MarketOptions *options,
                                                                 QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UIMarketPaymentFormScriptEditor"));
    resize(664, 557);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    edit_script_help = new QPlainTextEdit(splitter);
    edit_script_help->setObjectName(QStringLiteral("edit_script_help"));
    QPalette helpPalette = edit_script_help->palette();
    // Active and inactive windows get the same colours, so the help pane does not change its look
    // when the dialog loses focus. The disabled group is set apart below.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        helpPalette.setColor(group, QPalette::Text, Qt::white);
        helpPalette.setColor(group, QPalette::Base, Qt::black);
    }
    helpPalette.setColor(QPalette::Disabled, QPalette::Text, QColor(69, 69, 69));
    helpPalette.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    edit_script_help->setPalette(helpPalette);
    pteScript = new PlainTextHighlighter(splitter);
    pteScript->setObjectName(QStringLiteral("pteScript"));
    verticalLayout->addWidget(splitter);

    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_reset_code = new QPushButton(tr("Reset form code"), this);
    bt_reset_code->setObjectName(QStringLiteral("bt_reset_code"));
    horizontalLayout->addWidget(bt_reset_code);
    verticalLayout->addLayout(horizontalLayout);

    // OK and Cancel only: an Ignore button that accepts would keep edits the
    // user meant to throw away.
    dbbButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    verticalLayout->addWidget(dbbButtons);
    connect(dbbButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dbbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    createSyntaxHighlighter(QStringLiteral("html"), pteScript);
    edit_script_help->setReadOnly(true);
    // Index 0 is the help pane, since it was the first child created in the splitter; swapping the
    // two creations would make the code pane the collapsible one.
    splitter->setCollapsible(0, true);
    // QSplitter treats these as weights when they do not add up to its height: 50 of 1050 asks for
    // about 5 percent for the help, subject to the pane's minimum size.
    splitter->setSizes({50, 1000});
    // Set as plain text so that the HTML stays visible as source instead of being rendered.
    pteScript->setPlainText(script);
    connect(bt_reset_code, &QPushButton::clicked, this,
            &UIMarketPaymentFormScriptEditor::onResetFormCode);

    // Without options there are no attached files to name, and the help text is built from an
    // empty list.
    const QStringList resourcePaths =
        options ? TypePayment_Script_Dialog::resourcePaths(
                      options->custom_payment_form_script_attached_files, MarketOptions::FormFileCount)
                : QStringList();
    edit_script_help->setPlainText(TypePayment_ScriptEditor_Dialog::scriptHelpText(resourcePaths));
    pteScript->setLineWrapMode(QPlainTextEdit::NoWrap);
}

UIMarketPaymentFormScriptEditor::~UIMarketPaymentFormScriptEditor() = default;

QString UIMarketPaymentFormScriptEditor::script() const
{
    return pteScript->toPlainText();
}

void UIMarketPaymentFormScriptEditor::onResetFormCode()
{
    // The question is asked only when something other than white space would be lost. Cancel is
    // the default button, and any answer but Ok leaves the text untouched.
    if (!pteScript->toPlainText().trimmed().isEmpty()
        && QMessageBox::question(this, QString(), tr("Do you confirm reset form code ?"),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
            != QMessageBox::Ok)
        return;
    const QString form = TypePayment_ScriptEditor_Dialog::readLatin1File(
        ApplicationSettings::resourcesProjectFolder()
        + QStringLiteral("market_print_form/templates/market_global_form.html"));
    // Tests for null, not for empty: a null result keeps the current text, while an empty but
    // non-null one would clear the editor.
    if (!form.isNull())
        pteScript->setPlainText(form);
}
