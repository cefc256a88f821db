/*
 * Renders photo albums through generateHtml and checks the links or the single picture found in
 * the scroll pane of the result. A test writes pictures into an AlbumSite, builds an album with
 * gridAlbum, adjusts its settings and texts where needed, and calls setUpAlbumPublication before
 * it renders. The markup is then parsed as XML by scrollPane, and elementsOf lists what stands in
 * the pane. Expected addresses are put together from the page name, the album's unid and the
 * modification ids held by the image records. One test also reads the definition script and
 * compares its entries with the links.
 */
#include "albumsitefixture.h"

#include "components/photoalbum/photoalbumgridmetrics.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "core/language/languagesupport.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/webpagedata.h"
#include "support/generationrun.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QBuffer>
#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

// What a published album shows before its script has run: the first page
// of its thumbnails as links to their large images, or its first picture,
// at the places the gallery script gives them, each named for a visitor who
// cannot see it.
class TestPhotoAlbumFirstScreen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the tests, and calls a slot ending in _data to fill the
    // rows of the test with the same name.
    void initTestCase();
    void firstPageOfThumbnails();
    void names_data();
    void names();
    void namesThatNeedEncoding_data();
    void namesThatNeedEncoding();
    void firstPicture_data();
    void firstPicture();
    void numberedAsTheDefinition();
    void nothingToShowBeforehand_data();
    void nothingToShowBeforehand();
};

namespace {

// The expected addresses depend on this name: index.wpml gives the folder zu_index_p. Another page
// name here means other literals in the tests.
const QString AlbumPage = QStringLiteral("index.wpml");

// Returns an album that is not yet set up for publication, so a test can still change its config,
// design, source or texts and then call setUpAlbumPublication itself. The order of the picture
// names is the order of the records in img_collection, which the tests index directly.
std::unique_ptr<TrelmDataPhotoAlbum> gridAlbum(WebProject *project, const QStringList &pictures,
                                               const QSize &size = QSize(260, 250))
{
    auto album = std::make_unique<TrelmDataPhotoAlbum>();
    // A fixed id keeps the album's folder predictable: the tests spell it out as pa_k3x9.
    album->unid = QStringLiteral("k3x9");
    album->setSize(size);
    // Cells of 120 px: two columns, two rows in 260 x 250.
    album->config.thumbn_size = 100;
    // 20 % of 100 px is 20 px, half of it on each side of a thumbnail, so the margin is 10. Two
    // columns and two rows take 240 x 240, which leaves offsets of 10 px at the left and 5 px at
    // the top.
    album->config.selector_images_spacing_percent = 20;
    const WebPageData holder(project, AlbumPage);
    album->setPageFileName(&holder);
    for (const QString &name : pictures)
        album->img_collection.addImage(name);
    return album;
}

// Gives a context for the published form of the album. Turning the preview off matters: with it
// on, the scroll pane is expected to stay empty, as nothingToShowBeforehand checks. The same
// language serves for the album's texts and for the translated phrases.
HTMLElementTemplateContext pageContext(WebProject *project, const QString &language)
{
    HTMLElementTemplateContext context(project);
    context.setInternalPreview(false);
    context.setLanguage(language, language);
    context.setTranslationLanguage(language);
    return context;
}

// The album's markup read as XML; its scroll pane is what the first screen
// fills.
QDomElement scrollPane(const QString &html, QDomDocument &document)
{
    // The parser accepts only well-formed markup with a single root element, so reading the album
    // this way also checks its nesting and escaping. The caller passes in the document, and the
    // tree lives on there while the returned element is read.
    QString error;
    if (!document.setContent(html, &error)) {
        qWarning().noquote() << error << html;
        return QDomElement();
    }
    const QDomNodeList divs = document.elementsByTagName(QStringLiteral("div"));
    for (int k = 0; k < divs.count(); ++k) {
        const QDomElement div = divs.at(k).toElement();
        // The whole attribute is compared, so a second class on the pane would make this search
        // return a null element.
        if (div.attribute(QStringLiteral("class")) == QLatin1String("zu-gallery-scroll-pane"))
            return div;
    }
    return QDomElement();
}

// Lists direct child elements in document order and skips text between them. A null parent gives
// an empty list, so markup that failed to parse shows up as a wrong count in the tests.
QList<QDomElement> elementsOf(const QDomElement &parent)
{
    QList<QDomElement> result;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        result << child;
    return result;
}

QString styleAttribute(const QDomElement &element)
{
    return element.attribute(QStringLiteral("style"));
}

// The pictures the album's definition script lists.
QJsonArray definitionPictures(WebProject *project, TrelmDataPhotoAlbum &album)
{
    HTMLElementTemplateContext context = pageContext(project, QString());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    album.xml_definition.writeContent(&context, &buffer, &album);
    // Text that is not valid JSON ends as an empty array here, because each step of the Qt JSON
    // classes falls back to an empty value. The caller therefore has to check the size before it
    // reads entries.
    return QJsonDocument::fromJson(buffer.data()).object().value(QStringLiteral("images")).toArray();
}

} // namespace

