/*
 * Checks the search box data class through its public calls: markup is compared as exact strings,
 * index entries and run flags are read back after a walk, and the stored XML is written, altered
 * and read again. Most tests build a fresh TrelmDataSearchEngine, set a size or a language record,
 * and hand it a context that says whether the editor or a page is being written and in which
 * language. The scene test instead goes through a project, its pages and a scene, because the
 * labels of a new box depend on the site's languages. Expected button markup comes from
 * TrelmDataButton itself, so the layout rows here pin down placement and size only.
 */
#include "support/pageviewstandin.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "model/fonts/fontglyphentry.h"
#include "model/fonts/fontglyphindex.h"
#include "components/button/trelmdatabutton.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "components/embedded/trelmmodulesearchengine.h"
#include "core/language/languagesupport.h"
#include "core/values/richtextstyle.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/generationrun.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Labels = QMap<QString, QString>;

// The search box's data: its markup at the sizes that matter, what it tells
// the generation run, what it gives the site's indexes, and its stored form.
class tst_TrelmDataSearchEngine : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added, so the two names must stay paired.
    void layout_data();
    void layout();
    void fieldKindByRendering();
    void fieldNamedByItsButton_data();
    void fieldNamedByItsButton();
    void labelPerLanguage();
    void newBoxSaysThePagesWord_data();
    void newBoxSaysThePagesWord();
    void indexes();
    void generationRun();
    void storedForm();
    void missingElementsKeepDefaults();
    void copy();

private:
    // Gives the caller an owned context. With no language given, setLanguage is not called at all,
    // which is the state the layout and field kind tests write in; otherwise the one string serves
    // for both of its arguments.
    static std::unique_ptr<HTMLElementTemplateContext> context(bool editor,
                                                               const QString &language = QString())
    {
        auto result = std::make_unique<HTMLElementTemplateContext>();
        result->setInternalPreview(editor);
        if (!language.isEmpty())
            result->setLanguage(language, language);
        return result;
    }
};

// These values are what a box falls back on when its stored form lacks an element, so
// missingElementsKeepDefaults relies on the same 80 and 12.0.
void tst_TrelmDataSearchEngine::defaults()
{
    TrelmDataSearchEngine search;
    QCOMPARE(search.button_width, 80);
    QCOMPARE(search.button_graphics.textStyle().fontSize(), 12.0);
    QVERIFY(!search.hasBackground());
    QVERIFY(search.hasContent());
    QVERIFY(!search.isEmbeddedObject());
    QCOMPARE(search.className(), QStringLiteral("TrelmDataSearchEngine"));
    // A new box carries no language record; records appear when languageData is asked for a
    // language.
    QCOMPARE(search.lang_datas.count(), 0);
    // The module is handed over to the caller, so the unique_ptr deletes it when the test ends.
    std::unique_ptr<WysiwygModuleGeneric> module(search.createModule());
    QVERIFY(qobject_cast<TrelmModuleSearchEngine *>(module.get()));
    QVERIFY(!module->isRotatable());
}

// Each row gives the box size and the button width, then the style expected on the field, the
// style passed to the button, and the button size that results. With a box 260 wide and a button
// of 70, the button starts at 260 - 70 = 190 and the field takes 190 - 5 = 185, the 5 being the
// gap.
void tst_TrelmDataSearchEngine::layout_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("buttonStyle");
    QTest::addColumn<QSize>("button");

    // The field is sized with its frame, leaving the gap before the button.
    QTest::newRow("260x20") << QSize(260, 20) << 70
                            << "position:absolute;top:2px;box-sizing:border-box;width:185px;"
                               "height:21px;"
                            << "position:absolute;left:190px;top:0px;height:20px;"
                            << QSize(70, 20);
    // Too narrow for the button: it leaves 45 pixels to the field.
    QTest::newRow("70x20") << QSize(70, 20) << 70
                           << "position:absolute;top:2px;box-sizing:border-box;width:40px;"
                              "height:21px;"
                           << "position:absolute;left:45px;top:0px;height:20px;"
                           << QSize(25, 20);
    // In a taller box both parts are centred and stop growing: the button is 30 high at (40 - 30)
    // / 2 = 5, while the field keeps its height of 21 and moves down from 2 to 12.
    QTest::newRow("260x40") << QSize(260, 40) << 70
                            << "position:absolute;top:12px;box-sizing:border-box;width:185px;"
                               "height:21px;"
                            << "position:absolute;left:190px;top:5px;height:30px;"
                            << QSize(70, 30);
    // In a lower box the button shrinks to the full 10 pixels and the field to 12, its top staying
    // at 2, so the offset is not reduced along with the height.
    QTest::newRow("260x10") << QSize(260, 10) << 70
                            << "position:absolute;top:2px;box-sizing:border-box;width:185px;"
                               "height:12px;"
                            << "position:absolute;left:190px;top:0px;height:10px;"
                            << QSize(70, 10);
    // A stored width the list does not offer is used as it stands.
    QTest::newRow("width 75") << QSize(120, 20) << 75
                              << "position:absolute;top:2px;box-sizing:border-box;width:40px;"
                                 "height:21px;"
                              << "position:absolute;left:45px;top:0px;height:20px;"
                              << QSize(75, 20);
}

