/*
 * Checks the script that publishes a site's global settings, from the small text builders up to
 * the whole file. SettingsSite opens a site in a temporary folder with given shop settings,
 * generates the script and keeps the results; runScript() then runs it in a QScriptEngine, so
 * tests can compare both its exact text and the values a page would read. The shop settings file
 * must be written before the site's resources are created, whereas general settings and palette
 * may be changed up to the call of generate(). The last tests cover when the file is written
 * again, the stored XML form and when the resource's id changes.
 */
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "core/theme/colorharmony.h"
#include "core/language/languagesupport.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The same name serves as the file name, as the key in the synchronization status and as the name
// given to touchGlobalResource().
const QString ScriptName = QStringLiteral("zu_site_global_settings.js");
// MD5 of "ABC", the digest a page without a salt would hold.
const QString AbcDigest = QStringLiteral("902fbdd2b1df0c4f70b4a5d23525e932");
// MD5 of "s4ltABC".
const QString SaltedAbcDigest = QStringLiteral("095e4063f7fe22a8fc891fa306e8a8e4");

// A site in its own folder, with its shop settings file when given and its
// generated resources; generated files go to "out/" in the same folder.
struct SettingsSite
{
    // The order matters: root folder, shop settings file, resources, then ids. A failure is noted
    // in "written" rather than reported here, since a check in a constructor could only leave the
    // constructor, not the test.
    explicit SettingsSite(const QByteArray &shopSettings = QByteArray())
    {
        project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
        // The shop settings are there before the site opens: visiting the
        // site reads them.
        if (!shopSettings.isEmpty())
            written = TestFiles::writeText(dir.filePath(QStringLiteral("market_settings.xml")),
                                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<MarketOptions>"
                                               + shopSettings + "</MarketOptions>\n");
        project.createGlobalResources();
        // As opening a site does: every resource gets its id.
        project.refreshGlobalResources();
        // Keeps an earlier failure: if the settings file could not be written, "written" stays
        // false and the folder is not made.
        written = written && QDir().mkpath(output());
    }

    // Ends with "/" because ScriptName is appended directly.
    QString output() const { return dir.filePath(QStringLiteral("out")) + QLatin1Char('/'); }

    // Gives null if the project holds no container of this class. The tests use the result without
    // checking, so such a change would show as a crash.
    SiteGlobalSettingsResource *resource() const
    {
        return dynamic_cast<SiteGlobalSettingsResource *>(project.globalSettingsContainer());
    }

    // Runs the script's generation into folder (the output folder when empty).
    bool generate(WebSiteSynchronizationStatus *status = nullptr, const QString &folder = QString())
    {
        // The run object lives only for this call, so its lists and count are copied to the
        // members before it goes. They are copied on failure too, which is how a test can read
        // failedFiles after a false result.
        GenerationRun run(&project, folder.isEmpty() ? output() : folder, false, status);
        const bool result = resource()->generate(&run.global, &run.generation);
        generatedFiles = run.generation.generatedFiles();
        failedFiles = run.generation.failedFiles();
        writtenFileCount = run.generation.writtenFileCount();
        return result;
    }

    // Reads from the output folder even if the last generate() was sent elsewhere.
    QString script() const
    {
        return QString::fromUtf8(TestFiles::readText(output() + ScriptName));
    }

    // Declared before the project, so it is created first and destroyed last: the project never
    // outlives its folder on disk.
    QTemporaryDir dir;
    WebProject project;
    // Tests that pass shop settings check this first; otherwise a file that was never written
    // would look like wrong defaults.
    bool written = true;
    QStringList generatedFiles;
    QStringList failedFiles;
    // Files really written in the last run. An unchanged file is in generatedFiles but not counted
    // here.
    int writtenFileCount = 0;
};

// Runs the script as a page would, with a stand-in for the script library's
// jQuery that keeps the options handed to the lightbox in "lightbox".
QScriptValue runScript(QScriptEngine &engine, const QString &script)
{
    engine.evaluate(QStringLiteral(
        "var document = {}; var lightbox = null;"
        "function zuJSQuery(what) {"
        "  return { length: 1, ready: function(handler) { handler(); },"
        "           fancybox: function(options) { lightbox = options; } };"
        "}"));
    engine.evaluate(script);
    // Script errors are not reported here. They stay in the engine, so callers ask
    // hasUncaughtException() afterwards, and the returned value is only usable while that engine
    // exists.
    return engine.globalObject().property(QStringLiteral("CONST_ZU_GLOBAL_SETTINGS"));
}

QStringList stringList(const QScriptValue &array)
{
    // A value that is no script array converts to an empty list, so an empty result alone does not
    // prove that the property was published.
    return qscriptvalue_cast<QStringList>(array);
}

// The set is keyed by code and the stored value is always true; a code given twice takes one
// place.
SiteGlobalSettingsResource::CountrySet countrySet(const QStringList &codes)
{
    SiteGlobalSettingsResource::CountrySet set;
    for (const QString &code : codes)
        set.insert(code, true);
    return set;
}

} // namespace

// The first groups call the static list builders directly with small inputs. The later ones go
// through a whole generated script, so a failure there with the builders passing points to how the
// settings are read or put together.
class TestSiteGlobalSettingsResource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pairList_data();
    void pairList();
    void filterCountryEntries_data();
    void filterCountryEntries();
    void countryShippingList_data();
    void countryShippingList();
    void promoCodeList_data();
    void promoCodeList();

    void defaultShopSettings();
    void everyCountryWhenTheShopNamesNone();
    void publishedCountriesAreThoseSoldTo_data();
    void publishedCountriesAreThoseSoldTo();
    void paypalNeedsOneOfItsCurrencies_data();
    void paypalNeedsOneOfItsCurrencies();
    void customPaymentLabels();
    void shippingRules_data();
    void shippingRules();
    void lightboxTransition_data();
    void lightboxTransition();
    void scriptOpenedLightboxTakesSiteSettings();
    void settingsReadWhereJQueryNeverCame();
    void overlayColour_data();
    void overlayColour();
    void quotesInStoredTextsKeepTheScriptValid();
    void unchangedFileIsNotWrittenAgain();
    void failedWriteIsWrittenAtTheNextRun();
    void invalidResourceWritesNothing();

    void storedForm();
    void harmonyChangeRenewsTheId_data();
    void harmonyChangeRenewsTheId();
};

