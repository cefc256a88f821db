/*
 * Checks the record that ties a source picture to its transformation and its published file.
 * Changing the reference or target size gives a new modification id at once, whereas
 * setTransformation() only marks the record until commitModification() is called. Writing through
 * the reference returned by transformation() does neither, and the tests use that to prepare a
 * state quietly. The remaining tests cover the published format and address, the XML form and the
 * comparison of images.
 */
#include "model/resources/imagepublicationrecord.h"

#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/webproject.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

class tst_ImagePublicationRecord : public QObject
{
    Q_OBJECT

private slots:
    void publishFormat_data();
    void publishFormat();
    void newReferenceIsCommitted();
    void sameReferenceChangesNothing();
    void transformationOnlyMarks();
    void targetSizeIsCommitted();
    void publishedImageChangesNoId();
    void publishedUrl();
    void storedForm();
    void sameImage();
};

void tst_ImagePublicationRecord::publishFormat_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("expected");

    // JPG_PNG leaves the choice to the reference's ending, whatever its case: .gif and .png give
    // PNG, .jpg and .jpeg give JPEG.
    QTest::newRow("gif becomes png") << "JPG_PNG" << "photos/Anim.GIF" << "PNG";
    QTest::newRow("jpg") << "JPG_PNG" << "a.jpg" << "JPEG";
    QTest::newRow("jpeg") << "JPG_PNG" << "a.JPEG" << "JPEG";
    QTest::newRow("png") << "JPG_PNG" << "a.png" << "PNG";
    // An ending outside those yields no format at all, not a fallback.
    QTest::newRow("other type") << "JPG_PNG" << "a.bmp" << "";
    // A fixed format wins over the ending, so a .png source is published as JPEG.
    QTest::newRow("fixed format") << "JPEG" << "a.png" << "JPEG";
    QTest::newRow("none") << "" << "a.png" << "";
}

void tst_ImagePublicationRecord::publishFormat()
{
    QFETCH(QString, stored);
    QFETCH(QString, reference);
    QFETCH(QString, expected);
    ImagePublicationRecord record(reference);
    record.setPublishFormat(stored);
    QCOMPARE(record.publishFormat(), expected);
}

void tst_ImagePublicationRecord::newReferenceIsCommitted()
{
    ImagePublicationRecord record;
    QCOMPARE(record.kind(), int(ResourceReference::ImagePublicationKind));
    QVERIFY(!record.hasReference());
    // Set beforehand so that the new reference has something to clear; an id that was empty from
    // the start would prove nothing.
    record.setPublishedId(QStringLiteral("sent"));
    record.setReference(QStringLiteral("sky.jpg"));
    QVERIFY(record.hasReference());
    QCOMPARE(record.name(), QStringLiteral("sky.jpg"));
    QVERIFY(!record.modificationId().isEmpty());
    // The change is already committed: the record has a new id and is not left marked as modified.
    QVERIFY(!record.isModified());
    // The qualified call reads the id stored in the base class. The record's own publishedId()
    // answers with the published image's name, as publishedImageChangesNoId() shows.
    QVERIFY(record.ResourceReference::publishedId().isEmpty());

    const QString id = record.modificationId();
    // Clearing is a change like any other, so the id moves on even though no picture is left.
    record.clear();
    QVERIFY(!record.hasReference());
    QVERIFY(record.modificationId() != id);
}

void tst_ImagePublicationRecord::sameReferenceChangesNothing()
{
    ImagePublicationRecord record;
    record.setReference(QStringLiteral("sky.jpg"));
    const QString id = record.modificationId();
    // Setting an equal reference must not renew the id, or an unchanged picture would look
    // changed.
    record.setReference(QStringLiteral("sky.jpg"));
    QCOMPARE(record.modificationId(), id);
    QVERIFY(!record.isModified());
}

void tst_ImagePublicationRecord::transformationOnlyMarks()
{
    ImagePublicationRecord record(QStringLiteral("sky.jpg"));
    ImageCropSettings settings;
    settings.setCrop(QRectF(1, 2, 3, 4));
    // Assigned through the returned reference, which bypasses setTransformation() and so leaves
    // the record unmarked for the check below.
    record.transformation() = settings;

    // Equal settings (to a hundredth of a percent) leave the record as it was.
    ImageCropSettings same = settings;
    // 1.001 rounds to 1.00, the same hundredth as 1, so the two settings compare equal.
    same.setCrop(QRectF(1.001, 2, 3, 4));
    record.setTransformation(same);
    QVERIFY(!record.isModified());

    ImageCropSettings other = settings;
    other.setRotation(90);
    const QString id = record.modificationId();
    record.setTransformation(other);
    // Marked, but the id stays the same until the commit, so several edits can share one new id.
    QVERIFY(record.isModified());
    QCOMPARE(record.modificationId(), id);
    QCOMPARE(record.transformation().rotation(), 90);

    record.setPublishFormat(QStringLiteral("JPEG"));
    // The pending changes, rotation and format, get their new id here.
    record.commitModification();
    QVERIFY(record.modificationId() != id);
}

void tst_ImagePublicationRecord::targetSizeIsCommitted()
{
    ImagePublicationRecord record(QStringLiteral("sky.jpg"));
    // Set quietly, to show that setTargetSize() replaces just the size and keeps the rest of the
    // transformation.
    record.transformation().setRotation(90);
    const QString id = record.modificationId();
    record.setTargetSize(QSize(64, 48));
    QCOMPARE(record.transformation().size(), QSize(64, 48));
    QCOMPARE(record.transformation().rotation(), 90);
    QVERIFY(record.modificationId() != id);
    QVERIFY(!record.isModified());
}

