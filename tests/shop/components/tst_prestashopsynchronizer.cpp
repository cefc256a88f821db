/*
 * Runs the shop synchroniser against a local stub shop and checks its requests, the content it
 * keeps, its cache file and its picture files. One project is current throughout and supplies the
 * cache folder; tests that switch to another put it back. Content gets into a synchroniser in two
 * ways: through replies, after setShopUrl(), or through a cache file written by the test and
 * loaded from disk, which the test removes again so that it does not reach the next one. One test
 * starts this same program as an unprivileged child, and the entry point at the end then loads a
 * cache instead of running the tests.
 */
#include "model/settings/applicationsettings.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspacedescriptor.h"
#include "model/site/webproject.h"
#include "model/publication/customconnexionsettings.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/shopconnection.h"
#include "support/shopstubserver.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QFile>
#include <QNetworkReply>
#include <QUrlQuery>

#include <cstdio>
#include <cstring>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Product = PrestaShopProductModel::Product;

namespace {

// Has to be the first argument of the child, with the site folder as the second.
const char ChildFlag[] = "--load-cache-as-child";

// What a synchroniser's manager finished, in order. This is what the
// application asked: the HTTP layer sends a request again on a fresh
// connection when the stub server closes one before the reply was taken in,
// so the stub's own log may hold a request twice.
class FinishedRequests : public QObject
{
public:
    explicit FinishedRequests(QNetworkAccessManager *manager)
    {
        // Only replies finished from here on are recorded, so create the object before the
        // requests in question. The address is copied, since the reply itself may be deleted
        // afterwards.
        connect(manager, &QNetworkAccessManager::finished, this,
                [this](QNetworkReply *reply) { m_urls.append(reply->url()); });
    }

    // Failed requests are included, as the manager reports them finished too. The name is compared
    // exactly, capitals included.
    QList<QUrlQuery> queries(const QString &q) const
    {
        QList<QUrlQuery> found;
        for (const QUrl &url : m_urls) {
            const QUrlQuery query(url);
            if (query.queryItemValue(QStringLiteral("q")) == q)
                found.append(query);
        }
        return found;
    }

    // Serves for pictures, whose addresses are told apart by their path and not by a query item.
    int withPathStarting(const QString &prefix) const
    {
        return int(std::count_if(m_urls.cbegin(), m_urls.cend(), [&prefix](const QUrl &url) {
            return url.path().startsWith(prefix);
        }));
    }

    int count() const { return m_urls.size(); }

private:
    QList<QUrl> m_urls;
};

// Run as the unprivileged user: loads the cache of the site in the folder
// given and prints what came of it.
int loadCacheAsChild(const QString &siteFolder)
{
    WebProject project;
    // A code of its own, so that a project that does not load is not taken for a cache that does
    // not load. The latter still ends with 0 and is reported in the output.
    if (!project.load(siteFolder, true))
        return 10;
    WebProject::setCurrent(&project);
    // Built without a project, so it works on the folder of the current one, which therefore has
    // to be set first.
    PrestaShopSynchronizer shop;
    const bool loaded = shop.loadCacheFromDisk();
    const QList<PrestaShopSynchronizer::Category> categories = shop.categories(QStringLiteral("de"));
    // The parent compares this line word for word. With no categories held the list has one
    // placeholder with id -1, so category=-1 means nothing held, while 0 stands for a list held
    // but empty.
    std::printf("loaded=%d layouts=%d category=%d\n", int(loaded), int(shop.layouts().size()),
                categories.isEmpty() ? 0 : categories.first().id);
    // The project is a local of this function and must not stay current after it is destroyed.
    WebProject::setCurrent(nullptr);
    return 0;
}

// The web space in use names the shop at the stub's address.
bool useWebSpaceOf(const ShopStubServer &shop)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setInternetAdress(shop.url(QStringLiteral("/")).toString());
    WebSpaceDescriptor descriptor;
    // The descriptor is assigned only if it loaded; either failure makes the result false.
    return descriptor.load(QStringLiteral("space"), settings)
           && CurrentWebSpace::instance().assign(QStringLiteral("space"), descriptor);
}

} // namespace

