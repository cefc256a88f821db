/*
 * Drives the UIChooseHost dialog as a user would, by clicking its group boxes, activating combo
 * rows and pressing its buttons, then checks the widgets and the host code it returns. The widgets
 * are found by object name, so renaming one in the dialog breaks these tests. Before the first
 * dialog is built, initTestCase puts a test catalogue into a temporary folder, makes that folder
 * the current one and installs a small translation. The interface language is shared through
 * ApplicationSettings and decides which country a new dialog preselects, so init resets it before
 * each test function and data row.
 */
#include "publishing/hosting/uichoosehost.h"

#include "model/settings/applicationsettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "support/hostchooserclicks.h"
#include "support/testprogram.h"
#include "support/translationfixture.h"

namespace {

// Gives the rows in display order, the placeholder included, so a comparison checks sorting as
// well as content.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Reads a model column that the combo does not display. In the provider list, column 1 holds the
// host codes and column 2 the sort keys.
QStringList itemCodes(const QComboBox *combo, int column)
{
    QStringList codes;
    for (int i = 0; i < combo->count(); ++i)
        codes << combo->model()->index(i, column).data().toString();
    return codes;
}

// The button stays owned by the dialog's button box, so the pointer is valid only as long as the
// chooser lives.
QPushButton *okButton(const QWidget &chooser)
{
    return chooser.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
        ->button(QDialogButtonBox::Ok);
}

// Appears in this raw form because the translation installed for these tests holds a single
// message, the name of "aol.us".
const QString Placeholder = QStringLiteral("combo_box_select your Internet host");

} // namespace

class TestUIChooseHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void newDialog();
    void countries();
    void preselection_data();
    void preselection();
    void providersOfACountry_data();
    void providersOfACountry();
    void sortKeys();
    void modesExcludeEachOther();
    void manualThenAutomaticDisablesOk();
    void result_data();
    void result();

private:
    // Holds the catalogue and serves as the current directory during the tests, so it has to last
    // as long as the test object.
    QTemporaryDir m_dir;
    // A member rather than a local of initTestCase, because a QTranslator is uninstalled when it
    // is destroyed.
    QTranslator m_translator;
};

// The steps depend on each other: the folders must exist before the copy, and the translation
// source must be complete before it is built and loaded. A failing QVERIFY here makes Qt Test skip
// the test functions.
void TestUIChooseHost::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("datas/products")));
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/hostcountries.xml"),
                        m_dir.filePath(QStringLiteral("datas/products/host_config.xml"))));
    // The catalogue lies at datas/products below the temporary folder, so that folder must be the
    // current one for a relative path to reach it.
    QVERIFY(QDir::setCurrent(m_dir.path()));

    // The provider of "aol.us" is shown, and sorted, under its translated name.
    const QString ts = m_dir.filePath(QStringLiteral("chooser.ts"));
    QFile source(ts);
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                 "<TS version=\"2.1\" language=\"en\"><context><name>UIChooseHost</name>"
                 "<message><source>Display name aol.us</source>"
                 "<translation>America Online</translation></message>"
                 "</context></TS>\n");
    // Closing flushes the buffered text. Without it, the build step that follows could read an
    // incomplete file.
    source.close();
    const QString qm = m_dir.filePath(QStringLiteral("chooser.qm"));
    QVERIFY(TranslationFixture::build(ts, qm));
    QVERIFY(m_translator.load(qm));
    QCoreApplication::installTranslator(&m_translator);
}

void TestUIChooseHost::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

// Needed because preselection and result leave another language behind. sortKeys, for one, looks
// for "alpha canada", which is missing from the list that French preselects.
void TestUIChooseHost::init()
{
    ApplicationSettings::instance().setApplicationLanguage(QStringLiteral("en"));
}

