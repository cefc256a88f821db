/*
 * Runs the shop settings dialog on a working copy, mOptions, so that Cancel leaves the site's
 * options alone. Loading copies the site's options or the user's default file into mOptions, then
 * an init pass rebuilds lists and maps and a refresh pass shows them. While the dialog is open,
 * some edits go straight to mOptions and others wait in widgets, mPaymentData, the two extra
 * shipping maps, mPromotionalCodes or mCustomPaymentFormData. Saving checks the input, writes
 * those back into mOptions, lets the tab pages apply theirs and writes the file.
 */
#include "market/options/uimarketoptions.h"

#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "help/helplauncher.h"
#include "model/values/hyperlinkmetatypes.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "widgets/styled/gui_validationutils.h"
#include "market/options/checkoutcountrieslabel.h"
#include "market/options/shopcountrylists.h"
#include "market/options/shippingsteps.h"
#include "market/options/tabtaxes.h"
#include "market/options/uiextrashippingedit.h"
#include "market/options/uimarketpaymentformeditor.h"
#include "market/options/uipromotionalcodesoptions.h"
#include "market/payments/typepayment_check_dialog.h"
#include "market/payments/typepayment_pagseguro_dialog.h"
#include "market/payments/typepayment_paypal_dialog.h"
#include "market/payments/typepayment_script_dialog.h"
#include "market/payments/typepayment_wire_dialog.h"
#include "market/payments/typepaymentlistwidget.h"
#include "model/site/webproject.h"
#include "editor/links/trelmlinkdialog.h"
#include "editor/links/trelmlinkwidget.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "widgets/styled/widgethelpers.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

#include <memory>

namespace {

// Each order form field's list item holds its key under Qt::UserRole and, under this role, whether
// the buyer must fill it in.
const int MandatoryRole = Qt::UserRole + 1;
// The link kinds a sale condition may point to: files, pages and the web,
// with their destination; the shop always needs a target, so "No link" is
// not offered.
const int SaleConditionLinkOptions = 0x2D | TrelmLinkWidget::LinkRequired;
// A script payment's id is this prefix and its index, as in "custom_script_0"; checkPayments cuts
// the index out again.
const QString CustomScriptPrefix = QStringLiteral("custom_script_");

using Key = TypePayment_generic_Dialog::ParameterKey;

StylizedButton *listButton(StylizedGroupButton *group, const QString &icon,
                           const QString &toolTip)
{
    auto *button = new StylizedButton(group);
    setEmbossedButtonIcon(button, QPixmap(icon));
    button->setToolTip(toolTip);
    group->addButton(button);
    return button;
}

} // namespace

// Blocks until the dialog closes. True means the settings were saved, since accept() closes the
// dialog only after a successful save.
bool UIMarketOptions::edit(QWidget *parent)
{
    UIMarketOptions dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}

// The order matters: the widgets and signal connections come first, then the currency list, and
// loadOptions last, because it selects entries in lists that must already be there.
UIMarketOptions::UIMarketOptions(QWidget *parent)
    : QDialog(parent)
    , mCurrentLanguage(LanguageSupport::currentLanguage())
{
    registerHyperLinkMetaTypes();
    ui.setupUi(this);
    // The payment list keeps working on these two members by address, which is why a load assigns
    // into mOptions instead of replacing the object.
    ui.tplwTypesPayment->setMarketOptions(&mOptions, &mPaymentData);

    // The validator matches the whole text and refuses a wrong character while typing, but it lets
    // a text that is still too short stand, so saveOptions validates once more.
    auto *prefixValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[a-z0-9_-]{3,10}")), this);
    ui.leCommandNumberPrefix->setValidator(prefixValidator);
    RefusedInputNotice::watch(ui.leCommandNumberPrefix,
                              tr("A prefix takes 3 to 10 small letters a to z, digits, \"_\" and "
                                 "\"-\"."));

    auto *taxes = new TabTaxes(&mOptions, this);
    taxes->setObjectName(QStringLiteral("wTaxes"));
    // Placed right after Shipping by looking up that page's index, so the tab order of the form
    // can change. refreshCountryPages later finds this page by its type.
    ui.twPages->insertTab(ui.twPages->indexOf(ui.wShipping) + 1, taxes, tr("Taxes"));

    setEmbossedButtonIcon(ui.pbEditShipping, QPixmap(QStringLiteral(":/normal_mac_icones/edit.png")));
    setEmbossedButtonIcon(ui.pbResetDefaultCountry,
                          QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));

    const QString addTip = tr("Add a new element");
    const QString editTip = tr("Edit selected element");
    const QString removeTip = tr("Remove selected element");

    // The ids 1 for price and 2 for weight are the values stored in shipping_mode, so they must
    // not be renumbered. checkedId() gives -1 while neither button is checked.
    bgGroupShipping = new QButtonGroup(ui.gbShipping);
    bgGroupShipping->addButton(ui.rbShippingPrice, 1);
    bgGroupShipping->addButton(ui.rbShippingWeight, 2);

    // The settings are read, changed and set again as a whole; whatever is not named here keeps
    // the editor's own value. The units follow later, in refreshShippingPrice and
    // refreshShippingWeight.
    ProgressiveValuesEditor::Settings priceSettings = ui.pveShippingPrice->settings();
    priceSettings.useDefaultToolTips = false;
    priceSettings.addToolTip = tr("Add a new shipping price");
    priceSettings.editToolTip = editTip;
    priceSettings.removeToolTip = removeTip;
    priceSettings.thresholdLabel = tr("price");
    ui.pveShippingPrice->setSettings(priceSettings);
    ProgressiveValuesEditor::Settings weightSettings = ui.pveShippingWeight->settings();
    weightSettings.useDefaultToolTips = false;
    weightSettings.addToolTip = tr("Add a new shipping weight");
    weightSettings.editToolTip = editTip;
    weightSettings.removeToolTip = removeTip;
    weightSettings.thresholdLabel = tr("weight");
    ui.pveShippingWeight->setSettings(weightSettings);

    const QString right = QStringLiteral(":/normal_mac_icones/right.png");
    const QString left = QStringLiteral(":/normal_mac_icones/left.png");
    mCountries = new ShopCountryLists(ui, mOptions, mCurrentLanguage, this);
    // A change in the country lists reaches the checkout label, the extra shipping list and the
    // Taxes page through this one connection.
    connect(mCountries, &ShopCountryLists::countriesChanged, this,
            &UIMarketOptions::refreshCountryPages);
    sbFormEntryAdd = listButton(ui.sgbFormEntries, right, addTip);
    sbFormEntryRemove = listButton(ui.sgbFormEntries, left, removeTip);
    sbFormEntryAdd->setObjectName(QStringLiteral("sbFormEntryAdd"));
    sbFormEntryRemove->setObjectName(QStringLiteral("sbFormEntryRemove"));
    ui.sgbFormEntries->setOrientation(Qt::Vertical);

    connect(bgGroupShipping, &QButtonGroup::idClicked, this,
            &UIMarketOptions::bgGroupShipping_buttonClicked);
    const auto currencyChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // The currency is the unit of every amount, so it touches the country list and both step
    // editors. The weight unit below touches only the country list and the weight editor.
    connect(ui.cbUsedCurrency, currencyChanged, this, &UIMarketOptions::refreshShipping);
    connect(ui.cbUsedCurrency, currencyChanged, this, &UIMarketOptions::refreshShippingPrice);
    connect(ui.cbUsedCurrency, currencyChanged, this, &UIMarketOptions::refreshShippingWeight);
    connect(ui.cbWeightType, currencyChanged, this, &UIMarketOptions::refreshShipping);
    connect(ui.cbWeightType, currencyChanged, this, &UIMarketOptions::refreshShippingWeight);
    connect(sbFormEntryAdd, &QAbstractButton::clicked, this, &UIMarketOptions::onFormEntryAdd);
    connect(sbFormEntryRemove, &QAbstractButton::clicked, this,
            &UIMarketOptions::onFormEntryRemove);
    // Double-clicking a country does the same as selecting it and pressing the edit button.
    connect(ui.lwShippingCountries, &QListWidget::itemDoubleClicked, this,
            &UIMarketOptions::on_pbEditShipping_clicked);

    // Adding the first entry already makes it current and fires the connections above, so the
    // refresh methods run here before any options are loaded and must cope with an empty weight
    // list.
    fillCurrencies();

    // There is nothing to load until the user has saved defaults once; on_pbSaveDefault_clicked
    // enables the button then.
    ui.pbLoadDefault->setEnabled(QFileInfo::exists(defaultSettingsFilePath()));
    loadOptions(QString());

    setWidgetFontPixelSize(ui.gbExtraShipping, 11, false);
    fixWidgetSize(this);
}

