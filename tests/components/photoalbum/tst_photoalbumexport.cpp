/*
 * Builds albums in memory, with no inspector or scene, applies the site's passes to them and reads
 * back the results. A ResourceReferenceOperation carries each pass: it is set up for one task,
 * handed to applyOperation(), and leaves its result in the album's image records or in the
 * operation itself. The last test goes through HTML generation instead and reads the queue of
 * images to build. AlbumSite supplies the project and the folder of source pictures. The image
 * records change only when the pass in prepare() runs, so the tests call it again after each
 * change of a setting before they look at the records.
 */
#include "albumsitefixture.h"

#include "model/fonts/fontglyphindex.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteglobalsettings.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QtTest>

#include <memory>

// What every picture of an album publishes (thumbnail, large and slide-show
// images with their names, crops, sizes and ids), and what the album gives
// the site's operation passes: search words, web-font glyphs, renamed
// pictures, the images queued for building.
class TestPhotoAlbumExport : public QObject
{
    Q_OBJECT

private slots:
    void thumbnailSize_data();
    void thumbnailSize();
    void defaultCrop_data();
    void defaultCrop();
    void storedCrop();
    void imagesByGalleryType_data();
    void imagesByGalleryType();
    void publishedSettings();
    void jpegNames();
    void idsFollowWhatChanged();

    void pictureNamesInSearch_data();
    void pictureNamesInSearch();
    void textsInSearch_data();
    void textsInSearch();
    void textsWithoutProject();
    void textsKeepTheirPositions();
    void glyphs();
    void copiedLanguage();
    void renamedPictureFollows();
    void definitionFollowsFolder();
    void queuedImages();
};

namespace {

// An album on no page yet: its folder is "zu_/pa_k2x9/".
std::unique_ptr<TrelmDataPhotoAlbum> makeAlbum(const QStringList &pictures)
{
    auto album = std::make_unique<TrelmDataPhotoAlbum>();
    album->unid = QStringLiteral("k2x9");
    // publishedSettings() expects this size for the slide-show image.
    album->setSize(QSize(400, 320));
    // Only names are recorded here. A test whose pass does not need to read the picture can leave
    // out the file.
    for (const QString &name : pictures)
        album->img_collection.addImage(name);
    return album;
}

// Runs the pass that a page save runs: every picture sets up its images.
void prepare(TrelmDataPhotoAlbum &album)
{
    // The cast picks the constructor. A bare nullptr would fit the one taking a rename map as
    // well, which renamedPictureFollows() uses, and the call would be ambiguous.
    ResourceReferenceOperation operation(static_cast<ResourceReferential *>(nullptr),
                                         ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    operation.setOwnerName(QStringLiteral("index.wpml"));
    album.applyOperation(&operation);
}

QStringList searchEntries(TrelmDataPhotoAlbum &album, WebProject *project, const QString &language)
{
    ResourceReferenceOperation operation;
    operation.initSearchIndexing();
    operation.setProject(project);
    operation.setOwnerName(QStringLiteral("index.wpml"));
    album.applyOperation(&operation);
    // An operation without an index gives an empty list as well, so callers cannot tell "no index"
    // from "no entries".
    return operation.searchIndex ? operation.searchIndex->entries(language) : QStringList();
}

QString glyphsOf(const FontGlyphIndex &index, bool bold, const QString &family)
{
    QString text;
    // characterSet() needs a non-const index, hence the cast. The text follows the order of the
    // set, and the expected strings list the characters by ascending code point: space, slash,
    // digits.
    auto &set = const_cast<FontGlyphIndex &>(index).characterSet(bold, false, family, QString());
    // fromUcs4() makes one or two UTF-16 units of a code point, so characters beyond the 16-bit
    // range would come out whole too.
    for (uint code : set)
        text += QString::fromUcs4(&code, 1);
    return text;
}

} // namespace

void TestPhotoAlbumExport::thumbnailSize_data()
{
    QTest::addColumn<int>("normal");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("classic 90") << 90 << false << 0 << QSize(90, 90);
    // The test sets 110 nowhere: it is what a new album brings for its full-screen list, and these
    // rows change with that default. Once the list is on, its size is the one expected, not the 90
    // of the normal list.
    QTest::newRow("classic with the full-screen list of 110") << 90 << true << 0 << QSize(110, 110);
    QTest::newRow("single image with the list") << 90 << true << 1 << QSize(110, 110);
    // The size has a floor: 3 is published as 5.
    QTest::newRow("below 5 raised to 5") << 3 << false << 0 << QSize(5, 5);
}

void TestPhotoAlbumExport::thumbnailSize()
{
    QFETCH(int, normal);
    QFETCH(bool, fullScreen);
    QFETCH(int, type);
    QFETCH(QSize, expected);
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("p.png"), QSize(40, 40)));
    auto album = makeAlbum({QStringLiteral("p.png")});
    album->config.thumbn_size = normal;
    album->has_fullscreen_thumbnail_mode = fullScreen;
    album->design.gallery_type = type;
    prepare(*album);
    const ImageCropSettings &thumbnail = album->img_collection.at(0).th_img.transformation();
    QCOMPARE(thumbnail.size(), expected);
    QCOMPARE(thumbnail.aspectRatioMode(), int(Qt::KeepAspectRatio));
    QVERIFY(thumbnail.maxRealSize());
}

