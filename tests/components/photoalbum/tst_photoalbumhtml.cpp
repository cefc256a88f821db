/*
 * Checks the forms in which an album reaches the published gallery: the settings text from
 * galleryJson, the container from generateHtml or generateElement, and the definition written by
 * xml_definition. Most tests get their album from makeHtmlAlbum, which runs the save operation
 * once, and then change a setting or a text before they ask for output. The container and the
 * definition are tied together by the album's folder, used as config_key, and by the definition's
 * modification id. The settings text appears both in the definition and in the editor's preview
 * script, so a change to it affects both.
 */
#include "albumsitefixture.h"

#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "components/photoalbum/photoalbumgridmetrics.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "support/generationrun.h"
#include "support/testprogram.h"

#include <QBuffer>
#include <QDomDocument>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

// What an album gives the published gallery: its settings JSON with the
// thumbnail grid, the container in the page, its folder, and the
// definition script with one entry per picture.
class TestPhotoAlbumHtml : public QObject
{
    Q_OBJECT

private slots:
    void settingsOfNewAlbum();
    void thumbnailLayout_data();
    void thumbnailLayout();
    void shadowIsTrueOrFalse();

    void imageFolder_data();
    void imageFolder();
    void galleryTypeFlags_data();
    void galleryTypeFlags();
    void containerInGeneratedPage();
    void outsideAlbumInEditor();
    void outsideAlbumInGeneratedPage();
    void parametersStayInTheirAttribute();
    void touchedAlbumShowsNewId();

    void scriptOfEmptyAlbum();
    void scriptEntry();
    void pictureSizes_data();
    void pictureSizes();
    void missingPictureLeftOut();
    void escapedTexts();
    void tooltipFallback_data();
    void tooltipFallback();
    void scriptCreatesNoRecord();
};

