/*
 * Exercises the register that records which pages use which variant of an image and under which
 * published name. updatePage() runs over a page's images, gives them published ids and writes the
 * results back into the page's own objects, which is where the tests read them. An image name
 * leads to a list of variants, each with its transformation, ids and pages; a variant lasts as
 * long as a page uses it, and the name as long as it has a variant. Pages are updated in a chosen
 * order, because the first one to bring an image gets the plain name and later differing ones get
 * numbered names.
 */
#include "model/resources/imageresource.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/resources/resourcereferential.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QtTest>

#include <vector>

namespace {

// A page that holds nothing but images.
class ImagePage : public WebPageData
{
public:
    // Takes the images by value and moves them in, so the page owns them and the operation's
    // changes can be read from the images member afterwards.
    ImagePage(WebProject *project, const QString &fileName, std::vector<ImageResource> pageImages)
        : WebPageData(project, fileName)
        , images(std::move(pageImages))
    {
    }

    // Set the page before visiting, so that each image is handled with this page as the current
    // one. Images are passed by reference: a copy in the loop would lose the published and
    // modification ids the operation assigns.
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        operation->setCurrentPage(this);
        for (ImageResource &image : images)
            operation->visitImage(image, operation->ownerName());
    }

    std::vector<ImageResource> images;
};

// Makes an image as it is before its first publication: the commit gives it a modification id but
// no published id. The default size of -1 by -1 is also what an untouched variant has, as the text
// in describeImage() shows.
ImageResource newImage(const QString &name, const QSize &size = QSize(-1, -1))
{
    ImageResource image(name);
    ImageTransformation transformation;
    transformation.setSize(size);
    image.setTransformation(transformation);
    image.setModified(true);
    image.commitModification();
    return image;
}

// Keeps the order in which the variants are stored, which the tests compare as well.
QStringList publishedIds(const ResourceReferential &referential, const QString &imageName)
{
    QStringList ids;
    for (const ImageResourceUsage &variant : referential.variants(imageName))
        ids << variant.publishedId();
    return ids;
}

} // namespace

// Every test makes its own referential, so names used up in one do not affect the numbering in
// another.
class TestResourceReferential : public QObject
{
    Q_OBJECT

private slots:
    void equalVariantIsShared();
    void otherTransformationGetsANewName();
    void publishedImageKeepsItsId();
    void updatePageListsThePageUnderBothVariants();
    void lastPageGoneRemovesVariantAndName();
    void removeImageReportsEveryPage();
    void refreshSkipsVariantWithoutModificationId();
    void imageWithoutNameIsNotRecorded();
    void resetEmpties();
    void publishedImageName_data();
    void publishedImageName();
    void uniqueName_data();
    void uniqueName();
    void describeImage();
};

void TestResourceReferential::equalVariantIsShared()
{
    WebProject project;
    ResourceReferential referential;
    ImagePage first(&project, QStringLiteral("a.wpml"), {newImage(QStringLiteral("logo.png"), QSize(50, 50))});
    ImagePage second(&project, QStringLiteral("b.wpml"), {newImage(QStringLiteral("logo.png"), QSize(50, 50))});
    referential.updatePage(&first);
    QCOMPARE(first.images[0].publishedId(), QStringLiteral("logo.png"));

    referential.updatePage(&second);
    QCOMPARE(second.images[0].publishedId(), QStringLiteral("logo.png"));
    // newImage() gave the two images different modification ids. Equal name and transformation
    // make the second page join the existing variant, and its image takes over that variant's id.
    QCOMPARE(second.images[0].modificationId(), first.images[0].modificationId());
    for (const ImageResourceUsage &variant : referential.variants(QStringLiteral("logo.png"))) {
        // Only the published variant is of interest here; the list may also hold one whose
        // published id is still empty, as updatePageListsThePageUnderBothVariants() shows.
        if (variant.publishedId() == QLatin1String("logo.png"))
            QCOMPARE(variant.pages(), (QStringList{"a.wpml", "b.wpml"}));
    }
    // The image name is listed once for a page, however many of its variants the page stands
    // under.
    QCOMPARE(referential.pageImages(QStringLiteral("b.wpml")), QStringList{QStringLiteral("logo.png")});
}

