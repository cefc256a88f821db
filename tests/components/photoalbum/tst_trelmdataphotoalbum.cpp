/*
 * Checks that an album and the records inside it survive being written as XML and read back, and
 * that values found only in older files are converted on reading and not written again. The tests
 * fill an object or build a small XML fragment, pass it through toXmlString() or fromXmlString(),
 * and compare fields, child element names or the whole text. albumXml() and readAlbum() serve the
 * tests that need a complete album; the others call the reading and writing of a single record
 * directly. Each test builds its own objects, so no test depends on what another one left behind.
 */
#include "components/photoalbum/photoalbumdesign.h"
#include "components/photoalbum/photoalbumimagelist.h"
#include "components/photoalbum/photoalbummodeconfig.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "model/settings/applicationsettings.h"
#include "model/resources/imageresource.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

#include <memory>

// The stored album: its defaults, its elements and their order, the
// conversions of older files, copies, the picture records and their list,
// the display records and the per-language texts.
class TestTrelmDataPhotoAlbum : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as test functions in the order they are declared. A slot
    // whose name ends in _data is not a test of its own: it fills the table of rows for the slot
    // with the same name, which then runs once per row.
    void newAlbum();
    void storedElementsAndOrder();
    void writtenAndReadBack();
    void olderPercentSizes_data();
    void olderPercentSizes();
    void olderAlbumLevelRandomStart_data();
    void olderAlbumLevelRandomStart();
    void copies();
    void imageQuality_data();
    void imageQuality();
    void publishedImageName_data();
    void publishedImageName();

    void recordReadBack();
    void recordTexts();
    void rotate_data();
    void rotate();
    void listAddImage();
    void listReadsAnyChildTag();
    void olderThumbnailElement();

    void displayRecordsDefaults();
    void displayRecordsElementOrder();
    void olderSlideShowFlag_data();
    void olderSlideShowFlag();
    void showsLargeImages_data();
    void showsLargeImages();
    void booleanAndNumberReading();

    void languageRecord();
    void languageDataLookupHonoursCreate();
};

namespace {

// The size is a parameter because the conversion of older percentage sizes depends on it; tests
// that do not care take 400 x 320. The inner text is inserted last, so a %1 or %2 inside it would
// not be replaced by the width or height.
QString albumXml(const QString &inner, const QSize &size = QSize(400, 320))
{
    return QStringLiteral("<dump><geometry><size width=\"%1\" height=\"%2\"/></geometry>%3</dump>")
        .arg(size.width())
        .arg(size.height())
        .arg(inner);
}

// Gives null when the text cannot be read, so callers check the pointer before using the album.
// The root tag has to be the "dump" that albumXml() writes and that the tests pass to
// toXmlString().
std::unique_ptr<TrelmDataPhotoAlbum> readAlbum(const QString &xml)
{
    auto album = std::make_unique<TrelmDataPhotoAlbum>();
    if (!album->fromXmlString(xml, QStringLiteral("dump")))
        return nullptr;
    return album;
}

// Gives a null element when there is no such child. Attributes of a null element read as empty
// strings, so a missing element shows up as a failed comparison and not as a crash.
QDomElement child(const QDomElement &parent, const QString &name)
{
    return parent.firstChildElement(name);
}

} // namespace

// Fixes the values an album has before anything is read into it. They matter beyond new albums: an
// element missing from a stored file leaves the default in place, so changing one here also
// changes how sparse files are read.
void TestTrelmDataPhotoAlbum::newAlbum()
{
    const TrelmDataPhotoAlbum album;
    QCOMPARE(album.className(), QStringLiteral("TrelmDataPhotoAlbum"));
    QCOMPARE(album.img_collection.count(), 0);
    QVERIFY(album.gallery_source_key.isEmpty());
    QVERIFY(album.gallery_third_party_user_id.isEmpty());
    QVERIFY(album.gallery_third_party_album_id.isEmpty());
    QCOMPARE(album.images_max_resolution, 800);
    // Any negative value stands for the application's own quality, as imageQuality() below checks;
    // it is not a quality in itself.
    QCOMPARE(album.custom_image_compression, -1);
    QCOMPARE(album.default_diaporama_time, 3);
    QCOMPARE(album.UI_ThumbnailSize, 0);
    QVERIFY(!album.optim_images_with_jpeg);
    QVERIFY(!album.has_fullscreen_thumbnail_mode);
    QCOMPARE(album.config.thumbn_size, 90);
    // The two display modes use the same record type but start with different thumbnail sizes. The
    // 110 comes from the album, as a config record on its own starts with 90.
    QCOMPARE(album.config_fullpage.thumbn_size, 110);
    QVERIFY(!album.config.thumb_shadow);
    QVERIFY(!album.config_fullpage.thumb_shadow);
    // Follows the normal mode's 90, not the 110 of the full page mode.
    QCOMPARE(album.thumbnailSize(), 90);
    QCOMPARE(album.xml_definition.definitionFile(), QStringLiteral("photo-album-definition.js"));
    QCOMPARE(album.xml_definition.version(), 18);
    QVERIFY(album.hasBackground());
    QVERIFY(!album.isEmbeddedObject());

    // Created by its stored name, as pages, the clipboard and undo do.
    const std::unique_ptr<XmlMapping> created =
        XmlMapping::createByClassName(QStringLiteral("TrelmDataPhotoAlbum"));
    // The cast only looks at the type; the object still belongs to the unique_ptr, which deletes
    // it at the end of the test.
    QVERIFY(dynamic_cast<TrelmDataPhotoAlbum *>(created.get()));
}

