/*
 * Exercises SiteGlobalSettings by loading small XML texts or setting values in code, writing the
 * result back and checking both the getters and the XML. It pins down the defaults, the order of
 * the stored elements, two older element names still accepted on reading, the stored form of the
 * password, and the independence of copies. Per-language texts are reached through a small helper
 * that creates the record on demand, while the plain getters are expected to leave missing
 * languages missing. The message language cases also depend on the interface language list held by
 * LanguageSupport, which is shared by the whole process, so that test sets the list before use and
 * clears it at its end.
 */
#include "core/language/languagesupport.h"
#include "core/values/languagedependantdataproject.h"
#include "model/site/siteglobalsettings.h"

#include <QDomDocument>
#include <QtTest>

#include "support/testprogram.h"
#include "support/xmltestutils.h"

using XmlTestUtils::childNames;
using XmlTestUtils::parseRoot;

namespace {

// Passing true asks for the record to be created when the language has none, so callers can write
// texts straight away. The dynamic_cast gives null for a record of another type; except in
// perLanguageTexts, callers use the result unchecked, so a change of record type would crash them
// rather than fail a check.
LanguageDependantDataProject *texts(SiteGlobalSettings &settings, const QString &language)
{
    return dynamic_cast<LanguageDependantDataProject *>(settings.languageData(language, true));
}

} // namespace

class TestSiteGlobalSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void storedOrder();
    void olderSitemapSwitch_data();
    void olderSitemapSwitch();
    void olderHeadCode_data();
    void olderHeadCode();
    void accessPasswordNeverInClear();
    void perLanguageTexts();
    void copiesAreDeep();
    void defaultMessageLanguage_data();
    void defaultMessageLanguage();
};

void TestSiteGlobalSettings::defaults()
{
    SiteGlobalSettings settings;
    // An element without children leaves the fields at their defaults and still counts as a
    // successful read, so the checks below describe what a site file lacking these elements would
    // load as.
    QVERIFY(settings.fromXmlString("<general_settings/>", "general_settings"));
    QCOMPARE(settings.prefixe_page_filename, QStringLiteral("trelm_"));
    QCOMPARE(settings.html_page_encoding, QStringLiteral("utf-8"));
    QVERIFY(settings.sitemapEnabled());
    QVERIFY(settings.screenshot_auto);
    QVERIFY(!settings.screenshot_enabled);
    QVERIFY(!settings.multidomain_features);
    QVERIFY(settings.accessPassword().isEmpty());
    QCOMPARE(settings.fancybox_settings.sizemax_images, 800);
    QCOMPARE(settings.fancybox_settings.transitionIn, QStringLiteral("elastic"));
    QCOMPARE(settings.fancybox_settings.title_position, QStringLiteral("inside"));
    QVERIFY(!settings.search_indexation_settings.enable_image_indexation);
    QVERIFY(settings.search_indexation_settings.index_meta_page_description);
    QVERIFY(!settings.img_favicon.hasImage());
}

void TestSiteGlobalSettings::storedOrder()
{
    SiteGlobalSettings settings;
    // Gives the site one language record whose title must survive the round trip at the end of
    // this test.
    texts(settings, "fr")->setTitle("Accueil");
    const QStringList names = childNames(parseRoot(settings.toXmlString("general_settings", false)));
    // Comparing the full list fixes the set of elements as well as their order. A new stored field
    // must be added here at the place where it is written, and moving a field in the mapping
    // breaks this test.
    QCOMPARE(names, QStringList({"lang_dependant_data", "access_password", "block_mouse_right_clic",
                                 "google_sitemap_enabled", "global_head_code",
                                 "default_message_language", "screenshot_enabled",
                                 "screenshot_auto", "sitemap_enabled",
                                 "search_indexation_settings", "img_favicon",
                                 "save_custom_settings_on_backup", "html_page_encoding",
                                 "force_ie7_rendering", "debug_disable_html",
                                 "use_native_utf8_encoding", "fancybox_settings",
                                 "prefixe_page_filename", "force_url_lang_code_with_multilang",
                                 "multidomain_features", "google_analytics_code"}));

    // The prefix and the multidomain flag are given values other than the defaults checked in
    // defaults(), so a field lost on writing or reading cannot pass by falling back to its
    // default.
    settings.prefixe_page_filename = "page_";
    settings.multidomain_features = true;
    settings.fancybox_settings.cyclic_mode = true;
    settings.setGlobalHeadCode("<meta name=\"x\">");
    SiteGlobalSettings back;
    QVERIFY(back.fromXmlString(settings.toXmlString("general_settings", false), "general_settings"));
    // Equality covers the settings as a whole; the single checks after it name the changed values,
    // so they would still catch a loss that the comparison operator does not look at.
    QVERIFY(back == settings);
    QCOMPARE(back.title("fr"), QStringLiteral("Accueil"));
    QCOMPARE(back.prefixe_page_filename, QStringLiteral("page_"));
    QVERIFY(back.fancybox_settings.cyclic_mode);
    QCOMPARE(back.globalHeadCode(), QStringLiteral("<meta name=\"x\">"));
}