void TestPhotoAlbumExport::defaultCrop_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QRectF>("expected");
    // Crops are percentages of the picture and cut out the centred square. For 800 x 600 the
    // square takes 600 / 800 = 75% of the width, which leaves 12.5% on either side, given as 12.
    // For 300 x 900 it takes a third of the height, 33, starting at 33.
    QTest::newRow("800 x 600") << QSize(800, 600) << QByteArray("png") << 0 << QRectF(12, 0, 75, 100);
    QTest::newRow("600 x 800") << QSize(600, 800) << QByteArray("png") << 0 << QRectF(0, 12, 100, 75);
    QTest::newRow("square") << QSize(500, 500) << QByteArray("jpg") << 0 << QRectF(0, 0, 100, 100);
    QTest::newRow("1000 x 400") << QSize(1000, 400) << QByteArray("jpg") << 0 << QRectF(30, 0, 40, 100);
    QTest::newRow("300 x 900") << QSize(300, 900) << QByteArray("png") << 0 << QRectF(0, 33, 100, 33);
    QTest::newRow("gif 800 x 600") << QSize(800, 600) << QByteArray("gif") << 0 << QRectF(12, 0, 75, 100);
    QTest::newRow("800 x 600 turned a quarter")
        << QSize(800, 600) << QByteArray("png") << 90 << QRectF(0, 12, 100, 75);
    // An invalid size marks the row whose file is no picture. With no dimensions to work from, the
    // crop covers everything.
    QTest::newRow("unreadable: the whole picture")
        << QSize() << QByteArray() << 0 << QRectF(0, 0, 100, 100);
}

void TestPhotoAlbumExport::defaultCrop()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(int, rotation);
    QFETCH(QRectF, expected);
    AlbumSite site;
    // The unreadable file still gets a picture's extension, so only its content sets it apart.
    const QString name = QStringLiteral("pic.") + QString::fromLatin1(format.isEmpty() ? "jpg" : format);
    if (size.isValid())
        QVERIFY(site.addPicture(name, size, format.constData()));
    else
        QVERIFY(TestFiles::writeText(site.imagesFolder() + name, "not a picture"));
    auto album = makeAlbum({name});
    // The rotation has to be in the thumbnail's transformation before the pass, which takes it
    // into account for the crop: 800 x 600 turned by 90 degrees counts as 600 x 800, hence the
    // band starting at 12 from the top.
    ImageCropSettings turned;
    turned.setRotation(rotation);
    album->img_collection.at(0).th_img.setTransformation(turned);
    prepare(*album);
    QCOMPARE(album->img_collection.at(0).thumbnailCrop(), expected);
}

