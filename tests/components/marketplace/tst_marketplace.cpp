/*
 * Tests the market place component by building small shops in memory, running an operation or a
 * writer on them and comparing the resulting fields, XML, HTML or JSON with values worked out by
 * hand. The helpers at the top make products, texts, a market place and a publication context, and
 * m_site holds the site folder that is built anew for every run. Published image names, image
 * sizes and the definition's folder are set when applyOperation visits the component, so tests of
 * those run an operation before they look. Markup comes from generateHtml for the whole grid or
 * from productBlockHtml for one block; the latter also fills a GenerationLayoutMetrics, from which
 * some tests compute the positions they expect.
 */
#include "support/testcomponentdata.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "generation/sitefolderfixture.h"
#include "testpaths.h"

#include "core/language/languagesupport.h"
#include "model/fonts/fontglyphindex.h"
#include "components/marketplace/marketdefinitionscript.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/market/marketoptions.h"
#include "model/market/marketstockentry.h"
#include "components/marketplace/generationlayoutmetrics.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/language/languagesupport.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/resources/librariesresource.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// The image goes into the thumbnail reference alone. The big image stays unset here, so a test
// that finds a reference in big_img knows that the visit of the component put it there.
MarketItem product(double price, const QString &image = QString())
{
    MarketItem item;
    item.price = price;
    // Without an image name the reference is not touched, which gives the product without picture
    // that visitsSetImagesAndFolder expects to have no published name.
    if (!image.isEmpty())
        item.th_img.setReference(image);
    return item;
}

// The sub title is derived from the title, so that a test can look for both: "T" gives "T sub",
// which descriptionFade finds in bold.
MarketProductTexts texts(const QString &title)
{
    MarketProductTexts entry;
    entry.title = title;
    entry.sub_title = title + QStringLiteral(" sub");
    return entry;
}

// A market place of the given products on index.wpml with the unid k2.
std::unique_ptr<TrelmDataMarketPlace> marketPlace(WebPageData *page, int count, double price = 0)
{
    // The fixed unid makes folder names predictable: on index.wpml the market folder is
    // zu_index_p/market_k2/, and a product's place in the search index starts with index.wpml/k2.
    auto data = std::make_unique<TrelmDataMarketPlace>();
    data->unid = QStringLiteral("k2");
    data->setPageFileName(page);
    // All products are alike apart from what append may give them. With the default price of 0
    // their blocks show neither a price nor a button, as the row "no price" of priceAndButton
    // checks.
    for (int i = 0; i < count; ++i)
        data->market_items.append(product(price));
    return data;
}

// Turns both preview flags off and uses one language for the content and for the translated
// captions. Tests that want the editor's output use a plain HTMLElementTemplateContext instead,
// and the two differ in the cart line, the thumbnails and the description's fade.
HTMLElementTemplateContext publicationContext(WebProject *project, const QString &language)
{
    HTMLElementTemplateContext context(project);
    context.setInternalPreview(false);
    context.setPreview(false);
    context.setLanguage(language, language);
    context.setTranslationLanguage(language);
    return context;
}

// Writes the definition into memory instead of a file. The bytes are read as UTF-8, so accented
// titles survive the way back into a QString.
QString definitionText(TrelmDataMarketPlace *data, HTMLElementTemplateContext *context)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    data->xml_definition.writeContent(context, &buffer, data);
    return QString::fromUtf8(buffer.data());
}

// Callers search for the class name together with its closing quote, as in zu-market-prod", so
// that longer class names such as zu-market-prod-price and zu-market-prod-add are not counted as
// products.
int occurrences(const QString &text, const QString &part)
{
    return text.count(part);
}

} // namespace

