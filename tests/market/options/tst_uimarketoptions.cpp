#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "model/values/hyperlinkmetatypes.h"
#include "model/market/marketoptions.h"
#include "market/options/progressivevalueseditor.h"
#include "market/options/tabtaxes.h"
#include "market/options/tabtaxesform.h"
#include "market/options/uiextrashippingedit.h"
#include "market/options/uimarketpaymentformeditor.h"
#include "market/options/uipromotionalcodesoptions.h"
#include "market/options/uitvaoptions.h"
#include "market/options/uimarketoptions.h"
#include "market/payments/typepayment_check_dialog.h"
#include "market/payments/typepaymentlistwidget.h"
#include "market/payments/typepaymentlistwidgetform.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "support/helpcollectionfixture.h"
#include "support/modaldialogwatcher.h"
#include "support/shownhelp.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "editor/links/trelmlinkdialog.h"
#include "editor/links/trelmlinkwidget.h"
#include "widgets/styled/stylizedbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "testpaths.h"

namespace {

using Edit = std::function<void(MarketOptions &)>;

// An open site whose stored shop settings the test writes before the
// dialog reads them.
struct SettingsSite
{
    explicit SettingsSite(const Edit &edit = Edit())
    {
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
        MarketOptions stored;
        stored.currency_code = QStringLiteral("EUR");
        stored.email_market_notification = QStringLiteral("shop@example.com");
        if (edit)
            edit(stored);
        written = stored.writeTo(MarketOptions::settingsFilePath(&project));
        WebProject::setCurrent(&project);
    }
    ~SettingsSite() { WebProject::setCurrent(nullptr); }

    // The settings as the site stores them now.
    MarketOptions stored() const
    {
        MarketOptions options;
        options.readFrom(MarketOptions::settingsFilePath(&project));
        return options;
    }

    QTemporaryDir dir;
    WebProject project;
    bool written = false;
};

QListWidgetItem *itemOfCode(QListWidget *list, const QString &code)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == code)
            return list->item(row);
    }
    return nullptr;
}

QStringList codesOf(const QListWidget *list)
{
    QStringList codes;
    for (int row = 0; row < list->count(); ++row)
        codes << list->item(row)->data(Qt::UserRole).toString();
    return codes;
}

// Control-clicks the items of codes, in this order.
void selectCodes(QListWidget *list, const QStringList &codes)
{
    list->clearSelection();
    for (const QString &code : codes) {
        QListWidgetItem *item = itemOfCode(list, code);
        QVERIFY2(item, qPrintable(code));
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          list->visualItemRect(item).center());
    }
}

// Chooses the item at index as the user does: the keyboard moves onto it.
void pick(QComboBox *combo, int index)
{
    QVERIFY(index > 0);
    combo->setCurrentIndex(index - 1);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

// The first item of the currency list holding code, past the usual three.
int currencyIndex(QComboBox *combo, const QString &code)
{
    for (int i = 4; i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == code)
            return i;
    }
    return -1;
}

// Ticks or unticks a payment type with the keyboard.
void togglePayment(TypePaymentListWidget *payments, const QString &key)
{
    QListWidget *list = payments->ui->lwAcceptedPayment;
    const QList<QListWidgetItem *> found =
        list->findItems(TypePaymentListWidget::paymentTypeLabel(key), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found.first());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
}

void showOn(UIMarketOptions &dialog, QWidget *page)
{
    dialog.ui.twPages->setCurrentWidget(page);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// The row text of the country in a list of countries, or empty.
QString rowOf(QListWidget *list, const QString &code)
{
    const QListWidgetItem *item = itemOfCode(list, code);
    return item ? item->text() : QString();
}

QString nameOf(const QString &code)
{
    return LanguageSupport::countryName(code, QStringLiteral("en"));
}

using Steps = ProgressiveValuePairList;

// Answers the extra shipping dialog with steps (and remembers the steps it
// was opened with); question boxes get answer.
struct ExtraShippingAnswer
{
    ExtraShippingAnswer(const Steps &steps, const QString &answer = QStringLiteral("Yes"))
    {
        watcher.setHandler([=](QWidget *shown, const QString &) {
            if (auto *edit = qobject_cast<UIExtraShippingEdit *>(shown)) {
                opened = edit->values();
                units = edit->ui.pveValues->settings().thresholdUnit;
                title = edit->windowTitle();
                edit->ui.pveValues->setValues(steps);
                edit->accept();
                return true;
            }
            return ModalDialogWatcher::clickButton(shown, answer);
        });
    }
    ModalDialogWatcher watcher;
    Steps opened;
    QString units;
    QString title;
};

// Answers the tax rate dialog with a row (-1 none) and a rate.
struct TaxAnswer
{
    TaxAnswer(int row, double rate, const QString &answer = QStringLiteral("Yes"))
    {
        watcher.setHandler([=](QWidget *shown, const QString &) {
            if (auto *tax = qobject_cast<UITVAOptions *>(shown)) {
                openedType = tax->type();
                if (row >= 0)
                    tax->ui.lwTypes->setCurrentRow(row);
                tax->ui.dsbPersoTVA->setValue(rate);
                tax->accept();
                return true;
            }
            return ModalDialogWatcher::clickButton(shown, answer);
        });
    }
    ModalDialogWatcher watcher;
    int openedType = -1;
};

TabTaxes *taxesOf(UIMarketOptions &dialog)
{
    return dialog.findChild<TabTaxes *>(QStringLiteral("wTaxes"));
}

const char SaveChildFlag[] = "--save-settings-as-nobody";

// Run as "nobody": opens the site in folder, presses OK and prints whether
// the dialog closed and what its message boxes said.
int saveAsChild(const QString &folder, const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    ApplicationSettings::instance().setCustomDataFolder(home + QStringLiteral("/data"));
    LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
    WebProject project;
    project.projectContext().setRootFolder(folder + QLatin1Char('/'));
    WebProject::setCurrent(&project);
    {
        UIMarketOptions dialog;
        ModalDialogWatcher watcher;
        watcher.setHandler([](QWidget *shown, const QString &) {
            if (auto *box = qobject_cast<StylizedMessageBox *>(shown)) {
                std::printf("box=%s|%s|%s\n", qPrintable(box->title()), qPrintable(box->text()),
                            qPrintable(box->informativeText()));
            }
            return ModalDialogWatcher::clickButton(shown, QStringLiteral("OK"));
        });
        dialog.ui.leCommandNumberPrefix->setText(QStringLiteral("other"));
        dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
        std::printf("result=%d\n", dialog.result());
    }
    WebProject::setCurrent(nullptr);
    return 0;
}

} // namespace

class TestUIMarketOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void currencyList();
    void separatorLineChoosesTheEuro();
    void nothingSelectedAfterOpening();
    void loadFromDefaultFollowsTheFile_data();
    void loadFromDefaultFollowsTheFile();
    void helpOpensTheShopTopic();

    void storedPaymentsComeFirst();
    void paypalWarningFollowsTheChosenCurrency_data();
    void paypalWarningFollowsTheChosenCurrency();
    void tickingPaypalChecksTheChosenCurrency();
    void pagseguroOnlyWithReals();
    void decimalSeparator_data();
    void decimalSeparator();
    void saleConditionLinkHasNoNoLink();
    void prefixFieldRefusesOtherCharacters();
    void acceptingStoresTheGeneralPage();
    void incompletePaymentIsEditedFirst_data();
    void incompletePaymentIsEditedFirst();
    void failedWriteKeepsTheDialogOpen();

    void addingCountries();
    void preferredCountriesStayAlphabetical();
    void deleteKeyRemovesPriorityCountries();
    void defaultCountry();
    void movingPriorityCountries_data();
    void movingPriorityCountries();

    void defaultFormFields();
    void storedFormFields_data();
    void storedFormFields();
    void reAddedFieldIsNotMandatory();

    void englishTexts();

    void storedModeZeroKeepsThePriceBasis();
    void weightBasisShowsWeightSteps_data();
    void weightBasisShowsWeightSteps();
    void countryRowShowsItsSteps_data();
    void countryRowShowsItsSteps();
    void equalStepsAreStoredAsOneGroup();
    void differentStepsAskFirst_data();
    void differentStepsAskFirst();
    void emptyExtraStepsRemoveTheGroup();
    void currencyChangeUpdatesEveryUnit();
    void stepsKeepTheirDigits();

    void storedTaxesComeBackEqual();
    void taxRatesGroup_data();
    void taxRatesGroup();
    void noTaxDropsTheCountry();
    void differentTaxesAskFirst();
    void taxListFollowsTheShopCountries();

    void paypalCartAmongOthersNeedsTheNotificationAddress();
    void acceptedPrefixes_data();
    void acceptedPrefixes();

    void saveAsDefaultEnablesLoading();
    void failingCheckSavesNoDefault();
    void loadedDefaultsThenCancelLeaveTheSite();
    void missingDefaultsAreReported();
    void definedLinksMoveUp();
    void promotionalCodesAreKeptUntilAccepted();
    void damagedSettingsAreReportedOnOpening();
    void readOnlySiteFolderKeepsTheOldFile();

private:
    QTemporaryDir m_dir;
};

void TestUIMarketOptions::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("home/.config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("data")));
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath(QStringLiteral("data")));
    QVERIFY(HelpCollectionFixture::build(m_dir.filePath(QStringLiteral("datas/doc")),
                                         QStringLiteral("quillora4"), {QStringLiteral("en")}));
    QVERIFY(QDir::setCurrent(m_dir.path()));
    LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
}

void TestUIMarketOptions::currencyList()
{
    SettingsSite site;
    UIMarketOptions dialog;
    QComboBox *currencies = dialog.ui.cbUsedCurrency;
    QCOMPARE(currencies->itemText(0), MarketOptions::currencyName("EUR") + " (EUR)");
    QCOMPARE(currencies->itemText(1), MarketOptions::currencyName("USD") + " (USD)");
    QCOMPARE(currencies->itemText(2), MarketOptions::currencyName("BRL") + " (BRL)");
    QCOMPARE(currencies->itemText(3), QStringLiteral("-----------"));
    // Below the line, every currency once, by name, the usual three again.
    QStringList texts;
    QStringList codes;
    for (int i = 4; i < currencies->count(); ++i) {
        texts << currencies->itemText(i);
        codes << currencies->itemData(i).toString();
    }
    QStringList sorted = texts;
    sorted.sort();
    QCOMPARE(texts, sorted);
    QCOMPARE(codes.removeDuplicates(), 0);
    for (const QString code : {"EUR", "USD", "BRL", "F CFA", "DZD"})
        QVERIFY2(codes.contains(code), qPrintable(code));
    QCOMPARE(dialog.ui.twPages->indexOf(dialog.findChild<QWidget *>("wTaxes")), 3);
    QCOMPARE(dialog.ui.twPages->tabText(3), QStringLiteral("Taxes"));
}

void TestUIMarketOptions::separatorLineChoosesTheEuro()
{
    SettingsSite site([](MarketOptions &stored) { stored.currency_code = "USD"; });
    QVERIFY(site.written);
    UIMarketOptions dialog;
    QCOMPARE(dialog.ui.cbUsedCurrency->currentData().toString(), QStringLiteral("USD"));
    showOn(dialog, dialog.ui.wGeneral);
    pick(dialog.ui.cbUsedCurrency, 3);
    QCOMPARE(dialog.selectedCurrencyFormat(), QString(QChar(0x20AC)));
    dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(site.stored().currency_code, QStringLiteral("EUR"));
    QCOMPARE(MarketOptions::options(nullptr)->currency_code, QStringLiteral("EUR"));
}

void TestUIMarketOptions::nothingSelectedAfterOpening()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR", "DE"};
        stored.preferred_countries = QStringList{"US"};
        stored.list_type_payment = QStringList{"check"};
    });
    UIMarketOptions dialog;
    QList<QWidget *> buttons{dialog.ui.pbEditShipping, dialog.ui.pbDefaultCountry};
    for (int which : {0, 1, 2})
        buttons << dialog.ui.tplwTypesPayment->button(which);
    for (const char *name : {"sbPCPriorityAdd", "sbPCPreferredAdd", "sbPCPriorityRemove",
                             "sbPCPriorityUp", "sbPCPriorityDown", "sbPCPreferredRemove",
                             "sbFormEntryAdd", "sbFormEntryRemove"})
        buttons << dialog.findChild<StylizedButton *>(name);
    QCOMPARE(buttons.size(), 13);
    for (QWidget *button : buttons) {
        QVERIFY(button);
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    }
    QCOMPARE(dialog.ui.twPages->currentWidget(), dialog.ui.wGeneral);
}

void TestUIMarketOptions::loadFromDefaultFollowsTheFile_data()
{
    QTest::addColumn<bool>("defaults");
    QTest::newRow("never saved") << false;
    QTest::newRow("saved") << true;
}

void TestUIMarketOptions::loadFromDefaultFollowsTheFile()
{
    QFETCH(bool, defaults);
    const QString path = UIMarketOptions::defaultSettingsFilePath();
    QVERIFY(path.startsWith(m_dir.filePath(QStringLiteral("data"))));
    QFile::remove(path);
    if (defaults)
        QVERIFY(MarketOptions().writeTo(path));
    SettingsSite site;
    UIMarketOptions dialog;
    QCOMPARE(dialog.ui.pbLoadDefault->isEnabled(), defaults);
    QFile::remove(path);
}

void TestUIMarketOptions::helpOpensTheShopTopic()
{
    SettingsSite site;
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    const ShownHelp help = ShownHelp::whileRunning(
        [&] { dialog.ui.dbbButtons->button(QDialogButtonBox::Help)->click(); });
    QCOMPARE(help.url.fileName(), QStringLiteral("ebusiness.html"));
    QVERIFY(dialog.isVisible());
}

void TestUIMarketOptions::storedPaymentsComeFirst()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.list_type_payment = QStringList{"paypal", "unknown", "check"};
    });
    UIMarketOptions dialog;
    QListWidget *list = dialog.ui.tplwTypesPayment->ui->lwAcceptedPayment;
    QCOMPARE(list->item(0)->text(), TypePaymentListWidget::paymentTypeLabel("paypal"));
    QCOMPARE(list->item(1)->text(), TypePaymentListWidget::paymentTypeLabel("check"));
    QCOMPARE(list->item(0)->checkState(), Qt::Checked);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    for (int row = 2; row < list->count(); ++row)
        QCOMPARE(list->item(row)->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList({"paypal", "check"}));
}

void TestUIMarketOptions::paypalWarningFollowsTheChosenCurrency_data()
{
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("warning");

    QVERIFY(!MarketOptions::paypalCurrencies().contains("RUB"));
    QVERIFY(MarketOptions::paypalCurrencies().contains("GBP"));
    const QString text = QStringLiteral("Paypal Payment is not available for currency ");
    QTest::newRow("PayPal, currency outside its list")
        << QStringList{"paypal"} << "RUB" << text + MarketOptions::currencySymbol("RUB");
    QTest::newRow("PayPal, listed currency") << QStringList{"paypal"} << "GBP" << QString();
    QTest::newRow("no PayPal") << QStringList{"check"} << "RUB" << QString();
}

