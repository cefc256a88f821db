/*
 * Builds small sites through SearchSite, runs SearchIndexResource::buildJavascriptIndex on them
 * and checks the script that comes out. Words are stored with a page as "word@location:weight",
 * the location and the weight being optional, and come back as index entries pointing into
 * result_items, whose p in turn points into page_info. Most checks run the script in a script
 * engine and compare JSON, so they see what a browser would read; a few compare the raw text,
 * where the layout or the escapes matter. A test makes its own site, so the tests share no state
 * and need no order.
 */
#include "components/embedded/trelmdatatemplateframe.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "model/search/searchindexresource.h"
#include "model/search/searchwordrule.h"
#include "model/site/siteglobalsettings.h"

#include "searchsitefixture.h"

#include "support/testprogram.h"

#include <QScriptEngine>
#include <QTextStream>
#include <QtTest>

#include <memory>

namespace {

// A component of a class the search has no result items for.
class OtherComponent : public TrelmDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TrelmDataImage"); }
};

// The page takes ownership; the returned pointer is for setting further fields and lasts as long
// as the page keeps the component. The component exists in memory alone, as nothing saves the
// page, so the tests rely on the builder meeting this same page object through the project.
template<class T>
T *addComponent(WebPageData *page, const QString &unid)
{
    auto component = std::make_unique<T>();
    component->unid = unid;
    // Taken before the move, which leaves the unique_ptr empty.
    T *raw = component.get();
    page->components().append(std::move(component));
    return raw;
}

QString buildScript(WebProject *project, const QString &language, bool preview = false)
{
    QString text;
    QTextStream out(&text);
    SearchIndexResource::buildJavascriptIndex(out, project, language, preview);
    // Pushes whatever the stream still holds into text before the string is returned.
    out.flush();
    return text;
}

// The value of expression, as JSON, after the script ran; the script must
// run without error.
QString evaluate(const QString &script, const QString &expression)
{
    // A fresh engine for each call, so no global of an earlier script can answer for this one.
    QScriptEngine engine;
    engine.evaluate(script);
    // The error is returned as text rather than checked here, so the caller's QCOMPARE fails and
    // shows the message beside the expected value.
    if (engine.hasUncaughtException())
        return QStringLiteral("error: ") + engine.uncaughtException().toString();
    // An undefined value comes back as the text "undefined", which is how a test checks that a key
    // is absent.
    return engine.evaluate(QStringLiteral("JSON.stringify(%1)").arg(expression)).toString();
}

// The words keep the order in which the script writes them, so comparing this text checks their
// sorting as well as their entries.
QString index(const QString &script)
{
    return evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.index"));
}

} // namespace

class TestSearchIndexScript : public QObject
{
    Q_OBJECT

private slots:
    void siteWithoutWords_data();
    void siteWithoutWords();
    void sameWordOnTwoPages();
    void locatedWordComesFirst();
    void entriesNormalised_data();
    void entriesNormalised();
    void wordsOfAnEarlierRuleMadeAgain();
    void languageListAndAll();
    void pagesLeftOut_data();
    void pagesLeftOut();
    void resultItems_data();
    void resultItems();
    void unloadableOwnerKeepsPagesAligned();
    void pageTextsEscaped();
    void namesFromStoredDataStayInPagesFolder();
};

void TestSearchIndexScript::siteWithoutWords_data()
{
    QTest::addColumn<bool>("withPages");
    QTest::newRow("no pages") << false;
    QTest::newRow("pages without words") << true;
}

