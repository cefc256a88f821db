/*
 * Checks what a WebProject writes to its project file and what it takes back from one, using site
 * folders made in temporary directories. Each test points a project at such a folder with prepare,
 * then goes through written, fromXmlString or both, often comparing a second project with the
 * first. Writing can change the project and the disk: it makes a missing modification id, picks
 * another home page and renames a page that does not load. The order of writing and checking
 * therefore matters in these tests.
 */
#include "model/resources/librariesresource.h"
#include "model/search/searchindexresource.h"
#include "model/resources/sitemapresource.h"
#include "model/resources/generationresource.h"
#include "model/site/webproject.h"
#include "shop/look/psexposablepropertygroup.h"
#include "shop/look/psexposablepropertygrouplist.h"
#include "shop/look/shoplook.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

namespace {

// Writes the file, making its folders first.
bool writeProjectFileText(const QString &path, const QByteArray &text)
{
    // mkpath also succeeds when the folder already exists, so several pages can be written to one
    // folder; if it fails, the file is not attempted.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && TestFiles::writeText(path, text);
}

// The web_page element is never closed, so an XML parser rejects the text although its beginning
// is well formed.
const QByteArray DamagedPage = "<?xml version=\"1.0\"?>\n<web_page>\n  <virtual_name val=\"x\">\n";

// A project pointed at root with fresh generated resources, as opening a
// site leaves it before the project file is read.
void prepare(WebProject &project, const QString &root)
{
    // QTemporaryDir::path() has no closing slash, while the context joins folder names straight
    // onto its root. Pass root without one, as it is added here.
    project.projectContext().setRootFolder(root + QLatin1Char('/'));
    project.createGlobalResources();
}

// Takes the project by non-const reference because writing may give it a modification id or
// another home page.
QString written(WebProject &project)
{
    return project.toXmlString(project.elementName(), true);
}

// Gives a null element when there is no such child. Looking for a child of a null element gives
// null again and its attributes read as empty, so calls can be nested and a missing element shows
// up as a failed comparison.
QDomElement child(const QDomElement &root, const QString &name)
{
    return root.firstChildElement(name);
}

} // namespace

// In each slot the temporary folder is declared before the projects. Locals are destroyed in
// reverse order, so the folder outlives the projects that point into it and is removed when the
// slot ends.
class tst_ProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void elementsInOrder();
    void modificationIdMadeOnlyWhenMissing();
    void homePageReplacedWhenItNoLongerLoads();
    void homePageKeptWhenNoPageLoads();
    void tokensAreWrittenEnciphered();
    void tokensRead_data();
    void tokensRead();
    void roundTripKeepsEveryStoredValue();
    void absentResourceElementsKeepFreshRecords();
    void shopLooksMergeIntoTheDefaults();
};

void tst_ProjectFile::elementsInOrder()
{
    QTemporaryDir dir;
    WebProject project;
    prepare(project, dir.path());
    const QDomElement root = XmlTestUtils::parseRoot(written(project));
    QCOMPARE(root.tagName(), QStringLiteral("web_project"));
    QVERIFY(!root.hasAttributes());
    // The list is compared whole and in order, so an added, missing or moved element fails the
    // test. Code that adds an element to the project file has to extend this list at the same
    // position.
    const QStringList expected = {
        "multilanguage", "general_settings", "project_context", "static_files", "search_index",
        "sitemap_index", "_.config.php", "_.htZuGlobalFunction.php", "_.htZuPrivateKey.php",
        "_.htaccess",
        "_.htpassword", "robots.txt", "zu-ps-style-customization.js", "zuCommonFunction.php",
        "zu_common_messages.js", "zu_global_market_stock.js", "zu_global_style.css",
        "zu_market_print_form.php", "zu_page_loader.js", "site_global_settings_container",
        "synchro_screenshot_ascreen", "id_modification", "version_global_webpage",
        "version_application_used", "version_web_engine", "prestashop_current_install",
        "prestashop_security_tokens", "cart_style_properties", "account_style_properties",
        "currency_style_properties", "product_style_properties"};
    QCOMPARE(XmlTestUtils::childNames(root), expected);
    // The settings container is written once, under its own element only.
    QVERIFY(child(root, "zu_site_global_settings.js").isNull());
    // Follows site_global_settings_container, synchro, synchro_modification down to the stored id
    // and compares it with the live container, which ties the element to that object.
    QCOMPARE(child(child(child(root, "site_global_settings_container"), "synchro"),
                   "synchro_modification")
                 .attribute("val"),
             project.globalSettingsContainer()->modificationId());
}

