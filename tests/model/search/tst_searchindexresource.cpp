/*
 * Checks how the words stored in pages end up as one published search script per language, and
 * when a script is written again. A SearchSite supplies the project, its index resource writes the
 * scripts to the preview folder through a GenerationRun, and a WebSiteSynchronizationStatus passed
 * to successive runs remembers what was published. Scripts are written only if the run's
 * searchEngineUsed flag is set, so tests that generate no page set it by hand before calling
 * generate. The last two tests stay on the page side: saving a page collects its words, and the
 * resource's checksum and stamp follow them.
 */
#include "model/values/languagedependantdatapage.h"
#include "model/site/trelmdatageneric.h"
#include "model/search/searchindexer.h"
#include "model/search/searchindexresource.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteglobalsettings.h"
#include "model/publication/websitesynchronizationstatus.h"

#include "searchsitefixture.h"
#include "support/generationrun.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QScriptEngine>
#include <QtTest>

#include <memory>

namespace {

// A component whose text feeds the site search.
class IndexedTextComponent : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // Mapping the text makes it part of the stored page, next to the search entries made from it.
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("text"), &text);
    }
    // The same operation object serves other purposes than indexing, so searchIndex may be null
    // and is tested first. The text goes in without a language or location at weight 1, which puts
    // its words in the list that words(QString()) returns.
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        TrelmDataGeneric::applyOperation(operation);
        if (operation->searchIndex)
            operation->searchIndex->indexText(QString(), text, QString(), 1);
    }

    QString text;
};
QUILLORA_REGISTER_XML_CLASS(IndexedTextComponent);

// Gives the live texts object of a loaded page, so a change made through it counts at the next
// save; SearchSite::pageTexts builds stored XML instead. The cast yields null for language data of
// another type, and callers use the result directly.
LanguageDependantDataPage *pageTexts(WebPageData *page, const QString &language)
{
    return dynamic_cast<LanguageDependantDataPage *>(page->languageData(language, true));
}

// An unknown name gives a marker that no expected id starts with, so the comparison fails with a
// readable message.
QString storedId(const WebSiteSynchronizationStatus &status, const QString &name)
{
    SynchroElement element;
    return status.lookupElement(name, element) ? element.id() : QStringLiteral("<none>");
}

// Runs the script in a fresh engine, so nothing is left over from another script. The exception
// state must be read before the second evaluate, which clears it. An empty script raises no
// exception; the typeof check is what turns it down.
bool evaluates(const QString &path)
{
    QScriptEngine engine;
    engine.evaluate(QString::fromUtf8(TestFiles::readText(path)));
    return !engine.hasUncaughtException()
           && engine.evaluate(QStringLiteral("typeof CONST_ZU_SEARCH_INDEX2.index")).toString()
                  == QLatin1String("object");
}

} // namespace

class TestSearchIndexResource : public QObject
{
    Q_OBJECT

private slots:
    void scriptsPerLanguage_data();
    void scriptsPerLanguage();
    void publishedScriptsAreNotWrittenAgain();
    void noSearchBoxNoScript();
    void failedScriptIsWrittenNextTime();
    void storedVersion_data();
    void storedVersion();
    void unchangedSaveKeepsChecksum();
    void pageRecordWeights_data();
    void pageRecordWeights();

private:
    // The path ends in a slash so that file names can be appended directly. Tests create the
    // folder themselves before they generate.
    QString output(const SearchSite &site) const { return site.root + QStringLiteral("$preview/"); }
};

// With a single site language the script takes the message language: site "fr" with messages in
// "en" gives the "en" script. With several, each site language gets its own script in the site's
// order, and the message language "it" adds none.
void TestSearchIndexResource::scriptsPerLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("messageLanguage");
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<QStringList>("codes");

    QTest::newRow("one language") << QStringList{"fr"} << "en"
                                  << QStringList{"zu_search_index_en.js"} << QStringList{"en"};
    QTest::newRow("three languages")
        << QStringList{"fr", "en", "de"} << "it"
        << QStringList{"zu_search_index_fr.js", "zu_search_index_en.js", "zu_search_index_de.js"}
        << QStringList{"fr", "en", "de"};
}