// Compares the whole markup of a box, not fragments, so a change in attribute order or spacing
// fails here as well.
void tst_TrelmDataSearchEngine::layout()
{
    QFETCH(QSize, box);
    QFETCH(int, buttonWidth);
    QFETCH(QString, field);
    QFETCH(QString, buttonStyle);
    QFETCH(QSize, button);

    TrelmDataSearchEngine search;
    search.geometry.size = box;
    search.button_width = buttonWidth;
    auto page = context(false);
    // The label and tooltip are empty because the box has no language record. The button is built
    // with the size expected by the row, so a wrong width or height worked out by generateHtml
    // shows up as a difference in the string.
    const QString expectedButton = TrelmDataButton::buttonHtml(
        page.get(), &search.button_graphics, button, QString(), QString(), buttonStyle,
        QStringLiteral("zu-js-action"));
    QCOMPARE(search.generateHtml(page.get()),
             QStringLiteral("<div class=\"zu-comp zu-search-engine\" style=\"")
                 + search.sizeCss(page.get(), search.geometry.z)
                 + QStringLiteral("\"><input type=\"text\" style=\"") + field
                 + QStringLiteral("\" />") + expectedButton + QStringLiteral("</div>"));
    // Both sides of the comparison above use buttonHtml, so this separately makes sure that the
    // expected width really reaches the markup. In the 70x20 row that is 25, not the 70 asked for.
    QVERIFY(expectedButton.contains(QStringLiteral("width:%1px;").arg(button.width())));
    // Without a context the box writes nothing and does not fail.
    QCOMPARE(search.generateHtml(nullptr), QString());
}

// The same box is written twice, with only the editor flag differing, so the change from search to
// text can come from nothing else.
void tst_TrelmDataSearchEngine::fieldKindByRendering()
{
    TrelmDataSearchEngine search;
    search.geometry.size = QSize(260, 20);
    search.button_width = 70;
    // The temporary context lives until the end of the full expression, which is long enough
    // because generateHtml returns its text by value.
    const QString editor = search.generateHtml(context(true).get());
    const QString page = search.generateHtml(context(false).get());
    QVERIFY(editor.contains(QStringLiteral("<input type=\"search\" ")));
    QVERIFY(page.contains(QStringLiteral("<input type=\"text\" ")));
    // A field without a name attribute is not sent when a form is submitted, so the box adds
    // nothing to a form around it.
    QVERIFY(!page.contains(QStringLiteral("name=")));
}

// The expected name is the whole attribute with its leading space, so that the last row can stand
// for no attribute at all by being empty.
void tst_TrelmDataSearchEngine::fieldNamedByItsButton_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("name");
    // With both texts filled in, the label wins over the tooltip.
    QTest::newRow("label") << "Chercher" << "Astuce" << " aria-label=\"Chercher\"";
    // A label made of a single space counts as empty, and the tooltip takes its place.
    QTest::newRow("tooltip without label") << " " << "Find it" << " aria-label=\"Find it\"";
    // The quote would end the attribute early, so it has to come out as a numeric reference; the
    // less-than sign is written the same way.
    QTest::newRow("markup characters") << "a\"b<c" << "" << " aria-label=\"a&#34;b&#60;c\"";
    QTest::newRow("nothing to say") << "" << "" << "";
}