void TestResourceReferential::otherTransformationGetsANewName()
{
    WebProject project;
    ResourceReferential referential;
    ImagePage first(&project, QStringLiteral("a.wpml"), {newImage(QStringLiteral("logo.png"), QSize(50, 50))});
    ImagePage second(&project, QStringLiteral("b.wpml"), {newImage(QStringLiteral("logo.png"), QSize(20, 20))});
    ImagePage third(&project, QStringLiteral("c.wpml"), {newImage(QStringLiteral("logo.png"), QSize(10, 10))});
    referential.updatePage(&first);
    referential.updatePage(&second);
    referential.updatePage(&third);
    QCOMPARE(first.images[0].publishedId(), QStringLiteral("logo.png"));
    // The size differs, so the variant cannot be shared and needs a file of its own. Numbers go
    // between base name and extension and start at 0: the second variant becomes logo0.png, the
    // third logo1.png.
    QCOMPARE(second.images[0].publishedId(), QStringLiteral("logo0.png"));
    QCOMPARE(third.images[0].publishedId(), QStringLiteral("logo1.png"));
    QCOMPARE(publishedIds(referential, QStringLiteral("logo.png")).count(QStringLiteral("logo0.png")), 1);
}

void TestResourceReferential::publishedImageKeepsItsId()
{
    WebProject project;
    ResourceReferential referential;
    ImageResource image = newImage(QStringLiteral("logo.png"));
    image.setPublishedId(QStringLiteral("old-name.png"));
    // An image that already has a published id is left alone: it gets no new name and is not
    // recorded either, so the referential still knows nothing of logo.png.
    referential.generateImageId(QStringLiteral("a.wpml"), &image);
    QCOMPARE(image.publishedId(), QStringLiteral("old-name.png"));
    QVERIFY(!referential.containsImage(QStringLiteral("logo.png")));
}

void TestResourceReferential::updatePageListsThePageUnderBothVariants()
{
    WebProject project;
    ResourceReferential referential;
    ImagePage page(&project, QStringLiteral("a.wpml"), {newImage(QStringLiteral("photo.jpg"))});
    // Leaves the choice between the two formats open, to be settled from the image's own
    // extension.
    page.images[0].setPreferredFormat(QStringLiteral("JPG_PNG"));
    referential.updatePage(&page);
    // The image's own publish format is resolved before naming: JPEG gives ".jpg".
    QCOMPARE(page.images[0].publishedId(), QStringLiteral("photo.jpg"));
    const ResourceReferential::Variants variants = referential.variants(QStringLiteral("photo.jpg"));
    // A single update leaves two entries: the image as it was found, without a published id, and
    // the image as it was named. The page is listed under both until it is updated again.
    QCOMPARE(variants.size(), 2);
    QCOMPARE(variants[0].publishedId(), QString());
    QCOMPARE(variants[1].publishedId(), QStringLiteral("photo.jpg"));
    QCOMPARE(variants[1].preferredFormat(), QStringLiteral("JPEG"));
    QCOMPARE(variants[0].pages(), QStringList{QStringLiteral("a.wpml")});
    QCOMPARE(variants[1].pages(), QStringList{QStringLiteral("a.wpml")});

    // Saved again: the page now only uses the published variant.
    referential.updatePage(&page);
    // The image now arrives with its published id and matches the second entry. The first one
    // loses its only page and is removed.
    QCOMPARE(publishedIds(referential, QStringLiteral("photo.jpg")), QStringList{QStringLiteral("photo.jpg")});
    QCOMPARE(page.images[0].publishedId(), QStringLiteral("photo.jpg"));
}

void TestResourceReferential::lastPageGoneRemovesVariantAndName()
{
    WebProject project;
    ResourceReferential referential;
    ImagePage first(&project, QStringLiteral("a.wpml"), {newImage(QStringLiteral("logo.png"))});
    ImagePage second(&project, QStringLiteral("b.wpml"),
                     {newImage(QStringLiteral("logo.png"), QSize(5, 5)), newImage(QStringLiteral("x.gif"))});
    referential.updatePage(&first);
    // Each page is updated twice so that the entries without a published id are gone, which leaves
    // exactly the two named variants to compare.
    referential.updatePage(&first);
    referential.updatePage(&second);
    referential.updatePage(&second);
    QCOMPARE(publishedIds(referential, QStringLiteral("logo.png")), (QStringList{"logo.png", "logo0.png"}));

    // The page takes its variant logo0.png with it. The name logo.png remains because the other
    // page still uses a variant, while x.gif had no other page and disappears completely.
    referential.removePage(QStringLiteral("b.wpml"));
    QCOMPARE(publishedIds(referential, QStringLiteral("logo.png")), QStringList{QStringLiteral("logo.png")});
    QVERIFY(!referential.containsImage(QStringLiteral("x.gif")));
    referential.removePage(QStringLiteral("a.wpml"));
    QVERIFY(!referential.containsImage(QStringLiteral("logo.png")));
    // A page that was never recorded is accepted and simply has nothing to remove.
    referential.removePage(QStringLiteral("unknown.wpml"));
}