// Both rows must give the same script: pages without words add neither result items nor page
// infos, however many there are.
void TestSearchIndexScript::siteWithoutWords()
{
    QFETCH(bool, withPages);
    SearchSite site;
    if (withPages) {
        QVERIFY(site.addPage(QStringLiteral("index.wpml")));
        // Differs from the page before it: this one has a word group for no language, but the
        // group is empty.
        QVERIFY(site.addPage(QStringLiteral("b.wpml"), {{QString(), {}}}));
    }
    const QString script = buildScript(&site.project, QStringLiteral("en"));
    // The rule, with no character's form: no word needs one.
    QCOMPARE(script, QStringLiteral("var CONST_ZU_SEARCH_INDEX2 = {\n\"min_lenght_word\":3,\n"
                                    "\"min_lenght_number\":4,\n\"word_rule\":")
                         + SearchWordRule::scriptData({})
                         + QStringLiteral(",\n\"index\":{\n\n}\n,"
                                          "\"result_items\":[\n\n],\n\"page_info\":[\n]\n,\n"
                                          "\"has_market_item_index\":false,\n"
                                          "\"has_image_index\":false\n}\n"));
    // The raw text above does not show that the script parses; these two checks run it.
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.word_rule.forms")),
             QStringLiteral("{}"));
    QCOMPARE(index(script), QStringLiteral("{}"));
}

// An index entry is [item, weight]. Here "bonjour" gives [1,5] for b.wpml and [0,2] for a.wpml,
// while item 1 is {"typ":0,"p":1}, which leads to the second page info.
void TestSearchIndexScript::sameWordOnTwoPages()
{
    SearchSite site;
    WebPageData *a = site.addPage(QStringLiteral("a.wpml"), {{QString(), {"bonjour:2"}}});
    WebPageData *b = site.addPage(QStringLiteral("b.wpml"), {{QString(), {"bonjour:5", "monde:1"}}});
    QVERIFY(a && b);

    const QString script = buildScript(&site.project, QStringLiteral("fr"));
    // One entry, the page whose key sorts last first.
    QCOMPARE(index(script), QStringLiteral("{\"bonjour\":[[1,5],[0,2]],\"monde\":[[1,1]]}"));
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.result_items")),
             QStringLiteral("[{\"typ\":0,\"p\":0},{\"typ\":0,\"p\":1}]"));
    const QString urls = QStringLiteral("[\"%1\",\"%2\"]")
                             .arg(site.project.pageHtmlFileName(a, QString(), false),
                                  site.project.pageHtmlFileName(b, QString(), false));
    // The urls must stand in the order the p values count in, or a result would open the wrong
    // page.
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.page_info.map("
                                             "function(p){return p.url;})")),
             urls);
}

// The same word is stored twice for one page, once for the page itself and once for an image of
// its album. The two stay apart as items 0 and 1, both with p 0, and the located one leads
// although it was numbered last.
void TestSearchIndexScript::locatedWordComesFirst()
{
    SearchSite site;
    // Without this switch the album location would give an invalid item, as a row of resultItems
    // shows.
    site.project.generalSettings()->search_indexation_settings.enable_image_indexation = true;
    WebPageData *a = site.addPage(QStringLiteral("a.wpml"),
                                  {{QString(), {"sunset:1"}}, {"all", {"sunset@a.wpml/al1-0:3"}}});
    QVERIFY(a);
    addComponent<TrelmDataPhotoAlbum>(a, QStringLiteral("al1"));

    const QString script = buildScript(&site.project, QStringLiteral("en"));
    QCOMPARE(index(script), QStringLiteral("{\"sunset\":[[1,3],[0,1]]}"));
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.result_items")),
             QStringLiteral("[{\"typ\":0,\"p\":0},"
                            "{\"typ\":2,\"p\":0,\"info\":{\"p\":\"a_p\",\"id\":\"al1-0\"}}]"));
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.has_image_index")),
             QStringLiteral("true"));
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.has_market_item_index")),
             QStringLiteral("false"));
}

