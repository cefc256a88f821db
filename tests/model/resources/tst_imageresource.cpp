/*
 * Checks how an image reference keeps its transformation, when it counts as modified, which format
 * it publishes in and what its XML looks like. Table-driven tests feed rows into
 * ImageTransformation and ImageResource and compare the outcome. The state tests lead an
 * ImageResource through setters that raise the modified mark and then through commitModification,
 * which gives a new modification id and empties the published id. The last tests cover the page
 * list and the description of ImageResourceUsage. Each test builds its own objects, so no state
 * passes from one to the next.
 */
#include "model/resources/imageresource.h"
#include "model/resources/imageresourceusage.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QtTest>

// QtTest runs the private slots in the order they are declared here. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row.
class TestImageResource : public QObject
{
    Q_OBJECT

private slots:
    void rotationIsKeptModulo360_data();
    void rotationIsKeptModulo360();
    void transformationEquality_data();
    void transformationEquality();
    void describe_data();
    void describe();
    void sameImageNameStillMarksAChange();
    void equalTransformationIsTakenOverWithoutMark();
    void differentTransformationMarks();
    void targetSizeCommitsAtOnce();
    void preferredFormat();
    void publishFormat_data();
    void publishFormat();
    void resourcePath();
    void defaultImageResourceXml();
    void transformationRoundTrip();
    void cropWithoutAreaIsNotWritten();
    void usagePages();
    void usageDescribe();
};

// The stored angle behaves like the C++ remainder by 360, which keeps the sign: 450 gives 90, but
// -450 gives -90 and not 270. Code that reads a rotation must therefore expect negative angles
// too.
void TestImageResource::rotationIsKeptModulo360_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    QTest::newRow("negative stays negative") << -90 << -90;
    QTest::newRow("above a turn") << 450 << 90;
    QTest::newRow("full turn") << 360 << 0;
    QTest::newRow("below a negative turn") << -450 << -90;
}

void TestImageResource::rotationIsKeptModulo360()
{
    QFETCH(int, given);
    QFETCH(int, stored);
    ImageTransformation transformation;
    transformation.setRotation(given);
    QCOMPARE(transformation.rotation(), stored);
}

void TestImageResource::transformationEquality_data()
{
    // Only side B gets a size and a rotation column. Side A stays at 100x50 and at its default
    // rotation, which the "identical" row shows to equal 0.
    QTest::addColumn<QRectF>("cropA");
    QTest::addColumn<QRectF>("cropB");
    QTest::addColumn<QSize>("sizeB");
    QTest::addColumn<QString>("discriminantA");
    QTest::addColumn<QString>("discriminantB");
    QTest::addColumn<int>("rotationB");
    QTest::addColumn<bool>("equal");
    const QSize size(100, 50);
    const QRectF crop(1.0, 2, 30, 40);
    QTest::newRow("identical") << crop << crop << size << QString() << QString() << 0 << true;
    // A shift of 0.004 still counts as equal and one of 0.006 does not, which fits rounding to
    // hundredths: 100.4 goes to 100, while 100.6 goes to 101. Plain truncation would make both
    // rows equal.
    QTest::newRow("crop x within a hundredth") << crop << QRectF(1.004, 2, 30, 40) << size << QString()
                                               << QString() << 0 << true;
    QTest::newRow("crop x beyond a hundredth") << crop << QRectF(1.006, 2, 30, 40) << size << QString()
                                               << QString() << 0 << false;
    // A QRectF is null only when width and height are both zero. The second rectangle has a height
    // of 10, so it is not null although it covers no area, and the two must differ.
    QTest::newRow("null crop against a crop") << QRectF() << QRectF(0, 0, 0, 10) << size << QString()
                                              << QString() << 0 << false;
    // The position counts even when neither rectangle has an area, so two null crops are not
    // simply equal.
    QTest::newRow("both null crops at other places") << QRectF(5, 5, 0, 0) << QRectF() << size << QString()
                                                     << QString() << 0 << false;
    // Converting a value such as 1e300 to an integer is undefined in C++. The comparison has to
    // give a plain "not equal" for coordinates that no integer type can hold.
    QTest::newRow("crop far out of range") << QRectF(1e300, -1e300, 1e300, 30) << crop << size << QString()
                                           << QString() << 0 << false;
    QTest::newRow("other size") << crop << crop << QSize(10, 10) << QString() << QString() << 0 << false;
    // Once both sides carry the same discriminant the size no longer matters: 100x50 equals 10x10
    // here. A discriminant on one side alone makes the two unequal, and a different rotation still
    // counts, as the next rows show.
    QTest::newRow("other size, equal discriminants") << crop << crop << QSize(10, 10) << QStringLiteral("d")
                                                     << QStringLiteral("d") << 0 << true;
    QTest::newRow("one discriminant") << crop << crop << size << QStringLiteral("d") << QString() << 0 << false;
    QTest::newRow("other rotation") << crop << crop << size << QStringLiteral("d") << QStringLiteral("d") << 90
                                    << false;
}