void TestPhotoAlbumFirstScreen::initTestCase()
{
    // The pages' texts as the program ships them.
    const QString installed = QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/");
    // Only French is loaded. The English rows of names_data expect their text without any
    // translator being loaded for them here.
    QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("web_"), {QStringLiteral("fr")},
                                             {installed}));
}

void TestPhotoAlbumFirstScreen::firstPageOfThumbnails()
{
    AlbumSite site;
    QStringList pictures;
    // Five pictures for a grid of four cells, so that one picture falls beyond the first page and
    // must not appear.
    for (int k = 1; k <= 5; ++k) {
        pictures << QStringLiteral("p%1.png").arg(k);
        // The third is too small for a sharper copy.
        QVERIFY(site.addPicture(pictures.last(), k == 3 ? QSize(150, 120) : QSize(300, 200)));
    }
    auto album = gridAlbum(&site.project, pictures);
    album->config.thumb_shadow = true;
    setUpAlbumPublication(*album, AlbumPage);
    HTMLElementTemplateContext context = pageContext(&site.project, QString());
    QDomDocument document;
    const QDomElement shown = scrollPane(album->generateHtml(&context), document);
    QVERIFY(!shown.isNull());

    PhotoAlbumGridMetrics layout;
    // The expected places come from the album's own metrics. With margin 10 and offsets 10 and 5,
    // the first link stands at left 20, top 15, and the fourth at left 140, top 135.
    album->computeThumbnailLayout(layout, album->contentRect());
    QCOMPARE(layout.cellCount, 4);
    // The margin lies on both sides of a thumbnail, so the step from one cell to the next is 100 +
    // 2 * 10 = 120 px.
    const int cell = layout.thumbnailSize + 2 * layout.margin;
    const QList<QDomElement> links = elementsOf(shown);
    // The first page only: the script writes the others.
    QCOMPARE(links.size(), 4);
    for (int k = 0; k < links.size(); ++k) {
        const QDomElement &link = links.at(k);
        const PhotoAlbumImageRecord &record = album->img_collection.at(k);
        QCOMPARE(link.tagName(), QStringLiteral("a"));
        // A control the page's scripts take over: a click waits for them.
        QCOMPARE(link.attribute("class"), QStringLiteral("zu-gallery-thumb-link zu-js-action"));
        QCOMPARE(link.attribute("data-zu-index"), QString::number(k));
        QCOMPARE(link.attribute("href"), QStringLiteral("zu_index_p/pa_k3x9/big_%1?v=%2")
                                             .arg(pictures.at(k), record.big_img.modificationId()));
        // Cells fill row by row: the remainder of k by the column count gives the column, the
        // quotient gives the row. For k = 3 and two columns that is column 1, row 1.
        const int left = layout.horizontalOffset + layout.margin + (k % layout.columns) * cell;
        const int top = layout.verticalOffset + layout.margin + (k / layout.columns) * cell;
        QCOMPARE(styleAttribute(link), QStringLiteral("position:absolute;left:%1px;top:%2px;width:100px;"
                                               "height:100px;")
                                    .arg(left)
                                    .arg(top));
        const QDomElement image = link.firstChildElement();
        QCOMPARE(image.tagName(), QStringLiteral("img"));
        QCOMPARE(image.attribute("class"), QStringLiteral("zu-gallery-thumb zu-gallery-shadow"));
        const QString thumbnail = QStringLiteral("zu_index_p/pa_k3x9/th_%1?v=%2")
                                      .arg(pictures.at(k), record.th_img.modificationId());
        QCOMPARE(image.attribute("src"), thumbnail);
        // A thumbnail of 100 px needs 200 px for its 2x copy, which the 150 x 120 picture cannot
        // give. The attribute is then expected to be empty or absent. The 2x address carries the
        // same modification id as the plain thumbnail.
        QCOMPARE(image.attribute("srcset"),
                 k == 2 ? QString()
                        : thumbnail + QStringLiteral(" 1x, zu_index_p/pa_k3x9/2x_th_%1?v=%2 2x")
                                          .arg(pictures.at(k), record.th_img.modificationId()));
        QCOMPARE(styleAttribute(image), QStringLiteral("display:block;width:100px;height:100px;"));
    }
    // AlbumPage 1's place: one grid cell to the right of the first.
    QVERIFY(styleAttribute(links.at(1)).contains(
        QStringLiteral("left:%1px;").arg(layout.horizontalOffset + layout.margin + cell)));
}