// Qt Test calls the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table for the slot of the same name, which then runs once for each row and reads
// its columns with QFETCH; the types given to addColumn and QFETCH must agree.
class TestMarketPlace : public QObject
{
    Q_OBJECT

private slots:
    // The visitor texts as installed: English and French.
    void initTestCase()
    {
        // The translators must be loaded before the first test, because many tests compare whole
        // captions such as "Add to cart". If one of these checks fails, Qt Test runs none of the
        // test functions.
        const QString installed = QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/");
        QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("app_"), {QStringLiteral("en")},
                                                 {installed}));
        QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("web_"), {QStringLiteral("fr")},
                                                 {installed}));
    }
    // Runs before each test function and before each row of a table, so pages, static files and
    // market options set by one run cannot reach the next. English comes first in the list and is
    // the main language, which definitionPairsTextsByPosition relies on.
    void init() { m_site = std::make_unique<SiteFolder>(QStringList{"en", "fr"}); }
    // Called after the test function has returned, so its local market places and contexts are
    // destroyed before the site whose page or project they were given.
    void cleanup() { m_site.reset(); }

    // The page name becomes a folder name by replacing .wpml with _p and .wtml with _t. The
    // replacement respects case, so Index.WPML stays as it is, and it applies to each occurrence,
    // so a.wpml.wpml becomes zu_a_p_p. Without a page the name between zu_ and the slash is empty.
    void marketFolder_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("folder");
        QTest::newRow("page") << "index.wpml" << "zu_index_p/market_k2/";
        QTest::newRow("template") << "base.wtml" << "zu_base_t/market_k2/";
        QTest::newRow("no page") << "" << "zu_/market_k2/";
        QTest::newRow("upper case") << "Index.WPML" << "zu_Index.WPML/market_k2/";
        QTest::newRow("twice") << "a.wpml.wpml" << "zu_a_p_p/market_k2/";
    }
    void marketFolder()
    {
        QFETCH(QString, page);
        QFETCH(QString, folder);
        TrelmDataMarketPlace data;
        data.unid = QStringLiteral("k2");
        // The row without a page leaves setPageFileName uncalled, which tests a component that was
        // never put on a page.
        if (!page.isEmpty())
            data.setPageFileName(m_site->addPage(page));
        QCOMPARE(data.marketFolder(), folder);
        // The expected value is the same folder less its last character, so the inner slash
        // between page and market has to stay.
        QCOMPARE(data.marketFolderWithoutSlash(), folder.left(folder.size() - 1));
    }

    // Writes a market place to XML and reads it into a fresh object. Each value set here is
    // compared after the way back, except the border size, which must not travel.
    void storedFormKeepsFieldsButNotTheBox()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 2, 9.5);
        data->crit_id_modif = QStringLiteral("c1");
        data->img_max_resolution = 800;
        data->design.prod_width = 180;
        data->xml_definition.setFolder(QStringLiteral("zu_index_p/market_k2/"));
        // A size set on purpose, so that the box would have something to store. After reading, the
        // border must equal that of a newly made market place and not 7.
        data->background.border_size = 7;
        data->languageData("en")->items.append(texts("Shoe"));
        const QString xml = data->toXmlString(QStringLiteral("dump"), true);
        QVERIFY(!xml.contains(QString("<background")));

        TrelmDataMarketPlace read;
        // The tag name given for reading is the one used for writing.
        QVERIFY(read.fromXmlString(xml, QStringLiteral("dump")));
        QCOMPARE(read.market_items.count(), 2);
        QCOMPARE(read.market_items.items.at(1).price, 9.5);
        QCOMPARE(read.crit_id_modif, QStringLiteral("c1"));
        QCOMPARE(read.img_max_resolution, 800);
        QCOMPARE(read.design.prod_width, 180);
        QCOMPARE(read.xml_definition.folder(), QStringLiteral("zu_index_p/market_k2/"));
        QCOMPARE(read.background.border_size, TrelmDataMarketPlace().background.border_size);
        QVERIFY(read.existingLanguageData("en"));
        QCOMPARE(read.existingLanguageData("en")->productTexts(0).title, QStringLiteral("Shoe"));

        // Cuts two fields out of the stored text to get a form that lacks them. Reading it has to
        // succeed and leave the values of a new object, 600 for the resolution and an empty text
        // for the id, instead of 800 and "c1".
        QString bare = xml;
        bare.remove(QRegularExpression(QStringLiteral("<img_max_resolution[^>]*>")));
        bare.remove(QRegularExpression(QStringLiteral("<crit_id_modif[^>]*>")));
        TrelmDataMarketPlace defaults;
        QVERIFY(defaults.fromXmlString(bare, QStringLiteral("dump")));
        QCOMPARE(defaults.img_max_resolution, 600);
        QCOMPARE(defaults.crit_id_modif, QString());
    }

    // A copy keeps the identity of its source, and renewIdentity is the separate step that gives
    // new ids to the component and to its products. The critical id is not part of that identity
    // and stays "c1".
    void copyAndIdentity()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 2);
        data->crit_id_modif = QStringLiteral("c1");
        TrelmDataMarketPlace copy;
        // Copying from null is allowed and leaves the target empty.
        copy.copyFrom(nullptr);
        QCOMPARE(copy.market_items.count(), 0);
        copy.copyFrom(data.get());
        QCOMPARE(copy.unid, QStringLiteral("k2"));
        QCOMPARE(copy.pageFileName(), QStringLiteral("index.wpml"));
        QCOMPARE(copy.market_items.count(), 2);

        // Held as a value of its own, since renewIdentity changes the product's id in place and a
        // reference would then compare the new id with itself.
        const QString first = copy.market_items.items.at(0).unid;
        copy.renewIdentity();
        QVERIFY(copy.unid != QString("k2"));
        QVERIFY(copy.market_items.items.at(0).unid != first);
        QCOMPARE(copy.crit_id_modif, QStringLiteral("c1"));
    }

    // A copy is equal but owns its language records and, once changed, its
    // products; a copy from nothing or from itself changes nothing.
    void copiesAreIndependent()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 2, 4.5);
        data->crit_id_modif = QStringLiteral("c1");
        data->design.prod_width = 321;
        MarketProductTexts texts;
        texts.title = QStringLiteral("Shoe");
        data->languageData(QStringLiteral("en"))->items.append(texts);
        // The stored form serves as a snapshot. It is compared after the copies from null and from
        // itself, and again after the copy has been changed, so a change to any stored field of
        // the source would show.
        const QString before = data->toXmlString(QStringLiteral("dump"), true);
        // copyFrom returns the object that was copied into, also when there was nothing to copy.
        QCOMPARE(data->copyFrom(nullptr), data.get());
        QCOMPARE(data->copyFrom(data.get()), data.get());
        QCOMPARE(data->toXmlString(QStringLiteral("dump"), true), before);

        TrelmDataMarketPlace copy;
        copy.copyFrom(data.get());
        QVERIFY(copy == *data);
        QCOMPARE(copy.design.prod_width, 321);
        QCOMPARE(copy.crit_id_modif, QStringLiteral("c1"));
        TrelmLanguageDataMarketPlace *copied = copy.existingLanguageData(QStringLiteral("en"));
        TrelmLanguageDataMarketPlace *source = data->existingLanguageData(QStringLiteral("en"));
        // The pointers must differ, or both market places would share one record and the change of
        // the title below would show in the source. The test for null comes first because the
        // record is used in the next lines.
        QVERIFY(copied && copied != source);
        QCOMPARE(copied->productTexts(0).title, QStringLiteral("Shoe"));
        // Changes one text and one price in the copy only. The source must still read "Shoe" and
        // 4.5, which shows that neither list is shared once it is written to.
        copied->items[0].title = QStringLiteral("Boot");
        copy.market_items.items[0].price = 99;
        QCOMPARE(source->productTexts(0).title, QStringLiteral("Shoe"));
        QCOMPARE(data->market_items.items.at(0).price, 4.5);
        QCOMPARE(data->toXmlString(QStringLiteral("dump"), true), before);

        // clone returns a pointer to the base type, so the cast checks that the object behind it
        // is still a full market place and not merely its mapping part.
        const std::unique_ptr<XmlMapping> clone = data->clone();
        QVERIFY(dynamic_cast<TrelmDataMarketPlace *>(clone.get()));
        QVERIFY(*clone == *data);
        QVERIFY(data->hasBackground());
    }

    // A copied stock row is equal and points to the same product; its texts
    // are its own.
    void stockEntryCopySharesTheProduct()
    {
        // The entry holds a plain pointer to the product, so the product has to outlive both
        // entries. Declared first, it is destroyed last.
        MarketItem item;
        MarketStockEntry entry;
        entry.mItem = &item;
        entry.mIdentity.id_comp = QStringLiteral("k2");
        entry.mIdentity.index_item = 3;
        entry.mTexts.title = QStringLiteral("Shoe");
        MarketStockEntry copy(entry);
        QVERIFY(copy == entry);
        // The addresses are compared, not the contents: the copy has to point to this very
        // product.
        QCOMPARE(copy.mItem, &item);
        QCOMPARE(copy.mIdentity.index_item, 3);
        copy.mTexts.title = QStringLiteral("Boot");
        QCOMPARE(entry.mTexts.title, QStringLiteral("Shoe"));
        QVERIFY(copy != entry);
    }

    // Published names and image settings come with the visits that give
    // the images their ids and reset every id; a new unid moves the folder.
    void visitsSetImagesAndFolder()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        data->market_items.append(product(5, QStringLiteral("shoe.jpg")));
        data->market_items.append(product(5));
        // Above the upper limit on purpose; the big image's box is expected at 2000 by 2000.
        data->img_max_resolution = 5000;
        // A visit with this operation is what fills in the published names, the transformations
        // and the definition's folder. Before it, the products hold only what the helper set.
        ResourceReferenceOperation ids(ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
        data->applyOperation(&ids);
        const MarketItem &item = data->market_items.items.at(0);
        // The published name is the market folder, then th_ or big_, the product's index and the
        // source's file name: index 0 and shoe.jpg give th_0_shoe.jpg. The big image takes its
        // source from the thumbnail, as the helper set no other.
        QCOMPARE(item.th_img.publishedImage(), QStringLiteral("zu_index_p/market_k2/th_0_shoe.jpg"));
        QCOMPARE(item.big_img.publishedImage(), QStringLiteral("zu_index_p/market_k2/big_0_shoe.jpg"));
        QCOMPARE(item.big_img.reference(), QStringLiteral("shoe.jpg"));
        QCOMPARE(item.big_img.transformation().size(), QSize(2000, 2000));
        // Lets the design compute its own zones for one product, so the expected thumbnail size
        // follows the default design instead of being written out as numbers that would need
        // changing with it.
        GenerationLayoutMetrics metrics;
        data->design.zoneRect(data->design.layout_product_type, data.get(), &metrics,
                              QRect(QPoint(0, 0), data->design.productSize()), true);
        QCOMPARE(item.th_img.transformation().size(), metrics.imageZone.size());
        // With cropping on, which is the default, the picture is scaled to cover the zone. Once
        // crop_thumb is off, the next visit switches to a mode that fits it inside.
        QCOMPARE(item.th_img.transformation().aspectRatioMode(), int(Qt::KeepAspectRatioByExpanding));
        QVERIFY(data->market_items.items.at(1).th_img.publishedImage().isEmpty());
        QCOMPARE(data->xml_definition.folder(), QStringLiteral("zu_index_p/market_k2/"));

        // Both changes are made after the first visit and take effect in the second: the
        // thumbnail's mode follows crop_thumb, and the definition's folder follows the new unid
        // from market_k2 to market_k3.
        data->design.crop_thumb = false;
        data->unid = QStringLiteral("k3");
        ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
        data->applyOperation(&reset);
        QCOMPARE(data->market_items.items.at(0).th_img.transformation().aspectRatioMode(),
                 int(Qt::KeepAspectRatio));
        QCOMPARE(data->xml_definition.folder(), QStringLiteral("zu_index_p/market_k3/"));
    }

    // The code is set as "Sandal" and looked up as "sandal", since the index keeps words in lower
    // case. It is filed under "all" and not under a language, because a product has one code for
    // all of them.
    void productCodeIsIndexedForAllLanguages()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 1);
        data->market_items.items[0].code_product = QStringLiteral("Sandal");
        ResourceReferenceOperation operation;
        // The index has to be set up before the visit, which then adds to operation.searchIndex.
        operation.initSearchIndexing();
        data->applyOperation(&operation);
        QVERIFY(operation.searchIndex->entries(QStringLiteral("all")).join(' ').contains("sandal"));
    }

    // The code is indexed as any text at the product's place: page,
    // component and index.
    void productCodeLocation()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 2);
        // The second product is used so that the index in the expected place, index.wpml/k2-1, is
        // not zero and cannot be mistaken for a default.
        data->market_items.items[1].code_product = QStringLiteral("AB-12 Sandal");
        ResourceReferenceOperation operation;
        operation.initSearchIndexing();
        // The owner's name provides the page part of the place, so it is set before the visit.
        operation.setOwnerName(QStringLiteral("index.wpml"));
        data->applyOperation(&operation);
        // Builds the expected entries with the indexer itself. The test thus checks text, language
        // and place, and does not depend on how the indexer splits "AB-12 Sandal" into words.
        SearchIndexer expected;
        expected.indexText(QStringLiteral("all"), QStringLiteral("AB-12 Sandal"),
                           QStringLiteral("index.wpml/k2-1"), 1);
        QCOMPARE(operation.searchIndex->entries(QStringLiteral("all")),
                 expected.entries(QStringLiteral("all")));
        // Two empty lists would be equal too, so this makes sure that something was indexed at
        // all.
        QVERIFY(!operation.searchIndex->entries(QStringLiteral("all")).isEmpty());
    }

    // The resolution is brought into the range from 200 to 2000 and then used for both sides of a
    // square box: 100 becomes 200, 800 stays, 5000 becomes 2000.
    void bigImageBox_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("side");
        QTest::newRow("below the range") << 100 << 200;
        QTest::newRow("inside") << 800 << 800;
        QTest::newRow("above the range") << 5000 << 2000;
    }
    void bigImageBox()
    {
        QFETCH(int, resolution);
        QFETCH(int, side);
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        data->market_items.append(product(5, QStringLiteral("shoe.jpg")));
        data->img_max_resolution = resolution;
        ResourceReferenceOperation ids(ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
        data->applyOperation(&ids);
        const ImageCropSettings big = data->market_items.items.at(0).big_img.transformation();
        QCOMPARE(big.size(), QSize(side, side));
        // The big image is fitted into its box whole, even though crop_thumb keeps its default
        // here; that setting concerns the thumbnails.
        QCOMPARE(big.aspectRatioMode(), int(Qt::KeepAspectRatio));
    }

    // Truncating shortens a record and never lengthens it: of five texts a count of 2 keeps two, a
    // count of 7 keeps all five and a count of 0 leaves none.
    void truncateTexts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kept");
        QTest::newRow("fewer") << 2 << 2;
        QTest::newRow("more") << 7 << 5;
        QTest::newRow("none") << 0 << 0;
    }
    void truncateTexts()
    {
        QFETCH(int, count);
        QFETCH(int, kept);
        TrelmLanguageDataMarketPlace record;
        for (int i = 0; i < 5; ++i)
            record.items.append(texts(QString::number(i)));
        record.truncateProductTexts(count);
        QCOMPARE(record.productTexts().size(), kept);
        // Checks that the texts are cut at the end and not at the front. The row that keeps
        // nothing has no second text to look at.
        if (kept > 1)
            QCOMPARE(record.productTexts(1).title, QStringLiteral("1"));
        // The index equals the size, one past the last text. Reading there gives empty texts
        // instead of failing, which products without a text of their own depend on.
        QCOMPARE(record.productTexts(kept).title, QString());
    }

    // An empty shop still yields its frame: the line of 400 by 25 pixels and the scrolling area,
    // which closes without any product inside.
    void gridWithoutProducts()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        HTMLElementTemplateContext editor;
        const QString html = data->generateHtml(&editor);
        QCOMPARE(occurrences(html, "zu-market-prod\""), 0);
        QVERIFY(html.contains(QString("width:400px;height:25px;")));
        QVERIFY(html.endsWith(QString("overflow:auto;\"></div></div>")));
        // Without a context there is nothing to generate for, and the result is an empty text.
        QCOMPARE(data->generateHtml(nullptr), QString());
        // A design without cell width has no columns and no block.
        auto empty = marketPlace(m_site->addPage("b.wpml"), 3, 5);
        empty->design.prod_width = 0;
        // The margin is cleared as well, since a cell takes up its width plus its outer margins;
        // with the margin left, a column would still have some width.
        empty->design.prod_global_outer_margin = 0;
        QCOMPARE(occurrences(empty->generateHtml(&editor), "zu-market-prod\""), 0);
    }

    void gridPlacesEveryProduct()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 5, 3);
        // Three columns of 252 pixels, a cell of 240 with 12 for its margins, and 10 pixels over,
        // too few for a fourth. The five products therefore stand in rows of three and two, and
        // the second row begins at 12 + 147 = 159, where 147 is the cell's height of 135 plus 12.
        data->geometry.size = QSize(3 * 252 + 10, 600);
        HTMLElementTemplateContext editor;
        const QString html = data->generateHtml(&editor);
        QCOMPARE(occurrences(html, "zu-market-prod\""), 5);
        // Second row: one cell and two outer margins below the first.
        QVERIFY(html.contains(QString("top:%1px;width:240px;height:135px;")
                                  .arg(12 + 147)));
    }

    // Both outputs show the caption with 0 in place of the per cent sign. The published page also
    // carries the caption as it was before that, so that the count can be put in later.
    void cartLabel_data()
    {
        QTest::addColumn<bool>("published");
        QTest::addColumn<QString>("counted");
        QTest::newRow("editor") << false << "";
        // The page reads "0" until the shop's script counts the cart from
        // the line's own text.
        QTest::newRow("published") << true
                                   << " data-zu-cart-text=\"My cart (%) article(s)\" ";
    }
    void cartLabel()
    {
        QFETCH(bool, published);
        QFETCH(QString, counted);
        auto data = marketPlace(m_site->addPage("index.wpml"), 1, 2);
        HTMLElementTemplateContext context =
            published ? publicationContext(&m_site->project, "en") : HTMLElementTemplateContext();
        // Set for both rows, so that the editor's context also takes the English caption the test
        // compares.
        context.setTranslationLanguage(QStringLiteral("en"));
        const QString html = data->generateHtml(&context);
        // In the editor the class is followed by one space and the style, which shows that the
        // attribute is left out and not just empty.
        QVERIFY2(html.contains("zu-market-cart-quantity-field\"" + (counted.isEmpty() ? " " : counted)
                               + "style="),
                 qPrintable(html.left(800)));
        QVERIFY2(html.contains(">My cart (0) article(s)</div>"), qPrintable(html.left(800)));
        // Switching the line off removes it entirely, so the class name is searched for without
        // any style.
        data->design.display_link_card = false;
        QVERIFY(!data->generateHtml(&context).contains(QString("cart-quantity")));
    }

    // The price is shown when there is one. The button needs a price and, in addition, one of
    // three things: a stock that is not managed, a quantity that reads as a number above zero, or
    // options. With options the product's own quantity of "0" does not matter, while a quantity of
    // "x" counts as none.
    void priceAndButton_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<bool>("managed");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("priceShown");
        QTest::addColumn<bool>("buttonShown");
        QTest::newRow("no price") << 0.0 << false << "" << 0 << false << false;
        QTest::newRow("free stock") << 4.0 << false << "" << 0 << true << true;
        QTest::newRow("sold out") << 4.0 << true << "0" << 0 << true << false;
        QTest::newRow("not a number") << 4.0 << true << "x" << 0 << true << false;
        QTest::newRow("in stock") << 4.0 << true << "3" << 0 << true << true;
        QTest::newRow("options") << 4.0 << true << "0" << 2 << true << true;
    }
    void priceAndButton()
    {
        QFETCH(double, price);
        QFETCH(bool, managed);
        QFETCH(QString, quantity);
        QFETCH(int, options);
        QFETCH(bool, priceShown);
        QFETCH(bool, buttonShown);
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        MarketItem item = product(price);
        item.managed_stock = managed;
        item.info_quantity = quantity;
        item.nb_option_0_vals = options;
        HTMLElementTemplateContext editor;
        GenerationLayoutMetrics metrics;
        const QString html = data->productBlockHtml(&editor, 0, QRect(10, 10, 240, 135),
                                                    &metrics, item, MarketProductTexts());
        // The price is recognised by the line height of 20 pixels in its style and the button by
        // its class, as the texts passed in are empty.
        QCOMPARE(html.contains(QString("line-height:20px;")), priceShown);
        QCOMPARE(html.contains(QString("zu-market-prod-add")), buttonShown);
    }

    // The price a block shows (its signs as HTML entities) is the one the
    // cart and the printed order charge: rounded to the cent, or to the
    // unit in yen, forint and Taiwan dollar. A price that rounds to nothing
    // is none: the block shows no price and no button adds the product.
    void blockShowsThePriceCharged_data()
    {
        // The row of 2.675 is there because a double holds slightly less, about
        // 2.6749999999999998, so plain rounding to the cent would give 2.67 and not the 2.68 that
        // is wanted. Currencies charged by the unit are rounded but still written with two
        // decimals, so 100.5 yen reads 101.00. An empty text in the last column stands for no
        // price at all.
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("shown");
        QTest::newRow("euro, half a cent") << "EUR" << 2.675 << "2.68 &#8364;";
        QTest::newRow("euro, below the cent") << "EUR" << 4.994 << "4.99 &#8364;";
        QTest::newRow("yen, a half") << "JPY" << 100.5 << "101.00 &#165;";
        QTest::newRow("forint, below the unit") << "HUF" << 4.4 << "4.00 HUF";
        QTest::newRow("dollar, as typed") << "USD" << 12.5 << "$12.50";
        QTest::newRow("euro, half a cent alone") << "EUR" << 0.005 << "0.01 &#8364;";
        QTest::newRow("euro, below half a cent") << "EUR" << 0.004 << "";
        QTest::newRow("yen, below half a yen") << "JPY" << 0.4 << "";
    }
    void blockShowsThePriceCharged()
    {
        QFETCH(QString, code);
        QFETCH(double, price);
        QFETCH(QString, shown);
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        // The options belong to the project, and the context below is made for the same project,
        // which is how currency and decimal sign reach the block.
        MarketOptions *options = MarketOptions::options(&m_site->project);
        options->setCurrencyCode(code);
        // Fixed here so that the expected texts, written with a point, do not hang on a default.
        options->currency_decimal_symbol = QStringLiteral(".");
        HTMLElementTemplateContext context(&m_site->project);
        GenerationLayoutMetrics metrics;
        const QString html = data->productBlockHtml(&context, 0, QRect(0, 0, 240, 135), &metrics,
                                                    product(price), MarketProductTexts());
        // Captures the text between the opening tag and the end of the price's element, with its
        // entities still encoded, as the table gives them.
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("class=\"zu-market-prod-price\"[^>]*>([^<]*)</div>"))
                .match(html);
        // Price and button go together here, because the product has no managed stock and no
        // options that could decide otherwise.
        QCOMPARE(html.contains(QLatin1String("zu-market-prod-add")), !shown.isEmpty());
        if (shown.isEmpty()) {
            QVERIFY2(!found.hasMatch(), qPrintable(html));
            return;
        }
        QVERIFY2(found.hasMatch(), qPrintable(html));
        QCOMPARE(found.captured(1), shown);
    }
    // The default design's price zone is 28 pixels high.
    void priceZoneGeometry()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        // The tests that look for the button's picture first add it to the site's static files;
        // addButtonDescribesItsArticle, which looks only at the button's data and status line,
        // does without.
        m_site->project.staticFiles()->addFile(FileReference(QStringLiteral("zu_market/zu_cart_button.png")));
        HTMLElementTemplateContext context(&m_site->project);
        GenerationLayoutMetrics metrics;
        const QString html = data->productBlockHtml(&context, 0, QRect(0, 0, 240, 135), &metrics,
                                                    product(3), MarketProductTexts());
        // productBlockHtml has filled the metrics by now, so the positions below are computed from
        // the zone it really used.
        const QRect price = metrics.priceZone;
        QCOMPARE(price.height(), 28);
        // The text is 20 pixels high and centred in the zone of 28, hence 4 pixels from the top.
        QVERIFY(html.contains(QString("left:%1px;top:%2px;height:20px;")
                                  .arg(price.left()).arg(price.top() + 4)));
        // QRect::right() is the last column inside the rectangle, so right() - 27 is the left edge
        // of a square of 28 at the end of the zone. A box of 10 centred in it starts (28 - 10) / 2
        // = 9 pixels further in, both across and down.
        QVERIFY(html.contains(QString("left:%1px;top:%2px;width:10px;height:10px;")
                                  .arg(price.right() - 27 + 9).arg(price.top() + 9)));
        // The button that adds the product: after the block, over its price
        // zone inside its border, named by what it does.
        const int button = html.indexOf(QString("<button type=\"button\" class=\"zu-market-prod-add\""
                                                " title=\"Add to cart\""));
        QVERIFY2(button > html.lastIndexOf(QString("</div>"), button), qPrintable(html));
        // The search starts at the button, so the same style earlier in the block would not
        // satisfy it. Left and top are one pixel in from the zone's edge, while the width is that
        // of the zone.
        QVERIFY2(html.indexOf(QString("style=\"position:absolute;left:%1px;top:%2px;width:%3px;"
                                      "height:28px;")
                                  .arg(price.left() + 1)
                                  .arg(price.top() + 1)
                                  .arg(price.width()),
                              button)
                     > button,
                 qPrintable(html));
        QVERIFY(html.contains(QString("width:28px;height:28px;\" alt=\"Add to cart\"/></button>")));
        // The title band covers the title height plus one row.
        QVERIFY(html.contains(QString("height:26px;")) && html.contains("line-height:26px;"));
    }

    // Each product's button is named with its product (its tooltip and its
    // picture's text), as a screen reader tells the buttons of a grid apart;
    // the product's name is text, whatever characters it holds.
    void addButtonNamedWithItsProduct_data()
    {
        // Quotes, angle brackets and ampersands are expected as numeric entities, since the name
        // stands inside an attribute. Runs of white space become one space and the ends are
        // trimmed, so " Tea\n pot " gives "Tea pot". The title with %1 must come through whole,
        // although the caption itself has a place for the product. Without a title the general
        // caption is used.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("product") << "Tea pot" << "Add Tea pot to cart";
        QTest::newRow("markup characters") << "Tea \"pot\" <b> & co"
                                           << "Add Tea &#34;pot&#34; &#60;b&#62; &#38; co to cart";
        QTest::newRow("a place marker of its own") << "50%1 off" << "Add 50%1 off to cart";
        QTest::newRow("lines and spaces") << " Tea\n pot " << "Add Tea pot to cart";
        QTest::newRow("no title") << "" << "Add to cart";
    }
    void addButtonNamedWithItsProduct()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        m_site->project.staticFiles()->addFile(FileReference(QStringLiteral("zu_market/zu_cart_button.png")));
        HTMLElementTemplateContext context(&m_site->project);
        GenerationLayoutMetrics metrics;
        MarketProductTexts texts;
        texts.title = title;
        const QString html = data->productBlockHtml(&context, 0, QRect(0, 0, 240, 135), &metrics,
                                                    product(3), texts);
        // A single arg() does not look for markers in the text it inserts, so the expected name
        // may hold %1 itself.
        QVERIFY2(html.contains(QString("class=\"zu-market-prod-add\" title=\"%1\"").arg(name)),
                 qPrintable(html));
        QVERIFY2(html.contains(QString("\" alt=\"%1\"/></button>").arg(name)), qPrintable(html));
    }

    // The button of a product without options puts it into the cart at
    // once, an action that outlives the page: it describes the article as
    // the shop's script puts it into the cart without the grid's data (its
    // text as it stands, whatever characters it holds), and is followed by
    // the live region of its status line, whose text the style sheet shows
    // while a visitor's click waits. A product with options has neither:
    // its button opens the product's window.
    void addButtonDescribesItsArticle_data()
    {
        // The status text is markup, so accents and the ellipsis appear as numeric entities there,
        // while a backslash stays as it is. The row with markup characters has quotes, a backslash
        // and accents together, because its title passes through JSON and then through an
        // attribute. A row with options expects no status.
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("status");
        QTest::newRow("product") << "Tea pot" << 0 << "en" << "Adding Tea pot to your cart&#8230;";
        QTest::newRow("in French") << "Th\u00e9i\u00e8re" << 0 << "fr"
                                   << "Ajout de Th&#233;i&#232;re au panier&#8230;";
        QTest::newRow("markup characters")
            << "Tea \"pot\" <b> & co\\ l'\u00e9t\u00e9" << 0 << "en"
            << "Adding Tea &#34;pot&#34; &#60;b&#62; &#38; co\\ l&#39;&#233;t&#233; to your "
               "cart&#8230;";
        QTest::newRow("no title") << "" << 0 << "en" << "Adding to your cart&#8230;";
        QTest::newRow("options") << "Tea pot" << 2 << "en" << QString();
    }
    void addButtonDescribesItsArticle()
    {
        QFETCH(QString, title);
        QFETCH(int, options);
        QFETCH(QString, language);
        QFETCH(QString, status);
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        HTMLElementTemplateContext context(&m_site->project);
        // Only the language of the captions is set; it decides between "Adding" and "Ajout de".
        context.setTranslationLanguage(language);
        GenerationLayoutMetrics metrics;
        MarketItem item = product(12.5);
        item.weight = 0.75;
        // A managed stock of 4 keeps the button and has to appear as stockable in the article.
        item.managed_stock = true;
        item.info_quantity = QStringLiteral("4");
        item.nb_option_0_vals = options;
        // The product is made by hand and not taken from a market place, so it gets its id here;
        // the article is compared with it below.
        item.renewId();
        MarketProductTexts texts;
        texts.title = title;
        const QString html = data->productBlockHtml(&context, 0, QRect(0, 0, 240, 135), &metrics,
                                                    item, texts);
        // The attribute ends at the first plain double quote. The quotes of the JSON inside must
        // therefore be entities, or the capture would stop early and the parsing below would find
        // no object.
        const QRegularExpression described(QStringLiteral(" data-zu-lasting=\"([^\"]*)\""));
        const QRegularExpressionMatch article = described.match(html);
        // A product with options must lack the description as well as the status line, and there
        // is nothing further to compare for it.
        QCOMPARE(article.hasMatch(), options == 0);
        QCOMPARE(html.contains(QStringLiteral("zu-wait-status")), options == 0);
        if (options)
            return;
        // Undoes the two layers in reverse order: first the entities of the attribute, then the
        // JSON.
        const QJsonObject line =
            QJsonDocument::fromJson(HtmlCssHelpers::decodeHtmlEntities(article.captured(1)).toUtf8())
                .object();
        // The component is named by its folder without the closing slash, the same form in which
        // the definition writes its folder.
        QCOMPARE(line.value(QStringLiteral("comp")).toString(), data->marketFolderWithoutSlash());
        QCOMPARE(line.value(QStringLiteral("unid")).toString(), item.unid);
        // After decoding, the title is the one typed, whereas the status line shows it as markup.
        QCOMPARE(line.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(line.value(QStringLiteral("price")).toDouble(), 12.5);
        QCOMPARE(line.value(QStringLiteral("weight")).toDouble(), 0.75);
        QCOMPARE(line.value(QStringLiteral("stockable")).toBool(), true);
        // The live region comes directly after the button and ends the block. Its text sits in an
        // inner span that is hidden, so the region itself is present but shows nothing at first.
        QVERIFY2(html.endsWith(QStringLiteral("</button><span class=\"zu-wait-status\" role=\"status\">"
                                              "<span hidden=\"hidden\">")
                               + status + QStringLiteral("</span></span>")),
                 qPrintable(html.right(200)));
    }

    // The editor opens the cart button from the installation; the local
    // preview is served over HTTP and takes the site's copy, as published.
    void cartButtonAddress_data()
    {
        // Of the combinations listed, only the one with both flags set expects a path on the local
        // disk. The local preview has just the preview flag and must behave like a publication.
        QTest::addColumn<bool>("internal");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("localFile");
        QTest::newRow("editor") << true << true << true;
        QTest::newRow("local preview") << false << true << false;
        QTest::newRow("publication") << false << false << false;
    }

    void cartButtonAddress()
    {
        QFETCH(bool, internal);
        QFETCH(bool, preview);
        QFETCH(bool, localFile);
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        m_site->project.staticFiles()->addFile(FileReference(QStringLiteral("zu_market/zu_cart_button.png")));
        HTMLElementTemplateContext context(&m_site->project);
        context.setInternalPreview(internal);
        context.setPreview(preview);
        GenerationLayoutMetrics metrics;
        const QString html = data->productBlockHtml(&context, 0, QRect(0, 0, 240, 135), &metrics,
                                                    product(3), MarketProductTexts());
        // Captures the address of the picture by the name of its file. Without a match the capture
        // is empty, which the next check reports together with the markup.
        const QRegularExpression image(QStringLiteral("<img src=\"([^\"]*zu_cart_button[^\"]*)\""));
        const QString address = image.match(html).captured(1);
        QVERIFY2(!address.isEmpty(), qPrintable(html));
        QCOMPARE(QDir::isAbsolutePath(address), localFile);
        // The published address is relative and carries a v parameter after the file name; the
        // local path must not begin that way.
        QCOMPARE(address.startsWith(QStringLiteral("zu_market/zu_cart_button.png?v=")), !localFile);
    }

    void thumbnailPlacement_data()
    {
        // The zone is 100 by 100. Fitting 400 x 200 gives 100 x 50, placed (100 - 50) / 2 = 25
        // from the top. Cropping in a preview scales it to 200 x 100, shifts it left by 50 and
        // clips columns 50 to 150, counted from the image's own edge. A picture of 60 x 40 is not
        // enlarged but centred, at 20 and 30. When published, the cropped picture simply fills the
        // zone.
        QTest::addColumn<bool>("crop");
        QTest::addColumn<bool>("published");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QString>("css");
        QTest::newRow("fit") << false << false << QSize(400, 200)
                             << "left:0px;top:25px;width:100px;height:50px;border:0px;";
        QTest::newRow("crop preview") << true << false << QSize(400, 200)
                                      << "left:-50px;top:0px;width:200px;height:100px;"
                                         "clip:rect(0px 150px 100px 50px);border:0px;";
        QTest::newRow("small preview") << true << false << QSize(60, 40)
                                       << "left:20px;top:30px;width:60px;height:40px;border:0px;";
        QTest::newRow("crop published") << true << true << QSize(400, 200)
                                        << "left:0px;top:0px;width:100px;height:100px;border:0px;";
    }
    void thumbnailPlacement()
    {
        QFETCH(bool, crop);
        QFETCH(bool, published);
        QFETCH(QSize, image);
        QFETCH(QString, css);
        // A real file is written because the expected placement depends on the picture's own size,
        // which differs between the rows.
        QImage picture(image, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QDir().mkpath(m_site->project.projectContext().imagesFolder());
        QVERIFY(picture.save(m_site->project.projectContext().imagesFolder() + "p.png"));
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        // Layout 2: the image fills the block, a 100 x 100 zone.
        data->design.layout_product_type = 2;
        data->design.crop_thumb = crop;
        // No height is left for the title, so that the zone keeps the full 100 pixels the expected
        // numbers are based on.
        data->design.prod_title_height = 0;
        HTMLElementTemplateContext context = published ? publicationContext(&m_site->project, "en")
                                                       : HTMLElementTemplateContext(&m_site->project);
        GenerationLayoutMetrics metrics;
        // A price of 0 keeps the price and the button out of the block.
        const QString html = data->productBlockHtml(&context, 0, QRect(0, 0, 100, 100), &metrics,
                                                    product(0, "p.png"), MarketProductTexts());
        QVERIFY2(html.contains("<img style=\"position:absolute;" + css), qPrintable(html));
    }

    void descriptionFade()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        data->design.layout_product_type = 1;
        MarketProductTexts entry = texts("T");
        GenerationLayoutMetrics metrics;
        HTMLElementTemplateContext published = publicationContext(&m_site->project, "en");
        const QString html = data->productBlockHtml(&published, 0, QRect(0, 0, 240, 135), &metrics,
                                                    product(0), entry);
        // The fade covers the last 4 pixels of the description, so its height is taken from the
        // metrics of the block just generated. Only the published page has the mask; in the editor
        // the description is shown without it.
        const int height = metrics.descriptionTextZone.height();
        QVERIFY(html.contains(QString("-webkit-gradient(linear, 0 %1, 0 %2,")
                                  .arg(height - 4).arg(height)));
        HTMLElementTemplateContext editor;
        const QString shown = data->productBlockHtml(&editor, 0, QRect(0, 0, 240, 135), &metrics,
                                                     product(0), entry);
        QVERIFY(!shown.contains(QString("-webkit-mask")));
        QVERIFY(shown.contains(QString("<b>T sub</b>")));
    }

    void definitionOfAnEmptyMarketPlace()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        data->crit_id_modif = QStringLiteral("c9");
        data->design.crop_thumb = false;
        // Set by hand and unlike the folder that unid k2 would give, with no visit in between. The
        // definition must write this stored folder and not work out one of its own.
        data->xml_definition.setFolder(QStringLiteral("zu_index_p/market_k2x9q1/"));
        HTMLElementTemplateContext context = publicationContext(&m_site->project, "en");
        // The whole text is compared, line feeds included, which fixes the order of the fields. An
        // empty shop still has its list of products, and crop_thumb is written as 0 or 1, not as
        // false or true.
        QCOMPARE(definitionText(data.get(), &context),
                 QStringLiteral("{\"critical_id_modif\":\"c9\",\n"
                                "\"folder\":\"zu_index_p/market_k2x9q1\",\n"
                                "\"products\":[\n"
                                "],\"crop_thumb\":0}"));
        // Only one slash is taken off the end, so "a//" leaves "a/".
        data->xml_definition.setFolder(QStringLiteral("a//"));
        QVERIFY(definitionText(data.get(), &context).contains("\"folder\":\"a/\""));
    }

    void definitionPairsTextsByPosition()
    {
        // Three products but only two texts: the third must appear with an empty title and its
        // price, and must not be dropped or take over another's text.
        auto data = marketPlace(m_site->addPage("index.wpml"), 3, 19.9);
        // An apostrophe needs no escape in JSON, and a wrong one would make the parsing below
        // fail.
        data->crit_id_modif = QStringLiteral("it's");
        TrelmLanguageDataMarketPlace *record = data->languageData("en");
        record->items.append(texts("One \"1\""));
        record->items.append(texts("Deux é"));
        HTMLElementTemplateContext context = publicationContext(&m_site->project, "en");
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(definitionText(data.get(), &context).toUtf8(), &error);
        // Checked before the contents, since a document that failed to parse is empty and would
        // only give misleading differences further down.
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject root = document.object();
        QCOMPARE(root.value("critical_id_modif").toString(), QStringLiteral("it's"));
        QCOMPARE(root.value("crop_thumb").toInt(), 1);
        const QJsonArray products = root.value("products").toArray();
        QCOMPARE(products.size(), 3);
        QCOMPARE(products.at(0).toObject().value("title").toString(), QStringLiteral("One \"1\""));
        QCOMPARE(products.at(1).toObject().value("title").toString(), QStringLiteral("Deux é"));
        QCOMPARE(products.at(2).toObject().value("title").toString(), QString());
        QCOMPARE(products.at(2).toObject().value("price").toDouble(), 19.9);

        // A language without a record shows the first language's texts and
        // gets no record.
        HTMLElementTemplateContext french = publicationContext(&m_site->project, "fr");
        const QJsonDocument other =
            QJsonDocument::fromJson(definitionText(data.get(), &french).toUtf8());
        QCOMPARE(m_site->project.languageSettings().mainLanguage(), QStringLiteral("en"));
        QCOMPARE(other.object().value("products").toArray().at(0).toObject().value("title").toString(),
                 QStringLiteral("One \"1\""));
        // Looked up with existingLanguageData, which does not add a record, whereas languageData
        // would add one and spoil the check. The same is asked again after generateHtml, because
        // generating a page must not alter the stored shop either.
        QVERIFY(!data->existingLanguageData("fr"));
        data->generateHtml(&french);
        QVERIFY(!data->existingLanguageData("fr"));
    }

    void productJsonOptionsAndPrices()
    {
        MarketItem item;
        item.unid = QStringLiteral("u1");
        // Seven digits, one more than QTextStream writes by default. The price must come out as
        // 1234567 and not as 1.23457e+06.
        item.price = 1234567;
        item.weight = 0.25;
        item.nb_option_0_vals = 3;
        item.m_option_0_stockable = false;
        // Each entry is three option values, an equals sign and a price. They are stored out of
        // order and come out ordered, with value 0 before value 1. In "0_1" the part before the
        // underscore counts, so it gives 0, and "0/0=5" is left out because it has only two
        // values.
        item.option_custom_prices = QStringList{"1/0/-1=12.5", "0/0/-1=10", "0_1/0/-1=3", "0/0=5"};
        const QStringList stored = item.option_custom_prices;
        MarketProductTexts entry;
        entry.options_0_title = QStringLiteral("Size");
        entry.options_0 = QStringList{QStringLiteral("Tom & Jerry's")};
        // This option has a name but a count of zero, so it must be written as false.
        entry.options_1 = QStringList{QStringLiteral("unused")};
        QString json;
        QTextStream out(&json);
        item.writeJson(nullptr, out, entry);
        out.flush();
        QVERIFY2(json.startsWith(QString("{\"unid\":\"u1\",\"title\":\"\",\"sub_title\":\"\","
                                         "\"description\":\"\",\"price\":1234567,"
                                         "\"stockable\":false,\"weight\":0.25,")),
                 qPrintable(json));
        // Three values with only one name: the others are called Option 1 and Option 2, numbered
        // by their position counted from zero. The names are written as markup, which is why the
        // ampersand and the apostrophe become entities.
        QVERIFY2(json.contains(QString("\"options\":[{\"nb_vals\":3,\"opt_stockable\":false,"
                                       "\"title\":\"Size\",\"vals\":[\"Tom &#38; Jerry&#39;s\","
                                       "\"Option 1\",\"Option 2\"]},false,false]")),
                 qPrintable(json));
        QVERIFY2(json.endsWith(QString("\"custom_prices\":[{\"tab\":[0,0,-1],\"pr\":10},"
                                       "{\"tab\":[0,0,-1],\"pr\":3},{\"tab\":[1,0,-1],\"pr\":12.5}],"
                                       "\"code_product\":\"\"}\n")),
                 qPrintable(json));
        // Generation leaves the stored product alone.
        QCOMPARE(item.option_custom_prices, stored);
        QVERIFY(QJsonDocument::fromJson(json.toUtf8()).isObject());
    }

    // A value the owner left without a name is named in the page's
    // language, as the product's window shows it to the visitor.
    void unnamedValuesInThePagesLanguage()
    {
        // The set-up loads English and French only, so Portuguese is loaded here. A language
        // different from those shows that the names follow the argument and not the captions
        // already in use.
        QVERIFY(LanguageSupport::loadTranslators(
            QStringLiteral("web_"), {QStringLiteral("pt")},
            {QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/")}));
        QString json;
        QTextStream out(&json);
        MarketItem::writeOptionJson(out, 3, false, QStringLiteral("Garrafas"),
                                    {QStringLiteral("6")}, QStringLiteral("pt"));
        out.flush();
        // The names are markup, which the scripts read as text.
        QStringList names;
        const QJsonArray values = QJsonDocument::fromJson(json.toUtf8()).object()["vals"].toArray();
        static const QRegularExpression reference(QStringLiteral("&#(\\d+);"));
        for (const QJsonValue &value : values) {
            QString name = value.toString();
            // Decodes the first reference left and searches again, because replacing several
            // characters such as &#231; by one moves all that follows. The loop ends when no
            // reference remains.
            for (QRegularExpressionMatch match = reference.match(name); match.hasMatch();
                 match = reference.match(name))
                name.replace(match.capturedStart(), match.capturedLength(),
                             QChar(match.captured(1).toInt()));
            names << name;
        }
        QCOMPARE(names, (QStringList{"6", "Op\u00e7\u00e3o 1", "Op\u00e7\u00e3o 2"}));
    }

    // What a shop's script reads back is what the product holds: numbers
    // to their last digit, texts through their escapes.
    void productJsonReadsBack_data()
    {
        // The title is read back exactly as typed, and a further column gives its escapes in the
        // raw JSON. Names of option values are markup, so quotes return as entities and a carriage
        // return with line feed as one line break tag, while a backslash stays. The price 12345.67
        // has seven digits, which a precision of six would cut to 12345.7.
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("customPrice");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("escapedTitle");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("readNames");

        QTest::newRow("short price") << 19.9 << "0/0/-1=0.25" << "Hat" << "Hat"
                                     << QStringList{"S", "M"} << QStringList{"S", "M"};
        QTest::newRow("price of seven digits")
            << 12345.67 << "0/0/-1=12345.67" << "a\"b" << "a\\u0022b"
            << QStringList{"5\" \"big\"", "x"} << QStringList{"5&#34; &#34;big&#34;", "x"};
        QTest::newRow("accent, line feed and tab in the title")
            << 1.0 << "0/0/-1=1" << QString::fromUtf8("caf\u00e9\nbar\tz")
            << "caf\\u00e9\\nbar\\tz" << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("backslash and carriage return in value names")
            << 2.0 << "0/0/-1=2" << "T" << "T" << QStringList{"C:\\dir\\", "two\r\nlines"}
            << QStringList{"C:\\dir\\", "two<br />lines"};
    }
    void productJsonReadsBack()
    {
        QFETCH(double, price);
        QFETCH(QString, customPrice);
        QFETCH(QString, title);
        QFETCH(QString, escapedTitle);
        QFETCH(QStringList, names);
        QFETCH(QStringList, readNames);
        MarketItem item;
        // Id and code hold a backslash and a quote as well, so that each of these fields proves
        // its own escaping in every row.
        item.unid = QStringLiteral("u\\1\"");
        item.price = price;
        // Each row names two values, so no default name is added to the list that is compared.
        item.nb_option_0_vals = 2;
        item.option_custom_prices = QStringList{customPrice};
        item.code_product = QStringLiteral("AB\\\"12");
        MarketProductTexts texts;
        texts.title = title;
        texts.options_0 = names;
        QString json;
        QTextStream out(&json);
        item.writeJson(nullptr, out, texts);
        out.flush();
        // Looks at the raw text, since parsing would hide which escape was used.
        QVERIFY2(json.contains(QStringLiteral("\"title\":\"") + escapedTitle + QLatin1Char('"')),
                 qPrintable(json));
        QJsonParseError error;
        const QJsonObject object = QJsonDocument::fromJson(json.toUtf8(), &error).object();
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + json));
        QCOMPARE(object.value("unid").toString(), item.unid);
        QCOMPARE(object.value("code_product").toString(), item.code_product);
        QCOMPARE(object.value("price").toDouble(), price);
        // The expected number is the part after the equals sign, so "0/0/-1=0.25" has to give
        // 0.25.
        QCOMPARE(object.value("custom_prices").toArray().at(0).toObject().value("pr").toDouble(),
                 customPrice.section(QLatin1Char('='), 1).toDouble());
        QStringList read;
        for (const QJsonValue &name : object.value("options").toArray().at(0).toObject().value("vals").toArray())
            read.append(name.toString());
        QCOMPARE(read, readNames);
    }

    // Without a language the captions are those of the site's message
    // language; the cart caption's digits are collected in bold, the
    // currency under the description font.
    void glyphsOfCaptionsAndCurrency()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 0);
        data->design.desc_font_family = QStringLiteral("Arial");
        // Asking for the record creates it, here under an empty language, so the visit finds a
        // record that names no language.
        data->languageData(QString());
        ResourceReferenceOperation operation;
        operation.initFontGlyphIndexing();
        data->applyOperation(&operation);
        // The family is looked up as "arial" although the design says "Arial". The first argument
        // picks the bold characters; the cart caption's go there, the currency's into the plain
        // set below.
        const FontGlyphIndex::CharacterSet &bold =
            operation.fontGlyphIndex->characterSet(true, false, "arial", QString());
        const FontGlyphIndex::CharacterSet &plain =
            operation.fontGlyphIndex->characterSet(false, false, "arial", QString());
        // All ten digits are needed, not just the 0 first shown, because the count in the caption
        // changes while the page is open. The letters M and y come from the caption "My cart".
        for (const QChar c : QStringLiteral("0123456789My"))
            QVERIFY(bold.count(c.unicode()));
        QVERIFY(plain.count('U'));
        for (const QChar c : data->currencyPattern())
            QVERIFY(plain.count(c.unicode()));
    }

    void definitionFileRefreshed()
    {
        auto data = marketPlace(m_site->addPage("index.wpml"), 1);
        const QString before = data->xml_definition.reference().modificationId();
        // Touching the resources must give the definition file a new modification id, even though
        // nothing in the shop has changed.
        data->touchGenerationResources();
        QVERIFY(data->xml_definition.reference().modificationId() != before);
        data->renewCritIdModif();
        const QString first = data->critIdModif();
        QVERIFY(!first.isEmpty());
        // Keeps the two renewals apart in time, so that an id taken from the clock would differ as
        // well.
        QTest::qWait(2);
        data->renewCritIdModif();
        QVERIFY(data->critIdModif() != first);
        // An index beyond the last product gives a product with an empty id instead of failing; a
        // valid index gives the stored one.
        QCOMPARE(data->marketItem(5).unid, QString());
        QCOMPARE(data->marketItem(0).unid, data->market_items.items.at(0).unid);
    }

private:
    // Created by init and released by cleanup, so it is set while a test runs and empty in
    // between. Pages and projects taken from it must not be kept beyond one run.
    std::unique_ptr<SiteFolder> m_site;
};

// The meta-object code is included after this line because the class with Q_OBJECT is declared in
// a source file and not in a header.
QUILLORA_TEST_MAIN(TestMarketPlace)
#include "tst_marketplace.moc"
