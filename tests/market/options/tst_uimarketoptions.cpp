/*
 * Drives the shop settings dialog the way a user would and checks both what its widgets show and
 * what ends up in the settings file. The usual path is to write a site's settings, construct the
 * dialog on them, act on its widgets, accept through OK or saveOptions, and read the stored
 * settings back. The modal boxes that acceptance opens are answered by a ModalDialogWatcher set up
 * beforehand. The tests share one file of default settings, so those that use it remove it
 * themselves. The same executable also serves as a child process, which presses OK as another user
 * on a folder it cannot write.
 */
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
#include "support/marketoptionsdialogfixture.h"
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

// Ticks or unticks a payment type with the keyboard.
void togglePayment(TypePaymentListWidget *payments, const QString &key)
{
    // The check below returns from this helper only, not from the calling test. The callers
    // therefore look at the dialog's payment types, its warning label or the stored settings
    // afterwards.
    QListWidget *list = payments->ui->lwAcceptedPayment;
    // A row is found by its visible label, so the lookup goes through the same function that gives
    // the payment key its label.
    const QList<QListWidgetItem *> found =
        list->findItems(TypePaymentListWidget::paymentTypeLabel(key), Qt::MatchExactly);
    // Guards the call to first(), which must not run on an empty list.
    QCOMPARE(found.size(), 1);
    // The space key acts on the current row of the focused list, so both are set before the key is
    // sent. The key flips the tick: a second call with the same payment brings back the former
    // state.
    list->setCurrentItem(found.first());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
}

// Compared with argv[1] in run_tst_uimarketoptions before Qt Test sees the arguments.
// readOnlySiteFolderKeepsTheOldFile passes it to start the child.
const char SaveChildFlag[] = "--save-settings-as-nobody";

// Run as "nobody": opens the site in folder, presses OK and prints whether
// the dialog closed and what its message boxes said.
int saveAsChild(const QString &folder, const QString &home)
{
    // The environment is changed before the first settings or path lookup, so that whatever
    // follows HOME or XDG_CONFIG_HOME lands in the folder handed over to this user.
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    ApplicationSettings::instance().setCustomDataFolder(home + QStringLiteral("/data"));
    // The parent compares the box title with an English text, so the language is fixed here.
    LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
    WebProject project;
    // The trailing slash makes this a folder path. The parent expects the failure box to name
    // folder + "/market_settings.xml" exactly.
    project.projectContext().setRootFolder(folder + QLatin1Char('/'));
    // The dialog takes no project argument; it works on the current one, which must be set before
    // the dialog is constructed.
    WebProject::setCurrent(&project);
    {
        // The inner block destroys the watcher and the dialog before the current project is reset
        // below.
        UIMarketOptions dialog;
        ModalDialogWatcher watcher;
        watcher.setHandler([](QWidget *shown, const QString &) {
            // Prints one line per box, as title, text and informative text joined by "|". The
            // parent splits on that sign and expects three parts, so a change of format has to be
            // made on both sides.
            if (auto *box = qobject_cast<StylizedMessageBox *>(shown)) {
                std::printf("box=%s|%s|%s\n", qPrintable(box->title()), qPrintable(box->text()),
                            qPrintable(box->informativeText()));
            }
            return ModalDialogWatcher::clickButton(shown, QStringLiteral("OK"));
        });
        // Differs from the stored "mine" and passes the prefix check. Only the write can then stop
        // the acceptance, and a write that did succeed would change the file the parent compares.
        dialog.ui.leCommandNumberPrefix->setText(QStringLiteral("other"));
        // The click returns after the boxes it opens are answered, so the result printed next is
        // the final one.
        dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
        // 0 is QDialog::Rejected, which is also the value of a dialog that was not accepted; 1
        // would mean that the save went through.
        std::printf("result=%d\n", dialog.result());
    }
    // The project lives on this function's stack, so the global pointer is cleared before it goes.
    WebProject::setCurrent(nullptr);
    // The exit code is 0 whether or not the save succeeded. It only tells that the child got this
    // far; the outcome is in the printed lines.
    return 0;
}

} // namespace

// The shop settings dialog: its general page, payments, order form fields,
// acceptance, and the settings saved as defaults.
class TestUIMarketOptions : public QObject, public MarketOptionsDialogFixture
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests as private slots and runs this one once, before the others.
    void initTestCase();

    void currencyList();
    void separatorLineChoosesTheEuro();
    void nothingSelectedAfterOpening();
    // A slot ending in _data fills a table of rows, and the slot of the same name without the
    // ending then runs once per row.
    void loadFromDefaultFollowsTheFile_data();
    void loadFromDefaultFollowsTheFile();
    void helpOpensTheShopTopic();

    void storedPaymentsComeFirst();
    void paypalWarningFollowsTheChosenCurrency_data();
    void paypalWarningFollowsTheChosenCurrency();
    void tickingPaypalChecksTheChosenCurrency();
    void storedCurrencyPaypalDroppedIsKept_data();
    void storedCurrencyPaypalDroppedIsKept();
    void openedAndAcceptedShopStaysAsStored_data();
    void openedAndAcceptedShopStaysAsStored();
    void pagseguroOnlyWithReals();
    void decimalSeparator_data();
    void decimalSeparator();
    void saleConditionLinkHasNoNoLink();
    void prefixFieldRefusesOtherCharacters();
    void acceptingStoresTheGeneralPage();
    void incompletePaymentIsEditedFirst_data();
    void incompletePaymentIsEditedFirst();
    void failedWriteKeepsTheDialogOpen();

    void defaultFormFields();
    void storedFormFields_data();
    void storedFormFields();
    void reAddedFieldIsNotMandatory();

    void englishTexts();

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
};

