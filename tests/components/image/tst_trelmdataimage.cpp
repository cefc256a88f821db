/*
 * Checks the stored record of an image component: its defaults, its XML form, the box left for the
 * picture, the pictures and pages it reports, and copying. Records are filled directly through
 * their fields and then asked questions or written to XML and read back. The lightbox tests send a
 * reference operation over the record; with a project set, that pass also derives the enlarged
 * picture from the main picture and the project's size limit, so collecting names can change the
 * record. The tests need no page view and no event loop.
 */
#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"
#include "core/values/dropshadowvalue.h"

#include <QtTest>

#include <memory>

// The slots share no member state: a test builds its own records, so the order of running does not
// matter. A slot ending in _data supplies the rows for the slot of the same name, which then runs
// once per row.
class TestTrelmDataImage : public QObject
{
    Q_OBJECT

private slots:
    void newRecord();
    void rolloverOnlyCountsAsContent();
    void createdByClassName();
    void writesElementsInOrder();
    void roundTrip();
    void olderEffect_data();
    void olderEffect();
    void reflectionSuppressesDecoration();
    void contentRect_data();
    void contentRect();
    void lightboxPictureFollowsMainPictureAndSiteSize();
    void lightboxWithoutMainPictureIsInactive();
    void operationWithoutProjectDerivesNothing();
    void collectedNames_data();
    void collectedNames();
    void copyFromNullKeepsRecord();
    void copyIsExactTwin();
    void languageRecord();
};

namespace {

// A record with the lightbox on and both a main and a roll-over picture named. The roll-over name
// is there on purpose: it shows whether the lightbox keeps it out of the collected names.
std::unique_ptr<TrelmDataImage> lightboxImage()
{
    auto data = std::make_unique<TrelmDataImage>();
    data->use_fancybox = true;
    data->roll_over.setImage(QStringLiteral("sea.jpg"));
    data->roll_over.setRolloverImage(QStringLiteral("sea_over.jpg"));
    return data;
}

// Runs one collecting pass and returns the picture names from extraResults(); page addresses, by
// contrast, arrive in results(). The record is taken by non-const reference because the pass may
// fill in its lightbox picture when a project is set.
QStringList retrievedImages(TrelmDataImage &data, WebProject *project)
{
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    operation.setProject(project);
    data.applyOperation(&operation);
    return operation.extraResults();
}

} // namespace

// Pins the state a record has before anything is set: a box of 100 x 100 that keeps its
// proportions, full opacity, and a link whose type is NoLink and whose opening is -1, not 0.
void TestTrelmDataImage::newRecord()
{
    TrelmDataImage data;
    QCOMPARE(data.geometry.size, QSize(100, 100));
    QVERIFY(data.geometry.kp_ratio);
    QVERIFY(!data.hasContent());
    QVERIFY(!data.hasImage());
    QVERIFY(!data.isFancyboxActive());
    QVERIFY(!data.isRolloverActive());
    QVERIFY(!data.isEmbeddedObject());
    QCOMPARE(data.roll_over.opacity(), 100);
    QCOMPARE(data.link.linkType(), int(HyperLink::NoLink));
    QCOMPARE(data.link.opening(), -1);
}

// hasContent() and hasImage() differ here: a roll-over picture alone is content, yet it does not
// stand in for the main picture.
void TestTrelmDataImage::rolloverOnlyCountsAsContent()
{
    TrelmDataImage data;
    data.roll_over.setRolloverImage(QStringLiteral("over.png"));
    QVERIFY(data.hasContent());
    QVERIFY(!data.hasImage());
    QVERIFY(data.isRolloverActive());
}

// Records can be made from a class name held as text, which depends on both classes being known to
// XmlMapping under exactly these names.
void TestTrelmDataImage::createdByClassName()
{
    const std::unique_ptr<XmlMapping> object =
        XmlMapping::createByClassName(QStringLiteral("TrelmDataImage"));
    // The cast checks the real type and also fails on a null object, and QVERIFY then leaves the
    // slot before className() is called on it.
    QVERIFY(dynamic_cast<TrelmDataImage *>(object.get()));
    QCOMPARE(object->className(), QStringLiteral("TrelmDataImage"));
    const std::unique_ptr<XmlMapping> language =
        XmlMapping::createByClassName(QStringLiteral("TrelmLanguageDataImage"));
    QVERIFY(dynamic_cast<TrelmLanguageDataImage *>(language.get()));
    // The icon the editor shows for the class.
    QCOMPARE(QImage(QStringLiteral(":/icones_components/TrelmDataImage.png")).size(), QSize(32, 32));
}