void TestUIMarketOptions::paypalWarningFollowsTheChosenCurrency()
{
    QFETCH(QStringList, payments);
    QFETCH(QString, picked);
    QFETCH(QString, warning);
    // The stored currency is outside PayPal's list: the warning shows at
    // once, and the pick decides afterwards.
    SettingsSite site([&](MarketOptions &stored) {
        stored.list_type_payment = payments;
        stored.currency_code = QStringLiteral("MAD");
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    QLabel *label = dialog.ui.label_paypal_not_available_wit_currency;
    QCOMPARE(label->isVisible(), payments.contains("paypal"));
    pick(dialog.ui.cbUsedCurrency, currencyIndex(dialog.ui.cbUsedCurrency, picked));
    QCOMPARE(label->isVisible(), !warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(label->text(), warning);
}

void TestUIMarketOptions::tickingPaypalChecksTheChosenCurrency()
{
    // The dialog opened on a PayPal currency; the user picks another one and
    // only then ticks PayPal.
    SettingsSite site([](MarketOptions &stored) { stored.currency_code = "USD"; });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    QLabel *label = dialog.ui.label_paypal_not_available_wit_currency;
    pick(dialog.ui.cbUsedCurrency, currencyIndex(dialog.ui.cbUsedCurrency, "RUB"));
    QVERIFY(!label->isVisible());
    togglePayment(dialog.ui.tplwTypesPayment, "paypal");
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList{"paypal"});
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), "Paypal Payment is not available for currency "
                                + MarketOptions::currencySymbol("RUB"));
    togglePayment(dialog.ui.tplwTypesPayment, "paypal");
    QVERIFY(!label->isVisible());
}

void TestUIMarketOptions::pagseguroOnlyWithReals()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.currency_code = QStringLiteral("BRL");
        stored.list_type_payment = QStringList{"pagseguro", "check"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    TypePaymentListWidget *payments = dialog.ui.tplwTypesPayment;
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList({"pagseguro", "check"}));
    pick(dialog.ui.cbUsedCurrency, currencyIndex(dialog.ui.cbUsedCurrency, "USD"));
    QVERIFY(!payments->isPaymentEnabled("pagseguro"));
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList{"check"});
    // Back to reals: offered again, but left for the user to tick.
    pick(dialog.ui.cbUsedCurrency, currencyIndex(dialog.ui.cbUsedCurrency, "BRL"));
    QVERIFY(payments->isPaymentEnabled("pagseguro"));
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList{"check"});
}

void TestUIMarketOptions::decimalSeparator_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("point") << "." << ".";
    QTest::newRow("comma") << "," << ",";
    QTest::newRow("unknown") << ";" << ".";
}

void TestUIMarketOptions::decimalSeparator()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    SettingsSite site([&](MarketOptions &options) { options.currency_decimal_symbol = stored; });
    UIMarketOptions dialog;
    QCOMPARE(dialog.ui.cbCurrencyDecimalSymbol->currentText(), shown);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().currency_decimal_symbol, shown);
}

void TestUIMarketOptions::saleConditionLinkHasNoNoLink()
{
    SettingsSite site;
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    QStringList kinds;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *shown, const QString &) {
        auto *links = qobject_cast<TrelmLinkDialog *>(shown);
        if (!links)
            return false;
        auto *types = links->findChild<QComboBox *>("cb_type_link");
        for (int i = 0; types && i < types->count(); ++i)
            kinds << types->itemText(i);
        links->reject();
        return true;
    });
    const QString before = dialog.ui.lSaleConditionLinkInfos->text();
    QTest::mouseClick(dialog.ui.pbEditSaleConditionLink, Qt::LeftButton);
    QVERIFY(!kinds.isEmpty());
    QVERIFY2(!kinds.contains("No link"), qPrintable(kinds.join(", ")));
    // Cancelled: the description stays.
    QCOMPARE(dialog.ui.lSaleConditionLinkInfos->text(), before);
}

void TestUIMarketOptions::prefixFieldRefusesOtherCharacters()
{
    SettingsSite site([](MarketOptions &stored) { stored.prefix_order_number = "ab"; });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    QLineEdit *prefix = dialog.ui.leCommandNumberPrefix;
    QCOMPARE(prefix->text(), QStringLiteral("ab"));
    prefix->setFocus();
    prefix->end(false);
    QTest::keyClicks(prefix, "A -c_0123456789");
    // Upper case and the blank are refused, the eleventh character too.
    QCOMPARE(prefix->text(), QStringLiteral("ab-c_01234"));

    // Too short a prefix keeps the dialog open on the General page.
    prefix->setText(QStringLiteral("ab"));
    dialog.ui.twPages->setCurrentWidget(dialog.ui.tab);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QVERIFY(!dialog.saveOptions(QString()));
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().first().contains("The command number prefix is not valid."));
    QCOMPARE(dialog.ui.twPages->currentWidget(), dialog.ui.wGeneral);
    QCOMPARE(site.stored().prefix_order_number, QStringLiteral("ab"));
}

void TestUIMarketOptions::acceptingStoresTheGeneralPage()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.email_paypal_account = "seller@example.com";
        stored.use_native_paypal_cart = false;
        stored.shipping_price = QStringList{"50=5"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    togglePayment(dialog.ui.tplwTypesPayment, "paypal");
    dialog.ui.leEmailMarketNotification->setText("orders@example.com");
    dialog.ui.cbCopyToBuyer->setChecked(true);
    dialog.ui.leCommandNumberPrefix->setText("shop_1");
    dialog.ui.cbWeightType->setCurrentIndex(dialog.ui.cbWeightType->findData(1));
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.list_type_payment, QStringList{"paypal"});
    QCOMPARE(stored.email_paypal_account, QStringLiteral("seller@example.com"));
    QCOMPARE(stored.email_market_notification, QStringLiteral("orders@example.com"));
    QVERIFY(stored.send_copy_email_to_buyer);
    QCOMPARE(stored.prefix_order_number, QStringLiteral("shop_1"));
    QCOMPARE(stored.weight_type, 1);
    // Steps left alone come back as stored.
    QCOMPARE(stored.shipping_price, QStringList{"50=5"});

    // A notification address is required.
    dialog.ui.leEmailMarketNotification->clear();
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QVERIFY(!dialog.saveOptions(QString()));
    QCOMPARE(watcher.seen().size(), 1);
    QCOMPARE(site.stored().email_market_notification, QStringLiteral("orders@example.com"));
}

void TestUIMarketOptions::incompletePaymentIsEditedFirst_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("cancelled") << QString();
    QTest::newRow("filled in") << "1 Market Street";
}

