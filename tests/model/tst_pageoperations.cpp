/*
 * Checks how a project finds the pages that refer to a page, an image or a link, how it renews the
 * image ids of its pages, and when it counts as having a multilingual page. init() gives each test
 * row an empty site in a temporary folder and cleanup() removes it again. writePage() saves
 * through page objects of its own, so the project under test meets the pages as stored files. The
 * reference queries depend on LinkComponent::applyOperation(), which shows the component's link,
 * the page it is built on and its picture to the running operation.
 */
#include "core/hyperlink.h"
#include "core/xmlmappingcontext.h"
#include "editor/trelmdatageneric.h"
#include "model/imageresource.h"
#include "model/pagecache.h"
#include "model/pagereference.h"
#include "model/projectcontext.h"
#include "model/resourcereferenceoperation.h"
#include "model/webpagedata.h"
#include "model/webproject.h"

#include "support/testfiles.h"

#include <QtTest>

#include <memory>

namespace {

// A component that links to a page or file, may be built on another page
// (as a page on its template) and shows a picture.
class LinkComponent : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
        mapObject(ctx, QStringLiteral("link"), &link);
        mapObject(ctx, QStringLiteral("built_on"), &builtOn);
        mapObject(ctx, QStringLiteral("picture"), &picture);
    }

    // After the base class has had its turn, the three references are offered together with the
    // name of the page that owns them. A reference not offered here would be missing from the
    // results of pagesReferencing().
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
QUILLORA_REGISTER_XML_CLASS(LinkComponent);

// What a page of the fixture holds.
struct PageContent
{
    // The order of the fields counts, because the tests fill them by position: {{}, {}, "b.wpml",
    // {}, {}} is a page built on b.wpml that links to nothing.
    QString pageLink;
    QString fileLink;
    QString builtOn;
    QString picture;
    QString caption;
};

// Gives null for a null page, for a page without components and for a first component of another
// class. resetAllImageIds() relies on pages written by writePage(), which start with a
// LinkComponent.
LinkComponent *firstComponent(WebPageData *page)
{
    return page && page->components().size() > 0
               ? dynamic_cast<LinkComponent *>(page->components().at(0))
               : nullptr;
}

} // namespace

class tst_PageOperations : public QObject
{
    Q_OBJECT

private slots:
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

private:
    QString pagePath(const QString &name) const
    {
        return m_project->projectContext().pagesFolder() + name;
    }
    // Writes a page or template holding one LinkComponent.
    void writePage(const QString &name, const PageContent &content = PageContent());

    // Declared before the project, so that on destruction the project goes first and its folder
    // afterwards, the same order as in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

void tst_PageOperations::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The closing slash is needed: ProjectContext puts its folder names straight behind the root.
    const QString root = m_dir->path() + QStringLiteral("/site/");
    QVERIFY(QDir().mkpath(root + QStringLiteral("web_pages")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("resources/images")));
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setRootFolder(root);
}

void tst_PageOperations::cleanup()
{
    m_project.reset();
    m_dir.reset();
}

// The ending of the name tells pages (.wpml) from templates (.wtml). A failing QVERIFY returns
// from this helper only; the calling test is marked as failed but runs on.
void tst_PageOperations::writePage(const QString &name, const PageContent &content)
{
    WebPageData page(m_project.get(), name);
    auto component = std::make_unique<LinkComponent>();
    component->caption = content.caption;
    // A component has one link, so pageLink wins when both are given. With neither, the link stays
    // as constructed.
    if (!content.pageLink.isEmpty()) {
        component->link.setType(HyperLink::PageLink);
        component->link.setUrl(content.pageLink);
    } else if (!content.fileLink.isEmpty()) {
        component->link.setType(HyperLink::FileLink);
        component->link.setUrl(content.fileLink);
    }
    component->builtOn.setPageName(content.builtOn);
    component->picture.setImageName(content.picture);
    // The published id is set after the name and the commit, so neither step can replace it. For
    // a.png it becomes "published-a.png", the value resetAllImageIds() expects to find again.
    component->picture.commitModification();
    component->picture.setPublishedId(QStringLiteral("published-") + content.picture);
    page.components().append(std::move(component));
    QVERIFY(page.save());
}