// Compares complete lists of child names, so a missing, additional or moved element fails as much
// as a renamed one. Adding a stored field to the album therefore means adding its name here at the
// place where it is written.
void TestTrelmDataPhotoAlbum::storedElementsAndOrder()
{
    TrelmDataPhotoAlbum album;
    // One picture is needed so that the list has an OBJECT element whose own children can be
    // checked further down.
    album.img_collection.addImage(QStringLiteral("a.jpg"));
    const QDomElement root = XmlTestUtils::parseRoot(album.toXmlString(QStringLiteral("dump"), true));
    const QStringList expected{"geometry", "lang_datas", "gallery_source_key",
                               "gallery_third_party_user_id", "gallery_third_party_album_id",
                               "has_fullscreen_thumbnail_mode", "config", "config_fullpage",
                               "img_collection", "images_max_resolution",
                               "custom_image_compression", "default_diaporama_time",
                               "UI_ThumbnailSize", "design", "xml_definition",
                               "optim_images_with_jpeg", "unid", "hidden_langs", "text_vector"};
    QCOMPARE(XmlTestUtils::childNames(root), expected);
    // The box style is never stored with an album.
    QVERIFY(child(root, QStringLiteral("background")).isNull());

    // The pictures sit two levels down: img_collection holds an images element, and that holds one
    // OBJECT for each picture.
    const QDomElement images = child(child(root, QStringLiteral("img_collection")),
                                     QStringLiteral("images"));
    QCOMPARE(XmlTestUtils::childNames(images), QStringList{QStringLiteral("OBJECT")});
    QCOMPARE(XmlTestUtils::childNames(images.firstChildElement()),
             QStringList({"img_name", "big_img", "th_img", "sl_img", "has_custom_tooltip",
                          "img_link"}));
    QCOMPARE(XmlTestUtils::childNames(child(root, QStringLiteral("xml_definition"))),
             QStringList({"definition_file", "version", "folder"}));
    // The version is written in a val attribute, like the other simple values, and matches the 18
    // that a new album reports.
    QCOMPARE(child(child(root, QStringLiteral("xml_definition")), QStringLiteral("version"))
                 .attribute(QStringLiteral("val")),
             QStringLiteral("18"));
}

// Gives the fields values that differ from their defaults, so that one which is not written, or is
// written but not read, shows up. With defaults on both sides such a loss would go unnoticed.
void TestTrelmDataPhotoAlbum::writtenAndReadBack()
{
    TrelmDataPhotoAlbum album;
    album.setSize(QSize(500, 300));
    album.gallery_source_key = QStringLiteral("flickr");
    // The angle brackets here and the quotation marks in the next value would break the XML if
    // they were written unescaped into an attribute.
    album.gallery_third_party_user_id = QStringLiteral("u<1>");
    album.gallery_third_party_album_id = QStringLiteral("\"a\"");
    album.has_fullscreen_thumbnail_mode = true;
    album.config.thumbn_size = 70;
    album.config_fullpage.thumb_shadow = true;
    album.images_max_resolution = 1024;
    album.custom_image_compression = 55;
    album.default_diaporama_time = 7;
    album.UI_ThumbnailSize = 40;
    album.design.gallery_type = 2;
    album.design.comment_font_family = QStringLiteral("Verdana");
    album.optim_images_with_jpeg = true;
    album.img_collection.addImage(QStringLiteral("x.png"));
    album.img_collection.addImage(QStringLiteral("y.gif"));
    // Done before writing, so that the modification id compared at the end is the one that went
    // into the text.
    album.refreshDefinitionFile();

    const QString xml = album.toXmlString(QStringLiteral("dump"), true);
    const std::unique_ptr<TrelmDataPhotoAlbum> read = readAlbum(xml);
    QVERIFY(read);
    // Writing the read album again must give the same text, character for character. The
    // comparison with == after it covers the objects themselves, and the single checks that follow
    // name the field at fault more clearly.
    QCOMPARE(read->toXmlString(QStringLiteral("dump"), true), xml);
    QVERIFY(*read == album);
    QCOMPARE(read->img_collection.imageNames(), QStringList({"x.png", "y.gif"}));
    QCOMPARE(read->gallery_third_party_album_id, QStringLiteral("\"a\""));
    QCOMPARE(read->xml_definition.reference().modificationId(),
             album.xml_definition.reference().modificationId());
}