// The whole list is compared, so an added, missing or moved element fails the test, not just a
// wrong name.
void TestTrelmDataImage::writesElementsInOrder()
{
    TrelmDataImage data;
    const QDomElement root = XmlTestUtils::parseRoot(data.toXmlString(QStringLiteral("dump"), true));
    // The lightbox picture is written although the lightbox is off; the
    // older effect key never is.
    QCOMPARE(XmlTestUtils::childNames(root),
             QStringList({"geometry", "lang_datas", "background", "has_reflexion", "crop_enabled",
                          "use_fancybox", "fancybox_big_img", "fancybox_index", "fancybox_grouped",
                          "fancybox_group_id", "link", "roll_over", "unid", "hidden_langs",
                          "text_vector"}));
}

// Sets fields of different kinds (flags, number, text, link, nested records, a language record)
// and reads them back into a fresh record.
void TestTrelmDataImage::roundTrip()
{
    TrelmDataImage data;
    data.has_reflexion = true;
    data.crop_enabled = true;
    data.use_fancybox = true;
    data.fancybox_grouped = true;
    data.fancybox_index = 7;
    data.fancybox_group_id = QStringLiteral("beach");
    data.link.setWebUrl(QStringLiteral("https://example.org/"));
    data.roll_over.setImage(QStringLiteral("a.png"));
    data.roll_over.setOpacity(40);
    data.background.border_size = 6;
    data.languageData(QStringLiteral("fr"))->tooltip = QStringLiteral("Bonjour");

    TrelmDataImage read;
    QVERIFY(read.fromXmlString(data.toXmlString(QStringLiteral("dump"), true),
                               QStringLiteral("dump")));
    QVERIFY(read.isEqual(data));
    // Compared directly as well, so that losing the group id or the language record is noticed
    // even if isEqual() did not look at them.
    QCOMPARE(read.fancybox_group_id, QStringLiteral("beach"));
    QCOMPARE(read.languageData(QStringLiteral("fr"))->tooltip, QStringLiteral("Bonjour"));
}

// The older key held one number for the effect: 2 becomes the reflection flag, 1 the enabled
// shadow, and 3 or an empty value leaves both off.
void TestTrelmDataImage::olderEffect_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<bool>("reflection");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("2: reflection") << "2" << true << false;
    QTest::newRow("1: shadow") << "1" << false << true;
    QTest::newRow("3: nothing") << "3" << false << false;
    QTest::newRow("empty: nothing") << "" << false << false;
}

// Builds an older dump by writing a current record and inserting the older element in front of the
// link, then reads it. The conversion goes one way: the value ends up in the reflection flag or
// the shadow, and writing again leaves the older element out.
void TestTrelmDataImage::olderEffect()
{
    QFETCH(QString, effect);
    QFETCH(bool, reflection);
    QFETCH(bool, shadow);
    TrelmDataImage written;
    QString xml = written.toXmlString(QStringLiteral("dump"), false);
    // Placed where older files have it, after the group id.
    xml.replace(QStringLiteral("<link"),
                QStringLiteral("<type_effect val=\"%1\"/><link").arg(effect));
    TrelmDataImage data;
    QVERIFY(data.fromXmlString(xml, QStringLiteral("dump")));
    QCOMPARE(data.has_reflexion, reflection);
    QCOMPARE(data.background.shadow().mEnabled, shadow);
    QVERIFY(!data.toXmlString(QStringLiteral("dump"), false).contains(QLatin1String("type_effect")));
}

// The reflection overrides border, shadow, corners and roll-over when they are asked for, but does
// not erase them. With a border of 4 the content would be 92 x 92; under the reflection it is the
// full 100 x 100.
void TestTrelmDataImage::reflectionSuppressesDecoration()
{
    TrelmDataImage data;
    data.background.border_size = 4;
    data.background.shadow().mEnabled = true;
    data.background.setCornerSizes(3, 4, 5, 6);
    data.roll_over.setRolloverImage(QStringLiteral("over.png"));
    data.has_reflexion = true;
    QCOMPARE(data.borderWidth(), 0);
    QVERIFY(!data.hasShadow());
    QVERIFY(data.cornerSizes().isEmpty());
    QVERIFY(!data.isRolloverActive());
    QCOMPARE(data.contentRect(), QRect(0, 0, 100, 100));

    // Switching the reflection off brings the stored values back unchanged, so the accessors must
    // work from the flag at the time of the call and must not reset the fields.
    data.has_reflexion = false;
    QCOMPARE(data.borderWidth(), 4);
    QVERIFY(data.hasShadow());
    QCOMPARE(data.cornerSizes(), QList<int>({3, 4, 5, 6}));
    QVERIFY(data.isRolloverActive());
}

