/*
 * Reads hand-written album XML into WebCompPhotoAlbumData, converts it and compares the resulting
 * TrelmDataPhotoAlbum with the stored values. Tests join the shared field strings with the extra
 * elements they need, readOldAlbum parses the result, and convert runs the conversion at version
 * 2.5, the one version in the table below that yields an album. Reading and converting are
 * separate steps, so a test can look at the old record in between.
 */
#include "components/photoalbum/languagedependantdataphotoalbum.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/photoalbum/webcompphotoalbumdata.h"

#include "support/testprogram.h"

#include <QtTest>

#include <cmath>
#include <memory>

// Photo albums as pages of the previous generation stored them, and what
// they become when their page is read.
namespace {

const QString BaseFields = QStringLiteral(
    "<rect x=\"10\" y=\"20\" width=\"200\" height=\"100\"/>\n"
    "<bg_properties>\n<border_size val=\"5\"/>\n</bg_properties>\n");

const QString Images = QStringLiteral(
    "<img_collection><images>\n"
    "<OBJECT><img_name val=\"a.jpg\"/></OBJECT>\n"
    "<OBJECT><img_name val=\"b.jpg\"/></OBJECT>\n"
    "</images></img_collection>\n");

// Each tooltip is built from its description, so "two" gets "t-two" and a mix-up of the two fields
// shows in a comparison. An empty list still writes the variant, with an empty items element.
QString oldAlbumVariant(const QString &code, const QStringList &descriptions)
{
    QString items;
    for (const QString &description : descriptions)
        items += QStringLiteral("<OBJECT><description val=\"%1\"/><tooltip val=\"t-%1\"/></OBJECT>")
                     .arg(description);
    return QStringLiteral("<OBJECT type=\"LanguageDependantDataPhotoAlbum\"><lang val=\"%1\"/>"
                          "<items>%2</items></OBJECT>\n")
        .arg(code, items);
}

// Gives null when the XML can't be read. QVERIFY returns without a value, so it can't stand in a
// helper with a result; the tests apply it to the pointer instead.
std::unique_ptr<WebCompPhotoAlbumData> readOldAlbum(const QString &fields)
{
    auto record = std::make_unique<WebCompPhotoAlbumData>();
    if (!record->fromXmlString(QStringLiteral("<OBJECT type=\"WebCompPhotoAlbumData\">") + fields
                                   + QStringLiteral("</OBJECT>"),
                               QStringLiteral("OBJECT")))
        return nullptr;
    return record;
}

std::unique_ptr<TrelmDataPhotoAlbum> convert(WebCompPhotoAlbumData &record)
{
    std::unique_ptr<XmlMapping> converted = record.migrateComponent(2.5);
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(converted.get());
    if (!album)
        return nullptr;
    // Released only after the cast has succeeded, so the new pointer is the sole owner. If the
    // cast fails, converted frees the object.
    converted.release();
    return std::unique_ptr<TrelmDataPhotoAlbum>(album);
}

// The record must not be null, so the caller verifies the pointer first.
QStringList descriptions(TrelmLanguageDataPhotoAlbum *texts)
{
    QStringList result;
    for (const PhotoAlbumImageTexts &entry : texts->items)
        result << entry.description();
    return result;
}

} // namespace

class TestWebCompPhotoAlbumData : public QObject
{
    Q_OBJECT

private slots:
    void geometryAndImages();
    void defaultsWhenNotStored();
    void textsPerLanguage();
    void modeAndCommentSwitchesAreNotCarried();
    void otherVersionsConvertIntoNothing_data();
    void otherVersionsConvertIntoNothing();
    void copyFrom();
};

