/*
 * Checks the record that holds an image component's main picture, its roll-over picture and their
 * opacity, without a page or a project around it. The tests cover three things: the XML form with
 * its defaults, the visits made by resource reference operations, and which setters touch one
 * picture or both. Much of it concerns state that has to change together, since a new size or a
 * new file also affects modification ids, published ids and transformations. Each test builds its
 * own records, so the order in which they run does not matter.
 */
#include "model/site/resourcereferenceoperation.h"
#include "components/image/imagewithrollover.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

class TestImageWithRollover : public QObject
{
    Q_OBJECT

private slots:
    void newRecordWritesBothImagesAndOpacity();
    void readsMissingElementsAsDefaults_data();
    void readsMissingElementsAsDefaults();
    void opacityIsKeptUnchecked_data();
    void opacityIsKeptUnchecked();
    void collectVisitsImagesWithFilesInOrder_data();
    void collectVisitsImagesWithFilesInOrder();
    void collectCarriesOwnerName();
    void sameSizeKeepsIds();
    void newSizeRenewsBothImages();
    void setImageDropsTransformation();
    void setRolloverImageTakesMainTransformation();
    void preferredFormatTarget_data();
    void preferredFormatTarget();
    void hasSameImageComparesMainFileOnly();
    void assignmentCopiesEverything();
};

namespace {

// Crop, rotation and size are all set, so that a transformation that was dropped or not copied
// shows up as a difference from a default ImageTransformation.
ImageTransformation croppedAndTurned()
{
    ImageTransformation t;
    t.setCrop(QRectF(0.1, 0.1, 0.5, 0.5));
    t.setRotation(90);
    t.setSize(QSize(40, 30));
    return t;
}

} // namespace

void TestImageWithRollover::newRecordWritesBothImagesAndOpacity()
{
    ImageWithRollover record;
    const QDomElement root = XmlTestUtils::parseRoot(record.toXmlString(QStringLiteral("roll_over"), false));
    // The list is compared in order, so this fixes the sequence of the elements as well as their
    // presence. Both image elements are written even when neither picture has a file.
    QCOMPARE(XmlTestUtils::childNames(root),
             QStringList({QStringLiteral("img"), QStringLiteral("img_over"), QStringLiteral("opacity")}));
    for (const char *name : {"img", "img_over"}) {
        const QDomElement image = root.firstChildElement(QLatin1String(name));
        QVERIFY(!image.hasAttribute(QStringLiteral("type")));
        QCOMPARE(image.firstChildElement(QStringLiteral("ref")).attribute(QStringLiteral("val")), QString());
    }
    QCOMPARE(root.firstChildElement(QStringLiteral("opacity")).attribute(QStringLiteral("val")),
             QStringLiteral("100"));
}

void TestImageWithRollover::readsMissingElementsAsDefaults_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("opacity");
    // An absent opacity element leaves the default of 100, while an element that is there without
    // a readable number gives 0. The last two rows differ in just that: <opacity/> reads as 0, an
    // empty root as 100.
    QTest::newRow("opacity only") << "<roll_over><opacity val=\"40\"/></roll_over>" << 40;
    QTest::newRow("value not a number") << "<roll_over><opacity val=\"abc\"/></roll_over>" << 0;
    QTest::newRow("value missing") << "<roll_over><opacity/></roll_over>" << 0;
    QTest::newRow("nothing at all") << "<roll_over/>" << 100;
}

void TestImageWithRollover::readsMissingElementsAsDefaults()
{
    QFETCH(QString, xml);
    QFETCH(int, opacity);
    ImageWithRollover record;
    // Reading succeeds even for an empty root element; missing children are not an error.
    QVERIFY(record.fromXmlString(xml, QStringLiteral("roll_over")));
    QVERIFY(!record.image().hasImage());
    QVERIFY(!record.rolloverImage().hasImage());
    QCOMPARE(record.image().transformation(), ImageTransformation());
    QCOMPARE(record.opacity(), opacity);
}

void TestImageWithRollover::opacityIsKeptUnchecked_data()
{
    QTest::addColumn<int>("opacity");
    // Both values lie outside the range from 0 to 100, one on each side, so clamping at either end
    // would be noticed.
    QTest::newRow("above opaque") << 150;
    QTest::newRow("negative") << -5;
}

void TestImageWithRollover::opacityIsKeptUnchecked()
{
    QFETCH(int, opacity);
    ImageWithRollover record;
    record.setOpacity(opacity);
    QCOMPARE(record.opacity(), opacity);
    ImageWithRollover read;
    // The value goes through the XML as well, so neither the setter nor the writer nor the reader
    // may correct it: 150 comes back as 150 and -5 as -5.
    QVERIFY(read.fromXmlString(record.toXmlString(QStringLiteral("roll_over"), true),
                               QStringLiteral("roll_over")));
    QCOMPARE(read.opacity(), opacity);
}

