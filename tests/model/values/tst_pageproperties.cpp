/*
 * Checks how a page's settings and its per-language texts are written to and read from XML,
 * copied, searched for references, and turned into CSS or search index entries. A test fills a
 * fresh record through setters or an XML string, then compares the outcome with literal values.
 * For reference searches a ResourceReferenceOperation is set up for one kind of work, passed to
 * the record's applyOperation and then asked what it gathered. The CSS tests also need a
 * generation run, because asking for the background registers its image there. The tests share no
 * state.
 */
#include "support/generationrun.h"
#include "support/testprogram.h"

#include "model/values/languagedependantdatapage.h"
#include "model/values/pageproperties.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/search/searchindexer.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "model/site/resourcereferenceoperation.h"

#include <QtTest>

// QTest calls the private slots in the order declared here. A slot ending in _data fills a table
// first, and the slot of the same name without that ending then runs once per row. QFETCH finds a
// column by its name and type at run time, so a column renamed or retyped in one of the pair has
// to change in the other as well.
class TestPageProperties : public QObject
{
    Q_OBJECT

private slots:
    void newRecordWritesDefaults();
    void unusableColourBecomesWhite_data();
    void unusableColourBecomesWhite();
    void missingKeysKeepValues();
    void copyTakesEveryMember();
    void removingPageLinks_data();
    void removingPageLinks();
    void collectingImages_data();
    void collectingImages();
    void backgroundCss_data();
    void backgroundCss();
    void backgroundImageRegisteredWithoutOutput();
    void keywordsAreNormalised_data();
    void keywordsAreNormalised();
    void pageTextsRoundTrip();
    void pageTextsAreNeverEmptyNorEqual();
    void pageTextsCopy();
    void pageTextsFeedSearchIndex_data();
    void pageTextsFeedSearchIndex();
    void searchIndexNeedsProjectAndKind();
};

// An untouched record still writes its keys, empty texts included, whereas an image that was never
// set gets no element at all.
void TestPageProperties::newRecordWritesDefaults()
{
    PageProperties properties;
    const QString xml = properties.toXmlString(QStringLiteral("bk_properties"), false);
    QVERIFY(!xml.contains(QStringLiteral("<img")));
    // Comparing whole stretches of text fixes the order and indentation of the keys along with
    // their defaults. What stands between template_name and page_footer is not compared here.
    QVERIFY(xml.startsWith(QStringLiteral(
        "<bk_properties>\n"
        "  <color>\n"
        "    <col val=\"ffffff\"/>\n"
        "  </color>\n"
        "  <type_bg_img val=\"0\"/>\n"
        "  <bg_img_static val=\"false\"/>\n"
        "  <bg_repeat_v val=\"true\"/>\n"
        "  <bg_repeat_h val=\"true\"/>\n"
        "  <template_name val=\"\"/>\n")));
    QVERIFY(xml.endsWith(QStringLiteral(
        "  <page_footer val=\"\"/>\n"
        "  <custom_page_name val=\"\"/>\n"
        "  <head_code val=\"\"/>\n"
        "  <template_page_height val=\"600\"/>\n"
        "</bk_properties>\n")));
}

// Eight colour digits are red, green, blue and then alpha: ff000080 gives 255, 0, 0 and alpha
// 0x80, which is 128. Six digits mean an opaque colour. Only an absent colour or one with alpha 0
// falls back to white; a half transparent one is kept as it is.
void TestPageProperties::unusableColourBecomesWhite_data()
{
    QTest::addColumn<QString>("colourElement");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("missing") << QString() << QColor(Qt::white);
    QTest::newRow("transparent") << QStringLiteral("<color><col val=\"ff000000\"/></color>")
                                 << QColor(Qt::white);
    // The older form keeps colour and alpha as attributes of the color element itself, without a
    // col child. It has to reach the same fallback.
    QTest::newRow("older form, transparent")
        << QStringLiteral("<color val=\"#ff0000\" alpha=\"0\"/>") << QColor(Qt::white);
    QTest::newRow("half transparent kept") << QStringLiteral("<color><col val=\"ff000080\"/></color>")
                                           << QColor(255, 0, 0, 128);
    QTest::newRow("opaque kept") << QStringLiteral("<color><col val=\"00ff00\"/></color>")
                                 << QColor(Qt::green);
}

void TestPageProperties::unusableColourBecomesWhite()
{
    QFETCH(QString, colourElement);
    QFETCH(QColor, expected);
    PageProperties properties;
    // The null string of the "missing" row adds nothing between the tags, so that row reads an
    // empty record. Reading must still succeed and leave a usable colour.
    QVERIFY(properties.fromXmlString(QStringLiteral("<bk_properties>") + colourElement
                                         + QStringLiteral("</bk_properties>"),
                                     QStringLiteral("bk_properties")));
    QCOMPARE(properties.color().color(), expected);
}