// The normal size was a percentage of the album's smaller side and the full page size a percentage
// of 768, whatever the album's size. For 400 x 320 with 50 and 20 % that gives 320 * 0.5 = 160 and
// 768 * 0.2 = 153.6, cut to 153.
void TestTrelmDataPhotoAlbum::olderPercentSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("fullPage");
    QTest::addColumn<int>("expectedNormal");
    QTest::addColumn<int>("expectedFullPage");

    QTest::newRow("400 x 320, 50 %; 20 % of 768") << QSize(400, 320) << 50 << 20 << 160 << 153;
    QTest::newRow("600 x 300, 25 %; 15 % of 768") << QSize(600, 300) << 25 << 15 << 75 << 115;
    // Both results would differ if rounded: 33 % of 99 is 32.67 and becomes 32, and 1 % of 768 is
    // 7.68 and becomes 7. The smaller side is the width here, while in the other rows it is the
    // height.
    QTest::newRow("truncated, not rounded") << QSize(99, 301) << 33 << 1 << 32 << 7;
}

// Reads an album with percentage sizes and expects pixels afterwards, with the percent flag
// cleared. The flag has to go along with the conversion: if it stayed set, the pixel value would
// be taken for a percentage at the next reading and converted again.
void TestTrelmDataPhotoAlbum::olderPercentSizes()
{
    QFETCH(QSize, size);
    QFETCH(int, normal);
    QFETCH(int, fullPage);
    QFETCH(int, expectedNormal);
    QFETCH(int, expectedFullPage);

    // The flag is written once as "true" and once as "1", since both spellings count as true when
    // read.
    const QString inner =
        QStringLiteral("<config><thumbn_size val=\"%1\"/><thumb_size_is_percent val=\"true\"/>"
                       "</config><config_fullpage><thumbn_size val=\"%2\"/>"
                       "<thumb_size_is_percent val=\"1\"/></config_fullpage>")
            .arg(normal)
            .arg(fullPage);
    const std::unique_ptr<TrelmDataPhotoAlbum> album = readAlbum(albumXml(inner, size));
    QVERIFY(album);
    QCOMPARE(album->config.thumbn_size, expectedNormal);
    QCOMPARE(album->config_fullpage.thumbn_size, expectedFullPage);
    QVERIFY(!album->config.thumb_size_is_percent);
    QVERIFY(!album->config_fullpage.thumb_size_is_percent);

    // Written back in pixels.
    const QDomElement root =
        XmlTestUtils::parseRoot(album->toXmlString(QStringLiteral("dump"), true));
    // The flag is still written, as false, so a newly written file says itself that its size is in
    // pixels.
    const QDomElement config = child(root, QStringLiteral("config"));
    QCOMPARE(child(config, QStringLiteral("thumbn_size")).attribute(QStringLiteral("val")),
             QString::number(expectedNormal));
    QCOMPARE(child(config, QStringLiteral("thumb_size_is_percent")).attribute(QStringLiteral("val")),
             QStringLiteral("false"));
}

// Older files kept this setting directly under the album. Where both places have a value the
// album's wins, in either direction; an empty value counts as not given and leaves the design's.
void TestTrelmDataPhotoAlbum::olderAlbumLevelRandomStart_data()
{
    QTest::addColumn<QString>("albumLevel");
    QTest::addColumn<QString>("inDesign");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true over the design's false") << "true" << "false" << true;
    QTest::newRow("1 over the design's false") << "1" << "false" << true;
    QTest::newRow("false over the design's true") << "false" << "true" << false;
    QTest::newRow("empty changes nothing") << "" << "true" << true;
}

void TestTrelmDataPhotoAlbum::olderAlbumLevelRandomStart()
{
    QFETCH(QString, albumLevel);
    QFETCH(QString, inDesign);
    QFETCH(bool, expected);

    // The album's own element stands before the design here, yet its value has to survive the
    // reading of the design that follows. Applying the elements simply in file order would let the
    // design overwrite it.
    const QString inner = QStringLiteral("<random_diaporama_startup val=\"%1\"/>"
                                         "<design><random_diaporama_startup val=\"%2\"/></design>")
                              .arg(albumLevel, inDesign);
    const std::unique_ptr<TrelmDataPhotoAlbum> album = readAlbum(albumXml(inner));
    QVERIFY(album);
    QCOMPARE(album->design.random_diaporama_startup, expected);
    const QDomElement root =
        XmlTestUtils::parseRoot(album->toXmlString(QStringLiteral("dump"), true));
    // Only direct children of the root are looked at, so the element of the same name inside the
    // design does not disturb the check.
    QVERIFY(child(root, QStringLiteral("random_diaporama_startup")).isNull());
}