namespace {

// The operation runs last, on an album that already has its id, size, page and pictures. What the
// tests change afterwards, such as the resolution limit, rotation, texts and gallery type, still
// shows in the output, because it is read when the output is written.
std::unique_ptr<TrelmDataPhotoAlbum> makeHtmlAlbum(WebProject *project, const QString &page,
                                               const QStringList &pictures = {})
{
    auto album = std::make_unique<TrelmDataPhotoAlbum>();
    album->unid = QStringLiteral("k3x9");
    album->setSize(QSize(400, 320));
    const WebPageData holder(project, page);
    album->setPageFileName(&holder);
    for (const QString &name : pictures)
        album->img_collection.addImage(name);
    // The pass a page save runs: images set up, script in the folder.
    ResourceReferenceOperation operation(static_cast<ResourceReferential *>(nullptr),
                                         ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    // The owner is the same page the album was given through setPageFileName.
    operation.setOwnerName(page);
    album->applyOperation(&operation);
    return album;
}

// The album's container as written into a generated page.
QString generatedHtml(WebProject *project, const QString &folder, TrelmDataPhotoAlbum &album,
                      int zIndex = 5)
{
    // The context takes a pointer to a member of the run, so the run is declared first and
    // outlives it.
    GenerationRun run(project, folder);
    HTMLGenerationContext context(&run.global, QStringLiteral("index.wpml"));
    album.generateElement(&context, zIndex);
    return context.output();
}

// Returns the definition in its published form. An empty language fits the tests that also store
// their texts under an empty language.
QString script(WebProject *project, TrelmDataPhotoAlbum &album, const QString &language = QString())
{
    HTMLElementTemplateContext context(project);
    context.setInternalPreview(false);
    context.setLanguage(language, language);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    album.xml_definition.writeContent(&context, &buffer, &album);
    return QString::fromUtf8(buffer.data());
}

QJsonObject parsed(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // On a syntax error the text around its position is printed, and an empty object is returned.
    // Lookups in it give empty values, so the caller's comparisons fail next to the warning that
    // explains why.
    if (error.error != QJsonParseError::NoError)
        qWarning().noquote() << error.errorString() << text.mid(error.offset - 20, 40);
    return document.object();
}

} // namespace

void TestPhotoAlbumHtml::settingsOfNewAlbum()
{
    TrelmDataPhotoAlbum album;
    album.setSize(QSize(400, 320));
    const QString json = album.galleryJson();
    // The comparison is exact, so member order and line breaks count too. The grid follows from
    // 400 x 320: 10 % of 90 is 9, halved to a margin of 4, so a cell is 98 px. Four columns take
    // 392 and leave 4 px at each side; three rows take 294 and leave 13 px above and below.
    QCOMPARE(json, QStringLiteral("\"global_config\":{\n"
                                  "\"gallery_type\":0,\n"
                                  "\"diaporama_time\":3,\n"
                                  "\"transition_effect\":100,\n"
                                  "\"max_image_resolution\":800,\n"
                                  "\"random_diaporama\":0,\n"
                                  "\"show_diaporama_button\":0,\n"
                                  "\"show_comment\":1,\n"
                                  "\"has_fullscreen_thumbnail_mode\":0,\n"
                                  "\"inner_slideshow_image_margin\":6,\n"
                                  "\"open_popup_when_clicking\":1,\n"
                                  "\"type_display_page_navigator\":1,\n"
                                  "\"display_nav_arrows\":1,\n"
                                  "\"always_display_nav_elements\":0,\n"
                                  "\"comment_display_ImageNumber\":0,\n"
                                  "\"comment_style\":\"color:#000000;background-color:"
                                  "rgba(204,204,204,0.9);box-shadow:inset 0px 0px 0px 1px #333333;\",\n"
                                  "\"fit_image_to_slideshow\":0}\n"
                                  ",\"normal_config\":{\n"
                                  "\"has_shadow\":false,\n"
                                  "\"rows\":3,\n"
                                  "\"cols\":4,\n"
                                  "\"image_size\":90,\n"
                                  "\"image_spacing\":4,\n"
                                  "\"nb_images_per_page\":12,\n"
                                  "\"margin_left\":4,\n"
                                  "\"margin_top\":13}\n"
                                  ",\n\"fullscreen_list_config\":{\n"
                                  "\"image_size\":110}\n"));
    // galleryJson gives a list of members without outer braces, so that other text can be put
    // around it. The braces are added here to make it a document.
    const QJsonObject object = parsed(QLatin1Char('{') + json + QLatin1Char('}'));
    // QJsonObject returns its keys in sorted order, which is why this list differs from the order
    // in the text.
    QCOMPARE(object.keys(), QStringList({"fullscreen_list_config", "global_config", "normal_config"}));
    QCOMPARE(object.value("global_config").toObject().size(), 16);
    QCOMPARE(object.value("normal_config").toObject().size(), 8);
}

// The margin is half the percentage of the thumbnail size, and a cell is the size plus two
// margins. As many whole cells as fit are taken in each direction, and half of the remaining space
// becomes the offset.
void TestPhotoAlbumHtml::thumbnailLayout_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("percent");
    // columns, rows, spacing, left, top, per page
    QTest::addColumn<QList<int>>("expected");
    // 20 % of 80 is 16, so the margin is 8 and the cell 96. Four columns use 384 of 400 and leave
    // 8 at each side; three rows use 288 of 320 and leave 16.
    QTest::newRow("400 x 320, 80 at 20 %") << QSize(400, 320) << 80 << 20
                                            << QList<int>{4, 3, 8, 8, 16, 12};
    // The margin is 3 and the cell 66. Seven columns use 462 of 500 and three rows 198 of 200,
    // hence offsets of 19 and 1.
    QTest::newRow("500 x 200, 60 at 10 %") << QSize(500, 200) << 60 << 10
                                            << QList<int>{7, 3, 3, 19, 1, 21};
    // Half of 22.5 is 11.25, cut to 11, which makes a cell of 112. Three columns use 336 and two
    // rows 224, hence 32 and 48.
    QTest::newRow("25 % of 90 is truncated") << QSize(400, 320) << 90 << 25
                                              << QList<int>{3, 2, 11, 32, 48, 6};
    // No column fits in 50 px, yet three rows of 98 px do. The page then holds 0 * 3 = 0 pictures,
    // and the left offset is half the full width.
    QTest::newRow("narrower than a cell") << QSize(50, 300) << 90 << 10
                                          << QList<int>{0, 3, 4, 25, 3, 0};
    // Size and margin are both 0, so the cell is 0 as well and cannot serve as a divisor. Columns
    // and rows must come out as 0, with offsets of half the area.
    QTest::newRow("no thumbnail size") << QSize(50, 30) << 0 << 10
                                       << QList<int>{0, 0, 0, 25, 15, 0};
}