void TestResourceReferential::removeImageReportsEveryPage()
{
    WebProject project;
    ResourceReferential referential;
    ImagePage first(&project, QStringLiteral("a.wpml"), {newImage(QStringLiteral("logo.png"))});
    ImagePage second(&project, QStringLiteral("b.wpml"), {newImage(QStringLiteral("other.png"))});
    referential.collectPage(&first);
    referential.collectPage(&second);
    QHash<QString, bool> pages;
    referential.removeImage(QStringLiteral("logo.png"), &pages);
    // The report covers all recorded pages, not just the users of the removed image: b.wpml holds
    // only other.png and is listed too.
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages.contains(QStringLiteral("a.wpml")));
    QVERIFY(pages.contains(QStringLiteral("b.wpml")));
    QVERIFY(!referential.containsImage(QStringLiteral("logo.png")));
    // Removal works in both directions: the image also disappears from the list kept for its page.
    QVERIFY(referential.pageImages(QStringLiteral("a.wpml")).isEmpty());
    // The page report is optional, so null is allowed when the caller does not need it.
    referential.removeImage(QStringLiteral("other.png"), nullptr);
    QVERIFY(!referential.containsImage(QStringLiteral("other.png")));
}

void TestResourceReferential::refreshSkipsVariantWithoutModificationId()
{
    ResourceReferential referential;
    // Has a published id but no modification id, so it cannot say which state of the image was
    // published.
    ImageResourceUsage empty;
    empty.setImageName(QStringLiteral("a.png"));
    empty.setPublishedId(QStringLiteral("a.png"));
    empty.addPage(QStringLiteral("old.wpml"));
    referential.addVariant(QStringLiteral("a.png"), empty);

    ImageResource image(QStringLiteral("a.png"));
    image.setPublishedId(QStringLiteral("a.png"));
    image.setModificationId(QStringLiteral("m"));
    // The published ids match, yet the incomplete variant is passed over. The image is recorded as
    // a second variant and keeps its own id "m" instead of being given an empty one.
    referential.refreshImageRef(QStringLiteral("p.wpml"), &image);
    QCOMPARE(referential.variants(QStringLiteral("a.png")).size(), 2);
    QCOMPARE(image.modificationId(), QStringLiteral("m"));

    // A page with the same published id joins the variant that has an id.
    ImageResource later(QStringLiteral("a.png"));
    later.setPublishedId(QStringLiteral("a.png"));
    later.setModificationId(QStringLiteral("other"));
    referential.refreshImageRef(QStringLiteral("q.wpml"), &later);
    // The recorded variant wins over the arriving image: "other" is replaced by "m", and the page
    // is added to the variant at index 1.
    QCOMPARE(later.modificationId(), QStringLiteral("m"));
    QCOMPARE(referential.variants(QStringLiteral("a.png")).at(1).pages(), (QStringList{"p.wpml", "q.wpml"}));
}

void TestResourceReferential::imageWithoutNameIsNotRecorded()
{
    ResourceReferential referential;
    ImageResource image;
    // Without a name there is nothing to file the image under, so both calls leave the referential
    // and the image unchanged.
    referential.refreshImageRef(QStringLiteral("p.wpml"), &image);
    referential.generateImageId(QStringLiteral("p.wpml"), &image);
    QVERIFY(referential.pageImages(QStringLiteral("p.wpml")).isEmpty());
    QVERIFY(image.publishedId().isEmpty());
    QVERIFY(referential.dumpText().isEmpty());
}

void TestResourceReferential::resetEmpties()
{
    WebProject project;
    ResourceReferential referential;
    ImagePage page(&project, QStringLiteral("a.wpml"), {newImage(QStringLiteral("logo.png"))});
    referential.updatePage(&page);
    referential.reset(&project, false);
    QVERIFY(!referential.containsImage(QStringLiteral("logo.png")));
    // Both directions have to be emptied, images to variants and pages to images; a leftover in
    // either would name something the other no longer knows.
    QVERIFY(referential.pageImages(QStringLiteral("a.wpml")).isEmpty());
}