void TestSiteGlobalSettings::olderSitemapSwitch_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<bool>("enabled");
    // With only the older element present, its value decides: "false" switches the sitemap off
    // although it is on by default.
    QTest::newRow("older name alone") << "<google_sitemap_enabled val=\"false\"/>" << false;
    // When both elements are present the older one is ignored. The two rows use opposite values
    // each way round, so neither "older wins" nor "either one on is enough" could pass both.
    QTest::newRow("newer name wins, off")
        << "<google_sitemap_enabled val=\"true\"/><sitemap_enabled val=\"false\"/>" << false;
    QTest::newRow("newer name wins, on")
        << "<google_sitemap_enabled val=\"false\"/><sitemap_enabled val=\"true\"/>" << true;
}

void TestSiteGlobalSettings::olderSitemapSwitch()
{
    QFETCH(QString, elements);
    QFETCH(bool, enabled);
    SiteGlobalSettings settings;
    // The root is named "g" and the same name is passed as the second argument; the tests here
    // always keep the two equal.
    QVERIFY(settings.fromXmlString("<g>" + elements + "</g>", "g"));
    QCOMPARE(settings.sitemapEnabled(), enabled);

    // Writing brings both names into agreement. Read from older "false" and newer "true", the
    // switch is on, and both elements are then written as "true", so a reader of either name sees
    // the same state.
    const QDomElement written = parseRoot(settings.toXmlString("g", false));
    const QString text = enabled ? "true" : "false";
    QCOMPARE(written.firstChildElement("google_sitemap_enabled").attribute("val"), text);
    QCOMPARE(written.firstChildElement("sitemap_enabled").attribute("val"), text);
}

void TestSiteGlobalSettings::olderHeadCode_data()
{
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("headCode");
    // A non-empty older code takes the place of the current one: "X" followed by "Y" gives "Y",
    // not a joined text. An empty older code counts as absent and leaves "X" alone.
    QTest::newRow("older code replaces") << "Y" << "Y";
    QTest::newRow("empty older code") << "" << "X";
}

void TestSiteGlobalSettings::olderHeadCode()
{
    QFETCH(QString, older);
    QFETCH(QString, headCode);
    SiteGlobalSettings settings;
    QVERIFY(settings.fromXmlString("<g><global_head_code val=\"X\"/><google_sitemaps_code val=\""
                                       + older + "\"/></g>",
                                   "g"));
    QCOMPARE(settings.globalHeadCode(), headCode);
    // The older element is read but not written again, so the replacement happens once; after a
    // save, a later edit of the head code is not overwritten by the old value on the next load.
    QVERIFY(!settings.toXmlString("g", false).contains("google_sitemaps_code"));
}

void TestSiteGlobalSettings::accessPasswordNeverInClear()
{
    SiteGlobalSettings settings;
    // The element has no "encrypted" attribute here, so its value is taken as plain text. This is
    // how a readable password in an existing file still loads.
    QVERIFY(settings.fromXmlString("<g><access_password val=\"open sesame\"/></g>", "g"));
    QCOMPARE(settings.accessPassword(), QStringLiteral("open sesame"));
    const QString xml = settings.toXmlString("g", false);
    QVERIFY(!xml.contains("open sesame"));
    // The attribute tells the reader which of the two forms it has. Without it the written value
    // would be taken for the password itself on the next load.
    QCOMPARE(parseRoot(xml).firstChildElement("access_password").attribute("encrypted"),
             QStringLiteral("true"));

    // Reading the written form must give the same password back, which shows that the stored text
    // can be reversed and is not a one-way hash.
    SiteGlobalSettings back;
    QVERIFY(back.fromXmlString(xml, "g"));
    QCOMPARE(back.accessPassword(), QStringLiteral("open sesame"));

    // Repeats the check for a password that came through the setter, since the one above came from
    // XML.
    SiteGlobalSettings set;
    set.setAccessPassword("p4ss");
    QVERIFY(!set.toXmlString("g", false).contains("p4ss"));
}