void TestSearchIndexScript::entriesNormalised_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected");

    // Capitals and accents go from stored words too: "Été" is indexed as "ete", the form a
    // visitor's input is brought to.
    QTest::newRow("accents and capitals") << QStringList{QStringLiteral("\u00c9t\u00e9:3")}
                                          << "{\"ete\":[[0,3]]}";
    // A missing weight and one that is not a number both count as 0; the word stays in the index.
    QTest::newRow("no weight") << QStringList{"soleil"} << "{\"soleil\":[[0,0]]}";
    QTest::newRow("weight not a number") << QStringList{"soleil:x"} << "{\"soleil\":[[0,0]]}";
    // Both entries become "ete" on the same page. The later weight replaces the earlier one: the
    // result is 5, neither 3 nor the sum 8.
    QTest::newRow("alike entries keep the last read")
        << QStringList{QStringLiteral("\u00c9t\u00e9:3"), "ete:5"} << "{\"ete\":[[0,5]]}";
    // Space, tab and space become one space, so the stored phrase remains a single key.
    QTest::newRow("inner white space collapsed")
        << QStringList{"grand \t soleil:2"} << "{\"grand soleil\":[[0,2]]}";
    // The backslash in the expected text comes from JSON.stringify, which escapes the quote again
    // after the engine has read the key.
    QTest::newRow("quote and apostrophe escaped")
        << QStringList{"l'\"x\":1"} << "{\"l'\\\"x\\\"\":[[0,1]]}";
}

void TestSearchIndexScript::entriesNormalised()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    SearchSite site;
    QVERIFY(site.addPage(QStringLiteral("a.wpml"), {{QString(), entries}}));
    const QString script = buildScript(&site.project, QStringLiteral("en"));
    QCOMPARE(index(script), expected);
    // Every character outside printable ASCII is escaped.
    for (const QChar c : script)
        QVERIFY(c.unicode() < 127);
}

void TestSearchIndexScript::wordsOfAnEarlierRuleMadeAgain()
{
    // A page saved by an earlier version: its stored words kept the soft
    // hyphen inside the word and the final sigma, and no rule version.
    SearchSite site;
    // The file is written by hand because it must lack the rule version, which a page saved by the
    // present code would carry.
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>%1"
                       "<search_index><items><OBJECT><words val=\"%2\"/><lang val=\"\"/>"
                       "</OBJECT></items></search_index></web_page>\n")
            .arg(SearchSite::pageTexts(QString(), QStringLiteral("Fiets\u00ADverhuur \u039F\u0394\u039F\u03A3"),
                                       QString()),
                 XmlMapping::escapeXml(QStringLiteral("fiets\u00adverhuur:15;\u03bf\u03b4\u03bf\u03c3:15")));
    QVERIFY(TestFiles::writeText(site.project.projectContext().pagesFolder()
                                     + QStringLiteral("old.wpml"),
                                 xml.toUtf8()));
    WebPageData *page = site.project.loadPage(QStringLiteral("old.wpml"), true);
    QVERIFY(page);
    // A missing version reads as 0, which marks the words as made by an older rule.
    QCOMPARE(page->searchIndex().wordRule(), 0);

    const QString script = buildScript(&site.project, QStringLiteral("nl"));
    // Made again from the page as a save would: the words a visitor types.
    QCOMPARE(index(script),
             QStringLiteral("{\"fietsverhuur\":[[0,15]],\"\u03bf\u03b4\u03bf\u03c3\":[[0,15]]}"));
    // Building the script also changes the loaded page: its index now holds the new words and the
    // current version.
    QCOMPARE(page->searchIndex().wordRule(), SearchWordRule::Version);
    // The forms of the capitals the words are made of travel with them.
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.word_rule.forms[\"\u03a3\"]")),
             QStringLiteral("\"\u03c3\""));
    // The final sigma has a form as well, since a visitor may type it where the page had the
    // capital; both lead to the same letter.
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.word_rule.forms[\"\u03c2\"]")),
             QStringLiteral("\"\u03c3\""));
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.word_rule.forms[\"F\"]")),
             QStringLiteral("\"f\""));
    // No form whose characters no word holds.
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.word_rule.forms[\"Q\"]")),
             QStringLiteral("undefined"));
}