// Follows the text from the French record to the field. The test checks the start of the input
// tag, which fixes the place of aria-label between type and style.
void tst_TrelmDataSearchEngine::fieldNamedByItsButton()
{
    QFETCH(QString, label);
    QFETCH(QString, tooltip);
    QFETCH(QString, name);
    TrelmDataSearchEngine search;
    search.geometry.size = QSize(260, 20);
    // The first call adds the French record and the second returns the same one, so label and
    // tooltip end up together.
    search.languageData(QStringLiteral("fr"))->label = label;
    search.languageData(QStringLiteral("fr"))->tooltip = tooltip;
    const QString html = search.generateHtml(context(false, QStringLiteral("fr")).get());
    // Cuts away the surrounding div, whose own style attribute plays no part in this check.
    const QString field = html.mid(html.indexOf(QLatin1String("<input ")));
    QVERIFY2(field.startsWith(QLatin1String("<input type=\"text\"") + name + QLatin1String(" style=")),
             qPrintable(field.left(200)));
}

// Only French has a record here, so the English page shows what happens when the language being
// written has none: neither the French label nor a title attribute appears.
void tst_TrelmDataSearchEngine::labelPerLanguage()
{
    TrelmDataSearchEngine search;
    search.geometry.size = QSize(260, 20);
    search.languageData(QStringLiteral("fr"))->label = QStringLiteral("Chercher");
    search.languageData(QStringLiteral("fr"))->tooltip = QStringLiteral("Astuce");
    const QString french = search.generateHtml(context(false, QStringLiteral("fr")).get());
    QVERIFY(french.contains(QStringLiteral(">Chercher<")));
    QVERIFY(french.contains(QStringLiteral("title=\"Astuce\"")));
    const QString english = search.generateHtml(context(false, QStringLiteral("en")).get());
    QVERIFY(!english.contains(QStringLiteral("Chercher")));
    QVERIFY(!english.contains(QStringLiteral("title=")));
    // Writing a page never adds a record (it runs outside the GUI thread).
    QCOMPARE(search.lang_datas.count(), 1);
}

// Each row gives the site's languages, the language the page is shown in, and the label expected
// for each record. The first two rows expect the same labels, since the language on show must not
// decide which records are filled.
void tst_TrelmDataSearchEngine::newBoxSaysThePagesWord_data()
{
    QTest::addColumn<QStringList>("siteLanguages");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Labels>("labels");
    QTest::newRow("Dutch and French site, shown in Dutch")
        << QStringList{"nl", "fr"} << "nl"
        << Labels{{"nl", "Zoeken"}, {"fr", "Rechercher"}};
    QTest::newRow("the same, shown in French")
        << QStringList{"nl", "fr"} << "fr"
        << Labels{{"nl", "Zoeken"}, {"fr", "Rechercher"}};
    // A site with one language keeps its texts under the empty key, so the French word is looked
    // for there and not under "fr".
    QTest::newRow("a site in French only") << QStringList{"fr"} << QString()
                                           << Labels{{QString(), "Rechercher"}};
}

// Places a box on a scene and reads the labels it received. The messages, the project and the
// view's language are all set up before the component is created, since the labels are read from
// the new component without any further step.
void tst_TrelmDataSearchEngine::newBoxSaysThePagesWord()
{
    QFETCH(QStringList, siteLanguages);
    QFETCH(QString, shown);
    QFETCH(Labels, labels);
    // The editor speaks English; the pages' messages are installed.
    const QString installed = QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/");
    QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("web_"), siteLanguages, {installed}));
    SiteFolder site(siteLanguages);
    // With one language the records do not name it, so the project settings have to. They are
    // copied, changed and set back, because the change is made on the copy.
    if (siteLanguages.size() == 1) {
        SiteGlobalSettings settings = *site.project.generalSettings();
        settings.setDefaultMessageLanguage(siteLanguages.first());
        site.project.setGeneralSettings(settings);
    }
    WebProject::setCurrent(&site.project);
    site.addPage(QStringLiteral("index.wpml"));

    // Placed as the owner places it, on the page shown in a language.
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 1000);
    PageViewStandIn view;
    view.setLanguage(shown);
    view.attachScene(&scene);
    // The box goes in as XML, so the scene makes its own object from it; the temporary used to
    // write that XML is not the one examined below.
    WysiwygComponent *item = scene.componentById(scene.createComponent(
        QStringLiteral("TrelmDataSearchEngine"), TrelmDataSearchEngine().toXmlString("dump", true),
        true, QString(), true));
    QVERIFY(item);
    auto *search = dynamic_cast<TrelmDataSearchEngine *>(item->componentData());
    QVERIFY(search);
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        // Passing false asks for a record that already exists. Creating one here would hide a box
        // that was placed without its label.
        TrelmLanguageDataSearchEngine *record = search->languageData(it.key(), false);
        QVERIFY2(record, qPrintable(it.key()));
        QCOMPARE(record->label, it.value());
    }
    WebProject::setCurrent(nullptr);
}