// Covers the ways an album is duplicated: copyFrom() and clone() keep the identity of the source,
// and renewIdentity() gives a copy one of its own. Copying from null changes nothing and still
// returns the object.
void TestTrelmDataPhotoAlbum::copies()
{
    TrelmDataPhotoAlbum source;
    source.setSize(QSize(321, 123));
    source.img_collection.addImage(QStringLiteral("p.jpg"));
    source.design.gallery_type = 1;
    source.gallery_source_key = QStringLiteral("flickr");
    source.custom_image_compression = 12;
    // The second argument asks for the record to be created, as a new album has none; without it
    // the result would be null and the call on it would fail.
    source.languageData(QStringLiteral("en"), true)->appendImageTexts(PhotoAlbumImageTexts());
    source.refreshDefinitionFile();

    TrelmDataPhotoAlbum copy;
    // Kept as text so that the copy from null can be shown to leave every stored value as it was.
    const QString before = copy.toXmlString(QStringLiteral("dump"), true);
    QCOMPARE(copy.copyFrom(nullptr), &copy);
    QCOMPARE(copy.toXmlString(QStringLiteral("dump"), true), before);

    copy.copyFrom(&source);
    QCOMPARE(copy.toXmlString(QStringLiteral("dump"), true),
             source.toXmlString(QStringLiteral("dump"), true));
    // The unid is copied too, so after copyFrom() the two albums share it until renewIdentity() is
    // called.
    QCOMPARE(copy.unid, source.unid);
    // Deep: the copy's records are its own.
    copy.languageData(QStringLiteral("en"), false)->appendImageTexts(PhotoAlbumImageTexts());
    // The source still has its single entry although one was appended through the copy. If the
    // copy shared the language records, there would be two.
    QCOMPARE(source.languageData(QStringLiteral("en"), false)->imageTexts().size(), 1);

    const std::unique_ptr<XmlMapping> clone = source.clone();
    QVERIFY(clone && *clone == source);

    // A pasted copy gets a new unid and a definition script of its own.
    const QString id = copy.xml_definition.reference().modificationId();
    const QString unid = copy.unid;
    // Puts some time between the old id and the new one, so the comparison does not rest on two
    // ids made within the same millisecond.
    QTest::qWait(2);
    copy.renewIdentity();
    QVERIFY(copy.unid != unid);
    QVERIFY(copy.xml_definition.reference().modificationId() != id);
}

// The expected value of the negative rows is read from the settings and not written as a number,
// so the test holds for whatever default the application has. Zero is a real quality and must not
// fall back to it.
void TestTrelmDataPhotoAlbum::imageQuality_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    const int defaultQuality = ApplicationSettings::instance().defaultImageQuality();
    QTest::newRow("-1: the application's") << -1 << defaultQuality;
    QTest::newRow("any negative: the application's") << -7 << defaultQuality;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("85") << 85 << 85;
}

void TestTrelmDataPhotoAlbum::imageQuality()
{
    QFETCH(int, stored);
    QFETCH(int, expected);
    TrelmDataPhotoAlbum album;
    album.custom_image_compression = stored;
    QCOMPARE(album.imageQuality(), expected);
}

// With the option on, the name is cut at its first dot and given .jpg, so d.tar.gz becomes d.jpg.
// A name already ending in .jpg in any letter case stays as it is, but .jpeg is changed. With the
// option off, names pass through untouched.
void TestTrelmDataPhotoAlbum::publishedImageName_data()
{
    QTest::addColumn<bool>("optimise");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("off: unchanged") << false << QStringList{"a.png", "a.jpg", "b"}
                                    << QStringList{"a.png", "a.jpg", "b"};
    QTest::newRow("png, JPG, jpeg, tar.gz")
        << true << QStringList{"a.png", "b.JPG", "c.jpeg", "d.tar.gz", "e.jpg"}
        << QStringList{"a.jpg", "b.JPG", "c.jpg", "d.jpg", "e.jpg"};
    QTest::newRow("no dot gets .jpg") << true << QStringList{"noext"} << QStringList{"noext.jpg"};
    // If the new name belongs to another picture, the old extension is worked into it: a.png
    // becomes a_png.jpg. The place in the list does not matter for this, since a picture that
    // keeps its own name has the first claim to it.
    QTest::newRow("another picture's name")
        << true << QStringList{"a.jpg", "a.png"} << QStringList{"a.jpg", "a_png.jpg"};
    QTest::newRow("another picture's name, listed after")
        << true << QStringList{"a.png", "a.jpg"} << QStringList{"a_png.jpg", "a.jpg"};
    // Two converted pictures can also meet. The first one listed gets a.jpg, and a.GIF then
    // becomes a_gif.jpg, with its extension in lower case.
    QTest::newRow("an earlier converted name")
        << true << QStringList{"a.png", "a.GIF"} << QStringList{"a.jpg", "a_gif.jpg"};
    // Names are compared with their letter case, so a.JPG does not stand in the way of a.jpg.
    QTest::newRow("letter case makes other pictures")
        << true << QStringList{"a.JPG", "a.png"} << QStringList{"a.JPG", "a.jpg"};
    // When a_png.jpg is a picture as well, a number is added, starting at 2.
    QTest::newRow("the distinct name taken too")
        << true << QStringList{"a.jpg", "a_png.jpg", "a.png"}
        << QStringList{"a.jpg", "a_png.jpg", "a_png_2.jpg"};
}