// A multilingual page gives the words of the asked language plus those under "all". When both hold
// the same word the "all" weight stands: for French "mer" has 2 and 7, and the index keeps [0,7].
void TestSearchIndexScript::languageListAndAll()
{
    SearchSite site({QStringLiteral("fr"), QStringLiteral("en")});
    QVERIFY(site.addPage(QStringLiteral("a.wpml"),
                         {{"fr", {"mer:2"}}, {"en", {"sea:1"}}, {"all", {"mer:7"}}},
                         SearchSite::multilingual()));
    // A page that does not take part in the languages keeps its words
    // under no language.
    QVERIFY(site.addPage(QStringLiteral("b.wpml"), {{QString(), {"plage:1"}}, {"fr", {"x:1"}}}));

    // "x", stored under "fr" on b.wpml, must not appear, because that page is not multilingual;
    // its "plage" shows up in both languages instead.
    QCOMPARE(index(buildScript(&site.project, QStringLiteral("fr"))),
             QStringLiteral("{\"mer\":[[0,7]],\"plage\":[[1,1]]}"));
    // "mer" is here through "all" alone, "sea" through "en". The keys are sorted across pages, so
    // "plage" of page 1 stands between two words of page 0.
    QCOMPARE(index(buildScript(&site.project, QStringLiteral("en"))),
             QStringLiteral("{\"mer\":[[0,7]],\"plage\":[[1,1]],\"sea\":[[0,1]]}"));
}

void TestSearchIndexScript::pagesLeftOut_data()
{
    QTest::addColumn<QString>("pageElements");
    QTest::addColumn<bool>("sitePassword");
    QTest::addColumn<QString>("expected");

    // A site password by itself hides nothing. The page must also be marked as protected, and the
    // last row shows that this mark without a password has no effect either.
    QTest::newRow("plain page") << QString() << true << "{\"vent\":[[0,1]]}";
    QTest::newRow("under construction")
        << "<under_construction val=\"true\"/>" << false << "{}";
    QTest::newRow("password protected") << "<protected_page val=\"true\"/>" << true << "{}";
    QTest::newRow("protected without a site password")
        << "<protected_page val=\"true\"/>" << false << "{\"vent\":[[0,1]]}";
}

void TestSearchIndexScript::pagesLeftOut()
{
    QFETCH(QString, pageElements);
    QFETCH(bool, sitePassword);
    QFETCH(QString, expected);

    SearchSite site;
    if (sitePassword)
        site.project.generalSettings()->setAccessPassword(QStringLiteral("secret"));
    QVERIFY(site.addPage(QStringLiteral("a.wpml"), {{QString(), {"vent:1"}}}, pageElements));
    // Templates are never searched.
    QVERIFY(site.addPage(QStringLiteral("t.wtml"), {{QString(), {"modele:1"}}}));
    // The template's word "modele" is in no expected value, so a template that slipped into the
    // index would fail every row.
    QCOMPARE(index(buildScript(&site.project, QStringLiteral("en"))), expected);
}

// A location reads as owner page, "/", component unid, "-", number. The rows go through what
// result item each form of it gives.
void TestSearchIndexScript::resultItems_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("imageIndexation");
    QTest::addColumn<QString>("expected");

    const QString invalid = QStringLiteral("{\"typ\":-1,\"doc\":\"invalid\",\"p\":0,"
                                           "\"source_page\":\"\",\"info\":\"%1\","
                                           "\"info2\":\"a.wpml@%1\"}");
    // Without a dash, or with nothing behind it, there is no item to point at and the result is
    // the page itself, even though m1 exists.
    QTest::newRow("location without dash") << "a.wpml/m1" << false << "{\"typ\":0,\"p\":0}";
    QTest::newRow("nothing after the dash") << "a.wpml/m1-" << false << "{\"typ\":0,\"p\":0}";
    QTest::newRow("market item")
        << "a.wpml/m1-2" << false << "{\"typ\":1,\"p\":0,\"info\":{\"p\":\"a_p\",\"id\":\"m1-2\"}}";
    // A tail that is not a number falls back to 0, so "m1-x" points at the first item, "m1-0".
    QTest::newRow("market tail not a number")
        << "a.wpml/m1-x" << false << "{\"typ\":1,\"p\":0,\"info\":{\"p\":\"a_p\",\"id\":\"m1-0\"}}";
    QTest::newRow("album image")
        << "a.wpml/al1-3" << true << "{\"typ\":2,\"p\":0,\"info\":{\"p\":\"a_p\",\"id\":\"al1-3\"}}";
    // The image switch governs albums alone: the market rows run with it off and still give typ 1.
    QTest::newRow("album image while images are not indexed")
        << "a.wpml/al1-3" << false << invalid.arg("a.wpml/al1-3");
    // A component "zz" does exist, but on unused.wtml behind the second working frame. The invalid
    // result shows that this frame is not searched.
    QTest::newRow("missing component") << "a.wpml/zz-1" << true << invalid.arg("a.wpml/zz-1");
    QTest::newRow("component of another class")
        << "a.wpml/o1-1" << true << invalid.arg("a.wpml/o1-1");
    QTest::newRow("no owner page: empty unid") << "m1-1" << true << invalid.arg("m1-1");
    // The info names the template, "tpl_t", where t1 really lives, while p stays 0, the page that
    // shows it.
    QTest::newRow("component shown by a template frame")
        << "a.wpml/t1-4" << true << "{\"typ\":2,\"p\":0,\"info\":{\"p\":\"tpl_t\",\"id\":\"t1-4\"}}";
    // Here too p stays 0, the page holding the word; only the info turns to the owner, "b_p".
    QTest::newRow("owner page named in the location")
        << "b.wpml/m2-1" << false << "{\"typ\":1,\"p\":0,\"info\":{\"p\":\"b_p\",\"id\":\"m2-1\"}}";
}