// QtTest runs this once before the other slots. Without it, the "USD" and "$" expected below would
// depend on the machine's language.
void TestSiteGlobalSettingsResource::initTestCase()
{
    // The shop's default currency follows the interface language.
    LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
}

void TestSiteGlobalSettingsResource::pairList_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected");

    // Each "key=value" entry becomes one object, with the key under the first name given and the
    // value under the second: "100=5" gives {v:100,p:5}.
    QTest::newRow("numbers") << QStringList{"100=5", "200=3"} << "number"
                             << "n:[{v:100,p:5},{v:200,p:3}]";
    // With "array" the key is split at "|" into a list of quoted codes, and its name is written in
    // double quotes.
    QTest::newRow("tax rule") << QStringList{"FR|BE=20"} << "array"
                              << "n:[{\"v\":['FR','BE'],p:20}]";
    QTest::newRow("no entries") << QStringList() << "number" << "n:[]";
    // An entry needs exactly one "=": "100" has none, "1=2=3" has two and the empty one has none,
    // which leaves an empty list rather than no list.
    QTest::newRow("not exactly one =") << QStringList{"100", "1=2=3", ""} << "number" << "n:[]";
    // "=" does have one sign, but its empty key is no number. The comma must go between entries
    // written, not entries read, or the skipped ones would leave holes in the script's array.
    QTest::newRow("skipped entries take no comma")
        << QStringList{"x", "1=2", "=", "3=4"} << "double" << "n:[{v:1,p:2},{v:3,p:4}]";
    // Numbers are checked but copied as they were typed: "1e3" is not turned into 1000, nor "+.5"
    // into 0.5.
    QTest::newRow("decimals and signs") << QStringList{"0.5=-2", "1e3=+.5"} << "double"
                                        << "n:[{v:0.5,p:-2},{v:1e3,p:+.5}]";
    // Numbers are written without quotes, so text let through here would become part of the script
    // itself. "inf" and the leading blank in " 4=5" are refused as well, since neither is a plain
    // number.
    QTest::newRow("not a number: skipped")
        << QStringList{"100=5);alert(1", "abc=1", "2=3", "inf=1", " 4=5"} << "number"
        << "n:[{v:2,p:3}]";
    QTest::newRow("codes escaped") << QStringList{"F'R|BE=20"} << "array"
                                   << "n:[{\"v\":['F\\u0027R','BE'],p:20}]";
    // "FR||BE" keeps its empty middle piece here. filterCountryEntries() is the one that drops
    // empty codes.
    QTest::newRow("empty codes kept") << QStringList{"FR||BE=20"} << "array"
                                      << "n:[{\"v\":['FR','','BE'],p:20}]";
    // In the "array" form a value that is no number is kept as quoted text, where the "number"
    // form drops the whole entry.
    QTest::newRow("text value quoted") << QStringList{"FR=x'y"} << "array"
                                       << "n:[{\"v\":['FR'],p:'x\\u0027y'}]";
    // Only the key is forced to text: 'gold' is quoted while the value 3 stays a number.
    QTest::newRow("string key") << QStringList{"gold=3"} << "string" << "n:[{v:'gold',p:3}]";
    QTest::newRow("string key escaped") << QStringList{"a\"b=c"} << "string"
                                        << "n:[{v:'a\\u0022b',p:'c'}]";
}

void TestSiteGlobalSettingsResource::pairList()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, type);
    QFETCH(QString, expected);
    QCOMPARE(SiteGlobalSettingsResource::pairList(QStringLiteral("n"), entries, QStringLiteral("v"),
                                                  QStringLiteral("p"), type),
             expected);
}

void TestSiteGlobalSettingsResource::filterCountryEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The shop serves FR and BE.
    QTest::newRow("whole group kept") << "FR|BE=20;DE=19;" << "FR|BE=20;";
    // Codes outside the set leave the group and the rest keep their order: DE goes, "BE|FR" stays
    // with its value.
    QTest::newRow("part of a group") << "DE|BE|FR=5" << "BE|FR=5;";
    // An entry whose last code is removed goes completely, value included, so no "=19" is left
    // without a country.
    QTest::newRow("nothing left") << "DE=19;IT=22" << "";
    // Split at ";" this gives "FR=1" and "|BE||=7" among empty pieces. Empty entries and empty
    // codes are both dropped, and each kept entry is closed with its own ";".
    QTest::newRow("empty pieces") << ";;FR=1;;|BE||=7" << "FR=1;BE=7;";
    // The same rule as in pairList(): an entry without exactly one "=" is dropped, even for a
    // served country.
    QTest::newRow("two = dropped") << "FR=1=2;BE=3" << "BE=3;";
    QTest::newRow("no =") << "FR" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSiteGlobalSettingsResource::filterCountryEntries()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SiteGlobalSettingsResource::filterCountryEntries(text, countrySet({"FR", "BE"})),
             expected);
}