UIMarketOptions::~UIMarketOptions() = default;

QString UIMarketOptions::defaultSettingsFilePath()
{
    // The file lies in the application's data folder and not in a site, which is what lets one
    // site's defaults be loaded into another.
    return QDir(ApplicationSettings::instance().dataFolder())
        .filePath(QStringLiteral("market_settings.xml"));
}

QString UIMarketOptions::currencyItemText(const QString &code) const
{
    // Looks the name up among the cached ones first and asks MarketOptions for a code the list
    // does not hold, which happens when a shop still uses a dropped currency. The code follows in
    // brackets, as in "name (EUR)".
    return mCurrencyNames.value(code, MarketOptions::currencyName(code))
           + QStringLiteral(" (%1)").arg(code);
}

void UIMarketOptions::fillCurrencies()
{
    // Fills the list once per dialog. Each entry carries its code as data, and the rest of the
    // class reads that data, never the text.
    QComboBox *currencies = ui.cbUsedCurrency;
    const QStringList codes = MarketOptions::paypalCurrencies() + MarketOptions::otherCurrencies();
    for (const QString &code : codes) {
        if (!mCurrencyNames.contains(code))
            mCurrencyNames.insert(code, MarketOptions::currencyName(code));
    }
    for (auto it = mCurrencyNames.cbegin(); it != mCurrencyNames.cend(); ++it)
        currencies->addItem(currencyItemText(it.key()), it.key());
    // Sorting must come before the insertions below, or it would scatter the shortcuts and the
    // separator among the other names.
    currencies->model()->sort(0, Qt::AscendingOrder);
    // The line between the usual currencies and the full list stands for
    // the euro.
    currencies->insertItem(0, QStringLiteral("-----------"), QStringLiteral("EUR"));
    // Each insertion at row 0 pushes the earlier ones down, so the list ends up as EUR, USD, BRL,
    // the separator, then the sorted names. A code that is also in the full list appears twice,
    // and findData picks the shortcut because it comes first.
    for (const QString &code :
         {QStringLiteral("BRL"), QStringLiteral("USD"), QStringLiteral("EUR")})
        currencies->insertItem(0, currencyItemText(code), code);
    // Only the user's own choice reaches the PayPal warning.
    connect(currencies, QOverload<int>::of(&QComboBox::activated), this,
            &UIMarketOptions::onCurrencyChange);
}

// An empty name loads the current site's settings, any other name loads that file. Returns false
// only when a named file cannot be read, and then neither mOptions nor the widgets have changed.
bool UIMarketOptions::loadOptions(const QString &fileName)
{
    if (fileName.isEmpty()) {
        WebProject *project = WebProject::current();
        const QString path = MarketOptions::settingsFilePath(project);
        // The loader kept a file that does not read aside; OK would replace
        // it with what the dialog shows.
        mDamagedSettingsFile = !MarketOptions::load(project) && !path.isEmpty()
                                   && QFileInfo::exists(path)
                               ? path
                               : QString();
        // A copy: edits made in the dialog stay out of the project's options until a save is
        // followed by a reload.
        mOptions = *MarketOptions::options(project);
    } else {
        // Read over the working copy, which keeps what the file lacks; a
        // file that does not read leaves it as it was.
        MarketOptions options = mOptions;
        if (!options.readFrom(fileName)) {
            StylizedMessageBox::warning(
                this, tr("No default options..."), tr("It seem you never save some default options."),
                tr("You need at least call one time 'Save as default' button to be able to use "
                   "this feature."),
                QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return false;
        }
        mOptions = options;
    }
    // Init has to run before refresh, because it rebuilds what refresh reads: the extra shipping
    // maps, the weight and decimal symbol lists and the form field items. Input that so far exists
    // only in widgets is replaced by what mOptions holds.
    initGlobal();
    refreshGlobal();
    return true;
}

void UIMarketOptions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mDamagedSettingsFile.isEmpty())
        return;
    // Said once the dialog stands, before anything can be saved over it.
    QTimer::singleShot(0, this, [this] {
        // The path is taken and cleared before the box opens, so showing the dialog again later
        // does not repeat the warning.
        const QString path = mDamagedSettingsFile;
        mDamagedSettingsFile.clear();
        StylizedMessageBox::warning(
            this, tr("Shop settings"), tr("The shop settings of this site could not be read."),
            tr("The dialog shows default settings. Pressing OK replaces the file \"%1\" with "
               "them.")
                .arg(QDir::toNativeSeparators(path)),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    });
}

