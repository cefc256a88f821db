/*
 * Feeds hand-written gallery XML through WebCompGalleryData and checks the photo album that
 * migrateComponent makes of it. The helpers build the XML from the inside out: comments go into
 * language variants, and variants and pictures go into the item that convertGallery parses and
 * converts. A picture listed twice is kept once, and texts must stay with the pictures that
 * remain. The page handed to the record decides whether the language variants stay apart.
 */
#include "components/photoalbum/imagegallerylanguagedependantdata.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/photoalbum/webcompgallerydata.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// Image galleries as pages of the previous generation stored them, and the
// albums they become when their page is read.
namespace {

// One name fills both places, since arg replaces every %1: "a.jpg" gives the thumbnail "th_a.jpg"
// and the big image "a.jpg". The album is expected to list the big image.
QString galleryItem(const QString &bigImage)
{
    return QStringLiteral("<OBJECT><thumbnail_image><ref val=\"th_%1\"/></thumbnail_image>"
                          "<big_image><ref val=\"%1\"/></big_image></OBJECT>\n")
        .arg(bigImage);
}

// The placeholders follow the argument order, not their place in the XML. One arg call with both
// strings replaces them in a single pass, so a "%2" inside a description stays as it is.
QString comment(const QString &description, const QString &text)
{
    return QStringLiteral("<OBJECT><first_init val=\"false\"/><comment val=\"%2\"/>"
                          "<description val=\"%1\"/></OBJECT>")
        .arg(description, text);
}

QString variant(const QString &code, const QString &comments)
{
    return QStringLiteral("<OBJECT type=\"ImageGalleryLanguageDependantData\"><lang val=\"%1\"/>"
                          "<items>%2</items></OBJECT>\n")
        .arg(code, comments);
}

// Gives null both when the XML can't be read and when the conversion yields no album, so callers
// check the pointer first. The page stays the caller's and must outlive the call.
std::unique_ptr<TrelmDataPhotoAlbum> convertGallery(const QString &images, const QString &variants,
                                                    double version = 2.5,
                                                    WebPageData *page = nullptr)
{
    WebCompGalleryData record;
    const QString item = QStringLiteral("<OBJECT type=\"WebCompGalleryData\">"
                                        "<rect x=\"5\" y=\"6\" width=\"300\" height=\"200\"/>"
                                        "<bg_properties><border_size val=\"1\"/></bg_properties>")
                         + (variants.isEmpty() ? QString()
                                               : QStringLiteral("<data_depend_lang>") + variants
                                                     + QStringLiteral("</data_depend_lang>"))
                         + QStringLiteral("<images>") + images
                         + QStringLiteral("</images></OBJECT>");
    if (!record.fromXmlString(item, QStringLiteral("OBJECT")))
        return nullptr;
    // Has to come before migrateComponent, because the page's language setup decides whether
    // variants get their own records or share one.
    record.setPage(page);
    std::unique_ptr<XmlMapping> converted = record.migrateComponent(version);
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(converted.get());
    if (!album)
        return nullptr;
    // Ownership is given up only once the cast has succeeded. On the null return above, converted
    // still owns the object and frees it.
    converted.release();
    return std::unique_ptr<TrelmDataPhotoAlbum>(album);
}

QStringList texts(TrelmDataPhotoAlbum &album, const QString &code)
{
    QStringList result;
    TrelmLanguageDataPhotoAlbum *record = album.languageData(code, false);
    // The marker keeps a missing record apart from a record without items, which gives an empty
    // list.
    if (!record)
        return {QStringLiteral("<no record>")};
    for (const PhotoAlbumImageTexts &entry : record->items)
        result << entry.description();
    return result;
}

} // namespace

class TestWebCompGalleryData : public QObject
{
    Q_OBJECT

private slots:
    void anyVersionConverts_data();
    void anyVersionConverts();
    void duplicateImageTakesItsComment();
    void commentTexts_data();
    void commentTexts();
    void monolingualPageKeepsLastVariant();
    void multilingualPageKeepsEachLanguage();
    void noVariantsNoTexts();
    void itemAtGrowsTheList();
};

void TestWebCompGalleryData::anyVersionConverts_data()
{
    QTest::addColumn<double>("version");
    QTest::newRow("2.5") << 2.5;
    QTest::newRow("1.0") << 1.0;
}

void TestWebCompGalleryData::anyVersionConverts()
{
    QFETCH(double, version);
    const auto album = convertGallery(galleryItem(QStringLiteral("a.jpg")), QString(), version);
    QVERIFY(album);
    QCOMPARE(album->geometry.pos, QPoint(5, 6));
    // The border of 1 comes off both sides: 300 - 2 * 1 = 298 and 200 - 2 * 1 = 198.
    QCOMPARE(album->geometry.size_kp_ratio, QSize(298, 198));
    QCOMPARE(album->img_collection.imageNames(), QStringList{QStringLiteral("a.jpg")});
    QCOMPARE(album->images_max_resolution, 600);
    QCOMPARE(album->custom_image_compression, -1);
}