void TestSiteGlobalSettingsResource::countryShippingList_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("countries");
    QTest::addColumn<QString>("expected");

    // The first "=" ends the country codes. What follows is a list of steps parted by ":", each a
    // limit and a price: "50=4:100=2" gives {v:50,p:4} and {v:100,p:2}.
    QTest::newRow("both in the set") << QStringList{"FR|DE=50=4:100=2"} << QStringList{"FR", "DE"}
                                     << "x:[{c:['FR','DE'],p:[{v:50,p:4},{v:100,p:2}]}]";
    QTest::newRow("one in the set") << QStringList{"FR|DE=50=4:100=2"} << QStringList{"FR"}
                                    << "x:[{c:['FR'],p:[{v:50,p:4},{v:100,p:2}]}]";
    // With no entry left the result is an empty text, without even the name "x", so the caller has
    // to supply the empty list where the script needs one.
    QTest::newRow("none in the set") << QStringList{"FR|DE=50=4"} << QStringList{"BE"} << "";
    // A served country without steps is kept with an empty step list, unlike an entry without a
    // served country.
    QTest::newRow("no steps") << QStringList{"FR="} << QStringList{"FR"} << "x:[{c:['FR'],p:[]}]";
    // Codes are trimmed before they are looked up, so " FR" and "DE " both match and are written
    // without blanks.
    QTest::newRow("codes trimmed") << QStringList{" FR|DE =1=2"} << QStringList{"FR", "DE"}
                                   << "x:[{c:['FR','DE'],p:[{v:1,p:2}]}]";
    QTest::newRow("no =") << QStringList{"FR"} << QStringList{"FR"} << "x:[{c:['FR'],p:[]}]";
    // The empty step between the two ":" is skipped, and the dropped BE entry leaves no comma
    // before FR.
    QTest::newRow("dropped entry") << QStringList{"BE=1=2", "FR=3=4::5=6"} << QStringList{"FR"}
                                   << "x:[{c:['FR'],p:[{v:3,p:4},{v:5,p:6}]}]";
    QTest::newRow("no entries") << QStringList() << QStringList{"FR"} << "";
}

void TestSiteGlobalSettingsResource::countryShippingList()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, countries);
    QFETCH(QString, expected);
    QCOMPARE(SiteGlobalSettingsResource::countryShippingList(QStringLiteral("x"), entries,
                                                             countrySet(countries)),
             expected);
}

void TestSiteGlobalSettingsResource::promoCodeList_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");

    // Salted with "s4lt".
    const QString abc = QStringLiteral("{c:\"%1\", v:\"5\"}").arg(SaltedAbcDigest);
    QTest::newRow("lower case") << QStringList{"abc=5"} << "[" + abc + "]";
    QTest::newRow("upper case") << QStringList{"ABC=5"} << "[" + abc + "]";
    // Pins the digest for a code with accented letters. The value is plain text, so "10%" keeps
    // its sign.
    QTest::newRow("two codes") << QStringList{"abc=5", "été=10%"}
                               << "[" + abc
                                      + ",{c:\"ee827274beb83b8c725b71fc8218b1a7\", v:\"10%\"}]";
    // A code without "=" is still published, with an empty value, whereas pairList() skips such an
    // entry.
    QTest::newRow("no value") << QStringList{"ABC"}
                              << QStringLiteral("[{c:\"%1\", v:\"\"}]").arg(SaltedAbcDigest);
    QTest::newRow("value escaped") << QStringList{"ABC=5\"%"}
                                   << QStringLiteral("[{c:\"%1\", v:\"5\\u0022%\"}]").arg(SaltedAbcDigest);
    QTest::newRow("no codes") << QStringList() << "[]";
}

// The list must not give a code away: neither the code in any case nor its unsalted digest, which
// could be looked up for a short word, may appear in it.
void TestSiteGlobalSettingsResource::promoCodeList()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    const QString list = SiteGlobalSettingsResource::promoCodeList(entries, QStringLiteral("s4lt"));
    QCOMPARE(list, expected);
    QVERIFY(!list.contains(QStringLiteral("abc"), Qt::CaseInsensitive));
    QVERIFY(!list.contains(AbcDigest));
}

void TestSiteGlobalSettingsResource::defaultShopSettings()
{
    SettingsSite site;
    QVERIFY(site.written);
    QVERIFY(site.generate());
    QCOMPARE(site.generatedFiles, QStringList{ScriptName});
    const QString script = site.script();
    // The start is compared as exact text because scripts read these names and the mix of quoted
    // and bare names is no strict JSON. A new setting added in this part has to be added here too.
    QVERIFY2(script.startsWith(QStringLiteral(
        "var CONST_ZU_GLOBAL_SETTINGS={\"currency_code\":\"USD\",\"currency_decimal_symbol\":\".\","
        "\"currency_mnemonic\":\"$\",\"list_type_payment\":[],\"custom_script_labels\":['','',''],"
        "\"list_country\":['US'],\"list_favorite_country\":['US'],\"shipping_type\":0,"
        "\"use_native_paypal_cart\":true,list_promo_codes:false,shipping_intervals:[],"
        "\"tva_type\":0,list_tva_by_country_code:[],link_sale_condition:{")),
             qPrintable(script));
    // With extra shipping off the name is absent altogether, while the tax list is present and
    // empty.
    QVERIFY(!script.contains(QStringLiteral("list_extra_shipping_by_country_code")));
    // The colour appears twice in different forms: here as rgba with its opacity, and at the end
    // of the lightbox options as "#000000" with the opacity apart. The typeof test lets the
    // settings be read where jQuery is missing.
    QVERIFY(script.contains(
        QStringLiteral(",\"theme\":{\"buttons\":{\"bg\":\"#6d6e70\",\"border\":\"#5c5c5e\","
                       "\"text\":\"#ffffff\",\"bg_over\":\"#48494b\",\"border_over\":\"#5c5c5e\","
                       "\"text_over\":\"#ffffff\"}},\"overlayColor\":\"rgba(0,0,0,0.5)\","
                       "\"blogs_settings\":{\"has_email\":true},"
                       // The language the owner's mails are written in.
                       "\"message_language\":\"en\"}\n"
                       "if (typeof zuJSQuery === 'function')\n"
                       "zuJSQuery(document).ready(function() {\n")));
    QVERIFY(script.endsWith(QStringLiteral("\"overlayColor\":\"#000000\"})\n})\n")));
    // The object is one line, followed by the lightbox code.
    QCOMPARE(script.section(QLatin1Char('\n'), 0, 0).count(QStringLiteral("CONST_ZU")), 1);

    // Text that looks right can still fail to run, so the same script is also executed and its
    // values read back.
    QScriptEngine engine;
    const QScriptValue settings = runScript(engine, script);
    QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));
    QCOMPARE(stringList(settings.property("list_mandatory_form_fields")),
             (QStringList{"firstname", "lastname", "address", "email"}));
    QCOMPARE(settings.property("prefix_order_number").toString(), QStringLiteral("zu-"));
    QVERIFY(settings.property("link_sale_condition").isObject());
    const QScriptValue lightbox = engine.globalObject().property("lightbox");
    // The half transparent default overlay arrives as 0.5, the part that "#000000" cannot carry.
    QCOMPARE(lightbox.property("overlayOpacity").toNumber(), 0.5);
    QCOMPARE(lightbox.property("titlePosition").toString(), QStringLiteral("inside"));
    QCOMPARE(lightbox.property("cyclic").toInt32(), 0);
}

