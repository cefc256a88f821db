/*
 * Runs the dialog that edits a script payment type on a working copy of the record. The
 * constructor fills the widgets from that copy, and the slots, wired by object name in setupUi,
 * keep the list of links and the button states current. The list widget holds the live links while
 * the dialog is open; validateValues moves them into the copy's fixed slots and checks the script
 * and the label, and storeValues then writes the copy to the caller's record. storeValues
 * therefore relies on a successful validateValues call before it.
 */
#include "market/payments/typepayment_script_dialog.h"

#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "model/values/hyperlinkmetatypes.h"
#include "market/payments/typepayment_script_dialogform.h"
#include "market/payments/typepayment_scripteditor_dialog.h"
#include "model/site/webproject.h"
#include "editor/links/trelmlinkdialog.h"
#include "widgets/styled/plaintexthighlighter.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString customName = QStringLiteral("custom_name");
// Internal file links only, without "No link" and without the JavaScript
// button; editing keeps the JavaScript button.
const int addLinkOptions = 0x211;
const int editLinkOptions = 0x11;

QString translatedLabelType(const QString &type)
{
    // The type is the tail of the message key: BVR gives label_market_type_payment_BVR. The key is
    // a named variable so that the pointer from constData stays valid during the call.
    const QByteArray key = "label_market_type_payment_" + type.toUtf8();
    return LanguageSupport::translateIn("WebCommonMessages", key.constData(),
                                        LanguageSupport::currentLanguage());
}

HyperLink linkOf(const QListWidgetItem *item)
{
    // A null item yields a default HyperLink, which lets validateValues ask for rows past the end
    // of the list.
    return item ? item->data(Qt::UserRole).value<HyperLink>() : HyperLink();
}

} // namespace

TypePayment_Script_Dialog::TypePayment_Script_Dialog(const QString &title, QWidget *parent,
                                                     QMap<int, QVariant> *parameters,
                                                     MarketPaymentType *record)
    : TypePayment_generic_Dialog(title, parent, parameters)
    , ui(new Ui_TypePayment_Script_Dialog)
    , mPaymentType(record)
    , mPaymentTypeCopy(record ? *record : MarketPaymentType())
{
    registerHyperLinkMetaTypes();
    ui->setupUi(this);
    ui->sgbBankScript->addButton(ui->sbAddBankScriptLink);
    ui->sgbBankScript->addButton(ui->sbRemoveBankScriptLink);
    ui->sgbBankScript->addButton(ui->sbEditBankScriptLink);

    {
        // Filling the combo must not run the slot before the label is known.
        const QSignalBlocker blocker(ui->cb_label_payment);
        ui->cb_label_payment->addItem(translatedLabelType(QStringLiteral("credit_card")),
                                      QStringLiteral("credit_card"));
        ui->cb_label_payment->addItem(translatedLabelType(QStringLiteral("BVR")),
                                      QStringLiteral("BVR"));
        ui->cb_label_payment->addItem(tr("Custom name"), customName);
    }
    ui->edit_label_payment->setText(mPaymentTypeCopy.custom_label);
    // findData returns -1 for an unknown or empty type, and max turns that into 0, so such a
    // record opens as credit_card. A stored custom_name gives index 2.
    const int index = std::max(0, ui->cb_label_payment->findData(mPaymentTypeCopy.type_label,
                                                                 Qt::UserRole, Qt::MatchExactly
                                                                     | Qt::MatchCaseSensitive));
    {
        const QSignalBlocker blocker(ui->cb_label_payment);
        ui->cb_label_payment->setCurrentIndex(index);
    }
    // Called by hand because the signal was blocked; it would not fire either when the index is
    // already 0, and the custom name field would keep its default visibility.
    on_cb_label_payment_currentIndexChanged(index);

    // Undefined slots are skipped, so links in slots 0 and 2 become rows 0 and 1.
    for (const HyperLink &link : mPaymentTypeCopy.script_attached_files) {
        if (link.isDefined())
            setLinkItem(new QListWidgetItem(ui->lwBankScriptLinks), link);
    }
    updateAddButton();
    ui->sbRemoveBankScriptLink->setEnabled(false);
    ui->sbEditBankScriptLink->setEnabled(false);
}

// Defined here, where the ui class is complete, as unique_ptr needs to delete it. The widgets
// themselves are children of the dialog and go with it.
TypePayment_Script_Dialog::~TypePayment_Script_Dialog() = default;

void TypePayment_Script_Dialog::setLinkItem(QListWidgetItem *item, const HyperLink &link)
{
    registerHyperLinkMetaTypes();
    item->setText(link.description(WebProject::current(), false));
    item->setData(Qt::UserRole, QVariant::fromValue(link));
}

QStringList TypePayment_Script_Dialog::resourcePaths(const HyperLink *links, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        if (links[i].isDefined())
            paths << ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/')
                    + links[i].trimmedUrl();
    }
    return paths;
}