void tst_ProjectFile::modificationIdMadeOnlyWhenMissing()
{
    QTemporaryDir dir;
    WebProject project;
    prepare(project, dir.path());
    // modificationId() gives access to the project's own string, so clearing it here puts the
    // project in the state of one that never had an id.
    project.modificationId().clear();
    QDomElement root = XmlTestUtils::parseRoot(written(project));
    const QString made = child(root, "id_modification").attribute("val");
    QVERIFY(!made.isEmpty());
    // The id made while writing is also kept in the project; otherwise the next save would make a
    // different one.
    QCOMPARE(project.modificationId(), made);

    // A known text shows that an id already present is written as it is, not renewed by each save.
    project.modificationId() = QStringLiteral("kept-id");
    root = XmlTestUtils::parseRoot(written(project));
    QCOMPARE(child(root, "id_modification").attribute("val"), QStringLiteral("kept-id"));
}

void tst_ProjectFile::homePageReplacedWhenItNoLongerLoads()
{
    QTemporaryDir dir;
    const QString pages = dir.path() + "/web_pages/";
    // The folder holds one page that cannot be parsed and three files with page text. b.wpml is
    // created before a.wpml, so the expected choice of a.wpml does not follow the order of
    // creation.
    QVERIFY(writeProjectFileText(pages + "home.wpml", DamagedPage));
    QVERIFY(writeProjectFileText(pages + "b.wpml", SiteFiles::pageText("B")));
    QVERIFY(writeProjectFileText(pages + "a.wpml", SiteFiles::pageText("A")));
    QVERIFY(writeProjectFileText(pages + "t.wtml", SiteFiles::pageText("T")));

    WebProject project;
    prepare(project, dir.path());
    // Setting the name does not replace the damaged page; the replacement is checked after the
    // write that follows.
    project.projectContext().setHomePage("home.wpml");
    // Has to run before the checks below, since it is the write that changes the home page name
    // and renames the damaged file.
    const QDomElement root = XmlTestUtils::parseRoot(written(project));
    QCOMPARE(project.projectContext().homePageName(), QStringLiteral("a.wpml"));
    QVERIFY(!root.isNull());
    // Writes a second time, now with the replaced home page, and looks for the new name in the
    // text as well as in the context.
    QVERIFY(written(project).contains("a.wpml"));
    // The unreadable home page was set aside while writing.
    QVERIFY(QFileInfo::exists(pages + "$corrupted_home.wpml"));
    QVERIFY(!QFileInfo::exists(pages + "home.wpml"));
    // The page that served as home page is now in the cache.
    QVERIFY(project.loadPage("a.wpml", true));

    // A home page that loads is kept.
    project.projectContext().setHomePage("b.wpml");
    // The returned text is not needed; the call is made for what writing may do to the home page.
    written(project);
    QCOMPARE(project.projectContext().homePageName(), QStringLiteral("b.wpml"));
}

void tst_ProjectFile::homePageKeptWhenNoPageLoads()
{
    QTemporaryDir dir;
    // The only page in the site is damaged, so there is nothing to replace it with.
    QVERIFY(writeProjectFileText(dir.path() + "/web_pages/gone.wpml", DamagedPage));
    WebProject project;
    prepare(project, dir.path());
    project.projectContext().setHomePage("gone.wpml");
    // Comparing the id as well as the name shows that the reference was left alone: setting the
    // same name again would have made a new id.
    const QString id = project.projectContext().homePage().modificationId();
    written(project);
    QCOMPARE(project.projectContext().homePageName(), QStringLiteral("gone.wpml"));
    QCOMPARE(project.projectContext().homePage().modificationId(), id);
}