// Runs two walks over one box and reads what each collected. The French label has words for both
// indexes, the tooltip is there to be left out, and the English record has no text.
void tst_TrelmDataSearchEngine::indexes()
{
    TrelmDataSearchEngine search;
    search.button_graphics.textStyle().setFamily(QStringLiteral("Liberation Sans"));
    search.button_graphics.textStyle().setBold(true);
    search.languageData(QStringLiteral("fr"))->label = QStringLiteral("Chercher partout");
    search.languageData(QStringLiteral("fr"))->tooltip = QStringLiteral("Infobulle");
    search.languageData(QStringLiteral("en"));

    ResourceReferenceOperation words(ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE);
    words.initSearchIndexing();
    search.applyOperation(&words);
    // The label is split into words in lower case, each with its count: "Chercher partout" gives
    // chercher:1 and partout:1. Infobulle is absent, so the tooltip is not searchable.
    QCOMPARE(words.searchIndex->entries(QStringLiteral("fr")),
             (QStringList{QStringLiteral("chercher:1"), QStringLiteral("partout:1")}));
    QVERIFY(words.searchIndex->entries(QStringLiteral("en")).isEmpty());

    ResourceReferenceOperation glyphs(ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH);
    glyphs.initFontGlyphIndexing();
    search.applyOperation(&glyphs);
    QString collected;
    // Only entries in the button's own family and in bold count, so the letters must have been
    // recorded under the text style set on button_graphics.
    for (const FontGlyphEntry &entry : glyphs.fontGlyphIndex->entries()) {
        if (entry.family().compare(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive) == 0
            && entry.isBold())
            collected += entry.glyphs();
    }
    QVERIFY(collected.contains(QLatin1Char('C')));
    QVERIFY(!collected.contains(QLatin1Char('I')));
}

// The two contexts share run.global. The first has its output switched off, yet must still report
// that the site uses the search engine.
void tst_TrelmDataSearchEngine::generationRun()
{
    TrelmDataSearchEngine search;
    search.geometry.pos = QPoint(7, 9);
    search.geometry.size = QSize(260, 20);
    QTemporaryDir dir;
    GenerationRun run(nullptr, dir.path() + QStringLiteral("/out/"));
    // Checked before anything is generated, so that the true value below can only come from the
    // silent pass.
    QVERIFY(!run.global.searchEngineUsed);
    HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
    silent.setOutputEnabled(false);
    search.generateElement(&silent, 4);
    QVERIFY(silent.output().isEmpty());
    QVERIFY(run.global.searchEngineUsed);

    HTMLGenerationContext page(&run.global, QStringLiteral("index.wpml"));
    search.generateElement(&page, 4);
    // The 4 passed to generateElement becomes the z-index, while left and top come from the box's
    // position of 7, 9.
    QVERIFY(page.output().startsWith(QStringLiteral(
        "<div class=\"zu-comp zu-search-engine\" style=\"position:absolute;z-index:4;left:7px;"
        "top:9px;")));
    QVERIFY(!page.output().contains(QStringLiteral("ZU_")));
}