void TestUIMarketOptions::initTestCase()
{
    enterInstallation();
}

void TestUIMarketOptions::currencyList()
{
    // The site is declared before the dialog in these tests for two reasons: the dialog reads the
    // stored settings while it is constructed, and locals are destroyed in reverse order, so the
    // dialog goes first.
    SettingsSite site;
    UIMarketOptions dialog;
    QComboBox *currencies = dialog.ui.cbUsedCurrency;
    // Rows 0 to 2 hold the usual currencies and row 3 the separator line, which is why the loop
    // further down starts at row 4. Other tests here rely on row 3 being the separator.
    QCOMPARE(currencies->itemText(0), MarketOptions::currencyName("EUR") + " (EUR)");
    QCOMPARE(currencies->itemText(1), MarketOptions::currencyName("USD") + " (USD)");
    QCOMPARE(currencies->itemText(2), MarketOptions::currencyName("BRL") + " (BRL)");
    QCOMPARE(currencies->itemText(3), QStringLiteral("-----------"));
    // Below the line, every currency once, by name, the usual three again.
    QStringList texts;
    QStringList codes;
    // The visible name is used to check the order and the item data to check the codes, because
    // two currencies are told apart by code and not by name.
    for (int i = 4; i < currencies->count(); ++i) {
        texts << currencies->itemText(i);
        codes << currencies->itemData(i).toString();
    }
    QStringList sorted = texts;
    // The plain sort compares character codes, not the rules of a language. The list under test
    // must use the same order, in which an accented capital comes after Z.
    sorted.sort();
    QCOMPARE(texts, sorted);
    // removeDuplicates returns how many entries it dropped, so 0 means that each code occurs once
    // below the line. The copies in rows 0 to 2 were not collected.
    QCOMPARE(codes.removeDuplicates(), 0);
    // The three usual currencies must be present again below the line. "F CFA" shows that a code
    // may hold a blank and need not have three letters.
    for (const QString code : {"EUR", "USD", "BRL", "F CFA", "DZD"})
        QVERIFY2(codes.contains(code), qPrintable(code));
    // The page is looked up by object name. If it were not found, indexOf would give -1 and the
    // comparison would fail.
    QCOMPARE(dialog.ui.twPages->indexOf(dialog.findChild<QWidget *>("wTaxes")), 3);
    QCOMPARE(dialog.ui.twPages->tabText(3), QStringLiteral("Taxes"));
}

void TestUIMarketOptions::separatorLineChoosesTheEuro()
{
    // The stored currency is not the euro, so the euro seen later can only come from picking the
    // separator line.
    SettingsSite site([](MarketOptions &stored) { stored.currency_code = "USD"; });
    QVERIFY(site.written);
    UIMarketOptions dialog;
    QCOMPARE(dialog.ui.cbUsedCurrency->currentData().toString(), QStringLiteral("USD"));
    showOn(dialog, dialog.ui.wGeneral);
    // Row 3 is the separator, which stands for no currency. The dialog must then act as if the
    // euro had been chosen, both in the format it shows (0x20AC is the euro sign) and in the code
    // it saves.
    pick(dialog.ui.cbUsedCurrency, 3);
    QCOMPARE(dialog.selectedCurrencyFormat(), QString(QChar(0x20AC)));
    dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(site.stored().currency_code, QStringLiteral("EUR"));
    // Acceptance has to update the settings held in memory as well as the file.
    QCOMPARE(MarketOptions::options(nullptr)->currency_code, QStringLiteral("EUR"));
}

void TestUIMarketOptions::nothingSelectedAfterOpening()
{
    // The lists are filled on purpose. With empty lists, the remove, up and down buttons would
    // have nothing to act on anyway, and the test could not show that they wait for a selection.
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR", "DE"};
        stored.preferred_countries = QStringList{"US"};
        stored.list_type_payment = QStringList{"check"};
    });
    UIMarketOptions dialog;
    QList<QWidget *> buttons{dialog.ui.pbEditShipping, dialog.ui.pbDefaultCountry};
    for (int which : {0, 1, 2})
        buttons << dialog.ui.tplwTypesPayment->button(which);
    // These buttons are looked up by object name, since the page classes hold them and not the
    // dialog's own form. A wrong name puts a null pointer into the list, which the loop below
    // reports.
    for (const char *name : {"sbPCPriorityAdd", "sbPCPreferredAdd", "sbPCPriorityRemove",
                             "sbPCPriorityUp", "sbPCPriorityDown", "sbPCPreferredRemove",
                             "sbFormEntryAdd", "sbFormEntryRemove"})
        buttons << dialog.findChild<StylizedButton *>(name);
    // 2 buttons from the form, 3 from the payment list and 8 found by name make 13. Adding a name
    // above means raising this number.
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
    // Must come before the removal: if the path lay outside the test's own data folder, the test
    // would stop here instead of deleting a user's saved defaults.
    QVERIFY(path.startsWith(m_dir.filePath(QStringLiteral("data"))));
    // Clears what an earlier row or test may have left, so that the row alone decides whether the
    // file exists.
    QFile::remove(path);
    if (defaults)
        QVERIFY(MarketOptions().writeTo(path));
    SettingsSite site;
    // The button's state is checked straight after construction, so the defaults file has to be
    // written or removed before this line.
    UIMarketOptions dialog;
    QCOMPARE(dialog.ui.pbLoadDefault->isEnabled(), defaults);
    // A failing check returns early and skips this removal, which is why the tests that need the
    // file absent also remove it at their start.
    QFile::remove(path);
}

