/*
 * Checks what shop settings a site ends up with: the defaults when nothing is stored, the values
 * read from "market_settings.xml" in its root folder, and the rules for currencies and countries.
 * ShopSite lays out a temporary site, MarketOptions::options() gives the settings of its project,
 * and the tests compare the parsed fields. The currency tests need no site and work on a bare
 * MarketOptions. Functions ending in _data supply the rows for the test of the same name.
 */
#include "app/dialogs/languagesupport.h"
#include "market/options/marketoptions.h"
#include "model/site/webproject.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A site in its own folder whose "market_settings.xml" holds settings
// (no file for empty settings).
struct ShopSite
{
    // The settings file is written during construction, so it is in place before a test first asks
    // for the options of the project.
    explicit ShopSite(const QByteArray &settings = QByteArray())
    {
        // QTemporaryDir::path() has no trailing slash; the root folder is passed with one.
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
        if (!settings.isEmpty())
            written = TestFiles::writeText(
                dir.filePath(QStringLiteral("market_settings.xml")),
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MarketOptions>" + settings
                    + "</MarketOptions>\n");
    }

    // Declared before project, so the folder is created first and removed last, after the project
    // that points to it is gone.
    QTemporaryDir dir;
    WebProject project;
    // Stays true when no file was asked for. Tests that pass settings check it first, so that a
    // failed write does not look like a parsing error.
    bool written = true;
};

} // namespace