void TestSearchIndexResource::scriptsPerLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, messageLanguage);
    QFETCH(QStringList, scripts);
    QFETCH(QStringList, codes);

    SearchSite site(languages);
    site.project.generalSettings()->setDefaultMessageLanguage(messageLanguage);
    QVERIFY(site.addPage(QStringLiteral("index.wpml"), {{"all", {"bienvenue:1"}}}));
    SearchIndexResource *resource = site.project.searchIndex();
    resource->touch();
    // Read before generating, because the stamp is compared with the stored records and again with
    // the resource after the run.
    const QString id = resource->modificationId();

    QVERIFY(QDir().mkpath(output(site)));
    WebSiteSynchronizationStatus status;
    GenerationRun run(&site.project, output(site), true, &status);
    // No page is generated here, so nothing else would report a search box, and generate would
    // succeed without writing a script.
    run.global.searchEngineUsed = true;
    QVERIFY(resource->generate(&run.global, &run.generation));

    QCOMPARE(run.generation.generatedFiles(), scripts);
    QCOMPARE(run.generation.writtenFileCount(), scripts.size());
    // generatedFiles keeps the order of the languages, but the folder listing is sorted by name:
    // fr, en, de becomes de, en, fr. Comparing the whole listing also shows that no other file was
    // left in the folder.
    QStringList files = scripts;
    files.sort();
    QCOMPARE(QDir(output(site)).entryList(QDir::Files, QDir::Name), files);
    for (int i = 0; i < scripts.size(); ++i) {
        // The record names the script's content too.
        QVERIFY2(storedId(status, scripts.at(i)).startsWith(id + codes.at(i) + QStringLiteral("#d")),
                 qPrintable(storedId(status, scripts.at(i))));
        QVERIFY2(evaluates(output(site) + scripts.at(i)), qPrintable(scripts.at(i)));
    }
    // The stamp is the resource's own again.
    QCOMPARE(resource->modificationId(), id);
    QCOMPARE(resource->fileName(), QStringLiteral("trelm_search_index.xml"));
}

void TestSearchIndexResource::publishedScriptsAreNotWrittenAgain()
{
    SearchSite site({QStringLiteral("fr"), QStringLiteral("en")});
    QVERIFY(site.addPage(QStringLiteral("index.wpml"), {{"all", {"bienvenue:1"}}}));
    QVERIFY(QDir().mkpath(output(site)));
    // The status outlives both runs; it is the only thing that tells the second run what the first
    // one published.
    WebSiteSynchronizationStatus status;
    {
        GenerationRun run(&site.project, output(site), true, &status);
        run.global.searchEngineUsed = true;
        QVERIFY(site.project.searchIndex()->generate(&run.global, &run.generation));
        QCOMPARE(run.generation.writtenFileCount(), 2);
    }
    const QString french = output(site) + QStringLiteral("zu_search_index_fr.js");
    // Removing the file shows that the decision rests on the status and not on the disk: the
    // second run writes 0 files and does not bring this one back.
    QVERIFY(QFile::remove(french));

    GenerationRun again(&site.project, output(site), true, &status);
    again.global.searchEngineUsed = true;
    QVERIFY(site.project.searchIndex()->generate(&again.global, &again.generation));
    QCOMPARE(again.generation.writtenFileCount(), 0);
    QVERIFY(!QFileInfo::exists(french));
    // Both still belong to the site.
    QCOMPARE(again.generation.generatedFiles(),
             (QStringList{"zu_search_index_fr.js", "zu_search_index_en.js"}));
}