void TestUIMarketOptions::helpOpensTheShopTopic()
{
    SettingsSite site;
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    // The click runs inside the capture, so the help request is recorded and can be compared by
    // its file name alone.
    const ShownHelp help = ShownHelp::whileRunning(
        [&] { dialog.ui.dbbButtons->button(QDialogButtonBox::Help)->click(); });
    QCOMPARE(help.url.fileName(), QStringLiteral("ebusiness.html"));
    QVERIFY(dialog.isVisible());
}

void TestUIMarketOptions::storedPaymentsComeFirst()
{
    SettingsSite site([](MarketOptions &stored) {
        // "unknown" matches no payment type and must be dropped without leaving a gap: "paypal"
        // goes to row 0 and "check" to row 1, not 2. The order also differs from a plain
        // alphabetical one.
        stored.list_type_payment = QStringList{"paypal", "unknown", "check"};
    });
    UIMarketOptions dialog;
    QListWidget *list = dialog.ui.tplwTypesPayment->ui->lwAcceptedPayment;
    QCOMPARE(list->item(0)->text(), TypePaymentListWidget::paymentTypeLabel("paypal"));
    QCOMPARE(list->item(1)->text(), TypePaymentListWidget::paymentTypeLabel("check"));
    QCOMPARE(list->item(0)->checkState(), Qt::Checked);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    // The payments that were not stored follow the stored ones and start unticked.
    for (int row = 2; row < list->count(); ++row)
        QCOMPARE(list->item(row)->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList({"paypal", "check"}));
}

void TestUIMarketOptions::paypalWarningFollowsTheChosenCurrency_data()
{
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("warning");

    // The rows below rest on these two facts. Should the list of PayPal currencies change, the
    // failure shows up here and not as a puzzling result in a row.
    QVERIFY(!MarketOptions::paypalCurrencies().contains("RUB"));
    QVERIFY(MarketOptions::paypalCurrencies().contains("GBP"));
    const QString text = QStringLiteral("Paypal Payment is not available for currency ");
    QTest::newRow("PayPal, currency outside its list")
        << QStringList{"paypal"} << "RUB" << text + MarketOptions::currencySymbol("RUB");
    // An empty warning means that the label must be hidden; its text is then not compared.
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
    // isVisible is true only if the label's parents are shown as well, so the dialog must be open
    // on the page that holds the label.
    showOn(dialog, dialog.ui.wGeneral);
    QLabel *label = dialog.ui.label_paypal_not_available_wit_currency;
    // Before anything is picked, only the payments decide: the two PayPal rows start with the
    // warning, the cheque row without it.
    QCOMPARE(label->isVisible(), payments.contains("paypal"));
    // Picking is what moves the label. In the GBP row it must disappear, in the RUB row it must
    // stay and name the new currency.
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
    // With PayPal unticked the currency does not matter, so no warning may appear yet.
    pick(dialog.ui.cbUsedCurrency, currencyIndex(dialog.ui.cbUsedCurrency, "RUB"));
    QVERIFY(!label->isVisible());
    // Ticking must look at the currency now chosen, RUB, and not at the stored USD, which PayPal
    // takes.
    togglePayment(dialog.ui.tplwTypesPayment, "paypal");
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList{"paypal"});
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), "Paypal Payment is not available for currency "
                                + MarketOptions::currencySymbol("RUB"));
    // The second toggle unticks PayPal, and the warning has to go with it.
    togglePayment(dialog.ui.tplwTypesPayment, "paypal");
    QVERIFY(!label->isVisible());
}

void TestUIMarketOptions::storedCurrencyPaypalDroppedIsKept_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    // Offered no more, and offered as a currency PayPal does not take.
    QTest::newRow("quetzal") << "GTQ" << "GTQ (GTQ)";
    // A currency that the list no longer offers has no name to show, so its code stands in the
    // name's place: "NGN" gives "NGN (NGN)". The dinar row is still offered and keeps its name.
    QTest::newRow("naira") << "NGN" << "NGN (NGN)";
    QTest::newRow("Algerian dinar") << "DZD" << MarketOptions::currencyName("DZD") + " (DZD)";
}