class tst_PrestaShopSynchronizer : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests. The last one stops it and starts it again, so its address is asked for
    // wherever it is needed and never kept.
    ShopStubServer mShop;
    QTemporaryDir mSite;
    WebProject *mProject = nullptr;

    // Reads the stub's own log, in which a request may stand twice. Use it for what a request
    // contained; FinishedRequests is the one for counting.
    QList<QJsonObject> stubRequests(const QString &q) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &request : mShop.requests())
            if (request.value("get").toObject().value("q").toString() == q)
                found.append(request);
        return found;
    }

    // The folder name ends with a slash, so the file name is simply appended.
    QString cacheFile() const { return mProject->projectContext().cacheFolder() + "prestashop.cache.json"; }

    void writeCache(const QByteArray &text)
    {
        // The cache folder need not exist yet, and opening a file does not create it.
        QDir().mkpath(mProject->projectContext().cacheFolder());
        QFile file(cacheFile());
        // WriteOnly empties an existing file, so nothing of an earlier cache is left behind the
        // new text.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(mShop.start(), qPrintable(mShop.errorString()));
        mProject = new WebProject(this);
        QVERIFY(mProject->load(mSite.path(), true));
        WebProject::setCurrent(mProject);
        QVERIFY(PrestaShopSynchronizer::current());
    }

    void cleanupTestCase()
    {
        WebProject::setCurrent(nullptr);
    }

    void init()
    {
        mShop.clearRequests();
        // The pixmap cache belongs to the whole process: a picture left by an earlier test would
        // be served from memory and no request would be sent.
        QPixmapCache::clear();
    }

    void requestContentAsksForEverythingInOrder()
    {
        PrestaShopSynchronizer shop;
        shop.setShopUrl(mShop.shopUrl());
        // The signal is overloaded. This form also carries the products asked for, the other one
        // only the language.
        QSignalSpy products(&shop, QOverload<const QString &, const Product::List &>::of(
                                       &PrestaShopSynchronizer::productsReceived));
        QSignalSpy categories(&shop, &PrestaShopSynchronizer::categoriesReceived);
        QSignalSpy tags(&shop, &PrestaShopSynchronizer::tagsReceived);
        QSignalSpy layouts(&shop, &PrestaShopSynchronizer::layoutsReceived);
        QSignalSpy brands(&shop, &PrestaShopSynchronizer::brandsReceived);

        shop.requestContent({"3", "4", "5"}, "de");
        QStringList sent;
        // Read before the event loop runs, while all replies are still children of the manager;
        // children are listed in the order they were added, which is the order of sending.
        for (const QNetworkReply *reply : shop.networkManager()->findChildren<QNetworkReply *>())
            sent << QUrlQuery(reply->request().url()).queryItemValue("q");
        QCOMPARE(sent, QStringList({"categories", "brands", "products", "layouts", "tags"}));
        QCOMPARE(shop.lastPageNumber(), 1);
        // Three ids are asked for as one page of three, so the shop has no reason to split them.
        QCOMPARE(shop.lastPageSize(), 3);

        // Replies may arrive in any order, so the test waits for the sum of the five signals and
        // not for each in turn.
        QTRY_COMPARE_WITH_TIMEOUT(products.count() + categories.count() + tags.count()
                                      + layouts.count() + brands.count(), 5, 10000);
        const QJsonObject asked = stubRequests("products").first().value("get").toObject();
        // A list of ids travels as one expression, joined by commas between dollar signs.
        QCOMPARE(asked.value("exp").toString(), QStringLiteral("$3,4,5$"));
        QCOMPARE(asked.value("pn").toString(), QStringLiteral("1"));
        QCOMPARE(asked.value("ps").toString(), QStringLiteral("3"));
        QCOMPARE(asked.value("lang").toString(), QStringLiteral("de"));

        QCOMPARE(products.first().at(0).toString(), QStringLiteral("de"));
        // The signal names all three ids asked for, although only two of them are held afterwards.
        // A listener learns from it which products were settled, not which exist.
        QCOMPARE(Product::List(products.first().at(1).value<Product::List>()),
                 Product::List({Product(3), Product(4), Product(5)}));
        QCOMPARE(shop.products("de").keys().size(), 2);
        QCOMPARE(shop.product("de", 3).name, QStringLiteral("Red boots"));

        QStringList names;
        for (const auto &category : shop.categories("de"))
            names << category.name;
        // The leading blanks belong to the names and have to survive, so names must not be trimmed
        // when a reply is read.
        QCOMPARE(names, QStringList({"Home", "  Shoes", "    Boots", "Sale"}));
        QCOMPARE(shop.categories("de").at(2).id, 4);
        QCOMPARE(shop.brands("de").size(), 2);
        QCOMPARE(shop.tags("de").first().times, 3);
        QCOMPARE(shop.layouts(), QStringList({"A", "a", "b"}));

        // Nothing held for another language: placeholders.
        QCOMPARE(shop.categories("fr").size(), 1);
        QCOMPARE(shop.categories("fr").first().id, -1);
        QCOMPARE(shop.brands("fr").first().id, -1);
        QVERIFY(shop.tags("fr").isEmpty());
        // An unknown product is no error: a record with the id asked for comes back, which callers
        // can show by its number.
        QCOMPARE(shop.product("fr", 7).id(), 7);
    }

    void searchAndAllRemoveNothing_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("arrived");
        // The two columns are equal because encoding and decoding must cancel out: what the shop
        // reads has to be what was asked.
        QTest::newRow("search") << "a&b c" << "a&b c";
        QTest::newRow("all") << "$all$" << "$all$";
    }
    void searchAndAllRemoveNothing()
    {
        QFETCH(QString, expression);
        QFETCH(QString, arrived);
        PrestaShopSynchronizer shop;
        shop.setShopUrl(mShop.shopUrl());
        FinishedRequests asked(shop.networkManager());
        QSignalSpy products(&shop, QOverload<const QString &, const Product::List &>::of(
                                       &PrestaShopSynchronizer::productsReceived));
        // Fills the language first, so that the search has something it could wrongly remove.
        shop.requestProducts("de", {"3", "99"}, 1, 2);
        QTRY_COMPARE_WITH_TIMEOUT(products.count(), 1, 10000);
        QCOMPARE(products.first().at(1).value<Product::List>(), Product::List({Product(3), Product(99)}));
        QVERIFY(shop.products("de").contains(3));

        shop.searchProducts("de", expression, 2, 5);
        // The page number is set when the request is sent, before any reply.
        QCOMPARE(shop.lastPageNumber(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(products.count(), 2, 10000);
        QCOMPARE(asked.queries("products").size(), 2);
        // What the shop read out of the address of the search (page 2).
        QJsonObject get;
        // Page 2 tells the search from the first request. A repeated entry in the log does no
        // harm, as it has the same content.
        for (const QJsonObject &request : stubRequests("products"))
            if (request.value("get").toObject().value("pn").toString() == QLatin1String("2"))
                get = request.value("get").toObject();
        QCOMPARE(get.value("exp").toString(), arrived);
        // Exactly six items: an unencoded & in "a&b c" would end the expression early and add a
        // seventh.
        QCOMPARE(get.keys(), QStringList({"exp", "lang", "pn", "ps", "q", "service"}));
        // 3 is not removed although the reply is about other products, and 4 is added to it. Only
        // a request for listed ids may prune.
        QVERIFY(shop.products("de").contains(3));
        QVERIFY(shop.products("de").contains(4));
    }

    void failedReplyReportsAndStoresNothing()
    {
        PrestaShopSynchronizer shop;
        // A port on which nothing listens, so the connection is refused at once and no timeout is
        // needed.
        shop.setShopUrl(QStringLiteral("http://127.0.0.1:%1").arg(DaemonProcess::freePort()));
        QSignalSpy error(&shop, &PrestaShopSynchronizer::error);
        QSignalSpy categories(&shop, &PrestaShopSynchronizer::categoriesReceived);
        shop.requestCategories("de");
        QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, 10000);
        QCOMPARE(error.first().at(0).toInt(), int(PrestaShopSynchronizer::CategoriesReply));
        // A failed connection has no error id from the shop and reports 0; the refusal below
        // reports the shop's own 7.
        QCOMPARE(error.first().at(1).toInt(), 0);
        QVERIFY(!error.first().at(2).toString().isEmpty());
        QCOMPARE(categories.count(), 0);
        // The failure leaves no empty list behind: the language still counts as not held and gives
        // the placeholder.
        QCOMPARE(shop.categories("de").first().id, -1);

        // The shop's own refusal keeps its id and text.
        shop.setShopUrl(mShop.shopUrl());
        // Sent through the manager directly, past the request methods. The reply is handled all
        // the same, since replies are recognised by their address.
        shop.networkManager()->get(QNetworkRequest(QUrl(mShop.shopUrl() + "/zu/?service=info&q=bogus")));
        QTRY_COMPARE_WITH_TIMEOUT(error.count(), 2, 10000);
        QCOMPARE(error.last().at(0).toInt(), int(PrestaShopSynchronizer::OtherReply));
        QCOMPARE(error.last().at(1).toInt(), 7);
        QCOMPARE(error.last().at(2).toString(), QStringLiteral("Unknown query"));
    }

    void installStateArrivesWhole()
    {
        PrestaShopSynchronizer shop;
        shop.setShopUrl(mShop.shopUrl());
        FinishedRequests asked(shop.networkManager());
        QSignalSpy state(&shop, &PrestaShopSynchronizer::installStateReceived);
        shop.requestInstallState();
        QTRY_COMPARE_WITH_TIMEOUT(state.count(), 1, 10000);
        // The signal carries the whole reply as a map, and the details are one level down under
        // "data".
        const QVariantMap data = state.first().first().toMap().value("data").toMap();
        QCOMPARE(data.value("apiVersion").toString(), QStringLiteral("1.5.2.0"));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.queries("installState").size(), 1);
    }

    void replyKinds_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("kind");
        QTest::newRow("installState") << "service=info&q=installState" << int(PrestaShopSynchronizer::InstallStateReply);
        // The values of service and q are compared without regard to capitals, but the names of
        // the items are not, as the last row shows.
        QTest::newRow("capitals") << "service=INFO&q=INSTALLSTATE" << int(PrestaShopSynchronizer::InstallStateReply);
        QTest::newRow("layouts") << "service=info&q=layouts" << int(PrestaShopSynchronizer::LayoutsReply);
        QTest::newRow("backoffice") << "service=info&q=backoffice" << int(PrestaShopSynchronizer::OtherReply);
        // The service decides first: q=categories alone does not make a categories reply.
        QTest::newRow("renderer") << "service=PrRenderer&q=categories" << int(PrestaShopSynchronizer::OtherReply);
        QTest::newRow("item name in capitals") << "SERVICE=info&Q=tags" << int(PrestaShopSynchronizer::OtherReply);
    }
    void replyKinds()
    {
        QFETCH(QString, query);
        QFETCH(int, kind);
        QCOMPARE(int(PrestaShopSynchronizer::replyKind(QUrl("http://shop/zu/?" + query))), kind);
    }

    void rendererAddresses()
    {
        PrestaShopSynchronizer shop;
        shop.setShopUrl("http://shop");
        // No address belongs to the filter number 4, and the result is an empty text instead of a
        // half-built address.
        QCOMPARE(shop.productRendererUrl("fr", 4, "1", 1, 2, QString()), QString());
        // Filter 0 is the list of ids. Its dollar signs and comma are encoded as %24 and %2C, and
        // an empty layout name falls back to layout1.
        QCOMPARE(shop.productRendererUrl("fr", 0, "$1,2$", 1, 2, QString()),
                 QStringLiteral("http://shop/zu/?service=PrRenderer&lang=fr&filter=list&q=%241%2C2%24&pn=1&ps=2&layout=layout1"));
        // Without the encoding, the part behind the & would be read as another item.
        QCOMPARE(shop.cartRendererUrl("d&e"), QStringLiteral("http://shop/zu/?service=CaRenderer&lang=d%26e"));
    }

    void pictureIsFramedFiledAndKeptInMemory()
    {
        PrestaShopSynchronizer shop;
        shop.setShopUrl(mShop.shopUrl());
        FinishedRequests asked(shop.networkManager());
        QSignalSpy products(&shop, QOverload<const QString &>::of(&PrestaShopSynchronizer::productsReceived));
        // The products have to be held first, because image() takes the picture's address from the
        // product.
        shop.requestProducts("de", {"3", "6"}, 1, 2);
        QTRY_COMPARE_WITH_TIMEOUT(products.count(), 1, 10000);

        QSignalSpy arrived(&shop, QOverload<const QString &, int, const QPixmap &>::of(
                                      &PrestaShopSynchronizer::imageReceived));
        // The call does not wait: it returns the 45 by 45 placeholder and starts the transfer,
        // whose end is announced by the signal.
        QCOMPARE(shop.image("de", 3).size(), QSize(45, 45));
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 10000);
        QCOMPARE(arrived.first().at(0).toString(), QStringLiteral("de"));
        QCOMPARE(arrived.first().at(1).toInt(), 3);
        const QImage framed = arrived.first().at(2).value<QPixmap>().toImage();
        QCOMPARE(framed.size(), QSize(20, 10));
        // The frame is drawn onto the picture, so opposite corners are black while the middle
        // keeps the picture's colour.
        QCOMPARE(QColor(framed.pixel(0, 0)), QColor(Qt::black));
        QCOMPARE(QColor(framed.pixel(19, 9)), QColor(Qt::black));
        // Allows for small colour shifts from image compression instead of asking for exactly 200.
        QVERIFY(qAbs(QColor(framed.pixel(10, 5)).blue() - 200) < 16);

        const QString path = mProject->projectContext().cacheFolder() + "de-3.jpg";
        QCOMPARE(PrestaShopSynchronizer::imageCachePath("de", 3), path);
        QVERIFY(QFile::exists(path));
        // With the file gone, the next picture can come only from the pixmap cache.
        QVERIFY(QFile::remove(path));
        // From memory now; and never fetched again in this run.
        QCOMPARE(shop.image("de", 3).size(), QSize(20, 10));
        QPixmapCache::clear();
        // Memory and file are both empty now, yet no second request goes out: the placeholder
        // returns and the signal count stays at 1.
        QCOMPARE(shop.image("de", 3).size(), QSize(45, 45));
        QTest::qWait(200);
        QCOMPARE(arrived.count(), 1);

        // No picture address: nothing is sent, ever.
        QCOMPARE(shop.image("de", 6).size(), QSize(45, 45));
        // Asked twice, since the first call could leave a mark that makes the second behave
        // differently.
        QCOMPARE(shop.image("de", 6).size(), QSize(45, 45));
        QTest::qWait(200);
        // The one picture request is that of product 3; product 6 added none.
        QCOMPARE(asked.withPathStarting("/pictures/"), 1);
    }

    void undecodablePictureIsAnnouncedButNotFiled()
    {
        // The stub's address is known only at run time, so it replaces a marker in the fixed text.
        writeCache(QByteArray(R"({"products":{"de":[{"id":8,"name":"broken","url":"BROKEN"}]}})")
                       .replace("BROKEN", mShop.url("/pictures/broken.png").toEncoded()));
        PrestaShopSynchronizer shop(mProject);
        QVERIFY(shop.loadCacheFromDisk());
        QSignalSpy arrived(&shop, QOverload<const QString &>::of(&PrestaShopSynchronizer::imageReceived));
        shop.image("de", 8);
        // The signal comes even though nothing could be decoded, so a listener waiting for the
        // picture is not left hanging.
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 10000);
        QVERIFY(!QFile::exists(PrestaShopSynchronizer::imageCachePath("de", 8)));
        QCOMPARE(shop.image("de", 8).size(), QSize(45, 45));
        QFile::remove(cacheFile());
    }

    void explicitListPrunesMissingProducts()
    {
        // Both products are held under old names. The shop answers for 3 only, so 3 must be
        // renamed and 5 must go.
        writeCache(R"({"products":{"de":[{"id":3,"name":"old","url":""},{"id":5,"name":"gone","url":""}]}})");
        PrestaShopSynchronizer shop(mProject);
        QVERIFY(shop.loadCacheFromDisk());
        shop.setShopUrl(mShop.shopUrl());
        const QString picture = PrestaShopSynchronizer::imageCachePath("de", 5);
        // The temporary closes the file at once; an empty file is enough, as only its existence
        // matters.
        QFile(picture).open(QIODevice::WriteOnly);
        QVERIFY(QFile::exists(picture));
        QSignalSpy products(&shop, QOverload<const QString &, const Product::List &>::of(
                                       &PrestaShopSynchronizer::productsReceived));
        shop.requestProducts("de", {"3", "5"}, 1, 2);
        QTRY_COMPARE_WITH_TIMEOUT(products.count(), 1, 10000);
        // The pruned 5 is still named in the signal, because the list is the one asked for.
        QCOMPARE(products.first().at(1).value<Product::List>(), Product::List({Product(3), Product(5)}));
        QCOMPARE(shop.products("de").keys(), QList<int>{3});
        QCOMPARE(shop.product("de", 3).name, QStringLiteral("Red boots"));
        // The picture file goes with its product, or it would stay in the cache folder with
        // nothing referring to it.
        QVERIFY(!QFile::exists(picture));
        QFile::remove(cacheFile());
    }

    // The site's cache folder is a link to a folder of the owner's, holding
    // a file of the name a pruned product's picture has: the prune removes
    // nothing there, and says why.
    void pruneRemovesNothingOutsideTheSite()
    {
        // cleanPath() takes off the trailing slash. With it, the name plus ".aside" would lie
        // inside the folder that is to be renamed.
        const QString cache = QDir::cleanPath(mProject->projectContext().cacheFolder());
        QVERIFY(QDir().mkpath(cache));
        QVERIFY(QDir().rename(cache, cache + ".aside"));
        QTemporaryDir outside;
        QVERIFY(QFile::link(outside.path(), cache));
        // Runs on every way out, failed checks included, so later tests find the real folder
        // again. The link has to go first, since rename() does not replace an existing name;
        // removing it leaves its target alone. Declared after the temporary folder, the guard also
        // runs before that folder is deleted.
        const auto restore = qScopeGuard([&] {
            QFile::remove(cache);
            QDir().rename(cache + ".aside", cache);
        });
        // Exactly the name the picture of product 5 in "de" would have in the cache folder.
        const QString owners = outside.filePath("de-5.jpg");
        {
            QFile file(owners);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the owner's own");
        }
        PrestaShopSynchronizer shop(mProject);
        shop.setShopUrl(mShop.shopUrl());
        QSignalSpy products(&shop, QOverload<const QString &, const Product::List &>::of(
                                       &PrestaShopSynchronizer::productsReceived));
        // Also asserts the warning: the test fails if it does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("de-5.jpg.*leads out of the site's folder"));
        shop.requestProducts("de", {"3", "5"}, 1, 2);
        QTRY_COMPARE_WITH_TIMEOUT(products.count(), 1, 10000);
        // Refusing to delete the file does not disturb the rest of the reply, which is announced
        // as usual.
        QCOMPARE(products.first().at(1).value<Product::List>(), Product::List({Product(3), Product(5)}));
        QFile file(owners);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Existence alone would not do: the content shows that the file was not replaced either.
        QCOMPARE(file.readAll(), QByteArray("the owner's own"));
    }

    void cacheRoundTrip()
    {
        // Sections and keys are out of alphabetical order and the slashes are escaped, so the test
        // does not depend on the form in which the file is later written.
        const QByteArray text = R"({"categories":{"fr":[{"name":"Shoes","id":3},{"id":4,"name":"  Boots"}]},
            "brands":{"fr":[{"id":1,"name":"Acme"}]},
            "products":{"fr":[{"id":12,"name":"Bag","url":"http:\/\/shop\/12.jpg"}]},
            "tags":{"fr":[{"name":"sale","times":3}]},
            "layouts":["layout1","layout2"]})";
        writeCache(text);
        PrestaShopSynchronizer shop(mProject);
        QVERIFY(shop.loadCacheFromDisk());
        // Removed so that the file read below can only be the one just saved.
        QFile::remove(cacheFile());
        QVERIFY(shop.saveCacheToDisk());
        QFile file(cacheFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        const QList<int> order = {written.indexOf("\"brands\""), written.indexOf("\"categories\""),
                                  written.indexOf("\"layouts\""), written.indexOf("\"products\""),
                                  written.indexOf("\"tags\"")};
        // A section that is not found has position -1. With the first position at 0 or more and
        // the list ascending, none of the five can be missing.
        QVERIFY(order.first() >= 0);
        QVERIFY(std::is_sorted(order.begin(), order.end()));
        QVERIFY(written.contains("\"  Boots\""));

        // A second synchroniser has nothing in memory, so what it returns must have come from the
        // file.
        PrestaShopSynchronizer again(mProject);
        QVERIFY(again.loadCacheFromDisk());
        QCOMPARE(again.categories("fr").size(), 2);
        QCOMPARE(again.categories("fr").at(1).name, QStringLiteral("  Boots"));
        QCOMPARE(again.brands("fr").first().name, QStringLiteral("Acme"));
        QCOMPARE(again.product("fr", 12).url, QStringLiteral("http://shop/12.jpg"));
        QCOMPARE(again.tags("fr").first().times, 3);
        QCOMPARE(again.layouts(), QStringList({"layout1", "layout2"}));
        QFile::remove(cacheFile());
    }

    void cacheEdgeCases()
    {
        PrestaShopSynchronizer shop(mProject);
        writeCache(R"({"products":{"fr":[{"id":12,"name":"first"},{"id":12,"name":"later"}]},
                      "categories":{"de":[]}, "tags":{"de":[7]}})");
        QVERIFY(shop.loadCacheFromDisk());
        // Of two entries with the same id the later one wins.
        QCOMPARE(shop.product("fr", 12).name, QStringLiteral("later"));
        QVERIFY(shop.layouts().isEmpty());
        // A language listed with no categories is held and empty, which differs from a language
        // not held: that one gives the placeholder with id -1.
        QVERIFY(shop.categories("de").isEmpty());
        QCOMPARE(shop.tags("de").size(), 1);
        // The entry 7 is no object. It is not skipped but becomes a tag with default values, so
        // the list has one element with 0 times.
        QCOMPARE(shop.tags("de").first().times, 0);

        writeCache("{not json");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not unserialize cache"));
        QVERIFY(!shop.loadCacheFromDisk());
        // Text that is not JSON makes the load fail and also discards what was held before;
        // nothing of the first file is left.
        QCOMPARE(shop.products("fr").size(), 0);
        QCOMPARE(shop.categories("de").first().id, -1);

        writeCache("");
        // An empty file, like the missing one below, counts as a cache without content and is no
        // failure.
        QVERIFY(shop.loadCacheFromDisk());
        QFile::remove(cacheFile());
        QVERIFY(shop.loadCacheFromDisk());
    }

    void noCacheFolderKeepsWhatIsHeld()
    {
        writeCache(R"({"layouts":["x"]})");
        PrestaShopSynchronizer shop;
        QVERIFY(shop.loadCacheFromDisk());
        QCOMPARE(shop.layouts(), QStringList{"x"});
        WebProject::setCurrent(nullptr);
        // With no current project there is no folder to use. Load and save fail, but unlike with a
        // broken file the content in memory is kept.
        QVERIFY(!shop.loadCacheFromDisk());
        QVERIFY(!shop.saveCacheToDisk());
        QVERIFY(PrestaShopSynchronizer::cacheFolder().isEmpty());
        // Set back before the remaining checks, so that a failure there does not leave the other
        // tests without a project.
        WebProject::setCurrent(mProject);
        QCOMPARE(shop.layouts(), QStringList{"x"});
        QFile::remove(cacheFile());
    }

    void cacheFolderThatCannotBeMadeKeepsWhatIsHeld()
    {
        writeCache(R"({"layouts":["x"]})");
        PrestaShopSynchronizer shop; // works on the current site's folder
        QVERIFY(shop.loadCacheFromDisk());
        // The file has served its purpose: the layouts now exist in memory only, so finding them
        // at the end proves that they were kept.
        QFile::remove(cacheFile());

        QTemporaryDir site;
        WebProject blocked;
        QVERIFY(blocked.load(site.path(), true));
        QDir(blocked.projectContext().cacheFolder()).removeRecursively();
        // Without its last character, the slash, the folder name becomes a file name. The file
        // then occupies the place, and the folder cannot be created.
        QFile in(blocked.projectContext().cacheFolder().chopped(1));
        QVERIFY(in.open(QIODevice::WriteOnly)); // a file where the folder belongs
        in.close();
        // The synchroniser has no project of its own, so changing the current one moves it to the
        // blocked folder.
        WebProject::setCurrent(&blocked);
        QVERIFY(PrestaShopSynchronizer::cacheFolder().isEmpty());
        QVERIFY(!shop.loadCacheFromDisk());
        QVERIFY(!shop.saveCacheToDisk());
        // Has to happen before the blocked project is destroyed at the end of the test.
        WebProject::setCurrent(mProject);
        QCOMPARE(shop.layouts(), QStringList{"x"});
    }

    void refreshWithNothingHeldSendsNothing()
    {
        PrestaShopSynchronizer shop;
        shop.setShopUrl(mShop.shopUrl());
        FinishedRequests asked(shop.networkManager());
        shop.updateCachedContent();
        // Checked at once, as a request would already have its reply object here; the wait below
        // covers one sent later.
        QVERIFY(shop.networkManager()->findChildren<QNetworkReply *>().isEmpty());
        QTest::qWait(100);
        QCOMPARE(asked.count(), 0);
    }

    void refreshAsksAgainForEveryHeldLanguage()
    {
        // "de" is held only through an empty category list and has no products, "fr" has the
        // products 4 and 3. Both languages must be refreshed, each with all ids held anywhere.
        writeCache(R"({"categories":{"de":[]},"products":{"fr":[{"id":4},{"id":3}]}})");
        PrestaShopSynchronizer shop(mProject);
        QVERIFY(shop.loadCacheFromDisk());
        shop.setShopUrl(mShop.shopUrl());
        FinishedRequests asked(shop.networkManager());
        QSignalSpy layouts(&shop, &PrestaShopSynchronizer::layoutsReceived);
        shop.updateCachedContent();
        QTRY_COMPARE_WITH_TIMEOUT(layouts.count(), 1, 10000);
        // One products request per language. Counting them at the manager keeps a repeated
        // transfer from looking like a third.
        QTRY_COMPARE_WITH_TIMEOUT(asked.queries("products").size(), 2, 10000);
        QSet<QString> seen;
        for (const QUrlQuery &query : asked.queries("products"))
            seen.insert(query.queryItemValue("lang") + query.queryItemValue("exp", QUrl::FullyDecoded));
        // The ids are sent in ascending order although the file lists 4 before 3. A set is
        // compared because the order of the languages does not matter.
        QCOMPARE(seen, QSet<QString>({"de$3,4$", "fr$3,4$"}));
        QFile::remove(cacheFile());
    }

    // A file that cannot be read empties what is held and says so. Only a
    // user without the rights meets it: the load runs in a child process as
    // the unprivileged user.
    void unreadableCacheEmptiesWhatIsHeld()
    {
        QTemporaryDir root;
        // A temporary folder is open to its owner only. Without these rights the child could not
        // even reach the site inside it.
        QVERIFY(QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFileDevice::ExeOther
                                                       | QFileDevice::ReadOther));
        const QString folder = root.filePath("site");
        QVERIFY(QDir().mkpath(folder));
        QString cache;
        {
            // The project creates the site on disk and is destroyed at the end of the block,
            // before the child opens the same folder.
            WebProject project;
            QVERIFY(project.load(folder, true));
            QVERIFY(project.save());
            QVERIFY(QDir().mkpath(project.projectContext().cacheFolder()));
            cache = project.projectContext().cacheFolder() + "prestashop.cache.json";
        }
        // Done before the cache file exists, so the folder changes hands but the file written next
        // remains the parent's own.
        QVERIFY(UnprivilegedProcess::handOver(folder));
        // Root's own file, closed to everyone else.
        {
            QFile file(cache);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(R"({"categories":{"de":[{"id":3,"name":"Shoes"}]},"layouts":["x"]})");
        }
        // Leaves the child without the right to read, although it can see that the file is there.
        // That is the difference from a missing cache, which loads without failure.
        QVERIFY(QFile::setPermissions(cache, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        UnprivilegedProcess child;
        QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QString::fromLatin1(ChildFlag), folder})));
        // The child ends with 0 even here, as the failed load is reported in its output; another
        // code means that the site itself did not open.
        QVERIFY2(child.exitCode() == 0, child.standardError().constData());
        QCOMPARE(child.standardOutput().trimmed(), QByteArray("loaded=0 layouts=0 category=-1"));
        QVERIFY(child.standardError().contains(
            "bool PrestaShopSynchronizer::loadCacheFromDisk(): Can not read cache"));

        // The same file, readable: the content is there.
        QVERIFY(QFile::setPermissions(cache, QFile::permissions(cache) | QFileDevice::ReadOther));
        QVERIFY(child.run(QCoreApplication::applicationFilePath(),
                          TestProgram::childArguments({QString::fromLatin1(ChildFlag), folder})));
        QCOMPARE(child.standardOutput().trimmed(), QByteArray("loaded=1 layouts=1 category=3"));
    }

    // A site whose web space names the shop: opening it points the
    // synchroniser at the shop, closing it keeps the content, and the site
    // opened again without the shop shows it at once.
    void contentComesBackWithoutTheShop()
    {
        setDevelopmentDataFolderForTesting(true);
        QVERIFY(useWebSpaceOf(mShop));
        QTemporaryDir site;
        {
            // Writes the shop's name into the site and closes it, so that the next block has to
            // read the name from disk.
            WebProject project;
            QVERIFY(project.load(site.path(), true));
            project.setShopInstallName(QStringLiteral("shop"));
            QVERIFY(project.save());
        }
        {
            WebProject project;
            QVERIFY(project.load(site.path(), false));
            WebProject::setCurrent(&project);
            PrestaShopSynchronizer *shop = PrestaShopSynchronizer::current();
            QCOMPARE(shop, ShopConnection::synchronizerOf(&project));
            // The address is not set by the test: it results from the web space's address and the
            // install name stored in the site.
            QCOMPARE(shop->shopUrl(), mShop.shopUrl());
            QSignalSpy products(shop, QOverload<const QString &>::of(&PrestaShopSynchronizer::productsReceived));
            QSignalSpy tags(shop, &PrestaShopSynchronizer::tagsReceived);
            QSignalSpy layouts(shop, &PrestaShopSynchronizer::layoutsReceived);
            QSignalSpy categories(shop, &PrestaShopSynchronizer::categoriesReceived);
            QSignalSpy brands(shop, &PrestaShopSynchronizer::brandsReceived);
            shop->requestContent({"3", "4"}, "de");
            // All five kinds must have arrived before the project closes, because closing writes
            // to the cache what is held at that moment.
            QTRY_VERIFY_WITH_TIMEOUT(!products.isEmpty() && !tags.isEmpty() && !layouts.isEmpty()
                                         && !categories.isEmpty() && !brands.isEmpty(), 10000);
            QVERIFY(project.close(0));
            // The project of this block is about to be destroyed and must not be the current one
            // then.
            WebProject::setCurrent(mProject);
        }
        // From here on, content can come only from the cache file, not from a reply.
        mShop.stop();
        QVERIFY(QFile::exists(site.filePath("$cache/prestashop.cache.json")));

        WebProject reopened;
        QVERIFY(reopened.load(site.path(), false));
        WebProject::setCurrent(&reopened);
        PrestaShopSynchronizer *shop = ShopConnection::synchronizerOf(&reopened);
        QCOMPARE(shop->shopUrl(), mShop.shopUrl());
        // Read right after opening, with no wait: the cache is loaded as part of making the site
        // current.
        QCOMPARE(shop->categories("de").size(), 4);
        QCOMPARE(shop->categories("de").at(2).name, QStringLiteral("    Boots"));
        QCOMPARE(shop->brands("de").size(), 2);
        QCOMPARE(shop->product("de", 4).name, QStringLiteral("a&b c kit"));
        QCOMPARE(shop->tags("de").size(), 2);
        QCOMPARE(shop->layouts(), QStringList({"A", "a", "b"}));

        // The shop is gone: asking again reports it and keeps what is held.
        QSignalSpy error(shop, &PrestaShopSynchronizer::error);
        shop->requestCategories("de");
        QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, 10000);
        // The error must not clear the language it was about, so all four categories are still
        // there.
        QCOMPARE(shop->categories("de").size(), 4);
        WebProject::setCurrent(mProject);
        CurrentWebSpace::instance().clear();
        setDevelopmentDataFolderForTesting(false);
        // Leaves the stub running, as the test found it.
        QVERIFY(mShop.start());
    }
};

static int run_tst_prestashopsynchronizer(int argc, char *argv[])
{
    // Looked at before QTest sees the arguments, because QTest would reject the flag as unknown.
    // Both the flag and the folder are needed, hence more than two arguments.
    if (argc > 2 && std::strcmp(argv[1], ChildFlag) == 0) {
        QApplication app(argc, argv);
        return loadCacheAsChild(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_PrestaShopSynchronizer test;
    // The number of failed tests becomes the exit code, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_prestashopsynchronizer)
#include "tst_prestashopsynchronizer.moc"
