/*
 * Fills a check list with the payment types and turns ticks, row order and button clicks into the
 * state its owner reads. mItems ties each key to its row and is searched both ways: itemOf goes
 * from key to row, mItems.key from row to key. Unless the list's signals are blocked, a changed
 * item reaches onItemChanged, which updates mTicked, may run the dialog built by dialogOf and then
 * emits paymentChanged. The dialogs work on the pointers given to setMarketOptions, so that call
 * belongs before the user can open one.
 */
#include "market/payments/typepaymentlistwidget.h"

#include "core/language/languagesupport.h"
#include "model/market/marketoptions.h"
#include "market/payments/typepayment_check_dialog.h"
#include "market/payments/typepayment_pagseguro_dialog.h"
#include "market/payments/typepayment_paypal_dialog.h"
#include "market/payments/typepayment_script_dialog.h"
#include "market/payments/typepayment_wire_dialog.h"
#include "market/payments/typepaymentlistwidgetform.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/widgethelpers.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The order here is the row order after resetItems. dialogOf compares against the same spellings,
// so a new key needs a branch there too.
const char *const fixedKeys[] = {"check", "wire", "paypal", "pagseguro"};
const QString customScriptPrefix = QStringLiteral("custom_script_");
// Sets both the number of script rows and the bound dialogOf checks before it indexes
// custom_scripts.
const int customScriptCount = 3;

QString normalizedKey(const QString &key)
{
    return key.toLower().trimmed();
}

} // namespace

TypePaymentListWidget::TypePaymentListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_TypePaymentListWidget)
{
    ui->setupUi(this);
    // Filled before itemChanged is connected, so building the first rows emits no paymentChanged.
    // A later resetItems does emit it, as each new row is given its check state.
    resetItems();
    ui->sgbPaymentList->addButton(ui->sbPaymentListEdit);
    ui->sgbPaymentList->addButton(ui->sbPaymentListUp);
    ui->sgbPaymentList->addButton(ui->sbPaymentListDown);
    ui->sgbPaymentList->setOrientation(Qt::Vertical);
    // setupUi connects the slots named on_ by their names; this one does not follow that pattern
    // and is connected by hand.
    connect(ui->lwAcceptedPayment, &QListWidget::itemChanged, this,
            &TypePaymentListWidget::onItemChanged);
}

// Defaulted here because deleting the form through its unique_ptr needs the complete type, which
// the header only declares.
TypePaymentListWidget::~TypePaymentListWidget() = default;

// Until this is called, ticking a row asks for no details and the custom script rows have no
// dialog.
void TypePaymentListWidget::setMarketOptions(MarketOptions *options, QMap<int, QVariant> *parameters)
{
    mOptions = options;
    mPaymentParameters = parameters;
}

QWidget *TypePaymentListWidget::button(int which) const
{
    switch (which) {
    case 0:
        return ui->sbPaymentListEdit;
    case 1:
        return ui->sbPaymentListUp;
    case 2:
        return ui->sbPaymentListDown;
    default:
        return nullptr;
    }
}

int TypePaymentListWidget::count() const
{
    return ui->lwAcceptedPayment->count();
}

QString TypePaymentListWidget::paymentTypeLabel(const QString &key)
{
    // The length alone decides: "2" gives number 3, while a full "custom_script_2" would be looked
    // up as a translation. resetItems therefore passes just the digit.
    if (key.size() == 1)
        return tr("Custom Script %1").arg(key.toInt() + 1);
    const QByteArray translationKey = "label_market_type_payment_" + key.toUtf8();
    return LanguageSupport::translateIn("WebCommonMessages", translationKey.constData(),
                                        LanguageSupport::currentLanguage());
}

QListWidgetItem *TypePaymentListWidget::itemOf(const QString &key) const
{
    // " PayPal " finds the row "paypal"; an unknown key gives null, which the callers test for.
    return mItems.value(normalizedKey(key));
}