void TestSearchIndexResource::noSearchBoxNoScript()
{
    SearchSite site({QStringLiteral("en")});
    QVERIFY(site.addPage(QStringLiteral("index.wpml"), {{"all", {"bienvenue:1"}}}));
    WebSiteSynchronizationStatus status;
    QVERIFY(QDir().mkpath(output(site)));
    GenerationRun run(&site.project, output(site), true, &status);
    // Generating a page without a search box leaves the flag unset. The page's files are then
    // noted, so that the comparison after the index step shows it added none, even though generate
    // reports success.
    QVERIFY(run.generation.generatePage(&run.global, QStringLiteral("index.wpml"), false));
    QVERIFY(!run.global.searchEngineUsed);
    const QStringList pageFiles = run.generation.generatedFiles();

    QVERIFY(site.project.searchIndex()->generate(&run.global, &run.generation));
    QCOMPARE(run.generation.generatedFiles(), pageFiles);
    QVERIFY(!QFileInfo::exists(output(site) + QStringLiteral("zu_search_index_en.js")));
    QVERIFY(QFileInfo::exists(output(site) + pageFiles.value(0)));
    QVERIFY(!status.contains(QStringLiteral("zu_search_index_en.js")));
}

void TestSearchIndexResource::failedScriptIsWrittenNextTime()
{
    SearchSite site({QStringLiteral("en")});
    QVERIFY(site.addPage(QStringLiteral("index.wpml"), {{"all", {"bienvenue:1"}}}));
    const QString name = QStringLiteral("zu_search_index_en.js");
    // A folder stands at the script's name: the script cannot be written.
    QVERIFY(QDir().mkpath(output(site) + name));
    WebSiteSynchronizationStatus status;
    {
        GenerationRun run(&site.project, output(site), true, &status);
        run.global.searchEngineUsed = true;
        // The spy must exist before generate, since it records only signals emitted after it was
        // made.
        QSignalSpy console(&run.generation, &ProjectGeneration::consoleInformations);
        QVERIFY(!site.project.searchIndex()->generate(&run.global, &run.generation));
        QCOMPARE(run.generation.failedFiles(), QStringList{name});
        // A failed script must stay out of the status. If it were recorded, the next run would
        // take it for published and skip it, as publishedScriptsAreNotWrittenAgain shows.
        QVERIFY(!status.contains(name));
        QVERIFY(!console.isEmpty());
        QVERIFY(!console.last().first().toString().contains(QLatin1String("updated")));
    }

    // Frees the name. The second run gets the same status, so the script is written because it has
    // no record there.
    QVERIFY(QDir(output(site) + name).removeRecursively());
    GenerationRun again(&site.project, output(site), true, &status);
    again.global.searchEngineUsed = true;
    QVERIFY(site.project.searchIndex()->generate(&again.global, &again.generation));
    QVERIFY(again.generation.failedFiles().isEmpty());
    QVERIFY(evaluates(output(site) + name));
}

void TestSearchIndexResource::storedVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("rewrites");

    // Whatever version an earlier program stored, the script it published
    // is another: it is written once, then found unchanged.
    QTest::newRow("older format") << 7 << 1;
    QTest::newRow("format of the last release") << 8 << 1;
}

void TestSearchIndexResource::storedVersion()
{
    QFETCH(int, version);
    QFETCH(int, rewrites);

    SearchSite site({QStringLiteral("en")});
    // Stored after a publication of the scripts with id "abc".
    const quint16 emptyCrc = qChecksum("", 0);
    QVERIFY(site.project.searchIndex()->fromXmlString(
        QStringLiteral("<search_index><version val=\"%1\"/><content_valid val=\"true\"/>"
                       "<synchro><synchro_modification val=\"abc\"/></synchro>"
                       "<index_crc val=\"%2\"/></search_index>")
            .arg(version)
            .arg(emptyCrc, 0, 16),
        QStringLiteral("search_index")));
    WebSiteSynchronizationStatus status;
    // Records the script as published under the stored stamp plus the language code, "abc" + "en".
    // This id lacks the "#d" part found in the records of newly written scripts.
    status.checkElement(QStringLiteral("zu_search_index_en.js"), QStringLiteral("abcen"), false);

    int written = 0;
    // Both passes share the status, and the writes are summed: 1 + 0 gives the expected 1. A sum
    // of 2 would mean the second pass did not recognise its own script, and 0 that the old record
    // was accepted.
    for (int run = 0; run < 2; ++run) {
        site.project.refreshGlobalResources();
        GenerationRun generation(&site.project, output(site), true, &status);
        generation.global.searchEngineUsed = true;
        QDir().mkpath(output(site));
        QVERIFY(site.project.searchIndex()->generate(&generation.global, &generation.generation));
        written += generation.generation.writtenFileCount();
    }
    QCOMPARE(written, rewrites);
}