void UIMarketOptions::initGlobal()
{
    initGeneral();
    // Pages derived from UIMarketOptionsTab look after their own content. The cast gives null for
    // the plain pages of the form, which this class fills itself.
    for (int i = 0; i < ui.twPages->count(); ++i) {
        if (auto *page = qobject_cast<UIMarketOptionsTab *>(ui.twPages->widget(i)))
            page->init();
    }
    initShipping();
    initShippingPrice();
    initShippingWeight();
    mCountries->init();
    initForm();
}

// Shows mOptions in the widgets. It relies on initGlobal having run for the same options.
void UIMarketOptions::refreshGlobal()
{
    for (int i = 0; i < ui.twPages->count(); ++i) {
        if (auto *page = qobject_cast<UIMarketOptionsTab *>(ui.twPages->widget(i)))
            page->refresh();
    }
    refreshGeneral();
    refreshShipping();
    refreshShippingPrice();
    refreshShippingWeight();
    mCountries->refresh();
    refreshForm();
    refreshExtra();
    // No list has a selection after a load.
    for (int which : {0, 1, 2}) {
        // The entry may be missing, hence the check. The buttons are switched off last, since the
        // refresh calls above can change their state, and come back with the next selection.
        if (QWidget *button = ui.tplwTypesPayment->button(which))
            button->setEnabled(false);
    }
    for (QWidget *button : std::initializer_list<QWidget *>{
             ui.pbEditShipping, sbFormEntryAdd, sbFormEntryRemove})
        button->setEnabled(false);
}

// General

void UIMarketOptions::initGeneral()
{
    // Clearing and refilling moves the current index and so fires refreshShipping and
    // refreshShippingWeight. The shop's real weight type is selected afterwards, in
    // refreshGeneral. The data 0 and 1 are the values weight_type stores.
    ui.cbWeightType->clear();
    ui.cbWeightType->addItem(tr("Kilogram"), 0);
    ui.cbWeightType->addItem(tr("Pound"), 1);
    ui.lSaleConditionLinkInfos->clear();
    ui.cbCurrencyDecimalSymbol->clear();
    ui.cbCurrencyDecimalSymbol->addItem(QStringLiteral("."), QStringLiteral("."));
    ui.cbCurrencyDecimalSymbol->addItem(QStringLiteral(","), QStringLiteral(","));
    const int symbol = ui.cbCurrencyDecimalSymbol->findData(mOptions.currency_decimal_symbol,
                                                            Qt::UserRole, Qt::MatchExactly
                                                                              | Qt::MatchCaseSensitive);
    // A stored symbol other than "." or "," leaves the first entry, ".", selected, and the next
    // save stores that.
    if (symbol >= 0)
        ui.cbCurrencyDecimalSymbol->setCurrentIndex(symbol);
    // setText does not go through the validator, so a stored prefix that breaks the rule is still
    // shown and gets refused when saving.
    ui.leCommandNumberPrefix->setText(mOptions.prefix_order_number);
}

void UIMarketOptions::refreshGeneral()
{
    // mPaymentData is the working copy the payment dialogs edit. Its keys must match those in
    // writeBackGeneral: a key read there but not filled here would be saved as empty unless a
    // dialog had set it.
    mPaymentData.insert(Key::SellerAddressKey, mOptions.seller_address);
    mPaymentData.insert(Key::BankAccountInformationsKey, mOptions.bank_account_informations);
    mPaymentData.insert(Key::EmailPaypalAccountKey, mOptions.email_paypal_account);
    mPaymentData.insert(Key::UseNativePaypalCartKey, mOptions.use_native_paypal_cart);
    mPaymentData.insert(Key::PagseguroEmailKey, mOptions.pagseguro_email);
    mPaymentData.insert(Key::PagseguroSecurityTokenKey, mOptions.pagseguro_security_token.text());

    ui.cb_pick_up_in_store->setChecked(mOptions.order_can_be_pick_up_in_store);
    ui.leEmailMarketNotification->setText(mOptions.email_market_notification);
    ui.cbCopyToBuyer->setChecked(mOptions.send_copy_email_to_buyer);
    // A currency the list no longer offers (PayPal dropped it) stays the
    // shop's until the owner picks another: accepting keeps it.
    const QString currency = mOptions.currencyCode();
    if (ui.cbUsedCurrency->findData(currency) < 0)
        ui.cbUsedCurrency->addItem(currencyItemText(currency), currency);
    ui.cbUsedCurrency->setCurrentIndex(ui.cbUsedCurrency->findData(currency));
    // A stored type other than 0 or 1 is not found and leaves no entry selected; weightUnit and
    // writeBackGeneral both read that as 0, the kilogram.
    ui.cbWeightType->setCurrentIndex(ui.cbWeightType->findData(mOptions.weight_type));

    // Rebuilds the accepted payments in their stored order. Row numbers advance only for ids the
    // list knows: from "check", an unknown id and "paypal", the first gets row 0 and the last row
    // 1, without a gap.
    ui.tplwTypesPayment->resetItems();
    int row = 0;
    for (const QString &id : qAsConst(mOptions.list_type_payment)) {
        ui.tplwTypesPayment->setAccepted(id, true);
        // An id the list does not know takes no row.
        if (!ui.tplwTypesPayment->isAccepted(id))
            continue;
        ui.tplwTypesPayment->setPaymentPosition(id, row++);
    }
    ui.lSaleConditionLinkInfos->setText(
        mOptions.link_sale_condition.description(WebProject::current(), false));
    updatePaypalCurrencyWarning(mOptions.currencyCode());
    updatePagSeguroAvailability();
}