// Writes a box with values that differ from the defaults, checks the order of the elements, then
// reads the text into a second object created by class name.
void tst_TrelmDataSearchEngine::storedForm()
{
    TrelmDataSearchEngine search;
    search.button_width = 120;
    search.button_graphics.corner = 50;
    search.languageData(QStringLiteral("fr"))->label = QStringLiteral("Chercher");
    search.languageData(QStringLiteral("fr"))->tooltip = QStringLiteral("Astuce");
    const QString xml = search.toXmlString(QStringLiteral("dump"), true);
    const QStringList order = {QStringLiteral("<geometry"),       QStringLiteral("<lang_datas"),
                               QStringLiteral("<background"),     QStringLiteral("<button_width"),
                               QStringLiteral("<button_graphics"), QStringLiteral("<unid"),
                               QStringLiteral("<hidden_langs"),   QStringLiteral("<text_vector")};
    // Starting at -1 lets the first element be found at any position. Each later one must lie
    // further on, and a missing one gives -1 from indexOf, which can never pass.
    int at = -1;
    for (const QString &element : order) {
        const int found = xml.indexOf(element);
        QVERIFY2(found > at, qPrintable(element));
        at = found;
    }
    QVERIFY(xml.contains(QStringLiteral("TrelmLanguageDataSearchEngine")));
    // The stored element is spelled "toolip". The name belongs to the file format, so it has to be
    // kept as it stands for stored boxes to be read.
    QVERIFY(xml.contains(QStringLiteral("<toolip")));

    std::unique_ptr<XmlMapping> read(XmlMapping::createByClassName(QStringLiteral("TrelmDataSearchEngine")));
    auto *copy = dynamic_cast<TrelmDataSearchEngine *>(read.get());
    QVERIFY(copy);
    QVERIFY(copy->fromXmlString(xml, QStringLiteral("dump")));
    QCOMPARE(copy->button_width, 120);
    QCOMPARE(copy->button_graphics.corner, 50);
    QCOMPARE(copy->unid, search.unid);
    QCOMPARE(copy->languageData(QStringLiteral("fr"), false)->label, QStringLiteral("Chercher"));
    QCOMPARE(copy->languageData(QStringLiteral("fr"), false)->tooltip, QStringLiteral("Astuce"));
}

// Takes a complete stored box, removes two elements and reads the rest. The removed values were
// 140 and 20, so finding 80 and 12.0 shows that the reader left the new object's own values in
// place.
void tst_TrelmDataSearchEngine::missingElementsKeepDefaults()
{
    TrelmDataSearchEngine stored;
    stored.button_width = 140;
    stored.button_graphics.textStyle().setFontSize(20);
    stored.geometry.size = QSize(300, 25);
    QDomDocument document;
    QVERIFY(document.setContent(stored.toXmlString(QStringLiteral("dump"), false)));
    QDomElement root = document.documentElement();
    root.removeChild(root.firstChildElement(QStringLiteral("button_width")));
    root.removeChild(root.firstChildElement(QStringLiteral("button_graphics")));

    TrelmDataSearchEngine search;
    QVERIFY(search.fromXmlString(document.toString(), QStringLiteral("dump")));
    // The geometry was not removed, so its size proves that the document was read at all and the
    // defaults below are not those of an untouched object.
    QCOMPARE(search.geometry.size, QSize(300, 25));
    QCOMPARE(search.button_width, 80);
    QCOMPARE(search.button_graphics.textStyle().fontSize(), 12.0);
}

// Covers copying from nothing, copying the values, and the independence of the copy afterwards.
void tst_TrelmDataSearchEngine::copy()
{
    TrelmDataSearchEngine search;
    search.button_width = 150;
    search.button_graphics.button_style = 2;
    search.hidden_langs = QStringList{QStringLiteral("de")};
    search.languageData(QStringLiteral("en"))->label = QStringLiteral("Find");
    TrelmDataSearchEngine copy;
    // A null source changes nothing, and the call still returns the target, so the width stays at
    // 80.
    QCOMPARE(copy.copyFrom(nullptr), &copy);
    QCOMPARE(copy.button_width, 80);
    copy.copyFrom(&search);
    QCOMPARE(copy.button_width, 150);
    QCOMPARE(copy.button_graphics.button_style, 2);
    // The copy takes over the identifier as well, so two boxes share one unid after copyFrom.
    QCOMPARE(copy.unid, search.unid);
    QCOMPARE(copy.hidden_langs, search.hidden_langs);
    // The source is changed after the copy was made. The copy still says "Find", so the language
    // records are duplicated and not shared between the two boxes.
    search.languageData(QStringLiteral("en"))->label = QStringLiteral("changed");
    QCOMPARE(copy.languageData(QStringLiteral("en"), false)->label, QStringLiteral("Find"));
}

// The test class is declared in a source file with Q_OBJECT, so its moc output has to be included
// here, after the class is complete.
QUILLORA_TEST_MAIN(tst_TrelmDataSearchEngine)
#include "tst_trelmdatasearchengine.moc"
