/*
 * Runs a WebProject on a real site in a temporary folder and checks how its page operations
 * behave: finding and rewriting references, opening, saving, creating, duplicating and deleting
 * pages. Each test starts from the empty site that init() builds, puts pages on disk through
 * writePage(), and then calls the project. The outcome is read from return values, the files, the
 * page cache, the history and the events a Recorder collects. A Recorder sees only what happens
 * after it is constructed, so its place in a test decides which events belong to the expected
 * list.
 */
#include "model/values/hyperlink.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/trelmdatageneric.h"
#include "model/resources/filereference.h"
#include "model/resources/imageresource.h"
#include "model/site/pagecache.h"
#include "model/resources/pagereference.h"
#include "model/site/pagelinkremoval.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/siteviewstandin.h"
#include "support/testfiles.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QtTest>

#include <memory>

namespace {

// A component that links to a page or file, may be built on another page
// (as a page on its template) and shows a picture.
class LinkComponent : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // These four fields are what a page file keeps of the component. A field left out here would
    // be gone once a page is read back from disk, as duplicatePage() does after clearing the
    // cache.
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
        mapObject(ctx, QStringLiteral("link"), &link);
        mapObject(ctx, QStringLiteral("built_on"), &builtOn);
        mapObject(ctx, QStringLiteral("picture"), &picture);
    }

    // Offers each reference to the operation, which may merely note the owner, as a search does,
    // or change the reference in place, as a removal or replacement does. A new reference field
    // has to be visited here too, or searches and rewrites would pass it by. The caption is plain
    // text and takes no part.
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        TrelmDataGeneric::applyOperation(operation);
        operation->visitHyperLink(link, operation->ownerName());
        operation->visitPageReference(builtOn, operation->ownerName());
        operation->visitImage(picture, operation->ownerName());
    }

    QString caption;
    HyperLink link;
    PageReference builtOn;
    ImageResource picture;
};
// Makes the class known to the XML layer, so that a page read from disk gets its LinkComponent
// back; firstComponent() counts on that.
QUILLORA_REGISTER_XML_CLASS(LinkComponent);

// What a page of the fixture holds.
struct PageContent
{
    // The tests fill this struct by position, so the order of the fields matters: {{}, {},
    // "t.wtml", "pic.png", {}} is a page built on t.wtml that shows pic.png. A new field belongs
    // at the end.
    QString pageLink;
    QString fileLink;
    QString builtOn;
    QString picture;
    QString caption;
};

// Gives null for a null page, for a page without components and for a first component of another
// class. The component belongs to the page, so the pointer is good only as long as the page is.
LinkComponent *firstComponent(WebPageData *page)
{
    return page && page->components().size() > 0
               ? dynamic_cast<LinkComponent *>(page->components().at(0))
               : nullptr;
}


// Stands in for the editor and the main window: the project's view, it
// records every question and signal of the project in order and gives the
// answers it is set to.
class Recorder : public QObject, public SiteViewStandIn
{
public:
    // Ties every signal to one list, so that a test can compare the order of signals and questions
    // with a single string list. Passing this as context ends the connections when the recorder
    // goes out of scope, while the project lives on until cleanup().
    explicit Recorder(WebProject *project)
        : SiteViewStandIn(project)
    {
        // The base class writes its questions ("leave?", "create", "delete?") through this
        // pointer, which puts them between the signals in the order they occur.
        log = &events;
        connect(project, &WebProject::sig_sendWarning, this,
                [this](const QString &title, const QString &message) {
                    // An empty title leaves nothing before the slash, so the refusal of a deletion
                    // reads "warning /page_referenced_in_site".
                    events << QStringLiteral("warning %1/%2").arg(title, message);
                });
        connect(project, &WebProject::sig_saving_page, this,
                [this](WebPageData *page, bool isCurrent) {
                    // The bool is printed as a number: "saving a.wpml 1" when the flag is set,
                    // otherwise with a 0 at the end.
                    events << QStringLiteral("saving %1 %2").arg(page->fileName()).arg(isCurrent);
                });
        connect(project, &WebProject::sig_reading_page, this, [this](WebPageData *page) {
            events << QStringLiteral("reading ") + page->fileName();
        });
        connect(project, &WebProject::sig_error_reading_page, this, [this](const QString &name) {
            events << QStringLiteral("error reading ") + name;
        });
        connect(project, &WebProject::sig_error_occured, this, [this](const QString &message) {
            events << QStringLiteral("error ") + message;
        });
        connect(project, &WebProject::sig_page_saved, this, [this](const QString &name) {
            events << QStringLiteral("saved ") + name;
        });
        connect(project, &WebProject::sig_page_loaded, this, [this](const QString &name) {
            events << QStringLiteral("loaded ") + name;
        });
        connect(project, &WebProject::sig_new_page, this, [this](const QString &name) {
            events << QStringLiteral("new ") + name;
        });
        connect(project, &WebProject::sig_delete_page, this,
                [this](const QString &name, const QString &next) {
                    events << QStringLiteral("deleted %1 next %2").arg(name, next);
                });
        connect(project, &WebProject::sig_project_saved, this,
                [this] { events << QStringLiteral("project saved"); });
    }

    // The recorded events that start with one of the prefixes.
    QStringList only(const QStringList &prefixes) const
    {
        // Keeps the order of the events, not that of the prefixes. The match is a plain
        // startsWith: "error" also takes "error reading ...", while "deleted" and "delete?" stay
        // apart.
        QStringList kept;
        for (const QString &event : events) {
            for (const QString &prefix : prefixes) {
                if (event.startsWith(prefix)) {
                    kept << event;
                    // One match is enough; without the break an event that fits two prefixes would
                    // be listed twice.
                    break;
                }
            }
        }
        return kept;
    }

    // Public, so that a test can compare the full list, where an unexpected event fails too, or
    // clear it between two steps.
    QStringList events;
};

} // namespace

