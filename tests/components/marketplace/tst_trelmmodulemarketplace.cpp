/*
 * Places market place components on a fixture page and checks the data they then hold and what
 * their editor object does with it. Most tests fill a TrelmDataMarketPlace, hand it to page.place
 * and fetch the stored data again through MarketPageFixture::data. Handlers such as
 * geometryChanged and sizeChanged are then called straight on item->module(), without simulated
 * mouse or keyboard input. The last three tests need no page and build a TrelmModuleMarketPlace of
 * their own. The current folder is set once, before the first test, because the sample pictures
 * are looked up from there.
 */
#include "marketpagefixture.h"

#include "core/foundation/asyncimageloader.h"
#include "components/marketplace/trelmmodulemarketplace.h"
#include "editor/framework/wysiwygcomponent.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "testpaths.h"

#include "support/testprogram.h"

// The market place's editor object: the sample content of a new market
// place, painting, and what a change of size or border does.
class tst_TrelmModuleMarketPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newComponentOnOneLanguageSite();
    void newComponentOnMultilingualSite();
    void newComponentWithoutSite();
    void componentReadFromFileGetsNoSamples();
    void paintingAddsNoLanguageRecord();
    void emptyMarketPlaceShowsPlaceholder();
    void borderChangeNeitherMovesNorResizes();
    void minimumSizeAfterGeometryChange();
    void resizeRenewsDefinitionFile();
    void pagesAndTitle();
    void loadedImagesAreKeptByName();
    void endWaitsForTheImageLoader();
};

void tst_TrelmModuleMarketPlace::initTestCase()
{
    // The installation data next to the program.
    QVERIFY(QDir::setCurrent(QString::fromUtf8(TestPaths::BinaryDir)));
    // Qt Test skips the test functions when initTestCase fails, so a missing picture is reported
    // here by its path and not as a puzzling failure later on. The four indexes match the four
    // sample products.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(QFile::exists(TrelmModuleMarketPlace::samplePictureFile(i)),
                 qPrintable(TrelmModuleMarketPlace::samplePictureFile(i)));
}

void tst_TrelmModuleMarketPlace::newComponentOnOneLanguageSite()
{
    // The data goes in without products, and the true passed to place marks it as new. The four
    // products compared below therefore come from the placing itself.
    MarketPageFixture page({QStringLiteral("en")});
    WysiwygComponent *item = page.place(TrelmDataMarketPlace(), true);
    TrelmDataMarketPlace *market = MarketPageFixture::data(item);
    QVERIFY(market);
    QCOMPARE(market->geometry.size, QSize(550, 330));
    QCOMPARE(market->market_items.count(), 4);
    QCOMPARE(MarketPageFixture::titles(market, "en"),
             QStringList({"New item 1", "New item 2", "New item 3", "New item 4"}));
    const QString imagesFolder = page.site->project.projectContext().imagesFolder();
    QSet<QString> ids;
    // The position p gives the expected values: for p = 2 the price is 12, ind_def_img is 2 and
    // the picture name begins with zu-market-def2.
    for (int p = 0; p < 4; ++p) {
        const MarketItem &product = market->market_items.items.at(p);
        QCOMPARE(product.price, double(p + 10));
        QCOMPARE(product.ind_def_img, p);
        ids << product.unid;
        // Both images name the imported copy of this position's sample.
        const QString name = product.th_img.reference();
        // Only the beginning is compared, so the import is free to choose the rest of the name. On
        // failure the message shows the found name and the source file, parted by a bar.
        QVERIFY2(name.startsWith(QStringLiteral("zu-market-def%1").arg(p)), qPrintable(name + QLatin1Char('|') + TrelmModuleMarketPlace::samplePictureFile(p)));
        QCOMPARE(product.big_img.reference(), name);
        // A file that can't be read gives a null image of size 0 by 0, so the size check also
        // proves that the picture was copied into the images folder.
        QImage imported(imagesFolder + name);
        QCOMPARE(imported.size(), QSize(240, 180));
    }
    // A set drops duplicates, so four entries mean four different ids. The next check rules out an
    // empty one.
    QCOMPARE(ids.size(), 4);
    QVERIFY(!ids.contains(QString()));
}