void TestUIMarketOptions::storedCurrencyPaypalDroppedIsKept()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    // Both addresses are filled in so that the checks made on acceptance do not stop the save
    // before the currency is written.
    SettingsSite site([&](MarketOptions &stored) {
        stored.currency_code = code;
        stored.list_type_payment = QStringList{"paypal"};
        stored.email_paypal_account = "seller@example.com";
        stored.email_market_notification = "orders@example.com";
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    QCOMPARE(dialog.ui.cbUsedCurrency->currentData().toString(), code);
    QCOMPARE(dialog.ui.cbUsedCurrency->currentText(), text);
    QLabel *label = dialog.ui.label_paypal_not_available_wit_currency;
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), "Paypal Payment is not available for currency "
                                + MarketOptions::currencySymbol(code));
    // Runs the acceptance checks and writes the site's settings without closing the dialog. The
    // warning is advice only: it must neither block the save nor replace the currency.
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().currency_code, code);
}

// An owner who opens the dialog and presses OK changes nothing he
// stored, whatever the currency: one the list no longer offers, one
// PayPal does not take beside PayPal ticked, one of whole units.
void TestUIMarketOptions::openedAndAcceptedShopStaysAsStored_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("payments");
    const QStringList paypal{"paypal"};
    // Each code also serves as the name of its row, so a failure names the currency at once.
    for (const char *code : {"GTQ", "NGN", "TND", "DZD", "HKD", "TWD", "JPY", "BRL", "F CFA"})
        QTest::newRow(code) << code << paypal;
}

void TestUIMarketOptions::openedAndAcceptedShopStaysAsStored()
{
    QFETCH(QString, code);
    QFETCH(QStringList, payments);
    SettingsSite site([&](MarketOptions &stored) {
        stored.currency_code = code;
        stored.list_type_payment = payments;
        stored.email_paypal_account = "seller@example.com";
        stored.email_market_notification = "orders@example.com";
        // The form's basis: acceptance stores one.
        stored.shipping_mode = 1;
    });
    // The raw bytes are kept, since comparing single fields would miss a change in a field this
    // test does not name.
    QFile file(MarketOptions::settingsFilePath(&site.project));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    // The same QFile object is opened again after acceptance, and open() fails on a file that is
    // still open.
    file.close();
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    ModalDialogWatcher watcher;
    // No box is expected. The handler is there so that an unexpected one is closed instead of
    // blocking the run, and the check after the click then shows what it was.
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(watcher.seen(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(site.stored().currency_code, code);
    QCOMPARE(site.stored().list_type_payment, payments);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared as lists of lines, so that a failure reports the first line that differs instead of
    // two whole files.
    QCOMPARE(QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')),
             QString::fromUtf8(before).split(QLatin1Char('\n')));
}

void TestUIMarketOptions::pagseguroOnlyWithReals()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.currency_code = QStringLiteral("BRL");
        // "pagseguro" can be ticked here because the stored currency is BRL.
        stored.list_type_payment = QStringList{"pagseguro", "check"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    TypePaymentListWidget *payments = dialog.ui.tplwTypesPayment;
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList({"pagseguro", "check"}));
    // Leaving BRL must both disable the payment and take it out of the accepted ones:
    // {"pagseguro", "check"} becomes {"check"}.
    pick(dialog.ui.cbUsedCurrency, currencyIndex(dialog.ui.cbUsedCurrency, "USD"));
    QVERIFY(!payments->isPaymentEnabled("pagseguro"));
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList{"check"});
    // Back to reals: offered again, but left for the user to tick.
    pick(dialog.ui.cbUsedCurrency, currencyIndex(dialog.ui.cbUsedCurrency, "BRL"));
    QVERIFY(payments->isPaymentEnabled("pagseguro"));
    // Enabling the payment again does not bring back its tick, so the list is still {"check"}.
    QCOMPARE(dialog.acceptedPaymentTypes(), QStringList{"check"});
}

void TestUIMarketOptions::decimalSeparator_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("point") << "." << ".";
    QTest::newRow("comma") << "," << ",";
    // A symbol that is neither a point nor a comma falls back to the point, and the point is what
    // gets saved in its place.
    QTest::newRow("unknown") << ";" << ".";
}