// Each row gives the second picture's comment and tooltip, then the expected alt and title. The
// name is the comment, or else the tooltip, or else the picture's number. The title is the
// tooltip, or else the comment when commentAsTooltip is set.
void TestPhotoAlbumFirstScreen::names_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("commentAsTooltip");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("its comment") << "fr" << "Le port" << "Au matin" << false << "Le port"
                                 << "Au matin";
    QTest::newRow("its tooltip") << "fr" << "" << "Au matin" << false << "Au matin" << "Au matin";
    // A text made of blanks is passed over for the name but is still written as a title, so the
    // two rules differ for the same tooltip.
    QTest::newRow("blanks are no name") << "en" << "  " << "\n" << false << "Picture 2 of 3"
                                        << "\n";
    QTest::newRow("its number, in French") << "fr" << "" << "" << false << "Image 2 sur 3" << "";
    QTest::newRow("its number, in English") << "en" << "" << "" << false << "Picture 2 of 3"
                                            << "";
    // With no tooltip of its own, the picture takes its comment for both attributes.
    QTest::newRow("comment shown as tooltip") << "en" << "Harbour" << "" << true << "Harbour"
                                              << "Harbour";
    // The test compares the value after XML parsing, so getting the same characters back means
    // they were escaped in the markup. A raw quote or ampersand would already break the parsing.
    QTest::newRow("markup is text") << "en" << "<b>\"odd\" & 'so'</b>" << "" << false
                                    << "<b>\"odd\" & 'so'</b>" << "";
}