void TestPageProperties::missingKeysKeepValues()
{
    PageProperties properties;
    QVERIFY(properties.fromXmlString(
        QStringLiteral("<bk_properties><template_name val=\"t.wtml\"/>"
                       "<bg_repeat_h val=\"false\"/></bk_properties>"),
        QStringLiteral("bk_properties")));
    QCOMPARE(properties.templateName(), QStringLiteral("t.wtml"));
    QVERIFY(properties.hasTemplateName());
    // The text turns off only the horizontal flag. The vertical one keeps the value the
    // constructor gave it, as does the height of 600, so records lacking a key can still be read.
    QVERIFY(!properties.bg_repeat_h);
    QVERIFY(properties.bg_repeat_v);
    QCOMPARE(properties.template_page_height, 600);
    QVERIFY(!properties.hasPageFooter());
}

void TestPageProperties::copyTakesEveryMember()
{
    PageProperties source;
    QVERIFY(source.fromXmlString(QStringLiteral(
        "<bk_properties><img><ref val=\"sky.jpg\"/></img><color><col val=\"102030\"/></color>"
        "<type_bg_img val=\"2\"/><bg_img_static val=\"true\"/><template_name val=\"a.wtml\"/>"
        "<workspace><size width=\"900\" height=\"700\"/><centered val=\"false\"/></workspace>"
        "<page_footer val=\"f.wpml\"/><custom_page_name val=\"c\"/><head_code val=\"h\"/>"
        "<template_page_height val=\"400\"/></bk_properties>"),
        QStringLiteral("bk_properties")));
    PageProperties copy;
    copy = source;
    // The root name is free as long as both sides use the same one. Equal texts alone would also
    // come from two records that are wrong in the same way, so the checks below compare the copy
    // with literal values.
    QCOMPARE(copy.toXmlString(QStringLiteral("p"), false),
             source.toXmlString(QStringLiteral("p"), false));
    QCOMPARE(copy.backgroundImageName(), QStringLiteral("sky.jpg"));
    QCOMPARE(copy.workspace().size(), QSize(900, 700));
    QVERIFY(!copy.workspace().isCentered());
    QCOMPARE(copy.template_page_height, 400);
    QCOMPARE(copy.color().color(), QColor(0x10, 0x20, 0x30));
}

void TestPageProperties::removingPageLinks_data()
{
    // The rows can stream plain literals into these columns because QTest turns a const char
    // pointer into a QString.
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("templateAfter");
    QTest::addColumn<QString>("footerAfter");
    QTest::addColumn<bool>("matched");

    // Without its template the page's own footer counts, and is visited too.
    QTest::newRow("template removed") << "t.wtml" << "f.wpml" << "t.wtml" << "" << "f.wpml" << true;
    // The template is dealt with first, and once it is cleared the footer counts: with t.wtml in
    // both places a single call empties both. In the opposite order the footer would be passed
    // over, since the page would still be on its template at that moment.
    QTest::newRow("template and footer removed") << "t.wtml" << "t.wtml" << "t.wtml" << "" << "" << true;
    // A page on a template is written with the template's footer: its own
    // footer name is not visited.
    QTest::newRow("footer behind template") << "t.wtml" << "f.wpml" << "f.wpml" << "t.wtml" << "f.wpml" << false;
    // A footer taken away is a change of the page, as a template is.
    QTest::newRow("footer without template") << "" << "f.wpml" << "f.wpml" << "" << "" << true;
    QTest::newRow("other page") << "t.wtml" << "f.wpml" << "x.wpml" << "t.wtml" << "f.wpml" << false;
}

void TestPageProperties::removingPageLinks()
{
    QFETCH(QString, templateName);
    QFETCH(QString, footer);
    QFETCH(QString, removed);
    QFETCH(QString, templateAfter);
    QFETCH(QString, footerAfter);
    QFETCH(bool, matched);

    PageProperties properties;
    properties.setTemplateName(templateName);
    properties.setPageFooter(footer);
    ResourceReferenceOperation operation;
    operation.initRemoveLinksToPage(removed);
    // One call does the whole removal. The record is changed in place, and the operation only
    // remembers whether something was taken away.
    properties.applyOperation(&operation, QStringLiteral("p.wpml"));
    QCOMPARE(properties.templateName(), templateAfter);
    QCOMPARE(properties.pageFooter(), footerAfter);
    QCOMPARE(operation.hasMatched(), matched);
}

