/*
 * Runs operations over small sites of pages, templates and footers, and checks who was reached,
 * what changed and which files were saved. Each test writes page files from PageFixture values
 * into a temporary pages folder and loads them through the project's cache, so that later calls of
 * page() give the same object. The ProbeComponent on a page counts the operations reaching it, and
 * these counts show whether a page was entered once, twice or not at all. Saving is seen from the
 * disk: page files are deleted after loading, and those that come back were written by the
 * operation. Further tests cover the search index and the list of resource files.
 */
#include "model/values/languagedependantdatapage.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/layeritemdata.h"
#include "model/site/layerlistdata.h"
#include "model/site/trelmdatageneric.h"
#include "model/search/pagesearchindex.h"
#include "model/search/searchindexer.h"
#include "model/resources/imageresource.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testfiles.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QtTest>

#include <memory>
#include <tuple>

namespace {

// A component holding one image, which counts the operations that reach it
// and can stop them.
class ProbeComponent : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // The names must match the elements written by pageFile(). The visit counts are not mapped, so
    // a page read anew from its file starts with none.
    void mapData(XmlMappingContext *ctx) override
    {
        mapObject(ctx, QStringLiteral("image"), &image);
        mapBool(ctx, QStringLiteral("stopper"), &stopper);
    }
    // The visit is counted and the image handed over before a stop is requested, so a stopper is
    // itself still visited in full. What the stop holds back is whatever the walk would reach
    // afterwards.
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        TrelmDataGeneric::applyOperation(operation);
        ++visits[operation->type()];
        operation->visitImage(image, operation->ownerName());
        // The pointer is set when the operation is building an index; other operations pass by.
        // The image name is indexed under the empty language with weight 1, which gives
        // hiddenLayersSkippedByCollectorsOnly() words to look for on a page without a title.
        if (operation->searchIndex)
            operation->searchIndex->indexText(QString(), image.imageName(), QString(), 1);
        if (stopper)
            operation->requestStop();
    }

    ImageResource image;
    bool stopper = false;
    // Per operation kind: a save runs operations of its own.
    QHash<int, int> visits;
    // Sums over all operation kinds, for tests that must show that nothing at all arrived,
    // including the operations a save would have run.
    int allVisits() const
    {
        int sum = 0;
        for (int count : visits)
            sum += count;
        return sum;
    }
};
// pageFile() writes this class name as the type of its OBJECT element, so the two must stay the
// same for a loaded page to hold a probe.
QUILLORA_REGISTER_XML_CLASS(ProbeComponent);

// The constructor is not explicit, so a braced list given to writePage() becomes a fixture. An
// empty list makes a page without template, footer, image or title.
struct PageFixture
{
    // Written as {template, footer, image}; the rest is set by name.
    PageFixture(const QString &templateName = QString(), const QString &footer = QString(),
                const QString &image = QString())
        : templateName(templateName)
        , footer(footer)
        , image(image)
    {
    }

    QString templateName;
    QString footer;
    QString image;
    bool stopper = false;
    QString title;
};

// Values go into the XML as they are, without escaping, so fixtures must keep to texts free of
// quotes, ampersands and angle brackets.
QByteArray pageFile(const PageFixture &fixture)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n");
    // Without a title the whole language block is left out, so the file holds no language record.
    // With one, the title is filed under the empty language.
    if (!fixture.title.isEmpty())
        xml += QStringLiteral("  <lang_dependant_data>\n"
                              "    <OBJECT type=\"LanguageDependantDataPage\">\n"
                              "      <lang val=\"\"/>\n"
                              "      <web_title val=\"%1\"/>\n"
                              "    </OBJECT>\n"
                              "  </lang_dependant_data>\n")
                   .arg(fixture.title);
    // Both names go into one arg() call, which fills the markers in a single pass; a marker-like
    // text in the first name would not be replaced by the second. The elements are written even
    // when empty, and an empty name means no template or no footer.
    xml += QStringLiteral("  <bk_properties>\n"
                          "    <template_name val=\"%1\"/>\n"
                          "    <page_footer val=\"%2\"/>\n"
                          "  </bk_properties>\n")
               .arg(fixture.templateName, fixture.footer);
    // A stopper gets its component even if it has no image. With neither, the page has no
    // components and probe() returns null for it.
    if (!fixture.image.isEmpty() || fixture.stopper)
        xml += QStringLiteral("  <components>\n"
                              "    <OBJECT type=\"ProbeComponent\">\n"
                              "      <image>\n"
                              "        <type val=\"1\"/>\n"
                              "        <ref val=\"%1\"/>\n"
                              "      </image>\n"
                              "      <stopper val=\"%2\"/>\n"
                              "    </OBJECT>\n"
                              "  </components>\n")
                   .arg(fixture.image, fixture.stopper ? QStringLiteral("true") : QStringLiteral("false"));
    xml += QStringLiteral("</web_page>\n");
    return xml.toUtf8();
}