void TestUIMarketOptions::decimalSeparator()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    SettingsSite site([&](MarketOptions &options) { options.currency_decimal_symbol = stored; });
    UIMarketOptions dialog;
    QCOMPARE(dialog.ui.cbCurrencyDecimalSymbol->currentText(), shown);
    // Saving without touching the box shows that the value on display is the one written: ";" in
    // the file becomes ".".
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
    // Runs while the click below is still waiting in the link dialog, which is the only time its
    // list of link types can be read. The results go out through the captured list.
    watcher.setHandler([&](QWidget *shown, const QString &) {
        auto *links = qobject_cast<TrelmLinkDialog *>(shown);
        if (!links)
            return false;
        auto *types = links->findChild<QComboBox *>("cb_type_link");
        // If the box is not found, the loop is skipped and the list stays empty, which the check
        // after the click catches.
        for (int i = 0; types && i < types->count(); ++i)
            kinds << types->itemText(i);
        links->reject();
        return true;
    });
    // Kept to show that a rejected link dialog changes nothing on the page.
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
    // Moves the cursor to the end without selecting, so that the keys are added after "ab" and do
    // not replace it.
    prefix->end(false);
    // "A" and the blank are dropped, "-c_" makes "ab-c_" with five characters, and "01234" fills
    // the field up to ten. The digits 5 to 9 no longer fit.
    QTest::keyClicks(prefix, "A -c_0123456789");
    // Upper case and the blank are refused, the eleventh character too.
    QCOMPARE(prefix->text(), QStringLiteral("ab-c_01234"));

    // Too short a prefix keeps the dialog open on the General page.
    prefix->setText(QStringLiteral("ab"));
    // Another page is brought forward first, otherwise the return to the General page could not be
    // seen.
    dialog.ui.twPages->setCurrentWidget(dialog.ui.tab);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    // setText does not go through the validator that filters typed keys, so the two-character
    // prefix reaches the acceptance check, which wants at least three.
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
        // No widget for this value is touched below, so it shows whether a save carries over the
        // settings the user left alone.
        stored.shipping_price = QStringList{"50=5"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wGeneral);
    togglePayment(dialog.ui.tplwTypesPayment, "paypal");
    dialog.ui.leEmailMarketNotification->setText("orders@example.com");
    dialog.ui.cbCopyToBuyer->setChecked(true);
    dialog.ui.leCommandNumberPrefix->setText("shop_1");
    // The entry is chosen by its data and not by its row, because the data is what gets stored.
    dialog.ui.cbWeightType->setCurrentIndex(dialog.ui.cbWeightType->findData(1));
    QVERIFY(dialog.saveOptions(QString()));
    // Read back from the site once, so that the checks below look at the same saved state.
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
    // The same dialog is used for a second acceptance: saveOptions leaves it usable, and this time
    // the emptied address must stop the save.
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QVERIFY(!dialog.saveOptions(QString()));
    QCOMPARE(watcher.seen().size(), 1);
    // The refused save must leave the address written by the first one.
    QCOMPARE(site.stored().email_market_notification, QStringLiteral("orders@example.com"));
}

void TestUIMarketOptions::incompletePaymentIsEditedFirst_data()
{
    QTest::addColumn<QString>("address");
    // The empty address stands for a user who closes the cheque dialog without filling it in.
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
    // Reads the hint in the cheque dialog, then either fills in the address and accepts, or
    // returns false so that the dialog ends without being accepted. Any other window gets its OK
    // pressed, but the count of windows below would reveal it.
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
    // With "1 Market Street" the cheque dialog is accepted, the save goes on and returns true.
    // With the empty address the dialog is cancelled and the whole save is given up.
    QCOMPARE(dialog.saveOptions(QString()), !address.isEmpty());
    // The cheque's own dialog opened at once, naming the missing address in
    // it: no box before it.
    QCOMPARE(watcher.seen().size(), 1);
    // The watcher's entries begin with the class name of the window, which shows that the
    // payment's own dialog came up and not a message box.
    QVERIFY(watcher.seen().at(0).startsWith("TypePayment_Check_Dialog"));
    QCOMPARE(said, QStringLiteral("Fill in the seller address: visitors who pay by cheque send "
                                  "their cheque there."));
    // The address must travel from the payment's dialog into the file in the same save; in the
    // cancelled row it stays empty.
    QCOMPARE(site.stored().seller_address, address);
}

void TestUIMarketOptions::failedWriteKeepsTheDialogOpen()
{
    SettingsSite site;
    UIMarketOptions dialog;
    // A folder where the file was: no user can write the settings there.
    const QString path = MarketOptions::settingsFilePath(&site.project);
    // The file has to go first, since a folder cannot be created under a name already taken by a
    // file.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    dialog.ui.dbbButtons->button(QDialogButtonBox::Ok)->click();
    // Exactly one box reports the failure, and the dialog must not be accepted after it, so the
    // user's entries are still there for another try.
    QCOMPARE(watcher.seen().size(), 1);
    QVERIFY(watcher.seen().first().contains("The shop settings could not be saved."));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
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
    // Grey marks the fixed fields, which cannot be taken out of the form.
    for (int row = 0; row < dialog.ui.lwFormEntries->count(); ++row)
        QCOMPARE(dialog.ui.lwFormEntries->item(row)->foreground().color(), QColor(Qt::gray));
    // No row is selected yet, so there is no field the mandatory box could apply to.
    QVERIFY(!dialog.ui.cbMandatoryFormEntry->isEnabled());
}

void TestUIMarketOptions::storedFormFields_data()
{
    // "stored" is what the file holds, "included" what the form list shows on opening, and "saved"
    // what is written once the address has been added where it was left out.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("included");
    QTest::addColumn<QStringList>("saved");

    // A stored list without the first name gets it back on opening, without any action by the
    // user.
    QTest::newRow("without firstname")
        << QStringList{"lastname", "address", "email"}
        << QStringList{"firstname", "lastname", "address", "email"}
        << QStringList{"firstname", "lastname", "address", "email"};
    // "shoe_size" is dropped, and the rest is shown in the dialog's own order, not the stored one.
    // The address is not put back by itself: it waits among the optional fields, and adding it
    // places it before "email".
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
    // Only the second row finds the address here; in the first it is already in the form and this
    // step is skipped.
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
    // Clicks the disabled button all the same, to show that the field stays even then.
    QTest::mouseClick(remove, Qt::LeftButton);
    QVERIFY(itemOfCode(dialog.ui.lwFormEntries, "address"));
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().list_form_fields, saved);
}