// The border is taken off on both sides: 120 - 2 * 10 = 100 and 80 - 2 * 10 = 60, starting at (10,
// 10). A negative border counts as none; used as it stands, -3 would make the content larger than
// the component.
void TestTrelmDataImage::contentRect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("border");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("border 10") << QSize(120, 80) << 10 << QRect(10, 10, 100, 60);
    QTest::newRow("no border") << QSize(120, 80) << 0 << QRect(0, 0, 120, 80);
    QTest::newRow("negative border") << QSize(120, 80) << -3 << QRect(0, 0, 120, 80);
}

void TestTrelmDataImage::contentRect()
{
    QFETCH(QSize, size);
    QFETCH(int, border);
    QFETCH(QRect, expected);
    TrelmDataImage data;
    data.geometry.size = size;
    data.background.border_size = border;
    // Rounded corners do not shrink an image's content.
    data.background.setCornerSize(20);
    QCOMPARE(data.contentRect(), expected);
}

// Follows one record through five passes. The lightbox picture is derived again when the main
// picture's name or the project's size limit changes, and is left alone otherwise; hasMatched()
// tells whether the pass changed it.
void TestTrelmDataImage::lightboxPictureFollowsMainPictureAndSiteSize()
{
    WebProject project;
    auto data = lightboxImage();
    // A stale published id, which the first pass has to clear because it belongs to a picture that
    // is being replaced.
    data->fancybox_big_img.setPublishedId(QStringLiteral("old_pub"));

    ResourceReferenceOperation first(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    first.setProject(&project);
    data->applyOperation(&first);
    QVERIFY(first.hasMatched());
    // A reference into the record, not a copy, so the checks further down see what the later
    // passes do to it.
    const ImageResource &big = data->fancybox_big_img;
    QCOMPARE(big.imageName(), QStringLiteral("sea.jpg"));
    // The limit of a new project is 800, used for both sides; with the ratio kept and the real
    // size as the maximum, the square is a bound and not the final shape.
    QCOMPARE(big.transformation().size(), QSize(800, 800));
    QVERIFY(big.transformation().keepRatio());
    QVERIFY(big.transformation().limitMaxIsRealSize());
    QVERIFY(!big.modificationId().isEmpty());
    QVERIFY(big.publishedId().isEmpty());
    // Deriving the picture gives it a modification id but does not leave it marked as having a
    // pending change.
    QVERIFY(!big.isModified());

    // Untouched while nothing changed.
    const QString id = big.modificationId();
    // A new operation for each pass, so that hasMatched() speaks for this pass alone.
    ResourceReferenceOperation second(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    second.setProject(&project);
    data->applyOperation(&second);
    QVERIFY(!second.hasMatched());
    QCOMPARE(big.modificationId(), id);

    // A crop of the main picture is not the lightbox's business.
    ImageTransformation cropped;
    cropped.setCrop(QRectF(0.1, 0.1, 0.5, 0.5));
    data->roll_over.image().setTransformation(cropped);
    ResourceReferenceOperation third(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    third.setProject(&project);
    data->applyOperation(&third);
    QVERIFY(!third.hasMatched());
    QCOMPARE(big.transformation().crop(), QRectF());

    // The size limit is read from the project during the pass, so a changed setting reaches the
    // record without the record being edited: 1024 gives 1024 x 1024 and a new modification id.
    project.generalSettings()->fancybox_settings.sizemax_images = 1024;
    ResourceReferenceOperation fourth(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    fourth.setProject(&project);
    data->applyOperation(&fourth);
    QVERIFY(fourth.hasMatched());
    QCOMPARE(big.transformation().size(), QSize(1024, 1024));
    QVERIFY(big.modificationId() != id);

    const QString id1024 = big.modificationId();
    data->roll_over.setImage(QStringLiteral("lake.jpg"));
    ResourceReferenceOperation fifth(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    fifth.setProject(&project);
    data->applyOperation(&fifth);
    QVERIFY(fifth.hasMatched());
    QCOMPARE(big.imageName(), QStringLiteral("lake.jpg"));
    QVERIFY(big.modificationId() != id1024);
}

// use_fancybox alone is not enough. Without a main picture the lightbox counts as inactive, asks
// for no library group, derives nothing and no longer holds back the roll-over picture, whose name
// is collected.
void TestTrelmDataImage::lightboxWithoutMainPictureIsInactive()
{
    WebProject project;
    TrelmDataImage data;
    data.use_fancybox = true;
    data.roll_over.setRolloverImage(QStringLiteral("over.png"));
    QVERIFY(!data.isFancyboxActive());
    QVERIFY(data.libraryGroups().isEmpty());
    QCOMPARE(retrievedImages(data, &project), QStringList{QStringLiteral("over.png")});
    QVERIFY(!data.fancybox_big_img.hasImage());
}

// No project is set, so there is no size limit to derive from and the lightbox picture stays
// empty. The linked page is still collected, which shows that hasMatched() is not about found
// names, and the library group follows from the record alone.
void TestTrelmDataImage::operationWithoutProjectDerivesNothing()
{
    auto data = lightboxImage();
    data->link.setType(HyperLink::PageLink);
    data->link.setUrl(QStringLiteral("contact.wpml"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES);
    data->applyOperation(&operation);
    QVERIFY(!operation.hasMatched());
    QVERIFY(!data->fancybox_big_img.hasImage());
    QCOMPARE(operation.results(), QStringList{QStringLiteral("contact.wpml")});
    QCOMPARE(data->libraryGroups(), QStringList{QStringLiteral("FANCYBOX")});
}

void TestTrelmDataImage::collectedNames_data()
{
    QTest::addColumn<bool>("lightbox");
    QTest::addColumn<QStringList>("names");
    // Both lightbox pictures share the main picture's file.
    QTest::newRow("lightbox") << true << QStringList{"sea.jpg"};
    // With the lightbox off the roll-over picture counts again. With it on, sea_over.jpg stays out
    // although the record still names it.
    QTest::newRow("roll-over") << false << QStringList{"sea.jpg", "sea_over.jpg"};
}

void TestTrelmDataImage::collectedNames()
{
    QFETCH(bool, lightbox);
    QFETCH(QStringList, names);
    WebProject project;
    auto data = lightboxImage();
    data->use_fancybox = lightbox;
    QCOMPARE(retrievedImages(*data, &project), names);
}

// Copying from null changes nothing and still returns the record itself, so a caller can use the
// result without testing the source first.
void TestTrelmDataImage::copyFromNullKeepsRecord()
{
    auto data = lightboxImage();
    const QString before = data->toXmlString(QStringLiteral("dump"), false);
    QCOMPARE(data->copyFrom(nullptr), data.get());
    QCOMPARE(data->toXmlString(QStringLiteral("dump"), false), before);
}

void TestTrelmDataImage::copyIsExactTwin()
{
    auto source = lightboxImage();
    source->geometry.pos = QPoint(12, 34);
    source->background.border_size = 3;
    source->fancybox_group_id = QStringLiteral("g");
    source->hidden_langs = QStringList{QStringLiteral("en")};
    source->languageData(QStringLiteral("en"))->tooltip = QStringLiteral("hello");
    source->roll_over.image().setPreferredFormat(QStringLiteral("PNG")); // pending change

    TrelmDataImage copy;
    QCOMPARE(copy.copyFrom(source.get()), &copy);
    // The copy takes over the unid too: it is a twin of the source, not a new component with an
    // identity of its own.
    QCOMPARE(copy.unid, source->unid);
    QCOMPARE(copy.toXmlString(QStringLiteral("dump"), false),
             source->toXmlString(QStringLiteral("dump"), false));
    // The pending change is checked apart from the dumps, since equal text alone would not prove
    // that the flag was copied.
    QVERIFY(copy.roll_over.image().isModified());
    // The language records are copies, not shared.
    copy.languageData(QStringLiteral("en"))->tooltip = QStringLiteral("changed");
    QCOMPARE(source->languageData(QStringLiteral("en"))->tooltip, QStringLiteral("hello"));

    const std::unique_ptr<XmlMapping> clone = source->clone();
    QVERIFY(clone->isEqual(*source));
}

// Asking for a language creates its record on first use, and asking again returns the same
// pointer. The caller must not delete it: it belongs to the data record.
void TestTrelmDataImage::languageRecord()
{
    TrelmDataImage data;
    TrelmLanguageDataImage *record = data.languageData(QStringLiteral("de"));
    QVERIFY(record);
    QCOMPARE(record->lang, QStringLiteral("de"));
    QCOMPARE(data.languageData(QStringLiteral("de")), record);
    record->tooltip = QStringLiteral("Hallo");
    const QDomElement root =
        XmlTestUtils::parseRoot(record->toXmlString(QStringLiteral("rec"), false));
    // The tooltip is stored in an element called toolip. The check pins that spelling, on which
    // the stored form depends.
    QCOMPARE(XmlTestUtils::childNames(root), QStringList({"lang", "toolip"}));

    TrelmLanguageDataImage copy;
    copy.copyFrom(nullptr);
    QVERIFY(copy.tooltip.isEmpty());
    copy.copyFrom(record);
    QCOMPARE(copy.tooltip, QStringLiteral("Hallo"));
    QCOMPARE(copy.lang, QStringLiteral("de"));
}

// The test class is declared in this source file, so the moc output has to be included below;
// without it the class has no meta-object code and the program does not link.
QUILLORA_TEST_MAIN(TestTrelmDataImage)
#include "tst_trelmdataimage.moc"