void tst_TrelmModuleMarketPlace::newComponentOnMultilingualSite()
{
    MarketPageFixture page({QStringLiteral("fr"), QStringLiteral("en")});
    TrelmDataMarketPlace base;
    // Asking for the record creates it, so the component arrives with an "en" record that has no
    // titles yet.
    base.languageData(QStringLiteral("en"));
    TrelmDataMarketPlace *market = MarketPageFixture::data(page.place(base, true));
    QVERIFY(market);
    QCOMPARE(market->market_items.count(), 4);
    // The samples are written in "fr", the first language given to the fixture. Only their number
    // is compared here, not their wording.
    QCOMPARE(MarketPageFixture::titles(market, "fr").size(), 4);
    // The other language's record keeps its empty list.
    QVERIFY(market->existingLanguageData(QStringLiteral("en")));
    QCOMPARE(MarketPageFixture::titles(market, "en"), QStringList());
}

void tst_TrelmModuleMarketPlace::newComponentWithoutSite()
{
    MarketPageFixture page(QStringList{});
    QVERIFY(!WebProject::currentIfOpen());
    TrelmDataMarketPlace *market = MarketPageFixture::data(page.place(TrelmDataMarketPlace(), true));
    QVERIFY(market);
    QCOMPARE(market->market_items.count(), 4);
    for (const MarketItem &product : market->market_items.items) {
        // Without a project there is no images folder to import into. The four products are still
        // made, but their images refer to nothing.
        QVERIFY(!product.th_img.hasReference());
        QVERIFY(!product.big_img.hasReference());
    }
    // With no site language to name, the titles are looked up under an empty language name.
    QCOMPARE(MarketPageFixture::titles(market, QString()).size(), 4);
}

void tst_TrelmModuleMarketPlace::componentReadFromFileGetsNoSamples()
{
    MarketPageFixture page;
    TrelmDataMarketPlace base;
    base.setSize(QSize(300, 200));
    // The false says that the component is not new. The same call with true would add the four
    // samples and bring the count to 4.
    TrelmDataMarketPlace *market = MarketPageFixture::data(page.place(base, false));
    QVERIFY(market);
    QCOMPARE(market->market_items.count(), 0);
    QCOMPARE(market->geometry.size, QSize(300, 200));
    QVERIFY(!market->existingLanguageData(QStringLiteral("fr")));
}

void tst_TrelmModuleMarketPlace::paintingAddsNoLanguageRecord()
{
    MarketPageFixture page;
    TrelmDataMarketPlace base;
    // A product without any language record is the case to watch: reading its title through
    // languageData while painting would add a record and change the user's data.
    base.market_items.append(MarketItem());
    WysiwygComponent *item = page.place(base);
    TrelmDataMarketPlace *market = MarketPageFixture::data(item);
    QImage image(400, 300, QImage::Format_ARGB32);
    QPainter painter(&image);
    // The clip is far smaller than the image, so a clip set while painting and not taken back
    // would show as another rectangle below.
    painter.setClipRect(QRect(0, 0, 10, 10));
    item->module()->paintComponent(&painter);
    // The painter's clip is given back.
    QVERIFY(painter.hasClipping());
    QCOMPARE(painter.clipBoundingRect().toRect(), QRect(0, 0, 10, 10));
    painter.end();
    QCOMPARE(market->lang_datas.count(), 0);
}