void TestUIMarketOptions::reAddedFieldIsNotMandatory()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.list_form_fields = QStringList{"firstname", "lastname", "address", "email"};
        // "phone" is marked mandatory although it is not in the form, which lets the test tell a
        // remembered mark from a new one.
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
    // The row moved to another list, so it has to be selected again before the mandatory box
    // refers to it. The same holds after each move below.
    selectCodes(dialog.ui.lwFormEntries, {"phone"});
    QVERIFY(dialog.ui.cbMandatoryFormEntry->isEnabled());
    QVERIFY(dialog.ui.cbMandatoryFormEntry->isChecked());
    // Taking a field out clears its mark. It came in mandatory the first time because of the
    // stored list; the second time it must not be.
    QTest::mouseClick(remove, Qt::LeftButton);
    selectCodes(dialog.ui.lwOptionalFormEntries, {"phone"});
    QTest::mouseClick(add, Qt::LeftButton);
    selectCodes(dialog.ui.lwFormEntries, {"phone"});
    QVERIFY(!dialog.ui.cbMandatoryFormEntry->isChecked());
    // The mandatory flag of firstname can change; the user's click sets it.
    selectCodes(dialog.ui.lwFormEntries, {"firstname"});
    QVERIFY(dialog.ui.cbMandatoryFormEntry->isEnabled());
    QVERIFY(!remove->isEnabled());
    // The first name was stored as mandatory, so one press of the space key clears its mark while
    // the field itself stays in the form.
    dialog.ui.cbMandatoryFormEntry->setFocus();
    QTest::keyClick(dialog.ui.cbMandatoryFormEntry, Qt::Key_Space);
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.list_form_fields,
             QStringList({"firstname", "lastname", "address", "phone", "email"}));
    // Of the stored "firstname", "email" and "phone", the first was unticked by key and the last
    // lost its mark on removal, which leaves "email".
    QCOMPARE(stored.list_mandatory_form_fields, QStringList{"email"});
}

void TestUIMarketOptions::englishTexts()
{
    // A local translator removes itself from the application when destroyed, so a check that fails
    // early does not leave the English texts installed for later tests.
    QTranslator english;
    QVERIFY(english.load(QString::fromUtf8(TestPaths::DatasDir)
                         + QStringLiteral("/languages/app_en.qm")));
    // Installed before the dialog is constructed, because the texts are looked up while its
    // widgets are being set up.
    QCoreApplication::installTranslator(&english);
    SettingsSite site([](MarketOptions &stored) {
        stored.list_type_payment = QStringList{"paypal"};
        stored.currency_code = QStringLiteral("RUB");
    });
    UIMarketOptions dialog;
    TabTaxes *taxes = taxesOf(dialog);
    QCOMPARE(taxes->ui->label_4->text(), QStringLiteral("Tax"));
    QCOMPARE(taxes->ui->pbEditTVA->toolTip(), QStringLiteral("Edit tax"));
    // Removing the translator makes Qt post a language change event to the windows. No event loop
    // runs here, so those events are delivered by hand before the texts are read again.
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
    // This wording comes from the translator, which is gone by now; the other tests see "Paypal
    // Payment is not available for currency" instead. Unlike the Taxes page, this label keeps the
    // text it was given earlier.
    QCOMPARE(dialog.ui.label_paypal_not_available_wit_currency->text(),
             "PayPal does not take payments in " + MarketOptions::currencySymbol("RUB"));
    QCOMPARE(dialog.findChild<StylizedButton *>("sbPCPriorityUp")->toolTip(),
             QStringLiteral("Move the selected entry up"));
    QCOMPARE(dialog.ui.lDefaultCountry->text(), QStringLiteral("Default country : None"));
}

// Acceptance

void TestUIMarketOptions::paypalCartAmongOthersNeedsTheNotificationAddress()
{
    // PayPal's native cart is on, but a second payment is accepted beside it, and that is enough
    // to make the notification address mandatory.
    SettingsSite site([](MarketOptions &stored) {
        stored.list_type_payment = QStringList{"paypal", "check"};
        stored.email_paypal_account = "seller@example.com";
        stored.use_native_paypal_cart = true;
        stored.seller_address = "1 Market Street";
        stored.email_market_notification.clear();
    });
    UIMarketOptions dialog;
    // Opened on the Shipping page, so that the jump to the General page, where the address is
    // entered, can be observed.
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
    // The count is still 1: the second save opened no further box.
    QCOMPARE(watcher.seen().size(), 1);
}

void TestUIMarketOptions::acceptedPrefixes_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("accepted");
    // The rows mark the limits: three characters is the shortest prefix accepted and ten the
    // longest, made of lower-case letters, digits, hyphen and underscore.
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
    // Set from code and not typed, so the characters the field refuses from the keyboard still
    // reach the check on acceptance.
    dialog.ui.leCommandNumberPrefix->setText(prefix);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    QCOMPARE(dialog.saveOptions(QString()), accepted);
    QCOMPARE(watcher.seen().size(), accepted ? 0 : 1);
    // "zu-" is the prefix a fresh site starts with, so finding it after a refused save means that
    // nothing was written.
    QCOMPARE(site.stored().prefix_order_number, accepted ? prefix : QStringLiteral("zu-"));
}