void TypePaymentListWidget::setAccepted(const QString &key, bool accepted)
{
    QListWidgetItem *item = itemOf(key);
    if (!item)
        return;
    // Set by the program, not ticked by the user: nothing is asked.
    const bool asking = mAskDetails;
    // setCheckState emits itemChanged at once, so onItemChanged runs inside this call: it still
    // records the tick and emits paymentChanged, but opens no dialog. The former value is put back
    // afterwards rather than true, so that a nested call leaves the flag off.
    mAskDetails = false;
    item->setCheckState(accepted ? Qt::Checked : Qt::Unchecked);
    mAskDetails = asking;
}

bool TypePaymentListWidget::isAccepted(const QString &key) const
{
    const QListWidgetItem *item = itemOf(key);
    return item && item->checkState() == Qt::Checked;
}

void TypePaymentListWidget::setPaymentEnabled(const QString &key, bool enabled)
{
    if (QListWidgetItem *item = itemOf(key)) {
        Qt::ItemFlags flags = item->flags();
        flags.setFlag(Qt::ItemIsEnabled, enabled);
        // New flags also emit itemChanged. A ticked row is by then in mTicked, so no dialog opens
        // for it. Its tick stays, and acceptedPayments still reports it while disabled.
        item->setFlags(flags);
    }
}

bool TypePaymentListWidget::isPaymentEnabled(const QString &key) const
{
    const QListWidgetItem *item = itemOf(key);
    return item && item->flags().testFlag(Qt::ItemIsEnabled);
}

void TypePaymentListWidget::setPaymentPosition(const QString &key, int row)
{
    QListWidgetItem *item = itemOf(key);
    if (!item)
        return;
    QListWidget *list = ui->lwAcceptedPayment;
    const int current = list->row(item);
    const int n = list->count();
    if (current < 0 || current == row || current >= n || row < 0 || row >= n)
        return;
    // Taking the item out and back in would report it changed; moving is
    // not a change of the accepted set.
    const QSignalBlocker blocker(list);
    const bool selected = item->isSelected();
    // row is the final position, because it is applied once the item is out: in A, B, C, D, moving
    // B to 3 leaves A, C, D and then gives A, C, D, B. The list gives up ownership of the item
    // until insertItem takes it back, and the selection is lost on the way, hence the saved flag.
    list->takeItem(current);
    list->insertItem(row, item);
    item->setSelected(selected);
}

QStringList TypePaymentListWidget::acceptedPayments() const
{
    QStringList keys;
    const QListWidget *list = ui->lwAcceptedPayment;
    // Walks the rows, not mItems, because a hash keeps no row order; the key is then found by
    // searching the hash for the item.
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->checkState() == Qt::Checked)
            keys << mItems.key(item);
    }
    return keys;
}

void TypePaymentListWidget::resetItems()
{
    QListWidget *list = ui->lwAcceptedPayment;
    list->clear();
    // clear() has deleted the items, so no pointer to them may stay. One left in mTicked could
    // equal the address of a new item and keep its dialog from opening.
    mItems.clear();
    mTicked.clear();
    auto addRow = [this, list](const QString &key, const QString &label) {
        auto *item = new QListWidgetItem(label, list);
        // Registered before the check state is set, since that emits itemChanged and a listener
        // may already ask for the row's key.
        mItems.insert(key, item);
        item->setCheckState(Qt::Unchecked);
    };
    // Rows 0 to 3 are the fixed types, rows 4 to 6 the custom scripts.
    for (const char *key : fixedKeys)
        addRow(QLatin1String(key), paymentTypeLabel(QLatin1String(key)));
    for (int i = 0; i < customScriptCount; ++i)
        addRow(customScriptPrefix + QString::number(i), paymentTypeLabel(QString::number(i)));
    list->update();
    list->viewport()->update();
}

void TypePaymentListWidget::updateButtonsState()
{
    on_lwAcceptedPayment_itemSelectionChanged();
}

