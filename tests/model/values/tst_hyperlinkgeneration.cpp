/*
 * Checks what a HyperLink becomes when a site is generated: its address, target, href and onclick
 * attributes, variant and JSON forms, and the texts that describe it. Helpers build a link and a
 * small project in a temporary folder; a test then sets up a global run, a page and an element
 * context over that project, in that order, because each takes a pointer to the one before. Where
 * a slot has a partner ending in _data, Qt Test runs it once for each row of that table. Sites are
 * built inside the test body, so no row sees changes made by another. Strings are compared
 * exactly, trailing spaces included.
 */
#include "support/generationrun.h"
#include "model/values/hyperlinkmetatypes.h"
#include "support/testprogram.h"

#include "model/values/hyperlink.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/site/sitelanguagesettings.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/values/languagedependantdatapage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

// Sets all link fields in one call. The optional arguments are positional, so a row that wants
// only a target language must fill the ones before it: (page, contact, -1, "", "", "en") means
// default opening, no frame target, no anchor, language en. An opening of -1 stands for no choice
// made, 0 for the same window and 1 for a new one.
HyperLink makeGeneratedLink(int type, const QString &url, int opening = -1,
                   const QString &frameTarget = QString(), const QString &anchor = QString(),
                   const QString &language = QString(), const QString &script = QString())
{
    HyperLink link;
    link.setTypeValue(type);
    link.setUrl(url);
    link.setOpening(opening);
    link.setFrameTarget(frameTarget);
    link.setAnchor(anchor);
    link.setTargetLanguage(language);
    // The script is a plain public field, unlike the values above, which go through setters.
    link.js_onclick = script;
    return link;
}

// link, leading from the copy in each key's language to the value's.
HyperLink chosenFrom(HyperLink link, const QMap<QString, QString> &choices)
{
    // The link was taken by value, so the caller's copy keeps its old choices. An empty map
    // returns the link as it came.
    for (auto it = choices.cbegin(); it != choices.cend(); ++it)
        link.setTargetLanguageFrom(it.key(), it.value());
    return link;
}

// Gives a link of type NoLink that still has something to do: with no address, its whole effect
// has to come from the onclick script.
HyperLink scriptOnly(const QString &script)
{
    return makeGeneratedLink(HyperLink::NoLink, QString(), -1, QString(), QString(), QString(), script);
}

// A site in French and English (French first) with the page prefix "trelm_"
// and the pages index (home), contact, "l'offre" and about, which is
// published under the custom name "Nous joindre".
class Site
{
public:
    Site()
    {
        QVERIFY(m_dir.isValid());
        // The root keeps its trailing slash because folder and file names are appended to it
        // directly.
        const QString root = m_dir.path() + QLatin1Char('/');
        QDir().mkpath(root + QStringLiteral("web_pages"));
        for (const QString &name : {QStringLiteral("index.wpml"), QStringLiteral("contact.wpml"),
                                    QStringLiteral("l'offre.wpml"), QStringLiteral("about.wpml")}) {
            // The file object lives for one turn of the loop, so its destructor flushes and closes
            // the page before the project reads any of them.
            QFile file(root + QStringLiteral("web_pages/") + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // An empty page element is enough here: titles and custom names are set later on the
            // loaded objects.
            file.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n</web_page>\n");
        }
        // The root must be set before loadPage() below, which is given a bare file name and so
        // depends on the project to know the folder.
        project.projectContext().setRootFolder(root);
        project.projectContext().setHomePage(QStringLiteral("index.wpml"));
        project.generalSettings()->prefixe_page_filename = QStringLiteral("trelm_");
        project.generalSettings()->multidomain_features = false;
        // Two languages are the starting state. Tests that need a single one call
        // setMultilingual() again once the site is built.
        setMultilingual(true);
        // The custom name is changed on the object the project hands out and is not saved to disk.
        // The rows that expect "Nous%20joindre" therefore rely on the project using this same
        // loaded page when it works out addresses.
        WebPageData *about = project.loadPage(QStringLiteral("about.wpml"));
        QVERIFY(about);
        about->backgroundProperties()->custom_page_name = QStringLiteral("Nous joindre");
    }

    // Replaces the language settings as a whole. Both codes stay listed even when the flag is
    // false, so a test on a site that is not multilingual shows that the flag alone turns
    // languages off. The order matters too: fr comes first and is the main language, whose pages
    // get no suffix.
    void setMultilingual(bool multilingual)
    {
        SiteLanguageSettings languages;
        languages.setMultilanguage(multilingual);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        project.setLanguageSettings(languages);
    }

    WebProject project;

private:
    // A fresh folder for each Site, deleted along with it, so tests cannot meet one another's page
    // files.
    QTemporaryDir m_dir;
};

} // namespace


// Qt Test finds the private slots by name through the meta-object and runs them in the order
// declared. A slot and its _data partner are tied by name alone, so they have to be renamed
// together. There is no shared fixture: the class has no fields and no init slot.
class tst_HyperLinkGeneration : public QObject
{
    Q_OBJECT

private slots:
    void webUrl_data();
    void webUrl();
    void webUrlWithoutProject();
    void genericWebUrl();
    void genericWebUrlWithoutContext();
    void targetAttribute_data();
    void targetAttribute();
    void attributes_data();
    void attributes();
    void attributesNeverLeaveTheirQuotes_data();
    void attributesNeverLeaveTheirQuotes();
    void leadsToPageWritten_data();
    void leadsToPageWritten();
    void variantAndJson_data();
    void variantAndJson();
    void variantWithoutContext();
    void description_data();
    void description();
    void destinationName_data();
    void destinationName();
};