void TestSiteGlobalSettingsResource::everyCountryWhenTheShopNamesNone()
{
    // The empty country list means every known country. Of the taxes, "XX" is no known code, so
    // its entry goes and US moves up to position 1.
    SettingsSite site("<priority_countries val=\"\"/><tva val=\"FR|ZW=5;XX=3;US=7\"/>");
    QVERIFY(site.written);
    QVERIFY(site.generate());
    QScriptEngine engine;
    const QScriptValue settings = runScript(engine, site.script());
    QVERIFY(!engine.hasUncaughtException());
    QCOMPARE(stringList(settings.property("list_country")), LanguageSupport::countryCodes());
    // No country is listed first, even though all are sold to.
    QVERIFY(stringList(settings.property("list_favorite_country")).isEmpty());
    // Known codes only.
    const QScriptValue taxes = settings.property("list_tva_by_country_code");
    QCOMPARE(taxes.property("length").toInt32(), 2);
    QCOMPARE(stringList(taxes.property(0).property("c")), (QStringList{"FR", "ZW"}));
    QCOMPARE(taxes.property(1).property("p").toInt32(), 7);
}

void TestSiteGlobalSettingsResource::publishedCountriesAreThoseSoldTo_data()
{
    QTest::addColumn<QByteArray>("countries");
    QTest::addColumn<QStringList>("soldTo");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("taxed");
    // Shared by the rows, so that only the countries decide which of the three taxes is published.
    const QByteArray taxes = "<tva val=\"FR=20;PT=23;GB=20\"/>";
    // What an older shop listed first by default: the checkout never
    // offered more.
    QTest::newRow("listed first only")
        << "<priority_countries val=\"FR;US;CA\"/><preferred_countries val=\"\"/>" + taxes
        << QStringList{"FR", "US", "CA"} << QStringList{"FR", "US", "CA"} << QStringList{"FR"};
    // The countries listed first are all outside those sold to, so none of them is published as
    // first, and the FR tax goes with them.
    QTest::newRow("listed first, sold to others")
        << "<priority_countries val=\"FR;US;CA\"/><preferred_countries val=\"PT;ES;GB;CH\"/>"
               + taxes
        << QStringList{"PT", "ES", "GB", "CH"} << QStringList() << QStringList{"PT", "GB"};
    // Only GB is in both lists; FR is left out although the owner listed it first.
    QTest::newRow("one listed first among those sold to")
        << "<priority_countries val=\"GB;FR\"/><preferred_countries val=\"PT;GB\"/>" + taxes
        << QStringList{"PT", "GB"} << QStringList{"GB"} << QStringList{"PT", "GB"};
}

// The published settings name the countries the shop sells to, those
// listed first among them: the order form's list and the printed order's
// check both read them, and neither serves a country the owner did not
// choose; taxes of other countries are left out.
void TestSiteGlobalSettingsResource::publishedCountriesAreThoseSoldTo()
{
    QFETCH(QByteArray, countries);
    QFETCH(QStringList, soldTo);
    QFETCH(QStringList, first);
    QFETCH(QStringList, taxed);
    SettingsSite site(countries);
    QVERIFY(site.written);
    QVERIFY(site.generate());
    QScriptEngine engine;
    const QScriptValue settings = runScript(engine, site.script());
    QVERIFY(!engine.hasUncaughtException());
    QCOMPARE(stringList(settings.property("list_country")), soldTo);
    QCOMPARE(stringList(settings.property("list_favorite_country")), first);
    // Each tax entry may hold several codes under "c". They are joined into one list, so both a
    // missing and a superfluous country show, as does a changed order.
    const QScriptValue taxes = settings.property("list_tva_by_country_code");
    QStringList codes;
    for (int i = 0; i < taxes.property("length").toInt32(); ++i)
        codes << stringList(taxes.property(i).property("c"));
    QCOMPARE(codes, taxed);
}