// Extra and default settings

void TestUIMarketOptions::saveAsDefaultEnablesLoading()
{
    const QString path = UIMarketOptions::defaultSettingsFilePath();
    // The button must start out disabled, so no defaults may be left from another test when the
    // dialog is constructed.
    QFile::remove(path);
    SettingsSite site([](MarketOptions &stored) {
        stored.pagseguro_security_token.setText(QStringLiteral("tok-SECRET-7"));
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab_2);
    QVERIFY(!dialog.ui.pbLoadDefault->isEnabled());
    // Typed into the dialog but not saved to the site. It shows that the defaults are taken from
    // the widgets and not from the stored settings.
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
    // Read into a separate object straight from the defaults file, which leaves the site's own
    // settings out of it.
    QVERIFY(defaults.readFrom(path));
    QCOMPARE(defaults.prefix_order_number, QStringLiteral("dflt"));
    // Saving defaults must not save the site as well: "dflt" is in the user's file only.
    QCOMPARE(site.stored().prefix_order_number, QStringLiteral("zu-"));
    // The payment token stays enciphered in the user's file too.
    QCOMPARE(defaults.pagseguro_security_token.text(), QStringLiteral("tok-SECRET-7"));
    // The token reads back correctly through text(), so the raw bytes are searched as well: the
    // clear text must not appear in them.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("tok-SECRET-7"));
    QFile::remove(path);
}

void TestUIMarketOptions::failingCheckSavesNoDefault()
{
    const QString path = UIMarketOptions::defaultSettingsFilePath();
    QFile::remove(path);
    // Promotional codes and PayPal's native cart exclude each other, so the acceptance check has
    // to fail. Saving defaults runs through that same check.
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
    // The file was removed at the start, so its absence shows that the check comes before any
    // writing. The load button follows and stays disabled.
    QVERIFY(!QFile::exists(path));
    QVERIFY(!dialog.ui.pbLoadDefault->isEnabled());
}

void TestUIMarketOptions::loadedDefaultsThenCancelLeaveTheSite()
{
    const QString path = UIMarketOptions::defaultSettingsFilePath();
    MarketOptions defaults;
    // Eleven characters, one more than can be typed into the field. Loading fills the field from
    // code, so the typing limit does not cut the text.
    defaults.prefix_order_number = "fromdefault";
    defaults.priority_countries = QStringList{"JP"};
    // Concerns another page than the prefix, so the test can tell whether loading refills the
    // Taxes page too.
    defaults.tva_type = QStringList{"JP=2"};
    QVERIFY(defaults.writeTo(path));
    SettingsSite site;
    QFile file(MarketOptions::settingsFilePath(&site.project));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Taken before the dialog is opened, for a comparison byte by byte after Cancel.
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
    // Loading defaults must change the dialog's own working state only. Once cancelled, the
    // settings held in memory still have the site's "zu-", not "fromdefault".
    QCOMPARE(MarketOptions::options(nullptr)->prefix_order_number, QStringLiteral("zu-"));
    QFile::remove(path);
}

void TestUIMarketOptions::missingDefaultsAreReported()
{
    const QString path = UIMarketOptions::defaultSettingsFilePath();
    // A readable file has to exist when the dialog is constructed, otherwise the load button would
    // be disabled from the start.
    QVERIFY(MarketOptions().writeTo(path));
    SettingsSite site;
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab_2);
    QVERIFY(dialog.ui.pbLoadDefault->isEnabled());
    // Damaged since the dialog opened.
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The elements are left open, so the text is not complete XML and reading it must fail.
    damaged.write("<MarketOptions><prefix_order_number>");
    damaged.close();
    // Typed by the user and not saved anywhere. A failed load must leave it alone, so reading has
    // to succeed before any widget is changed.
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
    // Done before the site is built, since its settings contain links.
    registerHyperLinkMetaTypes();
    SettingsSite site([](MarketOptions &stored) {
        stored.use_custom_payment_form_script = true;
        stored.custom_ayment_form_script = "<?php echo 1; ?>";
        stored.custom_payment_form_script_attached_files[0].setWebUrl("https://example.com/a");
        // Slots 0 and 2 are filled and slot 1 is left empty, which gives the gap that saving has
        // to close.
        stored.custom_payment_form_script_attached_files[2].setWebUrl("https://example.com/c");
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.tab_2);
    // -1 tells an editor that did not open apart from one that opened with an empty list.
    int shownLinks = -1;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *shown, const QString &) {
        auto *editor = qobject_cast<UIMarketPaymentFormEditor *>(shown);
        if (!editor)
            return false;
        shownLinks = editor->lwPaymentFormScriptLinks->count();
        // The editor is left without accepting, so the links move up through the dialog's own save
        // and not through an edit.
        editor->reject();
        return true;
    });
    QTest::mouseClick(dialog.ui.pbEditCustomPaymentForm, Qt::LeftButton);
    QCOMPARE(shownLinks, 2);
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.custom_payment_form_script_attached_files[0].trimmedUrl(),
             QStringLiteral("https://example.com/a"));
    // The link from slot 2 is now in slot 1, and the loop below checks that the slots after it are
    // empty, so no copy stays behind in the old place.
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
    // Captured by reference: setting it to false after the first click makes the handler only look
    // at the codes during the second opening.
    bool accept = true;
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *shown, const QString &) {
        auto *codes = qobject_cast<UIPromotionalCodesOptions *>(shown);
        if (!codes)
            return false;
        // Recorded before anything is edited, so each entry is what the dialog handed to the
        // editor.
        opened << codes->promotionalCodes();
        if (!accept)
            return false;
        // The code field edits the current row, so a row is chosen first. Only the name changes:
        // "ABC=5" becomes "SPRING=5".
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
    // The accepted edit is held by the settings dialog alone; the site gets it with the save
    // further down.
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
    // Truncates the file the site has just written. What replaces it breaks off inside an element,
    // as after an interrupted write.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<MarketOptions><prefix_order_number>mine");
    file.close();
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *shown, const QString &) {
        return ModalDialogWatcher::clickButton(shown, "OK");
    });
    UIMarketOptions dialog;
    // The damaged file was already read by the constructor, but the box has to wait until there is
    // a window to show it over.
    QVERIFY(watcher.seen().isEmpty());
    dialog.show();
    // The box appears from the event loop, after show() has returned, so the check is repeated
    // while events are processed.
    QTRY_COMPARE(watcher.seen().size(), 1);
    QVERIFY2(watcher.seen().first().contains("could not be read"),
             qPrintable(watcher.seen().first()));
    // The text read before the break, "mine", must not be used; the field shows the standard
    // "zu-".
    QCOMPARE(dialog.ui.leCommandNumberPrefix->text(), QStringLiteral("zu-"));
}