// The columns are fetched by name in webUrl(), and their types must match the QFETCH types there.
// Rows go by link type: pages, web and e-mail addresses, language links, files, then the types
// without a real address.
void tst_HyperLinkGeneration::webUrl_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("currentPage");
    QTest::addColumn<QString>("languageKey");
    QTest::addColumn<QString>("expected");

    const int page = HyperLink::PageLink;
    const int language = HyperLink::LanguageLink;
    const QString contact = QStringLiteral("contact.wpml");

    QTest::newRow("no link") << HyperLink() << true << false << contact << "fr" << "";
    QTest::newRow("page, main language")
        << makeGeneratedLink(page, contact) << true << false << "index.wpml" << "fr" << "trelm_contact.html";
    QTest::newRow("page, language of the page written")
        << makeGeneratedLink(page, contact) << true << false << "index.wpml" << "en"
        << "trelm_contact_en.html";
    // The link's own language beats that of the page being written: target en on a French page
    // gives the suffix _en.
    QTest::newRow("page, its own target language wins")
        << makeGeneratedLink(page, contact, -1, "", "", "en") << true << false << "index.wpml" << "fr"
        << "trelm_contact_en.html";
    // The site has fr and en, so the stored de is passed over and the language key en decides. A
    // page link thus falls back to the language of the page written, not to the main language.
    QTest::newRow("page, target language the site no longer has")
        << makeGeneratedLink(page, contact, -1, "", "", "de") << true << false << "index.wpml" << "en"
        << "trelm_contact_en.html";
    // With the flag off, both the target en and the key en are ignored and no suffix is added.
    QTest::newRow("page, site not multilingual ignores languages")
        << makeGeneratedLink(page, contact, -1, "", "", "en") << false << false << "index.wpml" << "en"
        << "trelm_contact.html";
    QTest::newRow("page, url trimmed")
        << makeGeneratedLink(page, " contact.wpml ") << true << false << "" << "fr" << "trelm_contact.html";
    // The home page is published as index, without the prefix trelm_ that contact gets, but it
    // still takes the language suffix.
    QTest::newRow("page, home page") << makeGeneratedLink(page, "index.wpml") << true << true << "" << "en"
                                     << "index_en.html";
    // A page the project does not have yields an empty address rather than a dead one. The
    // attribute tests below build on this.
    QTest::newRow("page not found") << makeGeneratedLink(page, "ghost.wpml") << true << false << "" << "fr"
                                    << "";
    // The anchor name is always written with "anchor-" in front, so form becomes #anchor-form.
    QTest::newRow("page, anchor")
        << makeGeneratedLink(page, contact, -1, "", "form") << true << false << "" << "fr"
        << "trelm_contact.html#anchor-form";
    // The anchor is percent-encoded like the rest of the address: < becomes %3C, the space %20 and
    // the apostrophe %27.
    QTest::newRow("page, anchor with special characters")
        << makeGeneratedLink(page, contact, -1, "", "x<y a'b") << true << false << "" << "fr"
        << "trelm_contact.html#anchor-x%3Cy%20a%27b";
    // The custom name replaces both the prefix and the file name; the suffix _en is still added
    // after it, and the space is encoded.
    QTest::newRow("page, custom name with a space")
        << makeGeneratedLink(page, "about.wpml") << true << false << "" << "en"
        << "Nous%20joindre_en.html";
    QTest::newRow("page, name with an apostrophe")
        << makeGeneratedLink(page, "l'offre.wpml") << true << false << "" << "fr" << "trelm_l%27offre.html";

    QTest::newRow("web") << makeGeneratedLink(HyperLink::WebLink, "http://shop/a b") << true << false << ""
                         << "fr" << "http://shop/a%20b";
    QTest::newRow("web, trimmed")
        << makeGeneratedLink(HyperLink::WebLink, " http://shop/ ") << true << false << "" << "fr"
        << "http://shop/";
    // The escape %41 must come through untouched: encoding its percent sign again would give
    // %2541. The placeholder also survives, because webUrl() does not fill it in; genericWebUrl()
    // does that later and needs to find it intact.
    QTest::newRow("web, kept characters and placeholders")
        << makeGeneratedLink(HyperLink::WebLink, "http://s/p?a=1&b=2,3#x~!@$trelm.LANG%41") << true << false
        << "" << "fr" << "http://s/p?a=1&b=2,3#x~!@$trelm.LANG%41";
    // These characters could end an attribute or a script string, so they are encoded even though
    // a web address is otherwise kept as typed.
    QTest::newRow("web, quotes and brackets encoded")
        << makeGeneratedLink(HyperLink::WebLink, "http://s/it's\"<b>") << true << false << "" << "fr"
        << "http://s/it%27s%22%3Cb%3E";
    QTest::newRow("e-mail") << makeGeneratedLink(HyperLink::EmailLink, "a b") << true << false << "" << "fr"
                            << "mailto:a%20b";
    // A comma separates recipients in a mailto address, so one inside the text is written %2C,
    // while @, ? and = keep their meaning. In a web address the comma stays.
    QTest::newRow("e-mail, comma encoded")
        << makeGeneratedLink(HyperLink::EmailLink, " a,b@x.org?subject=Hi ") << true << false << "" << "fr"
        << "mailto:a%2Cb@x.org?subject=Hi";

    // A language link takes its page from currentPage, so the stored url has no effect: the result
    // is contact in English.
    QTest::newRow("language, target language")
        << makeGeneratedLink(language, "ignored.wpml", -1, "", "", "en") << true << false << contact << "fr"
        << "trelm_contact_en.html";
    QTest::newRow("language, none stored: the key")
        << makeGeneratedLink(language, "") << true << false << contact << "en" << "trelm_contact_en.html";
    // Here an unknown language leads to the main one: stored de with key en gives the French
    // address without a suffix. A page link in the same case follows the key instead.
    QTest::newRow("language, one the site lacks: main language")
        << makeGeneratedLink(language, "", -1, "", "", "de") << true << false << contact << "en"
        << "trelm_contact.html";
    QTest::newRow("language, anchor")
        << makeGeneratedLink(language, "", -1, "", "top", "en") << true << false << contact << "fr"
        << "trelm_contact_en.html#anchor-top";
    // A language link is a version of the page it stands on, so without a current page there is no
    // address.
    QTest::newRow("language, no current page")
        << makeGeneratedLink(language, "", -1, "", "", "en") << true << false << "" << "fr" << "";
    // Stores en but also a choice for each copy, so that the link works as a switch: the French
    // copy leads to en and the English copy to fr.
    const HyperLink toggle = chosenFrom(makeGeneratedLink(language, "", -1, "", "", "en"),
                                        {{"fr", "en"}, {"en", "fr"}});
    QTest::newRow("language, chosen for the first copy")
        << toggle << true << false << contact << "fr" << "trelm_contact_en.html";
    // The choice for en overrides the stored en, which would have led the page to itself.
    QTest::newRow("language, chosen for the second copy")
        << toggle << true << false << contact << "en" << "trelm_contact.html";
    // Only the French copy has a choice. On the English copy the stored en applies.
    QTest::newRow("language, chosen for another copy only: the stored one")
        << chosenFrom(makeGeneratedLink(language, "", -1, "", "", "en"), {{"fr", "en"}}) << true
        << false << contact << "en" << "trelm_contact_en.html";
    // The choice en to de names a language the site lacks, so it is dropped and the stored fr is
    // used, giving an address without a suffix.
    QTest::newRow("language, a choice the site lacks: the stored one")
        << chosenFrom(makeGeneratedLink(language, "", -1, "", "", "fr"), {{"en", "de"}}) << true
        << false << contact << "en" << "trelm_contact.html";
    // A choice that leads a copy to its own language is not followed. The stored fr decides, so
    // the English copy leads to the French page.
    QTest::newRow("language, the copy's own chosen counts not")
        << chosenFrom(makeGeneratedLink(language, "", -1, "", "", "fr"), {{"en", "en"}}) << true
        << false << contact << "en" << "trelm_contact.html";

    // The same file has two addresses: the preview reads it from the project's resources folder,
    // the published site from zu_files.
    QTest::newRow("file, preview") << makeGeneratedLink(HyperLink::FileLink, "plan.pdf") << true << true
                                   << "" << "fr" << "../resources/trelmatic_files/plan.pdf";
    QTest::newRow("file, publication") << makeGeneratedLink(HyperLink::FileLink, " plan.pdf ") << true
                                       << false << "" << "fr" << "zu_files/plan.pdf";
    QTest::newRow("file, name with a space and an apostrophe")
        << makeGeneratedLink(HyperLink::FileLink, "my plan's.pdf") << true << false << "" << "fr"
        << "zu_files/my%20plan%27s.pdf";

    // These two types give a fixed word whatever url is stored. It is a marker and not an address,
    // and the attributes below do not use it.
    QTest::newRow("market card") << makeGeneratedLink(HyperLink::MarketCardLink, "") << true << false << ""
                                 << "fr" << "MARKET_CARD";
    QTest::newRow("blog") << makeGeneratedLink(HyperLink::BlogLink, "x") << true << false << "" << "fr"
                          << "BLOG";
    QTest::newRow("script only") << scriptOnly("go()") << true << false << "" << "fr" << "";
    // A form button gives no address even when a url is stored.
    QTest::newRow("form button") << makeGeneratedLink(HyperLink::FormButtonLink, "x") << true << false << ""
                                 << "fr" << "";
}

