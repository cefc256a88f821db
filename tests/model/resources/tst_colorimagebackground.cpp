/*
 * Checks that a background made of a colour and an image comes back whole from its XML text, and
 * that an operation given to accept() works on the image inside it. The objects are built in
 * memory, and the image is only a name here: the tests create no picture.
 */
#include "model/resources/colorimagebackground.h"
#include "model/site/resourcereferenceoperation.h"

#include "support/testprogram.h"

#include <QtTest>

class TestColorImageBackground : public QObject
{
    Q_OBJECT

private slots:
    void storedAsColourThenImage();
    void operationReachesTheImage();
};

void TestColorImageBackground::storedAsColourThenImage()
{
    ColorImageBackground background;
    background.color.setColor(QColor(1, 2, 3));
    background.image = ImageResource(QStringLiteral("button.png"));
    background.image.setPublishedId(QStringLiteral("button0.png"));
    const QString xml = background.toXmlString(QStringLiteral("bg"), false);
    // A tag that is not found gives -1, which would pass the order check below as smaller than any
    // position. The image tag needs no such check, since no position is below -1.
    QVERIFY(xml.indexOf(QLatin1String("<color")) >= 0);
    QVERIFY(xml.indexOf(QLatin1String("<color")) < xml.indexOf(QLatin1String("<img")));

    ColorImageBackground read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("bg")));
    QCOMPARE(read.color.color(), QColor(1, 2, 3));
    QCOMPARE(read.image.imageName(), QStringLiteral("button.png"));
    QCOMPARE(read.image.publishedId(), QStringLiteral("button0.png"));
}

void TestColorImageBackground::operationReachesTheImage()
{
    ColorImageBackground background;
    background.image = ImageResource(QStringLiteral("button.png"));
    ImageResource target(QStringLiteral("button.png"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    operation.setTarget(&target);
    // The owner name is what the operation reports for a match, so it is set before accept().
    operation.setOwnerName(QStringLiteral("shop.wpml"));
    background.accept(&operation);
    QCOMPARE(operation.results(), QStringList{QStringLiteral("shop.wpml")});

    const QMap<QString, QString> renames{{QStringLiteral("button.png"), QStringLiteral("button_1.png")}};
    // The operation gets the address of the map, so renames is a named local that lives through
    // accept().
    ResourceReferenceOperation rename(&renames, ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    background.accept(&rename);
    QCOMPARE(background.image.imageName(), QStringLiteral("button_1.png"));
}

QUILLORA_TEST_GUILESS_MAIN(TestColorImageBackground)
#include "tst_colorimagebackground.moc"