void TestPageProperties::collectingImages_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("own settings") << QString() << QStringList{QStringLiteral("sky.jpg")}
                                  << QStringList{QStringLiteral("f.wpml")};
    // The page's own image and footer are still set in this row, yet neither is reported: while a
    // template is named, it is the only reference the page gives.
    QTest::newRow("on a template") << QStringLiteral("t.wtml") << QStringList()
                                   << QStringList{QStringLiteral("t.wtml")};
}

void TestPageProperties::collectingImages()
{
    QFETCH(QString, templateName);
    QFETCH(QStringList, images);
    QFETCH(QStringList, pages);

    PageProperties properties;
    properties.backgroundImage().setImageName(QStringLiteral("sky.jpg"));
    properties.setTemplateName(templateName);
    properties.setPageFooter(QStringLiteral("f.wpml"));

    ResourceReferenceOperation imageSearch(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    properties.applyOperation(&imageSearch, QStringLiteral("p.wpml"));
    // Image names are gathered in extraResults, page names further down in results. Code that
    // reads the list belonging to the other kind would miss them.
    QCOMPARE(imageSearch.extraResults(), images);

    ResourceReferenceOperation pageSearch;
    pageSearch.initRetrieveAllInternalPages();
    properties.applyOperation(&pageSearch, QStringLiteral("p.wpml"));
    QCOMPARE(pageSearch.results(), pages);
}

void TestPageProperties::backgroundCss_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<bool>("repeatV");
    QTest::addColumn<bool>("repeatH");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("expected");

    // The address is made of the published id and, after ?v=, the modification id. The source name
    // sky.jpg does not appear in it.
    const QString image = QStringLiteral("background-image:url('sky_1.jpg?v=m1');");
    QTest::newRow("colour only") << false << true << true << false << QColor(Qt::red)
                                 << QStringLiteral("background-color:#ff0000;");
    QTest::newRow("no image: repeat flags ignored, fixed kept")
        << false << false << false << true << QColor(Qt::red)
        << QStringLiteral("background-attachment:fixed;background-color:#ff0000;");
    // CSS repeats a background in both directions by default, so two true flags write no
    // background-repeat. An invalid QColor likewise leaves out background-color.
    QTest::newRow("image repeating both ways, no colour")
        << true << true << true << false << QColor() << image;
    // A single true flag names its axis: vertical alone gives repeat-y, horizontal alone repeat-x.
    // The expected text also fixes the order: image, repeat, attachment, colour.
    QTest::newRow("image and colour, vertical repeat, fixed")
        << true << true << false << true << QColor(Qt::white)
        << image + QStringLiteral("background-repeat: repeat-y;background-attachment:fixed;"
                                  "background-color:#ffffff;");
    // The channels 0x12, 0xab and 0xcd become #12abcd, and the alpha of 128 is dropped.
    QTest::newRow("horizontal repeat, colour alpha not written")
        << true << false << true << false << QColor(0x12, 0xab, 0xcd, 128)
        << image + QStringLiteral("background-repeat: repeat-x;background-color:#12abcd;");
    QTest::newRow("no repeat")
        << true << false << false << false << QColor(Qt::black)
        << image + QStringLiteral("background-repeat: no-repeat;background-color:#000000;");
}

void TestPageProperties::backgroundCss()
{
    QFETCH(bool, withImage);
    QFETCH(bool, repeatV);
    QFETCH(bool, repeatH);
    QFETCH(bool, fixed);
    QFETCH(QColor, colour);
    QFETCH(QString, expected);

    PageProperties properties;
    if (withImage) {
        // The accessors hand out the record's own objects, so assigning to them changes the
        // record. The image is assigned before its ids so that the ids are set on the object that
        // stays.
        properties.backgroundImage() = ImageResource(QStringLiteral("sky.jpg"));
        properties.backgroundImage().setPublishedId(QStringLiteral("sky_1.jpg"));
        properties.backgroundImage().setModificationId(QStringLiteral("m1"));
    }
    properties.bg_repeat_v = repeatV;
    properties.bg_repeat_h = repeatH;
    properties.bg_img_static = fixed;
    properties.color() = TrelmColor(colour);

    // The run is declared before the context that receives the address of its global part, so it
    // is destroyed after it.
    GenerationRun run(nullptr, QStringLiteral("/tmp/out/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.html"));
    QCOMPARE(properties.backgroundCss(&context), expected);
    // Building the text has a side effect: a background with an image leaves one image task in the
    // run, one without leaves none.
    QCOMPARE(run.generation.imageTasks().size(), withImage ? 1 : 0);

    // A context of no run gives the same text.
    GlobalHTMLGenerationContext noRun(nullptr, nullptr);
    HTMLGenerationContext standalone(&noRun, QStringLiteral("index.html"));
    QCOMPARE(properties.backgroundCss(&standalone), expected);
}