void TestPhotoAlbumFirstScreen::names()
{
    QFETCH(QString, language);
    QFETCH(QString, description);
    QFETCH(QString, tooltip);
    QFETCH(bool, commentAsTooltip);
    QFETCH(QString, name);
    QFETCH(QString, title);
    AlbumSite site({QStringLiteral("fr"), QStringLiteral("en")});
    const QStringList pictures{"a.png", "b.png", "c.png"};
    for (const QString &picture : pictures)
        QVERIFY(site.addPicture(picture, QSize(300, 200)));
    auto album = gridAlbum(&site.project, pictures);
    album->design.tooltip_display_comment_by_default = commentAsTooltip;
    TrelmLanguageDataPhotoAlbum *texts = album->languageData(language, true);
    // Texts are matched to pictures by position. The first entry is needed so that the row's texts
    // land on the second picture; the third picture has none.
    texts->appendImageTexts(pictureTexts(QStringLiteral("first")));
    texts->appendImageTexts(pictureTexts(description, tooltip));
    setUpAlbumPublication(*album, AlbumPage);
    HTMLElementTemplateContext context = pageContext(&site.project, language);
    QDomDocument document;
    const QList<QDomElement> links = elementsOf(scrollPane(album->generateHtml(&context), document));
    // Three pictures fit in the four cells, so the total in "2 of 3" and the number of links agree
    // here.
    QCOMPARE(links.size(), 3);
    const QDomElement image = links.at(1).firstChildElement();
    // A line break in an attribute reads as a blank.
    QCOMPARE(image.attribute("alt"), name);
    QCOMPARE(image.attribute("title"), QString(title).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // Reading a missing attribute gives an empty string, so the comparison above cannot tell a
    // missing title from an empty one. This line requires that no title is written when there is
    // none to show.
    QCOMPARE(image.hasAttribute("title"), !title.isEmpty());
    QCOMPARE(links.at(0).firstChildElement().attribute("alt"), QStringLiteral("first"));
}

// File names are percent-encoded byte by byte from their UTF-8 form: é becomes %C3%A9, a blank
// %20, a plus %2B, a comma %2C, an apostrophe %27 and a double quote %22. A value of 1 in the
// srcset column means that the attribute is expected.
void TestPhotoAlbumFirstScreen::namesThatNeedEncoding_data()
{
    QTest::addColumn<bool>("gated");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QList<int>>("srcset");
    QTest::newRow("an open page")
        << false << QStringList{QString::fromUtf8("été à l'eau+1.png"), "two, three.png", "a\"b.png"}
        << QStringList{"%C3%A9t%C3%A9%20%C3%A0%20l%27eau%2B1.png", "two%2C%20three.png", "a%22b.png"}
        << QList<int>{1, 1, 1};
    // A protected page names them alike: its gate finds them in that form
    // and names them through itself.
    QTest::newRow("a protected page")
        << true << QStringList{"sun+set 2.png", "two,three.png", QString::fromUtf8("d'été.png")}
        << QStringList{"sun%2Bset%202.png", "two%2Cthree.png", "d%27%C3%A9t%C3%A9.png"}
        << QList<int>{1, 1, 1};
}

void TestPhotoAlbumFirstScreen::namesThatNeedEncoding()
{
    QFETCH(bool, gated);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, named);
    QFETCH(QList<int>, srcset);
    AlbumSite site;
    for (const QString &picture : pictures)
        QVERIFY(site.addPicture(picture, QSize(300, 200)));
    auto album = gridAlbum(&site.project, pictures);
    setUpAlbumPublication(*album, AlbumPage);
    // Password protection is a property of the page being generated, so this test needs a full
    // HTMLGenerationContext inside a generation run instead of the plain context from pageContext.
    GenerationRun run(&site.project, site.dir.path() + QStringLiteral("/out/"));
    HTMLGenerationContext page(&run.global, AlbumPage);
    page.setPasswordProtected(gated);
    HTMLElementTemplateContext context(&page);
    QDomDocument document;
    const QList<QDomElement> links = elementsOf(scrollPane(album->generateHtml(&context), document));
    QCOMPARE(links.size(), 3);
    for (int k = 0; k < links.size(); ++k) {
        const PhotoAlbumImageRecord &record = album->img_collection.at(k);
        QCOMPARE(links.at(k).attribute("href"), QStringLiteral("zu_index_p/pa_k3x9/big_%1?v=%2")
                                                    .arg(named.at(k), record.big_img.modificationId()));
        const QDomElement image = links.at(k).firstChildElement();
        const QString thumbnail = QStringLiteral("zu_index_p/pa_k3x9/th_%1?v=%2")
                                      .arg(named.at(k), record.th_img.modificationId());
        QCOMPARE(image.attribute("src"), thumbnail);
        QCOMPARE(image.hasAttribute("srcset"), srcset.at(k) == 1);
        if (srcset.at(k) == 1) {
            // No blank nor comma inside an address of the srcset.
            QCOMPARE(image.attribute("srcset").split(QStringLiteral(", ")),
                     QStringList({thumbnail + QStringLiteral(" 1x"),
                                  QStringLiteral("zu_index_p/pa_k3x9/2x_th_%1?v=%2 2x")
                                      .arg(named.at(k), record.th_img.modificationId())}));
        }
    }
}

