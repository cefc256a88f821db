/*
 * Drives ResourceReferenceOperation over a small two-page site, over single references and links,
 * and over WebPageData, and checks what each operation type reports, rewrites or leaves alone. A
 * component passes its references to the visit methods, which act on them in place according to
 * the type. The fixture names the owner and clears the matched flag before a page, then files the
 * flag as that page's result, so after a run the flag itself speaks for the last page. Results
 * gather over the whole run. The last tests let WebPageData do the page handling, with its guard
 * against a second visit.
 */
#include "model/fonts/fontglyphindex.h"
#include "model/values/hyperlink.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "model/search/searchindexer.h"
#include "model/market/marketstockentry.h"
#include "model/resources/filereference.h"
#include "model/resources/imageresource.h"
#include "model/resources/modificationstamp.h"
#include "model/resources/pagereference.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/resources/imagepublicationrecord.h"

#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QtTest>

// A component holding one of each kind of reference it can hand over.
class RefHoldingComponent : public WysiwygDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // Hands over the members by reference, so the operation can rename, empty or restamp them
    // directly.
    void applyOperation(ResourceReferenceOperation *operation)
    {
        // Set before the visits, because a hit collected during them describes the current element
        // by its class name and size.
        operation->setCurrentElement(this);
        const QString owner = operation->ownerName();
        // The image goes first and the publication record last. Results that keep the order of
        // discovery, such as extraResults, depend on this and on the page order in the fixture.
        operation->visitImage(image, owner);
        operation->visitReference(file, owner);
        operation->visitPageName(linkedPage, owner);
        operation->visitImagePublication(published, owner);
    }

    ImageResource image;
    FileReference file;
    QString linkedPage;
    // Refers to an image by name, so an image rename has to reach it as well as the image member.
    ImagePublicationRecord published;
};
// The class name turns up as text in the hits that findOwnersCollectsHits checks, so renaming the
// class means changing that test.
QUILLORA_REGISTER_XML_CLASS(RefHoldingComponent);

namespace {

// Two pages with two components each, visited as a page visits its own.
struct SiteFixture
{
    // The name logo.png is held three times: by the images of home and contact and by the
    // publication record of banner. Banner and footer have no file and footer has no image, which
    // gives the tests empty references on both pages.
    SiteFixture()
    {
        home.image = ImageResource(QStringLiteral("logo.png"));
        home.file = FileReference(QStringLiteral("plan.pdf"));
        home.linkedPage = QStringLiteral("contact.wpml");
        // The one component with a size, so that a hit can be recognised by 120 by 40.
        home.geometry.size = QSize(120, 40);
        banner.image = ImageResource(QStringLiteral("banner.jpg"));
        banner.published.setReference(QStringLiteral("logo.png"));
        contact.image = ImageResource(QStringLiteral("logo.png"));
        contact.file = FileReference(QStringLiteral("map.pdf"));
        footer.linkedPage = QStringLiteral("index.wpml");
        for (RefHoldingComponent *c : {&home, &banner, &contact, &footer}) {
            // A known id is put on each image so that a test can see whether an operation renewed
            // it.
            c->image.setModificationId(QStringLiteral("img-mod"));
            // Has to follow the naming above, since it copies the image name: "logo.png" for home,
            // an empty string for footer.
            c->image.setPublishedId(c->image.imageName());
        }
    }

    // Visits index.wpml first and contact.wpml second. A test that reads hasMatched after this
    // learns about contact.wpml alone and needs pageResult for the other page.
    void run(ResourceReferenceOperation &operation)
    {
        visitPage(operation, QStringLiteral("index.wpml"), {&home, &banner});
        visitPage(operation, QStringLiteral("contact.wpml"), {&contact, &footer});
    }

    static void visitPage(ResourceReferenceOperation &operation, const QString &page,
                          std::initializer_list<RefHoldingComponent *> components)
    {
        // Must come before the components are visited, since they ask the operation for its owner
        // name and pass it along with each reference.
        operation.setOwnerName(page);
        // Without this a match on index.wpml would carry over and be filed for contact.wpml too.
        operation.setMatched(false);
        for (RefHoldingComponent *component : components)
            component->applyOperation(&operation);
        // Filed after all components of the page, when the flag covers the whole page.
        operation.recordPageResult(page, operation.hasMatched());
    }

    // Held by value, so the pointers that run passes on stay valid as long as the fixture. Home
    // and banner make up index.wpml, contact and footer contact.wpml.
    RefHoldingComponent home;
    RefHoldingComponent banner;
    RefHoldingComponent contact;
    RefHoldingComponent footer;
};

} // namespace