void tst_HyperLinkGeneration::webUrl()
{
    QFETCH(HyperLink, link);
    QFETCH(bool, multilingual);
    QFETCH(bool, preview);
    QFETCH(QString, currentPage);
    QFETCH(QString, languageKey);
    QFETCH(QString, expected);

    Site site;
    // Overrides the state set by the Site constructor, so it has to come before the address is
    // asked for.
    site.setMultilingual(multilingual);
    QCOMPARE(link.webUrl(preview, &site.project, currentPage, languageKey), expected);
}

// Page and language links need the project to turn a page into a file name, and give an empty
// string without one. A web address carries all it needs and still comes out.
void tst_HyperLinkGeneration::webUrlWithoutProject()
{
    QCOMPARE(makeGeneratedLink(HyperLink::PageLink, "contact.wpml").webUrl(false, nullptr, "", "fr"),
             QString());
    QCOMPARE(makeGeneratedLink(HyperLink::LanguageLink, "", -1, "", "", "en")
                 .webUrl(false, nullptr, "contact.wpml", "fr"),
             QString());
    QCOMPARE(makeGeneratedLink(HyperLink::WebLink, "http://x/").webUrl(false, nullptr, "", ""),
             QStringLiteral("http://x/"));
}

void tst_HyperLinkGeneration::genericWebUrl()
{
    Site site;
    // The last argument makes this a preview run, which is why the file link below points into
    // ../resources.
    GenerationRun run(&site.project, QDir::tempPath() + QLatin1Char('/'), true);
    HTMLGenerationContext page(&run.global, QStringLiteral("contact.wpml"));
    page.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    const HTMLElementTemplateContext context(&page);

    // The context's preview flag, page and language key are used.
    QCOMPARE(makeGeneratedLink(HyperLink::LanguageLink, "").genericWebUrl(&context),
             QStringLiteral("trelm_contact_en.html"));
    QCOMPARE(makeGeneratedLink(HyperLink::FileLink, "a.pdf").genericWebUrl(&context),
             QStringLiteral("../resources/trelmatic_files/a.pdf"));
    // Placeholders typed into an address get the page's values.
    QCOMPARE(makeGeneratedLink(HyperLink::WebLink, "http://s/$trelm.LANG/$zu_var.LANG$trelm.FTP_LOGIN")
                 .genericWebUrl(&context),
             QStringLiteral("http://s/en/en"));
    // Placeholder names are case-sensitive, so $TRELM.LANG stays in the address as typed.
    QCOMPARE(makeGeneratedLink(HyperLink::WebLink, "http://s/$TRELM.LANG").genericWebUrl(&context),
             QStringLiteral("http://s/$TRELM.LANG"));
}