// Passing the known code "zeta" changes nothing that is checked here: neither mode is ticked and
// the code returned is still null.
void TestUIChooseHost::newDialog()
{
    UIChooseHost chooser(nullptr, QStringLiteral("zeta"));
    auto *automatic = chooser.findChild<QGroupBox *>(QStringLiteral("gbAutomatic"));
    auto *manual = chooser.findChild<QGroupBox *>(QStringLiteral("gbManual"));
    auto *buttons = chooser.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
    // Both modes are off only at the start. Once one has been ticked, unticking it ticks the
    // other, as modesExcludeEachOther shows.
    QVERIFY(!automatic->isChecked());
    QVERIFY(!manual->isChecked());
    QVERIFY(!chooser.findChild<QComboBox *>(QStringLiteral("cbProviders"))->isEnabled());
    QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(buttons->button(QDialogButtonBox::Cancel)->isEnabled());
    QVERIFY(buttons->button(QDialogButtonBox::Help));
    QVERIFY(chooser.hostCode().isNull());
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Choose a host"));
    // Not resizable.
    QCOMPARE(chooser.minimumSize(), chooser.maximumSize());
}

// The order checked here matters beyond this test, since providersOfACountry_data picks its
// countries by index: 3 is the empty code, 4 is " be" and 5 is "us".
void TestUIChooseHost::countries()
{
    UIChooseHost chooser(nullptr, QString());
    auto *countries = chooser.findChild<QComboBox *>(QStringLiteral("cbCountries"));
    QStringList codes;
    for (int i = 0; i < countries->count(); ++i)
        codes << countries->itemData(i).toString();
    // In order of first appearance; "all" names the first entry; a provider
    // naming no country gives one empty entry; blanks are kept; a disabled
    // provider adds nothing.
    QCOMPARE(codes, QStringList({"all", "fr", "ca", "", " be", "us"}));
    QCOMPARE(countries->itemText(0), QStringLiteral("Display all hosts"));
    // The empty code has no name to show, so its row is blank but still present and selectable.
    QVERIFY(countries->itemText(3).isEmpty());
    QVERIFY(!countries->itemText(1).isEmpty());
    QCOMPARE(countries->itemText(1), QStringLiteral("France"));
    // With its leading blank the code is not turned into a country name, unlike "fr", which
    // becomes "France". The code itself is shown instead, blank included.
    QCOMPARE(countries->itemText(4), QStringLiteral(" be"));
}

void TestUIChooseHost::preselection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("providers");
    QTest::newRow("fr") << "fr" << "fr"
                        << QStringList{Placeholder, "Beta both", "Zeta France", "omni"};
    // German stands for the languages without a rule of their own in this test and ends up at
    // "ca". "Beta both" and "omni" appear in both rows, so a provider can be listed under several
    // countries.
    QTest::newRow("any other") << "de" << "ca"
                               << QStringList{Placeholder, "Belgium host", "Beta both",
                                              "alpha canada", "omni"};
}

void TestUIChooseHost::preselection()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QStringList, providers);
    // Must come before the chooser is built, since the preselected country is checked without any
    // further action on the dialog.
    ApplicationSettings::instance().setApplicationLanguage(language);
    UIChooseHost chooser(nullptr, QString());
    auto *countries = chooser.findChild<QComboBox *>(QStringLiteral("cbCountries"));
    QCOMPARE(countries->currentData().toString(), country);
    auto *list = chooser.findChild<QComboBox *>(QStringLiteral("cbProviders"));
    QCOMPARE(itemTexts(list), providers);
    // The preselection concerns the country alone. The provider list stays on the placeholder, so
    // the user still has to pick a host.
    QCOMPARE(list->currentIndex(), 0);
}