void TestSiteGlobalSettingsResource::paypalNeedsOneOfItsCurrencies_data()
{
    QTest::addColumn<QByteArray>("currency");
    QTest::addColumn<QString>("payments");

    // Payment types are published in the stored order and repeats are kept, so "paypal" appears
    // twice.
    QTest::newRow("PayPal currency") << QByteArray("EUR")
                                     << "\"list_type_payment\":['paypal','check','paypal','wire']";
    // With a currency PayPal does not take, every "paypal" entry goes and not just the first.
    QTest::newRow("other currency") << QByteArray("XPF")
                                    << "\"list_type_payment\":['check','wire']";
    // "eur" is not matched with "EUR", so the currency must be stored in upper case to keep
    // PayPal.
    QTest::newRow("compared exactly") << QByteArray("eur")
                                      << "\"list_type_payment\":['check','wire']";
}

void TestSiteGlobalSettingsResource::paypalNeedsOneOfItsCurrencies()
{
    QFETCH(QByteArray, currency);
    QFETCH(QString, payments);
    SettingsSite site("<currency_code val=\"" + currency
                      + "\"/><list_type_payment val=\"paypal;check;paypal;wire\"/>");
    QVERIFY(site.written);
    QVERIFY(site.generate());
    // The added comma shows the list ends there and that another setting follows it.
    QVERIFY2(site.script().contains(payments + QLatin1Char(',')), qPrintable(site.script()));
}

void TestSiteGlobalSettingsResource::customPaymentLabels()
{
    // There are three places for labels. A known label is published by its key, "custom_name" is
    // replaced by the owner's own text, and the third, not set here, stays as an empty text so the
    // positions hold.
    SettingsSite site("<custom_script_0><type_label val=\"credit_card\"/></custom_script_0>"
                      "<custom_script_1><type_label val=\"custom_name\"/>"
                      "<custom_label val=\"Gift card\"/></custom_script_1>");
    QVERIFY(site.written);
    QVERIFY(site.generate());
    QVERIFY(site.script().contains(
        QStringLiteral("\"custom_script_labels\":['credit_card','Gift card',''],")));
}

void TestSiteGlobalSettingsResource::shippingRules_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    // Mode 1 takes the price steps and mode 2 the weight steps. The other list is stored too, so
    // that picking the wrong one would show.
    QTest::newRow("intervals by price")
        << QByteArray("<shipping_mode val=\"1\"/><use_progressive_shipping val=\"true\"/>"
                      "<shipping_price val=\"100=5;200=3\"/><shipping_weight val=\"1=9\"/>")
        << QStringList{"\"shipping_type\":1,", "shipping_intervals:[{v:100,p:5},{v:200,p:3}],"}
        << QStringList{"list_extra_shipping_by_country_code"};
    // Progressive shipping is not mentioned here, yet the steps are published: it is on unless
    // switched off.
    QTest::newRow("intervals by weight")
        << QByteArray("<shipping_mode val=\"2\"/><shipping_price val=\"100=5\"/>"
                      "<shipping_weight val=\"1.5=9\"/>")
        << QStringList{"\"shipping_type\":2,", "shipping_intervals:[{v:1.5,p:9}],"}
        << QStringList();
    // Switching it off empties the list but leaves the mode and the stored prices as they are.
    QTest::newRow("progressive shipping off")
        << QByteArray("<shipping_mode val=\"1\"/><use_progressive_shipping val=\"false\"/>"
                      "<shipping_price val=\"100=5\"/>")
        << QStringList{"shipping_intervals:[],"} << QStringList();
    // DE is not served, so countryShippingList() has nothing to give, but the script still needs
    // the name with an empty list. The text is matched with its neighbours to show that nothing
    // else slipped in.
    QTest::newRow("extra shipping without a served country")
        << QByteArray("<use_extra_shipping val=\"true\"/>"
                      "<shipping_extra_countries val=\"DE=0=5\"/>")
        << QStringList{"list_tva_by_country_code:[],list_extra_shipping_by_country_code:[],"
                       "link_sale_condition:"}
        << QStringList();
    // Without progressive steps the extra shipping is by price.
    QTest::newRow("extra shipping by price")
        << QByteArray("<use_extra_shipping val=\"true\"/><shipping_mode val=\"2\"/>"
                      "<use_progressive_shipping val=\"false\"/>"
                      "<shipping_extra_countries val=\"FR|DE=0=5\"/>"
                      "<shipping_extra_weight_countries val=\"US=1=1\"/>")
        << QStringList{"list_extra_shipping_by_country_code:[{c:['FR'],p:[{v:0,p:5}]}],"}
        << QStringList{"'US'],p"};
    // The same mode with progressive shipping left on takes the weight list, and the price entry
    // for FR is ignored.
    QTest::newRow("extra shipping by weight")
        << QByteArray("<use_extra_shipping val=\"true\"/><shipping_mode val=\"2\"/>"
                      "<shipping_weight val=\"1=2\"/>"
                      "<shipping_extra_countries val=\"FR=0=5\"/>"
                      "<shipping_extra_weight_countries val=\"US|CA=1=1\"/>")
        << QStringList{"list_extra_shipping_by_country_code:[{c:['US','CA'],p:[{v:1,p:1}]}],"}
        << QStringList();
    // Countries are stored but use_extra_shipping is not set, so the name must not appear at all.
    QTest::newRow("extra shipping off")
        << QByteArray("<shipping_extra_countries val=\"FR=0=5\"/>") << QStringList()
        << QStringList{"list_extra_shipping_by_country_code"};
}

void TestSiteGlobalSettingsResource::shippingRules()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    SettingsSite site(settings);
    QVERIFY(site.written);
    QVERIFY(site.generate());
    const QString script = site.script();
    for (const QString &text : expected)
        QVERIFY2(script.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!script.contains(text), qPrintable(text));
    // Fragments can match in a broken script, so each combination is run once as well.
    QScriptEngine engine;
    runScript(engine, script);
    QVERIFY(!engine.hasUncaughtException());
}