void tst_HyperLinkGeneration::genericWebUrlWithoutContext()
{
    const HyperLink link = makeGeneratedLink(HyperLink::WebLink, "http://x/");
    // The expected warning has to be announced before the call that prints it, with the exact
    // text. Qt Test fails the test if an announced message never appears.
    QTest::ignoreMessage(QtWarningMsg,
                         "#WARNING appel genericWebUrl avec HTMLElementTemplateContext *c=0");
    QCOMPARE(link.genericWebUrl(nullptr), QString());
    // Once for the href and the onclick, which name the same address.
    QTest::ignoreMessage(QtWarningMsg,
                         "#WARNING appel genericWebUrl avec HTMLElementTemplateContext *c=0");
    // With no address the href falls back to javascript:void(0) and the options stay empty,
    // although a web link with default opening would otherwise ask for _blank.
    QCOMPARE(link.hrefAttribute(nullptr),
             QStringLiteral("href=\"javascript:void(0)\" onclick=\"return zuOnClick('',{})\" "));
}

// The rows cover the three opening values. The default -1 depends on the type: a web link opens a
// new window, a page link stays in the same one.
void tst_HyperLinkGeneration::targetAttribute_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<QString>("expected");

    QTest::newRow("web, default opening") << makeGeneratedLink(HyperLink::WebLink, "http://x/", -1)
                                          << "_blank";
    QTest::newRow("web, same window") << makeGeneratedLink(HyperLink::WebLink, "http://x/", 0) << "";
    QTest::newRow("page, default opening") << makeGeneratedLink(HyperLink::PageLink, "a.wpml", -1) << "";
    QTest::newRow("page, new window") << makeGeneratedLink(HyperLink::PageLink, "a.wpml", 1) << "_blank";
    // A named frame is more precise than the opening value and replaces it, both for 1 and, in the
    // next row, for 0.
    QTest::newRow("frame target wins")
        << makeGeneratedLink(HyperLink::PageLink, "a.wpml", 1, "main") << "main";
    QTest::newRow("frame target, same window")
        << makeGeneratedLink(HyperLink::WebLink, "http://x/", 0, "main") << "main";
    // Blog and market card links drop both the new window and the frame name.
    QTest::newRow("blog never has one") << makeGeneratedLink(HyperLink::BlogLink, "", 1, "main") << "";
    QTest::newRow("market card never has one")
        << makeGeneratedLink(HyperLink::MarketCardLink, "", 1, "main") << "";
}

void tst_HyperLinkGeneration::targetAttribute()
{
    QFETCH(HyperLink, link);
    QFETCH(QString, expected);
    QCOMPARE(link.targetAttribute(), expected);
}

// Three expected texts per link, without the attribute names around them, which attributes() adds.
// When there is no address, href becomes javascript:void(0) but plainHref stays empty.
void tst_HyperLinkGeneration::attributes_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<bool>("scriptsDisabled");
    QTest::addColumn<QString>("onClick");
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("plainHref");

    QTest::newRow("web link")
        << makeGeneratedLink(HyperLink::WebLink, "http://shop/a b") << false
        << "return zuOnClick('http://shop/a%20b',{'targ':'_blank'})" << "http://shop/a%20b"
        << "http://shop/a%20b";
    // The address is escaped for HTML on top of its own encoding. The ampersand must turn into
    // &#38; once in the href and in the script string; a second pass would give &#38;#38; and
    // break the query.
    QTest::newRow("web link, ampersand escaped once")
        << makeGeneratedLink(HyperLink::WebLink, "http://s/?a=1&b=2", 0) << false
        << "return zuOnClick('http://s/?a=1&#38;b=2',{})" << "http://s/?a=1&#38;b=2"
        << "http://s/?a=1&#38;b=2";
    // The stored script is wrapped in a function, so that it runs when zuOnClick calls it and not
    // while the options are built. Its double quotes become &#34; because the whole text sits in a
    // double-quoted attribute.
    QTest::newRow("script only")
        << scriptOnly("alert(\"x\")") << false
        << "return zuOnClick('',{'js':function(){alert(&#34;x&#34;)}})"
        << "javascript:void(0)" << "";
    // Turning scripts off removes the js option and nothing else: the zuOnClick call and the href
    // are still written.
    QTest::newRow("script only, scripts disabled")
        << scriptOnly("alert(\"x\")") << true << "return zuOnClick('',{})" << "javascript:void(0)"
        << "";
    // The options have a fixed order, targ before js, and a comma appears only when both are
    // present.
    QTest::newRow("target and script")
        << makeGeneratedLink(HyperLink::PageLink, "contact.wpml", 1, "", "", "", "track()") << false
        << "return zuOnClick('trelm_contact.html',{'targ':'_blank','js':function(){track()}})"
        << "trelm_contact.html" << "trelm_contact.html";
    QTest::newRow("market card")
        << makeGeneratedLink(HyperLink::MarketCardLink, "") << false << "return zuOnClick('',{})"
        << "javascript:void(0)" << "";
    // webUrl() gives BLOG for this type, yet the attributes carry no address, and the new window
    // and frame are left out as well.
    QTest::newRow("blog, new window")
        << makeGeneratedLink(HyperLink::BlogLink, "", 1, "main") << false << "return zuOnClick('',{})"
        << "javascript:void(0)" << "";
    // The empty address of a missing page leads to the same harmless href as a link without a
    // destination.
    QTest::newRow("page not found")
        << makeGeneratedLink(HyperLink::PageLink, "ghost.wpml") << false << "return zuOnClick('',{})"
        << "javascript:void(0)" << "";
    QTest::newRow("file name with a space")
        << makeGeneratedLink(HyperLink::FileLink, "my plan.pdf", 1) << false
        << "return zuOnClick('zu_files/my%20plan.pdf',{'targ':'_blank'})"
        << "zu_files/my%20plan.pdf" << "zu_files/my%20plan.pdf";
    QTest::newRow("custom page name with a space")
        << makeGeneratedLink(HyperLink::PageLink, "about.wpml", 0) << false
        << "return zuOnClick('Nous%20joindre.html',{})" << "Nous%20joindre.html"
        << "Nous%20joindre.html";
    QTest::newRow("anchor")
        << makeGeneratedLink(HyperLink::PageLink, "contact.wpml", 0, "", "x<y") << false
        << "return zuOnClick('trelm_contact.html#anchor-x%3Cy',{})"
        << "trelm_contact.html#anchor-x%3Cy" << "trelm_contact.html#anchor-x%3Cy";
}