void TestPhotoAlbumExport::storedCrop()
{
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("p.png"), QSize(800, 600)));
    auto album = makeAlbum({QStringLiteral("p.png")});
    // The reference is used across both passes, so it relies on prepare() updating the records in
    // place.
    PhotoAlbumImageRecord &record = album->img_collection.at(0);
    // A crop of zero width selects nothing and counts as not set, so the pass replaces it with the
    // default for 800 x 600.
    record.setThumbnailCrop(QRectF(5, 5, 0, 50));
    prepare(*album);
    QCOMPARE(record.thumbnailCrop(), QRectF(12, 0, 75, 100));
    // A crop with a real area is the user's choice and has to survive the pass unchanged.
    record.setThumbnailCrop(QRectF(5, 6, 20, 30));
    prepare(*album);
    QCOMPARE(record.thumbnailCrop(), QRectF(5, 6, 20, 30));
}

void TestPhotoAlbumExport::imagesByGalleryType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QStringList>("published");
    const QString folder = QStringLiteral("zu_/pa_k2x9/");
    // The three strings stand for the large image, the thumbnail and the slide-show image, in that
    // order; an empty one means that the image is not published.
    QTest::newRow("classic") << 0 << false << QStringList{folder + "big_p.png", folder + "th_p.png", ""};
    QTest::newRow("single image") << 1 << false << QStringList{folder + "big_p.png", "", folder + "sl_p.png"};
    QTest::newRow("single image with the list")
        << 1 << true << QStringList{folder + "big_p.png", folder + "th_p.png", folder + "sl_p.png"};
    // The full-screen list is on here, yet no thumbnail is expected: the slide show ignores that
    // setting.
    QTest::newRow("slide show") << 2 << true << QStringList{"", "", folder + "sl_p.png"};
    QTest::newRow("unknown type") << 9 << true << QStringList{"", "", ""};
}

void TestPhotoAlbumExport::imagesByGalleryType()
{
    QFETCH(int, type);
    QFETCH(bool, fullScreen);
    QFETCH(QStringList, published);
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("p.png"), QSize(60, 40)));
    auto album = makeAlbum({QStringLiteral("p.png")});
    // What a former type left set up goes away.
    prepare(*album);
    album->design.gallery_type = type;
    album->has_fullscreen_thumbnail_mode = fullScreen;
    prepare(*album);
    const PhotoAlbumImageRecord &record = album->img_collection.at(0);
    // Same order as the strings of the published column, which are matched by index.
    const ImagePublicationRecord *images[] = {&record.big_img, &record.th_img, &record.sl_img};
    for (int i = 0; i < 3; ++i) {
        const bool on = !published.at(i).isEmpty();
        // reference() holds the source picture, not the published file. An image that is switched
        // off must lose it, even though the first pass had set it.
        QCOMPARE(images[i]->reference(), on ? QStringLiteral("p.png") : QString());
        if (on)
            QCOMPARE(images[i]->publishedImage(), published.at(i));
    }
}