// Looks at the first component and returns null for a null page, a page without components or a
// component of another class. The tests use the result unchecked, so their fixtures must name an
// image or set the stopper.
ProbeComponent *probe(WebPageData *page)
{
    return page && page->components().size() > 0
               ? dynamic_cast<ProbeComponent *>(page->components().at(0))
               : nullptr;
}

} // namespace

class TestPageIndexes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each of its data
    // rows, so no page, count or file carries over from one to the next.
    void init();
    void cleanup();

    void secondApplicationChangesNothing();
    void sharedTemplateVisitedOnce_data();
    void sharedTemplateVisitedOnce();
    void cyclesAreFollowedOnce();
    void resetSavesEveryPage();
    void pageOfSiteWithoutFolderIsNotWritten();
    void stopEndsTheVisit();
    void hiddenLayersSkippedByCollectorsOnly_data();
    void hiddenLayersSkippedByCollectorsOnly();
    void faviconOnHomePageOnly();
    void referencesByKind_data();
    void referencesByKind();
    void searchIndexRebuiltOnSave();
    void searchIndexStoredForm();
    void searchIndexFromIndexer();
    void resourceFilesAfterLoad();
    void pageResourcesAppendsOnce();

private:
    // The name is joined on without a separator, so the pages folder has to end in one.
    QString pagePath(const QString &name) const
    {
        return m_project->projectContext().pagesFolder() + name;
    }
    // A failed QVERIFY in a helper marks the test as failed but returns from the helper alone; the
    // calling test runs on.
    void writePage(const QString &name, const PageFixture &fixture)
    {
        QVERIFY(TestFiles::writeText(pagePath(name), pageFile(fixture)));
    }
    // The true asks for the cached page. Tests rely on getting the same object each time, since it
    // carries the probe's counts and the changes made so far.
    WebPageData *page(const QString &name) { return m_project->loadPage(name, true); }
    // Loads the pages into the cache and removes their files, so that the
    // files found afterwards are those an operation saved.
    void loadAndRemoveFiles(const QStringList &names)
    {
        for (const QString &name : names) {
            // Loading has to come before the removal, as the page is read from that file. From
            // then on page() can still find it because it is cached.
            QVERIFY2(page(name), qPrintable(name));
            QVERIFY(QFile::remove(pagePath(name)));
        }
    }
    // The result keeps the order of the names given, so expected lists must be written in that
    // order too.
    QStringList savedPages(const QStringList &names) const
    {
        QStringList saved;
        for (const QString &name : names) {
            if (QFileInfo::exists(pagePath(name)))
                saved << name;
        }
        return saved;
    }

    // Declared before the project, so that the folder outlives it when the members are destroyed
    // in reverse order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

void TestPageIndexes::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    // QTemporaryDir::path() has no trailing slash, so one is added here; the pages folder is
    // derived from this root.
    m_project->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
    QVERIFY(QDir().mkpath(m_project->projectContext().pagesFolder()));
}

void TestPageIndexes::cleanup()
{
    // The project and its cached pages go before the folder, which QTemporaryDir deletes from the
    // disk when it is destroyed.
    m_project.reset();
    m_dir.reset();
}