void tst_HyperLinkGeneration::attributes()
{
    QFETCH(HyperLink, link);
    QFETCH(bool, scriptsDisabled);
    QFETCH(QString, onClick);
    QFETCH(QString, href);
    QFETCH(QString, plainHref);

    Site site;
    // Set on the project of this row alone; the site is rebuilt for the next one.
    site.project.generalSettings()->debug_disable_html = scriptsDisabled;
    GlobalHTMLGenerationContext run(&site.project, nullptr);
    HTMLGenerationContext page(&run, QStringLiteral("index.wpml"));
    page.setLanguage(QStringLiteral("fr"), QStringLiteral("fr"));
    const HTMLElementTemplateContext context(&page);

    // Each attribute ends with a space so that the next can follow directly. The comparisons
    // include it.
    const QString onClickAttribute = QStringLiteral("onclick=\"%1\" ").arg(onClick);
    QCOMPARE(link.onClickAttribute(&context), onClickAttribute);
    // hrefAttribute() returns the href together with the onclick, and that onclick must be the
    // very text onClickAttribute() gives.
    QCOMPARE(link.hrefAttribute(&context),
             QStringLiteral("href=\"%1\" ").arg(href) + onClickAttribute);
    // The plain form keeps the address but replaces the zuOnClick call by a fixed void(0), so
    // neither target nor script appears in it.
    QCOMPARE(link.plainHrefAttribute(&context),
             QStringLiteral("href=\"%1\" onclick=\"void(0)\" ").arg(plainHref));
}

// Whatever the names and texts hold, the address stays inside its script
// string and the attribute inside its double quotes.
void tst_HyperLinkGeneration::attributesNeverLeaveTheirQuotes_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("onClick");

    QTest::newRow("page name with an apostrophe")
        << makeGeneratedLink(HyperLink::PageLink, "l'offre.wpml", 1) << "fr"
        << "return zuOnClick('trelm_l%27offre.html',{'targ':'_blank'})";
    QTest::newRow("anchor with quotes")
        << makeGeneratedLink(HyperLink::PageLink, "contact.wpml", 0, "", "a'b\"c") << "fr"
        << "return zuOnClick('trelm_contact.html#anchor-a%27b%22c',{})";
    QTest::newRow("file name with an apostrophe")
        << makeGeneratedLink(HyperLink::FileLink, "it's.pdf", 0) << "fr"
        << "return zuOnClick('zu_files/it%27s.pdf',{})";
    QTest::newRow("placeholder filled with quotes")
        << makeGeneratedLink(HyperLink::WebLink, "http://s/$trelm.LANG", 0) << "a'\"<b"
        << "return zuOnClick('http://s/a\\u0027\\u0022\\u003cb',{})";
    // A frame name is not part of the address and gets no percent-encoding; the script escape is
    // what keeps its quotes from closing the string.
    QTest::newRow("frame target with quotes")
        << makeGeneratedLink(HyperLink::WebLink, "http://s/", 0, "f'\"") << "fr"
        << "return zuOnClick('http://s/',{'targ':'f\\u0027\\u0022'})";
}

void tst_HyperLinkGeneration::attributesNeverLeaveTheirQuotes()
{
    QFETCH(HyperLink, link);
    QFETCH(QString, language);
    QFETCH(QString, onClick);

    Site site;
    // With languages off, the odd language text of the placeholder row can reach the output
    // through the placeholder but not through a file name suffix.
    site.setMultilingual(false);
    // This context is built straight from the project, without a run or page context, so language
    // and page name have to be set by hand.
    HTMLElementTemplateContext context(&site.project);
    context.setLanguage(language, language);
    context.setPageName(QStringLiteral("index.wpml"));

    QCOMPARE(link.onClickAttribute(&context), QStringLiteral("onclick=\"%1\" ").arg(onClick));
    const QString href = link.hrefAttribute(&context);
    // Two attributes with two quotes each make four. A fifth would mean that some value had closed
    // its attribute early.
    QCOMPARE(href.count(QLatin1Char('"')), 4);
    QCOMPARE(link.plainHrefAttribute(&context).count(QLatin1Char('"')), 4);
}

