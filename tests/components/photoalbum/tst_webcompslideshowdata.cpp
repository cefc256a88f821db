/*
 * Parses slide show XML into WebCompSlideshowData and checks three things: the photo album it
 * converts into, the time and image lookups of its data member, and copying. readSlideshow builds
 * the item from a list of names and a time, so that tests vary just these two. The picture set
 * itself keeps repeated names; they are merged only in the converted album.
 */
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/webcompslideshowdata.h"

#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// Slide shows as pages of the previous generation stored them, and the
// albums they become when their page is read.
namespace {

std::unique_ptr<WebCompSlideshowData> readSlideshow(const QStringList &names, int time = 3)
{
    QString images;
    for (const QString &name : names)
        images += QStringLiteral("<OBJECT><ref val=\"%1\"/></OBJECT>").arg(name);
    auto record = std::make_unique<WebCompSlideshowData>();
    const QString item =
        QStringLiteral("<OBJECT type=\"WebCompSlideshowData\">"
                       "<rect x=\"1\" y=\"2\" width=\"160\" height=\"120\"/>"
                       "<bg_properties><border_size val=\"3\"/></bg_properties>"
                       "<link><url val=\"http://example.org/\"/><type val=\"2\"/></link>"
                       "<data><images>%1</images><slideshow_time val=\"%2\"/></data>"
                       "<freezed_ratio val=\"false\"/></OBJECT>")
            .arg(images)
            .arg(time);
    if (!record->fromXmlString(item, QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

} // namespace

class TestWebCompSlideshowData : public QObject
{
    Q_OBJECT

private slots:
    void convertsIntoAlbum_data();
    void convertsIntoAlbum();
    void slideshowTime();
    void imageLookups();
    void copyFrom();
};

void TestWebCompSlideshowData::convertsIntoAlbum_data()
{
    QTest::addColumn<QStringList>("images");
    QTest::addColumn<double>("version");
    QTest::addColumn<QStringList>("albumImages");
    // The first occurrence sets the place: b, a, b becomes b, a and is not sorted. The last two
    // rows differ in that an empty list gives no picture, while an empty name still counts as one.
    QTest::newRow("two alike")
        << QStringList{QStringLiteral("b.jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}
        << 2.5 << QStringList{QStringLiteral("b.jpg"), QStringLiteral("a.jpg")};
    QTest::newRow("any version") << QStringList{QStringLiteral("a.jpg")} << 1.0
                                 << QStringList{QStringLiteral("a.jpg")};
    QTest::newRow("no images") << QStringList() << 2.5 << QStringList();
    QTest::newRow("no name") << QStringList{QString()} << 2.5 << QStringList{QString()};
}

void TestWebCompSlideshowData::convertsIntoAlbum()
{
    QFETCH(QStringList, images);
    QFETCH(double, version);
    QFETCH(QStringList, albumImages);
    const auto record = readSlideshow(images);
    QVERIFY(record);
    std::unique_ptr<XmlMapping> converted = record->migrateComponent(version);
    // The album pointer only borrows; converted keeps ownership and frees the object at the end of
    // the test, so no release is needed.
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(converted.get());
    QVERIFY(album);
    QCOMPARE(album->img_collection.imageNames(), albumImages);
    QCOMPARE(album->geometry.pos, QPoint(1, 2));
    QCOMPARE(album->geometry.size, QSize(160, 120));
    // The border of 3 comes off both sides: 160 - 2 * 3 = 154 and 120 - 2 * 3 = 114.
    QCOMPARE(album->geometry.size_kp_ratio, QSize(154, 114));
    QCOMPARE(album->background.border_size, 3);
    QCOMPARE(album->images_max_resolution, 600);
}

void TestWebCompSlideshowData::slideshowTime()
{
    const auto record = readSlideshow({QStringLiteral("a.jpg")}, 0);
    QVERIFY(record);
    // A stored 0 is read back as it stands, whereas the setter raises -5 to 1. The lower limit
    // thus belongs to the setter and not to reading. A record that was never read starts at 3.
    QCOMPARE(record->data.slideshowTime(), 0);
    record->data.setSlideshowTime(-5);
    QCOMPARE(record->data.slideshowTime(), 1);
    record->data.setSlideshowTime(7);
    QCOMPARE(record->data.slideshowTime(), 7);
    QCOMPARE(WebCompSlideshowData().data.slideshowTime(), 3);
}

void TestWebCompSlideshowData::imageLookups()
{
    const auto record = readSlideshow({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"),
                                       QStringLiteral("a.jpg")});
    QVERIFY(record);
    // With a, b, a the last valid index is 2, so index 3 gives an empty name. A repeated name is
    // found at its first place, and a search that differs only in case gives -1.
    const SlideshowImageSet &set = record->data;
    QCOMPARE(set.imageName(1), QStringLiteral("b.jpg"));
    QCOMPARE(set.imageName(3), QString());
    QCOMPARE(set.indexOfImage(QStringLiteral("a.jpg")), 0);
    QCOMPARE(set.indexOfImage(QStringLiteral("A.jpg")), -1);
    QVERIFY(set.containsImage(QStringLiteral("b.jpg")));
    QCOMPARE(set.imageNames().size(), 3);
}

void TestWebCompSlideshowData::copyFrom()
{
    // The time of 5 differs from the default of 3, so a copy that left it out can't pass for a
    // full one by chance.
    const auto record = readSlideshow({QStringLiteral("a.jpg")}, 5);
    QVERIFY(record);
    QVERIFY(!record->freezed_ratio);
    const QString stored = record->toXmlString(QStringLiteral("OBJECT"), false);
    record->copyFrom(nullptr);
    QCOMPARE(record->toXmlString(QStringLiteral("OBJECT"), false), stored);
    WebCompSlideshowData copy;
    copy.copyFrom(record.get());
    QCOMPARE(copy.toXmlString(QStringLiteral("OBJECT"), false), stored);
    QVERIFY(!stored.contains(QLatin1String("data_depend_lang")));
}

QUILLORA_TEST_MAIN(TestWebCompSlideshowData)
#include "tst_webcompslideshowdata.moc"