std::unique_ptr<TypePayment_generic_Dialog> TypePaymentListWidget::dialogOf(QListWidgetItem *item)
{
    std::unique_ptr<TypePayment_generic_Dialog> dialog;
    if (!item)
        return dialog;
    const QString key = mItems.key(item);
    const QString title = item->text();
    if (key == QLatin1String("pagseguro")) {
        dialog.reset(new TypePayment_Pagseguro_Dialog(title, this, mPaymentParameters));
    } else if (key == QLatin1String("paypal")) {
        dialog.reset(new TypePayment_Paypal_Dialog(title, this, mPaymentParameters));
    } else if (key == QLatin1String("check")) {
        dialog.reset(new TypePayment_Check_Dialog(title, this, mPaymentParameters));
    } else if (key == QLatin1String("wire")) {
        dialog.reset(new TypePayment_Wire_Dialog(title, this, mPaymentParameters));
    } else if (key.startsWith(customScriptPrefix) && mOptions) {
        bool ok = false;
        // "custom_script_2" leaves "2" after the prefix and so index 2. The dialog gets the
        // address of that record in the options, so it is checked against customScriptCount first.
        const int index = key.mid(customScriptPrefix.size()).toInt(&ok);
        if (ok && index >= 0 && index < customScriptCount)
            dialog.reset(new TypePayment_Script_Dialog(title, this, mPaymentParameters,
                                                       &mOptions->custom_scripts[index]));
    }
    return dialog;
}

void TypePaymentListWidget::on_lwAcceptedPayment_itemActivated(QListWidgetItem *item)
{
    // The result of exec is not used: cancelling a dialog opened this way leaves the tick as it
    // was.
    if (std::unique_ptr<TypePayment_generic_Dialog> dialog = dialogOf(item))
        dialog->exec();
}

void TypePaymentListWidget::onItemChanged(QListWidgetItem *item)
{
    const bool ticked = item && item->checkState() == Qt::Checked;
    // itemChanged also comes for changed flags, so being ticked is not enough: the row must have
    // been absent from mTicked. The set is updated before a dialog can run, so a further change of
    // the same row meanwhile does not ask again.
    const bool newlyTicked = ticked && !mTicked.contains(item);
    if (ticked)
        mTicked.insert(item);
    else
        mTicked.remove(item);
    // A payment type ticked by the user whose details are missing asks for
    // them at once, in its own dialog; cancelled, it is not ticked.
    if (newlyTicked && mAskDetails && isVisible() && mPaymentParameters) {
        std::unique_ptr<TypePayment_generic_Dialog> dialog = dialogOf(item);
        if (dialog && !dialog->missingDetails().isEmpty()) {
            if (!dialog->validateOrEdit()) {
                // Blocked so that taking the tick back does not enter this slot again; for that
                // reason mTicked is corrected by hand. paymentChanged then goes out once, below,
                // with the final state.
                const QSignalBlocker blocker(ui->lwAcceptedPayment);
                item->setCheckState(Qt::Unchecked);
                mTicked.remove(item);
            }
        }
    }
    emit paymentChanged();
}

void TypePaymentListWidget::on_lwAcceptedPayment_itemSelectionChanged()
{
    const QListWidget *list = ui->lwAcceptedPayment;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // Start values outside the rows, so that the first selected row replaces both. With rows 0 and
    // 2 of 7 selected, low is 0 and high is 2: up is disabled, down enabled.
    int low = list->count();
    int high = -1;
    for (QListWidgetItem *item : selected) {
        const int row = list->row(item);
        low = std::min(low, row);
        high = std::max(high, row);
    }
    const bool any = !selected.isEmpty();
    ui->sbPaymentListEdit->setEnabled(any);
    ui->sbPaymentListUp->setEnabled(any && low > 0);
    ui->sbPaymentListDown->setEnabled(any && high < list->count() - 1);
}

void TypePaymentListWidget::on_sbPaymentListEdit_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwAcceptedPayment->selectedItems();
    // With several rows selected only one dialog opens, for the first item Qt returns, which need
    // not be the topmost.
    if (!selected.isEmpty())
        on_lwAcceptedPayment_itemActivated(selected.first());
}

void TypePaymentListWidget::on_sbPaymentListUp_clicked()
{
    if (!ui->lwAcceptedPayment->selectedItems().isEmpty())
        moveSelectedListItemsUp(ui->lwAcceptedPayment);
}

void TypePaymentListWidget::on_sbPaymentListDown_clicked()
{
    if (!ui->lwAcceptedPayment->selectedItems().isEmpty())
        moveSelectedListItemsDown(ui->lwAcceptedPayment);
}