void TestSiteGlobalSettingsResource::lightboxTransition_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    // One stored name stands for two settings: "elastic_1" gives the "elastic" transition both
    // ways plus a pair of easing functions.
    QTest::newRow("elastic_1")
        << "elastic_1"
        << "_boxes.fancybox({\n\"transitionIn\":\"elastic\",\n\"transitionOut\":\"elastic\",\n"
           "\"easingIn\":\"easeOutBack\",\n\"easingOut\":\"easeInBack\",\n\"titlePosition\":";
    // The text runs on to "titlePosition", which proves that no easing lines are written for a
    // plain transition.
    QTest::newRow("fade") << "fade"
                          << "_boxes.fancybox({\n\"transitionIn\":\"fade\",\n"
                             "\"transitionOut\":\"fade\",\n\"titlePosition\":";
}

void TestSiteGlobalSettingsResource::lightboxTransition()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    SettingsSite site;
    site.project.generalSettings()->fancybox_settings.transitionIn = stored;
    // Stored differently on purpose: the expected text has the opening transition in both
    // directions, so "none" must not turn up in it.
    site.project.generalSettings()->fancybox_settings.transitionOut = QStringLiteral("none");
    site.project.generalSettings()->fancybox_settings.cyclic_mode = true;
    QVERIFY(site.generate());
    const QString script = site.script();
    QVERIFY2(script.contains(expected), qPrintable(script));
    // The stored bool is written as a number, 1 here and 0 by default.
    QVERIFY(script.contains(QStringLiteral("\n\"cyclic\":1,\n\"overlayShow\":true,\n")));
}

// A lightbox opened by a page's own script gets no options from the site's boxes, so it depends on
// the library's defaults. The script has to copy the settings there as well.
void TestSiteGlobalSettingsResource::scriptOpenedLightboxTakesSiteSettings()
{
    SettingsSite site;
    site.project.generalSettings()->fancybox_settings.transitionIn = QStringLiteral("elastic_1");
    site.project.generalSettings()->fancybox_settings.title_position = QStringLiteral("inside");
    QVERIFY(site.generate());
    QScriptEngine engine;
    // Without the lightbox library the page still runs.
    runScript(engine, site.script());
    QVERIFY(!engine.hasUncaughtException());

    // Evaluated directly from here on: runScript() would define zuJSQuery again and lose the
    // property just attached.
    engine.evaluate(QStringLiteral("zuJSQuery.fancybox = { defaults: {} };"));
    engine.evaluate(site.script());
    QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));
    const QScriptValue defaults =
        engine.evaluate(QStringLiteral("zuJSQuery.fancybox.defaults"));
    // The options given to the boxes by the second run, against which the defaults are compared.
    const QScriptValue bound = engine.globalObject().property(QStringLiteral("lightbox"));
    for (const char *name : {"transitionIn", "easingIn", "titlePosition", "cyclic",
                             "overlayOpacity", "overlayColor"}) {
        const QString key = QLatin1String(name);
        // Needed before the comparison, since two missing properties would turn into the same text
        // and count as equal.
        QVERIFY2(defaults.property(key).isValid() && !defaults.property(key).isUndefined(),
                 name);
        QCOMPARE(defaults.property(key).toString(), bound.property(key).toString());
    }
    QCOMPARE(defaults.property(QStringLiteral("titlePosition")).toString(),
             QStringLiteral("inside"));
}

void TestSiteGlobalSettingsResource::settingsReadWhereJQueryNeverCame()
{
    // A page whose jQuery was blocked, or stopped, still runs the site's
    // settings after it: the settings are read and nothing throws. The
    // runtime names zuJSQuery whether jQuery came or not.
    SettingsSite site;
    QVERIFY(site.generate());
    QScriptEngine engine;
    // The name is declared but holds undefined, so typeof gives "undefined" and the lightbox part
    // is skipped. runScript() cannot be used because it would supply the function.
    engine.evaluate(QStringLiteral("var document = {}; var zuJSQuery;"));
    engine.evaluate(site.script());
    QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));
    const QScriptValue settings =
        engine.globalObject().property(QStringLiteral("CONST_ZU_GLOBAL_SETTINGS"));
    QCOMPARE(settings.property("currency_code").toString(), QStringLiteral("USD"));
}

void TestSiteGlobalSettingsResource::overlayColour_data()
{
    QTest::addColumn<QColor>("overlay");
    QTest::addColumn<QString>("inObject");
    QTest::addColumn<QString>("inLightbox");

    // Without transparency the object gets the short "#112233" form, and the lightbox an opacity
    // of 1.
    QTest::newRow("opaque") << QColor(0x11, 0x22, 0x33) << "\"overlayColor\":\"#112233\","
                            << "\"overlayOpacity\":1,\n\"overlayColor\":\"#112233\"})";
    // The channels 0x11, 0x22 and 0x33 are 17, 34 and 51; alpha 64 of 255 is about 0.251 and is
    // written as 0.25. The lightbox takes colour and opacity apart, so its colour stays "#112233".
    QTest::newRow("translucent") << QColor(0x11, 0x22, 0x33, 64)
                                 << "\"overlayColor\":\"rgba(17,34,51,0.25)\","
                                 << "\"overlayOpacity\":0.25,\n\"overlayColor\":\"#112233\"})";
}

void TestSiteGlobalSettingsResource::overlayColour()
{
    QFETCH(QColor, overlay);
    QFETCH(QString, inObject);
    QFETCH(QString, inLightbox);
    SettingsSite site;
    // Set on the resource before generating; the script is made from the palette as it stands at
    // that call.
    site.resource()->uiPalette().color_overlay_popup = TrelmColor(overlay);
    QVERIFY(site.generate());
    const QString script = site.script();
    QVERIFY2(script.contains(inObject), qPrintable(script));
    QVERIFY2(script.contains(inLightbox), qPrintable(script));
}

