#include "support/testcomponentdata.h"
#include "support/testprogram.h"

#include "model/pagesitefixture.h"

#include "model/site/layerlistdata.h"

#include <QtTest>

class TestComponentPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestPageComponent::calls.clear(); }

    void rotatedBounds_data();
    void rotatedBounds();
    void layerHidden_data();
    void layerHidden();
    void zOrders_data();
    void zOrders();
    void boundsOfWrittenComponents();
    void underConstruction_data();
    void underConstruction();
    void withoutOutput();
    void contentLanguages_data();
    void contentLanguages();
    void pageBounds();
    void footerChainIsFollowedOnce();
};

void TestComponentPlacement::rotatedBounds_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("no rotation") << 0 << QRect(10, 20, 30, 40);
    QTest::newRow("quarter turn swaps the sides") << 90 << QRect(10, 20, 40, 30);
    QTest::newRow("angle taken modulo 360") << 450 << QRect(10, 20, 40, 30);
    QTest::newRow("negative angle") << -90 << QRect(10, 20, 40, 30);
    QTest::newRow("half turn") << 180 << QRect(10, 20, 30, 40);
    // (30 + 40) / sqrt(2) = 49.5
    QTest::newRow("eighth turn") << 45 << QRect(10, 20, 49, 49);
}

void TestComponentPlacement::rotatedBounds()
{
    QFETCH(int, angle);
    QFETCH(QRect, expected);
    TestPageComponent component;
    component.geometry.pos = QPoint(10, 20);
    component.geometry.size = QSize(30, 40);
    component.geometry.rot = angle;
    const QRect bounds = component.rotatedBounds();
    QCOMPARE(bounds.topLeft(), expected.topLeft());
    QVERIFY2(qAbs(bounds.width() - expected.width()) <= 1
                 && qAbs(bounds.height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(bounds.width()).arg(bounds.height())));
    if (angle % 90 == 0)
        QCOMPARE(bounds, expected);
}

void TestComponentPlacement::layerHidden_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("hidden");

    // 0 hidden folder > 1 folder > 2 layer; 3 shown layer; 4 hidden layer;
    // 5 inside the shown folder 6.
    QTest::newRow("hidden folder") << 0 << true;
    QTest::newRow("folder inside a hidden folder") << 1 << true;
    QTest::newRow("layer two levels below a hidden folder") << 2 << true;
    QTest::newRow("shown layer") << 3 << false;
    QTest::newRow("hidden layer") << 4 << true;
    QTest::newRow("layer in a shown folder") << 5 << false;
    QTest::newRow("no layer") << -1 << false;
    QTest::newRow("unknown id") << 42 << false;
    QTest::newRow("parent links in a loop") << 7 << false;
}

void TestComponentPlacement::layerHidden()
{
    QFETCH(int, id);
    QFETCH(bool, hidden);

    const auto entry = [](int id, int parent, bool isFolder, bool isHidden) {
        LayerItemData item;
        item.id = id;
        item.id_parent = parent;
        item.folder = isFolder;
        item.hidden = isHidden;
        return item;
    };
    LayerListData layers;
    for (const LayerItemData &item :
         {entry(0, -1, true, true), entry(1, 0, true, false), entry(2, 1, false, false),
          entry(3, -1, false, false), entry(4, -1, false, true), entry(6, -1, true, false),
          entry(5, 6, false, false), entry(7, 8, true, false), entry(8, 7, true, false)})
        layers.items.append(item);

    // Through the stored form, as a page file gives it.
    LayerListData read;
    QVERIFY(read.fromXmlString(layers.toXmlString(QStringLiteral("dump"), true),
                               QStringLiteral("dump")));
    QCOMPARE(read.items.size(), layers.items.size());
    QCOMPARE(read.isHidden(id), hidden);
    // The entries below a hidden folder keep their own flag.
    QVERIFY(!read.items.at(2).hidden);
}

void TestComponentPlacement::zOrders_data()
{
    QTest::addColumn<int>("zBase");
    QTest::addColumn<int>("ownZ");
    QTest::addColumn<int>("templateZ");

    QTest::newRow("page") << 0 << 10005 << 7;
    QTest::newRow("footer") << 10000 << 20005 << 10007;
}