void tst_TrelmModuleMarketPlace::emptyMarketPlaceShowsPlaceholder()
{
    MarketPageFixture page;
    TrelmDataMarketPlace base;
    base.setSize(QSize(300, 200));
    WysiwygComponent *empty = page.place(base);
    // The data object is reused after the first placing, so the two components have the same size
    // and differ in this one product.
    base.market_items.append(MarketItem());
    WysiwygComponent *filled = page.place(base);
    // Painted before any rendering arrives: only the placeholder draws.
    const auto paint = [](WysiwygComponent *item) {
        QImage image(300, 200, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Without the fill the two pictures could differ by
        // chance, and the count below could find alpha that nobody painted.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item->module()->paintComponent(&painter);
        return image;
    };
    const QImage emptyImage = paint(empty);
    const QImage filledImage = paint(filled);
    QVERIFY(emptyImage != filledImage);
    int painted = 0;
    // Every fourth pixel in both directions is enough: 75 by 50 points for an image of 300 by 200.
    // One point with some alpha passes the test.
    for (int y = 0; y < emptyImage.height(); y += 4) {
        for (int x = 0; x < emptyImage.width(); x += 4)
            painted += qAlpha(emptyImage.pixel(x, y)) ? 1 : 0;
    }
    QVERIFY(painted > 0);
}

void tst_TrelmModuleMarketPlace::borderChangeNeitherMovesNorResizes()
{
    MarketPageFixture page;
    WysiwygComponent *item = page.place(TrelmDataMarketPlace());
    TrelmDataMarketPlace before;
    before.geometry.pos = QPoint(50, 60);
    before.setSize(QSize(300, 200));
    TrelmDataMarketPlace after;
    // The copy makes both states equal, so a different position or size afterwards can only come
    // from the handler.
    after.copyFrom(&before);
    QComboBox border;
    // The combo box is empty and belongs to no inspector page. Its object name is what marks it as
    // the border control.
    border.setObjectName(QStringLiteral("cb_border_size"));
    QVERIFY(!item->module()->onPropertyChanged(&border, &before, &after));
    QCOMPARE(after.geometry.pos, QPoint(50, 60));
    QCOMPARE(after.geometry.size, QSize(300, 200));
}

void tst_TrelmModuleMarketPlace::minimumSizeAfterGeometryChange()
{
    MarketPageFixture page;
    WysiwygComponent *item = page.place(TrelmDataMarketPlace());
    // The minimum size is set by this handler, so the call has to come before the size is read.
    item->module()->geometryChanged(QStringLiteral("resizing"));
    QCOMPARE(item->minimumSize(), QSize(150, 100));
}

void tst_TrelmModuleMarketPlace::resizeRenewsDefinitionFile()
{
    MarketPageFixture page;
    WysiwygComponent *item = page.place(TrelmDataMarketPlace());
    TrelmDataMarketPlace *market = MarketPageFixture::data(item);
    // The id is kept before the call because its new value can't be foretold; the test only asks
    // that it is another one.
    const QString before = market->xml_definition.reference().modificationId();
    item->module()->sizeChanged();
    QVERIFY(market->xml_definition.reference().modificationId() != before);
}

void tst_TrelmModuleMarketPlace::pagesAndTitle()
{
    TrelmModuleMarketPlace module;
    // Comparing the lists also fixes the order of the sheets, not just which ones there are.
    QCOMPARE(module.inspectorSheetNames(),
             QStringList({"InspectorMarketPlace_general", "InspectorMarketPlace_design",
                          "InspectorDialogCustomization", "InspectorGeometry"}));
    QCOMPARE(module.inspectorTitle(), QStringLiteral("MarketPlace properties"));
}

void tst_TrelmModuleMarketPlace::loadedImagesAreKeptByName()
{
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(dir.filePath("a.png")));
    TrelmModuleMarketPlace module;
    // The spy is connected before the loading starts, so an early signal is not missed. Its wait
    // runs the event loop for up to five seconds, which lets the loader's result be delivered.
    QSignalSpy finished(module.imageLoader(), &AsyncImageLoader::loadingFinished);
    AsyncImageLoaderRequest request;
    request.key = QStringLiteral("th_0");
    request.filePath = dir.filePath("a.png");
    module.imageLoader()->load({request}, true);
    QVERIFY(finished.wait(5000));
    QCOMPARE(module.productImage("th_0").size(), QSize(40, 30));
    // A later image of the same name replaces it.
    module.imageProductLoaded(QStringLiteral("th_0"), QImage(5, 5, QImage::Format_RGB32));
    QCOMPARE(module.productImage("th_0").size(), QSize(5, 5));
    // An unknown name gives a null image, so a caller can ask for a picture that has not arrived
    // yet.
    QVERIFY(module.productImage("other").isNull());
}

void tst_TrelmModuleMarketPlace::endWaitsForTheImageLoader()
{
    QTemporaryDir dir;
    // Four requests for a large picture, each to be scaled to 100 by 100, give the loader enough
    // work that the module is likely to be deleted while loading goes on.
    QImage image(2500, 2500, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(dir.filePath("big.png")));
    QVector<AsyncImageLoaderRequest> requests;
    for (int i = 0; i < 4; ++i) {
        AsyncImageLoaderRequest request;
        request.key = QString::number(i);
        request.filePath = dir.filePath("big.png");
        request.size = QSize(100, 100);
        requests.append(request);
    }
    auto *module = new TrelmModuleMarketPlace;
    // A QPointer turns null when its object is destroyed, so it can tell the loader's end without
    // touching freed memory.
    QPointer<AsyncImageLoader> loader = module->imageLoader();
    module->imageLoader()->load(requests, true);
    delete module;
    // The loader went with the module, its thread ended; what it had
    // posted reaches nobody.
    QVERIFY(loader.isNull());
    // Delivers what is still queued, so a late result aimed at the deleted module would show up
    // before the test ends.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

QUILLORA_TEST_MAIN(tst_TrelmModuleMarketPlace)
#include "tst_trelmmodulemarketplace.moc"
