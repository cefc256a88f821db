#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "generation/librariesresource.h"
#include "generation/projectgeneration.h"
#include "http_server/minihttpserver.h"
#include "support/generationrun.h"
#include "support/headlessbrowser.h"
#include "support/testfiles.h"
#include "testpaths.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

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

private:
    QString m_previousFolder;
};

void TestMarketPlacePublishing::initTestCase()
{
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
    SiteFolder site({QStringLiteral("en"), QStringLiteral("fr")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    QDir().mkpath(site.project.projectContext().imagesFolder());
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
    shoe.th_img.setReference(QStringLiteral("shoe.png"));
    shoe.renewId();
    MarketItem hat;
    hat.price = 7;
    hat.nb_option_0_vals = 2;
    hat.renewId();
    market.market_items.append(shoe);
    market.market_items.append(hat);
    MarketProductTexts shoeTexts;
    shoeTexts.title = QStringLiteral("Shoe \"red\"");
    MarketProductTexts hatTexts;
    hatTexts.title = QStringLiteral("Hat");
    hatTexts.options_0 = QStringList{QStringLiteral("S"), QStringLiteral("M")};
    market.languageData(QStringLiteral("en"))->items.append(shoeTexts);
    market.languageData(QStringLiteral("en"))->items.append(hatTexts);
    market.crit_id_modif = QStringLiteral("c1");
    home->components().append(market.clone());

    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    site.project.pageCache()->clear();
    auto *reread = new WebPageData(&site.project, QStringLiteral("index.wpml"));
    QVERIFY2(reread->load(QString(), &error), qPrintable(error));
    QCOMPARE(reread->components().size(), 1);
    auto *stored = dynamic_cast<TrelmDataMarketPlace *>(reread->components().at(0));
    QVERIFY(stored);
    QCOMPARE(stored->market_items.count(), 2);
    site.project.pageCache()->insert(QStringLiteral("index.wpml"), reread);

    PublisherInformations info = GenerationRun::makeInfo(&site.project, site.preview(), true);
    ProjectGeneration run(nullptr, &info, nullptr);
    run.generate_1();
    QVERIFY(run.generate_2());

    // One definition file per language, in the component's folder.
    const QString folder = site.preview() + stored->marketFolder();
    for (const QString &name : {QStringLiteral("market-definition.js"),
                                QStringLiteral("market-definition_fr.js")}) {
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
        QCOMPARE(title, name.contains("_fr") ? QString() : QStringLiteral("Shoe \"red\""));
    }
    QVERIFY(QFileInfo::exists(site.preview() + stored->marketFolder() + "th_0_shoe.png"));

    QString page = QString::fromUtf8(TestFiles::readText(site.preview() + "index.html"));
    QVERIFY(page.contains(QLatin1String("zu-market-prod")));
    page.replace(QLatin1String("<head>"),
                 QLatin1String("<head><script>window.zuErrors = [];"
                               "window.onerror = function (m) { window.zuErrors.push(m); };"
                               "</script>"));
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
                     "});\n"
                     "</script></body>"));
    QVERIFY(TestFiles::writeText(site.preview() + "zz_index.html", page.toUtf8()));

    MiniHttpServer server;
    QVERIFY(server.serve(site.preview() + "zz_index.html"));
    const HeadlessBrowser::Result browser = HeadlessBrowser::dumpDom(
        QStringLiteral("http://127.0.0.1:%1/zz_index.html").arg(server.port()),
        {"--virtual-time-budget=10000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString report = dom.mid(dom.indexOf(QLatin1String("id=\"report\"")), 400);
    QVERIFY2(dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(dom.contains(QLatin1String("blocks 2\n")), qPrintable(report));
    QVERIFY2(dom.contains(QLatin1String("title Shoe \"red\"")), qPrintable(report));
    QVERIFY2(!dom.contains(QLatin1String("image -1")) && !dom.contains(QLatin1String("image 0\n")),
             qPrintable(report));
    WebProject::setCurrent(nullptr);
}

QTEST_MAIN(TestMarketPlacePublishing)
#include "tst_marketplacepublishing.moc"