void TestUIMarketOptions::incompletePaymentIsEditedFirst()
{
    QFETCH(QString, address);
    SettingsSite site([](MarketOptions &stored) {
        stored.list_type_payment = QStringList{"check"};
    });
    UIMarketOptions dialog;
    ModalDialogWatcher watcher;
    QString said;
    watcher.setHandler([&](QWidget *shown, const QString &) {
        if (auto *cheque = qobject_cast<TypePayment_Check_Dialog *>(shown)) {
            if (auto *label = cheque->findChild<QLabel *>("lMissingDetails"))
                said = label->text();
            if (address.isEmpty())
                return false;
            cheque->findChild<QPlainTextEdit *>("pteSellerAddress")->setPlainText(address);
            cheque->accept();
            return true;
        }
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QCOMPARE(dialog.saveOptions(QString()), !address.isEmpty());
    // The cheque's own dialog opened at once, naming the missing address in
    // it: no box before it.
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().at(0).startsWith("TypePayment_Check_Dialog"));
    QCOMPARE(said, QStringLiteral("Fill in the seller address: visitors who pay by cheque send "
                                  "their cheque there."));
    QCOMPARE(site.stored().seller_address, address);
}

void TestUIMarketOptions::failedWriteKeepsTheDialogOpen()
{
    SettingsSite site;
    UIMarketOptions dialog;
    // A folder where the file was: no user can write the settings there.
    const QString path = MarketOptions::settingsFilePath(&site.project);
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().first().contains("The shop settings could not be saved."));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestUIMarketOptions::addingCountries()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wPreferredCountries);
    auto *add = dialog.findChild<StylizedButton *>("sbPCPriorityAdd");
    selectCodes(dialog.ui.lwPCAll, {"FR"});
    QVERIFY(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(codesOf(dialog.ui.lwPCPriority), QStringList{"FR"});
    // Three new ones follow in the order they were chosen, not the list's.
    selectCodes(dialog.ui.lwPCAll, {"US", "BE", "JP"});
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(codesOf(dialog.ui.lwPCPriority), QStringList({"FR", "US", "BE", "JP"}));
    QCOMPARE(dialog.shopCountryCodes(), QStringList({"FR", "US", "BE", "JP"}));
}

void TestUIMarketOptions::preferredCountriesStayAlphabetical()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"US"};
        stored.preferred_countries = QStringList{"JP", "BE"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wPreferredCountries);
    selectCodes(dialog.ui.lwPCAll, {"US", "FR"});
    QTest::mouseClick(dialog.findChild<StylizedButton *>("sbPCPreferredAdd"), Qt::LeftButton);
    QStringList names;
    for (int row = 0; row < dialog.ui.lwPCPreferred->count(); ++row)
        names << dialog.ui.lwPCPreferred->item(row)->text();
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
    QCOMPARE(names.size(), 4);
    // The country in both lists counts once, in its priority place.
    QCOMPARE(dialog.shopCountryCodes().first(), QStringLiteral("US"));
    QCOMPARE(dialog.shopCountryCodes().count("US"), 1);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().preferred_countries, QStringList({"JP", "BE", "US", "FR"}));
}

void TestUIMarketOptions::deleteKeyRemovesPriorityCountries()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR", "US", "CA"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wPreferredCountries);
    QListWidget *priority = dialog.ui.lwPCPriority;
    selectCodes(priority, {"US"});
    priority->setFocus();
    QTest::keyClick(priority, Qt::Key_Delete);
    QCOMPARE(codesOf(priority), QStringList({"FR", "CA"}));
    // The full list has no such key.
    const int all = dialog.ui.lwPCAll->count();
    selectCodes(dialog.ui.lwPCAll, {"DE"});
    dialog.ui.lwPCAll->setFocus();
    QTest::keyClick(dialog.ui.lwPCAll, Qt::Key_Delete);
    QCOMPARE(dialog.ui.lwPCAll->count(), all);
    QCOMPARE(codesOf(priority), QStringList({"FR", "CA"}));
}

void TestUIMarketOptions::defaultCountry()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR"};
        stored.preferred_countries = QStringList{"US"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wPreferredCountries);
    selectCodes(dialog.ui.lwPCPriority, {"FR"});
    selectCodes(dialog.ui.lwPCPreferred, {"US"});
    // The list chosen last decides.
    QVERIFY(dialog.ui.lwPCPriority->selectedItems().isEmpty());
    QTest::mouseClick(dialog.ui.pbDefaultCountry, Qt::LeftButton);
    QCOMPARE(dialog.ui.lDefaultCountry->text(),
             "Default selected country : <b>"
                 + LanguageSupport::countryName("US", dialog.currentLanguage()) + "</b>");
    QVERIFY(dialog.ui.pbResetDefaultCountry->isEnabled());
    QTest::mouseClick(dialog.ui.pbResetDefaultCountry, Qt::LeftButton);
    QCOMPARE(dialog.ui.lDefaultCountry->text(), QStringLiteral("Default selected country : None"));
    QVERIFY(!dialog.ui.pbResetDefaultCountry->isEnabled());
}

void TestUIMarketOptions::movingPriorityCountries_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("last up") << QStringList{"CA"} << true << true
                             << QStringList({"FR", "CA", "US"});
    QTest::newRow("first down") << QStringList{"FR"} << false << true
                                << QStringList({"US", "FR", "CA"});
    QTest::newRow("first and last up") << QStringList({"FR", "CA"}) << true << false
                                       << QStringList({"FR", "US", "CA"});
    QTest::newRow("last down") << QStringList{"CA"} << false << false
                               << QStringList({"FR", "US", "CA"});
}

void TestUIMarketOptions::movingPriorityCountries()
{
    QFETCH(QStringList, selected);
    QFETCH(bool, up);
    QFETCH(bool, enabled);
    QFETCH(QStringList, order);
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR", "US", "CA"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wPreferredCountries);
    QListWidget *priority = dialog.ui.lwPCPriority;
    selectCodes(priority, selected);
    auto *button = dialog.findChild<StylizedButton *>(up ? "sbPCPriorityUp" : "sbPCPriorityDown");
    QCOMPARE(button->isEnabled(), enabled);
    if (enabled)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QMetaObject::invokeMethod(&dialog, up ? "onPCPriorityUp" : "onPCPriorityDown");
    QCOMPARE(codesOf(priority), order);
    QStringList stillSelected;
    for (const QListWidgetItem *item : priority->selectedItems())
        stillSelected << item->data(Qt::UserRole).toString();
    stillSelected.sort();
    selected.sort();
    QCOMPARE(stillSelected, selected);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().priority_countries, order);
}

void TestUIMarketOptions::defaultFormFields()
{
    SettingsSite site;
    UIMarketOptions dialog;
    QCOMPARE(codesOf(dialog.ui.lwFormEntries),
             QStringList({"firstname", "lastname", "address", "email"}));
    QCOMPARE(codesOf(dialog.ui.lwOptionalFormEntries),
             QStringList({"company", "tva", "fiscal_code", "phone", "mobile_phone", "fax",
                          "comment"}));
    for (int row = 0; row < dialog.ui.lwFormEntries->count(); ++row)
        QCOMPARE(dialog.ui.lwFormEntries->item(row)->foreground().color(), QColor(Qt::gray));
    QVERIFY(!dialog.ui.cbMandatoryFormEntry->isEnabled());
}

void TestUIMarketOptions::storedFormFields_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("included");
    QTest::addColumn<QStringList>("saved");

    QTest::newRow("without firstname")
        << QStringList{"lastname", "address", "email"}
        << QStringList{"firstname", "lastname", "address", "email"}
        << QStringList{"firstname", "lastname", "address", "email"};
    QTest::newRow("without address, unknown key")
        << QStringList{"email", "shoe_size", "lastname", "firstname"}
        << QStringList{"firstname", "lastname", "email"}
        << QStringList{"firstname", "lastname", "address", "email"};
}

