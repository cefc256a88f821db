/*
 * Builds market components directly in memory, publishes them and compares the generated files
 * with the data they came from. The first test sends one shop through a page save and reload, a
 * first generation, a second one after another reload, and finally a browser fed by a local HTTP
 * server. It reads the JSON files with Qt and with Python, so that an escaping mistake tolerated
 * by one parser can still be caught by the other. The second test is driven by a table and checks
 * which enlarged thumbnail copies are made and how the page refers to them. Both set the global
 * current project and clear it at their end.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "http_server/minihttpserver.h"
#include "model/market/marketoptions.h"
#include "model/site/resourcereferenceoperation.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The "unid" of every product of a definition file, or the "id" of every
// record of a stock file, in file order.
QStringList jsonIds(const QString &path)
{
    // The .js files hold plain JSON, so they are parsed as they stand. Text that cannot be parsed
    // gives an empty object and therefore an empty list, which the callers' comparisons reject.
    const QJsonObject object = QJsonDocument::fromJson(TestFiles::readText(path)).object();
    QStringList ids;
    // The key "stock_infos" tells a stock file from a definition file, so callers pass either path
    // without saying which kind it is.
    if (object.contains(QLatin1String("stock_infos"))) {
        for (const QJsonValue &record : object.value("stock_infos").toArray())
            ids.append(record.toObject().value("id").toString());
    } else {
        for (const QJsonValue &product : object.value("products").toArray())
            ids.append(product.toObject().value("unid").toString());
    }
    return ids;
}

} // namespace

// A market place with two products placed on a page of a site in two
// languages, saved, read again and published, then shown by a real
// browser.
class TestMarketPlacePublishing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placedSavedPublishedAndShown();
    void thumbnailCopiesForDenseScreens_data();
    void thumbnailCopiesForDenseScreens();

private:
    QString m_previousFolder;
};

void TestMarketPlacePublishing::initTestCase()
{
    // Read before the switch below, since cleanupTestCase has no other way to know the folder to
    // return to.
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestMarketPlacePublishing::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestMarketPlacePublishing::placedSavedPublishedAndShown()
{
    // French is a language of the site but gets no texts below, which is what exercises the
    // fallback checked in its definition file.
    SiteFolder site({QStringLiteral("en"), QStringLiteral("fr")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    QDir().mkpath(site.project.projectContext().imagesFolder());
    // The size matters: the big image is expected to keep exactly these 300 by 200 pixels.
    QImage picture(QSize(300, 200), QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(site.project.projectContext().imagesFolder() + "shoe.png"));

    TrelmDataMarketPlace market;
    // Placed on the page as the editor places it.
    market.setPageFileName(home);
    market.geometry.pos = QPoint(20, 30);
    market.geometry.size = QSize(600, 400);
    MarketItem shoe;
    shoe.price = 19.9;
    shoe.managed_stock = true;
    // A product without options has a single quantity, written as a plain number.
    shoe.info_quantity = QStringLiteral("4");
    shoe.th_img.setReference(QStringLiteral("shoe.png"));
    // The id is set before the item goes into the list, because the stock and definition files
    // identify products by it.
    shoe.renewId();
    MarketItem hat;
    hat.price = 7;
    hat.nb_option_0_vals = 2;
    hat.managed_stock = true;
    // One entry per option value, separated by "|": none left of value 1, two left of value 0.
    // Value 1 stands first on purpose of the check below, where the stock file has to keep this
    // order.
    hat.info_quantity = QStringLiteral("1/-1/-1=0|0/-1/-1=2");
    hat.renewId();
    market.market_items.append(shoe);
    market.market_items.append(hat);
    MarketProductTexts shoeTexts;
    // The quotation marks have to be escaped in the JSON files and still appear unchanged in the
    // browser.
    shoeTexts.title = QStringLiteral("Shoe \"red\"");
    MarketProductTexts hatTexts;
    hatTexts.title = QStringLiteral("Hat");
    // The first value ends in one backslash, the second in a carriage return. Written raw into
    // JSON, the backslash would swallow the closing quote and the control character would be
    // refused by a strict parser.
    hatTexts.options_0 = QStringList{QStringLiteral("S\\"), QStringLiteral("M\r")};
    // Texts are matched to products by position: index 0 is the shoe, index 1 the hat. They have
    // to be appended in the order of market_items.
    market.languageData(QStringLiteral("en"))->items.append(shoeTexts);
    market.languageData(QStringLiteral("en"))->items.append(hatTexts);
    market.crit_id_modif = QStringLiteral("c1");
    const QString token = QStringLiteral("tok-SECRET-42");
    MarketOptions::options(&site.project)->pagseguro_security_token.setText(token);
    // The page receives a clone, while market remains a local object. Everything the page is to
    // save has to be set before this line.
    home->components().append(market.clone());

    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    // With the cache emptied, the page has to come from its file again. The pointer home is not
    // used after this point.
    site.project.pageCache()->clear();
    auto *reread = new WebPageData(&site.project, QStringLiteral("index.wpml"));
    QVERIFY2(reread->load(QString(), &error), qPrintable(error));
    QCOMPARE(reread->components().size(), 1);
    auto *stored = dynamic_cast<TrelmDataMarketPlace *>(reread->components().at(0));
    QVERIFY(stored);
    QCOMPARE(stored->market_items.count(), 2);
    // The reloaded page goes into the cache under its own name, so that the run works on it and
    // stored is the component being published.
    site.project.pageCache()->insert(QStringLiteral("index.wpml"), reread);

    GenerationRun run(&site.project, site.preview(), true);
    QVERIFY(run.generate());

    // One definition file per language, in the component's folder.
    const QString folder = site.preview() + stored->marketFolder();
    // The first language's file has no suffix, the second carries its language code.
    for (const QString &name : {QStringLiteral("market-definition.js"),
                                QStringLiteral("market-definition_fr.js")}) {
        // The parse error is kept so that a malformed file is reported with its name and the
        // parser's message, instead of as a missing product.
        QJsonParseError parseError;
        const QJsonDocument definition =
            QJsonDocument::fromJson(TestFiles::readText(folder + name), &parseError);
        QVERIFY2(parseError.error == QJsonParseError::NoError,
                 qPrintable(name + " " + parseError.errorString()));
        const QJsonArray products = definition.object().value("products").toArray();
        QCOMPARE(products.size(), 2);
        QCOMPARE(definition.object().value("folder").toString(),
                 stored->marketFolderWithoutSlash());
        const QString title = products.at(0).toObject().value("title").toString();
        // French has no texts of its own: it shows the first language's.
        QCOMPARE(title, QStringLiteral("Shoe \"red\""));
    }
    QVERIFY(QFileInfo::exists(site.preview() + stored->marketFolder() + "th_0_shoe.png"));
    // The images fit their boxes: the product block's image zone, and the
    // big image's largest side, never beyond the source.
    const QSize thumbBox = stored->market_items.items.at(0).th_img.transformation().size();
    const QSize thumb =
        QImageReader(site.preview() + stored->marketFolder() + "th_0_shoe.png").size();
    // A fitted image stays within the box and touches it on at least one side. In a box of 120 by
    // 100, the 300 by 200 picture would become 120 by 80: the width is met and the height is
    // below. A 60 by 40 image would fail.
    QVERIFY2(thumb.width() <= thumbBox.width() && thumb.height() <= thumbBox.height()
                 && (thumb.width() == thumbBox.width() || thumb.height() == thumbBox.height()),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(thumb.width()).arg(thumb.height())
                            .arg(thumbBox.width()).arg(thumbBox.height())));
    QCOMPARE(QImageReader(site.preview() + stored->marketFolder() + "big_0_shoe.png").size(),
             QSize(300, 200));

    // The shop's site-wide files: the stock names the products as their
    // data does, and another JSON reader takes both.
    const QStringList stockIds = jsonIds(site.preview() + "zu_global_market_stock.js");
    const QStringList productIds = jsonIds(folder + "market-definition.js");
    QCOMPARE(productIds.size(), 2);
    // The shoe has one record under its bare id. The hat has one record per quantity entry, its id
    // followed by the option indexes, so "1/-1/-1" becomes "_1_-1_-1" and comes first as in
    // info_quantity.
    QCOMPARE(stockIds,
             (QStringList{productIds.at(0), productIds.at(1) + "_1_-1_-1",
                          productIds.at(1) + "_0_-1_-1"}));
    // Python's json module raises an exception on malformed input, which ends the process with a
    // non-zero exit code.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, sys\nfor p in sys.argv[1:]: json.load(open(p, encoding='utf-8'))"),
                  site.preview() + "zu_global_market_stock.js", folder + "market-definition.js",
                  folder + "market-definition_fr.js"});
    // False as well when python3 cannot be started, so this test needs it on the path.
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());

    // The payment token is in the print form only.
    QVERIFY(TestFiles::readText(site.preview() + "zu_market_print_form.php").contains(token.toUtf8()));
    // Walks the whole output including subfolders, so that the token turning up in any page or
    // script fails the test with that file's path.
    QDirIterator files(site.preview(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.endsWith(QLatin1String("/zu_market_print_form.php")))
            QVERIFY2(!TestFiles::readText(path).contains(token.toUtf8()), qPrintable(path));
    }

    // After a restart the page is read again: a new run names the products
    // as the first did.
    const QString marketFolder = stored->marketFolder();
    // The component stored belongs to the page the cache holds. Its folder name was copied above,
    // and stored is not used after this call.
    site.project.pageCache()->clear();
    auto *restarted = new WebPageData(&site.project, QStringLiteral("index.wpml"));
    QVERIFY2(restarted->load(QString(), &error), qPrintable(error));
    site.project.pageCache()->insert(QStringLiteral("index.wpml"), restarted);
    // A folder of its own keeps the first output intact, for the comparison here and for the
    // browser below.
    const QString secondPreview = site.root() + QStringLiteral("second/");
    GenerationRun second(&site.project, secondPreview, true);
    QVERIFY(second.generate());
    QCOMPARE(jsonIds(secondPreview + "zu_global_market_stock.js"), stockIds);
    // Lists are compared in order, so both the ids and the sequence of products have to be the
    // same in the two runs.
    QCOMPARE(jsonIds(secondPreview + marketFolder + "market-definition.js"), productIds);

    QString page = QString::fromUtf8(TestFiles::readText(site.preview() + "index.html"));
    QVERIFY(page.contains(QLatin1String("zu-market-prod")));
    // The error collector is put at the start of the head, so that it is already installed when
    // the page's own scripts run.
    page.replace(QLatin1String("<head>"),
                 QLatin1String("<head>") + HeadlessBrowser::firstFrameHold()
                     + QLatin1String("<script>window.zuErrors = [];"
                               "window.onerror = function (m) { window.zuErrors.push(m); };"
                               "</script>"));
    // The report is written in the load event, when the images have been fetched and naturalWidth
    // is known. It stays 0 for an image that failed to load, and the script writes -1 when the
    // block has no image. The form's status is added later, once the request has been answered.
    page.replace(QLatin1String("</body>"),
                 QLatin1String(
                     "<pre id=\"report\"></pre><script>\n"
                     "window.addEventListener('load', function () {\n"
                     "  var blocks = document.querySelectorAll('.zu-market-prod');\n"
                     "  var image = blocks.length ? blocks[0].querySelector('img') : null;\n"
                     "  document.getElementById('report').textContent = 'errors ' + window.zuErrors.length\n"
                     "    + ' ' + window.zuErrors.join('|')\n"
                     "    + '\\nblocks ' + blocks.length\n"
                     "    + '\\nimage ' + (image ? image.naturalWidth : -1)\n"
                     "    + '\\ntitle ' + document.querySelector('.zu-market-prod-title').textContent;\n"
                     "  fetch('zu_market_print_form.php').then(function (r) {\n"
                     "    document.getElementById('report').textContent += '\\nform ' + r.status;\n"
                     "  });\n"
                     "});\n"
                     "</script></body>"));
    // Written beside index.html rather than over it, so relative addresses resolve as they do for
    // the real page.
    QVERIFY(TestFiles::writeText(site.preview() + "zz_index.html", page.toUtf8()));

    // The page is served over HTTP because fetch does not work on pages opened from a file
    // address.
    MiniHttpServer server;
    QVERIFY(server.serve(site.preview() + "zz_index.html"));
    // The simulated time has to cover the load event and the answer to the fetch that follows it,
    // otherwise the last line of the report would be absent.
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_index.html").arg(server.port()),
        {"--virtual-time-budget=10000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString report = dom.mid(dom.indexOf(QLatin1String("id=\"report\"")), 400);
    // The dump also contains the source of the reporting script, but there each word is followed
    // by a quotation mark. The word with its number is found in the written report alone.
    QVERIFY2(dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    // The line break keeps a count such as 20 from passing as 2.
    QVERIFY2(dom.contains(QLatin1String("blocks 2\n")), qPrintable(report));
    QVERIFY2(dom.contains(QLatin1String("title Shoe \"red\"")), qPrintable(report));
    QVERIFY2(!dom.contains(QLatin1String("image -1")) && !dom.contains(QLatin1String("image 0\n")),
             qPrintable(report));
    // The form was found on disk above, so 404 means that the server declined to hand it out, not
    // that the file was absent.
    QVERIFY2(dom.contains(QLatin1String("form 404")), qPrintable(report));
    // The global pointer is reset before site, a local object, is destroyed.
    WebProject::setCurrent(nullptr);
}

void TestMarketPlacePublishing::thumbnailCopiesForDenseScreens_data()
{
    QTest::addColumn<bool>("crop");
    // The source picture's size, in times the thumbnail's box.
    QTest::addColumn<double>("wide");
    QTest::addColumn<double>("high");
    // The copies expected on disk and in srcset. An empty list means the plain thumbnail alone.
    QTest::addColumn<QList<int>>("densities");
    // A cover has to fill both sides of the box, so the smaller factor decides. For 3.2 and 3.1 it
    // is 3.1, enough for 2x and 3x; for 4.0 and 2.5 it is 2.5, enough for 2x.
    QTest::newRow("cover, source for 3x") << true << 3.2 << 3.1 << QList<int>{2, 3};
    QTest::newRow("cover, source for 2x only") << true << 4.0 << 2.5 << QList<int>{2};
    QTest::newRow("cover, source below 1x") << true << 0.6 << 0.5 << QList<int>{};
    // A fitted picture is limited by its larger factor, so that one decides. With 4.5 and 3.0 the
    // source has 4.5 times the thumbnail's pixels; with 2.5 and 1.0 it has 2.5 times, although its
    // height only equals the box.
    QTest::newRow("fitted, source for 3x") << false << 4.5 << 3.0 << QList<int>{2, 3};
    QTest::newRow("fitted, source for 2x only") << false << 2.5 << 1.0 << QList<int>{2};
    QTest::newRow("fitted, source below 1x") << false << 0.5 << 0.9 << QList<int>{};
}

// A product's thumbnail gets copies of 2 and 3 pixels per CSS pixel where
// its source holds them, each of that many times the thumbnail's pixels,
// and the page's <img> names exactly those in its srcset; its src and its
// size stay the thumbnail's.
void TestMarketPlacePublishing::thumbnailCopiesForDenseScreens()
{
    QFETCH(bool, crop);
    QFETCH(double, wide);
    QFETCH(double, high);
    QFETCH(QList<int>, densities);
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    // A failed check returns from the function at once, and rows without copies return early
    // below. The guard clears the pointer on each of these ways out and, being declared after
    // site, runs before site is destroyed.
    const auto noLongerCurrent = qScopeGuard([] { WebProject::setCurrent(nullptr); });
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    // Here the component already belongs to the page, so later changes through this pointer reach
    // what is published, unlike the clone in the first test.
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(home, QRect(20, 30, 600, 400));
    market->setPageFileName(home);
    market->design.crop_thumb = crop;
    market->crit_id_modif = QStringLiteral("c1");
    MarketItem product;
    product.price = 3;
    product.th_img.setReference(QStringLiteral("pot.png"));
    product.renewId();
    market->market_items.append(product);
    // An empty text record still has to be there to match the product at index 0.
    market->languageData(QStringLiteral("en"))->items.append(MarketProductTexts());
    // As a save of the page does: the product's images are named and sized.
    ResourceReferenceOperation prepared(static_cast<ResourceReferential *>(nullptr),
                                        ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    prepared.setOwnerName(QStringLiteral("index.wpml"));
    market->applyOperation(&prepared);
    // Read after the operation, which gives the image its size. The picture is drawn only
    // afterwards, since its own size is a multiple of this box.
    const QSize box = market->market_items.items.at(0).th_img.transformation().size();
    QVERIFY2(box.width() >= 40 && box.height() >= 40, qPrintable(QString::number(box.width())));
    QDir().mkpath(site.project.projectContext().imagesFolder());
    // With a box of 100 by 80 and factors 4.0 and 2.5, the picture is 400 by 200. A 2x cover needs
    // 200 by 160 and fits; a 3x cover needs 300 by 240 and the height falls short.
    QImage picture(QSize(int(box.width() * wide), int(box.height() * high)), QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(site.project.projectContext().imagesFolder() + "pot.png"));

    GenerationRun run(&site.project, site.preview(), true);
    QVERIFY(run.generate());

    const QString folder = market->marketFolder();
    const QString thumbnail = folder + QStringLiteral("th_0_pot.png");
    const QSize single = QImageReader(site.preview() + thumbnail).size();
    QVERIFY(single.isValid());
    // Both densities are looked at on each row, so a copy that should not exist fails the test
    // just as a missing one does.
    for (int density : {2, 3}) {
        const QString name = folder + QString::number(density) + QStringLiteral("x_th_0_pot.png");
        QCOMPARE(QFileInfo::exists(site.preview() + name), densities.contains(density));
        QCOMPARE(run.generatedFiles().contains(name), densities.contains(density));
        if (!densities.contains(density))
            continue;
        const QSize copy = QImageReader(site.preview() + name).size();
        // A cover is cut to the box exactly; a fitted picture may round
        // its shorter side apart.
        const int slack = crop ? 0 : 1;
        // A side of 33.3 pixels is rounded to 33 at 1x and, from 66.7, to 67 at 2x. That is one
        // more than twice 33, hence the tolerance of one pixel.
        QVERIFY2(qAbs(copy.width() - density * single.width()) <= slack
                     && qAbs(copy.height() - density * single.height()) <= slack,
                 qPrintable(QStringLiteral("%1x%2 of %3x%4").arg(copy.width()).arg(copy.height())
                                .arg(single.width()).arg(single.height())));
    }

    const QString page = QString::fromUtf8(TestFiles::readText(site.preview() + "index.html"));
    // The first group is the whole address including its query. The pattern cannot start inside
    // srcset, because there the letters src are not followed by an equals sign.
    const QRegularExpressionMatch tag =
        QRegularExpression(QStringLiteral("<img [^>]*src=\"([^\"]*th_0_pot.png[^\"]*)\"[^>]*>"))
            .match(page);
    QVERIFY2(tag.hasMatch(), qPrintable(page));
    const QString img = tag.captured(0);
    const QString source = tag.captured(1);
    QVERIFY2(source.startsWith(thumbnail + QStringLiteral("?v=")), qPrintable(img));
    // The displayed size is read from the tag's inline style, in CSS pixels.
    const QRegularExpressionMatch sized =
        QRegularExpression(QStringLiteral("width:(\\d+)px;height:(\\d+)px;")).match(img);
    QVERIFY2(sized.hasMatch(), qPrintable(img));
    // A source below the box is shown enlarged, as it always was.
    if (crop && !densities.isEmpty())
        QCOMPARE(QSize(sized.captured(1).toInt(), sized.captured(2).toInt()), single);
    const QRegularExpressionMatch set =
        QRegularExpression(QStringLiteral(" srcset=\"([^\"]*)\"")).match(img);
    // Without copies the attribute has to be absent altogether, not present and empty.
    QCOMPARE(set.hasMatch(), !densities.isEmpty());
    if (densities.isEmpty())
        return;
    // Only the file name changes between entries; the query after it is carried over from src. For
    // densities 2 and 3 the list is th_0_pot.png with 1x, 2x_th_0_pot.png with 2x and
    // 3x_th_0_pot.png with 3x, in that order.
    QStringList expected{source + QStringLiteral(" 1x")};
    for (int density : densities)
        expected << QString(source).replace(QStringLiteral("/th_0_pot.png"),
                                            QStringLiteral("/%1x_th_0_pot.png").arg(density))
                        + QStringLiteral(" %1x").arg(density);
    QCOMPARE(set.captured(1).split(QStringLiteral(", ")), expected);
}

QUILLORA_TEST_MAIN(TestMarketPlacePublishing)
#include "tst_marketplacepublishing.moc"