void TestSiteGlobalSettingsResource::quotesInStoredTextsKeepTheScriptValid()
{
    // The XML entities are decoded on reading, so the shop really holds quotes, a line break and a
    // closing script tag. The tax "2'0" is no number and therefore ends up as quoted text.
    SettingsSite site("<use_promo_codes val=\"true\"/>"
                      "<list_promotional_codes val=\"ABC=5&quot;%;it&apos;s=1\"/>"
                      "<seller_address val=\"Rue d&apos;Or&#10;&lt;/script&gt;\"/>"
                      "<tva val=\"FR=2&apos;0\"/>");
    QVERIFY(site.written);
    const QString titlePosition = QStringLiteral("it's \"over\"");
    site.project.generalSettings()->fancybox_settings.title_position = titlePosition;
    site.project.generalSettings()->fancybox_settings.transitionIn = QStringLiteral("a\"b");
    QVERIFY(site.generate());
    const QString script = site.script();
    // A browser ends an inline script at this tag even inside a string, so escaping the quotes
    // alone would not be enough.
    QVERIFY(!script.contains(QStringLiteral("</script>")));

    // Checked before running, as it gives a clear message if one of the quotes ended a string too
    // early.
    const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(script);
    QVERIFY2(syntax.state() == QScriptSyntaxCheckResult::Valid,
             qPrintable(syntax.errorMessage()));
    QScriptEngine engine;
    const QScriptValue settings = runScript(engine, script);
    QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));
    // Promotional codes make PayPal's own cart unusable.
    QVERIFY(!settings.property("use_native_paypal_cart").toBool());
    const QScriptValue codes = settings.property("list_promo_codes");
    QCOMPARE(codes.property("length").toInt32(), 2);
    // The page holds the digest of the site's salt and the code, never
    // the code's own digest.
    const QString salt = settings.property("promo_codes_salt").toString();
    // The salt is published next to the codes, because a page needs it to compute the digest of
    // what a buyer types.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(salt).hasMatch());
    QVERIFY(!script.contains(AbcDigest));
    // Computed again from the published salt followed by the code, in the order promoCodeList()
    // uses.
    QCOMPARE(codes.property(0).property("c").toString(),
             QString::fromLatin1(
                 QCryptographicHash::hash((salt + "ABC").toLatin1(), QCryptographicHash::Md5)
                     .toHex()));
    // Escaping must be undone by the script engine: the page sees the text exactly as the owner
    // stored it.
    QCOMPARE(codes.property(0).property("v").toString(), QStringLiteral("5\"%"));
    // Another site has another salt.
    SettingsSite other("<use_promo_codes val=\"true\"/>"
                       "<list_promotional_codes val=\"ABC=5\"/>");
    QVERIFY(other.written && other.generate());
    QScriptEngine otherEngine;
    const QString otherSalt =
        runScript(otherEngine, other.script()).property("promo_codes_salt").toString();
    // Checked first, since an empty salt would also differ from the other one and pass the next
    // check.
    QVERIFY(!otherSalt.isEmpty());
    QVERIFY(otherSalt != salt);
    QCOMPARE(settings.property("seller_address").toString(),
             QStringLiteral("Rue d'Or\n</script>"));
    QCOMPARE(settings.property("list_tva_by_country_code").property(0).property("p").toString(),
             QStringLiteral("2'0"));
    const QScriptValue lightbox = engine.globalObject().property("lightbox");
    QCOMPARE(lightbox.property("titlePosition").toString(), titlePosition);
    QCOMPARE(lightbox.property("transitionIn").toString(), QStringLiteral("a\"b"));
}

void TestSiteGlobalSettingsResource::unchangedFileIsNotWrittenAgain()
{
    SettingsSite site;
    // Kept over all three runs: it holds what was published, and the decision to write depends on
    // it.
    WebSiteSynchronizationStatus status;
    QVERIFY(site.generate(&status));
    QCOMPARE(site.writtenFileCount, 1);
    // The file is removed so that its presence afterwards tells whether a run wrote it. The second
    // run must go by the status and not by the disk.
    QVERIFY(QFile::remove(site.output() + ScriptName));

    // Published in its current state: not written, still part of the site.
    QVERIFY(site.generate(&status));
    QCOMPARE(site.generatedFiles, QStringList{ScriptName});
    QCOMPARE(site.writtenFileCount, 0);
    QVERIFY(!QFile::exists(site.output() + ScriptName));

    // Gives the resource a new id, so the record in the status no longer matches and the file is
    // written again.
    site.project.touchGlobalResource(ScriptName);
    QVERIFY(site.generate(&status));
    QCOMPARE(site.writtenFileCount, 1);
    QVERIFY(QFile::exists(site.output() + ScriptName));
}

void TestSiteGlobalSettingsResource::failedWriteIsWrittenAtTheNextRun()
{
    SettingsSite site;
    WebSiteSynchronizationStatus status;
    // Puts a record of an earlier publication in the status, which the lookup after the failed run
    // must find untouched.
    QVERIFY(status.checkElement(ScriptName, QStringLiteral("published-id"), true) == false);
    // A file stands where the output folder should be.
    const QString blocked = site.dir.filePath(QStringLiteral("blocked"));
    QVERIFY(TestFiles::writeText(blocked, "x"));

    // No folder can be made under a plain file, so the write fails, generate() gives false and the
    // script is listed as failed.
    QVERIFY(!site.generate(&status, blocked + QLatin1Char('/')));
    QCOMPARE(site.failedFiles, QStringList{ScriptName});
    SynchroElement element;
    QVERIFY(status.lookupElement(ScriptName, element));
    // If the new id were recorded despite the failure, the next run would take the file as
    // published and skip it.
    QCOMPARE(element.id(), QStringLiteral("published-id"));

    // The same status with a usable folder: the old record does not match, so the file is written
    // and the record replaced.
    QVERIFY(site.generate(&status));
    QVERIFY(site.failedFiles.isEmpty());
    QVERIFY(QFile::exists(site.output() + ScriptName));
    QVERIFY(status.lookupElement(ScriptName, element));
    // The record names the file's content too.
    QVERIFY2(element.id().startsWith(site.resource()->modificationId() + QStringLiteral("#d")),
             qPrintable(element.id()));
}