void TestImageWithRollover::collectVisitsImagesWithFilesInOrder_data()
{
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QStringList>("visited");
    // Pictures without a file name are not visited, so an empty record yields an empty list rather
    // than two empty names.
    QTest::newRow("none") << QString() << QString() << QStringList();
    QTest::newRow("roll-over only") << QString() << "over.png" << QStringList{"over.png"};
    QTest::newRow("main only") << "main.png" << QString() << QStringList{"main.png"};
    // The names are chosen so that sorting would reverse them: aover.png comes before zmain.png in
    // the alphabet, yet the main picture has to be visited first.
    QTest::newRow("both, main first") << "zmain.png" << "aover.png"
                                      << QStringList{"zmain.png", "aover.png"};
}

void TestImageWithRollover::collectVisitsImagesWithFilesInOrder()
{
    QFETCH(QString, main);
    QFETCH(QString, over);
    QFETCH(QStringList, visited);
    ImageWithRollover record;
    record.setImage(main);
    record.setRolloverImage(over);
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    record.collectImageReferences(operation);
    QCOMPARE(operation.extraResults(), visited);
}

void TestImageWithRollover::collectCarriesOwnerName()
{
    ImageWithRollover record;
    record.setImage(QStringLiteral("a.png"));
    record.setRolloverImage(QStringLiteral("b.png"));
    // The main picture and the roll-over picture are searched for in turn, each with a new
    // operation, so a result of the first search cannot pass for one of the second.
    for (const QString &searched : {QStringLiteral("a.png"), QStringLiteral("b.png")}) {
        // The operation is given a pointer to this object, which is declared first and so outlives
        // it.
        ImageResource target(searched);
        ResourceReferenceOperation operation(
            ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
        operation.setTarget(&target);
        operation.setOwnerName(QStringLiteral("page3.html"));
        record.collectImageReferences(operation);
        // The result is the name set on the operation, not the picture's: it tells which page
        // refers to the file. It appears once, as just one of the two pictures matches.
        QCOMPARE(operation.results(), QStringList{QStringLiteral("page3.html")});
    }
}

void TestImageWithRollover::sameSizeKeepsIds()
{
    ImageWithRollover record;
    record.setImage(QStringLiteral("a.png"));
    // The size is set once before the ids are recorded, because a change of size renews the
    // modification ids and clears the published ones. The second call below then repeats the same
    // size and must leave them alone.
    record.setSize(QSize(100, 60));
    record.image().setPublishedId(QStringLiteral("pub_a"));
    record.rolloverImage().setPublishedId(QStringLiteral("pub_b"));
    const QString mainId = record.image().modificationId();
    const QString overId = record.rolloverImage().modificationId();
    // Guards the comparisons below, which would mean little if both ids were empty.
    QVERIFY(!mainId.isEmpty());

    record.setSize(QSize(100, 60));
    QCOMPARE(record.image().modificationId(), mainId);
    QCOMPARE(record.rolloverImage().modificationId(), overId);
    QCOMPARE(record.image().publishedId(), QStringLiteral("pub_a"));
    QCOMPARE(record.rolloverImage().publishedId(), QStringLiteral("pub_b"));
}

void TestImageWithRollover::newSizeRenewsBothImages()
{
    ImageWithRollover record;
    record.setImage(QStringLiteral("a.png"));
    // Known ids are planted in both pictures, so that a renewed id can be told from one that was
    // kept.
    record.image().setModificationId(QStringLiteral("old_a"));
    record.image().setPublishedId(QStringLiteral("pub_a"));
    record.rolloverImage().setModificationId(QStringLiteral("old_b"));
    record.rolloverImage().setPublishedId(QStringLiteral("pub_b"));

    // The roll-over picture has no file here, yet it takes the size and a new modification id like
    // the main one.
    record.setSize(QSize(80, 50));
    QCOMPARE(record.image().transformation().size(), QSize(80, 50));
    QCOMPARE(record.rolloverImage().transformation().size(), QSize(80, 50));
    QVERIFY(record.image().modificationId() != QLatin1String("old_a"));
    QVERIFY(record.rolloverImage().modificationId() != QLatin1String("old_b"));
    QVERIFY(!record.rolloverImage().modificationId().isEmpty());
    // A published id stands for the picture at its former size, so it must not survive the change.
    QVERIFY(record.image().publishedId().isEmpty());
    QVERIFY(record.rolloverImage().publishedId().isEmpty());
    // The new size alone does not mark the roll-over picture as modified.
    QVERIFY(!record.rolloverImage().isModified());
}

void TestImageWithRollover::setImageDropsTransformation()
{
    ImageWithRollover record;
    record.setImage(QStringLiteral("a.png"));
    record.image().setTransformation(croppedAndTurned());
    record.image().setPreferredFormat(QStringLiteral("PNG"));
    record.image().setModificationId(QStringLiteral("m1"));
    // The roll-over picture is filled in directly, with values of its own, so that the checks at
    // the end can show that setImage() left it untouched.
    record.rolloverImage().setImageName(QStringLiteral("over.png"));
    record.rolloverImage().setTransformation(croppedAndTurned());
    record.setOpacity(35);

    // A new main file starts afresh: crop, rotation, size, preferred format and modification id
    // belonged to a.png. The roll-over picture and the opacity stay as they were.
    record.setImage(QStringLiteral("b.png"));
    QCOMPARE(record.image().imageName(), QStringLiteral("b.png"));
    QCOMPARE(record.image().transformation(), ImageTransformation());
    QVERIFY(record.image().preferredFormat().isEmpty());
    QVERIFY(record.image().modificationId().isEmpty());
    QVERIFY(record.image().publishedId().isEmpty());
    QCOMPARE(record.rolloverImage().imageName(), QStringLiteral("over.png"));
    QCOMPARE(record.rolloverImage().transformation(), croppedAndTurned());
    QCOMPARE(record.opacity(), 35);
}

void TestImageWithRollover::setRolloverImageTakesMainTransformation()
{
    ImageWithRollover record;
    record.setImage(QStringLiteral("a.png"));
    record.setRolloverImage(QStringLiteral("over.png"));
    QVERIFY(!record.rolloverImage().isModified()); // default transformation: no change
    // The main transformation changes after the first roll-over picture was set, so the next call
    // has something other than the default to take over.
    record.image().setTransformation(croppedAndTurned());
    record.setRolloverImage(QStringLiteral("over2.png"));
    QCOMPARE(record.rolloverImage().imageName(), QStringLiteral("over2.png"));
    QCOMPARE(record.rolloverImage().transformation(), croppedAndTurned());
    // Taking over a crop and a rotation counts as a modification, unlike the default
    // transformation above.
    QVERIFY(record.rolloverImage().isModified());
}

void TestImageWithRollover::preferredFormatTarget_data()
{
    // 0 selects the main picture and 1 the roll-over picture; other numbers are ignored. The two
    // format columns hold what each picture should have afterwards.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("mainFormat");
    QTest::addColumn<QString>("overFormat");
    QTest::newRow("main") << 0 << "JPEG" << QString();
    QTest::newRow("roll-over") << 1 << QString() << "JPEG";
    QTest::newRow("2 changes nothing") << 2 << QString() << QString();
    QTest::newRow("-1 changes nothing") << -1 << QString() << QString();
}

void TestImageWithRollover::preferredFormatTarget()
{
    QFETCH(int, which);
    QFETCH(QString, mainFormat);
    QFETCH(QString, overFormat);
    ImageWithRollover record;
    record.setPreferredFormat(which, QStringLiteral("JPEG"));
    QCOMPARE(record.image().preferredFormat(), mainFormat);
    QCOMPARE(record.rolloverImage().preferredFormat(), overFormat);
    // The expected format also serves as the expected flag: a picture is modified exactly when the
    // call gave it a format, so for 2 and -1 neither is.
    QCOMPARE(record.image().isModified(), !mainFormat.isEmpty());
    QCOMPARE(record.rolloverImage().isModified(), !overFormat.isEmpty());
}

void TestImageWithRollover::hasSameImageComparesMainFileOnly()
{
    ImageWithRollover first;
    first.setImage(QStringLiteral("Photo.png"));
    first.setRolloverImage(QStringLiteral("a.png"));
    first.setOpacity(20);
    ImageWithRollover second;
    second.setImage(QStringLiteral("Photo.png"));
    second.setRolloverImage(QStringLiteral("b.png"));
    // Different roll-over files and opacities, 20 against the default 100, do not count.
    QVERIFY(first.hasSameImage(second));
    // The comparison is case-sensitive: Photo.png and photo.png are different files here.
    second.setImage(QStringLiteral("photo.png"));
    QVERIFY(!first.hasSameImage(second));
}

void TestImageWithRollover::assignmentCopiesEverything()
{
    ImageWithRollover source;
    source.setImage(QStringLiteral("a.png"));
    // This has to follow setImage(), which would reset the transformation and the format.
    source.image().setTransformation(croppedAndTurned());
    source.image().setPreferredFormat(QStringLiteral("PNG"));
    source.image().commitModification();
    source.image().setPublishedId(QStringLiteral("pub"));
    // Set after the main transformation, which it takes over. That leaves the roll-over picture
    // modified, so the flag compared at the end is not merely the default.
    source.setRolloverImage(QStringLiteral("b.png"));
    source.setOpacity(70);

    ImageWithRollover copy;
    copy = source;
    QVERIFY(copy.isEqual(source));
    QCOMPARE(copy.rolloverImage().isModified(), source.rolloverImage().isModified());
}

QUILLORA_TEST_GUILESS_MAIN(TestImageWithRollover)
#include "tst_imagewithrollover.moc"