// Asks the album for the published name of each of its pictures, in list order.
void TestTrelmDataPhotoAlbum::publishedImageName()
{
    QFETCH(bool, optimise);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, expected);

    TrelmDataPhotoAlbum album;
    album.optim_images_with_jpeg = optimise;
    // The list is filled completely before the first name is asked for, because a name depends on
    // the other pictures in the album. Asking while adding would miss clashes with pictures listed
    // later.
    for (const QString &name : pictures)
        QVERIFY(album.img_collection.addImage(name));
    QStringList published;
    for (const QString &name : pictures)
        published << album.publishedImageName(name);
    QCOMPARE(published, expected);
}

// Writes a picture record to XML and reads it into a new one. The name has accents, spaces and
// quotation marks, which have to come back unchanged.
void TestTrelmDataPhotoAlbum::recordReadBack()
{
    PhotoAlbumImageRecord record;
    record.setImageName(QStringLiteral("été \"1\".png"));
    record.big_img.setReference(record.imageName());
    record.big_img.setPublishedImage(QStringLiteral("zu_a_p/pa_1/big_x.png"));
    record.setThumbnailCrop(QRectF(10, 20, 30, 40));
    record.has_custom_tooltip = true;
    record.img_link.setTypeValue(HyperLink::WebLink);
    record.img_link.setUrl(QStringLiteral("http://127.0.0.1/x"));
    PhotoAlbumImageTexts texts;
    texts.setDescription(QStringLiteral("d"));
    record.setTexts(QStringLiteral("en"), texts);
    // Set to something other than 0 so that the check at the end can tell a position that was not
    // stored from one that was.
    record.position = 4;

    const QString xml = record.toXmlString(QStringLiteral("r"), false);
    PhotoAlbumImageRecord read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("r")));
    QCOMPARE(read.toXmlString(QStringLiteral("r"), false), xml);
    // The records count as equal although the texts and the position differ, so == cannot be used
    // to find a change in those two.
    QVERIFY(read == record);
    QCOMPARE(read.thumbnailCrop(), QRectF(10, 20, 30, 40));
    QCOMPARE(read.big_img.modificationId(), record.big_img.modificationId());
    // Neither the texts nor the position are stored.
    QVERIFY(read.texts(QStringLiteral("en")).description().isEmpty());
    QCOMPARE(read.position, 0);
}

// Texts set under an empty language are found again under "#", so both name the same entry. Asking
// for a language that has none gives empty texts, not those of another language.
void TestTrelmDataPhotoAlbum::recordTexts()
{
    PhotoAlbumImageRecord record;
    PhotoAlbumImageTexts texts;
    texts.setDescription(QStringLiteral("comment"));
    texts.setTooltip(QStringLiteral("tip"));
    record.setTexts(QString(), texts);
    QCOMPARE(record.texts(QStringLiteral("#")).description(), QStringLiteral("comment"));
    QCOMPARE(record.texts(QString()).tooltip(), QStringLiteral("tip"));
    QVERIFY(record.texts(QStringLiteral("fr")).description().isEmpty());

    // Copies carry the texts.
    const PhotoAlbumImageRecord copy = record;
    QCOMPARE(copy.texts(QString()).description(), QStringLiteral("comment"));
}

// The angle is subtracted from the stored rotation, and the result is kept from 0 up to but not
// including 360: 0 - 90 becomes 270, and 270 + 90 becomes 0.
void TestTrelmDataPhotoAlbum::rotate_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expected");
    QTest::newRow("90 on 0") << 0 << 90 << 270;
    QTest::newRow("-90 on 270") << 270 << -90 << 0;
    QTest::newRow("90 on 90") << 90 << 90 << 0;
}

// Turning a picture affects all three of its images together. It also drops their crops, since a
// rectangle chosen on the picture in its former position would cut out a different part of the
// turned one.
void TestTrelmDataPhotoAlbum::rotate()
{
    QFETCH(int, start);
    QFETCH(int, angle);
    QFETCH(int, expected);

    PhotoAlbumImageRecord record;
    for (ImagePublicationRecord *image : {&record.big_img, &record.th_img, &record.sl_img}) {
        ImageCropSettings settings = image->transformation();
        settings.setRotation(start);
        // Gives each image a crop first; without one the check that rotate() removes it would
        // prove nothing.
        settings.setCrop(QRectF(1, 2, 3, 4));
        image->setTransformation(settings);
        image->commitModification();
    }
    const QString before = record.th_img.modificationId();
    // Separates the committed id from the one rotate() sets, so that the two cannot be equal
    // merely because both were made at the same moment.
    QTest::qWait(2);
    record.rotate(angle);
    for (const ImagePublicationRecord *image : {&record.big_img, &record.th_img, &record.sl_img}) {
        QCOMPARE(image->transformation().rotation(), expected);
        QVERIFY(image->transformation().crop().isNull());
    }
    QCOMPARE(record.thumbnailRotation(), expected);
    QVERIFY(record.th_img.modificationId() != before);
}