void TestPhotoAlbumExport::publishedSettings()
{
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("p.png"), QSize(60, 40)));
    auto album = makeAlbum({QStringLiteral("p.png")});
    // A single image with the full-screen list is the combination that publishes all three images,
    // as imagesByGalleryType() shows, so one pass covers them all.
    album->design.gallery_type = 1;
    album->has_fullscreen_thumbnail_mode = true;
    album->images_max_resolution = 1024;
    album->custom_image_compression = 33;
    album->design.fit_image_to_slideshow = true;
    prepare(*album);
    const PhotoAlbumImageRecord &record = album->img_collection.at(0);
    const ImageCropSettings &big = record.big_img.transformation();
    // The one maximum applies to both directions: the image is fitted into a 1024 x 1024 square
    // with its proportions kept.
    QCOMPARE(big.size(), QSize(1024, 1024));
    QCOMPARE(big.aspectRatioMode(), int(Qt::KeepAspectRatio));
    // The large image shows the whole picture; the default crop belongs to the thumbnail.
    QVERIFY(big.crop().isNull());
    const ImageCropSettings &slide = record.sl_img.transformation();
    QCOMPARE(slide.size(), album->contentRect().size());
    QCOMPARE(slide.size(), QSize(400, 320));
    // Expanding fills the whole area and lets the picture overflow it, while the plain mode
    // checked at the end keeps it inside. By that rule alone a 60 x 40 picture in 400 x 320 would
    // become 480 x 320, or about 400 x 267.
    QCOMPARE(slide.aspectRatioMode(), int(Qt::KeepAspectRatioByExpanding));
    for (const ImagePublicationRecord *image : {&record.big_img, &record.th_img, &record.sl_img}) {
        QCOMPARE(image->transformation().quality(), 33);
        QVERIFY(image->transformation().maxRealSize());
        QVERIFY(image->publishFormat().isEmpty());
    }
    album->design.fit_image_to_slideshow = false;
    prepare(*album);
    QCOMPARE(record.sl_img.transformation().aspectRatioMode(), int(Qt::KeepAspectRatio));
}

void TestPhotoAlbumExport::jpegNames()
{
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("a.gif"), QSize(60, 40)));
    auto album = makeAlbum({QStringLiteral("a.gif")});
    album->optim_images_with_jpeg = true;
    prepare(*album);
    const PhotoAlbumImageRecord &record = album->img_collection.at(0);
    QCOMPARE(record.th_img.publishedImage(), QStringLiteral("zu_/pa_k2x9/th_a.jpg"));
    QCOMPARE(record.big_img.publishedImage(), QStringLiteral("zu_/pa_k2x9/big_a.jpg"));
    // Only the published names take the new extension. The source must keep its own, since that is
    // the name of the file in the site's images folder.
    QCOMPARE(record.th_img.reference(), QStringLiteral("a.gif"));
}

void TestPhotoAlbumExport::idsFollowWhatChanged()
{
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("p.png"), QSize(60, 40)));
    auto album = makeAlbum({QStringLiteral("p.png")});
    album->design.gallery_type = 1;
    album->has_fullscreen_thumbnail_mode = true;
    prepare(*album);
    const PhotoAlbumImageRecord &record = album->img_collection.at(0);
    // Reads the record anew at each call and returns copies, so an earlier list can be compared
    // with the state after a later pass.
    const auto ids = [&record] {
        return QStringList{record.big_img.modificationId(), record.th_img.modificationId(),
                           record.sl_img.modificationId()};
    };
    const QStringList first = ids();
    for (const QString &id : first)
        QVERIFY(!id.isEmpty());
    // If an id were taken from the clock, two made within the same millisecond could be equal. The
    // wait lets an id that was renewed without need show up as different.
    QTest::qWait(2);
    prepare(*album);
    QCOMPARE(ids(), first);

    // The maximum resolution concerns the large image alone, so the ids of the thumbnail and the
    // slide-show image, which mid(1) returns, have to stay.
    album->images_max_resolution = 320;
    prepare(*album);
    QStringList now = ids();
    QVERIFY(now.at(0) != first.at(0));
    QCOMPARE(now.mid(1), first.mid(1));

    QTest::qWait(2);
    // The album's size sets only the size of the slide-show image, so this time the first two ids
    // have to stay and the third has to change.
    album->setSize(QSize(300, 200));
    prepare(*album);
    const QStringList resized = ids();
    QCOMPARE(resized.mid(0, 2), now.mid(0, 2));
    QVERIFY(resized.at(2) != now.at(2));

    // A new published name alone is no new image.
    album->optim_images_with_jpeg = true;
    prepare(*album);
    QCOMPARE(ids(), resized);
    // The name did change to .jpg, so the equal ids above do not come from a setting that was
    // ignored.
    QCOMPARE(record.sl_img.publishedImage(), QStringLiteral("zu_/pa_k2x9/sl_p.jpg"));
}