void TestUIMarketOptions::storedFormFields()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, included);
    QFETCH(QStringList, saved);
    SettingsSite site([&](MarketOptions &options) { options.list_form_fields = stored; });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab);
    QCOMPARE(codesOf(dialog.ui.lwFormEntries), included);
    QListWidget *optional = dialog.ui.lwOptionalFormEntries;
    if (QListWidgetItem *address = itemOfCode(optional, "address")) {
        QCOMPARE(address->foreground().color(), QColor(Qt::gray));
        selectCodes(optional, {"address"});
        QTest::mouseClick(dialog.findChild<StylizedButton *>("sbFormEntryAdd"), Qt::LeftButton);
    }
    // A fixed field, once in, cannot leave.
    auto *remove = dialog.findChild<StylizedButton *>("sbFormEntryRemove");
    selectCodes(dialog.ui.lwFormEntries, {"address"});
    QVERIFY(!remove->isEnabled());
    QVERIFY(!dialog.ui.cbMandatoryFormEntry->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(itemOfCode(dialog.ui.lwFormEntries, "address"));
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().list_form_fields, saved);
}

void TestUIMarketOptions::reAddedFieldIsNotMandatory()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.list_form_fields = QStringList{"firstname", "lastname", "address", "email"};
        stored.list_mandatory_form_fields = QStringList{"firstname", "email", "phone"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab);
    auto *add = dialog.findChild<StylizedButton *>("sbFormEntryAdd");
    auto *remove = dialog.findChild<StylizedButton *>("sbFormEntryRemove");
    // Stored as mandatory while left out: it comes in mandatory, between
    // address and email.
    selectCodes(dialog.ui.lwOptionalFormEntries, {"phone"});
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(codesOf(dialog.ui.lwFormEntries),
             QStringList({"firstname", "lastname", "address", "phone", "email"}));
    selectCodes(dialog.ui.lwFormEntries, {"phone"});
    QVERIFY(dialog.ui.cbMandatoryFormEntry->isEnabled());
    QVERIFY(dialog.ui.cbMandatoryFormEntry->isChecked());
    QTest::mouseClick(remove, Qt::LeftButton);
    selectCodes(dialog.ui.lwOptionalFormEntries, {"phone"});
    QTest::mouseClick(add, Qt::LeftButton);
    selectCodes(dialog.ui.lwFormEntries, {"phone"});
    QVERIFY(!dialog.ui.cbMandatoryFormEntry->isChecked());
    // The mandatory flag of firstname can change; the user's click sets it.
    selectCodes(dialog.ui.lwFormEntries, {"firstname"});
    QVERIFY(dialog.ui.cbMandatoryFormEntry->isEnabled());
    QVERIFY(!remove->isEnabled());
    dialog.ui.cbMandatoryFormEntry->setFocus();
    QTest::keyClick(dialog.ui.cbMandatoryFormEntry, Qt::Key_Space);
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.list_form_fields,
             QStringList({"firstname", "lastname", "address", "phone", "email"}));
    QCOMPARE(stored.list_mandatory_form_fields, QStringList{"email"});
}

void TestUIMarketOptions::englishTexts()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromUtf8(TestPaths::DatasDir)
                         + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&english);
    SettingsSite site([](MarketOptions &stored) {
        stored.list_type_payment = QStringList{"paypal"};
        stored.currency_code = QStringLiteral("RUB");
    });
    UIMarketOptions dialog;
    TabTaxes *taxes = taxesOf(dialog);
    QCOMPARE(taxes->ui->label_4->text(), QStringLiteral("Tax"));
    QCOMPARE(taxes->ui->pbEditTVA->toolTip(), QStringLiteral("Edit tax"));
    QCoreApplication::removeTranslator(&english);
    // The Taxes page follows a change of language at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(taxes->ui->label_4->text(), QStringLiteral("Manage tax"));
    QCOMPARE(taxes->ui->rbTVAInPrice->text(), QStringLiteral("Included taxe"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Shop settings"));
    QStringList tabs;
    for (int i = 0; i < dialog.ui.twPages->count(); ++i)
        tabs << dialog.ui.twPages->tabText(i);
    QCOMPARE(tabs, QStringList({"General", "Countries", "Shipping", "Taxes", "Order form",
                                "Extra"}));
    QCOMPARE(itemOfCode(dialog.ui.lwFormEntries, "firstname")->text(),
             QStringLiteral("First name"));
    QCOMPARE(dialog.ui.label_paypal_not_available_wit_currency->text(),
             "PayPal does not take payments in " + MarketOptions::currencySymbol("RUB"));
    QCOMPARE(dialog.findChild<StylizedButton *>("sbPCPriorityUp")->toolTip(),
             QStringLiteral("Move the selected entry up"));
    QCOMPARE(dialog.ui.lDefaultCountry->text(), QStringLiteral("Default country : None"));
}

// Shipping

void TestUIMarketOptions::storedModeZeroKeepsThePriceBasis()
{
    SettingsSite site([](MarketOptions &stored) { stored.shipping_mode = 0; });
    UIMarketOptions dialog;
    QVERIFY(dialog.ui.rbShippingPrice->isChecked());
    QCOMPARE(dialog.ui.swShipping->currentWidget(), dialog.ui.pveShippingPrice);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().shipping_mode, 1);
}

void TestUIMarketOptions::weightBasisShowsWeightSteps_data()
{
    QTest::addColumn<int>("weightType");
    QTest::addColumn<QString>("unit");
    QTest::newRow("kilogram") << 0 << "Kg";
    QTest::newRow("pound") << 1 << "Lb";
}

void TestUIMarketOptions::weightBasisShowsWeightSteps()
{
    QFETCH(int, weightType);
    QFETCH(QString, unit);
    SettingsSite site([&](MarketOptions &stored) {
        stored.shipping_mode = 2;
        stored.weight_type = weightType;
        stored.use_extra_shipping = true;
        stored.priority_countries = QStringList{"FR"};
        stored.shipping_extra_countries = QStringList{"FR=0=9"};
        stored.shipping_extra_weight_countries = QStringList{"FR=1.5=4"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wShipping);
    const QString euro(QChar(0x20AC));
    QVERIFY(dialog.ui.rbShippingWeight->isChecked());
    QCOMPARE(dialog.ui.swShipping->currentWidget(), dialog.ui.pveShippingWeight);
    QCOMPARE(dialog.ui.pveShippingWeight->settings().thresholdUnit, unit);
    QCOMPARE(dialog.ui.pveShippingWeight->settings().thresholdDecimals, 3);
    QCOMPARE(rowOf(dialog.ui.lwShippingCountries, "FR"),
             nameOf("FR") + " (>1.5 " + unit + " = 4 " + euro + ")");
    // The price basis has its own extra shipping.
    QTest::mouseClick(dialog.ui.rbShippingPrice, Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, dialog.ui.rbShippingPrice->height() / 2));
    QCOMPARE(dialog.ui.swShipping->currentWidget(), dialog.ui.pveShippingPrice);
    QCOMPARE(rowOf(dialog.ui.lwShippingCountries, "FR"),
             nameOf("FR") + " (>0 " + euro + " = 9 " + euro + ")");
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.shipping_mode, 1);
    QCOMPARE(stored.shipping_extra_weight_countries, QStringList{"FR=1.5=4"});
    QCOMPARE(stored.weight_type, weightType);
}

void TestUIMarketOptions::countryRowShowsItsSteps_data()
{
    const QString euro(QChar(0x20AC));
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no steps") << QStringList() << QString();
    QTest::newRow("two steps, one group")
        << QStringList{"DE|FR=100=2:0=5"}
        << " (>0 " + euro + " = 5 " + euro + " ; >100 " + euro + " = 2 " + euro + ")";
    QTest::newRow("three steps") << QStringList{"FR=0=5:50=3:100=1"} << " (*)";
    QTest::newRow("the last group counts") << QStringList{"FR=0=5:50=3:100=1", "FR=0=1"}
                                           << " (>0 " + euro + " = 1 " + euro + ")";
    QTest::newRow("group without steps") << QStringList{"FR|DE"}
                                         << " (>0 " + euro + " = 0 " + euro + ")";
}