// addImage() refuses a name already in the list and reports this by returning false; the list
// stays as it was. Names are compared exactly, so a.jpg and A.jpg are two pictures, and contains()
// does not find a.JPG.
void TestTrelmDataPhotoAlbum::listAddImage()
{
    PhotoAlbumImageList list;
    QVERIFY(list.addImage(QStringLiteral("a.jpg")));
    QVERIFY(!list.addImage(QStringLiteral("a.jpg")));
    QCOMPARE(list.count(), 1);
    QVERIFY(list.addImage(QStringLiteral("A.jpg")));
    QCOMPARE(list.imageNames(), QStringList({"a.jpg", "A.jpg"}));
    QVERIFY(list.contains(QStringLiteral("A.jpg")));
    QVERIFY(!list.contains(QStringLiteral("a.JPG")));

    PhotoAlbumImageRecord record;
    record.setImageName(QStringLiteral("a.jpg"));
    // Unlike addImage(), append() can put the same name into the list twice, so code using it has
    // to look after duplicates itself.
    list.append(record); // no check of the name
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.images().at(2).imageName(), QStringLiteral("a.jpg"));
    list.clear();
    QCOMPARE(list.count(), 0);
}

// Each element below images becomes a picture, whatever its tag, while text and comments between
// them are skipped. The empty x element still gives a record, with an empty name, so reading does
// not drop entries that lack data.
void TestTrelmDataPhotoAlbum::listReadsAnyChildTag()
{
    const std::unique_ptr<TrelmDataPhotoAlbum> withoutImages =
        readAlbum(albumXml(QStringLiteral("<img_collection/>")));
    QVERIFY(withoutImages);
    QCOMPARE(withoutImages->img_collection.count(), 0);

    const std::unique_ptr<TrelmDataPhotoAlbum> album = readAlbum(albumXml(QStringLiteral(
        "<img_collection><images><OBJECT><img_name val=\"1.jpg\"/></OBJECT>text"
        "<item><img_name val=\"2.jpg\"/></item><!-- c --><x/></images></img_collection>")));
    QVERIFY(album);
    QCOMPARE(album->img_collection.imageNames(), QStringList({"1.jpg", "2.jpg", ""}));
}

// Older files described the thumbnail in a ref_img_thumb element. Its rotation is applied to all
// three images, because the whole picture was turned, but its crop goes to the thumbnail alone.
void TestTrelmDataPhotoAlbum::olderThumbnailElement()
{
    // The older element as its own class writes it.
    ImageResource older(QStringLiteral("old.jpg"));
    ImageTransformation transformation;
    transformation.setCrop(QRectF(5, 6, 70, 80));
    transformation.setRotation(90);
    older.setTransformation(transformation);
    const QString olderXml = older.toXmlString(QStringLiteral("ref_img_thumb"), false);
    // The older element comes before the name here, so its conversion cannot rely on the name
    // having been read already.
    const QString xml = QStringLiteral("<r>%1<img_name val=\"old.jpg\"/></r>").arg(olderXml);
    PhotoAlbumImageRecord record;
    QVERIFY(record.fromXmlString(xml, QStringLiteral("r")));
    QCOMPARE(record.th_img.transformation().rotation(), 90);
    QCOMPARE(record.sl_img.transformation().rotation(), 90);
    QCOMPARE(record.big_img.transformation().rotation(), 90);
    QCOMPARE(record.thumbnailCrop(), QRectF(5, 6, 70, 80));
    QVERIFY(record.big_img.transformation().crop().isNull());
    for (const ImagePublicationRecord *image : {&record.big_img, &record.th_img, &record.sl_img})
        QVERIFY(!image->modificationId().isEmpty());
    // Never written back.
    QVERIFY(!record.toXmlString(QStringLiteral("r"), false).contains(QLatin1String("ref_img_thumb")));

    // Newer elements win over the older one.
    PhotoAlbumImageRecord newer;
    ImagePublicationRecord thumbnail(QStringLiteral("old.jpg"));
    ImageCropSettings settings;
    // The value differs from the 90 of the older element, which shows which of the two was used.
    settings.setRotation(180);
    thumbnail.setTransformation(settings);
    QVERIFY(newer.fromXmlString(QStringLiteral("<r>%1%2</r>")
                                    .arg(olderXml, thumbnail.toXmlString(QStringLiteral("th_img"),
                                                                         false)),
                                QStringLiteral("r")));
    QCOMPARE(newer.thumbnailRotation(), 180);
    // Only th_img is given in the newer form, so the large image still takes its 90 from the older
    // element. The choice is made for each image and not for the record as a whole.
    QCOMPARE(newer.big_img.transformation().rotation(), 90);
}