// The two lists run in parallel: the code at a position belongs to the provider named at the same
// position. The placeholder comes first and has an empty code.
void TestUIChooseHost::providersOfACountry_data()
{
    QTest::addColumn<int>("countryIndex");
    QTest::addColumn<QStringList>("providers");
    QTest::addColumn<QStringList>("codes");
    // Under every country: each enabled provider naming one, but never the
    // retired one; upper case sorts before lower case.
    QTest::newRow("all") << 0
                         << QStringList{Placeholder,    "America Online", "Belgium host",
                                        "Beta both",    "Zeta France",    "alpha canada",
                                        "omni"}
                         << QStringList{"", "aol.us", "belgium", "beta", "zeta", "alpha", "omni"};
    // No country is named by this entry, and "omni" is the one provider left. It is also expected
    // under every other country tested here.
    QTest::newRow("empty code") << 3 << QStringList{Placeholder, "omni"}
                                << QStringList{"", "omni"};
    // "Belgium host" is found under the code " be" with its blank, so the code must not be trimmed
    // on one side only, in the country list or in the filter.
    QTest::newRow("leading blank") << 4 << QStringList{Placeholder, "Belgium host", "omni"}
                                   << QStringList{"", "belgium", "omni"};
    // Index 5 is "us". "America Online" is the translated name, while the code column still gives
    // "aol.us", so translation affects the display and the order but not the result.
    QTest::newRow("retired provider's country")
        << 5 << QStringList{Placeholder, "America Online", "omni"}
        << QStringList{"", "aol.us", "omni"};
}

void TestUIChooseHost::providersOfACountry()
{
    QFETCH(int, countryIndex);
    QFETCH(QStringList, providers);
    QFETCH(QStringList, codes);
    UIChooseHost chooser(nullptr, QString());
    chooser.show();
    // Ticked first because the provider combo of a new chooser is disabled until the automatic
    // mode is chosen.
    QVERIFY(HostChooserClicks::clickGroupBox(&chooser, QStringLiteral("gbAutomatic")));
    auto *countries = chooser.findChild<QComboBox *>(QStringLiteral("cbCountries"));
    // The row is chosen by its text, so the index is turned into a text first. For index 3 that
    // text is empty.
    QVERIFY(HostChooserClicks::activate(&chooser, QStringLiteral("cbCountries"),
                                        countries->itemText(countryIndex)));
    auto *list = chooser.findChild<QComboBox *>(QStringLiteral("cbProviders"));
    QCOMPARE(itemTexts(list), providers);
    QCOMPARE(itemCodes(list, 1), codes);
}

// A key is a digit, an underscore and the shown name. The placeholder's "0_" sorts before "4_alpha
// canada" whatever the names are, which keeps the placeholder on top of the list.
void TestUIChooseHost::sortKeys()
{
    UIChooseHost chooser(nullptr, QString());
    auto *list = chooser.findChild<QComboBox *>(QStringLiteral("cbProviders"));
    const QStringList keys = itemCodes(list, 2);
    QCOMPARE(keys.first(), QStringLiteral("0_") + Placeholder);
    QVERIFY(keys.contains(QStringLiteral("4_alpha canada")));
    // The three columns are the shown text, the host code and the sort key.
    QCOMPARE(list->model()->columnCount(), 3);
}

// Clicks the same box twice. The first click ticks manual, which needs no further choice, so OK is
// enabled at once. The second unticks it and so ticks automatic, where no provider has been picked
// yet and OK is disabled again.
void TestUIChooseHost::modesExcludeEachOther()
{
    UIChooseHost chooser(nullptr, QString());
    chooser.show();
    auto *automatic = chooser.findChild<QGroupBox *>(QStringLiteral("gbAutomatic"));
    auto *manual = chooser.findChild<QGroupBox *>(QStringLiteral("gbManual"));
    QPushButton *ok = okButton(chooser);

    QVERIFY(HostChooserClicks::clickGroupBox(&chooser, QStringLiteral("gbManual")));
    QVERIFY(manual->isChecked());
    QVERIFY(!automatic->isChecked());
    QVERIFY(ok->isEnabled());
    // Unticking one ticks the other.
    QVERIFY(HostChooserClicks::clickGroupBox(&chooser, QStringLiteral("gbManual")));
    QVERIFY(!manual->isChecked());
    QVERIFY(automatic->isChecked());
    QVERIFY(!ok->isEnabled());
}