void TestWebCompPhotoAlbumData::geometryAndImages()
{
    const auto record = readOldAlbum(BaseFields + Images
                                  + QStringLiteral("<images_max_resolution val=\"1024\"/>"
                                                   "<custom_image_compression val=\"70\"/>"
                                                   "<random_diaporama_startup val=\"true\"/>"));
    QVERIFY(record);
    const auto album = convert(*record);
    QVERIFY(album);
    QCOMPARE(album->geometry.pos, QPoint(10, 20));
    QCOMPARE(album->geometry.size, QSize(200, 100));
    // The stored size keeps its 200 x 100, while this one loses the border of 5 on both sides: 200
    // - 2 * 5 = 190 and 100 - 2 * 5 = 90.
    QCOMPARE(album->geometry.size_kp_ratio, QSize(190, 90));
    QVERIFY(!album->geometry.kp_ratio);
    QCOMPARE(album->background.border_size, 5);
    QCOMPARE(album->img_collection.imageNames(),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    QCOMPARE(album->images_max_resolution, 1024);
    QCOMPARE(album->custom_image_compression, 70);
    QVERIFY(album->design.random_diaporama_startup);
    QCOMPARE(album->lang_datas.count(), 0);
}

void TestWebCompPhotoAlbumData::defaultsWhenNotStored()
{
    const auto record = readOldAlbum(BaseFields);
    QVERIFY(record);
    // Checked on the old record as well as on the album, so a failure tells whether the default
    // got lost in reading or in converting.
    QCOMPARE(record->images_max_resolution, 600);
    QCOMPARE(record->custom_image_compression, -1);
    const auto album = convert(*record);
    QVERIFY(album);
    QCOMPARE(album->images_max_resolution, 600);
    QCOMPARE(album->custom_image_compression, -1);
}

void TestWebCompPhotoAlbumData::textsPerLanguage()
{
    // No page is set here, yet the language codes stay apart. The variant of another kind must
    // neither make the reading fail nor give "de" a record.
    const auto record = readOldAlbum(
        BaseFields + Images + QStringLiteral("<data_depend_lang>")
        + oldAlbumVariant(QStringLiteral("en"), {QStringLiteral("one")})
        + oldAlbumVariant(QStringLiteral("fr"), {})
        + oldAlbumVariant(QStringLiteral("en"), {QStringLiteral("two")})
        // A damaged file: a variant of another kind.
        + QStringLiteral("<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"de\"/>"
                         "<toolip val=\"x\"/></OBJECT>")
        + QStringLiteral("</data_depend_lang>"));
    QVERIFY(record);
    const auto album = convert(*record);
    QVERIFY(album);
    // Two variants of one code feed one record, in list order.
    TrelmLanguageDataPhotoAlbum *english = album->languageData(QStringLiteral("en"), false);
    QVERIFY(english);
    QCOMPARE(descriptions(english), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    QCOMPARE(english->items.at(1).tooltip(), QStringLiteral("t-two"));
    // A variant without items still gives its language a record.
    TrelmLanguageDataPhotoAlbum *french = album->languageData(QStringLiteral("fr"), false);
    QVERIFY(french);
    QVERIFY(french->items.isEmpty());
    QVERIFY(!album->languageData(QStringLiteral("de"), false));
}

void TestWebCompPhotoAlbumData::modeAndCommentSwitchesAreNotCarried()
{
    const auto plain = readOldAlbum(BaseFields + Images);
    const auto switched = readOldAlbum(BaseFields + Images
                                    + QStringLiteral("<album_photo_mode val=\"1\"/>"
                                                     "<b_add_img_number_to_comments val=\"true\"/>"
                                                     "<b_fill_img_name_to_comments val=\"true\"/>"));
    QVERIFY(plain && switched);
    // Proves that the mode was really read. Without this, two equal albums would say nothing about
    // what the conversion leaves out.
    QCOMPARE(switched->album_photo_mode, 1);
    auto first = convert(*plain);
    auto second = convert(*switched);
    QVERIFY(first && second);
    // The unid is made equal so that it can't cause a difference; the strings then compare the
    // rest of what the albums write.
    second->unid = first->unid;
    QCOMPARE(second->toXmlString(QStringLiteral("OBJECT"), false),
             first->toXmlString(QStringLiteral("OBJECT"), false));
}

void TestWebCompPhotoAlbumData::otherVersionsConvertIntoNothing_data()
{
    QTest::addColumn<double>("version");
    QTest::addColumn<bool>("converts");
    QTest::newRow("2.5") << 2.5 << true;
    QTest::newRow("2.4") << 2.4 << false;
    QTest::newRow("3.0") << 3.0 << false;
    // NaN is neither below nor above 2.5, so a check that only turns down smaller and larger
    // versions would let it through.
    QTest::newRow("not a number") << std::nan("") << false;
}

void TestWebCompPhotoAlbumData::otherVersionsConvertIntoNothing()
{
    QFETCH(double, version);
    QFETCH(bool, converts);
    // A default record is enough, because only the version varies between the rows.
    WebCompPhotoAlbumData record;
    QCOMPARE(bool(record.migrateComponent(version)), converts);
}

void TestWebCompPhotoAlbumData::copyFrom()
{
    const auto record = readOldAlbum(BaseFields + Images + QStringLiteral("<album_photo_mode val=\"1\"/>")
                                  + QStringLiteral("<data_depend_lang>")
                                  + oldAlbumVariant(QStringLiteral("en"), {QStringLiteral("one")})
                                  + QStringLiteral("</data_depend_lang>"));
    QVERIFY(record);
    // Taken before any copying, as the measure for both checks: copying from null must change
    // nothing, and a new record filled from this one must write the same XML.
    const QString stored = record->toXmlString(QStringLiteral("OBJECT"), false);
    record->copyFrom(nullptr);
    QCOMPARE(record->toXmlString(QStringLiteral("OBJECT"), false), stored);
    WebCompPhotoAlbumData copy;
    copy.copyFrom(record.get());
    QCOMPARE(copy.toXmlString(QStringLiteral("OBJECT"), false), stored);
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output is included below, after the
// class it refers to.
QUILLORA_TEST_MAIN(TestWebCompPhotoAlbumData)
#include "tst_webcompphotoalbumdata.moc"