class TestResourceReferenceOperation : public QObject
{
    Q_OBJECT

private slots:
    void describe_data();
    void describe();
    void resultsAreSortedAndUnique();
    void recordPageResult_data();
    void recordPageResult();
    void initFunctions();
    void resetClearsInputsButKeepsResults();
    void retrieveAllImageNames();
    void renameImages();
    void findOwnersOfATarget();
    void findOwnersCollectsHits();
    void findOwnersOfAnEmptyName();
    void resetAllIds();
    void resetImageIds();
    void retrieveInternalPages();
    void pageNameRemoval_data();
    void pageNameRemoval();
    void replaceReference();
    void removeReference();
    void visitHyperLink_data();
    void visitHyperLink();
    void findOwnersOfALink();
    void stopRequested();
    void skipsHiddenComponents_data();
    void skipsHiddenComponents();
    void marketListingTakesThePageLanguage();
    void pageIsEnteredOncePerOperation();
    void recordedPageResultIsReused();
};

// Covers both ends of the range: 19 is the highest number with a name, while 20 and -1 fall just
// outside and give "Unknown". A new operation type moves the upper end, here and in the loop of
// skipsHiddenComponents_data.
void TestResourceReferenceOperation::describe_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << QStringLiteral("0: ResourceReferenceOperation::UNDEFINED");
    QTest::newRow("3") << 3 << QStringLiteral("3: ResourceReferenceOperation::REFRESH_REF_IMAGE_IN_REFERENTIAL");
    QTest::newRow("19") << 19 << QStringLiteral("19: ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE");
    QTest::newRow("20") << 20 << QStringLiteral("Unknown");
    QTest::newRow("-1") << -1 << QStringLiteral("Unknown");
}

void TestResourceReferenceOperation::describe()
{
    QFETCH(int, type);
    QFETCH(QString, expected);
    QCOMPARE(ResourceReferenceOperation::describe(type), expected);
}

// Adding zeta, alpha, zeta gives alpha, zeta: the list is sorted and a repeated name is dropped.
void TestResourceReferenceOperation::resultsAreSortedAndUnique()
{
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    QVERIFY(operation.results().isEmpty());
    operation.addResult(QStringLiteral("zeta.wpml"));
    operation.addResult(QStringLiteral("alpha.wpml"));
    operation.addResult(QStringLiteral("zeta.wpml"));
    QCOMPARE(operation.results(), (QStringList{"alpha.wpml", "zeta.wpml"}));
    // Hits are collected on demand; collectHits is still off here, so adding results leaves the
    // list empty.
    QVERIFY(operation.hits.isEmpty());
}

// A page can be recorded more than once and a match sticks: the stored value is true as soon as
// one of the two is, in either order.
void TestResourceReferenceOperation::recordPageResult_data()
{
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("stored");
    QTest::newRow("false then true") << false << true << true;
    QTest::newRow("true then false") << true << false << true;
    QTest::newRow("false then false") << false << false << false;
}

void TestResourceReferenceOperation::recordPageResult()
{
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, stored);
    ResourceReferenceOperation operation;
    QVERIFY(!operation.pageResult(QStringLiteral("p")));
    // The return value tells whether the page was new to the operation, not whether it matched:
    // true the first time, false the second, whatever the flag.
    QVERIFY(operation.recordPageResult(QStringLiteral("p"), first));
    QVERIFY(!operation.recordPageResult(QStringLiteral("p"), second));
    // Starts as the opposite of the expected value, so a pageResult that left it untouched would
    // fail the comparison.
    bool matched = !stored;
    QVERIFY(operation.pageResult(QStringLiteral("p"), &matched));
    QCOMPARE(matched, stored);
}

void TestResourceReferenceOperation::initFunctions()
{
    ResourceReferenceOperation fonts;
    fonts.initFontGlyphIndexing();
    // The cast is needed because type() gives an int and QCOMPARE wants the same type on both
    // sides.
    QCOMPARE(fonts.type(), int(ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH));
    // The index exists as soon as the init function returns, so a caller need not create one
    // before visiting.
    QVERIFY(fonts.fontGlyphIndex);

    ResourceReferenceOperation search;
    search.initSearchIndexing();
    QCOMPARE(search.type(), int(ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE));
    QVERIFY(search.searchIndex);

    ResourceReferenceOperation market;
    market.initMarketItemListing(QStringLiteral("fr"));
    QCOMPARE(market.type(), int(ResourceReferenceOperation::OP_LISTING_MARKETITEM));
    QCOMPARE(market.language, QStringLiteral("fr"));
    QVERIFY(market.marketEntries);
    // The list owns its entries through unique_ptr, so they go when the operation lets go of the
    // list.
    market.marketEntries->push_back(std::make_unique<MarketStockEntry>());

    ResourceReferenceOperation copy;
    copy.initCopyLanguageData(QStringLiteral("en"), QStringLiteral("de"));
    QCOMPARE(copy.type(), int(ResourceReferenceOperation::TYPE_OP_COPY_LANG_DATAS));
    QCOMPARE(copy.language, QStringLiteral("en"));
    QCOMPARE(copy.targetLanguage, QStringLiteral("de"));

    ResourceReferenceOperation links;
    links.initRemoveLinksToPage(QStringLiteral("old.wpml"));
    QCOMPARE(links.type(), int(ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES));
    // For this type the member language carries the name of the page whose links are to go, not a
    // language.
    QCOMPARE(links.language, QStringLiteral("old.wpml"));

    ResourceReferenceOperation pages;
    pages.initRetrieveAllInternalPages();
    QCOMPARE(pages.type(), int(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES));
}