void tst_ProjectFile::tokensAreWrittenEnciphered()
{
    QTemporaryDir dir;
    WebProject project;
    prepare(project, dir.path());
    // This value contains "=" itself, the sign that also parts key from value in the stored list,
    // so it must come back whole and not be cut at "with".
    project.setShopSecurityToken("shopB", "secret=with=equals");
    project.setShopSecurityToken("shopA", "plainsecret");
    const QString xml = written(project);
    QVERIFY(!xml.contains("plainsecret"));
    // The shop name has to be hidden too, not just its token.
    QVERIFY(!xml.contains("shopA"));
    const QDomElement tokens = child(XmlTestUtils::parseRoot(xml), "prestashop_security_tokens");
    // The attribute marks the enciphered form. The lists in tokensRead come without it and are
    // read as plain text.
    QCOMPARE(tokens.attribute("encrypted"), QStringLiteral("true"));

    WebProject reread;
    prepare(reread, dir.path());
    QVERIFY(reread.fromXmlString(xml, "web_project"));
    // QMap orders by key, so it does not matter that shopB was set before shopA.
    QMap<QString, QString> expected;
    expected.insert("shopA", "plainsecret");
    expected.insert("shopB", "secret=with=equals");
    QCOMPARE(reread.shopSecurityTokens(), expected);
}

void tst_ProjectFile::tokensRead_data()
{
    QTest::addColumn<QString>("stored");
    // Holds the expected map flattened as key, value, key, value, so "a=1;b=2" is listed as a, 1,
    // b, 2.
    QTest::addColumn<QStringList>("pairs");
    QTest::newRow("plain list")
        << "a=1;b=2" << QStringList{"a", "1", "b", "2"};
    QTest::newRow("item without =: empty value") << "lonely" << QStringList{"lonely", ""};
    // Only the first "=" separates: "k=x=y" gives the key k and the value x=y.
    QTest::newRow("value keeps further =") << "k=x=y" << QStringList{"k", "x=y"};
    QTest::newRow("empty items dropped") << ";;a=1;;" << QStringList{"a", "1"};
    // Both items have the key a, so the map ends with one entry, whose value is 2.
    QTest::newRow("later key wins") << "a=1;a=2" << QStringList{"a", "2"};
    QTest::newRow("empty value") << "a=" << QStringList{"a", ""};
}

void tst_ProjectFile::tokensRead()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, pairs);
    QTemporaryDir dir;
    WebProject project;
    prepare(project, dir.path());
    // This entry must be gone after the read: the stored list replaces the tokens held before and
    // is not merged with them.
    project.setShopSecurityToken("left-over", "from before");
    // The row's text goes into the attribute unescaped, so new rows must not contain a double
    // quote, "&" or "<" in raw form.
    const QString xml = QStringLiteral("<web_project>\n  <prestashop_security_tokens val=\"%1\"/>\n"
                                       "</web_project>\n")
                            .arg(stored);
    QVERIFY(project.fromXmlString(xml, "web_project"));
    QMap<QString, QString> expected;
    // Steps over pairs: four strings give the entries at 0 and 2. The bound i + 1 keeps a list of
    // odd length from being read past its end.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        expected.insert(pairs.at(i), pairs.at(i + 1));
    QCOMPARE(project.shopSecurityTokens(), expected);
}

void tst_ProjectFile::roundTripKeepsEveryStoredValue()
{
    QTemporaryDir dir;
    // The home page has to be a page that loads, so that writing keeps its name and the comparison
    // below is about storage alone.
    QVERIFY(
        writeProjectFileText(dir.path() + "/web_pages/index.wpml", SiteFiles::pageText("Home")));
    WebProject project;
    prepare(project, dir.path());
    project.projectContext().setHomePage("index.wpml");
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    // The codes are not in alphabetical order, so a list that was sorted on the way would not
    // match fr, en below.
    languages.setLanguages({"fr", "en"});
    project.setLanguageSettings(languages);
    project.generalSettings()->setSitemapEnabled(false);
    project.setShopInstallName("boutique");
    // 0xbeef is 48879, above the signed 16-bit limit of 32767, so a value squeezed through a
    // signed short would not come back equal.
    project.searchIndex()->setIndexCrc(0xbeef);
    project.siteMap()->setBase("http://example.org/");
    for (const QString &key : project.globalResourceKeys())
        project.touchGlobalResource(key);
    project.searchIndex()->touch();
    project.siteMap()->touch();
    project.screenshotStamp().touch();
    FileReference library("jquery.js");
    library.setModificationId("lib-id");
    project.staticFiles()->addFile(library);
    const QString xml = written(project);

    WebProject reread;
    prepare(reread, dir.path());
    QVERIFY(reread.fromXmlString(xml, "web_project"));
    QCOMPARE(reread.projectContext().homePageName(), QStringLiteral("index.wpml"));
    QCOMPARE(reread.languageSettings().languageCodes(), QStringList({"fr", "en"}));
    QVERIFY(reread.languageSettings().isMultilanguage());
    QVERIFY(!reread.generalSettings()->sitemapEnabled());
    QCOMPARE(reread.shopInstallName(), QStringLiteral("boutique"));
    QCOMPARE(reread.searchIndex()->indexCrc(), quint16(0xbeef));
    QCOMPARE(reread.siteMap()->base(), QStringLiteral("http://example.org/"));
    QCOMPARE(reread.modificationId(), project.modificationId());
    QCOMPARE(reread.screenshotStamp().modificationId(),
             project.screenshotStamp().modificationId());
    // The library's modification id becomes the version in its address: "jquery.js" with "lib-id"
    // gives "jquery.js?v=lib-id". One check thus covers both the file name and the id.
    QCOMPARE(reread.staticFiles()->libraryFileUrl("jquery.js"), QStringLiteral("jquery.js?v=lib-id"));
    // prepare gave the second project records of its own, so this compares the ids that reading
    // put over them.
    for (const QString &key : project.globalResourceKeys())
        QCOMPARE(reread.globalResource(key)->modificationId(),
                 project.globalResource(key)->modificationId());
    // Compares the full text, which also covers stored values not checked one by one above. It can
    // match because existing ids are kept on writing and both projects see the same loadable home
    // page.
    QCOMPARE(written(reread), xml);
}