void TestUIMarketOptions::readOnlySiteFolderKeepsTheOldFile()
{
    // Root writes into any folder: OK is pressed by "nobody".
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Others may read and enter but not write, so the child can open the settings and yet create
    // or replace nothing in the folder.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // A temporary folder is open to its owner only, so the child could not even reach the two
    // folders inside without this.
    QVERIFY(QFile::setPermissions(dir.path(), readOnly | QFileDevice::WriteOwner));
    const QString folder = dir.filePath(QStringLiteral("site"));
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(home));
    // The child sets its home, configuration and data paths inside this folder, so it must be able
    // to write there. The site folder is not handed over.
    QVERIFY(UnprivilegedProcess::handOver(home));
    MarketOptions stored;
    stored.currency_code = QStringLiteral("EUR");
    stored.email_market_notification = QStringLiteral("shop@example.com");
    stored.prefix_order_number = QStringLiteral("mine");
    const QString path = folder + QStringLiteral("/market_settings.xml");
    // Written while the folder still allows it; the permissions are tightened only after the file
    // is in place and its content has been read.
    QVERIFY(stored.writeTo(path));
    // The settings hold a payment token: readable by their owner only, who
    // is the user that opens them.
    QVERIFY(UnprivilegedProcess::handOver(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QVERIFY(QFile::setPermissions(folder, readOnly));

    // Starts this same executable again under the other user, with the flag, the site folder and
    // the home folder as the arguments run_tst_uimarketoptions looks for.
    UnprivilegedProcess child;
    QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                      TestProgram::childArguments({QString::fromLatin1(SaveChildFlag), folder,
                                                   home})));
    // Write access comes back right after the child ends and before the checks, because a failed
    // check returns at once and the temporary folder could then not be emptied.
    QVERIFY(QFile::setPermissions(folder, readOnly | QFileDevice::WriteOwner));
    const QString output = QString::fromLocal8Bit(child.standardOutput());
    QVERIFY2(child.exitCode() == 0, child.standardError().constData());
    // The exit code alone does not tell whether the dialog closed; this line, printed by the
    // child, does.
    QVERIFY2(output.contains(QStringLiteral("result=0")), qPrintable(output));
    // The box names the file and the system's reason.
    const QString box = output.section(QStringLiteral("box="), 1).section(QLatin1Char('\n'), 0, 0);
    // The text between the first "box=" and the end of that line is cut at "|" into title, text
    // and informative text, in the order the child printed them.
    const QStringList parts = box.split(QLatin1Char('|'));
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0), QStringLiteral("The shop settings could not be saved."));
    QCOMPARE(parts.at(1), path);
    // The system words its reason differently from one place to another, so only its presence is
    // checked.
    QVERIFY2(!parts.at(2).isEmpty(), qPrintable(output));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A failed save must leave the previous file whole, byte for byte, and not emptied or half
    // written.
    QCOMPARE(file.readAll(), before);
}

static int run_tst_uimarketoptions(int argc, char *argv[])
{
    // Created ahead of the branch below, since both the tests and the child construct widgets.
    QApplication app(argc, argv);
    // Handled before Qt Test gets the arguments, as it would not know this flag. The count is
    // checked first because argv[1] to argv[3] are read.
    if (argc > 3 && std::strcmp(argv[1], SaveChildFlag) == 0)
        return saveAsChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestUIMarketOptions test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
// Takes the function above as the entry point. The moc output is included after it because the
// Q_OBJECT class is declared in a source file and not in a header.
QUILLORA_TEST_CLASS_MAIN(run_tst_uimarketoptions)
#include "tst_uimarketoptions.moc"