void TestSearchIndexScript::resultItems()
{
    QFETCH(QString, location);
    QFETCH(bool, imageIndexation);
    QFETCH(QString, expected);

    SearchSite site;
    site.project.generalSettings()->search_indexation_settings.enable_image_indexation =
        imageIndexation;
    WebPageData *a = site.addPage(QStringLiteral("a.wpml"),
                                  {{QString(), {QStringLiteral("word@%1:1").arg(location)}}});
    WebPageData *b = site.addPage(QStringLiteral("b.wpml"));
    WebPageData *shown = site.addPage(QStringLiteral("tpl.wtml"));
    // A frame whose template does not load comes first: only the first
    // frame that shows a template is searched.
    WebPageData *unused = site.addPage(QStringLiteral("unused.wtml"));
    QVERIFY(a && b && shown && unused);
    addComponent<TrelmDataMarketPlace>(a, QStringLiteral("m1"));
    addComponent<TrelmDataPhotoAlbum>(a, QStringLiteral("al1"));
    addComponent<OtherComponent>(a, QStringLiteral("o1"));
    auto *missing = addComponent<TrelmDataTemplateFrame>(a, QStringLiteral("f0"));
    missing->link.setType(HyperLink::PageLink);
    missing->link.setUrl(QStringLiteral("gone.wtml"));
    auto *frame = addComponent<TrelmDataTemplateFrame>(a, QStringLiteral("f1"));
    frame->link.setType(HyperLink::PageLink);
    // The spaces around the name are deliberate: the link must still find tpl.wtml.
    frame->link.setUrl(QStringLiteral(" tpl.wtml "));
    auto *second = addComponent<TrelmDataTemplateFrame>(a, QStringLiteral("f2"));
    second->link.setType(HyperLink::PageLink);
    second->link.setUrl(QStringLiteral("unused.wtml"));
    addComponent<TrelmDataPhotoAlbum>(shown, QStringLiteral("t1"));
    // Bears the unid that the "missing component" row looks for, so that row fails if the search
    // goes past the first working frame.
    addComponent<TrelmDataMarketPlace>(unused, QStringLiteral("zz"));
    addComponent<TrelmDataMarketPlace>(b, QStringLiteral("m2"));

    const QString script = buildScript(&site.project, QStringLiteral("en"));
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.result_items[0]")), expected);
}