void TestSiteGlobalSettings::perLanguageTexts()
{
    SiteGlobalSettings settings;
    // The three getters run before findLanguageData on purpose: a null result there proves that
    // asking for a text of an unknown language did not create a record for it.
    QCOMPARE(settings.title("de"), QString());
    QCOMPARE(settings.description("de"), QString());
    QCOMPARE(settings.webKeywords("de"), QString());
    QVERIFY(!settings.findLanguageData("de"));

    LanguageDependantDataProject *english = texts(settings, "en");
    QVERIFY(english);
    english->setTitle("Home");
    english->setDescription("About us");
    english->setKeywords("a;b");
    QCOMPARE(settings.title("en"), QStringLiteral("Home"));
    QCOMPARE(settings.description("en"), QStringLiteral("About us"));
    // Only the presence of keywords is checked, so the exact form that webKeywords makes of "a;b"
    // is left open here.
    QVERIFY(!settings.webKeywords("en").isEmpty());
    // There is no fallback between languages: with only English filled in, French stays empty
    // instead of showing "Home".
    QCOMPARE(settings.title("fr"), QString());
}

void TestSiteGlobalSettings::copiesAreDeep()
{
    SiteGlobalSettings original;
    texts(original, "en")->setTitle("Original");
    SiteGlobalSettings copy = original;
    // The copy already has an English record, so the helper returns that one. If the two objects
    // shared it, the title of the original would change as well.
    texts(copy, "en")->setTitle("Changed");
    QCOMPARE(original.title("en"), QStringLiteral("Original"));
    QCOMPARE(copy.title("en"), QStringLiteral("Changed"));

    SiteGlobalSettings assigned;
    assigned = original;
    // Assignment is checked from the other side: the source is changed afterwards, and the
    // assigned object must keep "Original".
    texts(original, "en")->setTitle("Later");
    QCOMPARE(assigned.title("en"), QStringLiteral("Original"));
}

void TestSiteGlobalSettings::defaultMessageLanguage_data()
{
    QTest::addColumn<QStringList>("interfaceLanguages");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("language");
    // The stored language wins even though "de" is not among the interface languages. Only an
    // empty stored value falls back to the first entry, here "fr", and with an empty list the
    // result is empty too.
    QTest::newRow("stored") << QStringList{"fr", "en"} << "de" << "de";
    QTest::newRow("first interface language") << QStringList{"fr", "en"} << "" << "fr";
    QTest::newRow("no interface language") << QStringList() << "" << "";
}

void TestSiteGlobalSettings::defaultMessageLanguage()
{
    QFETCH(QStringList, interfaceLanguages);
    QFETCH(QString, stored);
    // The list is static state, so each row sets its own before the settings are asked and does
    // not rely on what the previous row left.
    LanguageSupport::setAvailableLanguages(interfaceLanguages);
    SiteGlobalSettings settings;
    QVERIFY(settings.fromXmlString(
        QStringLiteral("<general_settings><default_message_language val=\"%1\"/>"
                       "</general_settings>").arg(stored),
        "general_settings"));
    // QTEST compares with the "language" column of the current row, which is why that column is
    // not fetched above.
    QTEST(settings.defaultMessageLanguage(), "language");

    // The fallback is only read, never stored in the site's settings.
    const QDomElement root = parseRoot(settings.toXmlString("general_settings", false));
    QCOMPARE(root.firstChildElement("default_message_language").attribute("val"), stored);
    LanguageSupport::setAvailableLanguages({});
}

QUILLORA_TEST_GUILESS_MAIN(TestSiteGlobalSettings)
#include "tst_siteglobalsettings.moc"