void TestImageResource::transformationEquality()
{
    QFETCH(QRectF, cropA);
    QFETCH(QRectF, cropB);
    QFETCH(QSize, sizeB);
    QFETCH(QString, discriminantA);
    QFETCH(QString, discriminantB);
    QFETCH(int, rotationB);
    QFETCH(bool, equal);
    ImageTransformation a;
    a.setCrop(cropA);
    a.setSize(QSize(100, 50));
    a.setDiscriminant(discriminantA);
    ImageTransformation b;
    b.setCrop(cropB);
    b.setSize(sizeB);
    b.setDiscriminant(discriminantB);
    b.setRotation(rotationB);
    // The comparison runs in both directions and through the opposite operator, so a rule that
    // looks at only one side's discriminant or crop would show up.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    QCOMPARE(a != b, !equal);
}

void TestImageResource::describe_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("keepRatio");
    QTest::addColumn<bool>("limit");
    QTest::addColumn<QString>("discriminant");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("expected");
    // The flag words appear only for one value each: keepRatio when true, noLimiteIsMaxSize when
    // the limit is false. Every part ends with a space, so the whole text does too, and an exact
    // comparison has to include it.
    QTest::newRow("default") << QSize(-1, -1) << false << true << QString() << 0 << QStringLiteral("(-1x-1) ");
    QTest::newRow("everything") << QSize(32, 16) << true << false << QStringLiteral("thumb") << 270
                                << QStringLiteral("(32x16) keepRatio noLimiteIsMaxSize thumb rot=270 ");
}

void TestImageResource::describe()
{
    QFETCH(QSize, size);
    QFETCH(bool, keepRatio);
    QFETCH(bool, limit);
    QFETCH(QString, discriminant);
    QFETCH(int, rotation);
    QFETCH(QString, expected);
    ImageTransformation transformation;
    transformation.setSize(size);
    transformation.setKeepRatio(keepRatio);
    transformation.setLimitMaxIsRealSize(limit);
    transformation.setDiscriminant(discriminant);
    transformation.setRotation(rotation);
    // Crop and quality are set in both rows but appear in neither expected text. Two
    // transformations can thus have the same description and still differ.
    transformation.setCrop(QRectF(1, 1, 5, 5));
    transformation.setQuality(80);
    QCOMPARE(transformation.describe(), expected);
}