void TestPhotoAlbumExport::pictureNamesInSearch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("images");
    QTest::addColumn<bool>("fileNames");
    QTest::addColumn<QStringList>("expected");
    // Of trelm_harbour.png only "harbour" is expected as an entry, neither "trelm" nor the
    // extension.
    const QStringList harbour{QStringLiteral("harbour@index.wpml/k2x9-0:1")};
    QTest::newRow("classic, both on") << 0 << false << true << true << harbour;
    // The single-image gallery gives file names only when a click opens the popup, and the slide
    // show gives none even with the popup setting on. Both indexation settings must be on as well.
    QTest::newRow("single image with popup") << 1 << true << true << true << harbour;
    QTest::newRow("single image without popup") << 1 << false << true << true << QStringList();
    QTest::newRow("slide show") << 2 << true << true << true << QStringList();
    QTest::newRow("file names off") << 0 << false << true << false << QStringList();
    QTest::newRow("images off") << 0 << false << false << true << QStringList();
}

void TestPhotoAlbumExport::pictureNamesInSearch()
{
    QFETCH(int, type);
    QFETCH(bool, popup);
    QFETCH(bool, images);
    QFETCH(bool, fileNames);
    QFETCH(QStringList, expected);
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("trelm_harbour.png"), QSize(60, 40)));
    auto &settings = site.project.generalSettings()->search_indexation_settings;
    settings.enable_image_indexation = images;
    settings.enable_image_filename_indexation = fileNames;
    auto album = makeAlbum({QStringLiteral("trelm_harbour.png")});
    // The large image's source is what is indexed: set up as a classic
    // gallery would, then shown as the row asks.
    album->design.open_popup_when_clicking = popup;
    prepare(*album);
    // The type must change after prepare(). A pass run with the slide-show type would empty
    // big_img, and that row would then pass without the indexing having looked at the type.
    album->design.gallery_type = type;
    // File names are looked up under "all", while the texts in textsInSearch() are found under
    // their own language.
    QCOMPARE(searchEntries(*album, &site.project, QStringLiteral("all")), expected);
}

void TestPhotoAlbumExport::textsInSearch_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("images");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("classic") << 0 << false << true << true;
    QTest::newRow("single image with popup") << 1 << true << true << true;
    QTest::newRow("single image without popup") << 1 << false << true << false;
    QTest::newRow("slide show") << 2 << true << true << false;
    QTest::newRow("image indexation off") << 0 << false << false << false;
}

void TestPhotoAlbumExport::textsInSearch()
{
    QFETCH(int, type);
    QFETCH(bool, popup);
    QFETCH(bool, images);
    QFETCH(bool, indexed);
    AlbumSite site({QStringLiteral("en"), QStringLiteral("fr")});
    site.project.generalSettings()->search_indexation_settings.enable_image_indexation = images;
    // No pass sets up the images here, so big_img has no source and the entries can come only from
    // the texts.
    auto album = makeAlbum({QStringLiteral("a.png")});
    album->design.gallery_type = type;
    album->design.open_popup_when_clicking = popup;
    album->languageData(QStringLiteral("en"), true)->appendImageTexts(pictureTexts("Sunset", "Harbour"));
    // The French word must not turn up in the English entries compared below.
    album->languageData(QStringLiteral("fr"), true)->appendImageTexts(pictureTexts("Coucher"));
    // Description and tooltip are both indexed, in lower case. The entries come back sorted, so
    // "harbour" precedes "sunset" although it was given second.
    const QStringList expected = indexed
        ? QStringList{"harbour@index.wpml/k2x9-0:1", "sunset@index.wpml/k2x9-0:1"}
        : QStringList();
    QCOMPARE(searchEntries(*album, &site.project, QStringLiteral("en")), expected);
}