void TestPhotoAlbumHtml::thumbnailLayout()
{
    QFETCH(QSize, area);
    QFETCH(int, size);
    QFETCH(int, percent);
    QFETCH(QList<int>, expected);

    TrelmDataPhotoAlbum album;
    album.setSize(area);
    album.config.thumbn_size = size;
    album.config.selector_images_spacing_percent = percent;
    PhotoAlbumGridMetrics layout;
    // The area is passed in directly here, while the settings read further down use the album's
    // own content. Both must give the same grid.
    album.computeThumbnailLayout(layout, QRect(QPoint(0, 0), area));
    QCOMPARE((QList<int>{layout.columns, layout.rows, layout.margin, layout.horizontalOffset,
                         layout.verticalOffset, layout.cellCount}),
             expected);
    QCOMPARE(layout.thumbnailSize, size);

    // The settings hold the grid of the album's content.
    const QJsonObject normal =
        parsed(QLatin1Char('{') + album.galleryJson() + QLatin1Char('}')).value("normal_config").toObject();
    // The settings name the same six numbers differently: the margin is image_spacing, the offsets
    // are margin_left and margin_top, and the cell count is nb_images_per_page.
    QCOMPARE(normal.value("cols").toInt(), expected.at(0));
    QCOMPARE(normal.value("rows").toInt(), expected.at(1));
    QCOMPARE(normal.value("image_spacing").toInt(), expected.at(2));
    QCOMPARE(normal.value("margin_left").toInt(), expected.at(3));
    QCOMPARE(normal.value("margin_top").toInt(), expected.at(4));
    QCOMPARE(normal.value("nb_images_per_page").toInt(), expected.at(5));
    QCOMPARE(normal.value("image_size").toInt(), size);
}

void TestPhotoAlbumHtml::shadowIsTrueOrFalse()
{
    TrelmDataPhotoAlbum album;
    album.config.thumb_shadow = true;
    album.design.enabled_diaporama = true;
    const QString json = album.galleryJson();
    // The shadow is written as a JSON boolean, whereas other switches such as the slide show
    // button are written as 0 or 1. Code reading the settings sees two different types.
    QVERIFY(json.contains(QLatin1String("\"has_shadow\":true,\n")));
    QVERIFY(json.contains(QLatin1String("\"show_diaporama_button\":1,\n")));
}

// The ending becomes a suffix: .wpml gives _p and .wtml gives _t. An ending in other letter case
// is not recognized, so the whole file name stays in the folder name.
void TestPhotoAlbumHtml::imageFolder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("expected");
    QTest::newRow("page") << "index.wpml" << "zu_index_p/pa_k3x9/";
    QTest::newRow("template") << "master.wtml" << "zu_master_t/pa_k3x9/";
    QTest::newRow("letter case counts") << "Index.WPML" << "zu_Index.WPML/pa_k3x9/";
}

void TestPhotoAlbumHtml::imageFolder()
{
    QFETCH(QString, page);
    QFETCH(QString, expected);
    AlbumSite site;
    QCOMPARE(makeHtmlAlbum(&site.project, page)->imageFolder(), expected);
}

// The gallery type is spread over two flags: type_gallery is 1 for both types that show one
// picture at a time, and auto_diapo is 1 only for the slide show.
void TestPhotoAlbumHtml::galleryTypeFlags_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("flags");
    QTest::newRow("classic") << 0 << "type_gallery(0) auto_diapo(0)";
    QTest::newRow("single image") << 1 << "type_gallery(1) auto_diapo(0)";
    QTest::newRow("slide show") << 2 << "type_gallery(1) auto_diapo(1)";
}