class tst_MarketOptions : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        ShopSite site;
        const MarketOptions *options = MarketOptions::options(&site.project);
        QVERIFY(options);
        QCOMPARE(options->priorityCountries(), (QStringList{"FR", "US", "CA"}));
        QVERIFY(options->preferredCountries().isEmpty());
        const QStringList fields{"firstname", "lastname", "address", "email"};
        QCOMPARE(options->list_form_fields, fields);
        // By default each field of the form is also mandatory: both lists hold the same four
        // names.
        QCOMPARE(options->list_mandatory_form_fields, fields);
        QVERIFY(options->use_native_paypal_cart);
        QVERIFY(!options->use_promo_codes);
        QVERIFY(!options->use_extra_shipping);
        QCOMPARE(options->currency_decimal_symbol, QStringLiteral("."));
        QCOMPARE(options->prefix_order_number, QStringLiteral("zu-"));
        // The raw field is read on purpose. currencyCode() would settle a default from the
        // interface language, and this shows that loading alone does not.
        QVERIFY(options->currency_code.isEmpty());
    }

    void storedSettingsRead()
    {
        ShopSite site(
            "<tva val=\"FR|BE=20;DE=19\"/><global_tva_type val=\"1\"/>"
            "<shipping_extra_countries val=\"FR|DE=50=4:100=2\"/>"
            "<shipping_price val=\"100=5;200=3\"/><shipping_mode val=\"1\"/>"
            "<use_progressive_shipping val=\"true\"/>"
            "<priority_countries val=\"BE\"/><preferred_countries val=\"FR;DE\"/>"
            "<currency_code val=\"  EUR \"/><currency_decimal_symbol val=\",\"/>"
            "<list_type_payment val=\"paypal;check;custom_script_1\"/>"
            "<use_promo_codes val=\"1\"/><list_promotional_codes val=\"SUMMER=10%\"/>"
            "<list_form_fields val=\"\"/>"
            "<custom_script_1><type_label val=\"custom_name\"/>"
            "<custom_label val=\"Gift card\"/></custom_script_1>"
            "<custom_script_2><type_label val=\"BVR\"/></custom_script_2>");
        QVERIFY(site.written);
        MarketOptions *options = MarketOptions::options(&site.project);
        // A stored list is split at ";" and nowhere else: "FR|BE=20;DE=19" gives the two entries
        // "FR|BE=20" and "DE=19", with "|" and "=" left inside them. The same holds for ":" in the
        // shipping entry below.
        QCOMPARE(options->tva, (QStringList{"FR|BE=20", "DE=19"}));
        QCOMPARE(options->global_tva_type, 1);
        QCOMPARE(options->shipping_extra_countries, QStringList{"FR|DE=50=4:100=2"});
        QCOMPARE(options->shipping_price, (QStringList{"100=5", "200=3"}));
        QCOMPARE(options->priorityCountries(), QStringList{"BE"});
        QCOMPARE(options->preferredCountries(), (QStringList{"FR", "DE"}));
        // Stored as "  EUR "; the blanks around the code are gone when it is returned.
        QCOMPARE(options->currencyCode(), QStringLiteral("EUR"));
        QCOMPARE(options->currency_decimal_symbol, QStringLiteral(","));
        // Stored as "1", which reads as true. The default is false, so the value can come only
        // from the file.
        QVERIFY(options->use_promo_codes);
        QCOMPARE(options->list_promotional_codes, QStringList{"SUMMER=10%"});
        // An empty stored list stays empty: the defaults do not come back.
        QVERIFY(options->list_form_fields.isEmpty());
        // Script 0 has no element in the file, so its key is empty. Script 1 has the type
        // "custom_name", which makes its own label "Gift card" the key. Script 2 has another type,
        // "BVR", which is itself the key.
        QCOMPARE(options->custom_scripts[0].labelKey(), QString());
        QCOMPARE(options->custom_scripts[1].labelKey(), QStringLiteral("Gift card"));
        QCOMPARE(options->custom_scripts[2].labelKey(), QStringLiteral("BVR"));
    }

    // When use_progressive_shipping is not stored, it follows shipping_mode: mode 2 switches it on
    // and mode 0 leaves it off. A stored value wins, so mode 2 with "false" gives false.
    void progressiveShippingOfOlderFiles_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("progressive");

        QTest::newRow("older file with a mode") << QByteArray("<shipping_mode val=\"2\"/>") << true;
        QTest::newRow("older file without a mode")
            << QByteArray("<shipping_mode val=\"0\"/>") << false;
        QTest::newRow("switched off")
            << QByteArray("<shipping_mode val=\"2\"/><use_progressive_shipping val=\"false\"/>")
            << false;
    }

    void progressiveShippingOfOlderFiles()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, progressive);
        ShopSite site(settings);
        QVERIFY(site.written);
        QCOMPARE(MarketOptions::options(&site.project)->use_progressive_shipping, progressive);
    }

    void defaultCurrency_data()
    {
        QTest::addColumn<QString>("interfaceLanguage");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");

        QTest::newRow("French interface") << "fr" << "" << "EUR";
        QTest::newRow("German interface") << "de" << "" << "EUR";
        QTest::newRow("English interface") << "en" << "" << "USD";
        // A stored code takes precedence over the interface language: French alone would give EUR.
        QTest::newRow("stored code kept") << "fr" << "BRL" << "BRL";
    }

    void defaultCurrency()
    {
        QFETCH(QString, interfaceLanguage);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // The interface language is shared by the whole process. It is put back before the first
        // QCOMPARE, because a failed check returns at once and would leave the changed language to
        // the tests that follow.
        const QString language = LanguageSupport::currentLanguage();
        LanguageSupport::setCurrentLanguage(interfaceLanguage);
        MarketOptions options;
        options.setCurrencyCode(stored);
        // Has to be called while the tested language is set: with an empty stored code, this call
        // chooses the default.
        const QString code = options.currencyCode();
        LanguageSupport::setCurrentLanguage(language);
        QCOMPARE(code, expected);
        // The default is stored: a later change of language keeps it.
        QCOMPARE(options.currencyCode(), expected);
    }

    void currencyPattern_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pattern");

        // Given by code point, so the comparison does not depend on the encoding the source is
        // read in.
        QTest::newRow("euro") << "EUR" << QString(QChar(0x20AC));
        QTest::newRow("dollar") << "USD" << "$";
        QTest::newRow("pound") << "GBP" << QString(QChar(0xA3));
        QTest::newRow("real") << "BRL" << "R$";
        QTest::newRow("Canadian dollar") << "CAD" << "$ CA";
        QTest::newRow("Australian dollar") << "AUD" << "AU$";
        QTest::newRow("naira") << "NGN" << "Naira";
        // Where there is no separate sign to show, the code itself is the pattern. A known
        // currency such as XPF and an unknown code such as XYZ end up the same way.
        QTest::newRow("own sign: code") << "XPF" << "XPF";
        QTest::newRow("unknown code") << "XYZ" << "XYZ";
    }

    void currencyPattern()
    {
        QFETCH(QString, code);
        QFETCH(QString, pattern);
        MarketOptions options;
        options.setCurrencyCode(code);
        QCOMPARE(options.currencyPattern(), pattern);
    }

    void paypalCurrencies()
    {
        const QStringList codes = MarketOptions::paypalCurrencies();
        // Pins the size of the list, so adding or dropping a currency must be followed here.
        QCOMPARE(codes.size(), 25);
        QVERIFY(codes.contains(QStringLiteral("EUR")));
        QVERIFY(codes.contains(QStringLiteral("BRL")));
        // XPF can be set as the currency of a shop, as currencyPattern() shows, but is not among
        // the PayPal ones. The codes are in upper case and contains() is case-sensitive, hence the
        // check on "eur".
        QVERIFY(!codes.contains(QStringLiteral("XPF")));
        QVERIFY(!codes.contains(QStringLiteral("eur")));
    }

    void allCountryCodes()
    {
        QCOMPARE(MarketOptions::allCountryCodes(), LanguageSupport::countryCodes());
    }
};

// Runs without a GUI application, so no test in this class may create a widget.
QTEST_GUILESS_MAIN(tst_MarketOptions)
#include "tst_marketoptions.moc"