// The picture's box is the album's 300 x 200 less the margin on both sides: a margin of 6 leaves
// 288 x 188.
void TestPhotoAlbumFirstScreen::firstPicture_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("style");
    QTest::newRow("single picture") << int(PhotoAlbumDesign::ScrollingSingleImage) << 6
                                    << "position:absolute;left:6px;top:6px;width:288px;"
                                       "height:188px;object-fit:contain;";
    QTest::newRow("slide show, no margin") << int(PhotoAlbumDesign::DiaporamaAuto) << 0
                                           << "position:absolute;left:0px;top:0px;width:300px;"
                                              "height:200px;object-fit:contain;";
    // Twice 160 is more than either side of the album, so the subtraction goes below zero. The box
    // is then held at 1 x 1 px, while its position still follows the margin.
    QTest::newRow("a margin wider than the album") << int(PhotoAlbumDesign::DiaporamaAuto) << 160
                                                   << "position:absolute;left:160px;top:160px;"
                                                      "width:1px;height:1px;object-fit:contain;";
}

void TestPhotoAlbumFirstScreen::firstPicture()
{
    QFETCH(int, type);
    QFETCH(int, margin);
    QFETCH(QString, style);
    AlbumSite site;
    const QStringList pictures{QString::fromUtf8("vue d'été.jpg"), "b.jpg"};
    for (const QString &picture : pictures)
        QVERIFY(site.addPicture(picture, QSize(640, 480)));
    auto album = gridAlbum(&site.project, pictures, QSize(300, 200));
    // The gallery type decides what fills the pane: these types give one img element directly,
    // without the link that wraps a thumbnail.
    album->design.gallery_type = type;
    album->design.inner_slideshow_image_margin = margin;
    // There is no comment, only a tooltip, so the alt text checked below has to come from the
    // tooltip.
    album->languageData(QString(), true)->appendImageTexts(pictureTexts(QString(), "Tip"));
    setUpAlbumPublication(*album, AlbumPage);
    HTMLElementTemplateContext context = pageContext(&site.project, QString());
    QDomDocument document;
    const QList<QDomElement> shown = elementsOf(scrollPane(album->generateHtml(&context), document));
    QCOMPARE(shown.size(), 1);
    const QDomElement &slide = shown.first();
    QCOMPARE(slide.tagName(), QStringLiteral("img"));
    QCOMPARE(slide.attribute("class"), QStringLiteral("zu-gallery-slide"));
    QCOMPARE(slide.attribute("data-zu-index"), QStringLiteral("0"));
    // The address the script gives its slides.
    QCOMPARE(slide.attribute("src"), QStringLiteral("zu_index_p/pa_k3x9/sl_vue%20d%27%C3%A9t%C3%A9.jpg"));
    QCOMPARE(slide.attribute("alt"), QStringLiteral("Tip"));
    QCOMPARE(styleAttribute(slide), style);
}