void TestPageIndexes::secondApplicationChangesNothing()
{
    writePage(QStringLiteral("a.wpml"), {QString(), QString(), QStringLiteral("old.png")});
    WebPageData *a = page(QStringLiteral("a.wpml"));
    ImageResource target(QStringLiteral("old.png"));
    ImageResource replacement(QStringLiteral("new.png"));
    ImageResource again(QStringLiteral("other.png"));

    ResourceReferenceOperation operation;
    // The target names what to look for and the replacement what to put there: old.png becomes
    // new.png on the first pass, and hasMatched() reports it.
    operation.initReplaceReference(&target, &replacement);
    a->applyOperation(&operation);
    QCOMPARE(probe(a)->visits.value(ResourceReferenceOperation::REPLACE_RESOURCE_REFERENCE), 1);
    QCOMPARE(probe(a)->image.imageName(), QStringLiteral("new.png"));
    QVERIFY(operation.hasMatched());

    // The same run reaching the page again leaves it alone.
    target.setImageName(QStringLiteral("new.png"));
    // The target now bears the current name, so entering the page again would turn new.png into
    // other.png. That the count stays 1 shows that setting up a new replacement does not make the
    // operation forget the pages it has visited.
    operation.initReplaceReference(&target, &again);
    a->applyOperation(&operation);
    QCOMPARE(probe(a)->visits.value(ResourceReferenceOperation::REPLACE_RESOURCE_REFERENCE), 1);
    QCOMPARE(probe(a)->image.imageName(), QStringLiteral("new.png"));
}

void TestPageIndexes::sharedTemplateVisitedOnce_data()
{
    // The template is reached either through a page built on it or directly, and the outcome must
    // be the same whichever comes first.
    QTest::addColumn<QStringList>("order");
    QTest::newRow("pages first") << QStringList{QStringLiteral("a.wpml"), QStringLiteral("b.wpml"),
                                                QStringLiteral("t.wtml")};
    QTest::newRow("template first") << QStringList{QStringLiteral("t.wtml"), QStringLiteral("a.wpml"),
                                                   QStringLiteral("b.wpml")};
}

void TestPageIndexes::sharedTemplateVisitedOnce()
{
    QFETCH(QStringList, order);
    // Pages a.wpml and b.wpml share the template t.wtml, while c.wpml stands alone. Only the
    // template holds logo.png, so a save of a.wpml or b.wpml can come only from the template's
    // change.
    writePage(QStringLiteral("a.wpml"), {QStringLiteral("t.wtml"), QString(), QStringLiteral("a.png")});
    writePage(QStringLiteral("b.wpml"), {QStringLiteral("t.wtml"), QString(), QStringLiteral("b.png")});
    writePage(QStringLiteral("t.wtml"), {QString(), QString(), QStringLiteral("logo.png")});
    writePage(QStringLiteral("c.wpml"), {QString(), QString(), QStringLiteral("c.png")});
    const QStringList all = {QStringLiteral("a.wpml"), QStringLiteral("b.wpml"),
                             QStringLiteral("c.wpml"), QStringLiteral("t.wtml")};
    loadAndRemoveFiles(all);

    ImageResource target(QStringLiteral("logo.png"));
    ImageResource replacement(QStringLiteral("brand.png"));
    ResourceReferenceOperation operation;
    operation.initReplaceReference(&target, &replacement);
    // In both orders c.wpml comes last, when the operation has already matched elsewhere. It must
    // not be saved on the strength of that earlier match.
    for (const QString &name : order + QStringList{QStringLiteral("c.wpml")})
        page(name)->applyOperation(&operation);

    WebPageData *base = page(QStringLiteral("t.wtml"));
    // The template is offered to the operation three times, through a.wpml, through b.wpml and by
    // itself, yet is visited once. The count is taken for this kind alone because saving runs
    // operations of its own.
    QCOMPARE(probe(base)->visits.value(ResourceReferenceOperation::REPLACE_RESOURCE_REFERENCE), 1);
    QCOMPARE(probe(base)->image.imageName(), QStringLiteral("brand.png"));
    QCOMPARE(probe(page(QStringLiteral("a.wpml")))->visits.value(ResourceReferenceOperation::REPLACE_RESOURCE_REFERENCE), 1);
    // The template's change counts for each page built on it, not for others.
    QCOMPARE(savedPages(all),
             (QStringList{QStringLiteral("a.wpml"), QStringLiteral("b.wpml"), QStringLiteral("t.wtml")}));
    // The saved template holds the new name.
    std::unique_ptr<WebPageData> reread(m_project->loadPage(QStringLiteral("t.wtml"), false));
    // This page was read from the saved file and belongs to the test. The cached object would show
    // brand.png even if the file had not been written.
    QVERIFY(reread);
    QCOMPARE(probe(reread.get())->image.imageName(), QStringLiteral("brand.png"));
}