// OK follows the last provider activated since the automatic mode was entered, not the row on
// display. Going to manual and back keeps "Beta both" visible but forgets that it was chosen.
void TestUIChooseHost::manualThenAutomaticDisablesOk()
{
    UIChooseHost chooser(nullptr, QString());
    chooser.show();
    QPushButton *ok = okButton(chooser);
    QVERIFY(HostChooserClicks::clickGroupBox(&chooser, QStringLiteral("gbAutomatic")));
    QVERIFY(HostChooserClicks::activate(&chooser, QStringLiteral("cbProviders"), "Beta both"));
    QVERIFY(ok->isEnabled());
    QVERIFY(HostChooserClicks::clickGroupBox(&chooser, QStringLiteral("gbManual")));
    QVERIFY(ok->isEnabled());
    QVERIFY(HostChooserClicks::clickGroupBox(&chooser, QStringLiteral("gbAutomatic")));
    QCOMPARE(chooser.findChild<QComboBox *>(QStringLiteral("cbProviders"))->currentText(),
             QStringLiteral("Beta both"));
    QVERIFY(!ok->isEnabled());
    // The same row activated again enables it.
    QVERIFY(HostChooserClicks::activate(&chooser, QStringLiteral("cbProviders"), "Beta both"));
    QVERIFY(ok->isEnabled());
}

// Each row is a script of user actions, with the dialog result and host code expected after the
// last one. An empty expected code stands for a null one.
void TestUIChooseHost::result_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("hostCode");
    // Steps: "auto", "manual", a provider's name, "OK" or "Cancel".
    QTest::newRow("provider") << QStringList{"auto", "Beta both", "OK"} << int(QDialog::Accepted)
                              << "beta";
    // Goes back to the placeholder twice and through manual once before picking "Zeta France".
    // None of the earlier choices, "omni", "Beta both" or manual, may show up in the final code.
    QTest::newRow("placeholder keeps the last provider")
        << QStringList{"auto", "omni", Placeholder, "Beta both", Placeholder, "manual", "auto",
                       "Zeta France", "OK"}
        << int(QDialog::Accepted) << "zeta";
    // "custom" is the code for manual configuration. It replaces "omni", which was picked before
    // the mode changed.
    QTest::newRow("manual after a provider") << QStringList{"auto", "omni", "manual", "OK"}
                                             << int(QDialog::Accepted) << "custom";
    // Cancelling drops the provider already picked, so the caller gets a null code and not "omni".
    QTest::newRow("cancel after a provider") << QStringList{"auto", "omni", "Cancel"}
                                             << int(QDialog::Rejected) << "";
}

void TestUIChooseHost::result()
{
    QFETCH(QStringList, steps);
    QFETCH(int, result);
    QFETCH(QString, hostCode);
    // French preselects "fr", whose list holds "Beta both", "omni" and "Zeta France". The scripts
    // use all three without changing the country, and "Zeta France" is not in the list shown for
    // "ca".
    ApplicationSettings::instance().setApplicationLanguage(QStringLiteral("fr"));
    UIChooseHost chooser(nullptr, QStringLiteral("alpha"));
    chooser.show();
    auto *buttons = chooser.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
    // QVERIFY expands to a single statement, so it can stand in these branches without braces. A
    // step that fails leaves the test function at once, and the remaining steps are not run.
    for (const QString &step : steps) {
        if (step == QLatin1String("auto"))
            QVERIFY(HostChooserClicks::clickGroupBox(&chooser, QStringLiteral("gbAutomatic")));
        else if (step == QLatin1String("manual"))
            QVERIFY(HostChooserClicks::clickGroupBox(&chooser, QStringLiteral("gbManual")));
        else if (step == QLatin1String("OK"))
            buttons->button(QDialogButtonBox::Ok)->click();
        else if (step == QLatin1String("Cancel"))
            buttons->button(QDialogButtonBox::Cancel)->click();
        else
            QVERIFY2(HostChooserClicks::activate(&chooser, QStringLiteral("cbProviders"), step),
                     qPrintable(step));
    }
    QCOMPARE(chooser.result(), result);
    QCOMPARE(chooser.hostCode(), hostCode);
    // Checked apart because QCOMPARE treats a null and an empty QString as equal. A caller can
    // rely on isNull to tell that no host was chosen.
    QCOMPARE(chooser.hostCode().isNull(), hostCode.isEmpty());
}

QUILLORA_TEST_MAIN(TestUIChooseHost)
#include "tst_uichoosehost.moc"