// The inputs set up here are an index, flags, an owner name and a target, and a reset drops them.
// The matched flag and the results survive, so whoever reuses an operation must clear the flag, as
// visitPage does.
void TestResourceReferenceOperation::resetClearsInputsButKeepsResults()
{
    FileReference target(QStringLiteral("a"));
    ResourceReferenceOperation operation;
    operation.initRemoveReference(&target);
    operation.initFontGlyphIndexing();
    operation.collectHits = true;
    operation.setFlags(5);
    operation.setOwnerName(QStringLiteral("p"));
    operation.setMatched(true);
    operation.addResult(QStringLiteral("kept"));
    QVERIFY(operation.firstFlag());

    // Takes the type whose target was set above, so that a target left behind would still take
    // effect in the check at the end.
    operation.reset(ResourceReferenceOperation::REMOVE_RESOURCE_REFERENCE);
    QVERIFY(!operation.fontGlyphIndex);
    QVERIFY(!operation.collectHits);
    QCOMPARE(operation.flags(), 0);
    QVERIFY(operation.ownerName().isEmpty());
    QVERIFY(operation.hasMatched());
    QCOMPARE(operation.results(), QStringList{QStringLiteral("kept")});

    // The target went with the reset: nothing is removed any more.
    FileReference reference(QStringLiteral("a"));
    // Has the same name as the former target. Had the reset kept the pointer, this visit would
    // empty the name.
    operation.visitReference(reference, QStringLiteral("p"));
    QCOMPARE(reference.fileName(), QStringLiteral("a"));
}

void TestResourceReferenceOperation::retrieveAllImageNames()
{
    SiteFixture site;
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    site.run(operation);
    // Listed in the order they are met, not sorted: logo.png from home, then banner.jpg. The
    // second logo.png on contact.wpml adds nothing, and the empty image of footer is not listed.
    QCOMPARE(operation.extraResults(), (QStringList{"logo.png", "banner.jpg"}));
    QVERIFY(!operation.hasMatched());
    // Collecting names leaves the images as they were.
    QVERIFY(!site.home.image.isModified());
}