// Empty elements must leave the defaults alone. The full page size stays at the album's 110 and
// does not fall back to the 90 of a plain config record, so reading must not reset the record
// first.
void TestTrelmDataPhotoAlbum::displayRecordsDefaults()
{
    const std::unique_ptr<TrelmDataPhotoAlbum> album = readAlbum(
        albumXml(QStringLiteral("<config/><config_fullpage/><design/>")));
    QVERIFY(album);
    const PhotoAlbumModeConfig defaults;
    QVERIFY(album->config == defaults);
    QCOMPARE(album->config_fullpage.thumbn_size, 110);
    QCOMPARE(defaults.selector_images_spacing_percent, 10);
    QCOMPARE(defaults.nav_has_horizontal_flow, 1);

    const PhotoAlbumDesign design;
    QVERIFY(album->design == design);
    QCOMPARE(design.gallery_type, 0);
    QCOMPARE(design.transition_effect, 100);
    QCOMPARE(design.comment_font_family, QStringLiteral("Arial"));
    QCOMPARE(design.comment_text_align, 132);
    QCOMPARE(design.inner_slideshow_image_margin, 6);
    QVERIFY(design.open_popup_when_clicking);
    QCOMPARE(design.type_display_page_navigator, 1);
    QCOMPARE(design.selector_bg_color.color(), QColor(100, 100, 100, 204));
    // Here the percentage agrees with the colour: 204 of 255 is 80 %.
    QCOMPARE(design.selector_bg_color.alphaPercent(), 80);
    QCOMPARE(design.selector_selection_color.color().alpha(), 200);
    // Here it does not: an alpha of 200 would be about 78 %, yet the percentage is 100. The two
    // are kept as separate values, so neither may be worked out from the other.
    QCOMPARE(design.selector_selection_color.alphaPercent(), 100);
    QCOMPARE(design.comment_bg_color.alphaPercent(), 90);
}

// Fixes names and order of the elements both display records write. A new field has to be added to
// the list at the place where it is written.
void TestTrelmDataPhotoAlbum::displayRecordsElementOrder()
{
    PhotoAlbumModeConfig config;
    QCOMPARE(XmlTestUtils::childNames(
                 XmlTestUtils::parseRoot(config.toXmlString(QStringLiteral("config"), false))),
             QStringList({"selector_images_spacing_percent", "selector_has_increase_button",
                          "selector_has_diaporama_button", "selector_has_navigation_buttons",
                          "has_zone_selector", "has_zone_preview", "has_zone_comment",
                          "thumbn_size", "thumb_size_is_percent", "thumb_shadow",
                          "orientation_nav_buttons", "nav_has_horizontal_flow"}));
    PhotoAlbumDesign design;
    QCOMPARE(XmlTestUtils::childNames(
                 XmlTestUtils::parseRoot(design.toXmlString(QStringLiteral("design"), false))),
             QStringList({"gallery_type", "transition_effect", "enabled_diaporama",
                          "selector_bg_color", "selector_border_color",
                          "selector_selection_color", "selector_images_border_color",
                          "preview_bg_color", "preview_border_size", "preview_has_shadow",
                          "comment_font_family", "comment_font_size", "comment_text_align",
                          "comment_bg_color", "comment_border_color", "comment_font_color",
                          "display_comment_zone", "enabled_comment_zone_closing",
                          "comment_display_ImageNumber", "comment_display_ImageFileName",
                          "display_tooltip_on_selector", "tooltip_display_ImageNumber",
                          "tooltip_display_ImageFileName", "tooltip_display_comment_by_default",
                          "inner_slideshow_image_margin", "display_nav_arrows",
                          "always_display_nav_elements", "open_popup_when_clicking",
                          "type_display_page_navigator", "fit_image_to_slideshow",
                          "random_diaporama_startup"}));
}

// Older files had a separate flag for starting as a slide show. When it is true the gallery type
// becomes 2, even though the same file also gives type 0; when false or absent, the type stays at
// 0.
void TestTrelmDataPhotoAlbum::olderSlideShowFlag_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<int>("expected");
    QTest::newRow("true") << "<b_diapo_at_startup val=\"true\"/>" << 2;
    QTest::newRow("false") << "<b_diapo_at_startup val=\"false\"/>" << 0;
    QTest::newRow("absent") << "" << 0;
}

void TestTrelmDataPhotoAlbum::olderSlideShowFlag()
{
    QFETCH(QString, flag);
    QFETCH(int, expected);
    PhotoAlbumDesign design;
    QVERIFY(design.fromXmlString(
        QStringLiteral("<design><gallery_type val=\"0\"/>%1</design>").arg(flag),
        QStringLiteral("design")));
    QCOMPARE(design.gallery_type, expected);
    QVERIFY(!design.toXmlString(QStringLiteral("design"), false)
                 .contains(QLatin1String("b_diapo_at_startup")));
}

// Type 0 shows large images whatever the popup setting. Type 1 does so only with the popup, and
// for type 2 and unknown values the popup makes no difference, so a type not known here counts as
// having none.
void TestTrelmDataPhotoAlbum::showsLargeImages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("expected");
    QTest::newRow("classic") << 0 << false << true;
    QTest::newRow("classic, popup") << 0 << true << true;
    QTest::newRow("single image") << 1 << false << false;
    QTest::newRow("single image, popup") << 1 << true << true;
    QTest::newRow("slide show, popup") << 2 << true << false;
    QTest::newRow("unknown type") << 7 << true << false;
}