void TypePayment_Script_Dialog::updateAddButton()
{
    // Keeps the list within the slots of the record, since validateValues reads no rows beyond
    // MaximumLinks.
    ui->sbAddBankScriptLink->setEnabled(ui->lwBankScriptLinks->count() < MaximumLinks);
}

void TypePayment_Script_Dialog::on_cb_label_payment_currentIndexChanged(int index)
{
    ui->edit_label_payment->setVisible(ui->cb_label_payment->itemData(index).toString() == customName);
}

void TypePayment_Script_Dialog::on_lwBankScriptLinks_itemSelectionChanged()
{
    updateAddButton();
    const bool selected = !ui->lwBankScriptLinks->selectedItems().isEmpty();
    ui->sbRemoveBankScriptLink->setEnabled(selected);
    ui->sbEditBankScriptLink->setEnabled(selected);
}

void TypePayment_Script_Dialog::on_sbAddBankScriptLink_clicked()
{
    TrelmLinkDialog dialog(this, HyperLink(), addLinkOptions);
    if (dialog.exec() == QDialog::Accepted) {
        // The item is made only after OK, so Cancel leaves the list as it was. Its list parent
        // appends and owns it.
        auto *item = new QListWidgetItem(ui->lwBankScriptLinks);
        setLinkItem(item, dialog.link);
        ui->lwBankScriptLinks->setCurrentItem(item);
        ui->lwBankScriptLinks->scrollToItem(item, QAbstractItemView::EnsureVisible);
    }
    updateAddButton();
}

void TypePayment_Script_Dialog::on_sbEditBankScriptLink_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwBankScriptLinks->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem *item = selected.first();
    TrelmLinkDialog dialog(this, linkOf(item), editLinkOptions);
    if (dialog.exec() == QDialog::Accepted)
        setLinkItem(item, dialog.link);
}

void TypePayment_Script_Dialog::on_sbRemoveBankScriptLink_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwBankScriptLinks->selectedItems();
    // Deleting a QListWidgetItem also takes it out of its list, and the rows below move up.
    if (!selected.isEmpty())
        delete selected.first();
    updateAddButton();
}

void TypePayment_Script_Dialog::on_pbEditBankScript_clicked()
{
    const QStringList paths =
        resourcePaths(mPaymentTypeCopy.script_attached_files, MaximumLinks);
    // The editor's accept() writes the script into the working copy, so the result of exec() needs
    // no check, and the caller's record is still unchanged.
    TypePayment_ScriptEditor_Dialog editor(&mPaymentTypeCopy, &paths, this);
    editor.exec();
}

bool TypePayment_Script_Dialog::validateValues(bool showMessages)
{
    const GUI_ValidationUtils::ValidationOptions flags =
        validationFlags(GUI_ValidationUtils::ValidationOptions(), showMessages);

    // Rows map to slots by position. With two rows, slots 0 and 1 get their links and the later
    // slots get HyperLink(), which clears links removed in the dialog.
    for (int slot = 0; slot < MaximumLinks; ++slot)
        mPaymentTypeCopy.script_attached_files[slot] = linkOf(ui->lwBankScriptLinks->item(slot));

    const QStringList paths =
        resourcePaths(mPaymentTypeCopy.script_attached_files, MaximumLinks);
    {
        // The editor is built even when nothing is shown, because the check reads the plainText of
        // its code widget. If the user accepts it, its accept() has already put the text in the
        // copy.
        TypePayment_ScriptEditor_Dialog editor(&mPaymentTypeCopy, &paths, this);
        editor.setWindowTitle(windowTitle());
        if (!GUI_ValidationUtils::validateField(editor.scriptEdit(),
                                                flags | GUI_ValidationUtils::Mandatory
                                                    | GUI_ValidationUtils::Script,
                                                QByteArrayLiteral("plainText"))) {
            // With messages the user gets the editor to write the missing script.
            if (!showMessages || editor.exec() != QDialog::Accepted)
                return false;
        }
    }

    const QString labelType = ui->cb_label_payment->currentData().toString();
    if (labelType == customName
        && !GUI_ValidationUtils::validateField(ui->edit_label_payment,
                                               flags | GUI_ValidationUtils::Mandatory))
        return false;

    mPaymentTypeCopy.type_label = labelType;
    mPaymentTypeCopy.custom_label = ui->edit_label_payment->text();
    return true;
}

void TypePayment_Script_Dialog::storeValues()
{
    TypePayment_generic_Dialog::storeValues();
    // Without a record only the base class stores its values. Otherwise just these four fields are
    // copied, so other fields of the record keep their values.
    if (!mPaymentType)
        return;
    mPaymentType->payment_script = mPaymentTypeCopy.payment_script;
    for (int slot = 0; slot < MaximumLinks; ++slot)
        mPaymentType->script_attached_files[slot] = mPaymentTypeCopy.script_attached_files[slot];
    mPaymentType->type_label = mPaymentTypeCopy.type_label;
    mPaymentType->custom_label = mPaymentTypeCopy.custom_label;
}