void TestPhotoAlbumHtml::galleryTypeFlags()
{
    QFETCH(int, type);
    QFETCH(QString, flags);
    AlbumSite site;
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("footer.wtml"));
    album->design.gallery_type = type;
    HTMLElementTemplateContext context(&site.project);
    context.setInternalPreview(false);
    // The config_key is the album's folder without its closing slash. The id is taken from the
    // definition's reference, so the expected text follows whatever id the operation gave.
    const QString expected = QStringLiteral("param[config_key(zu_footer_t/pa_k3x9) %1 source() "
                                            "modif_id(%2) ]")
                                 .arg(flags, album->xml_definition.reference().modificationId());
    QVERIFY2(album->generateHtml(&context).contains(expected), qPrintable(expected));
}

void TestPhotoAlbumHtml::containerInGeneratedPage()
{
    AlbumSite site;
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"));
    album->geometry.pos = QPoint(7, 9);
    const QString id = album->xml_definition.reference().modificationId();
    // With an empty id, the comparison below could succeed on an empty modif_id() and prove
    // nothing.
    QVERIFY(!id.isEmpty());
    // The stacking value 12 differs from the helper's default of 5, and the position is not zero,
    // so each number in the style can be traced to its source. The album has no pictures, which
    // leaves the scroll pane empty.
    QCOMPARE(generatedHtml(&site.project, site.dir.path() + QStringLiteral("/out/"), *album, 12),
             QStringLiteral(
                 "<div style=\"position:absolute;z-index:12;left:7px;top:9px;width:400px;"
                 "height:320px;user-select:none;-webkit-user-select:none;\" class=\"zu-comp "
                 "zu-gallery param[config_key(zu_index_p/pa_k3x9) type_gallery(0) auto_diapo(0) "
                 "source() modif_id(%1) ]\"><div class=\"zu-gallery-main-container\" "
                 "style=\"position:absolute;width:400px;height:320px;overflow:hidden;\" ><div "
                 "class=\"zu-gallery-scroll-pane\" style=\"user-select:none;-webkit-user-select:"
                 "none;\" ></div></div><div class=\"zu-gallery-navigation\"></div></div>")
                 .arg(id));
}

void TestPhotoAlbumHtml::outsideAlbumInEditor()
{
    AlbumSite site;
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"));
    album->gallery_source_key = QStringLiteral("flickr");
    album->gallery_third_party_user_id = QStringLiteral("u1");
    album->gallery_third_party_album_id = QStringLiteral("a1");
    // A new context renders for the editor until setInternalPreview(false) is called; this test
    // relies on that default.
    HTMLElementTemplateContext editor(&site.project);
    const QString html = album->generateHtml(&editor);
    // In the editor the settings are put into the page itself as a script variable ahead of the
    // container, and config_key stays empty.
    const QString head = QStringLiteral("<script type='text/javascript'>\nvar zuPreviewJsonGalleryDatas={")
                         + album->galleryJson() + QStringLiteral("}\n</script>\n<div style=\"");
    QVERIFY2(html.startsWith(head), qPrintable(html));
    QVERIFY(html.contains(QLatin1String("overflow:hidden;\" class=\"zu-comp zu-gallery "
                                        "param[config_key() type_gallery(0) auto_diapo(0) "
                                        "source(flickr) user_id(u1) album(a1) ]\">")));
    // An album from an outside source names its user and album in place of a modification id.
    QVERIFY(!html.contains(QLatin1String("modif_id")));
}