void UIMarketOptions::on_cbUsedCurrency_currentIndexChanged(int)
{
    // Runs for changes made by the code as well as by the user, unlike onCurrencyChange, so
    // loading a shop also brings PagSeguro in line with its currency.
    updatePagSeguroAvailability();
}

void UIMarketOptions::onCurrencyChange(int index)
{
    // The signal gives the row, and the code comes from that row's data; the separator row
    // therefore counts as EUR.
    updatePaypalCurrencyWarning(ui.cbUsedCurrency->itemData(index).toString());
}

void UIMarketOptions::on_tplwTypesPayment_paymentChanged()
{
    // The currency chosen in the list, accepted or not, is the one the shop
    // is about to take.
    updatePaypalCurrencyWarning(ui.cbUsedCurrency->currentData().toString());
}

// PagSeguro can be chosen for BRL alone. With another currency its acceptance is withdrawn too,
// otherwise a payment the user can no longer change would still be among the accepted ones when
// saving.
void UIMarketOptions::updatePagSeguroAvailability()
{
    const QString code = ui.cbUsedCurrency->currentData().toString();
    const QString pagseguro = QStringLiteral("pagseguro");
    ui.tplwTypesPayment->setPaymentEnabled(pagseguro,
                                           code.toUpper() == QLatin1String("BRL"));
    if (!ui.tplwTypesPayment->isPaymentEnabled(pagseguro))
        ui.tplwTypesPayment->setAccepted(pagseguro, false);
}

// Hides the warning first and shows it again only if PayPal is accepted and the code is not one of
// its currencies. It must be called again whenever the currency or the accepted payments change,
// as the result depends on both.
void UIMarketOptions::updatePaypalCurrencyWarning(const QString &code)
{
    QLabel *warning = ui.label_paypal_not_available_wit_currency;
    warning->hide();
    if (!code.isEmpty() && acceptedPaymentTypes().contains(QLatin1String("paypal"))
        && !MarketOptions::paypalCurrencies().contains(code)) {
        warning->setText(tr("Paypal Payment is not available for currency %1")
                             .arg(MarketOptions::currencySymbol(code)));
        warning->show();
    }
    ui.tplwTypesPayment->updateButtonsState();
}

// The link goes straight into mOptions, with no write-back step later. Cancelling the whole dialog
// still drops it, because mOptions is a copy.
void UIMarketOptions::on_pbEditSaleConditionLink_clicked()
{
    TrelmLinkDialog dialog(this, mOptions.link_sale_condition, SaleConditionLinkOptions);
    if (dialog.exec() != QDialog::Accepted)
        return;
    mOptions.link_sale_condition = dialog.link;
    ui.lSaleConditionLinkInfos->setText(
        mOptions.link_sale_condition.description(WebProject::current(), false));
}

// Reads the list and not mOptions, so units on the Shipping page follow a currency that has not
// been saved yet.
QString UIMarketOptions::selectedCurrencyFormat() const
{
    return MarketOptions::currencySymbol(ui.cbUsedCurrency->currentData().toString());
}

QStringList UIMarketOptions::acceptedPaymentTypes() const
{
    return ui.tplwTypesPayment->acceptedPayments();
}

// Shipping

void UIMarketOptions::initShipping()
{
    // Steps are held by country code in two maps, one for price and one for weight. Both are
    // filled whatever the current mode, so switching the basis back and forth loses nothing, and
    // both are saved.
    extraShippingCountries.clear();
    extraShippingWeightCountries.clear();
    ShippingSteps::readCountryGroups(mOptions.shipping_extra_countries, &extraShippingCountries);
    ShippingSteps::readCountryGroups(mOptions.shipping_extra_weight_countries,
                                     &extraShippingWeightCountries);
    ui.gbShipping->setChecked(mOptions.use_progressive_shipping);
    ui.gbExtraShipping->setChecked(mOptions.use_extra_shipping);
    // Any other stored mode keeps the form's basis; acceptance stores it.
    if (QAbstractButton *mode = bgGroupShipping->button(mOptions.shipping_mode)) {
        // Checking a button from code does not emit idClicked, so the slot is called by hand to
        // show the matching page and country list.
        mode->setChecked(true);
        bgGroupShipping_buttonClicked(mOptions.shipping_mode);
    }
}

QString UIMarketOptions::weightUnit() const
{
    // The list has no current entry while initGeneral refills it or before the first load; the
    // kilogram, type 0, stands in then.
    const QVariant type = ui.cbWeightType->currentData();
    return MarketOptions::weightUnitText(type.isValid() ? type.toInt() : 0);
}

// Rebuilds the country list from the map of the current basis. It holds the shop's countries
// alone, in the order LanguageSupport gives, each with a short form of its steps. It must be
// called after any change to the countries, basis, units or steps, as the texts are not updated
// otherwise.
void UIMarketOptions::refreshShipping()
{
    const QStringList shopCountries = shopCountryCodes();
    const int basis = bgGroupShipping->checkedId();
    const QString currency = selectedCurrencyFormat();
    const QString unit = basis == 1 ? currency : basis == 2 ? weightUnit() : QString();
    // Points at a map instead of copying it. With no basis checked it is null, and the countries
    // are listed by name only.
    const QMap<QString, ProgressiveValuePairList> *steps =
        basis == 1 ? &extraShippingCountries : basis == 2 ? &extraShippingWeightCountries : nullptr;

    QListWidget *list = ui.lwShippingCountries;
    // Clearing the list deletes its items, so the row of the first selected one is noted
    // beforehand. Other selected rows are not restored.
    const QList<QListWidgetItem *> selected = list->selectedItems();
    const int row = selected.isEmpty() ? -1 : list->row(selected.first());
    // Blocked so that the rebuild does not report a selection change for each step on the way; the
    // earlier state is put back, not simply switched on.
    const bool wasBlocked = list->blockSignals(true);
    list->clear();
    for (const QString &code : LanguageSupport::countryCodes()) {
        if (!shopCountries.contains(code))
            continue;
        QString text = countryName(code);
        const ProgressiveValuePairList countrySteps =
            steps ? steps->value(code) : ProgressiveValuePairList();
        // One or two steps are spelled out, more would make the line too long and show as "(*)".
        // With € as the currency text, two price steps read like "(>50 € = 5 € ; >100 € = 3 €)".
        if (countrySteps.size() > 2) {
            text += QStringLiteral(" (*)");
        } else if (!countrySteps.isEmpty()) {
            QStringList shown;
            for (const auto &step : countrySteps) {
                // One arg() call with four texts replaces all markers in a single pass, so a "%"
                // followed by a digit in a unit would not be taken for a marker.
                shown << QStringLiteral(">%1 %2 = %3 %4")
                             .arg(ShippingSteps::numberText(step.first), unit,
                                  ShippingSteps::numberText(step.second), currency);
            }
            text += QStringLiteral(" (%1)").arg(shown.join(QStringLiteral(" ; ")));
        }
        auto *item = new QListWidgetItem(text, list);
        // The text also contains the steps, so the edit slot identifies the country by this code.
        item->setData(Qt::UserRole, code);
    }
    list->blockSignals(wasBlocked);
    // The signals are on again here, so selecting the row updates the edit button. The row may be
    // gone if the shop now has fewer countries.
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
}

