/*
 * Checks a shop's settings: how they are read from a site's market_settings.xml, given defaults,
 * shared, written back, and turned into country lists, currencies and price texts. Tests that need
 * a site build a ShopSite and ask MarketOptions::options for the shared instance; the others work
 * on a MarketOptions of their own. That shared instance and the interface language belong to the
 * whole process, so asking for another site changes what the instance holds, and tests that change
 * the language set the old one again. Worker threads take a sharedCopy instead of the shared
 * instance.
 */
#include "core/language/languagesupport.h"
#include "model/market/marketoptions.h"
#include "model/resources/filereference.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QtTest>

namespace {

// A site in its own folder whose "market_settings.xml" holds settings
// (no file for empty settings).
struct ShopSite
{
    // Takes only the child elements; the XML declaration and the MarketOptions root are added
    // around them. Without settings no file is written, and the site then counts as a shop not
    // stored yet. The project is given its folder but is not loaded.
    explicit ShopSite(const QByteArray &settings = QByteArray())
    {
        // QTemporaryDir gives its path without a closing slash, so one is added.
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
        if (!settings.isEmpty())
            written = TestFiles::writeText(
                dir.filePath(QStringLiteral("market_settings.xml")),
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MarketOptions>" + settings
                    + "</MarketOptions>\n");
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("market_settings.xml")); }