void TestUIMarketOptions::countryRowShowsItsSteps()
{
    QFETCH(QStringList, groups);
    QFETCH(QString, shown);
    SettingsSite site([&](MarketOptions &stored) {
        stored.shipping_mode = 1;
        stored.priority_countries = QStringList{"FR", "XX"};
        stored.shipping_extra_countries = groups;
    });
    UIMarketOptions dialog;
    QCOMPARE(rowOf(dialog.ui.lwShippingCountries, "FR"), nameOf("FR") + shown);
    // A code no country table knows takes no row.
    QCOMPARE(dialog.ui.lwShippingCountries->count(), 1);
}

void TestUIMarketOptions::equalStepsAreStoredAsOneGroup()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.shipping_mode = 1;
        stored.use_extra_shipping = true;
        stored.priority_countries = QStringList{"IT", "ES", "DE"};
        stored.shipping_extra_countries = QStringList{"DE=0=1"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wShipping);
    QVERIFY(!dialog.ui.pbEditShipping->isEnabled());
    selectCodes(dialog.ui.lwShippingCountries, {"IT", "ES"});
    QVERIFY(dialog.ui.pbEditShipping->isEnabled());
    ExtraShippingAnswer answer({{50, 2.5}, {0, 5}});
    QTest::mouseClick(dialog.ui.pbEditShipping, Qt::LeftButton);
    // Neither had steps: no question.
    QCOMPARE(answer.watcher.seen().size(), 1);
    QVERIFY(answer.opened.isEmpty());
    QCOMPARE(answer.units, QString(QChar(0x20AC)));
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().shipping_extra_countries,
             QStringList({"DE=0=1", "ES|IT=0=5:50=2.5"}));
    QVERIFY(site.stored().use_extra_shipping);
}

void TestUIMarketOptions::differentStepsAskFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("no") << "No" << QStringList{"DE=0=7"};
    QTest::newRow("yes") << "Yes" << QStringList{"DE|ES=0=5"};
}

void TestUIMarketOptions::differentStepsAskFirst()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, saved);
    SettingsSite site([](MarketOptions &stored) {
        stored.shipping_mode = 1;
        stored.use_extra_shipping = true;
        stored.priority_countries = QStringList{"ES", "DE"};
        stored.shipping_extra_countries = QStringList{"DE=0=7"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wShipping);
    selectCodes(dialog.ui.lwShippingCountries, {"ES", "DE"});
    ExtraShippingAnswer edit({{0, 5}}, answer);
    QTest::mouseClick(dialog.ui.pbEditShipping, Qt::LeftButton);
    QVERIFY(!edit.watcher.seen().isEmpty());
    QVERIFY(edit.watcher.seen().first().contains("have not the same properties"));
    QCOMPARE(edit.watcher.seen().size(), answer == "Yes" ? 2 : 1);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().shipping_extra_countries, saved);
}

void TestUIMarketOptions::emptyExtraStepsRemoveTheGroup()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.shipping_mode = 2;
        stored.use_extra_shipping = true;
        stored.priority_countries = QStringList{"FR", "DE"};
        stored.shipping_extra_weight_countries = QStringList{"DE|FR=0=5"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wShipping);
    ExtraShippingAnswer answer(Steps{});
    // A double click edits the country clicked.
    QListWidget *list = dialog.ui.lwShippingCountries;
    const QPoint france = list->visualItemRect(itemOfCode(list, "FR")).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, france);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, france);
    QCOMPARE(answer.watcher.seen().size(), 1);
    QCOMPARE(answer.opened, Steps({{0, 5}}));
    QCOMPARE(answer.units, QStringLiteral("Kg"));
    // The dialog says which country it is for.
    QCOMPARE(answer.title, QStringLiteral("Extra shipping for ") + nameOf("FR"));
    QCOMPARE(rowOf(list, "FR"), nameOf("FR"));
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().shipping_extra_weight_countries, QStringList{"DE=0=5"});
    selectCodes(list, {"DE"});
    QTest::mouseClick(dialog.ui.pbEditShipping, Qt::LeftButton);
    QCOMPARE(answer.watcher.seen().size(), 2);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().shipping_extra_weight_countries, QStringList());
}

void TestUIMarketOptions::currencyChangeUpdatesEveryUnit()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.shipping_mode = 1;
        stored.priority_countries = QStringList{"FR"};
        stored.shipping_extra_countries = QStringList{"FR=0=5"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    pick(dialog.ui.cbUsedCurrency, currencyIndex(dialog.ui.cbUsedCurrency, "GBP"));
    const QString pound = MarketOptions::currencySymbol("GBP");
    QVERIFY(pound != QString(QChar(0x20AC)));
    QCOMPARE(dialog.ui.pveShippingPrice->settings().thresholdUnit, pound);
    QCOMPARE(dialog.ui.pveShippingPrice->settings().valueUnit, pound);
    QCOMPARE(dialog.ui.pveShippingWeight->settings().valueUnit, pound);
    QCOMPARE(dialog.ui.pveShippingWeight->settings().thresholdUnit, QStringLiteral("Kg"));
    QCOMPARE(rowOf(dialog.ui.lwShippingCountries, "FR"),
             nameOf("FR") + " (>0 " + pound + " = 5 " + pound + ")");
    dialog.ui.cbWeightType->setCurrentIndex(dialog.ui.cbWeightType->findData(1));
    QCOMPARE(dialog.ui.pveShippingWeight->settings().thresholdUnit, QStringLiteral("Lb"));
}

void TestUIMarketOptions::stepsKeepTheirDigits()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.shipping_price = QStringList{"100=12345.67", "0=9.99"};
    });
    UIMarketOptions dialog;
    QCOMPARE(dialog.ui.pveShippingPrice->values(), Steps({{0, 9.99}, {100, 12345.67}}));
    dialog.ui.pveShippingWeight->setValues({{10, 2.5}, {2.5, 10}});
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.shipping_price, QStringList({"0=9.99", "100=12345.67"}));
    QCOMPARE(stored.shipping_weight, QStringList({"2.5=10", "10=2.5"}));
}

// Taxes

void TestUIMarketOptions::storedTaxesComeBackEqual()
{
    const QStringList types{"DE|FR|MC=1", "CH=2"};
    const QStringList rates{"DE=19", "FR|MC=19.6"};
    SettingsSite site([&](MarketOptions &stored) {
        stored.priority_countries = QStringList{"DE", "FR", "CH", "US"};
        stored.tva_type = types;
        stored.tva = rates;
        stored.global_tva_type = 2;
    });
    UIMarketOptions dialog;
    TabTaxes *taxes = taxesOf(dialog);
    QVERIFY(taxes);
    QVERIFY(taxes->ui->rbTVAInFinalPrice->isChecked());
    QListWidget *list = taxes->ui->lwTVACountries;
    QCOMPARE(rowOf(list, "FR"), nameOf("FR") + " (19.6%)");
    QCOMPARE(rowOf(list, "CH"), nameOf("CH") + " (Default Taxe)");
    QCOMPARE(rowOf(list, "US"), nameOf("US"));
    // Not a shop country: not listed, but kept.
    QVERIFY(!itemOfCode(list, "MC"));
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.tva_type, types);
    QCOMPARE(stored.tva, rates);
    QCOMPARE(stored.global_tva_type, 2);
}

