/*
 * Checks the generated stock file at three levels: the text made from entries, the file made from
 * a site's pages, and the decision whether to generate it. The text has two lists, "items" with
 * the raw stock texts grouped by component, and "stock_infos" with one record per product or
 * combination. The helper text() builds entries straight from short rows, so the format tests need
 * no site. The later tests set up a SiteFolder and a GenerationRun and go through mustGenerate,
 * buildFile and generate, including a write that fails half-way.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "model/market/marketstockentry.h"
#include "market/payments/marketstockscript.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <vector>

// The shop's stock file: its groups per component, its records per product
// or combination, and the sites it is built for.
class TestMarketStockScript : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void groupsFollowTheirKeys();
    void quotesAndBackslashesKeepTheFileReadable();
    void builtOnlyForAShop();
    void listsEveryPageWithoutChangingIt();
    void unwritableFileIsAFailure();
    void fileOfAnEarlierVersionIsPublishedAgain();
};

namespace {

// One product as the format tests describe it. The last two fields have defaults, so a row may
// stop after the stock text and then means an unmanaged product without options.
struct Row
{
    QString component;
    QString unid;
    QString stock;
    // Values of the product's first option, which counts stock per value.
    int values = 0;
    bool managed = false;
};

QString text(const QVector<Row> &rows)
{
    // Both vectors get their full size before any address is taken, as growing them later would
    // leave the entries and the pointer list dangling. The pointers are needed only until
    // stockText has returned its string.
    std::vector<MarketItem> items(size_t(rows.size()));
    std::vector<MarketStockEntry> entries(size_t(rows.size()));
    std::vector<const MarketStockEntry *> pointers;
    for (int i = 0; i < rows.size(); ++i) {
        items[size_t(i)].unid = rows.at(i).unid;
        items[size_t(i)].info_quantity = rows.at(i).stock;
        items[size_t(i)].nb_option_0_vals = rows.at(i).values;
        items[size_t(i)].m_option_0_stockable = true;
        items[size_t(i)].managed_stock = rows.at(i).managed;
        entries[size_t(i)].mItem = &items[size_t(i)];
        entries[size_t(i)].mIdentity.id_comp = rows.at(i).component;
        pointers.push_back(&entries[size_t(i)]);
    }
    return MarketStockScript::stockText(pointers);
}

// Cuts out the records between the brackets: the marker is 15 characters long and the closing "]}"
// takes the last 2. The marker has to be present and the list has to end the file.
QString stockInfos(const QString &file)
{
    const int start = file.indexOf(QLatin1String("\"stock_infos\":["));
    return file.mid(start + 15, file.size() - start - 15 - 2);
}

} // namespace

void TestMarketStockScript::records_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<int>("values");
    QTest::addColumn<QString>("infos");
    QTest::addColumn<bool>("managed");

    // Without stockable options the record's id is the product's own unid, with nothing added.
    QTest::newRow("single quantity") << "12" << 0 << "{\"id\":\"a1\",\"q\":\"12\"}" << false;
    QTest::newRow("state code") << "-2" << 0 << "{\"id\":\"a1\",\"q\":\"-2\"}" << false;
    QTest::newRow("one line of a product without stockable options is kept whole")
        << "0/1/-1=3" << 0 << "{\"id\":\"a1\",\"q\":\"0/1/-1=3\"}" << false;
    // The shop looks the size up by its whole key, however many lines.
    QTest::newRow("one line of a product with a stockable option")
        << "0/-1/-1=-1" << 2 << "{\"id\":\"a1_0_-1_-1\",\"q\":\"-1\"}" << false;
    // A bare quantity names no combination, so a product that counts stock per value gets no
    // record from it.
    QTest::newRow("a single quantity of a product with a stockable option")
        << "12" << 2 << "" << false;
    // Two lines are split even without stockable options. The slashes of the key become
    // underscores after the unid: "0/1/-1" of a1 gives a1_0_1_-1.
    QTest::newRow("two lines")
        << "0/1/-1=3|1/0/-1=-2" << 0
        << "{\"id\":\"a1_0_1_-1\",\"q\":\"3\"},\n{\"id\":\"a1_1_0_-1\",\"q\":\"-2\"}" << false;
    // Every key ends up with three parts: 2/0 is filled up with -1, the x that is no number
    // becomes 0, and 0/1/2/3 loses its fourth part.
    QTest::newRow("short, odd and long keys")
        << "2/0=5|1/x/0=4|0/1/2/3=7" << 0
        << "{\"id\":\"a1_2_0_-1\",\"q\":\"5\"},\n{\"id\":\"a1_1_0_0\",\"q\":\"4\"},\n"
           "{\"id\":\"a1_0_1_2\",\"q\":\"7\"}" << false;
    // Of the four lines, the first has no equals sign, the second has two and the third is empty.
    // Only 0/1/0=6 gives a record.
    QTest::newRow("lines without one = give nothing")
        << "0/0/0|1/0/0=2=3||0/1/0=6" << 0 << "{\"id\":\"a1_0_1_0\",\"q\":\"6\"}" << false;
    // The separator makes this two lines, "5" and an empty one. Neither has an equals sign, so the
    // 5 is not taken as a single quantity.
    QTest::newRow("trailing separator") << "5|" << 0 << "" << false;
    QTest::newRow("no stock text") << "" << 0 << "" << false;
    // A managed product sells none of what the stock editor shows sold out.
    QTest::newRow("managed, a size without a line")
        << "0/-1/-1=20" << 2
        << "{\"id\":\"a1_0_-1_-1\",\"q\":\"20\"},\n{\"id\":\"a1_1_-1_-1\",\"q\":\"-1\"}" << true;
    // Nothing is missing, so nothing is added, and the records keep the order of the stock text: 1
    // before 0.
    QTest::newRow("managed, every size set")
        << "1/-1/-1=-1|0/-1/-1=3" << 2
        << "{\"id\":\"a1_1_-1_-1\",\"q\":\"-1\"},\n{\"id\":\"a1_0_-1_-1\",\"q\":\"3\"}" << true;
    QTest::newRow("managed, no stock text")
        << "" << 2
        << "{\"id\":\"a1_0_-1_-1\",\"q\":\"-1\"},\n{\"id\":\"a1_1_-1_-1\",\"q\":\"-1\"}" << true;
    // The same empty text gives no record when the product is not managed.
    QTest::newRow("managed, no options, no quantity") << "" << 0 << "{\"id\":\"a1\",\"q\":\"-1\"}" << true;
    QTest::newRow("managed, no options, a quantity") << "7" << 0 << "{\"id\":\"a1\",\"q\":\"7\"}" << true;
}

void TestMarketStockScript::records()
{
    QFETCH(QString, stock);
    QFETCH(int, values);
    QFETCH(QString, infos);
    QFETCH(bool, managed);
    const QString file = text(
        {{QStringLiteral("zu_index_p/market_c"), QStringLiteral("a1"), stock, values, managed}});
    QCOMPARE(stockInfos(file), infos);
    // The group lists the text as it stands, an empty one included.
    const QJsonDocument document = QJsonDocument::fromJson(file.toUtf8());
    QVERIFY(document.isObject());
    // The raw text is kept even where no record comes of it, so an empty text gives a list holding
    // one empty string.
    QCOMPARE(document.object().value("items").toArray().at(0).toObject().value("q").toArray(),
             QJsonArray{stock});
}

void TestMarketStockScript::groupsFollowTheirKeys()
{
    // Rows in listing order: index first, then about; a record-less row
    // between two others leaves one separator.
    const QString file = text({{QStringLiteral("zu_index_p/market_b"), QStringLiteral("i1"), "4"},
                               {QStringLiteral("zu_index_p/market_a"), QStringLiteral("i2"), "5|"},
                               {QStringLiteral("zu_about_p/market_z"), QStringLiteral("i3"), ""},
                               {QStringLiteral("zu_index_p/market_b"), QStringLiteral("i4"), "7"}});
    // Groups are sorted by component id, so about comes before index and market_a before market_b,
    // and the two separate market_b rows share one group. The records are not sorted: i1 and i4
    // stay in listing order, while i2 and i3 give none.
    QCOMPARE(file,
             QStringLiteral("{\"items\":[{\"id\":\"zu_about_p/market_z\",\"q\":[\"\"]},\n"
                            "{\"id\":\"zu_index_p/market_a\",\"q\":[\"5|\"]},\n"
                            "{\"id\":\"zu_index_p/market_b\",\"q\":[\"4\",\"7\"]}],"
                            "\"stock_infos\":[{\"id\":\"i1\",\"q\":\"4\"},\n"
                            "{\"id\":\"i4\",\"q\":\"7\"}]}"));
    // Without any rows both lists are still there, so a reader finds the same keys.
    QCOMPARE(text({}), QStringLiteral("{\"items\":[],\"stock_infos\":[]}"));
}

void TestMarketStockScript::quotesAndBackslashesKeepTheFileReadable()
{
    // Holds a quote, a backslash and a carriage return, and serves below as both unid and stock
    // text. It has neither a separator nor an equals sign, so it gives one record.
    const QString odd = QStringLiteral("a\"b\\c\rd");
    const QString file = text({{QStringLiteral("zu_it's_p/market_\"c"), odd, odd},
                               {QStringLiteral("zu_x_p/market_y"), QStringLiteral("u2"),
                                QStringLiteral("0/0/-1=\"3\\|1/0/-1=4")}});
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(file.toUtf8(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString() + file));
    const QJsonArray infos = object.value("stock_infos").toArray();
    // One record from the first row and two from the second. The backslash before the separator
    // does not protect it: the line is still split there and the backslash stays in the quantity.
    QCOMPARE(infos.size(), 3);
    // A carriage return cannot stand in a JSON string: it is dropped.
    QCOMPARE(infos.at(0).toObject().value("id").toString(), QStringLiteral("a\"b\\cd"));
    QCOMPARE(infos.at(1).toObject().value("q").toString(), QStringLiteral("\"3\\"));
    QCOMPARE(object.value("items").toArray().at(0).toObject().value("id").toString(),
             QStringLiteral("zu_it's_p/market_\"c"));
}

void TestMarketStockScript::builtOnlyForAShop()
{
    SiteFolder site;
    auto *script = dynamic_cast<MarketStockScript *>(
        site.project.globalResource(MarketStockScript::generatedFileName()));
    QVERIFY(script);
    GenerationRun run(&site.project, site.preview());
    // A run that has no library groups is no shop, whereas a null context, which cannot tell,
    // counts as one to build for.
    QVERIFY(!script->mustGenerate(&run.global));
    QVERIFY(script->mustGenerate(nullptr));
    // The group name is compared with its case: "emarket" does not count, "EMARKET" does.
    run.global.addLibraryGroup(QStringLiteral("emarket"));
    QVERIFY(!script->mustGenerate(&run.global));
    run.global.addLibraryGroup(QStringLiteral("EMARKET"));
    QVERIFY(script->mustGenerate(&run.global));
    // Turns the stored form invalid by changing its true to false and reading it back. The run
    // still has the shop group, so the last check shows that invalid content alone is enough to
    // prevent generation.
    QString stored = script->toXmlString(QStringLiteral("s"), false);
    QVERIFY(stored.contains(QLatin1String("true")));
    stored.replace(QLatin1String("true"), QLatin1String("false"));
    QVERIFY(script->fromXmlString(stored, QStringLiteral("s")));
    QVERIFY(!script->isContentValid());
    QVERIFY(!script->mustGenerate(&run.global));
}

void TestMarketStockScript::listsEveryPageWithoutChangingIt()
{
    SiteFolder site({QStringLiteral("en"), QStringLiteral("fr")});
    WebPageData *index = site.addPage(QStringLiteral("index.wpml"));
    WebPageData *about = site.addPage(QStringLiteral("about.wpml"));
    // Adds a marketplace whose products are named after it and their position, such as m0 and m1.
    // The page takes over ownership; the raw pointer is fetched before the move, because the
    // unique_ptr is empty afterwards.
    auto addMarket = [](WebPageData *page, const QString &unid, const QStringList &stocks) {
        auto market = std::make_unique<TrelmDataMarketPlace>();
        market->setPageFileName(page);
        market->unid = unid;
        for (int i = 0; i < stocks.size(); ++i) {
            MarketItem item;
            item.unid = unid + QString::number(i);
            item.info_quantity = stocks.at(i);
            market->market_items.append(item);
        }
        TrelmDataMarketPlace *raw = market.get();
        page->components().append(std::move(market));
        return raw;
    };
    addMarket(index, QStringLiteral("m"), {QStringLiteral("3"), QStringLiteral("1/0/-1=2|0/0/-1=1")});
    TrelmDataMarketPlace *aboutMarket = addMarket(about, QStringLiteral("n"), {QStringLiteral("9")});

    GenerationRun run(&site.project, site.preview());
    QVERIFY(QDir().mkpath(site.preview()));
    const QString path = site.preview() + MarketStockScript::generatedFileName();
    MarketStockScript script;
    QVERIFY(script.buildFile(&run.global, path));
    const QByteArray file = TestFiles::readText(path);
    // The file ends with its closing brace; no line break is added.
    QVERIFY(!file.endsWith('\n'));
    const QJsonObject object = QJsonDocument::fromJson(file).object();
    const QJsonArray items = object.value("items").toArray();
    QCOMPARE(items.size(), 2);
    // The about page was added second but is listed first, as groups follow their ids and not the
    // order of pages.
    QCOMPARE(items.at(0).toObject().value("id").toString(), QStringLiteral("zu_about_p/market_n"));
    QCOMPARE(items.at(1).toObject().value("q").toArray(),
             (QJsonArray{QStringLiteral("3"), QStringLiteral("1/0/-1=2|0/0/-1=1")}));
    QStringList ids;
    for (const QJsonValue &record : object.value("stock_infos").toArray())
        ids.append(record.toObject().value("id").toString());
    // The set shows that the ids differ: m0 and n0 for single quantities, and m1_1_0_-1 and
    // m1_0_0_-1 for the two lines of m1.
    QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), 4);
    QVERIFY(ids.contains(QStringLiteral("m1_1_0_-1")));
    QVERIFY(ids.contains(QStringLiteral("n0")));
    // Listing reads the texts: no language record is added to the page.
    QVERIFY(!aboutMarket->existingLanguageData(QStringLiteral("en")));
    QVERIFY(!aboutMarket->existingLanguageData(QString()));
}

void TestMarketStockScript::unwritableFileIsAFailure()
{
    SiteFolder site;
    GenerationRun run(&site.project, site.preview());
    MarketStockScript script;
    // The parent folders do not exist, and buildFile reports failure instead of creating them.
    QVERIFY(!script.buildFile(&run.global, site.root() + QStringLiteral("missing/folder/x.js")));

    // The disk fills half-way (a file size limit of this process): the
    // published file stays as it was.
    WebPageData *index = site.addPage(QStringLiteral("index.wpml"));
    auto market = std::make_unique<TrelmDataMarketPlace>();
    market->setPageFileName(index);
    // 300 products with two lines each give 600 records, far more than the 4096 bytes allowed
    // below, so the write is sure to hit the limit.
    for (int i = 0; i < 300; ++i) {
        MarketItem item;
        item.unid = QStringLiteral("product%1").arg(i);
        item.info_quantity = QStringLiteral("0/0/-1=%1|1/0/-1=2").arg(i);
        market->market_items.append(item);
    }
    index->components().append(std::move(market));
    const QString path = site.root() + QStringLiteral("stock.js");
    QVERIFY(TestFiles::writeText(path, "earlier"));
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, and buildFile can report it.
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process is allowed to raise the
    // soft one again.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool built = script.buildFile(&run.global, path);
    // Limit and signal handler are put back before the result is checked: a failing QVERIFY
    // returns at once and would leave the limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    QVERIFY(!built);
    QCOMPARE(TestFiles::readText(path), QByteArray("earlier"));
    // The same call succeeds once the limit is lifted, so it was the limit and not the content
    // that made it fail.
    QVERIFY(script.buildFile(&run.global, path));
    QVERIFY(TestFiles::readText(path).size() > 4096);
}

// A stock file the earlier version published, without records for the
// choices it left unlimited, is built and sent again once the site is
// brought up to date, although its products did not change.
void TestMarketStockScript::fileOfAnEarlierVersionIsPublishedAgain()
{
    SiteFolder site;
    WebPageData *index = site.addPage(QStringLiteral("index.wpml"));
    auto market = std::make_unique<TrelmDataMarketPlace>();
    market->setPageFileName(index);
    MarketItem tee;
    tee.unid = QStringLiteral("tee");
    // Two values in a stockable option of a managed product, but a stock text with a line for
    // value 0 only: the file needs an added record for value 1.
    tee.nb_option_0_vals = 2;
    tee.m_option_0_stockable = true;
    tee.managed_stock = true;
    // Petit 20, Grand 0, as the earlier stock editor stored it.
    tee.info_quantity = QStringLiteral("0/-1/-1=20");
    market->market_items.append(tee);
    index->components().append(std::move(market));

    GenerationResource *script = site.project.globalResource(MarketStockScript::generatedFileName());
    QVERIFY(script);
    // Published by an earlier version, whose script was another: the
    // publication's record names the site's id of the file alone.
    WebSiteSynchronizationStatus status;
    // Marks the file as already published under its current modification id. Without this entry
    // the file would be new to the status and its being written would prove nothing.
    status.checkElement(script->fileName(), script->modificationId(), true);

    const QString path = site.preview() + MarketStockScript::generatedFileName();
    QVERIFY(QDir().mkpath(site.preview()));
    // Generates with the status above in a fresh run and counts as published only if generate
    // succeeds and exactly one file was written. The shop group has to be added first, or the
    // script would not apply to this run.
    const auto publish = [&] {
        GenerationRun run(&site.project, site.preview(), false, &status);
        run.global.addLibraryGroup(QStringLiteral("EMARKET"));
        return script->generate(&run.global, &run.generation)
               && run.generation.writtenFileCount() == 1;
    };
    QVERIFY(publish());
    const QJsonArray records =
        QJsonDocument::fromJson(TestFiles::readText(path)).object().value("stock_infos").toArray();
    QCOMPARE(records.size(), 2);
    // The added record follows the stored one and marks value 1 with -1, though the product's own
    // stock text was never edited.
    QCOMPARE(records.at(1).toObject().value("id").toString(), QStringLiteral("tee_1_-1_-1"));
    QCOMPARE(records.at(1).toObject().value("q").toString(), QStringLiteral("-1"));
}

QUILLORA_TEST_MAIN(TestMarketStockScript)
#include "tst_marketstockscript.moc"