void TestResourceReferential::publishedImageName_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // JPG_PNG decides by the extension: .jpg gives the JPEG side, while .GIF and .tiff give png.
    QTest::newRow("gif as png") << QStringLiteral("logo.GIF") << QStringLiteral("JPG_PNG") << QStringLiteral("logo.png");
    // The extension depends on how the format was reached: a plain JPEG gives .jpg, whereas
    // JPG_PNG on the same photo.jpg gives .jpeg in the next row. updatePage() settles the format
    // first and so ends with .jpg.
    QTest::newRow("jpeg format") << QStringLiteral("photo.jpg") << QStringLiteral("JPEG") << QStringLiteral("photo.jpg");
    QTest::newRow("jpg by extension") << QStringLiteral("photo.jpg") << QStringLiteral("JPG_PNG") << QStringLiteral("photo.jpeg");
    QTest::newRow("other extension") << QStringLiteral("scan.tiff") << QStringLiteral("JPG_PNG") << QStringLiteral("scan.png");
    // Without a format the image keeps the extension it has.
    QTest::newRow("own extension") << QStringLiteral("scan.tiff") << QString() << QStringLiteral("scan.tiff");
    QTest::newRow("png format") << QStringLiteral("a.bmp") << QStringLiteral("PNG") << QStringLiteral("a.png");
    QTest::newRow("in use") << QStringLiteral("used.png") << QString() << QStringLiteral("used0.png");
}

void TestResourceReferential::publishedImageName()
{
    QFETCH(QString, image);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    ResourceReferential referential;
    ImageResourceUsage used;
    // The taken name belongs to a variant of a different image. Published names must be unique
    // over all images, so used.png still has to become used0.png.
    used.setImageName(QStringLiteral("elsewhere.png"));
    used.setPublishedId(QStringLiteral("used.png"));
    used.addPage(QStringLiteral("p.wpml"));
    referential.addVariant(QStringLiteral("elsewhere.png"), used);
    QCOMPARE(referential.publishedImageName(image, format), expected);
}

void TestResourceReferential::uniqueName_data()
{
    QTest::addColumn<QStringList>("inUse");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");
    // Only the part after the last dot counts as the extension, so the base here is "a.b". A free
    // name comes back unchanged.
    QTest::newRow("free") << QStringList() << QStringLiteral("a.b.png") << QString() << QStringLiteral("a.b.png");
    QTest::newRow("new extension") << QStringList() << QStringLiteral("a.png") << QStringLiteral("jpg")
                                   << QStringLiteral("a.jpg");
    // Numbers are tried upwards from 0: a.png is taken, a0.png is taken, so a1.png is the result.
    QTest::newRow("numbered") << QStringList{"a.png", "a0.png"} << QStringLiteral("a.png") << QString()
                              << QStringLiteral("a1.png");
    // Without a dot the base name is empty and the result is the number alone, even though nothing
    // is in use yet. The next row shows that a given extension is not added either, and that a
    // taken "0" leads to "1".
    QTest::newRow("no dot") << QStringList() << QStringLiteral("readme") << QString() << QStringLiteral("0");
    QTest::newRow("no dot, in use") << QStringList{"0"} << QStringLiteral("readme") << QStringLiteral("png")
                                    << QStringLiteral("1");
}

void TestResourceReferential::uniqueName()
{
    QFETCH(QStringList, inUse);
    QFETCH(QString, fileName);
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    QCOMPARE(ResourceReferential::uniqueName(inUse, fileName, extension), expected);
}

void TestResourceReferential::describeImage()
{
    ImageResourceUsage variant;
    variant.setPublishedId(QStringLiteral("a.png"));
    variant.setModificationId(QStringLiteral("m"));
    variant.addPage(QStringLiteral("p.wpml"));
    // The comparison is exact, including the spaces before the line breaks. The size was never
    // set, so it appears as -1x-1.
    QCOMPARE(ResourceReferential::describeImage(QStringLiteral("a.png"), {variant}),
             QStringLiteral("####a.png-----------------------------\n"
                            "pub=\"a.png\" modif=\"m\"\ntransformation=(-1x-1) \n@pages=p.wpml \n"
                            "----------------------\n"));
}

QUILLORA_TEST_GUILESS_MAIN(TestResourceReferential)
#include "tst_resourcereferential.moc"