void TestSearchIndexScript::unloadableOwnerKeepsPagesAligned()
{
    SearchSite site;
    // ghost.wpml is never made, so the owner page cannot be loaded, yet it has already taken a
    // page number. The item of "aaa" is number 0 and that of "zzz" number 1.
    QVERIFY(site.addPage(QStringLiteral("a.wpml"), {{"all", {"aaa@ghost.wpml/u1-0:1"}}}));
    WebPageData *b = site.addPage(QStringLiteral("b.wpml"), {{QString(), {"zzz:1"}}},
                                  SearchSite::pageTexts(QString(), "Page B", "About B"));
    QVERIFY(b);

    const QString script = buildScript(&site.project, QStringLiteral("en"));
    // a.wpml is page 0, the owner page named by the location page 1 and
    // b.wpml page 2: the list holds an empty entry for the missing page.
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.result_items[1]")),
             QStringLiteral("{\"typ\":0,\"p\":2}"));
    // Were the empty entry dropped, page B would move up to place 1 and its item's p of 2 would
    // point past the end of the list.
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.page_info.slice(1)")),
             QStringLiteral("[{\"url\":\"\",\"title\":\"\",\"desc\":\"\"},"
                            "{\"url\":\"%1\",\"title\":\"Page B\",\"desc\":\"About B\"}]")
                 .arg(site.project.pageHtmlFileName(b, QString(), false)));
}

void TestSearchIndexScript::pageTextsEscaped()
{
    SearchSite site({QStringLiteral("fr"), QStringLiteral("en")});
    QVERIFY(site.addPage(QStringLiteral("a.wpml"), {{"all", {"mer:1"}}},
                         SearchSite::multilingual()
                             + SearchSite::pageTexts("fr", QStringLiteral("L'\u00e9t\u00e9 \"chaud\"\tici"),
                                                     "Ligne\nDeux")));

    // The raw script is searched here, because running it would turn the escapes back into
    // characters and hide them.
    const QString script = buildScript(&site.project, QStringLiteral("fr"));
    // The tab keeps the words apart.
    QVERIFY2(script.contains(QStringLiteral("\"title\":\"L\\u0027\\u00e9t\\u00e9 "
                                            "\\u0022chaud\\u0022\\tici\",\"desc\":\"Ligne\\nDeux\"")),
             qPrintable(script));
    // The page has no texts in the other language.
    const QString english = buildScript(&site.project, QStringLiteral("en"));
    // The texts must be empty strings, neither undefined nor the French ones used as a stand-by.
    QCOMPARE(evaluate(english, QStringLiteral("[CONST_ZU_SEARCH_INDEX2.page_info[0].title, "
                                              "CONST_ZU_SEARCH_INDEX2.page_info[0].desc]")),
             QStringLiteral("[\"\",\"\"]"));
}

void TestSearchIndexScript::namesFromStoredDataStayInPagesFolder()
{
    SearchSite site;
    const QString projectFile = site.root + QStringLiteral("web_project.xml");
    // The file has to exist: otherwise the invalid item below could simply come from a missing
    // file.
    QVERIFY(TestFiles::writeText(projectFile, "<web_project/>\n"));
    // The word's location and the frame's link both name the file one level above the pages
    // folder, so both ways of reaching a page by name are tried.
    WebPageData *a = site.addPage(QStringLiteral("a.wpml"),
                                  {{QString(), {"aaa@../web_project.xml/u1-1:1"}}});
    QVERIFY(a);
    auto *frame = addComponent<TrelmDataTemplateFrame>(a, QStringLiteral("f1"));
    frame->link.setType(HyperLink::PageLink);
    frame->link.setUrl(QStringLiteral("../web_project.xml"));

    const QString script = buildScript(&site.project, QStringLiteral("en"));
    QCOMPARE(evaluate(script, QStringLiteral("CONST_ZU_SEARCH_INDEX2.result_items[0].typ")),
             QStringLiteral("-1"));
    // Reading a file outside the pages folder as a page would have set it
    // aside as damaged.
    QCOMPARE(TestFiles::readText(projectFile), QByteArray("<web_project/>\n"));
    // The folder must hold this one file, so a renamed or copied version of it would show as well.
    QCOMPARE(QDir(site.root).entryList(QDir::Files), QStringList{QStringLiteral("web_project.xml")});
}

QUILLORA_TEST_GUILESS_MAIN(TestSearchIndexScript)
#include "tst_searchindexscript.moc"