// Switching off the output silences the text but not the registration, so a page processed that
// way still gets its image published.
void TestPageProperties::backgroundImageRegisteredWithoutOutput()
{
    PageProperties properties;
    properties.backgroundImage() = ImageResource(QStringLiteral("sky.jpg"));
    properties.backgroundImage().setPublishedId(QStringLiteral("sky_1.jpg"));

    GenerationRun run(nullptr, QStringLiteral("/tmp/out/"));
    HTMLGenerationContext context(&run.global, QStringLiteral("index.html"));
    QVERIFY(context.isOutputEnabled());
    context.setOutputEnabled(false);

    // The record has the default white, which would otherwise be written as
    // background-color:#ffffff. The empty result therefore comes from the switch, not from a lack
    // of things to write.
    QCOMPARE(properties.backgroundCss(&context), QString());
    QCOMPARE(run.generation.generatedFiles(), QStringList{QStringLiteral("sky_1.jpg")});
    QCOMPARE(run.generation.imageTasks().size(), 1);
    // The task keeps the source name, while the list of generated files above holds the published
    // one.
    QCOMPARE(run.generation.imageTasks().first().image.imageName(), QStringLiteral("sky.jpg"));
}

void TestPageProperties::keywordsAreNormalised_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored");
    QTest::newRow("semicolon and comma") << QStringLiteral(" roses ; tulips , lilies ")
                                         << QStringLiteral("roses, tulips, lilies");
    // Empty parts are dropped before the white space is trimmed. The single blank between the
    // commas is not empty at that point, so it survives the split, shrinks to nothing afterwards
    // and leaves two separators in a row.
    QTest::newRow("blank between commas") << QStringLiteral("roses, ,tulips")
                                          << QStringLiteral("roses, , tulips");
    QTest::newRow("empty parts dropped") << QStringLiteral("roses,,;tulips;")
                                         << QStringLiteral("roses, tulips");
    QTest::newRow("inner white space collapsed") << QStringLiteral("red\t\n roses")
                                                 << QStringLiteral("red roses");
    QTest::newRow("empty") << QString() << QString();
}

void TestPageProperties::keywordsAreNormalised()
{
    QFETCH(QString, input);
    QFETCH(QString, stored);
    LanguageDependantDataPage texts;
    // The setter does the normalising, so the getter, and the XML with it, only sees the cleaned
    // list.
    texts.setWebKeywords(input);
    QCOMPARE(texts.webKeywords(), stored);
}

void TestPageProperties::pageTextsRoundTrip()
{
    LanguageDependantDataPage texts;
    texts.setLanguage(QStringLiteral("fr"));
    texts.setWebTitle(QStringLiteral("Accueil <1>"));
    texts.setWebDescription(QStringLiteral("d"));
    // Stored as "a, b", which is how the XML below shows it.
    texts.setWebKeywords(QStringLiteral("a;b"));
    texts.setAlternativeLanguage(QStringLiteral("en"));
    const QString xml = texts.toXmlString(QStringLiteral("OBJECT"), false);
    QCOMPARE(xml, QStringLiteral("<OBJECT>\n  <lang val=\"fr\"/>\n  <web_title val=\"Accueil &lt;1&gt;\"/>\n"
                                 "  <web_description val=\"d\"/>\n  <web_keywords val=\"a, b\"/>\n"
                                 "  <alternative_language val=\"en\"/>\n</OBJECT>\n"));

    // The object is made from its class name alone and comes back as a general mapping type, hence
    // the cast. The created pointer remains the owner; read is valid only as long as it lives.
    auto created = XmlMapping::createByClassName(QStringLiteral("LanguageDependantDataPage"));
    QVERIFY(created);
    QVERIFY(created->fromXmlString(xml, QStringLiteral("OBJECT")));
    auto *read = dynamic_cast<LanguageDependantDataPage *>(created.get());
    QVERIFY(read);
    QCOMPARE(read->language(), QStringLiteral("fr"));
    QCOMPARE(read->webTitle(), QStringLiteral("Accueil <1>"));
    QCOMPARE(read->alternativeLanguage(), QStringLiteral("en"));
}