void UIMarketOptions::initShippingPrice()
{
    // The steps are set on load only. Later unit changes go through refreshShippingPrice, which
    // leaves the entered steps alone.
    ui.pveShippingPrice->setValues(ShippingSteps::readSteps(mOptions.shipping_price));
}

void UIMarketOptions::refreshShippingPrice()
{
    // Starts from the present settings, which keeps the tips and labels set in the constructor.
    // Threshold and amount are both money here, so they share one unit.
    ProgressiveValuesEditor::Settings settings = ui.pveShippingPrice->settings();
    settings.thresholdUnit = selectedCurrencyFormat();
    settings.valueUnit = settings.thresholdUnit;
    settings.thresholdDecimals = 2;
    ui.pveShippingPrice->setSettings(settings);
}

void UIMarketOptions::initShippingWeight()
{
    ui.pveShippingWeight->setValues(ShippingSteps::readSteps(mOptions.shipping_weight));
}

void UIMarketOptions::refreshShippingWeight()
{
    ProgressiveValuesEditor::Settings settings = ui.pveShippingWeight->settings();
    settings.thresholdUnit = weightUnit();
    settings.valueUnit = selectedCurrencyFormat();
    // Three decimals let a threshold go down to a thousandth of the unit; prices take two.
    // UIExtraShippingEdit uses the same numbers.
    settings.thresholdDecimals = 3;
    ui.pveShippingWeight->setSettings(settings);
}