// The page written is contact.wpml in each row, and languageCode is the copy being written. The
// question is whether the link leads to exactly that copy.
void tst_HyperLinkGeneration::leadsToPageWritten_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("languageCode");
    QTest::addColumn<bool>("expected");

    const int page = HyperLink::PageLink;
    const int language = HyperLink::LanguageLink;
    QTest::newRow("no link") << HyperLink() << true << "fr" << false;
    QTest::newRow("page, url trimmed, no languages")
        << makeGeneratedLink(page, " contact.wpml ") << false << "" << true;
    QTest::newRow("page, other page") << makeGeneratedLink(page, "index.wpml") << true << "" << false;
    // File names are compared with their case, so Contact.wpml is another page.
    QTest::newRow("page, letter case counts")
        << makeGeneratedLink(page, "Contact.wpml") << true << "" << false;
    // Without a target language a page link stays in the language of the page, so the same page is
    // enough for a match.
    QTest::newRow("page, no target language")
        << makeGeneratedLink(page, "contact.wpml") << true << "en" << true;
    QTest::newRow("page, same language")
        << makeGeneratedLink(page, "contact.wpml", -1, "", "", "en") << true << "en" << true;
    QTest::newRow("page, other language")
        << makeGeneratedLink(page, "contact.wpml", -1, "", "", "en") << true << "fr" << false;
    QTest::newRow("page, language compared exactly")
        << makeGeneratedLink(page, "contact.wpml", -1, "", "", "EN") << true << "en" << false;
    // The stored en would differ from fr, but on a site that is not multilingual languages do not
    // count and the page alone decides.
    QTest::newRow("page, site not multilingual")
        << makeGeneratedLink(page, "contact.wpml", -1, "", "", "en") << false << "fr" << true;
    QTest::newRow("language, same language")
        << makeGeneratedLink(language, "", -1, "", "", "en") << true << "en" << true;
    QTest::newRow("language, other language")
        << makeGeneratedLink(language, "", -1, "", "", "en") << true << "fr" << false;
    // With neither a stored language nor a language code there is no match, even though both are
    // empty.
    QTest::newRow("language, none stored") << makeGeneratedLink(language, "") << true << "" << false;
    // The stored en equals the copy written, but the choice for that copy sends it to fr, so the
    // link leads away.
    QTest::newRow("language, chosen away from its copy")
        << chosenFrom(makeGeneratedLink(language, "", -1, "", "", "en"), {{"en", "fr"}}) << true
        << "en" << false;
    // The one choice is for the French copy. On the English copy the stored fr applies, which is
    // again not the page written.
    QTest::newRow("language, chosen for the copy written")
        << chosenFrom(makeGeneratedLink(language, "", -1, "", "", "fr"), {{"fr", "en"}}) << true
        << "en" << false;
    // A web address that happens to read like a page name is still not a page link.
    QTest::newRow("web link") << makeGeneratedLink(HyperLink::WebLink, "contact.wpml") << true << ""
                              << false;
}

void tst_HyperLinkGeneration::leadsToPageWritten()
{
    QFETCH(HyperLink, link);
    QFETCH(bool, multilingual);
    QFETCH(QString, languageCode);
    QFETCH(bool, expected);

    Site site;
    site.setMultilingual(multilingual);
    GlobalHTMLGenerationContext run(&site.project, nullptr);
    HTMLGenerationContext page(&run, QStringLiteral("contact.wpml"));
    page.setLanguage(languageCode, languageCode);
    const HTMLElementTemplateContext context(&page);

    // The same answer is asked for in two ways, from the page context and from the element
    // context, and the two must agree.
    QCOMPARE(link.sameTarget(&page), expected);
    QCOMPARE(link.pointsTo(&context), expected);
}

// wholeRun selects the overload that takes the global context, where neither page nor language is
// known. The raw strings hold the JSON as it is written, so a backslash in them is a backslash in
// the output. The test also reads the row name, see "preview" below.
void tst_HyperLinkGeneration::variantAndJson_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<bool>("wholeRun");
    QTest::addColumn<bool>("scriptsDisabled");
    QTest::addColumn<QString>("json");

    QTest::newRow("web link")
        << makeGeneratedLink(HyperLink::WebLink, "http://shop/a b") << false << false
        << R"J({ "js" : "", "open" : -1, "type" : 2, "url" : "http://shop/a%20b" })J";
    // The page context is in English, which gives _en without a target language on the link.
    QTest::newRow("page link")
        << makeGeneratedLink(HyperLink::PageLink, "contact.wpml", 1, "", "form") << false << false
        << R"J({ "js" : "", "open" : 1, "type" : 1, "url" : "trelm_contact_en.html#anchor-form" })J";
    // For a whole run the language is still open, so @lng@ holds the place where a suffix such as
    // _en would go.
    QTest::newRow("page link, whole run")
        << makeGeneratedLink(HyperLink::PageLink, "contact.wpml", 0) << true << false
        << R"J({ "js" : "", "open" : 0, "type" : 1, "url" : "trelm_contact@lng@.html" })J";
    // A target language on the link settles the question, so the suffix is written out even for a
    // whole run.
    QTest::newRow("page link with a target language, whole run")
        << makeGeneratedLink(HyperLink::PageLink, "contact.wpml", 0, "", "", "en") << true << false
        << R"J({ "js" : "", "open" : 0, "type" : 1, "url" : "trelm_contact_en.html" })J";
    QTest::newRow("language link")
        << makeGeneratedLink(HyperLink::LanguageLink, "", -1, "", "", "fr") << false << false
        << R"J({ "js" : "", "open" : -1, "type" : 3, "url" : "trelm_contact.html" })J";
    // A language link needs a current page, and a whole run has none, so the url is empty.
    QTest::newRow("language link, whole run")
        << makeGeneratedLink(HyperLink::LanguageLink, "", -1, "", "", "fr") << true << false
        << R"J({ "js" : "", "open" : -1, "type" : 3, "url" : "" })J";
    QTest::newRow("file link")
        << makeGeneratedLink(HyperLink::FileLink, "plan.pdf") << false << false
        << R"J({ "js" : "", "open" : -1, "type" : 4, "url" : "zu_files/plan.pdf" })J";
    // Same link and flags as the row before; what differs is the word "preview" in the row name,
    // which makes the test start a preview run. Renaming this row or the next changes what it
    // checks.
    QTest::newRow("file link, preview run")
        << makeGeneratedLink(HyperLink::FileLink, "plan.pdf") << false << false
        << R"J({ "js" : "", "open" : -1, "type" : 4, "url" : "../resources/trelmatic_files/plan.pdf" })J";
    QTest::newRow("file link, whole preview run")
        << makeGeneratedLink(HyperLink::FileLink, "plan.pdf") << true << false
        << R"J({ "js" : "", "open" : -1, "type" : 4, "url" : "../resources/trelmatic_files/plan.pdf" })J";
    QTest::newRow("e-mail link")
        << makeGeneratedLink(HyperLink::EmailLink, "a@b.org") << true << false
        << R"J({ "js" : "", "open" : -1, "type" : 5, "url" : "mailto:a@b.org" })J";
    // The stored url is passed on as it is, with its space not encoded, and the word MARKET_CARD
    // is not used. A blog link, by contrast, gives BLOG.
    QTest::newRow("market card keeps its stored url")
        << makeGeneratedLink(HyperLink::MarketCardLink, "card 7") << false << false
        << R"J({ "js" : "", "open" : -1, "type" : 6, "url" : "card 7" })J";
    QTest::newRow("blog link")
        << makeGeneratedLink(HyperLink::BlogLink, "") << true << false
        << R"J({ "js" : "", "open" : -1, "type" : 7, "url" : "BLOG" })J";
    // The script holds real quotes, a backslash, a line break and a tab. Each must appear as a
    // JSON escape, and the test parses the text again to see that the original comes back.
    QTest::newRow("script with quotes and lines")
        << scriptOnly("say(\"a\\b\")\n\tdone()") << false << false
        << R"J({ "js" : "say(\"a\\b\")\n\tdone()", "open" : -1, "type" : 0, "url" : "" })J";
    QTest::newRow("script, whole run")
        << scriptOnly("go()") << true << false
        << R"J({ "js" : "go()", "open" : -1, "type" : 0, "url" : "" })J";
    QTest::newRow("scripts disabled") << scriptOnly("go()") << false << true
                                      << R"J({ "js" : "", "open" : -1, "type" : 0, "url" : "" })J";
    QTest::newRow("scripts disabled, whole run")
        << scriptOnly("go()") << true << true
        << R"J({ "js" : "", "open" : -1, "type" : 0, "url" : "" })J";
}