void tst_ImagePublicationRecord::publishedImageChangesNoId()
{
    ImagePublicationRecord record(QStringLiteral("sky.jpg"));
    // A known id, so that a renewal by setPublishedImage() would be seen.
    record.setModificationId(QStringLiteral("m1"));
    record.setPublishedImage(QStringLiteral("sky_64.jpg"));
    QCOMPARE(record.publishedImage(), QStringLiteral("sky_64.jpg"));
    // The name of the published file serves as the published id too.
    QCOMPARE(record.publishedId(), QStringLiteral("sky_64.jpg"));
    QCOMPARE(record.modificationId(), QStringLiteral("m1"));
    QVERIFY(!record.isModified());
}

void tst_ImagePublicationRecord::publishedUrl()
{
    WebProject project;
    project.projectContext().setRootFolder(QStringLiteral("/sites/one/"));
    ImagePublicationRecord record(QStringLiteral("my photo.jpg"));
    record.setModificationId(QStringLiteral("m7"));
    record.setPublishedImage(QStringLiteral("my photo_1.jpg"));

    // Without a context the bare reference comes back, with no folder and no encoding.
    QCOMPARE(record.publishedUrl(nullptr), QStringLiteral("my photo.jpg"));

    // A context made from the project alone stands for editing: the address is the source
    // picture's path in the images folder, with its space left as it is.
    const HTMLElementTemplateContext editor(&project);
    QCOMPARE(record.publishedUrl(&editor),
             project.projectContext().imagesFolder() + QStringLiteral("my photo.jpg"));

    // A context made from a page stands for generation: the address is now the published file,
    // percent-encoded ("my photo_1.jpg" becomes "my%20photo_1.jpg"), with the modification id
    // after "?v=".
    GlobalHTMLGenerationContext run(&project, nullptr);
    HTMLGenerationContext page(&run, QStringLiteral("index.html"));
    const HTMLElementTemplateContext published(&page);
    QCOMPARE(record.publishedUrl(&published), QStringLiteral("my%20photo_1.jpg?v=m7"));

    // A record without a reference has no address and no path, even if a published image is set.
    ImagePublicationRecord empty;
    empty.setPublishedImage(QStringLiteral("x.jpg"));
    QCOMPARE(empty.publishedUrl(&published), QString());
    QCOMPARE(empty.resourcePath(&project), QString());
    QCOMPARE(record.resourcePath(nullptr), QString());
}

void tst_ImagePublicationRecord::storedForm()
{
    ImagePublicationRecord record(QStringLiteral("sky.jpg"));
    record.setModificationId(QStringLiteral("m1"));
    record.setPublishedId(QStringLiteral("p1"));
    record.transformation().setSize(QSize(10, 20));
    record.setPublishFormat(QStringLiteral("JPG_PNG"));
    record.setPublishedImage(QStringLiteral("sky_1.png"));
    const QString xml = record.toXmlString(QStringLiteral("img"), true);
    const QDomElement root = XmlTestUtils::parseRoot(xml);
    // The order of the elements is part of the stored form, so it is compared along with their
    // names.
    QCOMPARE(XmlTestUtils::childNames(root),
             (QStringList{QStringLiteral("type"), QStringLiteral("sync_mod"), QStringLiteral("sync_pub"),
                          QStringLiteral("ref"), QStringLiteral("tr"), QStringLiteral("pub_format"),
                          QStringLiteral("pub_img")}));
    // The kind is pinned as the written number; renumbering the enumeration would change the
    // stored form and fail here.
    QCOMPARE(root.firstChildElement(QStringLiteral("type")).attribute(QStringLiteral("val")),
             QStringLiteral("4"));

    ImagePublicationRecord back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("img")));
    QCOMPARE(back.reference(), QStringLiteral("sky.jpg"));
    QCOMPARE(back.modificationId(), QStringLiteral("m1"));
    QCOMPARE(back.transformation().size(), QSize(10, 20));
    // JPG_PNG was stored, and the getter resolves it by the reference sky.jpg to JPEG. The
    // published name sky_1.png has no say in it.
    QCOMPARE(back.publishFormat(), QStringLiteral("JPEG"));
    QCOMPARE(back.publishedImage(), QStringLiteral("sky_1.png"));

    // A copy is a full value copy.
    const ImagePublicationRecord copy = back;
    QVERIFY(copy == back);
    QCOMPARE(copy.modificationId(), QStringLiteral("m1"));
}

void tst_ImagePublicationRecord::sameImage()
{
    const ImagePublicationRecord a(QStringLiteral("sky.jpg"));
    ImagePublicationRecord b(QStringLiteral("sky.jpg"));
    // The transformation is left out of this comparison: one picture turned two ways is still the
    // same image.
    b.transformation().setRotation(90);
    QVERIFY(a.refersToSameImage(b));
    // Names are compared with their case, unlike the endings in publishFormat().
    QVERIFY(!a.refersToSameImage(ImagePublicationRecord(QStringLiteral("Sky.jpg"))));
}

QUILLORA_TEST_GUILESS_MAIN(tst_ImagePublicationRecord)
#include "tst_imagepublicationrecord.moc"
