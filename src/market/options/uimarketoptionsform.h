/*
 * Names the child widgets of the shop settings dialog as plain public pointers, so the form and
 * the dialog share one set of handles. Every pointer starts null and can be used only once
 * setupUi() has built the widgets. The class declares no destructor and deletes nothing, so a copy
 * of it would merely hold the same pointers. Layouts and pages are members next to the controls,
 * within reach of a dialog that adds to them.
 */
#pragma once

// Forward declarations are enough while the class holds only pointers; code that calls a method on
// one of these widgets must include that widget's own header.
class CheckoutCountriesLabel;
class ProgressiveValuesEditor;
class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class StylizedButton;
class StylizedGroupButton;
class TypePaymentListWidget;

// The widgets of the shop settings dialog: the General, Preferred
// Countries, Shipping, Payment Form and Extra pages, the default settings
// buttons and the button box. The form has no behaviour; the dialog fills
// the lists and adds its own pages and buttons. Every pointer belongs to
// the widget tree of the dialog.
class Ui_UIMarketOptions
{
public:
    // Must run before any member is read, since the initialisers below leave them null.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    // The numbers in layout and label names give no order: gridLayout_10 stands beside the tab
    // widget, gridLayout beside the default settings buttons, and label_2 on a later page than
    // label_4.
    QGridLayout *gridLayout_10 = nullptr;
    QTabWidget *twPages = nullptr;

    // General
    QWidget *wGeneral = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QLabel *lAcceptedPayment = nullptr;
    QLabel *lEmailMarketNotification = nullptr;
    TypePaymentListWidget *tplwTypesPayment = nullptr;
    QWidget *widget_2 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLineEdit *leEmailMarketNotification = nullptr;
    QCheckBox *cbCopyToBuyer = nullptr;
    QLabel *label = nullptr;
    QPushButton *pbEditSaleConditionLink = nullptr;
    QLabel *lSaleConditionLinkInfos = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *lUsedCurrency = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *cbUsedCurrency = nullptr;
    QComboBox *cbCurrencyDecimalSymbol = nullptr;
    QLineEdit *leCommandNumberPrefix = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_paypal_not_available_wit_currency = nullptr;

    // Preferred Countries
    QWidget *wPreferredCountries = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QCheckBox *cb_pick_up_in_store = nullptr;
    QLabel *lPCAll = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *lPCPriority = nullptr;
    QListWidget *lwPCAll = nullptr;
    QWidget *widget_4 = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    StylizedGroupButton *sgbPCPriority = nullptr;
    QListWidget *lwPCPriority = nullptr;
    StylizedGroupButton *sgbPCPriorityRight = nullptr;
    StylizedGroupButton *sgbPCPreferred = nullptr;
    QVBoxLayout *verticalLayout_PCPreferred = nullptr;
    QLabel *lPCPreferred = nullptr;
    QListWidget *lwPCPreferred = nullptr;
    QPushButton *pbDefaultCountry = nullptr;
    // The prefix does not give the type: this pb member is a StylizedButton, while
    // pbDefaultCountry above is a QPushButton. Check the declaration before using calls particular
    // to one class.
    StylizedButton *pbResetDefaultCountry = nullptr;
    QLabel *lDefaultCountry = nullptr;
    // What the checkout offers, as the two lists make it.
    CheckoutCountriesLabel *lCheckoutCountries = nullptr;

    // Shipping
    QWidget *wShipping = nullptr;
    QGridLayout *gridLayout_9 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    // Qt makes radio buttons under one parent exclusive by default, so moving one of the pair to
    // another parent would let both be checked.
    QRadioButton *rbShippingPrice = nullptr;
    QRadioButton *rbShippingWeight = nullptr;
    QGroupBox *gbShipping = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    // Shows one page at a time; a widget placed in it as a page stays hidden while another page is
    // current.
    QStackedWidget *swShipping = nullptr;
    ProgressiveValuesEditor *pveShippingPrice = nullptr;
    ProgressiveValuesEditor *pveShippingWeight = nullptr;
    QGroupBox *gbExtraShipping = nullptr;
    QGridLayout *gridLayout_7 = nullptr;
    StylizedButton *pbEditShipping = nullptr;
    QListWidget *lwShippingCountries = nullptr;
    QGridLayout *gridLayout_8 = nullptr;
    QLabel *lWeightType = nullptr;
    QComboBox *cbWeightType = nullptr;

    // Payment Form
    QWidget *tab = nullptr;
    QGridLayout *gridLayout_13 = nullptr;
    QLabel *label_2 = nullptr;
    QListWidget *lwOptionalFormEntries = nullptr;
    StylizedGroupButton *sgbFormEntries = nullptr;
    QListWidget *lwFormEntries = nullptr;
    QCheckBox *cbMandatoryFormEntry = nullptr;

    // Extra
    QWidget *tab_2 = nullptr;
    QGridLayout *gridLayout_14 = nullptr;
    QGroupBox *gb_promo_codes = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QPushButton *sbPromotionOptions = nullptr;
    QGroupBox *gbUseCustomPaymentForm = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QPushButton *pbEditCustomPaymentForm = nullptr;

    QGridLayout *gridLayout = nullptr;
    QPushButton *pbSaveDefault = nullptr;
    QPushButton *pbLoadDefault = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
};
