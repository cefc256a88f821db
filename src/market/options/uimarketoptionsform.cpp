/*
 * Builds the widget tree of the market options dialog: five tab pages, two buttons for the default
 * settings and a row with Ok, Cancel and Help. setupUi creates and arranges the widgets, keeps
 * them in the form's members, calls retranslateUi for the visible texts and connects signals last.
 * The helpers at the top make the pieces that several pages share. No shop setting is read here;
 * the widgets start empty or with neutral states for UIMarketOptions to fill. Object names matter
 * as much as the pointers, because the dialog's on_ slots are found by name.
 */
#include "market/options/uimarketoptionsform.h"

#include "market/options/checkoutcountrieslabel.h"
#include "market/options/progressivevalueseditor.h"
#include "market/payments/typepaymentlistwidget.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/widgethelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Constructing the layout with page as parent installs it as that widget's layout, so page must
// not have one yet. The dialog itself gets its outer grid this way too.
QGridLayout *pageGrid(QWidget *page, const char *name)
{
    auto *grid = named(new QGridLayout(page), name);
    grid->setSpacing(9);
    grid->setContentsMargins(10, 10, 10, 10);
    return grid;
}

// Word wrap lets a long translation grow downwards instead of widening the page. AlignLeading has
// the same value as AlignLeft, so the text still moves to the right side in a right-to-left
// layout.
QLabel *wrappingLabel(QWidget *parent, const char *name)
{
    auto *label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The layout that receives a spacer owns it, so each gap needs a fresh item. The width is exact,
// while the height is at least 20 and may grow with the rows it covers.
QSpacerItem *fixedWidth(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSpacerItem *fixedHeight(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// Takes up spare width, which keeps its neighbours at their own size. 40 is just the preferred
// width: the Expanding policy also lets the gap shrink when the dialog gets narrow.
QSpacerItem *expandingWidth()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem *expandingHeight()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Extended selection lets the user pick several countries and move them together. With sorted set,
// the list places items by their text, so an item's row is not the position it was inserted at;
// pass false where the order of the rows carries meaning.
QListWidget *countryList(QWidget *parent, const char *name, bool sorted)
{
    auto *list = named(new QListWidget(parent), name);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(sorted);
    return list;
}

// The minimum width reserves the column even when the group's buttons need less; 0 sets no floor
// and leaves the width to the group's own size hint.
StylizedGroupButton *buttonGroup(QWidget *parent, const char *name, int minimumWidth)
{
    auto *group = named(new StylizedGroupButton(parent, Qt::Horizontal), name);
    group->setMinimumSize(QSize(minimumWidth, 0));
    return group;
}

// Unticking a checkable QGroupBox disables the widgets inside it, so starting ticked leaves the
// contents usable. toggled is also emitted when code changes the tick, not just on a click, so
// slots such as on_gbShipping_toggled run while stored values are being shown as well.
QGroupBox *checkableGroup(QWidget *parent, const char *name)
{
    auto *box = named(new QGroupBox(parent), name);
    box->setFlat(true);
    box->setCheckable(true);
    box->setChecked(true);
    return box;
}

// The icon comes from the program's resources. A wrong path raises no error; the button would
// simply show no picture.
QPushButton *editButton(QWidget *parent, const char *name)
{
    auto *button = named(new QPushButton(parent), name);
    QIcon icon;
    icon.addFile(QStringLiteral(":/normal_mac_icones/edit.png"), QSize(), QIcon::Normal,
                 QIcon::Off);
    button->setIcon(icon);
    return button;
}

// Limits the height to 32 and leaves the width free. The font size is set here because these
// buttons sit outside twPages and do not inherit its 11px style sheet.
QPushButton *defaultsButton(QWidget *parent, const char *name)
{
    auto *button = named(new QPushButton(parent), name);
    button->setMaximumSize(QSize(QWIDGETSIZE_MAX, 32));
    button->setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    return button;
}

} // namespace

// Call once, on a dialog that has no layout yet, and before any member of the form is used. The
// pages are created without a parent and belong to the dialog only after addTab, so each must be
// added before connectSlotsByName searches the dialog's children at the end.
void Ui_UIMarketOptions::setupUi(QDialog *dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UIMarketOptions"));
    dialog->resize(719, 500);
    gridLayout_10 = pageGrid(dialog, "gridLayout_10");
    twPages = named(new QTabWidget(dialog), "twPages");
    // The style sheet cascades to the widgets on all pages, so they need no font setting of their
    // own.
    twPages->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));

    // General
    wGeneral = named(new QWidget(), "wGeneral");
    gridLayout_4 = pageGrid(wGeneral, "gridLayout_4");
    lAcceptedPayment = wrappingLabel(wGeneral, "lAcceptedPayment");
    gridLayout_4->addWidget(lAcceptedPayment, 0, 0);
    // Spans rows 0 and 1, so the 30 pixel gap separates both the captions and the widgets below
    // them.
    gridLayout_4->addItem(fixedWidth(30), 0, 1, 2, 1);
    lEmailMarketNotification = wrappingLabel(wGeneral, "lEmailMarketNotification");
    gridLayout_4->addWidget(lEmailMarketNotification, 0, 2, 1, 2);
    tplwTypesPayment = named(new TypePaymentListWidget(wGeneral), "tplwTypesPayment");
    tplwTypesPayment->setMinimumSize(QSize(240, 0));
    gridLayout_4->addWidget(tplwTypesPayment, 1, 0);
    widget_2 = named(new QWidget(wGeneral), "widget_2");
    gridLayout_2 = named(new QGridLayout(widget_2), "gridLayout_2");
    gridLayout_2->setSpacing(9);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    leEmailMarketNotification = named(new QLineEdit(widget_2), "leEmailMarketNotification");
    gridLayout_2->addWidget(leEmailMarketNotification, 0, 0, 1, 2);
    cbCopyToBuyer = named(new QCheckBox(widget_2), "cbCopyToBuyer");
    gridLayout_2->addWidget(cbCopyToBuyer, 1, 1);
    label = wrappingLabel(widget_2, "label");
    gridLayout_2->addWidget(label, 3, 0, 1, 2);
    pbEditSaleConditionLink = named(new QPushButton(widget_2), "pbEditSaleConditionLink");
    gridLayout_2->addWidget(pbEditSaleConditionLink, 4, 0, 1, 2);
    lSaleConditionLinkInfos = wrappingLabel(widget_2, "lSaleConditionLinkInfos");
    // retranslateUi does not touch this label, so a later change of language leaves whatever text
    // the dialog has put here. The same holds for lDefaultCountry.
    lSaleConditionLinkInfos->setText(QStringLiteral("the link appear here"));
    gridLayout_2->addWidget(lSaleConditionLinkInfos, 5, 0, 1, 2);
    gridLayout_2->addItem(fixedWidth(10), 1, 0);
    gridLayout_2->addItem(expandingHeight(), 2, 0, 1, 2);
    gridLayout_4->addWidget(widget_2, 1, 2, 1, 2);
    gridLayout_3 = named(new QGridLayout(), "gridLayout_3");
    gridLayout_3->setSpacing(9);
    lUsedCurrency = named(new QLabel(wGeneral), "lUsedCurrency");
    gridLayout_3->addWidget(lUsedCurrency, 0, 0);
    label_3 = named(new QLabel(wGeneral), "label_3");
    gridLayout_3->addWidget(label_3, 0, 1);
    gridLayout_3->addItem(expandingWidth(), 0, 2, 2, 1);
    cbUsedCurrency = named(new QComboBox(wGeneral), "cbUsedCurrency");
    cbUsedCurrency->setMaximumSize(QSize(150, QWIDGETSIZE_MAX));
    gridLayout_3->addWidget(cbUsedCurrency, 1, 0);
    cbCurrencyDecimalSymbol = named(new QComboBox(wGeneral), "cbCurrencyDecimalSymbol");
    cbCurrencyDecimalSymbol->setMaximumSize(QSize(150, QWIDGETSIZE_MAX));
    gridLayout_3->addWidget(cbCurrencyDecimalSymbol, 1, 1);
    // The cell decides the place, not the order of creation: this field goes to row 3, below its
    // caption label_4, which is added afterwards to row 2.
    leCommandNumberPrefix = named(new QLineEdit(wGeneral), "leCommandNumberPrefix");
    gridLayout_3->addWidget(leCommandNumberPrefix, 3, 0, 1, 2);
    label_4 = named(new QLabel(wGeneral), "label_4");
    gridLayout_3->addWidget(label_4, 2, 0, 1, 3);
    gridLayout_4->addLayout(gridLayout_3, 2, 0, 1, 4);
    // This stretch covers rows 3 and 4 across all four columns, and the label added next shares
    // its cell at row 4, column 3. A grid layout allows such overlap, and the label thereby sits
    // at the bottom right.
    gridLayout_4->addItem(expandingHeight(), 3, 0, 2, 4);
    label_paypal_not_available_wit_currency =
        wrappingLabel(wGeneral, "label_paypal_not_available_wit_currency");
    gridLayout_4->addWidget(label_paypal_not_available_wit_currency, 4, 3);
    // The tab widget takes ownership of the page. The title stays empty until retranslateUi sets
    // it.
    twPages->addTab(wGeneral, QString());

    // Preferred Countries
    wPreferredCountries = named(new QWidget(), "wPreferredCountries");
    gridLayout_6 = pageGrid(wPreferredCountries, "gridLayout_6");
    cb_pick_up_in_store = named(new QCheckBox(wPreferredCountries), "cb_pick_up_in_store");
    gridLayout_6->addWidget(cb_pick_up_in_store, 0, 0, 1, 3);
    gridLayout_6->addItem(fixedHeight(10), 1, 0, 1, 3);
    lPCAll = wrappingLabel(wPreferredCountries, "lPCAll");
    gridLayout_6->addWidget(lPCAll, 2, 0);
    gridLayout_6->addItem(fixedWidth(30), 2, 1, 2, 1);
    horizontalLayout_3 = named(new QHBoxLayout(), "horizontalLayout_3");
    horizontalLayout_3->setSpacing(0);
    // Lines the caption up with the list below it: the button column in gridLayout_5 is at least
    // 25 wide and the spacing is 9, so lwPCPriority starts at 25 + 9 = 34. Change these numbers
    // together.
    horizontalLayout_3->addItem(fixedWidth(34));
    lPCPriority = wrappingLabel(wPreferredCountries, "lPCPriority");
    horizontalLayout_3->addWidget(lPCPriority);
    gridLayout_6->addLayout(horizontalLayout_3, 2, 2);
    lwPCAll = countryList(wPreferredCountries, "lwPCAll", true);
    gridLayout_6->addWidget(lwPCAll, 3, 0);
    widget_4 = named(new QWidget(wPreferredCountries), "widget_4");
    gridLayout_5 = named(new QGridLayout(widget_4), "gridLayout_5");
    gridLayout_5->setSpacing(9);
    gridLayout_5->setContentsMargins(0, 0, 0, 0);
    sgbPCPriority = buttonGroup(widget_4, "sgbPCPriority", 25);
    gridLayout_5->addWidget(sgbPCPriority, 0, 0);
    // Left unsorted because the user sets the order with onPCPriorityUp and onPCPriorityDown;
    // automatic sorting would put the countries back in order of their names.
    lwPCPriority = countryList(widget_4, "lwPCPriority", false);
    gridLayout_5->addWidget(lwPCPriority, 0, 1);
    sgbPCPriorityRight = buttonGroup(widget_4, "sgbPCPriorityRight", 25);
    gridLayout_5->addWidget(sgbPCPriorityRight, 0, 2);
    sgbPCPreferred = buttonGroup(widget_4, "sgbPCPreferred", 25);
    gridLayout_5->addWidget(sgbPCPreferred, 1, 0);
    // The box the seller fills says what it holds.
    verticalLayout_PCPreferred = named(new QVBoxLayout(), "verticalLayout_PCPreferred");
    verticalLayout_PCPreferred->setSpacing(3);
    lPCPreferred = wrappingLabel(widget_4, "lPCPreferred");
    verticalLayout_PCPreferred->addWidget(lPCPreferred);
    lwPCPreferred = countryList(widget_4, "lwPCPreferred", true);
    verticalLayout_PCPreferred->addWidget(lwPCPreferred);
    gridLayout_5->addLayout(verticalLayout_PCPreferred, 1, 1);
    pbDefaultCountry = named(new QPushButton(widget_4), "pbDefaultCountry");
    gridLayout_5->addWidget(pbDefaultCountry, 2, 1);
    pbResetDefaultCountry = named(new StylizedButton(widget_4), "pbResetDefaultCountry");
    gridLayout_5->addWidget(pbResetDefaultCountry, 2, 2);
    lDefaultCountry = wrappingLabel(widget_4, "lDefaultCountry");
    lDefaultCountry->setText(QStringLiteral("default country here"));
    gridLayout_5->addWidget(lDefaultCountry, 3, 1, 1, 2);
    gridLayout_6->addWidget(widget_4, 3, 2);
    lCheckoutCountries = named(new CheckoutCountriesLabel(wPreferredCountries), "lCheckoutCountries");
    gridLayout_6->addWidget(lCheckoutCountries, 4, 0, 1, 3);
    twPages->addTab(wPreferredCountries, QString());

    // Shipping
    wShipping = named(new QWidget(), "wShipping");
    gridLayout_9 = pageGrid(wShipping, "gridLayout_9");
    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    horizontalLayout->setSpacing(9);
    rbShippingPrice = named(new QRadioButton(wShipping), "rbShippingPrice");
    // Radio buttons with the same parent exclude each other, so ticking this one leaves
    // rbShippingWeight off. It matches the stack below, which shows its first page, the price
    // editor, at the start.
    rbShippingPrice->setChecked(true);
    horizontalLayout->addWidget(rbShippingPrice);
    rbShippingWeight = named(new QRadioButton(wShipping), "rbShippingWeight");
    horizontalLayout->addWidget(rbShippingWeight);
    horizontalLayout->addItem(expandingWidth());
    gridLayout_9->addLayout(horizontalLayout, 0, 0, 1, 3);
    gbShipping = checkableGroup(wShipping, "gbShipping");
    verticalLayout_2 = named(new QVBoxLayout(gbShipping), "verticalLayout_2");
    verticalLayout_2->setSpacing(9);
    verticalLayout_2->setContentsMargins(10, 10, 10, 0);
    swShipping = named(new QStackedWidget(gbShipping), "swShipping");
    // The order of the addWidget calls fixes the page indexes: 0 is the price editor and 1 the
    // weight editor. Code that selects a page by number depends on it. Both editors are made
    // without a parent and become the stack's children when added.
    pveShippingPrice = named(new ProgressiveValuesEditor(), "pveShippingPrice");
    swShipping->addWidget(pveShippingPrice);
    pveShippingWeight = named(new ProgressiveValuesEditor(), "pveShippingWeight");
    swShipping->addWidget(pveShippingWeight);
    verticalLayout_2->addWidget(swShipping);
    gridLayout_9->addWidget(gbShipping, 2, 0);
    gbExtraShipping = checkableGroup(wShipping, "gbExtraShipping");
    gridLayout_7 = named(new QGridLayout(gbExtraShipping), "gridLayout_7");
    gridLayout_7->setHorizontalSpacing(9);
    gridLayout_7->setVerticalSpacing(3);
    gridLayout_7->setContentsMargins(10, 10, 10, 0);
    pbEditShipping = named(new StylizedButton(gbExtraShipping), "pbEditShipping");
    gridLayout_7->addWidget(pbEditShipping, 0, 0);
    gridLayout_7->addItem(expandingWidth(), 0, 1);
    lwShippingCountries = named(new QListWidget(gbExtraShipping), "lwShippingCountries");
    lwShippingCountries->setAlternatingRowColors(true);
    lwShippingCountries->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lwShippingCountries->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Adding a country can shift the rows of others, so refer to entries by item or stored code
    // rather than by a remembered row.
    lwShippingCountries->setSortingEnabled(true);
    gridLayout_7->addWidget(lwShippingCountries, 1, 0, 1, 2);
    gridLayout_9->addWidget(gbExtraShipping, 2, 2);
    gridLayout_8 = named(new QGridLayout(), "gridLayout_8");
    gridLayout_8->setSpacing(9);
    lWeightType = named(new QLabel(wShipping), "lWeightType");
    gridLayout_8->addWidget(lWeightType, 0, 1, 1, 2);
    cbWeightType = named(new QComboBox(wShipping), "cbWeightType");
    gridLayout_8->addWidget(cbWeightType, 1, 1);
    gridLayout_8->addItem(expandingWidth(), 1, 2);
    gridLayout_8->addItem(fixedWidth(10), 0, 0, 2, 1);
    gridLayout_9->addLayout(gridLayout_8, 3, 0, 1, 3);
    gridLayout_9->addItem(fixedHeight(10), 1, 0, 1, 3);
    gridLayout_9->addItem(fixedWidth(30), 2, 1);
    twPages->addTab(wShipping, QString());

    // Payment Form
    tab = named(new QWidget(), "tab");
    gridLayout_13 = pageGrid(tab, "gridLayout_13");
    label_2 = wrappingLabel(tab, "label_2");
    gridLayout_13->addWidget(label_2, 0, 0, 1, 5);
    // Neither field list is sorted by text, since insertFormEntry places entries in catalogue
    // order and sorting would override that. Both keep the default single selection.
    lwOptionalFormEntries = named(new QListWidget(tab), "lwOptionalFormEntries");
    gridLayout_13->addWidget(lwOptionalFormEntries, 2, 0);
    sgbFormEntries = buttonGroup(tab, "sgbFormEntries", 0);
    gridLayout_13->addWidget(sgbFormEntries, 2, 2);
    lwFormEntries = named(new QListWidget(tab), "lwFormEntries");
    gridLayout_13->addWidget(lwFormEntries, 2, 4);
    cbMandatoryFormEntry = named(new QCheckBox(tab), "cbMandatoryFormEntry");
    // Starts disabled because no field is selected yet. Its slot listens to clicked, which
    // setChecked does not emit, so showing a field's state from code is not taken for a change by
    // the user.
    cbMandatoryFormEntry->setEnabled(false);
    gridLayout_13->addWidget(cbMandatoryFormEntry, 3, 4);
    gridLayout_13->addItem(fixedHeight(15), 1, 0, 1, 5);
    gridLayout_13->addItem(fixedWidth(30), 2, 1);
    gridLayout_13->addItem(fixedWidth(30), 2, 3);
    twPages->addTab(tab, QString());

    // Extra
    tab_2 = named(new QWidget(), "tab_2");
    gridLayout_14 = pageGrid(tab_2, "gridLayout_14");
    gb_promo_codes = checkableGroup(tab_2, "gb_promo_codes");
    verticalLayout_5 = named(new QVBoxLayout(gb_promo_codes), "verticalLayout_5");
    verticalLayout_5->setSpacing(9);
    verticalLayout_5->setContentsMargins(10, 10, 10, 10);
    sbPromotionOptions = editButton(gb_promo_codes, "sbPromotionOptions");
    verticalLayout_5->addWidget(sbPromotionOptions);
    gridLayout_14->addWidget(gb_promo_codes, 1, 0);
    // The grid's rows are a 10 pixel gap, the promotional codes, a 45 pixel gap, the custom form
    // and a stretch. This item fills the width beside rows 1 to 3, which keeps both boxes to the
    // left.
    gridLayout_14->addItem(expandingWidth(), 1, 1, 3, 1);
    gbUseCustomPaymentForm = checkableGroup(tab_2, "gbUseCustomPaymentForm");
    verticalLayout_4 = named(new QVBoxLayout(gbUseCustomPaymentForm), "verticalLayout_4");
    verticalLayout_4->setSpacing(9);
    verticalLayout_4->setContentsMargins(10, 10, 10, 10);
    pbEditCustomPaymentForm = editButton(gbUseCustomPaymentForm, "pbEditCustomPaymentForm");
    verticalLayout_4->addWidget(pbEditCustomPaymentForm);
    gridLayout_14->addWidget(gbUseCustomPaymentForm, 3, 0);
    gridLayout_14->addItem(expandingHeight(), 4, 0, 1, 2);
    gridLayout_14->addItem(fixedHeight(45), 2, 0);
    gridLayout_14->addItem(fixedHeight(10), 0, 0, 1, 2);
    twPages->addTab(tab_2, QString());

    gridLayout_10->addWidget(twPages, 0, 0);
    gridLayout = named(new QGridLayout(), "gridLayout");
    gridLayout->setSpacing(9);
    pbSaveDefault = defaultsButton(dialog, "pbSaveDefault");
    gridLayout->addWidget(pbSaveDefault, 0, 0);
    pbLoadDefault = defaultsButton(dialog, "pbLoadDefault");
    gridLayout->addWidget(pbLoadDefault, 1, 0);
    gridLayout->addItem(expandingWidth(), 0, 1, 2, 1);
    gridLayout_10->addLayout(gridLayout, 1, 0);
    dbbButtons = named(new QDialogButtonBox(dialog), "dbbButtons");
    dbbButtons->setMaximumSize(QSize(QWIDGETSIZE_MAX, 32));
    // Ok emits accepted and Cancel emits rejected, both connected below. Help emits helpRequested,
    // which reaches on_dbbButtons_helpRequested by name and does not close the dialog.
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                   | QDialogButtonBox::Help);
    gridLayout_10->addWidget(dbbButtons, 2, 0);

    // Has to follow the creation of all widgets, since it uses their pointers without checking
    // them.
    retranslateUi(dialog);
    // accept is virtual, so this runs the override in UIMarketOptions, which can keep the dialog
    // open.
    QObject::connect(dbbButtons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(dbbButtons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    twPages->setCurrentIndex(0);
    // Connects slots named on_<object name>_<signal>, for example on_pbEditShipping_clicked to the
    // clicked signal of pbEditShipping. Renaming an object breaks its connection with no compile
    // error. Coming last, it keeps the initial ticks set above from reaching the slots. Slots
    // without the on_ prefix, such as onFormEntryAdd or bgGroupShipping_buttonClicked, are not
    // matched and need an explicit connect.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets the texts in the current language and can be called again after the language changes, but
// not before setupUi. The standard buttons are absent because Qt supplies their captions.
void Ui_UIMarketOptions::retranslateUi(QDialog *dialog)
{
    const auto tr = [](const char *text) {
        // Texts are looked up by this context and the English source, so changing either one loses
        // the existing translation, and the English text is then shown.
        return QCoreApplication::translate("UIMarketOptions", text);
    };
    dialog->setWindowTitle(tr("Market Options"));
    lAcceptedPayment->setText(tr("Define payment list you accept on your site"));
    lEmailMarketNotification->setText(tr("Notification email address"));
    cbCopyToBuyer->setText(tr("Send copy to buyer"));
    label->setText(tr("You can define a link to your sale condition"));
    pbEditSaleConditionLink->setText(tr("Edit sale condition link"));
    lUsedCurrency->setText(tr("Used currency:"));
    label_3->setText(tr("Decimal separator"));
    label_4->setText(tr("Command number prefix"));
    // Each call empties this label, so a message shown in it has to be set again after
    // retranslating.
    label_paypal_not_available_wit_currency->setText(QString());
    // Finding the tab through its page keeps the titles right when pages are reordered. For a page
    // that is not in the tab widget, indexOf gives -1 and setTabText does nothing.
    twPages->setTabText(twPages->indexOf(wGeneral), tr("General"));
    cb_pick_up_in_store->setText(tr("Article can be pick up in store"));
    lPCAll->setText(tr("Choose countries list for payment"));
    lPCPriority->setText(tr("Top level list countries"));
    lPCPreferred->setText(tr("Countries the shop sells to"));
    pbDefaultCountry->setText(tr("Set as default selected country"));
    pbResetDefaultCountry->setToolTip(tr("Reset the default country"));
    twPages->setTabText(twPages->indexOf(wPreferredCountries), tr("Preferred Countries"));
    rbShippingPrice->setText(tr("Computation per price"));
    rbShippingWeight->setText(tr("Computation per weight"));
    gbShipping->setTitle(tr("Progressive shipping computation"));
    gbExtraShipping->setTitle(tr("Extra shipping per country"));
    pbEditShipping->setToolTip(tr("Edit Shipping"));
    lWeightType->setText(tr("Weight unit:"));
    twPages->setTabText(twPages->indexOf(wShipping), tr("Shipping"));
    label_2->setText(tr("Define fields included in your payment form"));
    cbMandatoryFormEntry->setText(tr("Field is mandatory"));
    twPages->setTabText(twPages->indexOf(tab), tr("Payment Form"));
    gb_promo_codes->setTitle(tr("Use promotional codes"));
    sbPromotionOptions->setText(tr("Edit promotional codes"));
    sbPromotionOptions->setToolTip(tr("Edit promotional codes"));
    gbUseCustomPaymentForm->setTitle(tr("Use custom payment form"));
    pbEditCustomPaymentForm->setText(tr("Edit payment form"));
    pbEditCustomPaymentForm->setToolTip(QString());
    twPages->setTabText(twPages->indexOf(tab_2), tr("Extra"));
    pbSaveDefault->setText(tr("Save as default"));
    pbLoadDefault->setText(tr("Load from default"));
}