void TestImageResource::sameImageNameStillMarksAChange()
{
    ImageResource image(QStringLiteral("a.png"));
    image.setModificationId(QStringLiteral("old"));
    image.setPublishedId(QStringLiteral("a.png"));
    // The image already has this name, yet the setter raises the mark. The published id stays
    // until the commit, so it can still be read while the change is pending.
    image.setImageName(QStringLiteral("a.png"));
    QVERIFY(image.isModified());
    QCOMPARE(image.publishedId(), QStringLiteral("a.png"));
    image.commitModification();
    QVERIFY(image.modificationId() != QLatin1String("old"));
    QVERIFY(image.publishedId().isEmpty());

    image.setPublishedId(QStringLiteral("a.png"));
    // Unlike a change of name, clear() drops the published id at once, without waiting for a
    // commit.
    image.clear();
    QVERIFY(image.publishedId().isEmpty());
    QVERIFY(!image.hasImage());
}

void TestImageResource::equalTransformationIsTakenOverWithoutMark()
{
    ImageResource image(QStringLiteral("a.png"));
    ImageTransformation current;
    current.setDiscriminant(QStringLiteral("d"));
    current.setSize(QSize(10, 10));
    image.setTransformation(current);
    // Taking over the first transformation raises the mark. The commit removes it, so the check
    // further down sees only the effect of the second call.
    image.commitModification();

    ImageTransformation equal = current;
    // Both transformations carry the discriminant "d", so 10x10 and 20x20 compare as equal.
    // setTransformation still stores the new value and only leaves out the mark; skipping the
    // assignment for equal values would lose the new size.
    equal.setSize(QSize(20, 20));
    image.setTransformation(equal);
    QVERIFY(!image.isModified());
    QCOMPARE(image.transformation().size(), QSize(20, 20));
}

void TestImageResource::differentTransformationMarks()
{
    ImageResource image(QStringLiteral("a.png"));
    ImageTransformation other;
    // Quality is the only value that departs from the default, so this also shows that it takes
    // part in the comparison that decides about the mark.
    other.setQuality(50);
    image.setTransformation(other);
    QVERIFY(image.isModified());
    QCOMPARE(image.transformation().quality(), 50);
}

void TestImageResource::targetSizeCommitsAtOnce()
{
    ImageResource image(QStringLiteral("favicon.png"));
    image.setModificationId(QStringLiteral("old"));
    image.setPublishedId(QStringLiteral("favicon.ico"));
    image.setPreferredFormat(QStringLiteral("ICO"));
    // The format set just before leaves a pending change. setTargetSize commits by itself, so
    // afterwards the mark is gone, the modification id is new and the published id is empty,
    // without a call to commitModification.
    image.setTargetSize(QSize(32, 32));
    QVERIFY(!image.isModified());
    QVERIFY(image.modificationId() != QLatin1String("old"));
    QVERIFY(image.publishedId().isEmpty());
    QCOMPARE(image.transformation().size(), QSize(32, 32));

    // The same size again changes nothing.
    const QString id = image.modificationId();
    image.setTargetSize(QSize(32, 32));
    QCOMPARE(image.modificationId(), id);
}

void TestImageResource::preferredFormat()
{
    ImageResource image(QStringLiteral("a.png"));
    // A null format equals the initial one and raises no mark, whereas setImageName marks even
    // when the name stays the same.
    image.setPreferredFormat(QString());
    QVERIFY(!image.isModified());
    image.setPreferredFormat(QStringLiteral("PNG"));
    QVERIFY(image.isModified());
    QCOMPARE(image.preferredFormat(), QStringLiteral("PNG"));
}

void TestImageResource::publishFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("expected");
    // With JPG_PNG the ending of the name decides, whatever its letter case: jpg and jpeg give
    // JPEG, png and gif give PNG, and another ending such as bmp gives an empty string.
    QTest::newRow("upper-case jpg") << QStringLiteral("photo.JPG") << QStringLiteral("JPG_PNG") << QStringLiteral("JPEG");
    QTest::newRow("jpeg") << QStringLiteral("photo.jpeg") << QStringLiteral("JPG_PNG") << QStringLiteral("JPEG");
    QTest::newRow("gif") << QStringLiteral("anim.gif") << QStringLiteral("JPG_PNG") << QStringLiteral("PNG");
    QTest::newRow("png") << QStringLiteral("x.png") << QStringLiteral("JPG_PNG") << QStringLiteral("PNG");
    QTest::newRow("bmp") << QStringLiteral("image.bmp") << QStringLiteral("JPG_PNG") << QString();
    // ICO applies whatever the ending is, and without a preferred format the result stays empty
    // even for a jpg. The ending matters only together with JPG_PNG.
    QTest::newRow("ico whatever the name") << QStringLiteral("image.bmp") << QStringLiteral("ICO") << QStringLiteral("ICO");
    QTest::newRow("none") << QStringLiteral("photo.jpg") << QString() << QString();
}