void TestSiteGlobalSettingsResource::invalidResourceWritesNothing()
{
    SettingsSite site;
    // The second argument names the root element, "s" here. Only the validity flag is given, and
    // it is enough to keep the resource out of the site.
    QVERIFY(site.resource()->fromXmlString(
        QStringLiteral("<s><content_valid val=\"false\"/></s>"), QStringLiteral("s")));
    // Having nothing to write is not a failure: the result is true, with no file generated.
    QVERIFY(site.generate());
    QVERIFY(site.generatedFiles.isEmpty());
    QVERIFY(!QFile::exists(site.output() + ScriptName));
}

void TestSiteGlobalSettingsResource::storedForm()
{
    SettingsSite site;
    SiteGlobalSettingsResource *resource = site.resource();
    // The defaults are checked first so that the changes below really differ from them; a field
    // lost in storing would fall back to its default and be noticed.
    QVERIFY(resource->blogSettings().hasMail);
    QVERIFY(!resource->harmony().mMainColor.isValid());
    resource->blogSettings().hasMail = false;
    resource->uiPalette().color_text2 = TrelmColor(QColor(Qt::red));
    ColorHarmony harmony;
    harmony.mMainColor = QColor(Qt::blue);
    harmony.mPalette.setColors({Qt::blue, Qt::white});
    harmony.mRule = 5;
    resource->setHarmony(harmony);

    const QString xml = resource->toXmlString(QStringLiteral("site_global_settings_container"), false);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    // Compares the names and the order of the top elements, so adding, removing or moving one is
    // seen as a change of the stored form.
    QCOMPARE(names, (QStringList{"version", "content_valid", "synchro", "palette",
                                 "global_ui_settings", "blog_settings"}));

    // Read into a resource without a project, so everything compared below comes from the XML
    // text.
    SiteGlobalSettingsResource reread;
    QVERIFY(reread.fromXmlString(xml, QStringLiteral("site_global_settings_container")));
    QVERIFY(!reread.blogSettings().hasMail);
    QCOMPARE(reread.uiPalette().color_text2.color(), QColor(Qt::red));
    QCOMPARE(reread.harmony().mPalette.colors(), harmony.mPalette.colors());
    QCOMPARE(reread.harmony().mRule, 5);
    QCOMPARE(reread.modificationId(), resource->modificationId());
    // Storing what was just read must give the same text, which also covers the fields not
    // compared one by one.
    QCOMPARE(reread.toXmlString(QStringLiteral("site_global_settings_container"), false), xml);
    // An earlier version's record reads; its version is kept as it was.
    SiteGlobalSettingsResource older;
    // Most elements are missing in this record; reading must still succeed and take the id it
    // finds.
    QVERIFY(older.fromXmlString(QStringLiteral("<s><version val=\"24\"/><synchro>"
                                               "<synchro_modification val=\"old\"/></synchro></s>"),
                                QStringLiteral("s")));
    QCOMPARE(older.modificationId(), QStringLiteral("old"));
}

void TestSiteGlobalSettingsResource::harmonyChangeRenewsTheId_data()
{
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<bool>("renewed");

    // The test always changes the name and the rule, so this row shows that neither of them renews
    // the id; only the colours do.
    QTest::newRow("same colours") << QList<QColor>{Qt::blue, Qt::white} << false;
    QTest::newRow("other colour") << QList<QColor>{Qt::blue, Qt::black} << true;
    // The shorter list starts with the same colour, so the number of colours must count too.
    QTest::newRow("fewer colours") << QList<QColor>{Qt::blue} << true;
}

void TestSiteGlobalSettingsResource::harmonyChangeRenewsTheId()
{
    QFETCH(QList<QColor>, colours);
    QFETCH(bool, renewed);
    SiteGlobalSettingsResource resource;
    ColorHarmony stored;
    stored.mPalette.setColors({Qt::blue, Qt::white});
    resource.setHarmony(stored);

    // Both ways of changing the palette follow the same rule, so each is tried against the same
    // stored harmony.
    for (bool paletteOnly : {false, true}) {
        // Read anew in each pass, because restoring the stored harmony at the end of the loop may
        // have changed it.
        const QString id = resource.modificationId();
        ColorHarmony harmony;
        harmony.mPalette.setColors(colours);
        harmony.mPalette.setName(QStringLiteral("renamed"));
        harmony.mRule = 2;
        if (paletteOnly)
            resource.setPalette(harmony.mPalette);
        else
            resource.setHarmony(harmony);
        QCOMPARE(resource.modificationId() != id, renewed);
        // The new colours and name are taken over even when the id stays as it was.
        QCOMPARE(resource.harmony().mPalette.colors(), colours);
        QCOMPARE(resource.harmony().mPalette.name(), QStringLiteral("renamed"));
        // The rest of the harmony only with the whole harmony.
        QCOMPARE(resource.harmony().mRule, paletteOnly ? 0 : 2);
        // Puts the first colours and rule back, so the second pass does not start from the result
        // of the first.
        resource.setHarmony(stored);
    }
}

// Q_OBJECT is used in a .cpp here too, so moc's code has to follow the class.
QUILLORA_TEST_GUILESS_MAIN(TestSiteGlobalSettingsResource)
#include "tst_siteglobalsettingsresource.moc"