void TestComponentPlacement::zOrders()
{
    QFETCH(int, zBase);
    QFETCH(int, ownZ);
    QFETCH(int, templateZ);

    PageSite site;
    WebPageData *templatePage = site.addPage(QStringLiteral("frame.wtml"));
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    page->backgroundProperties()->setTemplateName(templatePage->fileName());
    // The template's component stands first in no list and has the higher
    // stored z: the order of writing still is the page's own first.
    TestPageComponent *own = PageSite::addComponent(page, QRect(0, 0, 10, 10), 5);
    TestPageComponent *lent = PageSite::addComponent(templatePage, QRect(0, 0, 10, 10), 7);
    TestPageComponent *own2 = PageSite::addComponent(page, QRect(0, 0, 10, 10), 1);

    PageRun run(site, false);
    auto context = run.context(page->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    page->writeComponents(context.get(), zBase, nullptr);

    const auto &calls = TestPageComponent::calls;
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls.at(0).unid, own->unid);
    QCOMPARE(calls.at(0).zOrder, ownZ);
    QCOMPARE(calls.at(1).unid, own2->unid);
    QCOMPARE(calls.at(1).zOrder, ownZ - 4);
    QCOMPARE(calls.at(2).unid, lent->unid);
    QCOMPARE(calls.at(2).zOrder, templateZ);
    // The z-order goes into each element.
    QVERIFY(context->output().contains(QStringLiteral("z-index:%1;").arg(templateZ)));
}

void TestComponentPlacement::boundsOfWrittenComponents()
{
    PageSite site;
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    PageSite::addComponent(page, QRect(100, 0, 600, 50));
    PageSite::addComponent(page, QRect(700, 900, 600, 100));

    PageRun run(site, false);
    auto context = run.context(page->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    QRect bounds(5000, 5000, 1, 1);
    page->writeComponents(context.get(), 0, &bounds);
    // The first component's rectangle replaces what the caller passed.
    QCOMPARE(bounds, QRect(QPoint(100, 0), QPoint(1299, 999)));
    QCOMPARE(bounds.width(), 1200);

    // Without a rectangle the components are still written.
    TestPageComponent::calls.clear();
    page->writeComponents(context.get(), 0, nullptr);
    QCOMPARE(TestPageComponent::calls.size(), 2);
}

void TestComponentPlacement::underConstruction_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("written");

    QTest::newRow("publication") << false << 0;
    QTest::newRow("preview") << true << 2;
}

