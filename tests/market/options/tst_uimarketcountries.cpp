/*
 * Opens the shop settings dialog on prepared options, works its country, shipping and tax lists,
 * and checks the widgets and what gets stored. The usual path is that SettingsSite runs a lambda
 * to fill the stored MarketOptions, UIMarketOptions is built on them, the widgets are driven,
 * saveOptions writes back and site.stored() gives the result. The site has to come before the
 * dialog, which shows the stored values as soon as it is built. Clicks that open a modal dialog
 * need a live answer object, which replies to it and records what it saw. Rows are mostly
 * addressed by country code, so the tests do not depend on their position.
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

using Steps = ProgressiveValuePairList;

// Answers the extra shipping dialog with steps (and remembers the steps it
// was opened with); question boxes get answer.
struct ExtraShippingAnswer
{
    ExtraShippingAnswer(const Steps &steps, const QString &answer = QStringLiteral("Yes"))
    {
        // The capture copies steps and answer but holds this as a pointer, so the handler writes
        // into the members of this very object. It has to stay alive and in place while a dialog
        // may open.
        watcher.setHandler([=](QWidget *shown, const QString &) {
            if (auto *edit = qobject_cast<UIExtraShippingEdit *>(shown)) {
                // Read before setValues replaces them further down, so opened holds what the
                // dialog started with and not the answer.
                opened = edit->values();
                units = edit->ui.pveValues->settings().thresholdUnit;
                title = edit->windowTitle();
                edit->ui.pveValues->setValues(steps);
                edit->accept();
                return true;
            }
            // Whatever is not the extra shipping dialog is taken for a question box and gets the
            // button named by answer.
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
                // With -1 the row the dialog opened with stays current.
                if (row >= 0)
                    tax->ui.lwTypes->setCurrentRow(row);
                // The rate is entered whatever the row. noTaxDropsTheCountry uses this: it passes
                // row 0 with a rate of 50 and expects no rate to be stored for the country.
                tax->ui.dsbPersoTVA->setValue(rate);
                tax->accept();
                return true;
            }
            return ModalDialogWatcher::clickButton(shown, answer);
        });
    }
    ModalDialogWatcher watcher;
    // Stays -1 until a tax dialog has been answered, so a test that compares it with a real type
    // also proves that the dialog opened.
    int openedType = -1;
};

} // namespace

// The shop settings dialog's countries: those the shop sells to, and the
// shipping steps and tax rates of each.
class TestUIMarketCountries : public QObject, public MarketOptionsDialogFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the test functions, so enterInstallation has run by the
    // time the first dialog is built.
    void initTestCase();

    void addingCountries();
    void preferredCountriesStayAlphabetical();
    void deleteKeyRemovesPriorityCountries();
    void defaultCountry();
    void movingPriorityCountries_data();
    void movingPriorityCountries();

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
};

void TestUIMarketCountries::initTestCase()
{
    enterInstallation();
}

void TestUIMarketCountries::addingCountries()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wPreferredCountries);
    auto *add = dialog.findChild<StylizedButton *>("sbPCPriorityAdd");
    // FR is already a priority country. The button is enabled all the same, and the click must not
    // add a second FR.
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

void TestUIMarketCountries::preferredCountriesStayAlphabetical()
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
    // Comparing with a sorted copy of the shown names checks the order without writing out country
    // names, which vary with the language.
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
    QCOMPARE(names.size(), 4);
    // The country in both lists counts once, in its priority place.
    QCOMPARE(dialog.shopCountryCodes().first(), QStringLiteral("US"));
    QCOMPARE(dialog.shopCountryCodes().count("US"), 1);
    QVERIFY(dialog.saveOptions(QString()));
    // Only the view is alphabetical. The stored list keeps the old codes in their old order, JP
    // then BE, and appends the new ones as they were chosen, US then FR.
    QCOMPARE(site.stored().preferred_countries, QStringList({"JP", "BE", "US", "FR"}));
}

void TestUIMarketCountries::deleteKeyRemovesPriorityCountries()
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
    // The key pressed in the full list must not act on the priority list either, so both lists are
    // checked.
    QCOMPARE(codesOf(priority), QStringList({"FR", "CA"}));
}

void TestUIMarketCountries::defaultCountry()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR"};
        stored.preferred_countries = QStringList{"US"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wPreferredCountries);
    selectCodes(dialog.ui.lwPCPriority, {"FR"});
    // FR was selected first. Choosing US in the other list clears that selection, which leaves the
    // button a single candidate, US.
    selectCodes(dialog.ui.lwPCPreferred, {"US"});
    // The list chosen last decides.
    QVERIFY(dialog.ui.lwPCPriority->selectedItems().isEmpty());
    QTest::mouseClick(dialog.ui.pbDefaultCountry, Qt::LeftButton);
    QCOMPARE(dialog.ui.lDefaultCountry->text(),
             "Default selected country : <b>"
                 + LanguageSupport::countryName("US", dialog.currentLanguage()) + "</b>");
    QVERIFY(dialog.ui.pbResetDefaultCountry->isEnabled());
    // Resetting also disables the reset button, since no default is left to clear.
    QTest::mouseClick(dialog.ui.pbResetDefaultCountry, Qt::LeftButton);
    QCOMPARE(dialog.ui.lDefaultCountry->text(), QStringLiteral("Default selected country : None"));
    QVERIFY(!dialog.ui.pbResetDefaultCountry->isEnabled());
}

void TestUIMarketCountries::movingPriorityCountries_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("last up") << QStringList{"CA"} << true << true
                             << QStringList({"FR", "CA", "US"});
    QTest::newRow("first down") << QStringList{"FR"} << false << true
                                << QStringList({"US", "FR", "CA"});
    // FR is at the top and cannot rise, so the whole move is refused: CA stays last as well,
    // although it has room above it.
    QTest::newRow("first and last up") << QStringList({"FR", "CA"}) << true << false
                                       << QStringList({"FR", "US", "CA"});
    QTest::newRow("last down") << QStringList{"CA"} << false << false
                               << QStringList({"FR", "US", "CA"});
}

void TestUIMarketCountries::movingPriorityCountries()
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
    // A disabled button ignores clicks, so for those rows the slot is called by name. This shows
    // that the slot itself leaves the order alone and does not depend on the button's state.
    if (enabled)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QMetaObject::invokeMethod(&dialog, up ? "onPCPriorityUp" : "onPCPriorityDown");
    QCOMPARE(codesOf(priority), order);
    // The selection has to travel with the moved rows, so that a repeated click would go on moving
    // the same countries. Both lists are sorted first because only the set of codes matters here,
    // not the order selectedItems returns.
    QStringList stillSelected;
    for (const QListWidgetItem *item : priority->selectedItems())
        stillSelected << item->data(Qt::UserRole).toString();
    stillSelected.sort();
    selected.sort();
    QCOMPARE(stillSelected, selected);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().priority_countries, order);
}

// Shipping

void TestUIMarketCountries::storedModeZeroKeepsThePriceBasis()
{
    // Saving writes 1 for the price basis and 2 for weight. A stored 0 is neither, so the dialog
    // falls back to price and saves 1, even though the user changed nothing.
    SettingsSite site([](MarketOptions &stored) { stored.shipping_mode = 0; });
    UIMarketOptions dialog;
    QVERIFY(dialog.ui.rbShippingPrice->isChecked());
    QCOMPARE(dialog.ui.swShipping->currentWidget(), dialog.ui.pveShippingPrice);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().shipping_mode, 1);
}

void TestUIMarketCountries::weightBasisShowsWeightSteps_data()
{
    QTest::addColumn<int>("weightType");
    QTest::addColumn<QString>("unit");
    QTest::newRow("kilogram") << 0 << "Kg";
    QTest::newRow("pound") << 1 << "Lb";
}

void TestUIMarketCountries::weightBasisShowsWeightSteps()
{
    QFETCH(int, weightType);
    QFETCH(QString, unit);
    SettingsSite site([&](MarketOptions &stored) {
        stored.shipping_mode = 2;
        stored.weight_type = weightType;
        stored.use_extra_shipping = true;
        stored.priority_countries = QStringList{"FR"};
        // An entry reads as code, threshold, amount, and each basis has its own list. On the price
        // basis FR pays 9 above 0 euros; on the weight basis it pays 4 above 1.5 Kg or Lb. The
        // different numbers show which list a row was built from.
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
    // Switching to the price basis changes what the rows show, but the weight steps must survive
    // the save untouched.
    QCOMPARE(stored.shipping_extra_weight_countries, QStringList{"FR=1.5=4"});
    QCOMPARE(stored.weight_type, weightType);
}

void TestUIMarketCountries::countryRowShowsItsSteps_data()
{
    const QString euro(QChar(0x20AC));
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no steps") << QStringList() << QString();
    // Codes are joined by a bar and steps by a colon, so "DE|FR=100=2:0=5" gives both countries
    // two steps. The row lists them by rising threshold, 0 before 100, whatever their stored
    // order.
    QTest::newRow("two steps, one group")
        << QStringList{"DE|FR=100=2:0=5"}
        << " (>0 " + euro + " = 5 " + euro + " ; >100 " + euro + " = 2 " + euro + ")";
    // Two steps are still written out, as above; three are shortened to a star.
    QTest::newRow("three steps") << QStringList{"FR=0=5:50=3:100=1"} << " (*)";
    // FR stands in two groups here. The later one replaces the earlier, so the row shows its
    // single step and not the star that three steps would give.
    QTest::newRow("the last group counts") << QStringList{"FR=0=5:50=3:100=1", "FR=0=1"}
                                           << " (>0 " + euro + " = 1 " + euro + ")";
    // A group that names countries but has no steps is shown as one step of 0 above 0, unlike a
    // country in no group, whose row is the bare name.
    QTest::newRow("group without steps") << QStringList{"FR|DE"}
                                         << " (>0 " + euro + " = 0 " + euro + ")";
}

void TestUIMarketCountries::countryRowShowsItsSteps()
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

void TestUIMarketCountries::equalStepsAreStoredAsOneGroup()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.shipping_mode = 1;
        stored.use_extra_shipping = true;
        stored.priority_countries = QStringList{"IT", "ES", "DE"};
        stored.shipping_extra_countries = QStringList{"DE=0=1"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wShipping);
    // With no country selected there is nothing to edit, so the button is off until the selection
    // below.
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
    // IT and ES got the same steps in one edit and share a group. Its codes are sorted, ES before
    // IT, although both the shop list and the selection had IT first, and its steps are sorted
    // too, 0 before 50. DE has other steps and keeps its own group.
    QCOMPARE(site.stored().shipping_extra_countries,
             QStringList({"DE=0=1", "ES|IT=0=5:50=2.5"}));
    QVERIFY(site.stored().use_extra_shipping);
}

void TestUIMarketCountries::differentStepsAskFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("no") << "No" << QStringList{"DE=0=7"};
    // Saying yes gives both countries the new step, so the 7 of DE is gone and one group remains.
    // Saying no leaves the stored list as it was.
    QTest::newRow("yes") << "Yes" << QStringList{"DE|ES=0=5"};
}

void TestUIMarketCountries::differentStepsAskFirst()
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
    // ES has no steps and DE has one, so the question comes first. With "No" it is the only dialog
    // seen; with "Yes" the step dialog follows and makes two.
    QCOMPARE(edit.watcher.seen().size(), answer == "Yes" ? 2 : 1);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().shipping_extra_countries, saved);
}

void TestUIMarketCountries::emptyExtraStepsRemoveTheGroup()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.shipping_mode = 2;
        stored.use_extra_shipping = true;
        stored.priority_countries = QStringList{"FR", "DE"};
        stored.shipping_extra_weight_countries = QStringList{"DE|FR=0=5"};
    });
    UIMarketOptions dialog;
    showOn(dialog, dialog.ui.wShipping);
    // This one answer serves both edits below, so the watcher's count runs on from 1 to 2.
    ExtraShippingAnswer answer(Steps{});
    // A double click edits the country clicked.
    QListWidget *list = dialog.ui.lwShippingCountries;
    // visualItemRect gives viewport coordinates, which is why the mouse events go to the viewport
    // and not to the list itself.
    const QPoint france = list->visualItemRect(itemOfCode(list, "FR")).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, france);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, france);
    QCOMPARE(answer.watcher.seen().size(), 1);
    // FR opens with the steps of its group and is answered with none. It then leaves the group, so
    // "DE|FR=0=5" is saved as "DE=0=5" and DE keeps its steps.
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
    // DE was the last member, so the group disappears as a whole; no entry with a code but no
    // steps is left behind.
    QCOMPARE(site.stored().shipping_extra_weight_countries, QStringList());
}

void TestUIMarketCountries::currencyChangeUpdatesEveryUnit()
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
    // If the two symbols were equal, the checks below would pass even though no unit had changed.
    QVERIFY(pound != QString(QChar(0x20AC)));
    QCOMPARE(dialog.ui.pveShippingPrice->settings().thresholdUnit, pound);
    QCOMPARE(dialog.ui.pveShippingPrice->settings().valueUnit, pound);
    QCOMPARE(dialog.ui.pveShippingWeight->settings().valueUnit, pound);
    // The threshold of a weight step is a weight and only its amount is money, so a new currency
    // must leave this unit alone.
    QCOMPARE(dialog.ui.pveShippingWeight->settings().thresholdUnit, QStringLiteral("Kg"));
    QCOMPARE(rowOf(dialog.ui.lwShippingCountries, "FR"),
             nameOf("FR") + " (>0 " + pound + " = 5 " + pound + ")");
    // The entry is looked up by its data, where 1 stands for pounds, so its position in the box
    // does not matter.
    dialog.ui.cbWeightType->setCurrentIndex(dialog.ui.cbWeightType->findData(1));
    QCOMPARE(dialog.ui.pveShippingWeight->settings().thresholdUnit, QStringLiteral("Lb"));
}

void TestUIMarketCountries::stepsKeepTheirDigits()
{
    SettingsSite site([](MarketOptions &stored) {
        // The amount 12345.67 has seven significant digits. QString::number keeps six by default
        // and would turn it into 12345.7, so the digits here show that nothing is rounded on the
        // way in or out.
        stored.shipping_price = QStringList{"100=12345.67", "0=9.99"};
    });
    UIMarketOptions dialog;
    QCOMPARE(dialog.ui.pveShippingPrice->values(), Steps({{0, 9.99}, {100, 12345.67}}));
    // The order has to be numeric. Compared as text, "10" would come before "2.5", but 2.5 is
    // expected first.
    dialog.ui.pveShippingWeight->setValues({{10, 2.5}, {2.5, 10}});
    QVERIFY(dialog.saveOptions(QString()));
    const MarketOptions stored = site.stored();
    QCOMPARE(stored.shipping_price, QStringList({"0=9.99", "100=12345.67"}));
    QCOMPARE(stored.shipping_weight, QStringList({"2.5=10", "10=2.5"}));
}

// Taxes

void TestUIMarketCountries::storedTaxesComeBackEqual()
{
    // Type and rate are stored apart and grouped apart: DE, FR and MC share type 1, yet DE has the
    // rate 19 and the other two 19.6. CH has type 2 and no rate, so its row shows the default tax
    // and no percentage.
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
    // MC has no row to be read back from, so the lists can only come back equal if the save keeps
    // entries of countries outside the shop.
    QCOMPARE(stored.tva_type, types);
    QCOMPARE(stored.tva, rates);
    QCOMPARE(stored.global_tva_type, 2);
}

void TestUIMarketCountries::taxRatesGroup_data()
{
    QTest::addColumn<double>("second");
    QTest::addColumn<QStringList>("rates");
    QTest::newRow("equal rates") << 20.0 << QStringList{"DE|FR=20"};
    QTest::newRow("different rates") << 20.5 << QStringList({"DE=20", "FR=20.5"});
}

void TestUIMarketCountries::taxRatesGroup()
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
    // The two countries are edited one at a time, and the save joins them by value: 20 for both
    // gives "DE|FR=20", while 20 and 20.5 give two entries. The type is 1 for both, so it is one
    // group in either case.
    for (const auto &edit : {qMakePair(QStringLiteral("DE"), 20.0), qMakePair(QStringLiteral("FR"), second)}) {
        selectCodes(list, {edit.first});
        QVERIFY(taxes->ui->pbEditTVA->isEnabled());
        // Created anew in each pass, so the count of dialogs seen starts from zero for each
        // country.
        TaxAnswer answer(1, edit.second);
        QTest::mouseClick(taxes->ui->pbEditTVA, Qt::LeftButton);
        QCOMPARE(answer.watcher.seen().size(), 1);
        // After an edit the button is off again, so the next country has to be selected before
        // another click.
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

void TestUIMarketCountries::noTaxDropsTheCountry()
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
    // Row 0 stands for no tax, and the 50 that comes with it must have no effect.
    TaxAnswer answer(0, 50);
    QTest::mouseClick(taxes->ui->pbEditTVA, Qt::LeftButton);
    // The dialog opened with the stored type of FR, not with a default.
    QCOMPARE(answer.openedType, 1);
    QCOMPARE(rowOf(taxes->ui->lwTVACountries, "FR"), nameOf("FR"));
    QVERIFY(dialog.saveOptions(QString()));
    // FR leaves both the type group and the rate group, while DE keeps its type and its 19.6.
    QCOMPARE(site.stored().tva_type, QStringList{"DE=1"});
    QCOMPARE(site.stored().tva, QStringList{"DE=19.6"});
}

void TestUIMarketCountries::differentTaxesAskFirst()
{
    SettingsSite site([](MarketOptions &stored) {
        stored.priority_countries = QStringList{"FR", "DE"};
        stored.tva_type = QStringList{"DE|FR=1"};
        // Both countries have type 1, so it is the differing rates, 19 and 19.6, that bring up the
        // question.
        stored.tva = QStringList{"DE=19", "FR=19.6"};
    });
    UIMarketOptions dialog;
    TabTaxes *taxes = taxesOf(dialog);
    showOn(dialog, taxes);
    selectCodes(taxes->ui->lwTVACountries, {"FR", "DE"});
    {
        // The block ends the life of this answer and its watcher before the second answer, which
        // says yes, is set up.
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
    // This time the question is followed by the tax dialog, hence two. Both countries then have
    // the rate 7 and are saved as one entry.
    QCOMPARE(answer.watcher.seen().size(), 2);
    QVERIFY(dialog.saveOptions(QString()));
    QCOMPARE(site.stored().tva, QStringList({"DE|FR=7"}));
}

void TestUIMarketCountries::taxListFollowsTheShopCountries()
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
    // The tax and shipping lists lose DE as soon as it is removed, before anything is saved.
    QVERIFY(!itemOfCode(taxList, "DE"));
    QVERIFY(!itemOfCode(dialog.ui.lwShippingCountries, "DE"));
    QVERIFY(dialog.saveOptions(QString()));
    // Only the rows go. The tax type of DE stays stored, just as MC keeps its entry in
    // storedTaxesComeBackEqual.
    QCOMPARE(site.stored().tva_type, QStringList{"DE=2"});
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
QUILLORA_TEST_MAIN(TestUIMarketCountries)
#include "tst_uimarketcountries.moc"