void TestTrelmDataPhotoAlbum::showsLargeImages()
{
    QFETCH(int, type);
    QFETCH(bool, popup);
    QFETCH(bool, expected);
    PhotoAlbumDesign design;
    design.gallery_type = type;
    design.open_popup_when_clicking = popup;
    QCOMPARE(design.showsLargeImages(), expected);
}

// Reading does not fail on odd values. A "1" counts as true and "yes" as false, and a number that
// cannot be read becomes 0: thumbn_size does not keep its default of 90 once the element is
// present.
void TestTrelmDataPhotoAlbum::booleanAndNumberReading()
{
    PhotoAlbumModeConfig config;
    QVERIFY(config.fromXmlString(
        QStringLiteral("<config><thumb_shadow val=\"1\"/><has_zone_preview val=\"yes\"/>"
                       "<thumbn_size val=\"big\"/></config>"),
        QStringLiteral("config")));
    QVERIFY(config.thumb_shadow);
    QVERIFY(!config.has_zone_preview);
    QCOMPARE(config.thumbn_size, 0);
}

// Checks the texts of one language on their own: an empty record, writing and reading, an
// incomplete item, and copies.
void TestTrelmDataPhotoAlbum::languageRecord()
{
    TrelmLanguageDataPhotoAlbum fresh;
    QVERIFY(fresh.lang.isEmpty());
    QVERIFY(fresh.imageTexts().isEmpty());
    const QDomElement emptyRoot =
        XmlTestUtils::parseRoot(fresh.toXmlString(QStringLiteral("r"), false));
    // Both elements are written even when there is nothing to put in them.
    QCOMPARE(XmlTestUtils::childNames(emptyRoot), QStringList({"lang", "items"}));
    QVERIFY(child(emptyRoot, QStringLiteral("items")).firstChildElement().isNull());

    TrelmLanguageDataPhotoAlbum record;
    record.lang = QStringLiteral("fr");
    // A line break, an empty text and markup characters are the values most easily lost in XML.
    // The empty one must also keep its place, since each text is found by its index in the list.
    const QStringList descriptions{"première\nligne", "", "<b>&"};
    const QStringList tooltips{"", "t2", "t3"};
    for (int i = 0; i < descriptions.size(); ++i) {
        PhotoAlbumImageTexts texts;
        texts.setDescription(descriptions.at(i));
        texts.setTooltip(tooltips.at(i));
        record.appendImageTexts(texts);
    }
    const QString xml = record.toXmlString(QStringLiteral("r"), false);
    TrelmLanguageDataPhotoAlbum read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("r")));
    QCOMPARE(read.lang, QStringLiteral("fr"));
    QCOMPARE(read.imageTexts().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read.imageTexts().at(i).description(), descriptions.at(i));
        QCOMPARE(read.imageTexts().at(i).tooltip(), tooltips.at(i));
    }
    // An item without its elements gives empty texts.
    QVERIFY(read.fromXmlString(QStringLiteral("<r><items><OBJECT/></items></r>"),
                               QStringLiteral("r")));
    // The record held three items before this reading. Finding one now shows that reading replaces
    // the list and does not add to it.
    QCOMPARE(read.imageTexts().size(), 1);
    QVERIFY(read.imageTexts().at(0).description().isEmpty());

    TrelmLanguageDataPhotoAlbum copy;
    copy.copyFrom(nullptr);
    QVERIFY(copy.imageTexts().isEmpty());
    copy.copyFrom(&record);
    QVERIFY(copy == record);
    const std::unique_ptr<XmlMapping> clone = record.clone();
    QVERIFY(clone && clone->className() == QStringLiteral("TrelmLanguageDataPhotoAlbum"));
    QVERIFY(*clone == record);
}

// Looking up a language must not add it as a side effect, or merely asking would change what is
// stored. Later lookups give the same pointer as the one that created the record, so changes made
// through it reach the album.
void TestTrelmDataPhotoAlbum::languageDataLookupHonoursCreate()
{
    TrelmDataPhotoAlbum album;
    QVERIFY(!album.languageData(QStringLiteral("en"), false));
    QCOMPARE(album.lang_datas.count(), 0);
    TrelmLanguageDataPhotoAlbum *created = album.languageData(QStringLiteral("en"), true);
    QVERIFY(created);
    QCOMPARE(created->lang, QStringLiteral("en"));
    QCOMPARE(album.languageData(QStringLiteral("en"), false), created);
    QCOMPARE(album.lang_datas.count(), 1);
}

// The include below is needed because the class with Q_OBJECT is declared in this source file and
// not in a header; moc's output has to be compiled together with it.
QUILLORA_TEST_MAIN(TestTrelmDataPhotoAlbum)
#include "tst_trelmdataphotoalbum.moc"