void TestWebCompGalleryData::duplicateImageTakesItsComment()
{
    // The second a.jpg, at index 1, is dropped and the comment at index 1 has to go with it. If
    // only the picture went, b.jpg would move up to index 1 and get "A again".
    const auto album = convertGallery(
        galleryItem(QStringLiteral("a.jpg")) + galleryItem(QStringLiteral("a.jpg"))
            + galleryItem(QStringLiteral("b.jpg")),
        variant(QString(), comment(QStringLiteral("A"), QString())
                               + comment(QStringLiteral("A again"), QString())
                               + comment(QStringLiteral("B"), QString())));
    QVERIFY(album);
    QCOMPARE(album->img_collection.imageNames(),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    // Each kept picture keeps its own text.
    QCOMPARE(texts(*album, QString()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

void TestWebCompGalleryData::commentTexts_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("text");
    // The line break stands only between two filled parts, so a part on its own gets no stray
    // newline.
    QTest::newRow("both") << QStringLiteral("d") << QStringLiteral("c") << QStringLiteral("d\nc");
    QTest::newRow("description only") << QStringLiteral("d") << QString() << QStringLiteral("d");
    QTest::newRow("comment only") << QString() << QStringLiteral("c") << QStringLiteral("c");
    QTest::newRow("neither") << QString() << QString() << QString();
}

void TestWebCompGalleryData::commentTexts()
{
    QFETCH(QString, description);
    QFETCH(QString, comment);
    QFETCH(QString, text);
    // The leading :: is needed because QFETCH has declared a local variable named comment, which
    // hides the helper function.
    const auto album = convertGallery(galleryItem(QStringLiteral("a.jpg")),
                                      variant(QString(), ::comment(description, comment)));
    QVERIFY(album);
    QCOMPARE(texts(*album, QString()), QStringList{text});
    QCOMPARE(album->languageData(QString(), false)->items.at(0).tooltip(), QString());
}

// Both variants hold two texts. The French one comes second and replaces the English one, and the
// shared record is read back with the empty code.
void TestWebCompGalleryData::monolingualPageKeepsLastVariant()
{
    // No page, or a page without languages: the variants share one record.
    const auto album = convertGallery(
        galleryItem(QStringLiteral("a.jpg")) + galleryItem(QStringLiteral("b.jpg")),
        variant(QStringLiteral("en"), comment(QStringLiteral("one"), QString())
                                          + comment(QStringLiteral("two"), QString()))
            + variant(QStringLiteral("fr"), comment(QStringLiteral("un"), QString())
                                                + comment(QStringLiteral("deux"), QString())));
    QVERIFY(album);
    QCOMPARE(album->lang_datas.count(), 1);
    QCOMPARE(texts(*album, QString()), (QStringList{QStringLiteral("un"), QStringLiteral("deux")}));
}

void TestWebCompGalleryData::multilingualPageKeepsEachLanguage()
{
    WebProject project;
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    project.setLanguageSettings(languages);
    WebPageData page(&project, QStringLiteral("index.wpml"));
    page.multilanguageSupport().setEnabled(true);
    // Checked before converting, so that a wrong page setup shows up here and not as a missing
    // language further down.
    QVERIFY(page.isMultilanguage());

    // The duplicate at index 1 has a comment in English but none in French, so dropping it must
    // also work on a list that is already shorter. The French text comes from the comment alone,
    // as its description is empty.
    const auto album = convertGallery(
        galleryItem(QStringLiteral("a.jpg")) + galleryItem(QStringLiteral("a.jpg")),
        variant(QStringLiteral("en"), comment(QStringLiteral("one"), QString())
                                          + comment(QStringLiteral("one again"), QString()))
            + variant(QStringLiteral("fr"), comment(QString(), QStringLiteral("un"))),
        2.5, &page);
    QVERIFY(album);
    QCOMPARE(album->lang_datas.count(), 2);
    QCOMPARE(texts(*album, QStringLiteral("en")), QStringList{QStringLiteral("one")});
    QCOMPARE(texts(*album, QStringLiteral("fr")), QStringList{QStringLiteral("un")});
}

void TestWebCompGalleryData::noVariantsNoTexts()
{
    const auto album = convertGallery(galleryItem(QString()) + galleryItem(QString()), QString());
    QVERIFY(album);
    // A picture without a name is still one picture, once.
    QCOMPARE(album->img_collection.imageNames(), QStringList{QString()});
    QCOMPARE(album->lang_datas.count(), 0);
}

// On an empty list, itemAt(2) adds entries 0 to 2. Setting the description ends the first-init
// state of entry 2 but not of entry 0. A second itemAt(2) finds the entry present and leaves the
// size at 3.
void TestWebCompGalleryData::itemAtGrowsTheList()
{
    ImageGalleryLanguageDependantData record;
    record.itemAt(2).setDescription(QStringLiteral("third"));
    QCOMPARE(record.items.size(), 3);
    QVERIFY(record.items.at(0).isFirstInit());
    QVERIFY(!record.items.at(2).isFirstInit());
    QCOMPARE(record.itemAt(2).description(), QStringLiteral("third"));
    QCOMPARE(record.items.size(), 3);
}

QUILLORA_TEST_MAIN(TestWebCompGalleryData)
#include "tst_webcompgallerydata.moc"