class tst_PageOperations : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() before and cleanup() after each test function, and for a function with a
    // _data partner around each row, so no row sees the pages of another.
    void init();
    void cleanup();

    void pagesReferencing_data();
    void pagesReferencing();
    void pageReferencedOnlyByItselfIsNotReferenced();
    void pagesReferencingLink_data();
    void pagesReferencingLink();
    void resetAllImageIds();
    void anyPageMultilingual_data();
    void anyPageMultilingual();
    void pagesLinkingToPage();
    void rewritingReferencesMarksThePagesRewritten_data();
    void rewritingReferencesMarksThePagesRewritten();

    void openPageMakesItCurrent();
    void openPageCancelledKeepsCurrentPage();
    void openPageThatFailsToLoad();
    void namesOutsideThePagesFolderAreRefused_data();
    void namesOutsideThePagesFolderAreRefused();
    void savePageWithoutNameSavesCurrentPage();
    void savePageWithoutAnyPage();
    void savePageWriteFailure();
    void savingTemplateResavesPagesBuiltOnIt();
    void createPage_data();
    void createPage();
    void createPageDeclined();
    void createPageCancelled();
    void duplicatePage();
    void duplicatePageDeclined();
    void duplicateMissingPage();
    void deletionRefused_data();
    void deletionRefused();
    void deleteCurrentPage_data();
    void deleteCurrentPage();
    void forcedDeletionAsksNothing();
    void siteWithoutViewTakesTheDefaults();

private:
    // The name is appended as it is, so this relies on the pages folder ending in a separator.
    QString pagePath(const QString &name) const
    {
        return m_project->projectContext().pagesFolder() + name;
    }
    // Writes a page or template holding one LinkComponent.
    void writePage(const QString &name, const PageContent &content = PageContent());

    std::unique_ptr<QTemporaryDir> m_dir;
    // Ends in a slash, since the tests append file and folder names to it directly.
    QString m_root;
    // Declared after the folder it works in, so that it would also be destroyed first without
    // cleanup().
    std::unique_ptr<WebProject> m_project;
};

// The folders have to exist and the root folder and file name have to be set before the save at
// the end, which writes the project file into the root.
void tst_PageOperations::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A site of a web space, so that saving also keeps the web space's record.
    m_root = m_dir->path() + QStringLiteral("/space/web_sites/site_1/");
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("web_pages")));
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("resources/images")));
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setRootFolder(m_root);
    // Tests later read or remove this file under m_root by the same literal name, so the two have
    // to stay in step.
    m_project->projectFileName() = QStringLiteral("web_project.xml");
    // Saved once, so that later saves find the site up to date.
    QVERIFY(m_project->save());
}

void tst_PageOperations::cleanup()
{
    // The project goes first, because destroying the QTemporaryDir removes the folder its files
    // are in.
    m_project.reset();
    m_dir.reset();
}

// Builds the page as a local object and writes it to disk without going through the project's
// cache. A page the project has already loaded therefore stays as it was in the cache until that
// is cleared. A failing QVERIFY in here leaves only this helper: the test is marked as failed but
// runs on.
void tst_PageOperations::writePage(const QString &name, const PageContent &content)
{
    WebPageData page(m_project.get(), name);
    auto component = std::make_unique<LinkComponent>();
    component->caption = content.caption;
    // A component has one link, so pageLink wins if both are given; with neither, the link keeps
    // its default state.
    if (!content.pageLink.isEmpty()) {
        component->link.setType(HyperLink::PageLink);
        component->link.setUrl(content.pageLink);
    } else if (!content.fileLink.isEmpty()) {
        component->link.setType(HyperLink::FileLink);
        component->link.setUrl(content.fileLink);
    }
    component->builtOn.setPageName(content.builtOn);
    component->picture.setImageName(content.picture);
    component->picture.commitModification();
    // Derived from the image name, "published-a.png" for a.png, so that resetAllImageIds() can
    // work out the expected value from the picture alone.
    component->picture.setPublishedId(QStringLiteral("published-") + content.picture);
    // The page owns the component from here on and the local pointer is null, so every field has
    // to be set above this line.
    page.components().append(std::move(component));
    // Pages the program saved always carry a modification id.
    page.markModified();
    QVERIFY(page.save());
}

// The owners are compared as an ordered list. They are expected sorted by name, although the
// fixture writes c.wpml before a.wpml.
void tst_PageOperations::pagesReferencing_data()
{
    // The kind travels as an int, which spares the enum a metatype declaration.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("owners");

    QTest::newRow("page: links and pages built on it")
        << int(ResourceReference::PageKind) << "b.wpml"
        << QStringList({"a.wpml", "c.wpml", "t.wtml"});
    // Only d.wpml is built on the template; the link t.wtml itself holds to b.wpml plays no part
    // in this row.
    QTest::newRow("template: pages built on it")
        << int(ResourceReference::PageKind) << "t.wtml" << QStringList({"d.wpml"});
    QTest::newRow("image") << int(ResourceReference::ImageKind) << "pic.png"
                           << QStringList({"b.wpml", "d.wpml"});
    QTest::newRow("nobody") << int(ResourceReference::PageKind) << "d.wpml" << QStringList();
}