void TestPageIndexes::cyclesAreFollowedOnce()
{
    // a on template t, whose footer f names a as its footer and t as template.
    writePage(QStringLiteral("a.wpml"), {QStringLiteral("t.wtml"), QString(), QStringLiteral("a.png")});
    // The walk goes from a.wpml to its template t.wtml and on to that template's footer f.wpml.
    // The names in f.wpml lead back to pages already visited, which ends it.
    writePage(QStringLiteral("t.wtml"), {QString(), QStringLiteral("f.wpml"), QStringLiteral("t.png")});
    writePage(QStringLiteral("f.wpml"), {QStringLiteral("t.wtml"), QStringLiteral("a.wpml"),
                                         QStringLiteral("f.png")});
    // The shortest cycle: a page that is its own template and its own footer.
    writePage(QStringLiteral("s.wpml"), {QStringLiteral("s.wpml"), QStringLiteral("s.wpml"),
                                         QStringLiteral("s.png")});

    ResourceReferenceOperation images(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    page(QStringLiteral("a.wpml"))->applyOperation(&images);
    // The order is part of the check: a page's own components come first, then what its template
    // brings. Hence a.png, then t.png, then f.png, with no name repeated.
    QCOMPARE(images.extraResults(),
             (QStringList{QStringLiteral("a.png"), QStringLiteral("t.png"), QStringLiteral("f.png")}));
    for (const QString &name : {QStringLiteral("a.wpml"), QStringLiteral("t.wtml"), QStringLiteral("f.wpml")})
        QCOMPARE(probe(page(name))->visits.value(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF), 1);

    ResourceReferenceOperation own(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    page(QStringLiteral("s.wpml"))->applyOperation(&own);
    QCOMPARE(own.extraResults(), QStringList{QStringLiteral("s.png")});

    // Saving builds the indexes through the same walk.
    QVERIFY(page(QStringLiteral("f.wpml"))->save());
    QVERIFY(page(QStringLiteral("s.wpml"))->save());
}

void TestPageIndexes::resetSavesEveryPage()
{
    // Pages without components, template or footer, so it is the page itself that the reset
    // changes and saves.
    writePage(QStringLiteral("a.wpml"), {});
    writePage(QStringLiteral("b.wpml"), {});
    loadAndRemoveFiles({QStringLiteral("a.wpml"), QStringLiteral("b.wpml")});
    // Taken before the reset, to show later that a.wpml got a new modification id and was not
    // merely written again.
    const QString before = page(QStringLiteral("a.wpml"))->modificationId();

    ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    page(QStringLiteral("a.wpml"))->applyOperation(&reset);
    page(QStringLiteral("b.wpml"))->applyOperation(&reset);
    QCOMPARE(savedPages({QStringLiteral("a.wpml"), QStringLiteral("b.wpml")}),
             (QStringList{QStringLiteral("a.wpml"), QStringLiteral("b.wpml")}));
    QVERIFY(page(QStringLiteral("a.wpml"))->modificationId() != before);

    // An operation that changes nothing saves nothing.
    loadAndRemoveFiles({QStringLiteral("a.wpml")});
    // The page came from the cache just now, and its file, written by the reset, was deleted. A
    // file found after this walk would therefore be a new save.
    ResourceReferenceOperation images(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    page(QStringLiteral("a.wpml"))->applyOperation(&images);
    QVERIFY(!QFileInfo::exists(pagePath(QStringLiteral("a.wpml"))));
}

void TestPageIndexes::pageOfSiteWithoutFolderIsNotWritten()
{
    // The current directory is moved to an empty folder because an empty or relative path would
    // end up there. Anything written by mistake then shows in the last check and does not litter
    // the folder the tests run in.
    QTemporaryDir working;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working.path()));
    // No root folder is set, so the page has no file path. The reset, which saves pages elsewhere
    // in these tests, must then write nothing, and save() must return false.
    WebProject project;
    WebPageData page(&project, QStringLiteral("index.wpml"));
    QCOMPARE(page.filePath(), QString());
    ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    page.applyOperation(&reset);
    QVERIFY(!page.save());
    // Going back comes before the folder is destroyed, as some platforms refuse to delete the
    // current directory.
    QVERIFY(QDir::setCurrent(previous));
    QVERIFY(QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestPageIndexes::stopEndsTheVisit()
{
    PageFixture stopping{QStringLiteral("t.wtml"), QString(), QStringLiteral("a.png")};
    // The probe on a.wpml asks for the stop during its own visit, before the walk gets to the
    // template t.wtml.
    stopping.stopper = true;
    writePage(QStringLiteral("a.wpml"), stopping);
    writePage(QStringLiteral("t.wtml"), {QString(), QString(), QStringLiteral("t.png")});
    loadAndRemoveFiles({QStringLiteral("a.wpml"), QStringLiteral("t.wtml")});

    ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    WebPageData *a = page(QStringLiteral("a.wpml"));
    a->applyOperation(&reset);
    QVERIFY(reset.isStopRequested());
    // Counts of all kinds are summed, so this also rules out a save of the template, whose own
    // operations would have reached the probe.
    QCOMPARE(probe(page(QStringLiteral("t.wtml")))->allVisits(), 0);
    // Even a.wpml, which was entered, is not saved: a stopped reset leaves no file behind, unlike
    // the full one in resetSavesEveryPage().
    QCOMPARE(savedPages({QStringLiteral("a.wpml"), QStringLiteral("t.wtml")}), QStringList());
    // Later pages are not entered at all.
    page(QStringLiteral("t.wtml"))->applyOperation(&reset);
    QCOMPARE(probe(page(QStringLiteral("t.wtml")))->allVisits(), 0);
}

void TestPageIndexes::hiddenLayersSkippedByCollectorsOnly_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("hidden");
    // Layer 1 is hidden itself, layer 3 lies in the hidden folder 2.
    QTest::newRow("shown layer") << 4 << false;
    QTest::newRow("hidden layer") << 1 << true;
    QTest::newRow("layer in hidden folder") << 3 << true;
    // The value -1 matches no entry in the layer list. It also serves as the parent of the entries
    // at the top level.
    QTest::newRow("no layer") << -1 << false;
}

void TestPageIndexes::hiddenLayersSkippedByCollectorsOnly()
{
    QFETCH(int, layer);
    QFETCH(bool, hidden);
    writePage(QStringLiteral("a.wpml"), {QString(), QString(), QStringLiteral("secret.png")});
    WebPageData *a = page(QStringLiteral("a.wpml"));
    LayerListData layers;
    // Each entry is id, parent, folder, hidden. Layer 3 is not marked hidden, so finding it hidden
    // takes a look at its parent, folder 2.
    for (const auto &entry : {std::make_tuple(1, -1, false, true), std::make_tuple(2, -1, true, true),
                              std::make_tuple(3, 2, false, false), std::make_tuple(4, -1, false, false)}) {
        LayerItemData item;
        // The order of the fields must follow that of the tuples; exchanging the two flags or the
        // two numbers would still compile.
        std::tie(item.id, item.id_parent, item.folder, item.hidden) = entry;
        layers.items.append(item);
    }
    a->setLayers(layers);
    // Set on the cached component after loading, as the fixture writes no layer.
    probe(a)->geometry.layer = layer;

    // Finding and renaming reach the component whatever its layer.
    ResourceReferenceOperation images(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    a->applyOperation(&images);
    QCOMPARE(images.extraResults(), QStringList{QStringLiteral("secret.png")});
    ImageResource target(QStringLiteral("secret.png"));
    ImageResource replacement(QStringLiteral("public.png"));
    ResourceReferenceOperation rename;
    rename.initReplaceReference(&target, &replacement);
    a->applyOperation(&rename);
    QCOMPARE(probe(a)->image.imageName(), QStringLiteral("public.png"));

    // The search index holds only what the published page shows.
    a->buildSearchIndex();
    // The page has no title, so its words can come from the image name alone. The list must be
    // empty for layers 1 and 3 and hold something for layer 4 and for no layer.
    QCOMPARE(a->searchIndex().words(QString()).isEmpty(), hidden);
}

void TestPageIndexes::faviconOnHomePageOnly()
{
    writePage(QStringLiteral("index.wpml"), {});
    writePage(QStringLiteral("other.wpml"), {});
    m_project->projectContext().setHomePage(QStringLiteral("index.wpml"));
    // A reference into the project's settings, so the published id given during the walk can be
    // read from it afterwards.
    ImageResource &favicon = m_project->generalSettings()->img_favicon;
    favicon.setImageName(QStringLiteral("fav.png"));

    ResourceReferenceOperation onOther(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    // The other page is walked first, while the published id is still unset; the check below would
    // mean nothing after the home page's visit, which sets it to favicon.ico.
    page(QStringLiteral("other.wpml"))->applyOperation(&onOther);
    QVERIFY(onOther.extraResults().isEmpty());
    QCOMPARE(favicon.publishedId(), QString());

    ResourceReferenceOperation onHome(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    page(QStringLiteral("index.wpml"))->applyOperation(&onHome);
    QCOMPARE(onHome.extraResults(), QStringList{QStringLiteral("fav.png")});
    QCOMPARE(favicon.publishedId(), QStringLiteral("favicon.ico"));
}

void TestPageIndexes::referencesByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    // Kinds 1 and 4 are asked with image names and kind 2 with page names. Own, template and
    // footer content all count as referenced by the page.
    QTest::newRow("own image") << 1 << QStringLiteral("a.png") << true;
    QTest::newRow("template image, kind 4") << 4 << QStringLiteral("t.png") << true;
    QTest::newRow("footer image") << 1 << QStringLiteral("f.png") << true;
    QTest::newRow("image elsewhere") << 1 << QStringLiteral("x.png") << false;
    QTest::newRow("template page") << 2 << QStringLiteral("t.wtml") << true;
    // The page a.wpml does not name f.wpml itself; the answer comes by way of its template t.wtml.
    QTest::newRow("template's footer page") << 2 << QStringLiteral("f.wpml") << true;
    QTest::newRow("page names differ in case") << 2 << QStringLiteral("T.wtml") << false;
    QTest::newRow("image name as page") << 2 << QStringLiteral("a.png") << false;
    // The image a.png is on the page, so the false answer comes from the kind and not from the
    // name.
    QTest::newRow("other kind") << 3 << QStringLiteral("a.png") << false;
}

void TestPageIndexes::referencesByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    writePage(QStringLiteral("a.wpml"), {QStringLiteral("t.wtml"), QString(), QStringLiteral("a.png")});
    writePage(QStringLiteral("t.wtml"), {QString(), QStringLiteral("f.wpml"), QStringLiteral("t.png")});
    // The footer names a.wpml and closes a cycle, so a question about a missing name such as x.png
    // must still come to an end.
    writePage(QStringLiteral("f.wpml"), {QString(), QStringLiteral("a.wpml"), QStringLiteral("f.png")});
    WebPageData *a = page(QStringLiteral("a.wpml"));
    QCOMPARE(a->references(kind, name), expected);
    // Each question is one walk of its own; other kinds walk nothing.
    QCOMPARE(probe(a)->allVisits(), kind == 3 ? 0 : 1);
}

void TestPageIndexes::searchIndexRebuiltOnSave()
{
    // Neither page has a component, so the words can come from the two titles alone.
    PageFixture onTemplate{QStringLiteral("t.wtml"), QString(), QString()};
    onTemplate.title = QStringLiteral("Garden roses");
    writePage(QStringLiteral("a.wpml"), onTemplate);
    PageFixture base;
    base.title = QStringLiteral("Tulips");
    writePage(QStringLiteral("t.wtml"), base);
    WebPageData *a = page(QStringLiteral("a.wpml"));
    // Loading leaves the index empty; it is filled by the save that follows.
    QVERIFY(a->searchIndex().languages().isEmpty());

    QVERIFY(a->save());
    QCOMPARE(a->searchIndex().languages(), QStringList{QString()});
    // Entries have the form word:weight, in lower case. "Garden roses" gives garden:15 and
    // roses:15, and "Tulips" on the template adds tulips:15 to the index of the page built on it.
    QCOMPARE(a->searchIndex().words(QString()),
             (QStringList{QStringLiteral("garden:15"), QStringLiteral("roses:15"),
                          QStringLiteral("tulips:15")}));

    // Switched off, the title no longer counts at the next save.
    m_project->generalSettings()->search_indexation_settings.index_meta_page_title = false;
    QVERIFY(a->save());
    // The index is built afresh and not added to: the words of the earlier save are gone, and the
    // template's title with them.
    QVERIFY(a->searchIndex().words(QString()).isEmpty());
}

void TestPageIndexes::searchIndexStoredForm()
{
    // Three items for two languages, with "nl" twice, so that reading has a duplicate to settle.
    // The words of an item are one text, parted by semicolons.
    const QString stored = QStringLiteral(
        "<search_index>"
        "<version val=\"0\"/><content_valid val=\"true\"/>"
        "<items>"
        "<OBJECT><words val=\"rose:15;tulip:10\"/><lang val=\"\"/></OBJECT>"
        "<OBJECT><words val=\"bloem:20\"/><lang val=\"nl\"/></OBJECT>"
        "<OBJECT><words val=\"old:1\"/><lang val=\"nl\"/></OBJECT>"
        "</items>"
        "<search_eng val=\"false\"/>"
        "</search_index>");
    PageSearchIndex index;
    QVERIFY(index.fromXmlString(stored, QStringLiteral("search_index")));
    QCOMPARE(index.languages(), (QStringList{QString(), QStringLiteral("nl")}));
    QCOMPARE(index.words(QString()), (QStringList{QStringLiteral("rose:15"), QStringLiteral("tulip:10")}));
    // Of two items of one language the later one stays.
    QCOMPARE(index.words(QStringLiteral("nl")), QStringList{QStringLiteral("old:1")});
    QVERIFY(index.words(QStringLiteral("fr")).isEmpty());

    // Writing joins the words with semicolons again. The checks fix the order as well: the empty
    // language before "nl", and the items before search_eng.
    const QString written = index.toXmlString(QStringLiteral("search_index"), false);
    QVERIFY2(written.contains(QStringLiteral("<words val=\"rose:15;tulip:10\"/>")), qPrintable(written));
    QVERIFY(written.indexOf(QStringLiteral("<lang val=\"\"/>"))
            < written.indexOf(QStringLiteral("<lang val=\"nl\"/>")));
    QVERIFY(written.indexOf(QStringLiteral("<items>")) < written.indexOf(QStringLiteral("<search_eng val=\"false\"/>")));
    // Reading back what was written must give the same words for both languages, so nothing is
    // lost on the round trip.
    PageSearchIndex reread;
    QVERIFY(reread.fromXmlString(written, QStringLiteral("search_index")));
    QCOMPARE(reread.words(QString()), index.words(QString()));
    QCOMPARE(reread.words(QStringLiteral("nl")), index.words(QStringLiteral("nl")));
}

void TestPageIndexes::searchIndexFromIndexer()
{
    SearchIndexer indexer;
    // French is added first, yet the index lists the empty language first: the languages do not
    // keep the order in which texts arrived.
    indexer.indexText(QStringLiteral("fr"), QStringLiteral("Jardin fleuri"), QString(), 10);
    indexer.indexText(QString(), QStringLiteral("Garden"), QString(), 15);
    const PageSearchIndex index = PageSearchIndex::fromIndexer(indexer);
    QCOMPARE(index.languages(), (QStringList{QString(), QStringLiteral("fr")}));
    QCOMPARE(index.words(QStringLiteral("fr")), indexer.entries(QStringLiteral("fr")));
    QCOMPARE(index.words(QString()), indexer.entries(QString()));
    QVERIFY(!index.search_eng);
}

void TestPageIndexes::resourceFilesAfterLoad()
{
    // The page is its own footer and also the footer of its template, so gathering the files has
    // to cope with a cycle.
    writePage(QStringLiteral("a.wpml"), {QStringLiteral("t.wtml"), QStringLiteral("a.wpml"),
                                         QStringLiteral("a.png")});
    writePage(QStringLiteral("t.wtml"), {QString(), QStringLiteral("a.wpml"), QString()});
    WebPageData *a = page(QStringLiteral("a.wpml"));
    const QStringList shared = {QStringLiteral("brennmark.css"), QStringLiteral("trelm_resources.swf"),
                                QStringLiteral("trelm_trelmatic.swf")};
    // Asked straight after loading, with no operation run by the test. The image a.png is not
    // among these files, and names are matched with regard to case.
    QCOMPARE(a->resourceFiles(), shared);
    QCOMPARE(probe(a)->pageFileName(), QStringLiteral("a.wpml"));
    QVERIFY(a->usesResourceFile(QStringLiteral("brennmark.css")));
    QVERIFY(!a->usesResourceFile(QStringLiteral("Brennmark.css")));
    QVERIFY(!a->usesResourceFile(QStringLiteral("a.png")));

    // A copy read under another name tells its components the new name.
    std::unique_ptr<WebPageData> copy(
        m_project->loadPage(QStringLiteral("b.wpml"), false, pagePath(QStringLiteral("a.wpml"))));
    // No file b.wpml exists: the first argument gives the page its name, and the third says which
    // file to read.
    QVERIFY(copy);
    QCOMPARE(probe(copy.get())->pageFileName(), QStringLiteral("b.wpml"));
}

void TestPageIndexes::pageResourcesAppendsOnce()
{
    writePage(QStringLiteral("a.wpml"), {QStringLiteral("t.wtml"), QStringLiteral("f.wpml"), QString()});
    writePage(QStringLiteral("t.wtml"), {QString(), QStringLiteral("a.wpml"), QString()});
    writePage(QStringLiteral("f.wpml"), {QStringLiteral("t.wtml"), QStringLiteral("f.wpml"), QString()});
    // One of the shared files is already in the list, along with a name unknown to the page. Both
    // must stay where they are.
    QStringList names{QStringLiteral("custom.js"), QStringLiteral("trelm_resources.swf")};
    page(QStringLiteral("a.wpml"))->pageResources(&names);
    // The missing names are added at the end, brennmark.css and trelm_trelmatic.swf, and
    // trelm_resources.swf does not appear twice even though the pages refer to each other in a
    // cycle.
    QCOMPARE(names, (QStringList{QStringLiteral("custom.js"), QStringLiteral("trelm_resources.swf"),
                                 QStringLiteral("brennmark.css"), QStringLiteral("trelm_trelmatic.swf")}));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QUILLORA_TEST_GUILESS_MAIN(TestPageIndexes)
#include "tst_pageindexes.moc"