// A record without a single text still counts as filled, and compare reports a difference even
// between a record and itself. Its result therefore cannot tell whether two records hold the same
// texts.
void TestPageProperties::pageTextsAreNeverEmptyNorEqual()
{
    LanguageDependantDataPage first;
    LanguageDependantDataPage second;
    QVERIFY(!first.isEmpty());
    QVERIFY(first.compare(&second) != 0);
    QVERIFY(first.compare(&first) != 0);
}

void TestPageProperties::pageTextsCopy()
{
    LanguageDependantDataPage source;
    source.setLanguage(QStringLiteral("de"));
    source.setWebTitle(QStringLiteral("t"));
    source.setWebKeywords(QStringLiteral("k"));
    LanguageDependantDataPage copy;
    copy.copyFrom(&source);
    QCOMPARE(copy.language(), QStringLiteral("de"));
    QCOMPARE(copy.webTitle(), QStringLiteral("t"));
    QCOMPARE(copy.webKeywords(), QStringLiteral("k"));
    // A null source is accepted and leaves the target as it was, instead of clearing it.
    copy.copyFrom(nullptr);
    QCOMPARE(copy.webTitle(), QStringLiteral("t"));
}

// A word scores 15 in the title, 20 in the keywords and 10 in the description, and the scores add
// up. With all three on, garden gets 15 + 20 + 10 = 45; without the keywords 25 remain, and pots
// disappears. Entries are in lower case and alphabetical order, and the short words "A" and "in"
// of the description yield none.
void TestPageProperties::pageTextsFeedSearchIndex_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("keywords");
    QTest::addColumn<bool>("description");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all on")
        << true << true << true
        << QStringList{QStringLiteral("garden:45"), QStringLiteral("pots:20"),
                       QStringLiteral("roses:15"), QStringLiteral("spring:10")};
    QTest::newRow("keywords off")
        << true << false << true
        << QStringList{QStringLiteral("garden:25"), QStringLiteral("roses:15"),
                       QStringLiteral("spring:10")};
    QTest::newRow("only the description")
        << false << false << true
        << QStringList{QStringLiteral("garden:10"), QStringLiteral("spring:10")};
}

void TestPageProperties::pageTextsFeedSearchIndex()
{
    QFETCH(bool, title);
    QFETCH(bool, keywords);
    QFETCH(bool, description);
    QFETCH(QStringList, expected);

    WebProject project;
    // Taken by reference, so that the flags set below reach the project the operation will
    // consult. A copy would leave the project at its own values.
    SearchIndexationSettings &settings = project.generalSettings()->search_indexation_settings;
    settings.index_meta_page_title = title;
    settings.index_meta_page_keywords = keywords;
    settings.index_meta_page_description = description;

    LanguageDependantDataPage texts;
    texts.setLanguage(QStringLiteral("fr"));
    texts.setWebTitle(QStringLiteral("Roses Garden"));
    texts.setWebKeywords(QStringLiteral("garden; pots"));
    texts.setWebDescription(QStringLiteral("A garden in spring."));
    // The alternative language is no text of the page: it must neither become an entry nor open an
    // index of its own.
    texts.setAlternativeLanguage(QStringLiteral("english"));

    ResourceReferenceOperation operation;
    operation.initSearchIndexing();
    operation.setProject(&project);
    texts.applyOperation(&operation);
    // The words are filed under the record's language, so one record fills exactly one index.
    QCOMPARE(operation.searchIndex->languages(), QStringList{QStringLiteral("fr")});
    QCOMPARE(operation.searchIndex->entries(QStringLiteral("fr")), expected);
}

void TestPageProperties::searchIndexNeedsProjectAndKind()
{
    LanguageDependantDataPage texts;
    texts.setLanguage(QStringLiteral("fr"));
    texts.setWebTitle(QStringLiteral("Roses Garden"));

    // The switches for title, keywords and description belong to the project. Without one the
    // visit has to pass quietly, leaving an index that exists but holds no language.
    ResourceReferenceOperation withoutProject;
    withoutProject.initSearchIndexing();
    texts.applyOperation(&withoutProject);
    QVERIFY(withoutProject.searchIndex->languages().isEmpty());

    WebProject project;
    // With a project at hand but another kind of operation, the texts contribute no results and
    // stay unchanged.
    ResourceReferenceOperation otherKind(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    otherKind.setProject(&project);
    texts.applyOperation(&otherKind);
    QVERIFY(otherKind.results().isEmpty());
    QCOMPARE(texts.webTitle(), QStringLiteral("Roses Garden"));
}

// The class uses Q_OBJECT inside a source file, so the moc output included below must be compiled
// together with it; without that the meta-object code would be missing at link time.
QUILLORA_TEST_GUILESS_MAIN(TestPageProperties)
#include "tst_pageproperties.moc"