void tst_PageOperations::pagesReferencing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("owners");

    // a.wpml is built on b.wpml, while c.wpml and t.wtml link to it. The test writes c.wpml before
    // a.wpml, so the expected order shows that the result does not follow the order of writing.
    QTest::newRow("page: links and pages built on it")
        << int(ResourceReference::PageKind) << "b.wpml"
        << QStringList({"a.wpml", "c.wpml", "t.wtml"});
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

    writePage(QStringLiteral("c.wpml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("a.wpml"), {{}, {}, QStringLiteral("b.wpml"), {}, {}});
    writePage(QStringLiteral("b.wpml"), {{}, {}, {}, QStringLiteral("pic.png"), {}});
    writePage(QStringLiteral("t.wtml"), {QStringLiteral("b.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("d.wpml"),
              {{}, {}, QStringLiteral("t.wtml"), QStringLiteral("pic.png"), {}});
    // Another kind of the same name is no reference.
    writePage(QStringLiteral("e.wpml"), {{}, QStringLiteral("b.wpml"), {}, QStringLiteral("b.wpml"), {}});

    std::unique_ptr<ResourceReference> reference;
    if (kind == ResourceReference::PageKind)
        reference = std::make_unique<PageReference>(name);
    else
        reference = std::make_unique<ImageResource>(name);

    // No page of this fixture refers to itself, so the yes-or-no answers must agree with the list
    // being empty or not. The next test covers the case where they differ.
    QCOMPARE(m_project->pagesReferencing(reference.get()), owners);
    QCOMPARE(m_project->isReferenced(reference.get()), !owners.isEmpty());
    if (kind == ResourceReference::PageKind)
        QCOMPARE(m_project->isPageReferenced(name), !owners.isEmpty());
}

// The list of referencing pages includes the page itself, but isPageReferenced() leaves such a
// self-reference out. It turns true once other.wpml links to self.wpml too.
void tst_PageOperations::pageReferencedOnlyByItselfIsNotReferenced()
{
    writePage(QStringLiteral("self.wpml"), {QStringLiteral("self.wpml"), {}, {}, {}, {}});
    writePage(QStringLiteral("other.wpml"));

    PageReference reference(QStringLiteral("self.wpml"));
    QCOMPARE(m_project->pagesReferencing(&reference), QStringList{"self.wpml"});
    QVERIFY(!m_project->isPageReferenced(QStringLiteral("self.wpml")));

    writePage(QStringLiteral("other.wpml"), {QStringLiteral("self.wpml"), {}, {}, {}, {}});
    // The project may still hold other.wpml as it was for the first query. Clearing the cache
    // makes it read the newly written file.
    m_project->pageCache()->clear();
    QVERIFY(m_project->isPageReferenced(QStringLiteral("self.wpml")));
}

void tst_PageOperations::pagesReferencingLink_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("owners");

    // Blanks are ignored on both sides of the comparison: the searched "  plan.pdf " matches
    // "plan.pdf" in a.wpml and "plan.pdf " in t.wtml.
    QTest::newRow("file, spaces around ignored")
        << int(HyperLink::FileLink) << "  plan.pdf " << QStringList({"a.wpml", "t.wtml"});
    // Here a page linking to itself does count, also for isResourceReferenced(), unlike in
    // isPageReferenced().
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

void tst_PageOperations::resetAllImageIds()
{
    writePage(QStringLiteral("a.wpml"), {{}, {}, {}, QStringLiteral("a.png"), {}});
    writePage(QStringLiteral("t.wtml"), {{}, {}, {}, QStringLiteral("t.png"), {}});
    // Holds the old ids in the order of the names below, so that index pairs each reloaded page
    // with its own earlier id.
    QStringList before;
    for (const QString &name : {QStringLiteral("a.wpml"), QStringLiteral("t.wtml")})
        before << firstComponent(m_project->loadPage(name))->picture.modificationId();

    m_project->resetAllImageIds();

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

    // The answer is true only when the site switch is on and a page, not just a template, has its
    // own support enabled. The empty name in the last row equals none of the three file names, so
    // no page is enabled.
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
    m_project->languageSettings().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    for (const QString &name :
         {QStringLiteral("a.wpml"), QStringLiteral("b.wpml"), QStringLiteral("t.wtml")}) {
        WebPageData page(m_project.get(), name);
        // Set explicitly for each of the three files, so exactly the one named by the row is
        // enabled and the result does not hang on the default of a new page.
        page.multilanguageSupport().setEnabled(name == multilingualPage);
        QVERIFY(page.save());
    }

    QCOMPARE(m_project->anyPageMultilingual(), expected);
}

QTEST_GUILESS_MAIN(tst_PageOperations)

#include "tst_pageoperations.moc"