void tst_ProjectFile::absentResourceElementsKeepFreshRecords()
{
    QTemporaryDir dir;
    WebProject project;
    prepare(project, dir.path());
    // Holds one element that matches no resource and one that does; every other resource is left
    // out. The unknown element must not make the read fail.
    const QString xml = QStringLiteral(
        "<web_project>\n"
        "  <zu_unknown_resource.js><version val=\"7\"/></zu_unknown_resource.js>\n"
        "  <zu_global_style.css><version val=\"3\"/><content_valid val=\"false\"/>"
        "<synchro><synchro_modification val=\"style-id\"/></synchro></zu_global_style.css>\n"
        "</web_project>\n");
    QVERIFY(project.fromXmlString(xml, "web_project"));
    GenerationResource *style = project.globalResource("zu_global_style.css");
    QVERIFY(!style->isContentValid());
    QCOMPARE(style->modificationId(), QStringLiteral("style-id"));
    // A resource the file does not hold stays as created.
    QVERIFY(!project.globalResource("robots.txt")->isContentValid());
    // The unknown element adds no key: the set of resources comes from createGlobalResources, not
    // from the file.
    QCOMPARE(project.globalResourceKeys().size(), 14);
    // Without version elements both versions stay at 0, so the upgrade runs.
    QCOMPARE(project.pageFormatVersion(), 0.0);
    QCOMPARE(project.generatorVersion(), 0);
}