void TestPhotoAlbumFirstScreen::numberedAsTheDefinition()
{
    AlbumSite site;
    // The first picture cannot be measured: the definition leaves it out,
    // and so does the first screen, which numbers the others alike.
    QVERIFY(TestFiles::writeText(site.imagesFolder() + QStringLiteral("broken.png"), QByteArray("x")));
    QVERIFY(site.addPicture(QStringLiteral("b.png"), QSize(300, 200)));
    QVERIFY(site.addPicture(QStringLiteral("c.png"), QSize(300, 200)));
    auto album = gridAlbum(&site.project, {"broken.png", "b.png", "c.png"});
    TrelmLanguageDataPhotoAlbum *texts = album->languageData(QString(), true);
    // The unreadable picture gets a text too, because texts follow the position in the collection.
    // The pictures shown as 0 and 1 must therefore carry "B" and "C", not "A" and "B".
    for (const char *text : {"A", "B", "C"})
        texts->appendImageTexts(pictureTexts(QString::fromLatin1(text)));
    setUpAlbumPublication(*album, AlbumPage);
    const QJsonArray images = definitionPictures(&site.project, *album);
    // The fixed count guards the loop below, where a missing entry would only read as empty
    // strings.
    QCOMPARE(images.size(), 2);
    HTMLElementTemplateContext context = pageContext(&site.project, QString());
    QDomDocument document;
    const QList<QDomElement> links = elementsOf(scrollPane(album->generateHtml(&context), document));
    QCOMPARE(links.size(), 2);
    for (int k = 0; k < 2; ++k) {
        const QJsonObject entry = images.at(k).toObject();
        QCOMPARE(links.at(k).attribute("data-zu-index"), QString::number(k));
        QVERIFY(links.at(k).attribute("href").contains(QStringLiteral("/big_")
                                                       + entry.value("fn").toString()));
        QCOMPARE(links.at(k).firstChildElement().attribute("alt"), entry.value("comment").toString());
    }
}

void TestPhotoAlbumFirstScreen::nothingToShowBeforehand_data()
{
    QTest::addColumn<QString>("album");
    QTest::newRow("the editor's own rendering") << "editor";
    QTest::newRow("an outside photo service") << "flickr";
    QTest::newRow("no picture") << "empty";
    // Neither name in this case matches a file written by the test: a.png lies in the images
    // folder, not one level above it.
    QTest::newRow("no picture that can be read") << "unreadable";
}

void TestPhotoAlbumFirstScreen::nothingToShowBeforehand()
{
    QFETCH(QString, album);
    AlbumSite site;
    QVERIFY(site.addPicture(QStringLiteral("a.png"), QSize(300, 200)));
    QStringList pictures{QStringLiteral("a.png")};
    if (album == QLatin1String("empty"))
        pictures.clear();
    if (album == QLatin1String("unreadable"))
        pictures = QStringList{QStringLiteral("gone.png"), QStringLiteral("../a.png")};
    auto data = gridAlbum(&site.project, pictures);
    // The source is changed although the album still lists a readable picture, so the empty pane
    // is due to the source and not to a lack of pictures.
    if (album == QLatin1String("flickr"))
        data->gallery_source_key = QStringLiteral("flickr");
    setUpAlbumPublication(*data, AlbumPage);
    HTMLElementTemplateContext context = pageContext(&site.project, QString());
    if (album == QLatin1String("editor"))
        context.setInternalPreview(true);
    QDomDocument document;
    const QDomElement shown = scrollPane(data->generateHtml(&context), document);
    // A null element has no children either, so without this check a missing pane or markup that
    // cannot be parsed would pass as an empty pane.
    QVERIFY(!shown.isNull());
    QVERIFY(!shown.hasChildNodes());
}

// The test class is declared in this source file, so the meta-object code that moc makes for it is
// included here, after the declaration.
QUILLORA_TEST_MAIN(TestPhotoAlbumFirstScreen)
#include "tst_photoalbumfirstscreen.moc"