void TestComponentPlacement::underConstruction()
{
    QFETCH(bool, preview);
    QFETCH(int, written);

    PageSite site;
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    page->setUnderConstruction(true);
    PageSite::addComponent(page, QRect(0, 0, 10, 10));
    PageSite::addComponent(page, QRect(0, 0, 10, 10));

    PageRun run(site, preview);
    auto context = run.context(page->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    QRect bounds;
    page->writeComponents(context.get(), 0, &bounds);
    QCOMPARE(TestPageComponent::calls.size(), written);
    if (!written)
        QVERIFY(bounds.isNull());
}

void TestComponentPlacement::withoutOutput()
{
    PageSite site;
    WebPageData *templatePage = site.addPage(QStringLiteral("frame.wtml"));
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    page->backgroundProperties()->setTemplateName(templatePage->fileName());
    PageSite::addComponent(page, QRect(0, 0, 10, 10), 3)->groups = QStringList{QStringLiteral("FORM")};
    PageSite::addComponent(templatePage, QRect(0, 0, 10, 10), 4)->groups =
        QStringList{QStringLiteral("GALLERY")};

    PageRun run(site, false);
    auto context = run.context(page->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    context->setOutputEnabled(false);
    const QRect before(1, 2, 3, 4);
    QRect bounds = before;
    page->writeComponents(context.get(), 0, &bounds);

    QCOMPARE(bounds, before);
    QCOMPARE(TestPageComponent::calls.size(), 2);
    for (const TestPageComponent::Call &call : TestPageComponent::calls) {
        QCOMPARE(call.zOrder, -1);
        QVERIFY(!call.output);
    }
    QVERIFY(context->output().isEmpty());
    // The groups reach the page and the run, with the class name.
    for (const char *group : {"FORM", "GALLERY", "TestPageComponent"}) {
        QVERIFY2(context->hasLibraryGroup(QLatin1String(group)), group);
        QVERIFY2(run.global.hasLibraryGroup(QLatin1String(group)), group);
    }
}

void TestComponentPlacement::contentLanguages_data()
{
    QTest::addColumn<bool>("siteMultilingual");
    QTest::addColumn<bool>("pageMultilingual");
    QTest::addColumn<bool>("templateMultilingual");
    QTest::addColumn<QString>("ownLanguage");
    QTest::addColumn<QString>("templateLanguage");

    // The content language is "de"; the page shows "en" for it, the
    // template "fr"; the site's message language is "it".
    QTest::newRow("both multilingual") << true << true << true << "en" << "fr";
    QTest::newRow("template not multilingual") << true << true << false << "en" << "";
    QTest::newRow("page not multilingual") << true << false << true << "de" << "it";
    QTest::newRow("neither multilingual") << true << false << false << "de" << "";
    QTest::newRow("site not multilingual") << false << true << true << "de" << "de";
}

void TestComponentPlacement::contentLanguages()
{
    QFETCH(bool, siteMultilingual);
    QFETCH(bool, pageMultilingual);
    QFETCH(bool, templateMultilingual);
    QFETCH(QString, ownLanguage);
    QFETCH(QString, templateLanguage);

    const QStringList languages{QStringLiteral("it"), QStringLiteral("de"), QStringLiteral("en"),
                                QStringLiteral("fr")};
    PageSite site(languages);
    if (!siteMultilingual) {
        SiteLanguageSettings settings = site.project.languageSettings();
        settings.setMultilanguage(false);
        site.project.setLanguageSettings(settings);
    }
    WebPageData *templatePage = site.addPage(QStringLiteral("frame.wtml"), templateMultilingual);
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"), pageMultilingual);
    page->backgroundProperties()->setTemplateName(templatePage->fileName());
    static_cast<LanguageDependantDataPage *>(page->languageData(QStringLiteral("de"), true))
        ->setAlternativeLanguage(QStringLiteral("en"));
    static_cast<LanguageDependantDataPage *>(templatePage->languageData(QStringLiteral("de"), true))
        ->setAlternativeLanguage(QStringLiteral("fr"));
    PageSite::addComponent(page, QRect(0, 0, 10, 10));
    PageSite::addComponent(templatePage, QRect(0, 0, 10, 10));

    PageRun run(site, false);
    auto context = run.context(page->fileName(), QStringLiteral("de"), QStringLiteral("de"));
    for (bool output : {true, false}) {
        TestPageComponent::calls.clear();
        context->setOutputEnabled(output);
        page->writeComponents(context.get(), 0, nullptr);
        QCOMPARE(TestPageComponent::calls.size(), 2);
        QCOMPARE(TestPageComponent::calls.at(0).language, ownLanguage);
        QCOMPARE(TestPageComponent::calls.at(1).language, templateLanguage);
        QCOMPARE(context->language(), QStringLiteral("de"));
        QCOMPARE(context->languageKey(), QStringLiteral("de"));
    }
}

void TestComponentPlacement::pageBounds()
{
    PageSite site;
    WebPageData *footer = site.addPage(QStringLiteral("footer.wpml"));
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    PageRun run(site, false);
    auto context = run.context(page->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));

    const QRect empty = page->pageBounds(context.get());
    QVERIFY(empty.isNull());
    QCOMPARE(empty.width(), 0);

    PageSite::addComponent(page, QRect(100, 10, 600, 40));
    PageSite::addComponent(page, QRect(700, 500, 600, 100));
    QCOMPARE(page->pageBounds(context.get()), QRect(QPoint(100, 10), QPoint(1299, 599)));

    PageSite::addComponent(footer, QRect(0, 0, 1400, 150));
    page->backgroundProperties()->setPageFooter(footer->fileName());
    const QRect withFooter = page->pageBounds(context.get());
    // The footer widens the page to its own right edge.
    QCOMPARE(withFooter.left(), 100);
    QCOMPARE(withFooter.right(), 1399);
    QCOMPARE(withFooter.bottom(), 599 + 150);
    // Measuring writes nothing.
    QVERIFY(TestPageComponent::calls.isEmpty());
    QVERIFY(context->output().isEmpty());

    // A footer that does not load adds nothing; neither does the page itself.
    page->backgroundProperties()->setPageFooter(QStringLiteral("missing.wpml"));
    QCOMPARE(page->pageBounds(context.get()).width(), 1200);
    page->backgroundProperties()->setPageFooter(page->fileName());
    QCOMPARE(page->pageBounds(context.get()).width(), 1200);
}

void TestComponentPlacement::footerChainIsFollowedOnce()
{
    PageSite site;
    WebPageData *first = site.addPage(QStringLiteral("first.wpml"));
    WebPageData *second = site.addPage(QStringLiteral("second.wpml"));
    first->backgroundProperties()->setPageFooter(second->fileName());
    second->backgroundProperties()->setPageFooter(first->fileName());
    PageSite::addComponent(first, QRect(0, 0, 100, 10));
    PageSite::addComponent(second, QRect(0, 0, 300, 20));

    PageRun run(site, false);
    auto context = run.context(first->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    const QRect bounds = first->pageBounds(context.get());
    QCOMPARE(bounds.width(), 300);
    QCOMPARE(bounds.bottom(), 9 + 20);
}

QUILLORA_TEST_GUILESS_MAIN(TestComponentPlacement)
#include "tst_componentplacement.moc"