void TestPhotoAlbumHtml::outsideAlbumInGeneratedPage()
{
    AlbumSite site;
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"), {QStringLiteral("a.png")});
    // The album has a readable picture of its own, yet its parameters must still describe the
    // outside source.
    QVERIFY(site.addPicture(QStringLiteral("a.png"), QSize(20, 20)));
    album->gallery_source_key = QStringLiteral("flickr");
    const QString html = generatedHtml(&site.project, site.dir.path() + QStringLiteral("/out/"),
                                       *album);
    QVERIFY2(html.startsWith(QLatin1String("<div style=\"position:absolute;")), qPrintable(html));
    // User and album were not set, so their parameters are written with empty brackets and not
    // left out. Unlike in the editor, the folder is given as config_key and no script stands
    // before the container.
    QVERIFY(html.contains(QLatin1String("height:320px;user-select:none;-webkit-user-select:none;\" "
                                        "class=\"zu-comp zu-gallery param[config_key("
                                        "zu_index_p/pa_k3x9) type_gallery(0) auto_diapo(0) "
                                        "source(flickr) user_id() album() ]\">")));
}

void TestPhotoAlbumHtml::parametersStayInTheirAttribute()
{
    AlbumSite site;
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"));
    album->gallery_source_key = QStringLiteral("flickr");
    album->gallery_third_party_user_id = QStringLiteral("u\"><script>alert(1)</script>");
    album->gallery_third_party_album_id = QStringLiteral("a&b");
    HTMLElementTemplateContext context(&site.project);
    context.setInternalPreview(false);
    QDomDocument document;
    // A quote or angle bracket written raw would end the class attribute early or open a new
    // element. Parsing the whole output and then counting the container's children shows that
    // neither happens.
    QVERIFY(document.setContent(album->generateHtml(&context)));
    const QDomElement container = document.documentElement();
    // The two children are the main container and the navigation element.
    QCOMPARE(container.childNodes().count(), 2);
    QVERIFY(container.attribute(QStringLiteral("class"))
                .contains(QLatin1String("user_id(u\"><script>alert(1)</script>) album(a&b) ")));
}

void TestPhotoAlbumHtml::touchedAlbumShowsNewId()
{
    AlbumSite site;
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"));
    HTMLElementTemplateContext context(&site.project);
    context.setInternalPreview(false);
    const QString before = album->generateHtml(&context);
    // Lets a little time pass before the touch, since the test needs the second id to differ from
    // the first.
    QTest::qWait(2);
    album->touchGenerationResources();
    // The same context is used again, so the difference can only come from the album. The id has
    // to be read on each rendering and not kept from the first one.
    const QString after = album->generateHtml(&context);
    QVERIFY(before != after);
    QVERIFY(after.contains(QStringLiteral("modif_id(%1) ")
                               .arg(album->xml_definition.reference().modificationId())));
}

void TestPhotoAlbumHtml::scriptOfEmptyAlbum()
{
    AlbumSite site;
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"));
    const QString text = script(&site.project, *album);
    // The definition wraps the settings in braces and adds the list of images after them. An album
    // without pictures still writes that list, as an empty array.
    QCOMPARE(text, QStringLiteral("{\n") + album->galleryJson() + QStringLiteral(",\"images\":[]}"));
    QCOMPARE(parsed(text).value("images").toArray().size(), 0);
}

void TestPhotoAlbumHtml::scriptEntry()
{
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("p.png"), QSize(60, 40)));
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"), {QStringLiteral("p.png")});
    PhotoAlbumImageRecord &record = album->img_collection.at(0);
    record.img_link.setTypeValue(HyperLink::WebLink);
    record.img_link.setUrl(QStringLiteral("http://127.0.0.1/été"));
    album->languageData(QString(), true)->appendImageTexts(pictureTexts("Comment", "Tip"));
    const QString text = script(&site.project, *album);
    // The link is turned into JSON for a context with the preview off, like the one in script(),
    // so that both are written for the same kind of output.
    HTMLElementTemplateContext published(&site.project);
    published.setInternalPreview(false);
    const QString entry =
        // A source below the thumbnail's size has no copy for dense screens.
        QStringLiteral("{\"fn\":\"p.png\",\n\"mod_th\":\"%1\",\n\"th_2x\":false,\n\"mod\":\"%2\",\n"
                       "\"size\":{\"w\":60,\"h\":40},\n\"comment\":\"Comment\",\n"
                       "\"tooltip\":\"Tip\",\n\"lnk\":%3}\n")
            .arg(record.th_img.modificationId(), record.big_img.modificationId(),
                 record.img_link.toJson(&published));
    // The list's opening bracket stands directly before the entry and its closing bracket directly
    // after it, so this also shows that there is exactly one entry.
    QVERIFY2(text.endsWith(QStringLiteral(",\"images\":[") + entry + QStringLiteral("]}")),
             qPrintable(text));
    const QJsonObject object = parsed(text);
    const QJsonObject image = object.value("images").toArray().at(0).toObject();
    // The é in the address is percent-encoded as its two UTF-8 bytes, %C3%A9.
    QCOMPARE(image.value("lnk").toObject().value("url").toString(),
             QStringLiteral("http://127.0.0.1/%C3%A9t%C3%A9"));
}