    // The settings file as it stands on disk.
    QByteArray storedText() const
    {
        // A file that is missing or cannot be opened reads as empty bytes, not as a failure.
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the project and so destroyed after it: the folder is still there while the
    // project is torn down.
    QTemporaryDir dir;
    WebProject project;
    // Stays true when no file was asked for. A test that passes settings can check it, so that a
    // failed write is not mistaken for a shop without a file.
    bool written = true;
};

// A record written and read back.
MarketOptions reopened(const MarketOptions &options)
{
    // The copy starts from a fresh record, so a field the writer left out comes back with its
    // default. A round trip therefore proves something only for values that differ from the
    // default.
    MarketOptions copy;
    copy.fromXmlString(options.toXmlString(QStringLiteral("MarketOptions"), true),
                       QStringLiteral("MarketOptions"));
    return copy;
}

// Builds the kind of link that isFileLink recognises, with the file name as its address.
HyperLink fileLink(const QString &name)
{
    HyperLink link;
    link.setTypeValue(HyperLink::FileLink);
    link.setUrl(name);
    return link;
}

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
        QVERIFY(options->preferredCountries().isEmpty());
        // One list serves both comparisons: every field shown by default is also mandatory by
        // default.
        const QStringList fields{"firstname", "lastname", "address", "email"};
        QCOMPARE(options->list_form_fields, fields);
        QCOMPARE(options->list_mandatory_form_fields, fields);
        QVERIFY(options->use_native_paypal_cart);
        QVERIFY(!options->use_promo_codes);
        QVERIFY(!options->use_extra_shipping);
        // damagedFileIsKept uses this prefix to recognise a record that holds the defaults.
        QCOMPARE(options->prefix_order_number, QStringLiteral("zu-"));
    }

    void newShopStartsFromTheSite_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("separator");
        // The language's own country, where it names one: Portugal for
        // Portuguese, whatever the locale database puts first.
        QTest::newRow("Portuguese first")
            << QStringList{"pt", "en"} << QStringList{"PT"} << "EUR" << ",";
        // The same two languages as the row above in the other order, which shows that only the
        // first one counts.
        QTest::newRow("English first")
            << QStringList{"en", "pt"} << QStringList{"US"} << "USD" << ".";
        QTest::newRow("a site without languages, in English")
            << QStringList{"en"} << QStringList{"US"} << "USD" << ".";
        QTest::newRow("French") << QStringList{"fr", "en"} << QStringList{"FR"} << "EUR" << ",";
        QTest::newRow("German") << QStringList{"de"} << QStringList{"DE"} << "EUR" << ",";
        QTest::newRow("Spanish") << QStringList{"es", "en"} << QStringList{"ES"} << "EUR" << ",";
        QTest::newRow("Japanese") << QStringList{"ja"} << QStringList{"JP"} << "JPY" << ".";
        // The code names its own territory, and that decides over the language: plain German gives
        // Germany and the euro, this one Switzerland, the franc and a point.
        QTest::newRow("Swiss German") << QStringList{"de_CH"} << QStringList{"CH"} << "CHF" << ".";
        // A currency the shop does not offer: the default of a shop without
        // one, from the interface's English.
        QTest::newRow("Korean") << QStringList{"ko"} << QStringList{"KR"} << "USD" << ".";
        // No locale at all: no country either, so every country.
        QTest::newRow("Tahitian") << QStringList{"ty"} << QStringList() << "USD" << ".";
    }

    // A new shop (no settings file) starts as the site's first language is
    // usually sold in, on the GUI thread and on a worker alike: that
    // currency and decimal separator, and that country listed first and
    // alone sold to until the owner chooses.
    void newShopStartsFromTheSite()
    {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, first);
        QFETCH(QString, currency);
        QFETCH(QString, separator);
        const QString interface = LanguageSupport::currentLanguage();
        // An English interface makes USD the fallback, which the Korean and Tahitian rows rely on.
        LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
        // A site of one language writes its messages in it.
        SiteLanguageSettings settings;
        settings.setMultilanguage(languages.size() > 1);
        settings.setLanguages(languages);
        ShopSite site;
        ShopSite other;
        for (WebProject *project : {&site.project, &other.project}) {
            project->setLanguageSettings(settings);
            // With a single language the multilanguage setting is off, so the message language is
            // set as well and both name the same language.
            if (languages.size() == 1)
                project->generalSettings()->setDefaultMessageLanguage(languages.first());
        }
        MarketOptions *options = MarketOptions::options(&site.project);
        // Asked while the interface is still English: a shop without a currency takes its default
        // at this call.
        const QString code = options->currencyCode();
        MarketOptions copied;
        // The worker gets a second new site, so it has to work out the defaults itself instead of
        // receiving what the GUI thread has already found for the first one.
        WebProject *project = &other.project;
        QThread *worker =
            QThread::create([project, &copied] { copied = MarketOptions::sharedCopy(project); });
        worker->start();
        // The record filled by the worker is read only after this wait, so it needs no lock.
        const bool ended = worker->wait(30000);
        delete worker;
        LanguageSupport::setCurrentLanguage(interface);
        // Checked only now because QVERIFY leaves the function: a failure before the language was
        // put back would carry English into the tests that follow.
        QVERIFY(ended);
        for (MarketOptions *shop : {options, &copied}) {
            QCOMPARE(shop->priorityCountries(), first);
            // The sold-to list stays empty; the one country offered at checkout comes from the
            // list of countries shown first.
            QVERIFY(shop->preferredCountries().isEmpty());
            QCOMPARE(shop->currency_decimal_symbol, separator);
            // With both country lists empty every country is offered, which is what the Tahitian
            // row expects.
            QCOMPARE(shop->checkoutCountryCodes(),
                     first.isEmpty() ? MarketOptions::allCountryCodes() : first);
        }
        QCOMPARE(code, currency);
        QCOMPARE(copied.currencyCode(), currency);
        // Nothing is stored until the owner saves.
        QVERIFY(!QFileInfo::exists(site.settingsPath()));
    }

    // A stored shop keeps its countries, currency and separator whatever
    // the site's language, and so does an older file that stores none of
    // them (it had the defaults of its day).
    void storedShopKeepsWhatItHolds_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("separator");
        QTest::newRow("stored")
            << QByteArray("<priority_countries val=\"FR;US;CA\"/><preferred_countries val=\"\"/>"
                          "<currency_code val=\"USD\"/><currency_decimal_symbol val=\".\"/>")
            << QStringList{"FR", "US", "CA"} << "USD" << ".";
        // A list stored empty is not the same as a list not stored: this shop keeps no countries,
        // while the older file in the next row, which lacks the element, gets FR, US and CA.
        QTest::newRow("stored empty")
            << QByteArray("<priority_countries val=\"\"/><currency_code val=\"GBP\"/>")
            << QStringList() << "GBP" << ".";
        QTest::newRow("older file") << QByteArray("<list_type_payment val=\"check\"/>")
                                    << QStringList{"FR", "US", "CA"} << "USD" << ".";
    }

    void storedShopKeepsWhatItHolds()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, first);
        QFETCH(QString, currency);
        QFETCH(QString, separator);
        const QString interface = LanguageSupport::currentLanguage();
        LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
        ShopSite site(stored);
        QVERIFY(site.written);
        SiteLanguageSettings settings;
        settings.setMultilanguage(true);
        // For a new shop, Portuguese first would mean PT, EUR and a comma. None of the rows
        // expects any of these, so each comparison shows that the file decides and not the site.
        settings.setLanguages({QStringLiteral("pt"), QStringLiteral("en")});
        site.project.setLanguageSettings(settings);
        MarketOptions *options = MarketOptions::options(&site.project);
        const QString code = options->currencyCode();
        LanguageSupport::setCurrentLanguage(interface);
        QCOMPARE(options->priorityCountries(), first);
        QCOMPARE(code, currency);
        QCOMPARE(options->currency_decimal_symbol, separator);
    }

    // A shop not stored yet follows the site's first language as the owner
    // sets the site's languages; once saved it keeps what it holds.
    void unsavedNewShopFollowsTheSiteLanguage()
    {
        ShopSite site;
        // No language has been set on this site yet, and the shop starts out as an English one.
        QCOMPARE(MarketOptions::options(&site.project)->priorityCountries(), QStringList{"US"});
        SiteLanguageSettings settings;
        settings.setMultilanguage(true);
        settings.setLanguages({QStringLiteral("pt"), QStringLiteral("en")});
        site.project.setLanguageSettings(settings);
        // Asked for again after the change of languages, since this is the call that has to
        // deliver the new defaults.
        MarketOptions *options = MarketOptions::options(&site.project);
        QCOMPARE(options->priorityCountries(), QStringList{"PT"});
        QCOMPARE(options->currencyCode(), QStringLiteral("EUR"));
        QCOMPARE(options->currency_decimal_symbol, QStringLiteral(","));
        // save takes no project: it writes the shared instance, so options must have been called
        // for this site before. From here on a settings file exists.
        QVERIFY(MarketOptions::save());
        // English first would give an unsaved shop US and USD. PT and EUR have to stay now that
        // the shop is stored.
        settings.setLanguages({QStringLiteral("en"), QStringLiteral("pt")});
        site.project.setLanguageSettings(settings);
        options = MarketOptions::options(&site.project);
        QCOMPARE(options->priorityCountries(), QStringList{"PT"});
        QCOMPARE(options->currencyCode(), QStringLiteral("EUR"));
    }

    void checkoutCountries_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("soldTo");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("both empty") << QStringList() << QStringList()
                                    << MarketOptions::allCountryCodes();
        // What a shop that names only those has always offered.
        QTest::newRow("listed first only") << QStringList{"FR", "US", "CA"} << QStringList()
                                           << QStringList{"FR", "US", "CA"};
        QTest::newRow("sold-to only") << QStringList() << QStringList{"DE", "FR"}
                                      << QStringList{"DE", "FR"};
        // GB stands in both lists, so it moves to the front, and PT, ES and CH follow in the order
        // they had.
        QTest::newRow("one listed first among those sold to")
            << QStringList{"GB"} << QStringList{"PT", "ES", "GB", "CH"}
            << QStringList{"GB", "PT", "ES", "CH"};
        // Listing first orders what is offered; it adds nothing.
        QTest::newRow("listed first, sold to others")
            << QStringList{"FR", "US", "CA"} << QStringList{"PT", "ES", "GB", "CH"}
            << QStringList{"PT", "ES", "GB", "CH"};
        QStringList irelandFirst = MarketOptions::allCountryCodes();
        // IE is taken out before it is put in front, so the expected list names it once.
        irelandFirst.removeAll(QStringLiteral("IE"));
        irelandFirst.prepend(QStringLiteral("IE"));
        QTest::newRow("every country, one first")
            << QStringList{"IE"} << MarketOptions::allCountryCodes() << irelandFirst;
        // Empty codes and repeats are dropped from both lists. PT is not among the countries sold
        // to, so being listed first does not bring it in, and only ES remains.
        QTest::newRow("blanks and repeats") << QStringList{"PT", "", "PT"}
                                            << QStringList{"ES", "", "ES"} << QStringList{"ES"};
    }

    void checkoutCountries()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, soldTo);
        QFETCH(QStringList, offered);
        MarketOptions options;
        options.setPriorityCountries(first);
        options.setPreferredCountries(soldTo);
        QCOMPARE(options.checkoutCountryCodes(), offered);
        // soldCountryCodes must name the same countries, but its order is not part of the rule, so
        // both lists are sorted before they are compared.
        QStringList sold = options.soldCountryCodes();
        sold.sort();
        QStringList expected = offered;
        expected.sort();
        QCOMPARE(sold, expected);
    }

    void storedSettingsRead()
    {
        // Semicolons separate the items of a list. The other signs inside an item, as in FR|BE=20,
        // belong to that item and are not split here.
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
        // The semicolon makes two entries out of FR|BE=20;DE=19, and the first keeps its pair of
        // countries together.
        QCOMPARE(options->tva, (QStringList{"FR|BE=20", "DE=19"}));
        QCOMPARE(options->global_tva_type, 1);
        QCOMPARE(options->shipping_extra_countries, QStringList{"FR|DE=50=4:100=2"});
        QCOMPARE(options->shipping_price, (QStringList{"100=5", "200=3"}));
        QCOMPARE(options->priorityCountries(), QStringList{"BE"});
        QCOMPARE(options->preferredCountries(), (QStringList{"FR", "DE"}));
        // The stored code has spaces around it, and currencyCode gives it without them.
        QCOMPARE(options->currencyCode(), QStringLiteral("EUR"));
        QCOMPARE(options->currency_decimal_symbol, QStringLiteral(","));
        // Stored as 1, while another switch in the same file is stored as true.
        QVERIFY(options->use_promo_codes);
        QCOMPARE(options->list_promotional_codes, QStringList{"SUMMER=10%"});
        // An empty stored list stays empty: the defaults do not come back.
        QVERIFY(options->list_form_fields.isEmpty());
        // Three cases of labelKey: a script with nothing stored gives an empty text, the type
        // custom_name gives the owner's own label, and another type label such as BVR is returned
        // as it is.
        QCOMPARE(options->custom_scripts[0].labelKey(), QString());
        QCOMPARE(options->custom_scripts[1].labelKey(), QStringLiteral("Gift card"));
        QCOMPARE(options->custom_scripts[2].labelKey(), QStringLiteral("BVR"));
    }

    void progressiveShippingOfOlderFiles_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("progressive");

        // A file without the use_progressive_shipping element takes the switch from its shipping
        // mode: mode 2 turns it on and mode 0 leaves it off. Once the element is there it decides,
        // so a stored false holds even with mode 2.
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
        // An empty site language or stored code means that none is set. The expected code then
        // comes from the site's language if that calls for the euro, and otherwise from the
        // interface.
        QTest::addColumn<QString>("interfaceLanguage");
        QTest::addColumn<QString>("siteLanguage");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");

        QTest::newRow("French interface") << "fr" << "" << "" << "EUR";
        QTest::newRow("German interface") << "de" << "" << "" << "EUR";
        QTest::newRow("English interface") << "en" << "" << "" << "USD";
        QTest::newRow("stored code kept") << "fr" << "fr" << "BRL" << "BRL";
        // The site's first language chooses first.
        QTest::newRow("French site, English interface") << "en" << "fr" << "" << "EUR";
        QTest::newRow("Italian site, English interface") << "en" << "it" << "" << "EUR";
        QTest::newRow("English site, English interface") << "en" << "en" << "" << "USD";
        // The site's English does not settle the currency, so the German interface does and the
        // result is the euro.
        QTest::newRow("English site, German interface") << "de" << "en" << "" << "EUR";
        // Portuguese is first of all Brazil's: not a euro language.
        QTest::newRow("Portuguese site, English interface") << "en" << "pt" << "" << "USD";
    }

    // Covers the default chosen inside a record that belongs to no site. It goes by language
    // alone, which is why Portuguese gives USD here, while a new shop on a Portuguese site goes by
    // its country and gets EUR.
    void defaultCurrency()
    {
        QFETCH(QString, interfaceLanguage);
        QFETCH(QString, siteLanguage);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const QString language = LanguageSupport::currentLanguage();
        LanguageSupport::setCurrentLanguage(interfaceLanguage);
        MarketOptions options;
        options.setSiteLanguage(siteLanguage);
        // An empty code leaves the currency open, so the next call of currencyCode has to choose
        // one.
        options.setCurrencyCode(stored);
        const QString code = options.currencyCode();
        // The language is put back before currencyCode is called a second time, so that call has
        // to answer from the stored choice and not from the interface of the moment.
        LanguageSupport::setCurrentLanguage(language);
        QCOMPARE(code, expected);
        // The default is stored: a later change of language keeps it.
        QCOMPARE(options.currencyCode(), expected);
    }

    // Neither site has a settings file. With the interface in English, French first must give EUR
    // and English first USD, and the shared instance and sharedCopy have to reach their defaults
    // by the same rule.
    void siteLanguageChoosesTheDefault()
    {
        const QString language = LanguageSupport::currentLanguage();
        LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
        ShopSite site;
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        site.project.setLanguageSettings(languages);
        const QString shared = MarketOptions::options(&site.project)->currencyCode();
        ShopSite other;
        languages.setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
        other.project.setLanguageSettings(languages);
        const QString copied = MarketOptions::sharedCopy(&other.project).currencyCode();
        LanguageSupport::setCurrentLanguage(language);
        QCOMPARE(shared, QStringLiteral("EUR"));
        QCOMPARE(copied, QStringLiteral("USD"));
    }

    void currencyPattern_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pattern");

        // Signs outside ASCII are given by code point here, so the row does not depend on how the
        // source file is encoded.
        QTest::newRow("euro") << "EUR" << QString(QChar(0x20AC));
        QTest::newRow("dollar") << "USD" << "$";
        QTest::newRow("pound") << "GBP" << QString(QChar(0xA3));
        QTest::newRow("real") << "BRL" << "R$";
        QTest::newRow("Canadian dollar") << "CAD" << "$ CA";
        QTest::newRow("Australian dollar") << "AUD" << "AU$";
        QTest::newRow("naira") << "NGN" << "Naira";
        // Without a sign to show, the code itself stands in, and the same holds for a code the
        // shop does not know.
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

    void paypalCurrencies_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("taken");
        // The code is both the row's name and its value, so a failing row names its currency.
        for (const char *code : {"EUR", "BRL", "JPY", "HKD", "TWD"})
            QTest::newRow(code) << code << true;
        // Currencies PayPal does not take, and a code in lower case.
        for (const char *code : {"XPF", "GTQ", "DZD", "TND", "NGN", "eur"})
            QTest::newRow(code) << code << false;
    }

    void paypalCurrencies()
    {
        QFETCH(QString, code);
        QFETCH(bool, taken);
        // A changeable copy, because removeDuplicates works in place. It returns how many entries
        // it took out, so 0 proves that the list names each currency once.
        QStringList codes = MarketOptions::paypalCurrencies();
        QCOMPARE(codes.contains(code), taken);
        QCOMPARE(codes.removeDuplicates(), 0);
    }

    void allCountryCodes()
    {
        // The shop keeps to the application's own country list, and the comparison includes the
        // order of the codes.
        QCOMPARE(MarketOptions::allCountryCodes(), LanguageSupport::countryCodes());
    }

    // Asked for sites A, B and A in turn, the shared instance reads each
    // file anew.
    void sharedInstanceFollowsTheSite()
    {
        ShopSite a("<currency_code val=\"EUR\"/>");
        ShopSite b("<currency_code val=\"USD\"/>");
        // The field is read directly. currencyCode would fill an empty field with a default and
        // could hide that nothing had been read.
        QCOMPARE(MarketOptions::options(&a.project)->currency_code, QStringLiteral("EUR"));
        QCOMPARE(MarketOptions::options(&b.project)->currency_code, QStringLiteral("USD"));
        // Back at the first site: the values of the second must not linger in the shared instance.
        QCOMPARE(MarketOptions::options(&a.project)->currency_code, QStringLiteral("EUR"));
    }

    void settingsChangedOnDiskAreReadAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("payments");
        // The same size and modification time: only the file's change time
        // tells.
        QTest::newRow("written again in place") << "in place" << QStringList{"bank"};
        QTest::newRow("restored from an older copy")
            << "restored" << QStringList{"paypal", "check", "bank"};
        QTest::newRow("removed") << "removed" << QStringList();
    }

    // The settings read, and those a worker thread copies, are the file's
    // as it stands, however it was replaced since it was read.
    void settingsChangedOnDiskAreReadAgain()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, payments);
        // This value has as many letters as bank, which replaces it in the first row. A word of
        // another length would change the file's size, and the row would no longer depend on the
        // change time alone.
        ShopSite site("<list_type_payment val=\"chek\"/>");
        // This first call makes the shared instance remember the file as it is now; without it
        // there would be no earlier reading for the change to outdate.
        QCOMPARE(MarketOptions::options(&site.project)->list_type_payment, QStringList{"chek"});
        const QString path = site.settingsPath();
        // Noted before the change, so that the first row can give the file back exactly this time
        // and the second can count back from it.
        const QDateTime modified = QFileInfo(path).lastModified();
        if (change == "in place") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray text = file.readAll();
            text.replace("\"chek\"", "\"bank\"");
            // Reading has moved to the end of the file, so without this step the new text would be
            // added after the old.
            QVERIFY(file.seek(0));
            QCOMPARE(file.write(text), qint64(text.size()));
            // Buffered bytes have to reach the file before its time is set, since writing them
            // later would give it a new modification time.
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        } else if (change == "restored") {
            // A backup made earlier, put in place with its own time.
            const QString copy = site.dir.filePath("backup.xml");
            QVERIFY(TestFiles::writeText(copy, "<MarketOptions><list_type_payment "
                                               "val=\"paypal;check;bank\"/></MarketOptions>"));
            QFile backup(copy);
            QVERIFY(backup.open(QIODevice::ReadWrite));
            // Three days older than the file it replaces, so a check that looks only for a newer
            // time would miss the change.
            QVERIFY(backup.setFileTime(modified.addDays(-3), QFileDevice::FileModificationTime));
            backup.close();
            // QFile::rename does not replace an existing file, so the old one has to go first. The
            // renamed copy keeps the time it was given.
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(copy, path));
        } else {
            // Without its file the shop counts as a new one, whose list of payments is empty.
            QVERIFY(QFile::remove(path));
        }

        // The worker asks before the GUI thread does, so sharedCopy has to notice the change by
        // itself. The calls after it check that the GUI thread arrives at the same settings,
        // through the shared instance and through a copy.
        MarketOptions copied;
        WebProject *project = &site.project;
        QThread *worker =
            QThread::create([project, &copied] { copied = MarketOptions::sharedCopy(project); });
        worker->start();
        QVERIFY(worker->wait(30000));
        delete worker;
        QCOMPARE(copied.list_type_payment, payments);
        QCOMPARE(MarketOptions::options(&site.project)->list_type_payment, payments);
        QCOMPARE(MarketOptions::sharedCopy(&site.project).list_type_payment, payments);
    }

    // Changes made to the shared instance without saving stay while its
    // file stays as it was read; opening the site again reads the file.
    void unsavedChangesStayUntilTheSiteIsOpenedAgain()
    {
        ShopSite site("<list_type_payment val=\"check\"/>");
        MarketOptions *options = MarketOptions::options(&site.project);
        // Changed through the pointer and not saved. As the file has not changed, the next calls
        // must not read it over this value, and a copy has to carry the value too.
        options->list_type_payment = QStringList{"bank"};
        QCOMPARE(MarketOptions::options(&site.project)->list_type_payment, QStringList{"bank"});
        QCOMPARE(MarketOptions::sharedCopy(&site.project).list_type_payment, QStringList{"bank"});
        // Loading the project again counts as opening the site: the value in memory is given up
        // and the stored one comes back.
        QVERIFY(site.project.load(site.dir.path(), true));
        QCOMPARE(MarketOptions::options(&site.project)->list_type_payment, QStringList{"check"});
        // Reopening discards the change; it must not write it to the file first.
        QVERIFY(!site.storedText().contains("bank"));
    }

    void olderKeys_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("extraShipping");
        QTest::addColumn<QStringList>("promotionalCodes");

        // Only FR=5 is taken over, as FR=0=5 in the newer form. BE with 0, DE with 7.5 and IT
        // without an amount give no entry.
        QTest::newRow("shipping per country")
            << QByteArray("<shipping_countries val=\"FR=5;BE=0;DE=7.5;IT\"/>")
            << QStringList{"FR=0=5"} << QStringList();
        QTest::newRow("newer shipping key wins")
            << QByteArray("<shipping_countries val=\"FR=5\"/>"
                          "<shipping_extra_countries val=\"DE=10=2\"/>")
            << QStringList{"DE=10=2"} << QStringList();
        // SUMMER=10 gains a percent sign. An entry without exactly one name and one value becomes
        // an empty text instead of vanishing, so three stored codes still give a list of three.
        QTest::newRow("percentage codes")
            << QByteArray("<list_promo_codes val=\"SUMMER=10;BAD;A=B=C\"/>") << QStringList()
            << QStringList{"SUMMER=10%", "", ""};
        // A code stored under the newer key is taken as it stands: WINTER=5 gets no percent sign.
        QTest::newRow("newer codes win")
            << QByteArray("<list_promo_codes val=\"SUMMER=10\"/>"
                          "<list_promotional_codes val=\"WINTER=5\"/>")
            << QStringList() << QStringList{"WINTER=5"};
    }

    void olderKeys()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, extraShipping);
        QFETCH(QStringList, promotionalCodes);
        ShopSite site(settings);
        QVERIFY(site.written);
        const MarketOptions *options = MarketOptions::options(&site.project);
        QCOMPARE(options->shipping_extra_countries, extraShipping);
        QCOMPARE(options->list_promotional_codes, promotionalCodes);
        // Older keys are read, never written.
        const QString written = reopened(*options).toXmlString(QStringLiteral("MarketOptions"), true);
        QVERIFY(!written.contains(QStringLiteral("shipping_countries")));
        QVERIFY(!written.contains(QStringLiteral("list_promo_codes")));
        // The empty entries have to survive the round trip as well, so a list of three codes is
        // still three long.
        QCOMPARE(reopened(*options).list_promotional_codes, promotionalCodes);
    }

    void olderBankScript()
    {
        // The file holds both forms of the first script. The older one is moved into slot 0 and
        // wins there: its script replaces the text newer, the label BVR becomes credit_card, and
        // the payment type custom is renamed custom_script_0.
        ShopSite site("<list_type_payment val=\"paypal;custom\"/>"
                      "<custom_script_0><payment_script val=\"newer\"/>"
                      "<type_label val=\"BVR\"/></custom_script_0>"
                      "<bank_script val=\"&lt;?php pay(); ?&gt;\"/>"
                      "<bank_script_attached_files_1><type val=\"4\"/>"
                      "<url val=\"rib.pdf\"/></bank_script_attached_files_1>");
        QVERIFY(site.written);
        const MarketOptions *options = MarketOptions::options(&site.project);
        QCOMPARE(options->list_type_payment, (QStringList{"paypal", "custom_script_0"}));
        const MarketPaymentType &first = options->custom_scripts[0];
        // The stored script is escaped for XML and has to come back as plain PHP text.
        QCOMPARE(first.payment_script, QStringLiteral("<?php pay(); ?>"));
        QCOMPARE(first.type_label, QStringLiteral("credit_card"));
        // The older file's attachment has index 1 and keeps it, so slot 0 stays empty and is not
        // filled first.
        QVERIFY(!first.script_attached_files[0].isFileLink());
        QCOMPARE(first.script_attached_files[1].trimmedUrl(), QStringLiteral("rib.pdf"));
        QVERIFY(!reopened(*options).toXmlString(QStringLiteral("MarketOptions"), true)
                     .contains(QStringLiteral("bank_script")));
    }

    void paymentTypeKeepsItsSlots()
    {
        MarketOptions options;
        // Taken by reference, so that the lines below fill the record itself; changes to a copy
        // would never reach the round trip.
        MarketPaymentType &type = options.custom_scripts[1];
        type.type_label = QStringLiteral("custom_name");
        type.custom_label = QStringLiteral("Gift card");
        type.script_attached_files[0] = fileLink(QStringLiteral("a.php"));
        // Slot 1 is left empty between two filled ones. Files are kept by position, so c.php must
        // come back in slot 2 and not move up.
        type.script_attached_files[2] = fileLink(QStringLiteral("c.php"));
        const MarketPaymentType again = reopened(options).custom_scripts[1];
        QCOMPARE(again.labelKey(), QStringLiteral("Gift card"));
        QCOMPARE(again.script_attached_files[0].trimmedUrl(), QStringLiteral("a.php"));
        QVERIFY(!again.script_attached_files[1].isFileLink());
        QCOMPARE(again.script_attached_files[2].trimmedUrl(), QStringLiteral("c.php"));
        QVERIFY(!again.script_attached_files[4].isFileLink());
    }

    void listsKeepEveryItem()
    {
        MarketOptions options;
        // A new record has four form fields, so an emptied list has to be written as empty. If it
        // were left out, reading would bring the four back.
        options.list_form_fields.clear();
        // The items contain the list separator, a backslash and an empty text in the middle.
        // Joining and splitting on semicolons alone would turn three items into four.
        options.list_promotional_codes = QStringList{"A;B=5", "", "C\\=10%"};
        // Not in alphabetical order, so the comparison also shows that the order is kept.
        options.preferred_countries = QStringList{"DE", "BE"};
        const MarketOptions again = reopened(options);
        QVERIFY(again.list_form_fields.isEmpty());
        QCOMPARE(again.list_promotional_codes, options.list_promotional_codes);
        QCOMPARE(again.preferred_countries, options.preferred_countries);
    }

    // The token is written enciphered, also when it was read in clear;
    // writing trims the two addresses in the record itself.
    void noSecretInClear()
    {
        ShopSite site("<pagseguro_security_token val=\"TOKEN-1234-SECRET\"/>"
                      "<email_paypal_account val=\" shop@example.org \"/>"
                      "<email_market_notification val=\"orders@example.org  \"/>");
        QVERIFY(site.written);
        MarketOptions *options = MarketOptions::options(&site.project);
        QCOMPARE(options->pagseguro_security_token.text(), QStringLiteral("TOKEN-1234-SECRET"));
        // Writes the shared instance, which options has just tied to this site.
        QVERIFY(MarketOptions::save());
        const QByteArray stored = site.storedText();
        QVERIFY(!stored.contains("TOKEN-1234-SECRET"));
        // Shows that the token is in the file in its enciphered form; a file that had simply lost
        // the token would pass the check above as well.
        QVERIFY(stored.contains("encrypted=\"true\""));
        QCOMPARE(options->email_paypal_account, QStringLiteral("shop@example.org"));
        QCOMPARE(options->email_market_notification, QStringLiteral("orders@example.org"));

        // Reads the file again, so the token compared next has been deciphered from what was
        // stored and is not the text still held in memory.
        QVERIFY(MarketOptions::load(&site.project));
        QCOMPARE(MarketOptions::options(&site.project)->pagseguro_security_token.text(),
                 QStringLiteral("TOKEN-1234-SECRET"));
    }

    void damagedFileIsKept()
    {
        ShopSite site;
        // The text breaks off inside a tag, so it cannot be parsed as XML.
        QVERIFY(TestFiles::writeText(site.settingsPath(), "<MarketOptions><currency_code"));
        // The spy has to exist before options is called, because the warning is sent during that
        // first reading.
        QSignalSpy warnings(&site.project, &WebProject::sig_sendWarning);
        const MarketOptions *options = MarketOptions::options(&site.project);
        // The shop goes on with the defaults instead of with values read halfway.
        QCOMPARE(options->prefix_order_number, QStringLiteral("zu-"));
        QCOMPARE(warnings.count(), 1);
        // The damaged text is set aside in the same folder under another name, byte for byte, so
        // its owner can still recover something from it.
        QFile kept(site.dir.filePath(QStringLiteral("$corrupted_market_settings.xml")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("<MarketOptions><currency_code"));
        // Asked again for the same site, nothing more is said.
        MarketOptions::options(&site.project);
        QCOMPARE(warnings.count(), 1);

        // A missing file is no damage.
        ShopSite empty;
        QSignalSpy none(&empty.project, &WebProject::sig_sendWarning);
        MarketOptions::options(&empty.project);
        QCOMPARE(none.count(), 0);
    }

    // Removing the file the terms of sale name rewrites the settings file
    // at once; removing another file writes nothing.
    void removingALinkedFile()
    {
        ShopSite site("<currency_code val=\"EUR\"/>");
        MarketOptions *options = MarketOptions::options(&site.project);
        // This link and the next exist only in memory so far. The checks of the stored text below
        // depend on that.
        options->link_sale_condition = fileLink(QStringLiteral("terms.pdf"));
        options->custom_payment_form_script_attached_files[3] = fileLink(QStringLiteral("form.js"));

        FileReference other(QStringLiteral("other.pdf"));
        ResourceReferenceOperation unrelated;
        unrelated.initRemoveReference(&other);
        // The operation looks for a file that no link names. It must report no match, and the file
        // on disk must still lack terms.pdf, which would appear if the record had been written.
        options->applyOperation(&unrelated);
        QVERIFY(!unrelated.hasMatched());
        QVERIFY(!site.storedText().contains("terms.pdf"));

        // Deleting a file visits the whole site, its shop settings first.
        FileReference terms(QStringLiteral("terms.pdf"));
        // A new operation for the second removal, so its match cannot come from the first one.
        ResourceReferenceOperation removal;
        removal.initRemoveReference(&terms);
        site.project.applyToAllPages(&removal);
        QVERIFY(removal.hasMatched());
        // Two results count as removed: the link is no longer a file link, or it is one without a
        // name.
        QVERIFY(!options->link_sale_condition.isFileLink()
                || options->link_sale_condition.trimmedUrl().isEmpty());
        const QByteArray stored = site.storedText();
        // The file held only a currency at first, so form.js appearing in it proves that it was
        // rewritten, and with the whole record instead of just the link that changed.
        QVERIFY(stored.contains("form.js"));
        QVERIFY(!stored.contains("terms.pdf"));
    }

    // Links from three places of the record have to be found: a payment script, the files of the
    // payment form and the terms of sale. The expected names are not in the order in which the
    // test sets them, since pay.php is set first and form.js is listed first.
    void linkedFilesAreCollected()
    {
        MarketOptions options;
        options.custom_scripts[2].script_attached_files[4] = fileLink(QStringLiteral("pay.php"));
        options.custom_payment_form_script_attached_files[0] = fileLink(QStringLiteral("form.js"));
        options.link_sale_condition = fileLink(QStringLiteral("terms.pdf"));
        ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
        options.applyOperation(&operation);
        QCOMPARE(operation.results(), (QStringList{"form.js", "pay.php", "terms.pdf"}));
    }

    void formatPrice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");

        // Groups of three digits are joined by a no-break space, so a price is not torn apart at
        // the end of a line.
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("euro") << "EUR" << "." << 1234.5 << "1" + nbsp + "234.50 \u20AC";
        QTest::newRow("euro with comma") << "EUR" << "," << 1234.5 << "1" + nbsp + "234,50 \u20AC";
        // The dollar and the pound stand before the amount without a space, the real before it
        // with one, and the other currencies of this table after it with an ordinary space.
        QTest::newRow("dollar") << "USD" << "." << 5.0 << "$5.00";
        QTest::newRow("pound") << "GBP" << "." << 5.0 << "\u00A35.00";
        QTest::newRow("real") << "BRL" << "." << 5.0 << "R$ 5.00";
        QTest::newRow("Canadian dollar") << "CAD" << "." << 5.0 << "5.00 $ CA";
        QTest::newRow("Australian dollar") << "AUD" << "." << 5.0 << "5.00 AU$";
        // A whole amount in this currency is shown without decimals, while 1500.5 in the next row
        // keeps both of them.
        QTest::newRow("CFA whole") << "F CFA" << "." << 1500.0 << "1" + nbsp + "500 F CFA";
        QTest::newRow("CFA with cents") << "F CFA" << "." << 1500.5 << "1" + nbsp + "500.50 F CFA";
        QTest::newRow("Pacific franc") << "XPF" << "." << 99.0 << "99 XPF";
        QTest::newRow("naira") << "NGN" << "." << 5.0 << "5.00 Naira";
        QTest::newRow("krona") << "SEK" << "." << 5.0 << "5.00 SEK";
        // Rounded to two decimals, .891 becomes 89, and both thousands groups get their space.
        QTest::newRow("millions") << "EUR" << "," << 1234567.891
                                  << "1" + nbsp + "234" + nbsp + "567,89 \u20AC";
        QTest::newRow("no separator") << "EUR" << "" << 12.5 << "1250 \u20AC";
        // The minus sign stands between the currency sign and the digits, and it does not count
        // when the digits are grouped.
        QTest::newRow("negative") << "USD" << "." << -1234.5 << "$-1" + nbsp + "234.50";
    }

    void formatPrice()
    {
        QFETCH(QString, code);
        QFETCH(QString, separator);
        QFETCH(double, amount);
        QFETCH(QString, text);
        MarketOptions options;
        options.setCurrencyCode(code);
        options.currency_decimal_symbol = separator;
        QCOMPARE(options.formatPrice(amount), text);
    }

    void currencies()
    {
        QStringList offered = MarketOptions::paypalCurrencies() + MarketOptions::otherCurrencies();
        offered.removeDuplicates();
        // The joined list is counted after repeats are taken out. Offering a new currency, or
        // dropping one, means changing this number and perhaps the one below.
        QCOMPARE(offered.size(), 33);
        QCOMPARE(MarketOptions::otherCurrencies().size(), 12);
        // A code the shop does not know serves as its own name.
        QCOMPARE(MarketOptions::currencyName(QStringLiteral("XYZ")), QStringLiteral("XYZ"));
        QCOMPARE(MarketOptions::currencyName(QStringLiteral("EUR")), QStringLiteral("Euro"));
        // This code has five characters with a space among them, so code that handles currencies
        // cannot count on three letters.
        QCOMPARE(MarketOptions::currencyName(QStringLiteral("F CFA")), QStringLiteral("Franc CFA"));
        QCOMPARE(MarketOptions::currencySymbol(QStringLiteral("F CFA")), QStringLiteral("F CFA"));
        // Unit 1 is the pound, while the number 7 gives kilograms.
        QCOMPARE(MarketOptions::weightUnitText(1), QStringLiteral("Lb"));
        QCOMPARE(MarketOptions::weightUnitText(7), QStringLiteral("Kg"));
    }

    // The English interface names every currency in English, those whose
    // stored names are French included.
    void currencyNamesInTheInterfaceLanguage_data()
    {
        // The rows mix names stored in French with names such as Euro, which read the same in both
        // languages.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("CHF") << "CHF" << "Swiss franc";
        QTest::newRow("XPF") << "XPF" << "CFP franc";
        QTest::newRow("DZD") << "DZD" << "Algerian dinar";
        QTest::newRow("AED") << "AED" << "UAE dirham";
        QTest::newRow("F CFA") << "F CFA" << "CFA franc";
        QTest::newRow("BRL") << "BRL" << "Brazilian real";
        QTest::newRow("EUR") << "EUR" << "Euro";
    }

    void currencyNamesInTheInterfaceLanguage()
    {
        QFETCH(QString, code);
        QTranslator english;
        // The test needs the built English translation in the application's data folder and stops
        // here if it cannot be loaded.
        QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir)
                             + QStringLiteral("/languages/app_en.qm")));
        QCoreApplication::installTranslator(&english);
        // Taken while the translator is installed, since the name is translated at the moment of
        // the call: F CFA is Franc CFA without it and CFA franc with it. Removing the translator
        // before the comparison lets later tests see the stored names again.
        const QString name = MarketOptions::currencyName(code);
        QCoreApplication::removeTranslator(&english);
        // QTEST fetches the expected value from the column itself, so the local variable can bear
        // the column's name, which QFETCH would not allow.
        QTEST(name, "name");
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_MarketOptions)
#include "tst_marketoptions.moc"