void TestImageResource::publishFormat()
{
    QFETCH(QString, name);
    QFETCH(QString, preferred);
    QFETCH(QString, expected);
    ImageResource image(name);
    image.setPreferredFormat(preferred);
    QCOMPARE(image.publishFormat(), expected);
}

void TestImageResource::resourcePath()
{
    WebProject project;
    project.projectContext().setRootFolder(QStringLiteral("/sites/one/"));
    ImageResource image(QStringLiteral("sub/a.png"));
    // The project's root folder ends with a slash, and the path adds resources/images/ and then
    // the image name with its subfolder. Without a project or without a name the result is empty,
    // not the bare image folder.
    QCOMPARE(image.resourcePath(&project), QStringLiteral("/sites/one/resources/images/sub/a.png"));
    QCOMPARE(image.resourcePath(nullptr), QString());
    QCOMPARE(ImageResource().resourcePath(&project), QString());
}

void TestImageResource::defaultImageResourceXml()
{
    ImageResource image;
    QCOMPARE(image.kind(), int(ResourceReference::ImageKind));
    QVERIFY(image.isImageKind());
    const QString xml = image.toXmlString(QStringLiteral("img"), false);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    const QDomElement root = document.documentElement();
    QStringList children;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName();
    // Names and order are both compared, so the tags, including the spelling prefered_pub_format,
    // belong to the stored form. Renaming one would leave its value unread in projects that are
    // already stored.
    QCOMPARE(children, (QStringList{"type", "sync_mod", "sync_pub", "ref", "transformation",
                                    "prefered_pub_format"}));
    // The type is written as a number and not as a name, so a different number would change the
    // stored form.
    QCOMPARE(root.firstChildElement("type").attribute("val"), QStringLiteral("1"));
    QStringList transformationChildren;
    const QDomElement transformation = root.firstChildElement("transformation");
    for (QDomElement e = transformation.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        transformationChildren << e.tagName();
    // A default transformation writes just these three elements. Crop, discriminant, rotation and
    // quality are left out while they are unset.
    QCOMPARE(transformationChildren, (QStringList{"size", "keep_ratio", "limit_max_is_real_size"}));
    QCOMPARE(transformation.firstChildElement("keep_ratio").attribute("val"), QStringLiteral("false"));
    QCOMPARE(transformation.firstChildElement("limit_max_is_real_size").attribute("val"), QStringLiteral("true"));
}

void TestImageResource::transformationRoundTrip()
{
    ImageResource image(QStringLiteral("a b.png"));
    ImageTransformation transformation;
    // 1.5 and 2.25 are exact in binary and need at most two decimals, so the crop can be compared
    // without a tolerance after the round trip.
    transformation.setCrop(QRectF(1.5, 2.25, 30, 40));
    transformation.setSize(QSize(120, 80));
    transformation.setKeepRatio(true);
    transformation.setLimitMaxIsRealSize(false);
    transformation.setDiscriminant(QStringLiteral("thumb"));
    transformation.setRotation(-90);
    transformation.setQuality(75);
    image.setTransformation(transformation);
    image.setPreferredFormat(QStringLiteral("JPG_PNG"));
    image.commitModification();
    // This has to follow the commit, which empties the published id.
    image.setPublishedId(QStringLiteral("a b0.png"));

    ImageResource read;
    QVERIFY(read.fromXmlString(image.toXmlString(QStringLiteral("img"), false), QStringLiteral("img")));
    QCOMPARE(read.imageName(), image.imageName());
    QCOMPARE(read.preferredFormat(), QStringLiteral("JPG_PNG"));
    QCOMPARE(read.modificationId(), image.modificationId());
    QCOMPARE(read.publishedId(), QStringLiteral("a b0.png"));
    // Equality alone would prove too little, since it tolerates small shifts in the crop and
    // passes over the size when the discriminants match. Crop, quality, rotation and discriminant
    // are therefore checked one by one as well.
    QVERIFY(read.transformation() == transformation);
    QCOMPARE(read.transformation().crop(), transformation.crop());
    QCOMPARE(read.transformation().quality(), 75);
    QCOMPARE(read.transformation().rotation(), -90);
    QCOMPARE(read.transformation().discriminant(), QStringLiteral("thumb"));
    // Reading fills the fields without raising the mark, so a freshly loaded image does not count
    // as changed.
    QVERIFY(!read.isModified());
}

void TestImageResource::cropWithoutAreaIsNotWritten()
{
    ImageTransformation thin;
    // A width of 0 with a height of 10 is not a null rectangle, so leaving the crop out must
    // depend on its area and not on isNull().
    thin.setCrop(QRectF(0, 0, 0, 10));
    const QString xml = thin.toXmlString(QStringLiteral("t"), false);
    QVERIFY(!xml.contains(QLatin1String("crop")));

    ImageTransformation read;
    read.setCrop(QRectF(3, 3, 7, 7));
    QVERIFY(read.fromXmlString(xml, QStringLiteral("t")));
    // An absent element leaves the field as it was. Reading into an object that is already in use
    // therefore keeps its old crop and does not reset it.
    QCOMPARE(read.crop(), QRectF(3, 3, 7, 7));
}

void TestImageResource::usagePages()
{
    ImageResourceUsage usage;
    usage.addPage(QStringLiteral("a.wpml"));
    // Adding a page twice keeps one entry, so a single removePage is enough to drop it. Names
    // differ by letter case: "A.wpml" is a second page.
    usage.addPage(QStringLiteral("a.wpml"));
    QCOMPARE(usage.pageCount(), 1);
    usage.addPage(QStringLiteral("A.wpml"));
    QCOMPARE(usage.pageCount(), 2);
    // The return value tells whether the page was listed; removing an unknown one changes nothing.
    QVERIFY(!usage.removePage(QStringLiteral("b.wpml")));
    QCOMPARE(usage.pageCount(), 2);
    QVERIFY(usage.removePage(QStringLiteral("A.wpml")));
    QVERIFY(usage.removePage(QStringLiteral("a.wpml")));
    QCOMPARE(usage.pageCount(), 0);
}

void TestImageResource::usageDescribe()
{
    ImageResourceUsage usage;
    usage.setPublishedId(QStringLiteral("a0.png"));
    usage.setModificationId(QStringLiteral("m1"));
    // The description embeds the transformation's own text, which is why a space stands before the
    // line break after (-1x-1). Page names are each followed by a space, and an empty list leaves
    // nothing after "@pages=".
    QCOMPARE(usage.describe(), QStringLiteral("pub=\"a0.png\" modif=\"m1\"\ntransformation=(-1x-1) \n"
                                              "@pages=\n----------------------\n"));
    usage.addPage(QStringLiteral("a.wpml"));
    usage.addPage(QStringLiteral("b.wpml"));
    QVERIFY(usage.describe().contains(QLatin1String("\n@pages=a.wpml b.wpml \n")));
}

// The Q_OBJECT class is defined in a source file and not in a header, so the moc output has to be
// included here, after the class.
QUILLORA_TEST_GUILESS_MAIN(TestImageResource)
#include "tst_imageresource.moc"