void TestSearchIndexResource::unchangedSaveKeepsChecksum()
{
    SearchSite site({QStringLiteral("en")});
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    pageTexts(page, QString())->setWebTitle(QStringLiteral("Accueil du jardin"));
    QString name = page->fileName();
    QVERIFY(site.project.savePage(name));
    SearchIndexResource *resource = site.project.searchIndex();
    // Taken after the first save, which has already brought the title's words into the index.
    const quint16 crc = resource->indexCrc();
    const QString id = resource->modificationId();
    // Makes sure there are words at all; the checksum of an empty index would stay equal without
    // proving anything.
    QVERIFY(!page->searchIndex().words(QString()).isEmpty());

    QVERIFY(site.project.savePage(name));
    QCOMPARE(resource->indexCrc(), crc);
    QCOMPARE(resource->modificationId(), id);

    // The same words with other weights are a change.
    pageTexts(page, QString())->setWebDescription(QStringLiteral("jardin"));
    // The description repeats a word of the title, so the list of words stays the same and only
    // the weight of "jardin" grows. The checksum must cover weights as well as words.
    QVERIFY(site.project.savePage(name));
    QVERIFY(resource->indexCrc() != crc);
    QVERIFY(resource->modificationId() != id);
}

// The text component gives 2 in each row, one for each "jardin". The title adds 15, making 17;
// keywords and description together add 30 more, making 47. With the three settings off, only the
// 2 remain.
void TestSearchIndexResource::pageRecordWeights_data()
{
    QTest::addColumn<bool>("titles");
    QTest::addColumn<bool>("keywords");
    QTest::addColumn<bool>("descriptions");
    QTest::addColumn<QString>("entry");

    QTest::newRow("title, then the word twice in a text") << true << false << false << "jardin:17";
    QTest::newRow("every page text") << true << true << true << "jardin:47";
    QTest::newRow("page texts not indexed") << false << false << false << "jardin:2";
}

void TestSearchIndexResource::pageRecordWeights()
{
    QFETCH(bool, titles);
    QFETCH(bool, keywords);
    QFETCH(bool, descriptions);
    QFETCH(QString, entry);

    SearchSite site;
    // A reference, so the values reach the project's own settings; a copy would leave them
    // unchanged. They are set before the save, which is when the page's words are collected.
    SearchIndexationSettings &settings = site.project.generalSettings()->search_indexation_settings;
    settings.index_meta_page_title = titles;
    settings.index_meta_page_keywords = keywords;
    settings.index_meta_page_description = descriptions;
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    LanguageDependantDataPage *texts = pageTexts(page, QString());
    texts->setWebTitle(QStringLiteral("Jardin"));
    texts->setWebKeywords(QStringLiteral("jardin"));
    texts->setWebDescription(QStringLiteral("Jardin"));
    auto component = std::make_unique<IndexedTextComponent>();
    component->text = QStringLiteral("Le jardin, le JARDIN.");
    // The page takes ownership, and component is null from here on.
    page->components().append(std::move(component));

    QVERIFY(page->save());
    // The list holds a single entry because "Le" is too short to be indexed and the other words
    // differ only in case.
    QCOMPARE(page->searchIndex().words(QString()), QStringList{entry});
    // The stored record reads back the same.
    std::unique_ptr<WebPageData> stored(site.project.loadPage(page->fileName(), false));
    // This is a second page object owned by the test, so its words come from the stored file and
    // not from the page edited above.
    QVERIFY(stored);
    QCOMPARE(stored->searchIndex().words(QString()), QStringList{entry});
}

QUILLORA_TEST_GUILESS_MAIN(TestSearchIndexResource)
#include "tst_searchindexresource.moc"