// Edits the steps of all selected countries at once. The dialog starts from those of the first
// one, and on Ok its result replaces the steps of each selected country; nothing is merged.
void UIMarketOptions::on_pbEditShipping_clicked()
{
    const QList<QListWidgetItem *> selected = ui.lwShippingCountries->selectedItems();
    if (selected.isEmpty())
        return;
    const int basis = bgGroupShipping->checkedId();
    // Points at the map of the current basis, so the accepted steps land there and the other basis
    // keeps its own.
    QMap<QString, ProgressiveValuePairList> *steps = nullptr;
    QPair<QString, QString> units;
    if (basis == 1) {
        steps = &extraShippingCountries;
        units = qMakePair(selectedCurrencyFormat(), selectedCurrencyFormat());
    } else if (basis == 2) {
        steps = &extraShippingWeightCountries;
        units = qMakePair(weightUnit(), selectedCurrencyFormat());
    } else {
        qWarning("** ERROR ** : no shipping mode defined");
        return;
    }
    QStringList codes;
    for (const QListWidgetItem *item : selected)
        codes << item->data(Qt::UserRole).toString();
    const ProgressiveValuePairList reference = steps->value(codes.first());
    // A country without an entry yields an empty list, so it differs from one that has steps. If
    // the first country has one step and the second none, the user is asked, because Ok would give
    // both the same steps.
    const bool differ = std::any_of(codes.cbegin(), codes.cend(), [&](const QString &code) {
        return steps->value(code) != reference;
    });
    if (differ
        && StylizedMessageBox::information(
               this, tr("Need Confirmation..."),
               tr("One or more selected countries have not the same properties, continue anyway ?"),
               tr("Clicking no will cancel the edit, else if you validate the next dialog the "
                  "properties will be applyied to all selected countries."),
               QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
               != QDialogButtonBox::Yes)
        return;
    // The basis doubles as the dialog's mode: 1 is worded for prices, 2 for weights.
    UIExtraShippingEdit edit(basis, units, reference, this);
    QStringList names;
    for (const QString &code : qAsConst(codes))
        names << countryName(code);
    edit.setCountries(names);
    if (edit.exec() != QDialog::Accepted)
        return;
    const ProgressiveValuePairList edited = edit.values();
    // An empty result is inserted as well; refreshShipping then shows the country by its name
    // alone.
    for (const QString &code : qAsConst(codes))
        steps->insert(code, edited);
    refreshShipping();
}

void UIMarketOptions::bgGroupShipping_buttonClicked(int id)
{
    // Page 0 holds the price steps and page 1 the weight steps. The country list is rebuilt too,
    // since it shows the map that belongs to the basis.
    if (id == 1)
        ui.swShipping->setCurrentIndex(0);
    else if (id == 2)
        ui.swShipping->setCurrentIndex(1);
    refreshShipping();
}

void UIMarketOptions::on_gbShipping_toggled(bool on)
{
    // Stored at once, as is the extra shipping switch below; writeBackShipping therefore leaves
    // both out.
    mOptions.use_progressive_shipping = on;
}

void UIMarketOptions::on_gbExtraShipping_toggled(bool on)
{
    mOptions.use_extra_shipping = on;
}

void UIMarketOptions::on_lwShippingCountries_itemSelectionChanged()
{
    ui.pbEditShipping->setEnabled(!ui.lwShippingCountries->selectedItems().isEmpty());
}

void UIMarketOptions::writeBackShipping()
{
    // Turns the maps and editors back into the text form that initShipping, initShippingPrice and
    // initShippingWeight read. Both bases are written, not just the one in use.
    mOptions.shipping_extra_countries = ShippingSteps::countryGroupTexts(extraShippingCountries);
    mOptions.shipping_extra_weight_countries =
        ShippingSteps::countryGroupTexts(extraShippingWeightCountries);
    mOptions.shipping_price = ShippingSteps::stepTexts(ui.pveShippingPrice->values());
    mOptions.shipping_weight = ShippingSteps::stepTexts(ui.pveShippingWeight->values());
    mOptions.shipping_mode = bgGroupShipping->checkedId();
}

// Extra and the user's default settings

void UIMarketOptions::refreshExtra()
{
    ui.gb_promo_codes->setChecked(mOptions.use_promo_codes);
    // The codes and the payment form data are edited in members of their own and reach mOptions
    // through writeBackExtra.
    mPromotionalCodes = mOptions.list_promotional_codes;
    QList<HyperLink> links;
    // Slots without a link are left out, so the editor gets a list without gaps: with links in
    // slots 0 and 2 it sees two entries, and a save puts them in slots 0 and 1.
    for (const HyperLink &link : mOptions.custom_payment_form_script_attached_files) {
        if (link.isDefined())
            links << link;
    }
    ui.gbUseCustomPaymentForm->setChecked(mOptions.use_custom_payment_form_script);
    mCustomPaymentFormData.insert(UIMarketPaymentFormEditor::PaymentFormScriptKey,
                                  mOptions.custom_ayment_form_script);
    mCustomPaymentFormData.insert(UIMarketPaymentFormEditor::PaymentFormLinksKey,
                                  QVariant::fromValue(links));
}

void UIMarketOptions::on_sbPromotionOptions_clicked()
{
    // The sub-dialog works on what it is given here; cancelling it leaves mPromotionalCodes as it
    // was.
    UIPromotionalCodesOptions codes(mPromotionalCodes, this);
    if (codes.exec() == QDialog::Accepted)
        mPromotionalCodes = codes.promotionalCodes();
}

void UIMarketOptions::on_pbEditCustomPaymentForm_clicked()
{
    UIMarketPaymentFormEditor editor(tr("Edit payment form"), &mCustomPaymentFormData, &mOptions,
                                     this);
    if (editor.exec() == QDialog::Accepted && editor.values() != mCustomPaymentFormData)
        mCustomPaymentFormData = editor.values();
}

void UIMarketOptions::on_pbSaveDefault_clicked()
{
    // Runs the same checks as Ok and stops quietly if one fails, as saveOptions has already told
    // the user. The site's own file is not written, and the dialog stays open.
    if (!saveOptions(defaultSettingsFilePath()))
        return;
    StylizedMessageBox::warning(
        this, tr("Save as default") + QStringLiteral("..."),
        tr("You succesfully save your default settings."),
        tr("You will be able to import them from others web sites using the 'Load from default' "
           "button."),
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    ui.pbLoadDefault->setEnabled(true);
}

void UIMarketOptions::on_pbLoadDefault_clicked()
{
    // The result can be ignored: on failure loadOptions has shown its message and changed nothing.
    loadOptions(defaultSettingsFilePath());
}

void UIMarketOptions::writeBackExtra()
{
    mOptions.use_promo_codes = ui.gb_promo_codes->isChecked();
    mOptions.list_promotional_codes = mPromotionalCodes;
    mOptions.use_custom_payment_form_script = ui.gbUseCustomPaymentForm->isChecked();
    mOptions.custom_ayment_form_script =
        mCustomPaymentFormData.value(UIMarketPaymentFormEditor::PaymentFormScriptKey).toString();
    const QList<HyperLink> links =
        mCustomPaymentFormData.value(UIMarketPaymentFormEditor::PaymentFormLinksKey)
            .value<QList<HyperLink>>();
    // Goes through every slot, not just the links in the list, so that one removed in the editor
    // is cleared from the options. value() returns a default link past the end of the list, where
    // operator[] would not be allowed.
    for (int slot = 0; slot < MarketOptions::FormFileCount; ++slot) {
        HyperLink &stored = mOptions.custom_payment_form_script_attached_files[slot];
        const HyperLink link = links.value(slot);
        if (link.isDefined())
            stored = link;
        else
            stored.clear();
    }
}

// Countries

QString UIMarketOptions::countryName(const QString &code) const
{
    return LanguageSupport::countryName(code, mCurrentLanguage);
}

void UIMarketOptions::refreshCountryPages()
{
    // The options must already hold the new countries here, since the label and shopCountryCodes
    // both read mOptions.
    ui.lCheckoutCountries->showCountries(mOptions, mCurrentLanguage);
    refreshShipping();
    for (int i = 0; i < ui.twPages->count(); ++i) {
        // The page is searched for by type because the constructor keeps no pointer to it; the
        // search ends at the first match.
        if (auto *taxes = qobject_cast<TabTaxes *>(ui.twPages->widget(i))) {
            taxes->refresh();
            break;
        }
    }
}

void UIMarketOptions::onPCPriorityUp()
{
    mCountries->movePriority(true);
}

void UIMarketOptions::onPCPriorityDown()
{
    mCountries->movePriority(false);
}

QStringList UIMarketOptions::shopCountryCodes() const
{
    // The lists stand for the working copy, which the checkout follows: a
    // country listed first that the shop does not sell to has no shipping
    // or tax of its own. Lists that name no country name none here.
    if (ui.lwPCPriority->count() == 0 && ui.lwPCPreferred->count() == 0)
        return QStringList();
    return mOptions.checkoutCountryCodes();
}

// Order form fields

void UIMarketOptions::initForm()
{
    mFormEntryKeys.clear();
    mGreyFormEntryKeys.clear();
    mLockedFormEntryKeys.clear();
    // Forgets the items, and clearing the two lists below deletes them. That covers them all
    // because refreshForm has put each one into one of the lists after the previous load.
    mFormEntryItems.clear();
    ui.lwOptionalFormEntries->clear();
    ui.lwFormEntries->clear();
    // This order is the one the fields keep in both lists, see insertFormEntry. The keys are also
    // what the settings store, so renaming one would lose it from saved shops.
    mFormEntryKeys = QStringList{
        QStringLiteral("firstname"), QStringLiteral("lastname"),    QStringLiteral("company"),
        QStringLiteral("tva"),       QStringLiteral("fiscal_code"), QStringLiteral("address"),
        QStringLiteral("phone"),     QStringLiteral("mobile_phone"), QStringLiteral("fax"),
        QStringLiteral("email"),     QStringLiteral("comment")};
    // Grey fields cannot be taken out of the form. The locked ones among them, first and last
    // name, are also included when the settings omit them, and their mandatory box stays usable;
    // for address and email it does not.
    mGreyFormEntryKeys = QStringList{QStringLiteral("firstname"), QStringLiteral("lastname"),
                                     QStringLiteral("address"), QStringLiteral("email")};
    mLockedFormEntryKeys = QStringList{QStringLiteral("firstname"), QStringLiteral("lastname")};
    for (const QString &key : qAsConst(mFormEntryKeys)) {
        // The key doubles as the source text for the translation, while the untranslated key is
        // kept as data. The item belongs to no list until refreshForm adds it.
        auto *item = new QListWidgetItem(tr(key.toLatin1().constData()));
        item->setData(Qt::UserRole, key);
        item->setData(MandatoryRole, mOptions.list_mandatory_form_fields.contains(key));
        if (mGreyFormEntryKeys.contains(key))
            item->setForeground(QBrush(Qt::gray));
        mFormEntryItems.insert(key, item);
    }
}

void UIMarketOptions::refreshForm()
{
    for (const QString &key : qAsConst(mFormEntryKeys)) {
        QListWidgetItem *item = mFormEntryItems.value(key);
        // An item already in a list is passed over, so another call neither adds it twice nor
        // undoes a move made by the user.
        if (!item || item->listWidget())
            continue;
        const bool included = mOptions.list_form_fields.contains(key)
                              || mLockedFormEntryKeys.contains(key);
        (included ? ui.lwFormEntries : ui.lwOptionalFormEntries)->addItem(item);
    }
}

// Puts the item before the first one that comes later in mFormEntryKeys. With firstname (0) and
// address (5) in the list, company (2) goes to row 1; if nothing comes later, it goes to the end.
// The item must have been taken out of its old list first.
void UIMarketOptions::insertFormEntry(QListWidget *list, QListWidgetItem *item)
{
    const int order = mFormEntryKeys.indexOf(item->data(Qt::UserRole).toString());
    for (int row = 0; row < list->count(); ++row) {
        if (mFormEntryKeys.indexOf(list->item(row)->data(Qt::UserRole).toString()) > order) {
            list->insertItem(row, item);
            return;
        }
    }
    list->addItem(item);
}

void UIMarketOptions::onFormEntryAdd()
{
    QListWidget *optional = ui.lwOptionalFormEntries;
    // selectedItems() returns its own list, so taking items out during the loop is fine. takeItem
    // gives up ownership, and the insertion hands the item to the other list.
    for (QListWidgetItem *item : optional->selectedItems())
        insertFormEntry(ui.lwFormEntries, optional->takeItem(optional->row(item)));
}

void UIMarketOptions::onFormEntryRemove()
{
    QListWidget *included = ui.lwFormEntries;
    for (QListWidgetItem *item : included->selectedItems()) {
        // The fixed fields stay, whatever the button's state.
        if (mGreyFormEntryKeys.contains(item->data(Qt::UserRole).toString()))
            continue;
        included->takeItem(included->row(item));
        // A field that is left out cannot be mandatory; if it is added again later, it starts as
        // optional.
        item->setData(MandatoryRole, false);
        insertFormEntry(ui.lwOptionalFormEntries, item);
    }
}

void UIMarketOptions::on_lwOptionalFormEntries_itemSelectionChanged()
{
    sbFormEntryAdd->setEnabled(!ui.lwOptionalFormEntries->selectedItems().isEmpty());
}

void UIMarketOptions::on_lwFormEntries_itemSelectionChanged()
{
    const QList<QListWidgetItem *> selected = ui.lwFormEntries->selectedItems();
    // The button and the box follow the first selected field. onFormEntryRemove still tests each
    // item, as a larger selection may include a fixed one.
    const QListWidgetItem *item = selected.isEmpty() ? nullptr : selected.first();
    const QString key = item ? item->data(Qt::UserRole).toString() : QString();
    sbFormEntryRemove->setEnabled(item && !mGreyFormEntryKeys.contains(key));
    ui.cbMandatoryFormEntry->setChecked(item && item->data(MandatoryRole).toBool());
    ui.cbMandatoryFormEntry->setEnabled(!mGreyFormEntryKeys.contains(key)
                                        || mLockedFormEntryKeys.contains(key));
}

void UIMarketOptions::on_cbMandatoryFormEntry_clicked(bool checked)
{
    // Reacts to the user's click alone. The setChecked call that shows a newly selected field
    // emits no clicked signal and so writes nothing.
    const QList<QListWidgetItem *> selected = ui.lwFormEntries->selectedItems();
    if (!selected.isEmpty())
        selected.first()->setData(MandatoryRole, checked);
}

// Help and acceptance

void UIMarketOptions::on_dbbButtons_helpRequested()
{
    showHelpTopic(QStringLiteral("ebusiness"));
}

void UIMarketOptions::accept()
{
    // The empty name means the site's own file. If a check or the writing fails, the dialog stays
    // open with the input intact.
    if (saveOptions(QString()))
        QDialog::accept();
}

// Builds the dialog that belongs to each accepted payment and has it check its data. The first one
// to answer false stops the save. Ids without a dialog pass.
bool UIMarketOptions::checkPayments(const QStringList &accepted)
{
    for (const QString &id : accepted) {
        const QString title = TypePaymentListWidget::paymentTypeLabel(id);
        std::unique_ptr<TypePayment_generic_Dialog> dialog;
        if (id == QLatin1String("pagseguro")) {
            dialog.reset(new TypePayment_Pagseguro_Dialog(title, this, &mPaymentData));
        } else if (id == QLatin1String("paypal")) {
            dialog.reset(new TypePayment_Paypal_Dialog(title, this, &mPaymentData));
        } else if (id == QLatin1String("check")) {
            dialog.reset(new TypePayment_Check_Dialog(title, this, &mPaymentData));
        } else if (id == QLatin1String("wire")) {
            dialog.reset(new TypePayment_Wire_Dialog(title, this, &mPaymentData));
        } else if (id.startsWith(CustomScriptPrefix)) {
            bool ok = false;
            // For "custom_script_1" the text after the prefix is "1", which selects
            // custom_scripts[1]. Anything that is not a number from 0 to 2 is skipped, which keeps
            // the array access below in range.
            const int index = id.mid(CustomScriptPrefix.size()).toInt(&ok, 10);
            if (!ok || index < 0 || index >= 3)
                continue;
            dialog.reset(new TypePayment_Script_Dialog(
                TypePaymentListWidget::paymentTypeLabel(QString::number(index)), this,
                &mPaymentData, &mOptions.custom_scripts[index]));
        }
        // The dialogs work on mPaymentData, so what one of them changes is kept there even if a
        // later payment stops the save.
        if (dialog && !dialog->validateOrEdit())
            return false;
    }
    return true;
}

void UIMarketOptions::writeBackGeneral(const QStringList &accepted)
{
    // The order is stored as well; refreshGeneral turns it back into rows.
    mOptions.list_type_payment = accepted;
    mOptions.email_paypal_account = mPaymentData.value(Key::EmailPaypalAccountKey).toString();
    mOptions.use_native_paypal_cart = mPaymentData.value(Key::UseNativePaypalCartKey).toBool();
    mOptions.pagseguro_email = mPaymentData.value(Key::PagseguroEmailKey).toString();
    mOptions.pagseguro_security_token.setText(
        mPaymentData.value(Key::PagseguroSecurityTokenKey).toString());
    mOptions.seller_address = mPaymentData.value(Key::SellerAddressKey).toString();
    mOptions.bank_account_informations =
        mPaymentData.value(Key::BankAccountInformationsKey).toString();
    mOptions.currency_decimal_symbol = ui.cbCurrencyDecimalSymbol->currentData().toString();
    mOptions.email_market_notification = ui.leEmailMarketNotification->text();
    mOptions.send_copy_email_to_buyer = ui.cbCopyToBuyer->isChecked();
    // The separator entry carries EUR as its data, so choosing it stores a real currency.
    mOptions.setCurrencyCode(ui.cbUsedCurrency->currentData().toString());
    mOptions.weight_type = ui.cbWeightType->currentData().toInt();
}

void UIMarketOptions::writeBackFormFields()
{
    // Rebuilt from the included list in its shown order. Mandatory keys are gathered in the same
    // loop, so they are always a subset of the form's fields.
    mOptions.list_form_fields.clear();
    mOptions.list_mandatory_form_fields.clear();
    for (int row = 0; row < ui.lwFormEntries->count(); ++row) {
        const QListWidgetItem *item = ui.lwFormEntries->item(row);
        const QString key = item->data(Qt::UserRole).toString();
        mOptions.list_form_fields << key;
        if (item->data(MandatoryRole).toBool())
            mOptions.list_mandatory_form_fields << key;
    }
}

// Checks the input, collects it into mOptions and writes it to the named file, or to the site's
// own for an empty name. Nothing reaches the disk before all checks and pages have agreed, though
// a late refusal leaves mOptions partly updated; the next attempt collects everything again.
bool UIMarketOptions::saveOptions(const QString &fileName)
{
    const QStringList accepted = acceptedPaymentTypes();
    if (!checkPayments(accepted))
        return false;
    // Read after checkPayments, because the PayPal dialog shown there may change this very
    // setting.
    const bool paypalNativeCart = accepted.contains(QLatin1String("paypal"))
                                  && mPaymentData.value(Key::UseNativePaypalCartKey).toBool();
    if (paypalNativeCart && ui.gb_promo_codes->isChecked()) {
        StylizedMessageBox::warning(
            this, tr("Paypal..."),
            tr("It's not possible to use promotional codes with paypal native cart."),
            tr("Do not use paypal native cart or do not use promotional codes."), QString(),
            QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return false;
    }
    // PayPal's own cart mails the seller itself.
    const bool paypalCartOnly = paypalNativeCart && accepted.size() == 1;
    // The address may stay empty only if "paypal" with its native cart is the sole payment. With
    // "paypal" and "check" accepted there are two, so a valid address is required.
    if (!paypalCartOnly
        && !GUI_ValidationUtils::validateField(ui.leEmailMarketNotification,
                                               GUI_ValidationUtils::Mandatory
                                                   | GUI_ValidationUtils::Email)) {
        ui.twPages->setCurrentWidget(ui.wGeneral);
        return false;
    }
    writeBackGeneral(accepted);

    QString prefix = ui.leCommandNumberPrefix->text();
    // validate() takes both arguments by reference and may change them, hence the local copy of
    // the text and a position nobody reads. "ab" is merely unfinished to the validator and is
    // refused here; "ab1" passes.
    int position = 0;
    if (ui.leCommandNumberPrefix->validator()->validate(prefix, position)
        != QValidator::Acceptable) {
        StylizedMessageBox::warning(
            this, QString(), tr("The command number prefix is not valid."),
            tr("Please fill correctly the command number prefix, length has to be between 3 and 10."),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        ui.twPages->setCurrentWidget(ui.wGeneral);
        ui.leCommandNumberPrefix->setFocus();
        return false;
    }
    mOptions.prefix_order_number = prefix;
    mOptions.order_can_be_pick_up_in_store = ui.cb_pick_up_in_store->isChecked();
    writeBackShipping();
    writeBackFormFields();
    writeBackExtra();

    // The pages come last, when mOptions already holds the rest of the input. The first page that
    // refuses stops the save before anything is written.
    for (int i = 0; i < ui.twPages->count(); ++i) {
        auto *page = qobject_cast<UIMarketOptionsTab *>(ui.twPages->widget(i));
        if (page && !page->apply())
            return false;
    }

    // Saving the defaults ends here; the site's file and its loaded options stay as they are.
    if (!fileName.isEmpty())
        return writeOptions(fileName);
    WebProject *project = WebProject::current();
    if (!project)
        return false;
    const QString path = MarketOptions::settingsFilePath(project);
    if (!writeOptions(path))
        return false;
    // Only the file has the new values so far. Loading it again brings them into the project's
    // options, which the next dialog starts from.
    MarketOptions::load(project);
    return true;
}

bool UIMarketOptions::writeOptions(const QString &path)
{
    QString error;
    // An empty path counts as a failure without any attempt to write. The message then has no
    // error detail, as writeTo is what fills it in.
    if (!path.isEmpty() && mOptions.writeTo(path, &error))
        return true;
    StylizedMessageBox::warning(this, QString(), tr("The shop settings could not be saved."),
                                QDir::toNativeSeparators(path), error, QDialogButtonBox::Ok,
                                QDialogButtonBox::Ok);
    return false;
}