void TestUIMarketOptions::taxRatesGroup_data()
{
    QTest::addColumn<double>("second");
    QTest::addColumn<QStringList>("rates");
    QTest::newRow("equal rates") << 20.0 << QStringList{"DE|FR=20"};
    QTest::newRow("different rates") << 20.5 << QStringList({"DE=20", "FR=20.5"});
}

void TestUIMarketOptions::taxRatesGroup()
{
    QFETCH(double, second);
    QFETCH(QStringList, rates);
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR", "DE"};
    });
    UIMarketOptions dialog;
    TabTaxes *taxes = taxesOf(dialog);
    showOn(dialog, taxes);
    QListWidget *list = taxes->ui->lwTVACountries;
    QVERIFY(taxes->ui->rbNoTVA->isChecked());
    for (const auto &edit : {qMakePair(QStringLiteral("DE"), 20.0), qMakePair(QStringLiteral("FR"), second)}) {
        selectCodes(list, {edit.first});
        QVERIFY(taxes->ui->pbEditTVA->isEnabled());
        TaxAnswer answer(1, edit.second);
        QTest::mouseClick(taxes->ui->pbEditTVA, Qt::LeftButton);
        QCOMPARE(answer.watcher.seen().size(), 1);
        QVERIFY(!taxes->ui->pbEditTVA->isEnabled());
    }
    // On the button's mark: the row is wider than the button's text.
    QRadioButton *included = taxes->ui->rbTVAInPrice;
    QTest::mouseClick(included, Qt::LeftButton, Qt::NoModifier, QPoint(6, included->height() / 2));
    QVERIFY(included->isChecked());
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.tva_type, QStringList{"DE|FR=1"});
    QCOMPARE(stored.tva, rates);
    QCOMPARE(stored.global_tva_type, 1);
}

void TestUIMarketOptions::noTaxDropsTheCountry()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR", "DE"};
        stored.tva_type = QStringList{"DE|FR=1"};
        stored.tva = QStringList{"DE|FR=19.6"};
    });
    UIMarketOptions dialog;
    TabTaxes *taxes = taxesOf(dialog);
    showOn(dialog, taxes);
    selectCodes(taxes->ui->lwTVACountries, {"FR"});
    TaxAnswer answer(0, 50);
    QTest::mouseClick(taxes->ui->pbEditTVA, Qt::LeftButton);
    QCOMPARE(answer.openedType, 1);
    QCOMPARE(rowOf(taxes->ui->lwTVACountries, "FR"), nameOf("FR"));
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().tva_type, QStringList{"DE=1"});
    QCOMPARE(site.stored().tva, QStringList{"DE=19.6"});
}

void TestUIMarketOptions::differentTaxesAskFirst()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR", "DE"};
        stored.tva_type = QStringList{"DE|FR=1"};
        stored.tva = QStringList{"DE=19", "FR=19.6"};
    });
    UIMarketOptions dialog;
    TabTaxes *taxes = taxesOf(dialog);
    showOn(dialog, taxes);
    selectCodes(taxes->ui->lwTVACountries, {"FR", "DE"});
    {
        TaxAnswer answer(1, 7, QStringLiteral("No"));
        QTest::mouseClick(taxes->ui->pbEditTVA, Qt::LeftButton);
        QCOMPARE(answer.watcher.seen().size(), 1);
        QVERIFY(answer.watcher.seen().first().contains("have not the same properties"));
    }
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().tva, QStringList({"DE=19", "FR=19.6"}));
    selectCodes(taxes->ui->lwTVACountries, {"FR", "DE"});
    TaxAnswer answer(1, 7);
    QTest::mouseClick(taxes->ui->pbEditTVA, Qt::LeftButton);
    QCOMPARE(answer.watcher.seen().size(), 2);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().tva, QStringList({"DE|FR=7"}));
}

void TestUIMarketOptions::taxListFollowsTheShopCountries()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR", "DE"};
        stored.tva_type = QStringList{"DE=2"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wPreferredCountries);
    QListWidget *taxList = taxesOf(dialog)->ui->lwTVACountries;
    QVERIFY(itemOfCode(taxList, "DE"));
    selectCodes(dialog.ui.lwPCPriority, {"DE"});
    QTest::mouseClick(dialog.findChild<StylizedButton *>("sbPCPriorityRemove"), Qt::LeftButton);
    QVERIFY(!itemOfCode(taxList, "DE"));
    QVERIFY(!itemOfCode(dialog.ui.lwShippingCountries, "DE"));
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().tva_type, QStringList{"DE=2"});
}

// Acceptance

void TestUIMarketOptions::paypalCartAmongOthersNeedsTheNotificationAddress()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.list_type_payment = QStringList{"paypal", "check"};
        stored.email_paypal_account = "seller@example.com";
        stored.use_native_paypal_cart = true;
        stored.seller_address = "1 Market Street";
        stored.email_market_notification.clear();
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wShipping);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QVERIFY(!dialog.saveOptions(QString()));
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY2(watcher.seen().first().contains("This field is mandatory and can't be empty."),
             qPrintable(watcher.seen().first()));
    QCOMPARE(dialog.ui.twPages->currentWidget(), dialog.ui.wGeneral);
    // PayPal's own cart alone mails the seller itself.
    togglePayment(dialog.ui.tplwTypesPayment, "check");
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList{"paypal"});
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(watcher.seen().size(), 1);
}

void TestUIMarketOptions::acceptedPrefixes_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("three letters") << "abc" << true;
    QTest::newRow("hyphen and underscore") << "a-_1" << true;
    QTest::newRow("ten digits") << "0123456789" << true;
    QTest::newRow("capital") << "aBc" << false;
    QTest::newRow("blank") << "ab c" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUIMarketOptions::acceptedPrefixes()
{
    QFETCH(QString, prefix);
    QFETCH(bool, accepted);
    SettingsSite site;
    UIMarketOptions dialog;
    dialog.ui.leCommandNumberPrefix->setText(prefix);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QCOMPARE(dialog.saveOptions(QString()), accepted);
    QCOMPARE(watcher.seen().size(), accepted ? 0 : 1);
    QCOMPARE(site.stored().prefix_order_number, accepted ? prefix : QStringLiteral("zu-"));
}

// Extra and default settings

void TestUIMarketOptions::saveAsDefaultEnablesLoading()
{
    const QString path = UIMarketOptions::defaultSettingsFilePath();
    QFile::remove(path);
    SettingsSite site([](MarketOptions &stored) {
        stored.pagseguro_security_token.setText(QStringLiteral("tok-SECRET-7"));
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab_2);
    QVERIFY(!dialog.ui.pbLoadDefault->isEnabled());
    dialog.ui.leCommandNumberPrefix->setText("dflt");
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QTest::mouseClick(dialog.ui.pbSaveDefault, Qt::LeftButton);
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().first().contains("You succesfully save your default settings."));
    QVERIFY(dialog.ui.pbLoadDefault->isEnabled());
    QVERIFY(dialog.isVisible());
    MarketOptions defaults;
    QVERIFY(defaults.readFrom(path));
    QCOMPARE(defaults.prefix_order_number, QStringLiteral("dflt"));
    QCOMPARE(site.stored().prefix_order_number, QStringLiteral("zu-"));
    // The payment token stays enciphered in the user's file too.
    QCOMPARE(defaults.pagseguro_security_token.text(), QStringLiteral("tok-SECRET-7"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("tok-SECRET-7"));
    QFile::remove(path);
}

void TestUIMarketOptions::failingCheckSavesNoDefault()
{
    const QString path = UIMarketOptions::defaultSettingsFilePath();
    QFile::remove(path);
    SettingsSite site([](MarketOptions &stored) {
        stored.list_type_payment = QStringList{"paypal"};
        stored.email_paypal_account = "seller@example.com";
        stored.use_native_paypal_cart = true;
        stored.use_promo_codes = true;
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab_2);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QTest::mouseClick(dialog.ui.pbSaveDefault, Qt::LeftButton);
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().first().contains(
        "It's not possible to use promotional codes with paypal native cart."));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!dialog.ui.pbLoadDefault->isEnabled());
}