void tst_PageOperations::pagesReferencing()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QStringList, owners);

    // b.wpml is reached in two ways: c.wpml and t.wtml link to it and a.wpml is built on it.
    // d.wpml is built on t.wtml, but the link in its template does not make it an owner of b.wpml;
    // just the page that holds a reference is listed.
    writePage(QStringLiteral("c.wpml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("a.wpml"), {{}, {}, QStringLiteral("b.wpml"), {}, {}});
    writePage(QStringLiteral("b.wpml"), {{}, {}, {}, QStringLiteral("pic.png"), {}});
    writePage(QStringLiteral("t.wtml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("d.wpml"),
              {{}, {}, QStringLiteral("t.wtml"), QStringLiteral("pic.png"), {}});
    // Another kind of the same name is no reference.
    writePage(QStringLiteral("e.wpml"), {{}, QStringLiteral("b.wpml"), {}, QStringLiteral("b.wpml"), {}});

    // The class of the object decides what is searched for: the same name asks for a page as a
    // PageReference and for a picture as an ImageResource.
    std::unique_ptr<ResourceReference> reference;
    if (kind == ResourceReference::PageKind)
        reference = std::make_unique<PageReference>(name);
    else
        reference = std::make_unique<ImageResource>(name);

    QCOMPARE(m_project->pagesReferencing(reference.get()), owners);
    QCOMPARE(m_project->isReferenced(reference.get()), !owners.isEmpty());
    // Agrees with the list here because no page of this fixture links to itself; the next test
    // shows where the two answers part.
    if (kind == ResourceReference::PageKind)
        QCOMPARE(m_project->isPageReferenced(name), !owners.isEmpty());
}

// A link from a page to itself appears in pagesReferencing(), yet isPageReferenced() does not
// count it. The second half adds a link from another page and expects the answer to change.
void tst_PageOperations::pageReferencedOnlyByItselfIsNotReferenced()
{
    writePage(QStringLiteral("self.wpml"), {QStringLiteral("self.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("other.wpml"));

    PageReference reference(QStringLiteral("self.wpml"));
    QCOMPARE(m_project->pagesReferencing(&reference), QStringList{"self.wpml"});
    QVERIFY(!m_project->isPageReferenced(QStringLiteral("self.wpml")));

    writePage(QStringLiteral("other.wpml"), {QStringLiteral("self.wpml"), {}, {}, {}, {}});
    // The search above may have left the old other.wpml in the cache, and writePage() changes the
    // file alone. Without the clear the new link could go unseen.
    m_project->pageCache()->clear();
    QVERIFY(m_project->isPageReferenced(QStringLiteral("self.wpml")));
}

void tst_PageOperations::pagesReferencingLink_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("owners");

    // Spaces are put on both sides of the comparison: the row asks for "  plan.pdf " and t.wtml
    // stores "plan.pdf ", while a.wpml has the bare name. All three have to count as equal.
    QTest::newRow("file, spaces around ignored")
        << int(HyperLink::FileLink) << "  plan.pdf " << QStringList({"a.wpml", "t.wtml"});
    // Here a page that links to itself is listed as an owner, unlike in pagesLinkingToPage().
    QTest::newRow("page") << int(HyperLink::PageLink) << "b.wpml" << QStringList({"b.wpml"});
    QTest::newRow("nothing links there")
        << int(HyperLink::FileLink) << "other.pdf" << QStringList();
}

void tst_PageOperations::pagesReferencingLink()
{
    QFETCH(int, type);
    QFETCH(QString, url);
    QFETCH(QStringList, owners);

    writePage(QStringLiteral("a.wpml"), {{}, QStringLiteral("plan.pdf"), {}, {}, {}});
    writePage(QStringLiteral("b.wpml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("t.wtml"), {{}, QStringLiteral("plan.pdf "), {}, {}, {}});

    HyperLink link;
    link.setType(type);
    link.setUrl(url);
    QCOMPARE(m_project->pagesReferencingLink(&link), owners);
    QCOMPARE(m_project->isResourceReferenced(&link), !owners.isEmpty());
}

// Takes the ids of one page and one template, resets them, and expects a different, non-empty id
// on both, so a reset that passes over templates would fail.
void tst_PageOperations::resetAllImageIds()
{
    writePage(QStringLiteral("a.wpml"), {{}, {}, {}, QStringLiteral("a.png"), {}});
    writePage(QStringLiteral("t.wtml"), {{}, {}, {}, QStringLiteral("t.png"), {}});
    QStringList before;
    for (const QString &name : {QStringLiteral("a.wpml"), QStringLiteral("t.wtml")})
        before << firstComponent(m_project->loadPage(name))->picture.modificationId();

    m_project->resetAllImageIds();

    // Moves on inside the first check of the loop, so both loops have to name the pages in the
    // same order.
    int index = 0;
    for (const QString &name : {QStringLiteral("a.wpml"), QStringLiteral("t.wtml")}) {
        const ImageResource &picture = firstComponent(m_project->loadPage(name))->picture;
        QVERIFY2(picture.modificationId() != before.at(index++), qPrintable(name));
        QVERIFY(!picture.modificationId().isEmpty());
        // The published file stays known.
        QCOMPARE(picture.publishedId(), QStringLiteral("published-") + picture.imageName());
    }
}

void tst_PageOperations::anyPageMultilingual_data()
{
    QTest::addColumn<bool>("siteMultilingual");
    QTest::addColumn<QString>("multilingualPage");
    QTest::addColumn<bool>("expected");

    // The answer is true when the site's switch is on and a real page takes part. The other rows
    // take away one condition each: a template does not count, and neither does a page when the
    // site's switch is off.
    QTest::newRow("a page") << true << "b.wpml" << true;
    QTest::newRow("only a template") << true << "t.wtml" << false;
    QTest::newRow("site not multilingual") << false << "b.wpml" << false;
    QTest::newRow("no page takes part") << true << "" << false;
}

void tst_PageOperations::anyPageMultilingual()
{
    QFETCH(bool, siteMultilingual);
    QFETCH(QString, multilingualPage);
    QFETCH(bool, expected);

    m_project->languageSettings().setMultilanguage(siteMultilingual);
    // Both languages are set in every row, so that the rows differ only in the switch and in the
    // page that takes part.
    m_project->languageSettings().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    for (const QString &name :
         {QStringLiteral("a.wpml"), QStringLiteral("b.wpml"), QStringLiteral("t.wtml")}) {
        WebPageData page(m_project.get(), name);
        // Enables at most one of the three pages. The empty name of the last row matches none, so
        // all three are saved with the support off.
        page.multilanguageSupport().setEnabled(name == multilingualPage);
        QVERIFY(page.save());
    }

    QCOMPARE(m_project->anyPageMultilingual(), expected);
}

// Narrower than pagesReferencing(): of six pages only a.wpml and c.wpml are expected for b.wpml.
// c.wpml counts because spaces around the name are dropped. Left out are the page itself, the file
// link of d.wpml, the name in other case in e.wpml and the template t.wtml.
void tst_PageOperations::pagesLinkingToPage()
{
    writePage(QStringLiteral("a.wpml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("b.wpml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("c.wpml"), {QStringLiteral(" b.wpml "), {}, {}, {}, {}});
    writePage(QStringLiteral("d.wpml"), {{}, QStringLiteral("b.wpml"), {}, {}, {}});
    writePage(QStringLiteral("e.wpml"), {QStringLiteral("B.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("t.wtml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});

    QCOMPARE(m_project->pagesLinkingToPage(QStringLiteral("b.wpml")),
             QStringList({"a.wpml", "c.wpml"}));
    QVERIFY(m_project->pagesLinkingToPage(QStringLiteral("a.wpml")).isEmpty());
}

// What an operation does to the site, by the name the rows give it.
enum class Rewrite { RemoveLinksToPage, RemovePicture, RemoveFile, ReplacePicture, FindPicture };

void tst_PageOperations::rewritingReferencesMarksThePagesRewritten_data()
{
    QTest::addColumn<int>("rewrite");
    QTest::addColumn<QStringList>("marked");

    // a -> b (page link), b shows pic.png, c -> doc.pdf (file link),
    // t.wtml -> b, d is built on t.wtml and shows pic.png, e holds nothing.
    // A page built on a template that lost a link shows it otherwise too.
    QTest::newRow("page deleted") << int(Rewrite::RemoveLinksToPage)
                                  << QStringList({"a.wpml", "d.wpml", "t.wtml"});
    QTest::newRow("picture deleted") << int(Rewrite::RemovePicture)
                                     << QStringList({"b.wpml", "d.wpml"});
    QTest::newRow("file deleted") << int(Rewrite::RemoveFile) << QStringList({"c.wpml"});
    QTest::newRow("picture replaced") << int(Rewrite::ReplacePicture)
                                      << QStringList({"b.wpml", "d.wpml"});
    // Searching goes through the references as well, but must leave every modification id as it
    // was, or a mere lookup would get pages published again.
    QTest::newRow("references only read") << int(Rewrite::FindPicture) << QStringList();
}

// Notes the modification id of every page, runs one operation and collects the pages whose id has
// changed. The switch runs the operation; the checks after it are common to all rows.
void tst_PageOperations::rewritingReferencesMarksThePagesRewritten()
{
    QFETCH(int, rewrite);
    QFETCH(QStringList, marked);

    writePage(QStringLiteral("a.wpml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("b.wpml"), {{}, {}, {}, QStringLiteral("pic.png"), {}});
    writePage(QStringLiteral("c.wpml"), {{}, QStringLiteral("doc.pdf"), {}, {}, {}});
    writePage(QStringLiteral("t.wtml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("d.wpml"),
              {{}, {}, QStringLiteral("t.wtml"), QStringLiteral("pic.png"), {}});
    writePage(QStringLiteral("e.wpml"));
    const QStringList all = {"a.wpml", "b.wpml", "c.wpml", "d.wpml", "e.wpml", "t.wtml"};
    // Taken before the operation runs, since the ids are the only trace by which a marked page is
    // told from an untouched one.
    QMap<QString, QString> ids;
    for (const QString &name : all)
        ids.insert(name, m_project->loadPage(name)->modificationId());

    // Declared outside the switch because the operations are given their addresses and the checks
    // at the end search for them again.
    ImageResource picture(QStringLiteral("pic.png"));
    ImageResource replacement(QStringLiteral("new.png"));
    FileReference file(QStringLiteral("doc.pdf"));
    switch (Rewrite(rewrite)) {
    case Rewrite::RemoveLinksToPage: {
        // The pages that lost a link; the page on the template is marked
        // with the template's save.
        QStringList rewritten = PageLinkRemoval(*m_project, QStringLiteral("b.wpml")).apply(PageLinkRemoval::DeadEnds::Remove);
        // Sorted so that the test does not depend on the order in which the pages were rewritten.
        // d.wpml is missing from this list but present in the marked one, as it lost no link of
        // its own.
        rewritten.sort();
        QCOMPARE(rewritten, QStringList({"a.wpml", "t.wtml"}));
        break;
    }
    case Rewrite::RemovePicture:
    case Rewrite::RemoveFile: {
        ResourceReferenceOperation operation(ResourceReferenceOperation::REMOVE_RESOURCE_REFERENCE);
        // The two addresses have different pointer types, so one is cast to the common base to
        // give the conditional expression a type.
        operation.setTarget(Rewrite(rewrite) == Rewrite::RemoveFile
                                ? static_cast<ResourceReference *>(&file)
                                : &picture);
        m_project->applyToAllPages(&operation);
        break;
    }
    case Rewrite::ReplacePicture: {
        ResourceReferenceOperation operation;
        // The first argument is what is looked for, the second what takes its place; afterwards no
        // page may refer to pic.png.
        operation.initReplaceReference(&picture, &replacement);
        m_project->applyToAllPages(&operation);
        break;
    }
    case Rewrite::FindPicture:
        QCOMPARE(m_project->pagesReferencing(&picture), QStringList({"b.wpml", "d.wpml"}));
        break;
    }

    // Marked, and so in the stored file too: a site reopened before the
    // next run publishes them again all the same.
    QStringList renewed;
    // The names in all are sorted, so the renewed pages come out in the order the rows list them.
    for (const QString &name : all) {
        const QString id = m_project->loadPage(name)->modificationId();
        // A separate object that reads the file itself, past the cache. Comparing it with the
        // project's page shows that the new id was saved and not merely set in memory.
        WebPageData stored(m_project.get(), name);
        QVERIFY(stored.load());
        QCOMPARE(stored.modificationId(), id);
        if (id != ids.value(name))
            renewed << name;
    }
    QCOMPARE(renewed, marked);
    // What was rewritten is gone from the pages.
    if (Rewrite(rewrite) == Rewrite::RemoveLinksToPage)
        QVERIFY(m_project->pagesLinkingToPage(QStringLiteral("b.wpml")).isEmpty());
    else if (Rewrite(rewrite) == Rewrite::RemoveFile)
        QVERIFY(m_project->pagesReferencing(&file).isEmpty());
    else if (Rewrite(rewrite) != Rewrite::FindPicture)
        QVERIFY(m_project->pagesReferencing(&picture).isEmpty());
}

// Opening sets the current page, adds it to the history and reports reading before loaded. The
// full event list also shows that no leave question is asked while no page is open.
void tst_PageOperations::openPageMakesItCurrent()
{
    writePage(QStringLiteral("a.wpml"));
    Recorder recorder(m_project.get());

    QVERIFY(m_project->openPage(QStringLiteral("a.wpml"), true));
    QCOMPARE(m_project->currentPageName(), QStringLiteral("a.wpml"));
    QCOMPARE(m_project->history()->entries(), QVector<QString>{"a.wpml"});
    QCOMPARE(recorder.events, QStringList({"reading a.wpml", "loaded a.wpml"}));

    // Already current, or no name: nothing happens.
    recorder.events.clear();
    // False means that nothing was opened, not that something failed: no event follows for the
    // current page or for an empty name.
    QVERIFY(!m_project->openPage(QStringLiteral("a.wpml"), true));
    QVERIFY(!m_project->openPage(QString(), true));
    QVERIFY(recorder.events.isEmpty());
}

void tst_PageOperations::openPageCancelledKeepsCurrentPage()
{
    writePage(QStringLiteral("a.wpml"));
    writePage(QStringLiteral("b.wpml"));
    QVERIFY(m_project->openPage(QStringLiteral("a.wpml"), true));
    // Attached after a.wpml was opened, so the "loaded a.wpml" expected below comes from the
    // refused change and not from the first opening.
    Recorder recorder(m_project.get());
    recorder.leaveAnswer.proceed = false;

    QVERIFY(!m_project->openPage(QStringLiteral("b.wpml"), true));

    QCOMPARE(m_project->currentPageName(), QStringLiteral("a.wpml"));
    QCOMPARE(m_project->history()->entries(), QVector<QString>{"a.wpml"});
    // After the refusal the page that stays is announced as loaded once more, and b.wpml is not
    // read at all.
    QCOMPARE(recorder.only({"leave?", "reading", "loaded"}), QStringList({"leave?", "loaded a.wpml"}));
}

void tst_PageOperations::openPageThatFailsToLoad()
{
    Recorder recorder(m_project.get());

    QVERIFY(!m_project->openPage(QStringLiteral("missing.wpml"), true));

    QCOMPARE(recorder.events.size(), 2);
    QCOMPARE(recorder.events.at(0), QStringLiteral("error reading missing.wpml"));
    // Only the beginning is compared; what follows the line break is left open and printed if the
    // check fails.
    QVERIFY2(recorder.events.at(1).startsWith(QStringLiteral("error Error opening page missing.wpml\n")),
             qPrintable(recorder.events.at(1)));
    QVERIFY(m_project->history()->entries().isEmpty());
    // A failed load still leaves the requested name as the current one, while the history gets no
    // entry.
    QCOMPARE(m_project->currentPageName(), QStringLiteral("missing.wpml"));
}

void tst_PageOperations::namesOutsideThePagesFolderAreRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("name");

    // The first name leads to an existing file outside the folder. The second leads out and back
    // to an existing page, and is refused just the same, so it is the form of the name that counts
    // and not where it ends up. The others cover the backslash and the bare parent folder.
    const QStringList names = {"../web_project.xml", "../web_pages/a.wpml", "..\\a.wpml", ".."};
    for (const QString operation : {"open", "save", "duplicate", "delete"}) {
        for (const QString &name : names)
            QTest::addRow("%s %s", qPrintable(operation), qPrintable(name)) << operation << name;
    }
}

// Refusal shows differently for each operation: open and save return false, duplicate and delete
// an empty name. The deletion is forced, so that no question can be what stops it.
void tst_PageOperations::namesOutsideThePagesFolderAreRefused()
{
    QFETCH(QString, operation);
    QFETCH(QString, name);
    writePage(QStringLiteral("a.wpml"));
    writePage(QStringLiteral("b.wpml"));
    const QString projectFile = m_root + QStringLiteral("web_project.xml");
    const QByteArray projectText = TestFiles::readText(projectFile);

    if (operation == QLatin1String("open")) {
        QVERIFY(!m_project->openPage(name, true));
        QVERIFY(m_project->currentPageName().isEmpty());
    } else if (operation == QLatin1String("save")) {
        // savePage() takes the name by reference and may fill it in, so it needs a variable of its
        // own.
        QString target = name;
        QVERIFY(!m_project->savePage(target));
    } else if (operation == QLatin1String("duplicate")) {
        QVERIFY(m_project->duplicatePage(name).isEmpty());
    } else {
        QVERIFY(m_project->deletePageByName(name, true).isEmpty());
    }

    // Nothing outside the pages folder was read as a page, set aside or removed.
    QCOMPARE(TestFiles::readText(projectFile), projectText);
    // Listing the whole folder also catches a file that was renamed or left behind next to the
    // project file.
    QCOMPARE(QDir(m_root).entryList(QDir::Files), QStringList{"web_project.xml"});
    QCOMPARE(QDir(m_root + "web_pages").entryList(QDir::Files),
             QStringList({"a.wpml", "b.wpml"}));
}

void tst_PageOperations::savePageWithoutNameSavesCurrentPage()
{
    writePage(QStringLiteral("a.wpml"));
    QVERIFY(m_project->openPage(QStringLiteral("a.wpml"), true));
    // Changes the page in memory only; finding the text in the file later proves that this very
    // page was saved.
    m_project->loadPage(QStringLiteral("a.wpml"))->setVirtualName(QStringLiteral("Renamed"));
    // The web space's record of its last change.
    const QString infosFile = m_dir->path() + QStringLiteral("/space/lastModified.info");
    // Removed so that its presence after the save shows it was written by that save.
    QVERIFY(QFile::remove(infosFile));
    Recorder recorder(m_project.get());

    // Passed in empty, and filled by savePage() with the name of the page it chose, here a.wpml.
    QString name;
    QVERIFY(m_project->savePage(name));

    QCOMPARE(name, QStringLiteral("a.wpml"));
    QVERIFY(TestFiles::readText(pagePath(name)).contains("Renamed"));
    QVERIFY(QFileInfo::exists(infosFile));
    QCOMPARE(recorder.only({"saving", "saved"}), QStringList({"saving a.wpml 1", "saved a.wpml"}));
}

// With neither a name nor a current page there is nothing to save: the call fails quietly, leaves
// the name empty and sends no event.
void tst_PageOperations::savePageWithoutAnyPage()
{
    Recorder recorder(m_project.get());
    QString name;
    QVERIFY(!m_project->savePage(name));
    QVERIFY(name.isEmpty());
    QVERIFY(recorder.events.isEmpty());
}

void tst_PageOperations::savePageWriteFailure()
{
    writePage(QStringLiteral("a.wpml"));
    // Loaded before its file is taken away, so that the page is at hand in memory and the failure
    // comes from writing, not from reading.
    QVERIFY(m_project->loadPage(QStringLiteral("a.wpml")));
    // A folder in the page file's place: the file cannot be written.
    QVERIFY(QFile::remove(pagePath("a.wpml")));
    QVERIFY(QDir().mkpath(pagePath("a.wpml")));
    Recorder recorder(m_project.get());

    QString name = QStringLiteral("a.wpml");
    QVERIFY(!m_project->savePage(name));

    // One event announces the save and one reports the error; a "saved" in addition would make
    // three.
    QCOMPARE(recorder.only({"saving", "error", "saved"}).size(), 2);
    // The save is announced before writing is tried. The flag is 1 although this page was loaded
    // and not opened through openPage().
    QCOMPARE(recorder.events.first(), QStringLiteral("saving a.wpml 1"));
    QVERIFY(recorder.only({"saved"}).isEmpty());
    QCOMPARE(recorder.only({"error"}).size(), 1);
}

void tst_PageOperations::savingTemplateResavesPagesBuiltOnIt()
{
    // T <- A, T <- U <- B, U <- V <- C
    writePage(QStringLiteral("t.wtml"));
    writePage(QStringLiteral("a.wpml"), {{}, {}, QStringLiteral("t.wtml"), {}, {}});
    writePage(QStringLiteral("u.wtml"), {{}, {}, QStringLiteral("t.wtml"), {}, {}});
    writePage(QStringLiteral("b.wpml"), {{}, {}, QStringLiteral("u.wtml"), {}, {}});
    writePage(QStringLiteral("v.wtml"), {{}, {}, QStringLiteral("u.wtml"), {}, {}});
    writePage(QStringLiteral("c.wpml"), {{}, {}, QStringLiteral("v.wtml"), {}, {}});
    writePage(QStringLiteral("other.wpml"));
    // The expected list below follows this order, so moving a name here means moving it there.
    const QStringList all = {"t.wtml", "a.wpml", "u.wtml", "b.wpml", "v.wtml", "c.wpml", "other.wpml"};
    QMap<QString, QString> ids;
    for (const QString &name : all)
        ids.insert(name, m_project->loadPage(name)->modificationId());

    QString name = QStringLiteral("t.wtml");
    QVERIFY(m_project->savePage(name));

    QStringList resaved;
    for (const QString &page : all) {
        const QString id = m_project->loadPage(page)->modificationId();
        WebPageData stored(m_project.get(), page);
        QVERIFY(stored.load());
        QCOMPARE(stored.modificationId(), id);
        if (id != ids.value(page))
            resaved << page;
    }
    QCOMPARE(resaved, QStringList({"a.wpml", "u.wtml", "b.wpml", "v.wtml"}));
}

void tst_PageOperations::createPage_data()
{
    QTest::addColumn<bool>("isTemplate");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("expected");

    // New pages are named by number. 0.wpml is taken by the fixture, so the next page is 1.wpml;
    // templates have another suffix, which leaves 0.wtml free.
    QTest::newRow("page") << false << true << "1.wpml";
    QTest::newRow("template") << true << true << "0.wtml";
    // Same name as in the first row; the difference is the 0 at the end of the create question.
    QTest::newRow("flag passed on") << false << false << "1.wpml";
}

void tst_PageOperations::createPage()
{
    QFETCH(bool, isTemplate);
    QFETCH(bool, flag);
    QFETCH(QString, expected);
    writePage(QStringLiteral("0.wpml"));
    // A page has to be open, or there would be none to leave and no "leave?" at the head of the
    // events.
    QVERIFY(m_project->openPage(QStringLiteral("0.wpml"), true));
    Recorder recorder(m_project.get());

    QCOMPARE(m_project->createPage(isTemplate, flag), expected);

    QVERIFY(QFileInfo::exists(pagePath(expected)));
    // The order is part of the check: leaving is settled before the new page is offered, and the
    // project file is saved before the page is announced.
    QCOMPARE(recorder.only({"leave?", "create", "project saved", "new"}),
             QStringList({"leave?", QStringLiteral("create %1 %2").arg(expected).arg(flag),
                          "project saved", "new " + expected}));
    // No receiver opened it: the site does, so the editor never goes on
    // working under no page name.
    QCOMPARE(m_project->currentPageName(), expected);
    QVERIFY(m_project->pageFileNames(WebProject::PagesAndTemplates).contains(expected));
}

// Saying no to the new page has to undo everything: the old page stays current, and neither a
// file, a cache entry nor an announcement is left of the new one.
void tst_PageOperations::createPageDeclined()
{
    writePage(QStringLiteral("a.wpml"));
    QVERIFY(m_project->openPage(QStringLiteral("a.wpml"), true));
    Recorder recorder(m_project.get());
    recorder.createAnswer = false;

    QVERIFY(m_project->createPage(false, true).isEmpty());

    QCOMPARE(m_project->currentPageName(), QStringLiteral("a.wpml"));
    QCOMPARE(QDir(m_root + "web_pages").entryList(QDir::Files), QStringList{"a.wpml"});
    // 0.wpml is the name the new page would have had, as a.wpml takes up no number.
    QVERIFY(!m_project->pageCache()->contains(QStringLiteral("0.wpml")));
    QVERIFY(recorder.only({"new", "project saved"}).isEmpty());
}

// Refusing to leave the current page stops both creating and duplicating before the create
// question is asked, so nothing has to be undone.
void tst_PageOperations::createPageCancelled()
{
    writePage(QStringLiteral("a.wpml"));
    QVERIFY(m_project->openPage(QStringLiteral("a.wpml"), true));
    Recorder recorder(m_project.get());
    recorder.leaveAnswer.proceed = false;

    QVERIFY(m_project->createPage(false, true).isEmpty());
    QVERIFY(m_project->duplicatePage(QStringLiteral("a.wpml")).isEmpty());

    QCOMPARE(m_project->currentPageName(), QStringLiteral("a.wpml"));
    QVERIFY(recorder.only({"create", "new"}).isEmpty());
    QCOMPARE(QDir(m_root + "web_pages").entryList(QDir::Files), QStringList{"a.wpml"});
}

void tst_PageOperations::duplicatePage()
{
    writePage(QStringLiteral("a.wpml"), {QStringLiteral("b.wpml"), {}, {}, QStringLiteral("pic.png"),
                                         QStringLiteral("Welcome")});
    WebPageData *source = m_project->loadPage(QStringLiteral("a.wpml"));
    // Set on the source so that the test can tell a custom name that is dropped from the copy from
    // one that was never there.
    source->backgroundProperties()->custom_page_name = QStringLiteral("welcome-page");
    QVERIFY(source->save());
    // Kept by value, as the cache is cleared before the comparison and the page is fetched anew.
    const QString sourceUnid = firstComponent(source)->unid;
    Recorder recorder(m_project.get());

    const QString copyName = m_project->duplicatePage(QStringLiteral("a.wpml"));

    QCOMPARE(copyName, QStringLiteral("0.wpml"));
    QCOMPARE(recorder.only({"create", "new"}), QStringList({"create 0.wpml 0", "new 0.wpml"}));
    // Forces the copy to be read from its file, so the checks below are about what was stored.
    m_project->pageCache()->clear();
    WebPageData *copy = m_project->loadPage(copyName);
    QVERIFY(copy);
    QVERIFY(copy->customPageName().isEmpty());
    LinkComponent *component = firstComponent(copy);
    QVERIFY(component);
    QCOMPARE(component->caption, QStringLiteral("Welcome"));
    QCOMPARE(component->link.trimmedUrl(), QStringLiteral("b.wpml"));
    QCOMPARE(component->picture.imageName(), QStringLiteral("pic.png"));
    // The content is the same but the component gets an id of its own, so original and copy can be
    // told apart.
    QVERIFY(component->unid != sourceUnid);
    // The source is left as it was.
    WebPageData *reloaded = m_project->loadPage(QStringLiteral("a.wpml"));
    QCOMPARE(reloaded->customPageName(), QStringLiteral("welcome-page"));
    QCOMPARE(firstComponent(reloaded)->unid, sourceUnid);
}

// The copy of a template is offered under a template name, 0.wtml, and a refusal leaves neither
// file nor cache entry.
void tst_PageOperations::duplicatePageDeclined()
{
    writePage(QStringLiteral("t.wtml"));
    Recorder recorder(m_project.get());
    recorder.createAnswer = false;

    QVERIFY(m_project->duplicatePage(QStringLiteral("t.wtml")).isEmpty());

    QCOMPARE(recorder.only({"create"}), QStringList{"create 0.wtml 0"});
    QCOMPARE(QDir(m_root + "web_pages").entryList(QDir::Files), QStringList{"t.wtml"});
    QVERIFY(!m_project->pageCache()->contains(QStringLiteral("0.wtml")));
}

// That the source cannot be loaded is found out before any question is asked or any page
// announced.
void tst_PageOperations::duplicateMissingPage()
{
    Recorder recorder(m_project.get());
    QVERIFY(m_project->duplicatePage(QStringLiteral("missing.wpml")).isEmpty());
    QVERIFY(recorder.only({"create", "new", "leave?"}).isEmpty());
}

void tst_PageOperations::deletionRefused_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("expectedEvents");

    // Each row isolates one reason. A second page exists here, so it is being the home page that
    // stops the deletion, without a warning or a question.
    QTest::newRow("home page") << QStringList({"home.wpml", "a.wpml"}) << "home.wpml" << true
                               << QStringList();
    // t.wtml does not count as another page, so a.wpml is still the last one.
    QTest::newRow("only page") << QStringList({"a.wpml", "t.wtml"}) << "a.wpml" << true
                               << QStringList();
    QTest::newRow("page linked from another")
        << QStringList({"a.wpml", "linking.wpml"}) << "a.wpml" << true
        << QStringList{"warning /page_referenced_in_site"};
    QTest::newRow("template in use")
        << QStringList({"a.wpml", "b.wpml", "t.wtml", "built.wpml"}) << "t.wtml" << true
        << QStringList{"warning /page_referenced_in_site"};
    // The one row that gets as far as the question; the others are refused before it is asked.
    QTest::newRow("declined") << QStringList({"a.wpml", "b.wpml"}) << "a.wpml" << false
                              << QStringList{"delete? a.wpml"};
}

void tst_PageOperations::deletionRefused()
{
    QFETCH(QStringList, pages);
    QFETCH(QString, name);
    QFETCH(bool, confirm);
    QFETCH(QStringList, expectedEvents);
    for (const QString &page : pages) {
        PageContent content;
        if (page == QLatin1String("linking.wpml"))
            content.pageLink = QStringLiteral("a.wpml");
        if (page == QLatin1String("built.wpml"))
            content.builtOn = QStringLiteral("t.wtml");
        writePage(page, content);
    }
    // Set in every row, but only the first has a page of that name; in the others it protects none
    // of the pages.
    m_project->projectContext().setHomePage(QStringLiteral("home.wpml"));
    Recorder recorder(m_project.get());
    recorder.deleteAnswer = confirm;

    // A refused deletion returns the name that was passed in, whereas a successful one returns the
    // page to go to next.
    QCOMPARE(m_project->deletePageByName(name, false), name);

    QCOMPARE(recorder.only({"warning", "delete?", "deleted", "project saved"}), expectedEvents);
    QVERIFY(QFileInfo::exists(pagePath(name)));
    QVERIFY(m_project->pageCache()->contains(name));
}

void tst_PageOperations::deleteCurrentPage_data()
{
    QTest::addColumn<bool>("withHistory");
    QTest::addColumn<QString>("next");

    QTest::newRow("next from the history") << true << "c.wpml";
    QTest::newRow("else the first other page") << false << "b.wpml";
}

void tst_PageOperations::deleteCurrentPage()
{
    QFETCH(bool, withHistory);
    QFETCH(QString, next);
    for (const QString page : {"a.wpml", "b.wpml", "c.wpml"})
        writePage(page);
    // c.wpml is opened before a.wpml, so with a history the page to return to is c.wpml. Without
    // one the choice falls on the first page left by name, b.wpml.
    QVERIFY(m_project->openPage(QStringLiteral("c.wpml"), withHistory));
    QVERIFY(m_project->openPage(QStringLiteral("a.wpml"), withHistory));
    Recorder recorder(m_project.get());
    // The project file is written before the editor hears of the deletion.
    bool projectSavedFirst = false;
    const QString projectFile = m_root + QStringLiteral("web_project.xml");
    // Removed so that finding the file inside the signal handler can only mean it was written
    // during the deletion.
    QVERIFY(QFile::remove(projectFile));
    // Captures local variables by reference while the connection lasts as long as the project, so
    // no deletion may follow once this function has returned.
    connect(m_project.get(), &WebProject::sig_delete_page, this,
            [&] { projectSavedFirst = QFileInfo::exists(projectFile); });

    QCOMPARE(m_project->deletePageByName(QStringLiteral("a.wpml"), false), next);

    // The current page is saved before the question is asked, so a user who then declines has lost
    // no changes.
    QCOMPARE(recorder.only({"saving", "delete?", "project saved", "deleted"}),
             QStringList({"saving a.wpml 1", "delete? a.wpml", "project saved",
                          "deleted a.wpml next " + next}));
    QVERIFY(projectSavedFirst);
    // The next page is only named, in the signal and in the return value; the project does not
    // open it itself.
    QVERIFY(m_project->currentPageName().isEmpty());
    QVERIFY(!QFileInfo::exists(pagePath("a.wpml")));
    QVERIFY(!m_project->pageCache()->contains(QStringLiteral("a.wpml")));
    QVERIFY(!m_project->history()->entries().contains(QStringLiteral("a.wpml")));
    QCOMPARE(m_project->pageFileNames(WebProject::Pages), QStringList({"b.wpml", "c.wpml"}));
}

void tst_PageOperations::forcedDeletionAsksNothing()
{
    writePage(QStringLiteral("a.wpml"));
    writePage(QStringLiteral("b.wpml"));
    Recorder recorder(m_project.get());

    // Forcing skips the question but not the rest: the file goes, the signal is sent and the next
    // page is returned.
    QCOMPARE(m_project->deletePage(m_project->loadPage(QStringLiteral("b.wpml")), true),
             QStringLiteral("a.wpml"));

    QVERIFY(recorder.only({"delete?"}).isEmpty());
    QCOMPARE(recorder.only({"deleted"}), QStringList{"deleted b.wpml next a.wpml"});
    QVERIFY(!QFileInfo::exists(pagePath("b.wpml")));
    // No page means nothing to delete, and the empty result names no next page.
    QVERIFY(m_project->deletePage(nullptr, true).isEmpty());
}

// The test defined below still runs, since QtTest finds its functions by their declaration in the
// class.
QUILLORA_TEST_GUILESS_MAIN(tst_PageOperations)

// With no view to ask, the site goes on as a user who agrees would: it
// leaves the current page without saving it, keeps a new page and deletes.
void tst_PageOperations::siteWithoutViewTakesTheDefaults()
{
    writePage(QStringLiteral("a.wpml"));
    writePage(QStringLiteral("b.wpml"));
    // Makes a.wpml the home page, so b.wpml is neither the home page nor the last page when it is
    // deleted further down.
    m_project->projectContext().setHomePage(QStringLiteral("a.wpml"));
    QVERIFY(m_project->openPage(QStringLiteral("a.wpml"), true));
    m_project->loadPage(QStringLiteral("a.wpml"))->setVirtualName(QStringLiteral("Unsaved"));
    // No Recorder is created in this test, as it would act as the view.
    QVERIFY(!m_project->view());

    // Starts as false, so the true checked below has to come from the call.
    bool proceed = false;
    m_project->confirmCloseCurrentPage(2, &proceed);
    QVERIFY(proceed);
    QVERIFY(m_project->currentPageName().isEmpty());
    // The changed name was in memory only, and its absence from the file shows that leaving did
    // not save it.
    QVERIFY(!TestFiles::readText(pagePath(QStringLiteral("a.wpml"))).contains("Unsaved"));

    const QString created = m_project->createPage(false, true);
    QVERIFY(!created.isEmpty());
    QVERIFY(QFileInfo::exists(pagePath(created)));

    // A refusal would return b.wpml itself, so another name means the deletion went through; the
    // missing file confirms it.
    QVERIFY(m_project->deletePageByName(QStringLiteral("b.wpml"), false) != QStringLiteral("b.wpml"));
    QVERIFY(!QFileInfo::exists(pagePath(QStringLiteral("b.wpml"))));
}

#include "tst_pageoperations.moc"