// The limit applies to the longer side and keeps the proportions: 1600 x 1200 at 800 is halved to
// 800 x 600. A quarter or three-quarter turn swaps the sides, a smaller picture is not enlarged,
// and -1 means no limit.
void TestPhotoAlbumHtml::pictureSizes_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("1600 x 1200 at most 800") << QSize(1600, 1200) << 800 << 0 << QSize(800, 600);
    QTest::newRow("turned a quarter") << QSize(1600, 1200) << 800 << 90 << QSize(600, 800);
    QTest::newRow("640 x 480 kept") << QSize(640, 480) << 800 << 0 << QSize(640, 480);
    QTest::newRow("no limit") << QSize(1600, 1200) << -1 << 0 << QSize(1600, 1200);
    QTest::newRow("2000 x 1000 at most 1024") << QSize(2000, 1000) << 1024 << 0 << QSize(1024, 512);
    QTest::newRow("turned three quarters") << QSize(2000, 1000) << 1024 << 270 << QSize(512, 1024);
    // Only the height exceeds 800, so the factor is 0.8 and the width shrinks with it from 500 to
    // 400.
    QTest::newRow("one side over the limit") << QSize(500, 1000) << 800 << 0 << QSize(400, 800);
}

void TestPhotoAlbumHtml::pictureSizes()
{
    QFETCH(QSize, picture);
    QFETCH(int, limit);
    QFETCH(int, rotation);
    QFETCH(QSize, expected);
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("p.jpg"), picture));
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"), {QStringLiteral("p.jpg")});
    album->images_max_resolution = limit;
    // rotate counts in the opposite direction to the stored rotation: rotate(-90) must be read
    // back as 90, and rotate(-270) as 270. The check below makes sure of this before any size is
    // compared.
    if (rotation != 0)
        album->img_collection.at(0).rotate(-rotation);
    QCOMPARE(album->img_collection.at(0).big_img.transformation().rotation(), rotation);
    const QJsonObject size = parsed(script(&site.project, *album))
                                 .value("images").toArray().at(0).toObject().value("size").toObject();
    QCOMPARE(QSize(size.value("w").toInt(), size.value("h").toInt()), expected);
}

void TestPhotoAlbumHtml::missingPictureLeftOut()
{
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("there.png"), QSize(30, 20)));
    // The file exists but holds no bytes, so no picture size can be read from it. It must be left
    // out like the picture outside the folder.
    QVERIFY(TestFiles::writeText(site.imagesFolder() + QStringLiteral("empty.png"), QByteArray()));
    // A picture outside the images folder is no picture of the site.
    QVERIFY(site.addPicture(QStringLiteral("../outside.png"), QSize(30, 20)));
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"),
                           {QStringLiteral("../outside.png"), QStringLiteral("empty.png"),
                            QStringLiteral("there.png")});
    // The save operation has already passed over this unusable picture, and its crop must be the
    // rectangle (0, 0, 100, 100).
    QCOMPARE(album->img_collection.at(0).thumbnailCrop(), QRectF(0, 0, 100, 100));
    TrelmLanguageDataPhotoAlbum *record = album->languageData(QString(), true);
    record->appendImageTexts(pictureTexts("first"));
    record->appendImageTexts(pictureTexts("second"));
    record->appendImageTexts(pictureTexts("third"));
    const QString text = script(&site.project, *album);
    QVERIFY2(text.contains(QLatin1String(",\"images\":[{\"fn\":\"there.png\"")), qPrintable(text));
    const QJsonArray images = parsed(text).value("images").toArray();
    QCOMPARE(images.size(), 1);
    // The one published entry comes from the third record, and so it must carry the third text.
    // Taking texts by the position in the published list would give "first" instead.
    QCOMPARE(images.at(0).toObject().value("comment").toString(), QStringLiteral("third"));
}