void TestUIMarketOptions::loadedDefaultsThenCancelLeaveTheSite()
{
    const QString path = UIMarketOptions::defaultSettingsFilePath();
    MarketOptions defaults;
    defaults.prefix_order_number = "fromdefault";
    defaults.priority_countries = QStringList{"JP"};
    defaults.tva_type = QStringList{"JP=2"};
    QVERIFY(defaults.writeTo(path));
    SettingsSite site;
    QFile file(MarketOptions::settingsFilePath(&site.project));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab_2);
    QTest::mouseClick(dialog.ui.pbLoadDefault, Qt::LeftButton);
    QCOMPARE(dialog.ui.leCommandNumberPrefix->text(), QStringLiteral("fromdefault"));
    QCOMPARE(rowOf(taxesOf(dialog)->ui->lwTVACountries, "JP"), nameOf("JP") + " (Default Taxe)");
    dialog.ui.dbbButtons->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(MarketOptions::options(nullptr)->prefix_order_number, QStringLiteral("zu-"));
    QFile::remove(path);
}

void TestUIMarketOptions::missingDefaultsAreReported()
{
    const QString path = UIMarketOptions::defaultSettingsFilePath();
    QVERIFY(MarketOptions().writeTo(path));
    SettingsSite site;
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab_2);
    QVERIFY(dialog.ui.pbLoadDefault->isEnabled());
    // Damaged since the dialog opened.
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("<MarketOptions><prefix_order_number>");
    damaged.close();
    dialog.ui.leCommandNumberPrefix->setText("kept");
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QVERIFY(!dialog.loadOptions(path));
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().first().contains("It seem you never save some default options."));
    QCOMPARE(dialog.ui.leCommandNumberPrefix->text(), QStringLiteral("kept"));
    QFile::remove(path);
}

void TestUIMarketOptions::definedLinksMoveUp()
{
    registerHyperLinkMetaTypes();
    SettingsSite site([](MarketOptions &stored) {
        stored.use_custom_payment_form_script = true;
        stored.custom_ayment_form_script = "<?php echo 1; ?>";
        stored.custom_payment_form_script_attached_files[0].setWebUrl("https://example.com/a");
        stored.custom_payment_form_script_attached_files[2].setWebUrl("https://example.com/c");
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab_2);
    int shownLinks = -1;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *shown, const QString &) {
        auto *editor = qobject_cast<UIMarketPaymentFormEditor *>(shown);
        if (!editor)
            return false;
        shownLinks = editor->lwPaymentFormScriptLinks->count();
        editor->reject();
        return true;
    });
    QTest::mouseClick(dialog.ui.pbEditCustomPaymentForm, Qt::LeftButton);
    QCOMPARE(shownLinks, 2);
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.custom_payment_form_script_attached_files[0].trimmedUrl(),
             QStringLiteral("https://example.com/a"));
    QCOMPARE(stored.custom_payment_form_script_attached_files[1].trimmedUrl(),
             QStringLiteral("https://example.com/c"));
    for (int slot = 2; slot < MarketOptions::FormFileCount; ++slot)
        QVERIFY(!stored.custom_payment_form_script_attached_files[slot].isDefined());
    QCOMPARE(stored.custom_ayment_form_script, QStringLiteral("<?php echo 1; ?>"));
}

void TestUIMarketOptions::promotionalCodesAreKeptUntilAccepted()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.use_promo_codes = true;
        stored.list_promotional_codes = QStringList{"ABC=5"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab_2);
    QList<QStringList> opened;
    bool accept = true;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *shown, const QString &) {
        auto *codes = qobject_cast<UIPromotionalCodesOptions *>(shown);
        if (!codes)
            return false;
        opened << codes->promotionalCodes();
        if (!accept)
            return false;
        codes->ui.lwCodes->setCurrentRow(0);
        codes->ui.leCode->setText("SPRING");
        codes->accept();
        return true;
    });
    QTest::mouseClick(dialog.ui.sbPromotionOptions, Qt::LeftButton);
    accept = false;
    QTest::mouseClick(dialog.ui.sbPromotionOptions, Qt::LeftButton);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(0), QStringList{"ABC=5"});
    QCOMPARE(opened.at(1), QStringList{"SPRING=5"});
    QCOMPARE(site.stored().list_promotional_codes, QStringList{"ABC=5"});
    // Switched off, the codes stay.
    dialog.ui.gb_promo_codes->setChecked(false);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().list_promotional_codes, QStringList{"SPRING=5"});
    QVERIFY(!site.stored().use_promo_codes);
}

void TestUIMarketOptions::damagedSettingsAreReportedOnOpening()
{
    SettingsSite site([](MarketOptions &stored) { stored.prefix_order_number = "mine"; });
    const QString path = MarketOptions::settingsFilePath(&site.project);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<MarketOptions><prefix_order_number>mine");
    file.close();
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    UIMarketOptions dialog;
    QVERIFY(watcher.seen().isEmpty());
    dialog.show();
    QTRY_COMPARE(watcher.seen().size(), 1);
    QVERIFY2(watcher.seen().first().contains("could not be read"),
             qPrintable(watcher.seen().first()));
    QCOMPARE(dialog.ui.leCommandNumberPrefix->text(), QStringLiteral("zu-"));
}

void TestUIMarketOptions::readOnlySiteFolderKeepsTheOldFile()
{
    // Root writes into any folder: OK is pressed by "nobody".
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner));
    const QString folder = dir.filePath(QStringLiteral("site"));
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(home));
    QVERIFY(UnprivilegedProcess::handOver(home));
    MarketOptions stored;
    stored.currency_code = QStringLiteral("EUR");
    stored.email_market_notification = QStringLiteral("shop@example.com");
    stored.prefix_order_number = QStringLiteral("mine");
    const QString path = folder + QStringLiteral("/market_settings.xml");
    QVERIFY(stored.writeTo(path));
    // The settings hold a payment token: readable by their owner only, who
    // is the user that opens them.
    QVERIFY(UnprivilegedProcess::handOver(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QVERIFY(QFile::setPermissions(folder, readOnly));

    UnprivilegedProcess child;
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(SaveChildFlag), folder,
                                                   home})));
    QVERIFY(QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner));
    const QString output = QString::fromLocal8Bit(child.standardOutput());
    QVERIFY2(child.exitCode() == 0, child.standardError().constData());
    QVERIFY2(output.contains(QStringLiteral("result=0")), qPrintable(output));
    // The box names the file and the system's reason.
    const QString box = output.section(QStringLiteral("box="), 1).section(QLatin1Char('\n'), 0, 0);
    const QStringList parts = box.split(QLatin1Char('|'));
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0), QStringLiteral("The shop settings could not be saved."));
    QCOMPARE(parts.at(1), path);
    QVERIFY2(!parts.at(2).isEmpty(), qPrintable(output));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

static int run_tst_uimarketoptions(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 3 && std::strcmp(argv[1], SaveChildFlag) == 0)
        return saveAsChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestUIMarketOptions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_uimarketoptions)
#include "tst_uimarketoptions.moc"