void TestResourceReferenceOperation::renameImages()
{
    SiteFixture site;
    // Passed to the operation by pointer, so the map has to live until the run is over.
    const QMap<QString, QString> renames{{QStringLiteral("logo.png"), QStringLiteral("logo_1.png")}};
    ResourceReferenceOperation operation(&renames, ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    site.run(operation);
    QCOMPARE(site.home.image.imageName(), QStringLiteral("logo_1.png"));
    QVERIFY(site.home.image.isModified());
    QCOMPARE(site.contact.image.imageName(), QStringLiteral("logo_1.png"));
    QCOMPARE(site.banner.published.reference(), QStringLiteral("logo_1.png"));
    // Not in the map: unchanged.
    QCOMPARE(site.banner.image.imageName(), QStringLiteral("banner.jpg"));
    QVERIFY(!site.banner.image.isModified());
    // The image on contact.wpml, the last page visited, was renamed, and still the flag is down: a
    // rename shows in isModified of the image and not in the operation.
    QVERIFY(!operation.hasMatched());
}

// A target is compared by kind and name together. Here logo.png is looked for first as an image,
// then as a file, and index.wpml as a page.
void TestResourceReferenceOperation::findOwnersOfATarget()
{
    SiteFixture site;
    ImageResource target(QStringLiteral("logo.png"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    operation.setTarget(&target);
    site.run(operation);
    // Sorted by name, although index.wpml was visited first.
    QCOMPARE(operation.results(), (QStringList{"contact.wpml", "index.wpml"}));

    // A file named like the image is another kind of reference.
    FileReference file(QStringLiteral("logo.png"));
    ResourceReferenceOperation byFile(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    byFile.setTarget(&file);
    site.run(byFile);
    QVERIFY(byFile.results().isEmpty());

    // A target page is found through the page names components hold.
    PageReference page(QStringLiteral("index.wpml"));
    ResourceReferenceOperation byPage(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    byPage.setTarget(&page);
    site.run(byPage);
    // Just footer holds this page name, and footer is on contact.wpml; index.wpml does not refer
    // to itself.
    QCOMPARE(byPage.results(), QStringList{QStringLiteral("contact.wpml")});
}

void TestResourceReferenceOperation::findOwnersCollectsHits()
{
    SiteFixture site;
    FileReference target(QStringLiteral("plan.pdf"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    operation.setTarget(&target);
    // Off by default, so it has to be switched on before the run. The result names are gathered
    // either way.
    operation.collectHits = true;
    site.run(operation);
    // Of the four components home alone holds plan.pdf, so one hit is expected.
    QCOMPARE(operation.hits.size(), 1);
    const ResourceReferenceHit hit = operation.hits.first();
    QCOMPARE(hit.ownerName, QStringLiteral("index.wpml"));
    // Kind 0 is a hit made while an element was being visited, and it carries the class name and
    // size of that element.
    QCOMPARE(hit.kind, 0);
    QCOMPARE(hit.elementClassName, QStringLiteral("RefHoldingComponent"));
    QCOMPARE(hit.elementWidth, 120);
    QCOMPARE(hit.elementHeight, 40);

    ResourceReferenceOperation outside(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    outside.collectHits = true;
    // Added without a current element: the hit gets kind 1, an empty class name and a width of -1,
    // so a reader must not take the size as given.
    outside.addResult(QStringLiteral("p.wpml"));
    QCOMPARE(outside.hits.first().kind, 1);
    QVERIFY(outside.hits.first().elementClassName.isEmpty());
    QCOMPARE(outside.hits.first().elementWidth, -1);
}

void TestResourceReferenceOperation::findOwnersOfAnEmptyName()
{
    SiteFixture site;
    // Has no name. An empty target is not turned away but matches empty references: banner on
    // index.wpml, footer on contact.wpml.
    FileReference target;
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    operation.setTarget(&target);
    site.run(operation);
    // Both pages hold a component without a file.
    QCOMPARE(operation.results(), (QStringList{"contact.wpml", "index.wpml"}));
}

void TestResourceReferenceOperation::resetAllIds()
{
    SiteFixture site;
    // The fixture stamps just the images, so the file needs a known id of its own here to show the
    // renewal.
    site.home.file.setModificationId(QStringLiteral("file-mod"));
    site.home.file.setPublishedId(QStringLiteral("plan.pdf"));
    ModificationStamp stamp;
    stamp.setModificationId(QStringLiteral("stamp"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    // Visited before the run, whose first page clears the matched flag again. The flag checked
    // below therefore comes from contact.wpml and not from this stamp.
    operation.visitStamp(stamp);
    site.run(operation);

    QVERIFY(stamp.modificationId() != QLatin1String("stamp"));
    QVERIFY(operation.hasMatched());
    QVERIFY(site.home.file.modificationId() != QLatin1String("file-mod"));
    QVERIFY(!site.home.file.modificationId().isEmpty());
    // The modification id is renewed while the published id stays, so the link to what was
    // published is kept.
    QCOMPARE(site.home.file.publishedId(), QStringLiteral("plan.pdf"));
    QVERIFY(site.home.image.modificationId() != QLatin1String("img-mod"));
    QCOMPARE(site.home.image.publishedId(), QStringLiteral("logo.png"));
    QVERIFY(site.footer.file.publishedId().isEmpty());
    // Footer holds a file without a name, and even that gets a new modification id; its published
    // id stays empty.
    QVERIFY(!site.footer.file.modificationId().isEmpty());
    // Renewing the id does not mark the reference as modified, unlike renaming or removing it.
    QVERIFY(!site.home.file.isModified());
    QVERIFY(operation.pageResult(QStringLiteral("contact.wpml")));

    ModificationStamp untouched;
    untouched.setModificationId(QStringLiteral("keep"));
    // Any other type must leave stamps alone; a type that just collects image names stands for
    // them here.
    ResourceReferenceOperation other(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    other.visitStamp(untouched);
    QCOMPARE(untouched.modificationId(), QStringLiteral("keep"));
}

// The narrower reset renews images and publication records and passes over files, whose id
// "file-mod" has to come through unchanged.
void TestResourceReferenceOperation::resetImageIds()
{
    SiteFixture site;
    site.banner.published.setPublishedId(QStringLiteral("logo-pub.png"));
    // Read before the run because the fixture gives the record no known id to compare with.
    const QString publicationId = site.banner.published.modificationId();
    site.home.file.setModificationId(QStringLiteral("file-mod"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RESET_ALL_IMAGES_ID_MODIFICATION);
    site.run(operation);
    QVERIFY(operation.hasMatched());
    QVERIFY(site.home.image.modificationId() != QLatin1String("img-mod"));
    QCOMPARE(site.home.image.publishedId(), QStringLiteral("logo.png"));
    QVERIFY(site.banner.published.modificationId() != publicationId);
    // A publication record loses its published id in this reset, while a plain image, checked
    // above, keeps it.
    QVERIFY(site.banner.published.publishedId().isEmpty());
    QCOMPARE(site.home.file.modificationId(), QStringLiteral("file-mod"));
}

void TestResourceReferenceOperation::retrieveInternalPages()
{
    SiteFixture site;
    ResourceReferenceOperation operation;
    operation.initRetrieveAllInternalPages();
    // Carries no name, so the owner about.wpml is reported in its place. The named reference below
    // is reported as home.wpml, although its owner is about.wpml too.
    PageReference own;
    operation.visitPageReference(own, QStringLiteral("about.wpml"));
    PageReference named(QStringLiteral("home.wpml"));
    operation.visitPageReference(named, QStringLiteral("about.wpml"));
    site.run(operation);
    // The first and third come from the two direct visits, contact.wpml from the link held by home
    // and index.wpml from the one held by footer.
    QCOMPARE(operation.results(), (QStringList{"about.wpml", "contact.wpml", "home.wpml", "index.wpml"}));
}

// Home links to contact.wpml and footer to index.wpml. With index.wpml as the page to remove, "all
// links" empties both and "links to one page" empties that of footer alone.
void TestResourceReferenceOperation::pageNameRemoval_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("homeLink");
    QTest::addColumn<QString>("footerLink");
    QTest::newRow("all links") << int(ResourceReferenceOperation::REMOVE_ALL_INTERNAL_LINKS) << QString() << QString();
    QTest::newRow("links to one page") << int(ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES)
                                       << QStringLiteral("contact.wpml") << QString();
    QTest::newRow("other kind") << int(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF)
                                << QStringLiteral("contact.wpml") << QStringLiteral("index.wpml");
}

void TestResourceReferenceOperation::pageNameRemoval()
{
    QFETCH(int, type);
    QFETCH(QString, homeLink);
    QFETCH(QString, footerLink);
    SiteFixture site;
    ResourceReferenceOperation operation(type);
    // Set for every row, though the row "links to one page" is the one that depends on it.
    operation.language = QStringLiteral("index.wpml");
    site.run(operation);
    QCOMPARE(site.home.linkedPage, homeLink);
    QCOMPARE(site.footer.linkedPage, footerLink);
    // The holder marks its own change.
    QVERIFY(!operation.hasMatched());
    QCOMPARE(site.home.file.fileName(), QStringLiteral("plan.pdf"));
}

void TestResourceReferenceOperation::replaceReference()
{
    SiteFixture site;
    ImageResource target(QStringLiteral("logo.png"));
    ImageResource replacement(QStringLiteral("logo-new.png"));
    ResourceReferenceOperation operation;
    // Both references are passed by pointer and have to outlive the run.
    operation.initReplaceReference(&target, &replacement);
    site.run(operation);
    QCOMPARE(site.home.image.imageName(), QStringLiteral("logo-new.png"));
    QCOMPARE(site.contact.image.imageName(), QStringLiteral("logo-new.png"));
    QCOMPARE(site.banner.image.imageName(), QStringLiteral("banner.jpg"));
    // Asked through pageResult, since hasMatched now holds the outcome of contact.wpml.
    bool matched = false;
    QVERIFY(operation.pageResult(QStringLiteral("index.wpml"), &matched));
    QVERIFY(matched);

    // A new fixture is needed because the run above has already renamed the images of the first.
    SiteFixture untouched;
    ResourceReferenceOperation withoutReplacement(ResourceReferenceOperation::REPLACE_RESOURCE_REFERENCE);
    withoutReplacement.setTarget(&target);
    untouched.run(withoutReplacement);
    QCOMPARE(untouched.home.image.imageName(), QStringLiteral("logo.png"));
    // The last page does hold logo.png, so the target was met there; without a replacement it is
    // neither changed nor counted as a match.
    QVERIFY(!withoutReplacement.hasMatched());
}

void TestResourceReferenceOperation::removeReference()
{
    SiteFixture site;
    // Held by contact alone, so the two pages must end with different results.
    FileReference target(QStringLiteral("map.pdf"));
    ResourceReferenceOperation operation;
    operation.initRemoveReference(&target);
    site.run(operation);
    QVERIFY(site.contact.file.fileName().isEmpty());
    QVERIFY(site.contact.file.isModified());
    QCOMPARE(site.home.file.fileName(), QStringLiteral("plan.pdf"));
    // Set to the opposite of what each query should give: true before index.wpml, which writes
    // false, and that false then serves as the opposite for contact.wpml.
    bool matched = true;
    QVERIFY(operation.pageResult(QStringLiteral("index.wpml"), &matched));
    QVERIFY(!matched);
    QVERIFY(operation.pageResult(QStringLiteral("contact.wpml"), &matched));
    QVERIFY(matched);
}

namespace {

// Anchor and opening are filled in so that a test can see what a removal leaves behind besides the
// type and address.
HyperLink makeReferenceLink(int type, const QString &url)
{
    HyperLink link;
    link.setTypeValue(type);
    link.setUrl(url);
    link.setAnchor(QStringLiteral("top"));
    link.setOpening(1);
    return link;
}

} // namespace

// "changed" is the return value of visitHyperLink and "matched" the flag of the operation, and
// they do differ: in "11 file" the link is emptied and the flag raised, yet the return value is
// false. Callers cannot read one for the other.
void TestResourceReferenceOperation::visitHyperLink_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<int>("linkTypeAfter");
    QTest::addColumn<QString>("urlAfter");
    QTest::addColumn<QString>("anchorAfter");
    QTest::addColumn<QStringList>("results");
    using Op = ResourceReferenceOperation;
    const int page = HyperLink::PageLink;
    const int file = HyperLink::FileLink;
    const int web = HyperLink::WebLink;
    const QString top = QStringLiteral("top");
    // The spaces are deliberate input: the address must be recognised and reported as contact.wpml
    // without them.
    const QString p = QStringLiteral(" contact.wpml ");
    const QString f = QStringLiteral("plan.pdf");
    const QStringList none;
    QTest::newRow("9 page") << int(Op::RETRIEVE_ALL_INTERNAL_PAGES) << page << p << false << false << page << p << top
                            << QStringList{"contact.wpml"};
    // An empty page address is not reported, whereas "10 empty file" below expects an empty string
    // in the results.
    QTest::newRow("9 empty page") << int(Op::RETRIEVE_ALL_INTERNAL_PAGES) << page << QString() << false << false
                                  << page << QString() << top << none;
    QTest::newRow("9 file") << int(Op::RETRIEVE_ALL_INTERNAL_PAGES) << file << f << false << false << file << f << top
                            << none;
    QTest::newRow("10 file") << int(Op::RETRIEVE_INTERNAL_FILES) << file << f << false << false << file << f << top
                             << QStringList{f};
    QTest::newRow("10 empty file") << int(Op::RETRIEVE_INTERNAL_FILES) << file << QString() << false << false << file
                                   << QString() << top << QStringList{QString()};
    QTest::newRow("10 page") << int(Op::RETRIEVE_INTERNAL_FILES) << page << p << false << false << page << p << top
                             << none;
    // A removed link has type 0 and no address left; the anchor "top" stays.
    QTest::newRow("11 page") << int(Op::REMOVE_ALL_INTERNAL_LINKS) << page << p << true << true << 0 << QString() << top
                             << none;
    QTest::newRow("11 empty page") << int(Op::REMOVE_ALL_INTERNAL_LINKS) << page << QString() << false << false << page
                                   << QString() << top << none;
    QTest::newRow("11 file") << int(Op::REMOVE_ALL_INTERNAL_LINKS) << file << f << false << true << 0 << QString() << top
                             << none;
    // The flag goes up although there was no address to remove, and the link keeps its type.
    QTest::newRow("11 empty file") << int(Op::REMOVE_ALL_INTERNAL_LINKS) << file << QString() << false << true << file
                                   << QString() << top << none;
    QTest::newRow("11 web") << int(Op::REMOVE_ALL_INTERNAL_LINKS) << web << QStringLiteral("http://x") << false << false
                            << web << QStringLiteral("http://x") << top << none;
    QTest::newRow("12 that page") << int(Op::REMOVE_LINK_INTERNAL_PAGES) << page << p << true << true << 0 << QString()
                                  << top << none;
    QTest::newRow("12 other page") << int(Op::REMOVE_LINK_INTERNAL_PAGES) << page << QStringLiteral("index.wpml")
                                   << false << false << page << QStringLiteral("index.wpml") << top << none;
    // The name fits but the kind does not: a file link to contact.wpml is not a link to that page.
    QTest::newRow("12 file of that name") << int(Op::REMOVE_LINK_INTERNAL_PAGES) << file << p << false << false << file
                                          << p << top << none;
    // The one type in this table that clears the anchor as well.
    QTest::newRow("13 file") << int(Op::REMOVE_REF_LINK_INTERNAL_FILES) << file << f << true << true << 0 << QString()
                             << QString() << none;
    QTest::newRow("13 page") << int(Op::REMOVE_REF_LINK_INTERNAL_FILES) << page << p << false << false << page << p
                             << top << none;
    // Goes by the target plan.pdf and not by the member language, so x.pdf in the next row is left
    // alone.
    QTest::newRow("15 file") << int(Op::REMOVE_RESOURCE_REFERENCE) << file << f << false << true << 0 << QString() << top
                             << none;
    QTest::newRow("15 other file") << int(Op::REMOVE_RESOURCE_REFERENCE) << file << QStringLiteral("x.pdf") << false
                                   << false << file << QStringLiteral("x.pdf") << top << none;
    QTest::newRow("6 leaves links") << int(Op::RESET_ALL_ID_MODIFICATION) << file << f << false << false << file << f
                                    << top << none;
}

void TestResourceReferenceOperation::visitHyperLink()
{
    QFETCH(int, type);
    QFETCH(int, linkType);
    QFETCH(QString, url);
    QFETCH(bool, changed);
    QFETCH(bool, matched);
    QFETCH(int, linkTypeAfter);
    QFETCH(QString, urlAfter);
    QFETCH(QString, anchorAfter);
    QFETCH(QStringList, results);

    FileReference target(QStringLiteral("plan.pdf"));
    ResourceReferenceOperation operation(type);
    // Language and target are both set for every row, and the type decides which counts: the rows
    // with 12 go by contact.wpml, those with 15 by plan.pdf.
    operation.language = QStringLiteral("contact.wpml");
    operation.setTarget(&target);
    HyperLink link = makeReferenceLink(linkType, url);
    QCOMPARE(operation.visitHyperLink(link, QStringLiteral("index.wpml")), changed);
    QCOMPARE(operation.hasMatched(), matched);
    QCOMPARE(link.linkType(), linkTypeAfter);
    // Both sides are trimmed, so this does not tell whether the stored address kept its outer
    // spaces.
    QCOMPARE(link.trimmedUrl(), urlAfter.trimmed());
    QCOMPARE(link.anchor(), anchorAfter);
    QCOMPARE(operation.results(), results);
}

void TestResourceReferenceOperation::findOwnersOfALink()
{
    // The trailing space here and the leading one in "same" show that addresses are compared after
    // trimming.
    HyperLink searched = makeReferenceLink(HyperLink::FileLink, QStringLiteral("plan.pdf "));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    operation.setSearchedResource(&searched);
    HyperLink same = makeReferenceLink(HyperLink::FileLink, QStringLiteral(" plan.pdf"));
    HyperLink other = makeReferenceLink(HyperLink::FileLink, QStringLiteral("map.pdf"));
    // Same address but another link type, so c.wpml must not be found.
    HyperLink web = makeReferenceLink(HyperLink::WebLink, QStringLiteral("plan.pdf"));
    QString pageName = QStringLiteral("plan.pdf");
    operation.visitHyperLink(same, QStringLiteral("a.wpml"));
    operation.visitHyperLink(other, QStringLiteral("b.wpml"));
    operation.visitHyperLink(web, QStringLiteral("c.wpml"));
    // A bare page name has no link type, so it matches the searched link by its text alone and
    // d.wpml is found.
    operation.visitPageName(pageName, QStringLiteral("d.wpml"));
    QCOMPARE(operation.results(), (QStringList{"a.wpml", "d.wpml"}));

    // Without a searched link, page links are matched against a target page.
    PageReference target(QStringLiteral("contact.wpml"));
    ResourceReferenceOperation byPage(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    // No searched link is set on this operation, so the target decides, and as it is a page, a
    // file link of the same name does not count.
    byPage.setTarget(&target);
    HyperLink toPage = makeReferenceLink(HyperLink::PageLink, QStringLiteral("contact.wpml"));
    HyperLink fileNamedLikeIt = makeReferenceLink(HyperLink::FileLink, QStringLiteral("contact.wpml"));
    byPage.visitHyperLink(toPage, QStringLiteral("a.wpml"));
    byPage.visitHyperLink(fileNamedLikeIt, QStringLiteral("b.wpml"));
    QCOMPARE(byPage.results(), QStringList{QStringLiteral("a.wpml")});
}

void TestResourceReferenceOperation::stopRequested()
{
    SiteFixture site;
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    // Asked for before the first visit: the walk over both pages still takes place, but no visit
    // adds a name.
    operation.requestStop();
    QVERIFY(operation.isStopRequested());
    site.run(operation);
    QVERIFY(operation.extraResults().isEmpty());

    ResourceReferenceOperation blog(ResourceReferenceOperation::RETRIEVE_ID_ARTICLE_BLOG);
    blog.addBlogArticleId(QStringLiteral("12"));
    blog.requestStop();
    // Comes after the stop and is ignored, while the "12" added earlier stays in the results.
    blog.addBlogArticleId(QStringLiteral("13"));
    QCOMPARE(blog.results(), QStringList{QStringLiteral("12")});
}

void TestResourceReferenceOperation::skipsHiddenComponents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("skips");
    // Runs through all the numbers that describe() has a name for, 0 to 19. Two of them, the font
    // and search indexing types, are expected to skip hidden components.
    for (int type = 0; type < 20; ++type) {
        const bool skips = type == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH
            || type == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE;
        QTest::addRow("%d", type) << type << skips;
    }
}

void TestResourceReferenceOperation::skipsHiddenComponents()
{
    QFETCH(int, type);
    QFETCH(bool, skips);
    QCOMPARE(ResourceReferenceOperation(type).skipsHiddenComponents(), skips);
}

// The page language is taken from the listing language if both the site and the page have
// languages switched on, and is empty otherwise. The cases follow each other on one operation to
// show that an earlier page leaves nothing behind.
void TestResourceReferenceOperation::marketListingTakesThePageLanguage()
{
    WebProject project;
    project.languageSettings().setMultilanguage(true);
    // Left without its own switch, so it counts as a page without languages even on a multilingual
    // site.
    WebPageData plain(&project, QStringLiteral("shop.wpml"));
    WebPageData multilingual(&project, QStringLiteral("shop2.wpml"));
    multilingual.multilanguageSupport().setEnabled(true);

    ResourceReferenceOperation operation;
    operation.initMarketItemListing(QStringLiteral("fr"));
    operation.setCurrentPage(&multilingual);
    QCOMPARE(operation.pageLanguage, QStringLiteral("fr"));
    QCOMPARE(operation.ownerName(), QStringLiteral("shop2.wpml"));
    operation.setCurrentPage(&plain);
    QVERIFY(operation.pageLanguage.isEmpty());
    // The listing language itself stays for the next page.
    QCOMPARE(operation.language, QStringLiteral("fr"));
    operation.setCurrentPage(&multilingual);
    QCOMPARE(operation.pageLanguage, QStringLiteral("fr"));
    // A page's switch counts only on a multilingual site.
    project.languageSettings().setMultilanguage(false);
    // The page is entered again because pageLanguage is a plain member worked out on entry; after
    // a change of the site setting it has to be set anew.
    operation.setCurrentPage(&multilingual);
    QVERIFY(operation.pageLanguage.isEmpty());
}

void TestResourceReferenceOperation::pageIsEnteredOncePerOperation()
{
    WebProject project;
    WebPageData page(&project, QStringLiteral("index.wpml"));
    page.publicationReference().setPageName(QStringLiteral("index.wpml"));
    page.publicationReference().commitModification();
    // Taken after the commit, so it is the id the operation finds on the page.
    const QString id = page.publicationReference().modificationId();

    ResourceReferenceOperation operation(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    // Stands for a page already being visited when this one is entered. The name has to be back in
    // place afterwards, while the owner name remains that of the inner page.
    operation.currentPageName = QStringLiteral("outer.wpml");
    page.applyOperation(&operation);
    QCOMPARE(operation.project(), &project);
    QCOMPARE(operation.ownerName(), QStringLiteral("index.wpml"));
    QCOMPARE(operation.currentPageName, QStringLiteral("outer.wpml"));
    const QString renewed = page.publicationReference().modificationId();
    QVERIFY(renewed != id);
    // This mark is what tells a later call that the page has been dealt with by this operation.
    QVERIFY(operation.visitedPages.value(QStringLiteral("index.wpml")));

    // The second call must not renew the id again; otherwise a page reached by two routes would be
    // stamped twice in one operation.
    page.applyOperation(&operation);
    QCOMPARE(page.publicationReference().modificationId(), renewed);
}

void TestResourceReferenceOperation::recordedPageResultIsReused()
{
    WebProject project;
    WebPageData page(&project, QStringLiteral("t.wtml"));
    // The name ending in .wtml makes the page a template, the case this test is about.
    QVERIFY(page.isTemplate());
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    // Recorded by hand before the page is ever entered, under the same name as the page.
    operation.recordPageResult(QStringLiteral("t.wtml"), true);
    page.applyOperation(&operation);
    // The flag is taken over from the recorded result, so the page using the template counts as
    // matched without another walk through it.
    QVERIFY(operation.hasMatched());
    // The recorded result stands in for a visit.
    QVERIFY(operation.results().isEmpty());

    // Nothing is recorded in this operation, so the page is really visited and reports its own
    // name.
    ResourceReferenceOperation fresh(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    page.applyOperation(&fresh);
    QCOMPARE(fresh.results(), QStringList{QStringLiteral("t.wtml")});
}

QUILLORA_TEST_GUILESS_MAIN(TestResourceReferenceOperation)
#include "tst_resourcereferenceoperation.moc"