void TestPhotoAlbumHtml::escapedTexts()
{
    AlbumSite site;
    const QString name = QStringLiteral("q\"\u00e9.jpg");
    QVERIFY(site.addPicture(name, QSize(30, 20)));
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"), {name});
    album->languageData(QStringLiteral("en"), true)
        ->appendImageTexts(pictureTexts(QStringLiteral("line\nbreak \"quoted\"\ttab")));
    const QString text = script(&site.project, *album, QStringLiteral("en"));
    QVERIFY(text.contains(QLatin1String("\"fn\":\"q\\u0022\\u00e9.jpg\",\n")));
    QVERIFY(text.contains(QLatin1String("\"comment\":\"line\\nbreak \\u0022quoted\\u0022\\ttab\",\n")));
    const QJsonObject image = parsed(text).value("images").toArray().at(0).toObject();
    QCOMPARE(image.value("fn").toString(), name);
}

// The picture's own tooltip wins. When it is empty, the comment stands in only if byDefault is
// set; with both empty the tooltip stays empty.
void TestPhotoAlbumHtml::tooltipFallback_data()
{
    QTest::addColumn<bool>("byDefault");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("own tooltip") << true << "d" << "t" << "t";
    QTest::newRow("empty, comment by default") << true << "d" << "" << "d";
    QTest::newRow("empty, not by default") << false << "d" << "" << "";
    QTest::newRow("both empty") << true << "" << "" << "";
}

void TestPhotoAlbumHtml::tooltipFallback()
{
    QFETCH(bool, byDefault);
    QFETCH(QString, description);
    QFETCH(QString, tooltip);
    QFETCH(QString, expected);
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("p.png"), QSize(30, 20)));
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"), {QStringLiteral("p.png")});
    album->design.tooltip_display_comment_by_default = byDefault;
    album->languageData(QString(), true)->appendImageTexts(pictureTexts(description, tooltip));
    const QJsonObject image =
        parsed(script(&site.project, *album)).value("images").toArray().at(0).toObject();
    QCOMPARE(image.value("tooltip").toString(), expected);
}

void TestPhotoAlbumHtml::scriptCreatesNoRecord()
{
    // French is listed first, which makes it the language that others fall back to. Only a French
    // record is made below, so the English definition has no texts of its own.
    AlbumSite site({QStringLiteral("fr"), QStringLiteral("en")});
    QVERIFY(site.addPicture(QStringLiteral("p.png"), QSize(30, 20)));
    auto album = makeHtmlAlbum(&site.project, QStringLiteral("index.wpml"), {QStringLiteral("p.png")});
    album->languageData(QStringLiteral("fr"), true)->appendImageTexts(pictureTexts("Bonjour"));
    const QJsonObject image =
        parsed(script(&site.project, *album, QStringLiteral("en"))).value("images").toArray().at(0).toObject();
    // English has no comment of its own: it shows the first language's.
    QCOMPARE(image.value("comment").toString(), QStringLiteral("Bonjour"));
    // Looking up the English texts must not add an empty English record: writing the definition
    // would then change the album it only reads from.
    QCOMPARE(album->lang_datas.count(), 1);
}

QUILLORA_TEST_MAIN(TestPhotoAlbumHtml)
#include "tst_photoalbumhtml.moc"