void tst_HyperLinkGeneration::variantAndJson()
{
    QFETCH(HyperLink, link);
    QFETCH(bool, wholeRun);
    QFETCH(bool, scriptsDisabled);
    QFETCH(QString, json);

    Site site;
    site.project.generalSettings()->debug_disable_html = scriptsDisabled;
    // The preview flag comes from the row name, so no extra column is needed. The comparison is
    // case-sensitive.
    GenerationRun generation(&site.project, QDir::tempPath() + QLatin1Char('/'),
                             QByteArray(QTest::currentDataTag()).contains("preview"));
    GlobalHTMLGenerationContext &run = generation.global;
    HTMLGenerationContext page(&run, QStringLiteral("contact.wpml"));
    page.setLanguage(QStringLiteral("en"), QStringLiteral("en"));
    const HTMLElementTemplateContext context(&page);

    // The two contexts are different types, and each branch picks its own overload of toVariant();
    // the next line does the same for toJson().
    const QVariant variant = wholeRun ? link.toVariant(&run) : link.toVariant(&context);
    const QString text = wholeRun ? link.toJson(&run) : link.toJson(&context);
    QCOMPARE(text, json);

    // The map holds what the JSON shows, with numbers as numbers.
    const QVariantMap map = variant.toMap();
    // A QVariantMap is sorted by key, so this fixes both the set of keys and their order in the
    // JSON.
    QCOMPARE(map.keys(), (QStringList{"js", "open", "type", "url"}));
    QCOMPARE(map.value("type").type(), QVariant::Int);
    QCOMPARE(map.value("open").toInt(), link.opening());
    // Parsing the text again proves that it is valid JSON and that undoing the escapes yields the
    // values of the map.
    const QJsonObject parsed = QJsonDocument::fromJson(text.toUtf8()).object();
    QCOMPARE(parsed.value("url").toString(), map.value("url").toString());
    QCOMPARE(parsed.value("js").toString(), map.value("js").toString());
}

void tst_HyperLinkGeneration::variantWithoutContext()
{
    const HyperLink link = makeGeneratedLink(HyperLink::WebLink, "http://x/", -1, "", "", "", "go()");
    QTest::ignoreMessage(QtWarningMsg,
                         "Error: QVariant HyperLink::toVariant(HTMLElementTemplateContext*) const");
    // The cast is needed because a bare nullptr fits both overloads. Without a context the address
    // is empty, but type, opening and script come from the link itself and are kept.
    QCOMPARE(link.toJson(static_cast<const HTMLElementTemplateContext *>(nullptr)),
             QStringLiteral(R"J({ "js" : "go()", "open" : -1, "type" : 2, "url" : "" })J"));
    QTest::ignoreMessage(QtWarningMsg,
                         "Error: QVariant HyperLink::toVariant(GlobalHTMLGenerationContext*) const");
    QCOMPARE(link.toVariant(static_cast<const GlobalHTMLGenerationContext *>(nullptr))
                 .toMap()
                 .value("url")
                 .toString(),
             QString());
}