void TestPhotoAlbumExport::textsWithoutProject()
{
    auto album = makeAlbum({QStringLiteral("a.png")});
    album->languageData(QString(), true)->appendImageTexts(pictureTexts("Sunset"));
    // With no project handed over and none current, the pass has no settings to consult and must
    // end without entries. A project left current by another test would defeat this case, hence
    // the check.
    QVERIFY(!WebProject::current());
    QCOMPARE(searchEntries(*album, nullptr, QString()), QStringList());
}

void TestPhotoAlbumExport::textsKeepTheirPositions()
{
    AlbumSite site;
    site.project.generalSettings()->search_indexation_settings.enable_image_indexation = true;
    auto album = makeAlbum({QStringLiteral("a.png"), QStringLiteral("b.png"),
                                     QStringLiteral("c.png")});
    TrelmLanguageDataPhotoAlbum *record = album->languageData(QString(), true);
    // The two empty texts take up positions 0 and 1. The third must therefore be reported as
    // picture 2; counting only filled texts would give 0 and point to the wrong picture.
    record->appendImageTexts(pictureTexts(QString()));
    record->appendImageTexts(pictureTexts(QString()));
    record->appendImageTexts(pictureTexts("Lighthouse"));
    // Taken before the pass, to show afterwards that indexing wrote nothing into the stored
    // record.
    const QString before = record->toXmlString(QStringLiteral("r"), false);
    QCOMPARE(searchEntries(*album, &site.project, QString()),
             QStringList{"lighthouse@index.wpml/k2x9-2:1"});
    // Positions are given to copies only.
    QCOMPARE(record->toXmlString(QStringLiteral("r"), false), before);
    for (const PhotoAlbumImageTexts &item : record->imageTexts())
        QCOMPARE(item.position(), 0);
}

void TestPhotoAlbumExport::glyphs()
{
    AlbumSite site;
    auto album = makeAlbum({QStringLiteral("a.png")});
    album->design.comment_font_family = QStringLiteral("Lobster");
    // Q and x occur only in the tooltip, so either of them in a result would show that the tooltip
    // had been indexed.
    album->languageData(QString(), true)->appendImageTexts(pictureTexts("Zé", "Qx"));
    ResourceReferenceOperation operation;
    operation.initFontGlyphIndexing();
    operation.setProject(&site.project);
    album->applyOperation(&operation);
    QVERIFY(operation.fontGlyphIndex);
    // The image numbers in bold; the comment and the picture's name (it has
    // no entry in the images tree here, hence only the brackets) in the
    // regular style; never the tooltip.
    QCOMPARE(glyphsOf(*operation.fontGlyphIndex, true, QStringLiteral("lobster")),
             QStringLiteral(" /0123456789"));
    QCOMPARE(glyphsOf(*operation.fontGlyphIndex, false, QStringLiteral("lobster")),
             QStringLiteral(" ()Z\u00e9"));
}

void TestPhotoAlbumExport::copiedLanguage()
{
    auto album = makeAlbum({QStringLiteral("a.png"), QStringLiteral("b.png")});
    TrelmLanguageDataPhotoAlbum *english = album->languageData(QStringLiteral("en"), true);
    english->appendImageTexts(pictureTexts("one", "1"));
    english->appendImageTexts(pictureTexts("two", "2"));
    // The target language already has a text. Copying replaces it instead of adding to it, so two
    // texts are expected and not three.
    album->languageData(QStringLiteral("de"), true)->appendImageTexts(pictureTexts("alt"));
    ResourceReferenceOperation operation;
    operation.initCopyLanguageData(QStringLiteral("en"), QStringLiteral("de"));
    album->applyOperation(&operation);
    // Fetched again after the pass, so the test does not depend on the German record still being
    // the same object.
    TrelmLanguageDataPhotoAlbum *german = album->languageData(QStringLiteral("de"), false);
    QVERIFY(german);
    // The copy takes over the texts but not the language code, which would otherwise leave two
    // records for "en" and none for "de".
    QCOMPARE(german->lang, QStringLiteral("de"));
    QCOMPARE(german->imageTexts().size(), 2);
    QCOMPARE(german->imageTexts().at(1).description(), QStringLiteral("two"));
    QCOMPARE(german->imageTexts().at(1).tooltip(), QStringLiteral("2"));
}