void tst_ProjectFile::shopLooksMergeIntoTheDefaults()
{
    QTemporaryDir dir;
    WebProject project;
    prepare(project, dir.path());
    // The cart lacks "separatorColor", holds its groups in another order, an
    // unknown group and an unknown property; the product is stored twice
    // with "general", and the account not at all.
    const QString xml = QStringLiteral(
        "<web_project>\n"
        "  <cart_style_properties>\n"
        "    <OBJECT><name val=\"buyButton\"/><properties>\n"
        "      <OBJECT><type val=\"5\"/><name val=\"fontColor\"/><value val=\"#00ff00\"/></OBJECT>\n"
        "    </properties></OBJECT>\n"
        "    <OBJECT><name val=\"shadow\"/><properties>\n"
        "      <OBJECT><type val=\"5\"/><name val=\"color\"/><value val=\"#111111\"/></OBJECT>\n"
        "    </properties></OBJECT>\n"
        "    <OBJECT><name val=\"general\"/><properties>\n"
        "      <OBJECT><type val=\"5\"/><name val=\"backgroundColor\"/><value val=\"#123456\"/></OBJECT>\n"
        "      <OBJECT><type val=\"10\"/><name val=\"cartImage\"/><value val=\"shop/cart.png\"/></OBJECT>\n"
        "      <OBJECT><type val=\"5\"/><name val=\"glowColor\"/><value val=\"#222222\"/></OBJECT>\n"
        "    </properties></OBJECT>\n"
        "  </cart_style_properties>\n"
        "  <product_style_properties>\n"
        "    <OBJECT><name val=\"general\"/><properties>\n"
        "      <OBJECT><type val=\"5\"/><name val=\"borderColor\"/><value val=\"#333333\"/></OBJECT>\n"
        "    </properties></OBJECT>\n"
        "    <OBJECT><name val=\"general\"/><properties>\n"
        "      <OBJECT><type val=\"5\"/><name val=\"priceFontColor\"/><value val=\"#444444\"/></OBJECT>\n"
        "    </properties></OBJECT>\n"
        "  </product_style_properties>\n"
        "</web_project>\n");
    QVERIFY(project.fromXmlString(xml, "web_project"));

    // Components are numbered in the order of their records in the file: 0 cart, 1 account, 2
    // currency, 3 product.
    PSExposablePropertyGroupList *cart = ShopLook::styleProperties(&project, 0);
    // The defaults decide which groups exist and in what order. The file lists buyButton, shadow,
    // general; the result is general, buyButton, and shadow is dropped.
    QCOMPARE(cart->count(), 2);
    QCOMPARE(cart->value(0).name(), QStringLiteral("general"));
    QCOMPARE(cart->value(1).name(), QStringLiteral("buyButton"));
    const PSExposablePropertyGroup general = cart->value(QStringLiteral("general"));
    // The file gives three properties for this group, but glowColor is unknown and dropped. The
    // count of four is that of the defaults, with the two known values put over them.
    QCOMPARE(general.count(), 4);
    // The stored text is turned into a typed value: "#123456" becomes a QColor, while the path of
    // cartImage below stays a string.
    QCOMPARE(general.value(QStringLiteral("backgroundColor")).value(),
             QVariant(QColor(0x12, 0x34, 0x56)));
    // Not in the file, so the default grey remains; a partial group does not blank the properties
    // it leaves out.
    QCOMPARE(general.value(QStringLiteral("separatorColor")).value(),
             QVariant(QColor(153, 153, 153)));
    QCOMPARE(general.value(QStringLiteral("cartImage")).value(),
             QVariant(QStringLiteral("shop/cart.png")));
    QCOMPARE(cart->value(1).value(QStringLiteral("fontColor")).value(), QVariant(QColor(0, 255, 0)));
    // The later "general" of the product wins whole: the earlier border goes.
    const PSExposablePropertyGroup product = ShopLook::styleProperties(&project, 3)->value(0);
    QCOMPARE(product.value(QStringLiteral("priceFontColor")).value(), QVariant(QColor(0x44, 0x44, 0x44)));
    // The first stored "general" had #333333, which is 51 per channel. Getting 204 shows that the
    // default is back and that the two groups were not combined.
    QCOMPARE(product.value(QStringLiteral("borderColor")).value(), QVariant(QColor(204, 204, 204)));
    // A component without an element in the file equals its defaults after the read.
    QVERIFY(ShopLook::styleProperties(&project, 1)
                ->isEqual(PSExposablePropertyGroupList::accountDefaults()));
    // Only 0 to 3 are components; the next index gives a null pointer, so callers with an
    // unchecked index have to test the result.
    QVERIFY(!ShopLook::styleProperties(&project, 4));

    // Saved again: only the default vocabulary, the four records in order.
    const QString rewritten = written(project);
    // Names outside the defaults do not survive a save: what reading dropped is also gone from the
    // file written next.
    QVERIFY(!rewritten.contains(QStringLiteral("shadow")));
    QVERIFY(!rewritten.contains(QStringLiteral("glowColor")));
    const QStringList records{"cart_style_properties", "account_style_properties",
                              "currency_style_properties", "product_style_properties"};
    // indexOf gives -1 for a missing record, and -1 is not greater than this start value, so the
    // one comparison below catches both an absent record and one out of order.
    int last = -1;
    for (const QString &record : records) {
        // With both angle brackets the search matches the whole opening tag, not its closing tag
        // or a longer name.
        const int at = rewritten.indexOf(QLatin1Char('<') + record + QLatin1Char('>'));
        QVERIFY2(at > last, qPrintable(record));
        last = at;
    }
    WebProject reread;
    prepare(reread, dir.path());
    QVERIFY(reread.fromXmlString(rewritten, "web_project"));
    // Reading back the merged result must change nothing more, so all four components are compared
    // by content.
    for (int component = 0; component < 4; ++component)
        QVERIFY(ShopLook::styleProperties(&reread, component)
                    ->isEqual(*ShopLook::styleProperties(&project, component)));
}

QUILLORA_TEST_GUILESS_MAIN(tst_ProjectFile)
#include "tst_projectfile.moc"