// A page link is described by its name, a space, and then its language in brackets if it has one.
// That is why rows without a language end in a space.
void tst_HyperLinkGeneration::description_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<bool>("shortForm");
    QTest::addColumn<QString>("expected");

    const int page = HyperLink::PageLink;
    QTest::newRow("no link") << HyperLink() << true << true << "No link defined";
    QTest::newRow("web link") << makeGeneratedLink(HyperLink::WebLink, " http://x/ ") << true << true
                              << "http://x/";
    QTest::newRow("market card") << makeGeneratedLink(HyperLink::MarketCardLink, "") << true << true << "";
    // The short form puts ../ in place of the folders Company/Team; the full form in the next row
    // spells them out.
    QTest::newRow("page in a folder, short")
        << makeGeneratedLink(page, "contact.wpml") << false << true << "../Contact us ";
    QTest::newRow("page in a folder, full")
        << makeGeneratedLink(page, "contact.wpml") << false << false << "Company/Team/Contact us ";
    // A page at the top of the tree has no folder to shorten, so no ../ appears.
    QTest::newRow("page at the top")
        << makeGeneratedLink(page, "index.wpml") << false << true << "index.wpml ";
    QTest::newRow("page with its language")
        << makeGeneratedLink(page, "contact.wpml", -1, "", "", "en") << true << true << "../Contact us (en)";
    QTest::newRow("language ignored on a site that is not multilingual")
        << makeGeneratedLink(page, "contact.wpml", -1, "", "", "en") << false << false
        << "Company/Team/Contact us ";
    // A page missing from the tree has no name to show, and just the separating space remains.
    QTest::newRow("page outside the tree") << makeGeneratedLink(page, "ghost.wpml") << true << true << " ";
    // Stored fr plus the choice fr to en: the French copy leads to English, and the English copy,
    // having no choice, follows the stored fr. The copies are listed in the order of the site's
    // languages.
    QTest::newRow("language, where each copy leads")
        << chosenFrom(makeGeneratedLink(HyperLink::LanguageLink, "", -1, "", "", "fr"), {{"fr", "en"}})
        << true << true << QString::fromUtf8("French \u2192 English, English \u2192 French");
}

void tst_HyperLinkGeneration::description()
{
    QFETCH(HyperLink, link);
    QFETCH(bool, multilingual);
    QFETCH(bool, shortForm);
    QFETCH(QString, expected);

    Site site;
    site.setMultilingual(multilingual);
    // The tree has to exist before the test can rearrange it.
    site.project.buildVirtualFolders(false);
    VirtualFolder *pages = site.project.pagesVirtualFolder();
    QVERIFY(pages);
    // Takes contact.wpml out of its place first, so that after the next step it stands in the tree
    // once, under Company/Team with the shown name "Contact us". The other pages stay where they
    // were.
    QVERIFY(pages->removeByPath(QStringLiteral("contact.wpml")));
    QVERIFY(pages->addFiles(QStringLiteral("Company/Team/Contact us"),
                            QStringLiteral("contact.wpml"), false, 0));

    QCOMPARE(link.description(&site.project, shortForm), expected);
    // Without a project there is no tree and no list of languages: a page link keeps just its
    // separating space and a language link gives nothing. The other types describe themselves from
    // their own fields, so the result must not change.
    if (link.isPageLink())
        QCOMPARE(link.description(nullptr, shortForm), QStringLiteral(" "));
    else if (link.isLanguageLink())
        QVERIFY(link.description(nullptr, shortForm).isEmpty());
    else
        QCOMPARE(link.description(nullptr, shortForm), expected);
}

// The expected texts depend on the titles destinationName() sets: contact has one in both
// languages, about has a blank one in French and none in English.
void tst_HyperLinkGeneration::destinationName_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    const int page = HyperLink::PageLink;
    QTest::newRow("no link") << HyperLink() << "en" << "";
    // The page's title in the language of the page the link is on.
    QTest::newRow("page, in English") << makeGeneratedLink(page, "contact.wpml") << "en"
                                      << "Write to us";
    QTest::newRow("page, in French") << makeGeneratedLink(page, "contact.wpml") << "fr"
                                     << QString::fromUtf8("\u00c9crivez-nous");
    // The link's own target language also decides the title: en on a French page gives the English
    // one.
    QTest::newRow("page with its own language")
        << makeGeneratedLink(page, "contact.wpml", -1, "", "", "en") << "fr" << "Write to us";
    // Without a title in that language, the page's name.
    QTest::newRow("page without a title in that language")
        << makeGeneratedLink(page, "about.wpml") << "en" << "about.wpml";
    // The French title consists of two spaces. It counts as missing, so the page name is shown
    // instead of an empty-looking text.
    QTest::newRow("page whose title is blank") << makeGeneratedLink(page, "about.wpml") << "fr"
                                               << "about.wpml";
    QTest::newRow("page outside the site") << makeGeneratedLink(page, "ghost.wpml") << "en"
                                           << "ghost.wpml";
    QTest::newRow("web link") << makeGeneratedLink(HyperLink::WebLink, " http://x/ ") << "en"
                              << "http://x/";
    // The mailto: scheme is taken off, leaving the address a reader would recognise.
    QTest::newRow("e-mail link")
        << makeGeneratedLink(HyperLink::EmailLink, "mailto:club@example.org") << "en"
        << "club@example.org";
}

void tst_HyperLinkGeneration::destinationName()
{
    QFETCH(HyperLink, link);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    Site site;
    site.project.buildVirtualFolders(false);
    // Sets a title on the page object held by the project, without saving it, so destinationName()
    // has to be asked through the same project. The site is captured by reference and outlives the
    // lambda.
    const auto title = [&site](const QString &name, const QString &code, const QString &text) {
        WebPageData *page = site.project.loadPage(name);
        QVERIFY(page);
        // languageData() returns a more general type; the title setter is reached through the
        // cast, and a null result from either step stops at the check below.
        auto *texts = dynamic_cast<LanguageDependantDataPage *>(page->languageData(code, true));
        QVERIFY(texts);
        texts->setWebTitle(text);
    };
    title(QStringLiteral("contact.wpml"), QStringLiteral("fr"), QString::fromUtf8("\u00c9crivez-nous"));
    title(QStringLiteral("contact.wpml"), QStringLiteral("en"), QStringLiteral("Write to us"));
    title(QStringLiteral("about.wpml"), QStringLiteral("fr"), QStringLiteral("  "));

    QCOMPARE(link.destinationName(&site.project, language), expected);
}

// Supplies the program's main function. Because a class with Q_OBJECT is defined in a .cpp, its
// moc output has to be included after it, at the end.
QUILLORA_TEST_GUILESS_MAIN(tst_HyperLinkGeneration)

#include "tst_hyperlinkgeneration.moc"