void TestPhotoAlbumExport::renamedPictureFollows()
{
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("old.png"), QSize(60, 40)));
    auto album = makeAlbum({QStringLiteral("old.png"), QStringLiteral("other.png")});
    // Sets up the image records with the old name first, so that the rename meets an album that
    // was already published once.
    prepare(*album);
    const QMap<QString, QString> renames{{QStringLiteral("old.png"), QStringLiteral("new.png")}};
    ResourceReferenceOperation rename(&renames,
                                      ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    album->applyOperation(&rename);
    QCOMPARE(album->img_collection.imageNames(), QStringList({"new.png", "other.png"}));
    // The published names are worked out by this pass. No file new.png was added to the site, so
    // the names must not depend on reading the picture.
    prepare(*album);
    QCOMPARE(album->img_collection.at(0).big_img.reference(), QStringLiteral("new.png"));
    QCOMPARE(album->img_collection.at(0).big_img.publishedImage(),
             QStringLiteral("zu_/pa_k2x9/big_new.png"));

    ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    album->applyOperation(&collect);
    // Each picture is listed once and in album order, although more than one image record can
    // refer to it.
    QCOMPARE(collect.extraResults(), QStringList({"new.png", "other.png"}));
}

void TestPhotoAlbumExport::definitionFollowsFolder()
{
    auto album = makeAlbum({});
    // A folder that does not belong to the album. The operation below only collects image names,
    // yet even such a pass has to move the definition back to the album's own folder.
    album->xml_definition.setFolder(QStringLiteral("zu_elsewhere_p/pa_1/"));
    ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    album->applyOperation(&operation);
    QCOMPARE(album->xml_definition.folder(), album->imageFolder());
    QCOMPARE(album->xml_definition.reference().fileName(),
             QStringLiteral("photo-album-definition.js"));
}

void TestPhotoAlbumExport::queuedImages()
{
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("a.png"), QSize(60, 40)));
    QVERIFY(site.addPicture(QStringLiteral("b.png"), QSize(60, 40)));
    for (const bool outside : {false, true}) {
        auto album = makeAlbum({QStringLiteral("a.png"), QStringLiteral("b.png")});
        // Runs before the source key is set, so the image records are filled in both turns and the
        // empty queue of the second turn comes from the key alone.
        prepare(*album);
        if (outside)
            album->gallery_source_key = QStringLiteral("flickr");
        // Created anew in each turn, so neither the queue nor the list of generated files carries
        // over from the turn before.
        GenerationRun run(&site.project, site.dir.path() + QStringLiteral("/out/"));
        HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
        // Turns off the HTML only: the images still have to be queued and the definition script
        // still has to be written.
        context.setOutputEnabled(false);
        album->generateElement(&context, 3);
        QVERIFY(context.output().isEmpty());
        QStringList queued;
        for (const ImageBuildTask &task : run.generation.imageTasks())
            queued.append(task.publishedName());
        // The order counts: picture by picture, with the large image before the thumbnail. There
        // is no slide-show image, since the album is still a classic gallery.
        const QStringList expected =
            outside ? QStringList()
                    : QStringList{"zu_/pa_k2x9/big_a.png", "zu_/pa_k2x9/th_a.png",
                                  "zu_/pa_k2x9/big_b.png", "zu_/pa_k2x9/th_b.png"};
        QCOMPARE(queued, expected);
        // The definition script is written either way.
        QVERIFY(run.generation.generatedFiles().contains(
            QStringLiteral("zu_/pa_k2x9/photo-album-definition.js")));
    }
}

QUILLORA_TEST_MAIN(TestPhotoAlbumExport)
#include "tst_photoalbumexport.moc"
