#include "support/editorsite.h"

#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "shop/components/componentautoupdater.h"
#include "shop/components/generalprestashopinspector.h"
#include "shop/components/prestashopproductmodel.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/resources/librariesresource.h"
#include "model/settings/applicationsettings.h"
#include "editor/framework/customwebpage.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmdataprestashop.h"
#include "shop/components/trelmdataprestashopaccount.h"
#include "shop/components/trelmdataprestashopcart.h"
#include "shop/components/trelmdataprestashopcurrency.h"
#include "shop/components/trelmmoduleprestashop.h"
#include "shop/components/trelmmoduleprestashopcart.h"
#include "shop/look/psstylesynchronizedcontainer.h"
#include "shop/components/shopconnection.h"
#include "support/generationrun.h"
#include "support/pageeditorwindow.h"
#include "support/shopstubserver.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QComboBox>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrlQuery>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

// The four shop components in a real page editor over a stand-in shop on
// the loopback interface.
class tst_PrestaShopComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Stored side
    void selectionValue_data();
    void selectionValue();
    void productElement();
    void escapedLayout();
    void blockElement_data();
    void blockElement();
    void silentContextWritesNothing();
    void developmentPageReadsTheShopWrappersFirst();
    void copyKeepsEveryValue();

    // Editor side
    void productPreviewFollowUps();
    void emptySecondPageHasNoArrows();
    void overflowBands_data();
    void overflowBands();
    void shopMessagePainted_data();
    void shopMessagePainted();
    void siteLookReachesBlockPreview();
    void networkDownTellsInToolTip();
    void blockSizes_data();
    void blockSizes();
    void accountLimitFollowsReopenedSize();
    void twoSelectedOfferNoShopPage();
    void autoUpdaterOutlivesNothing();
    void shopReloadRendersTheComponentsAgain_data();
    void shopReloadRendersTheComponentsAgain();

    // Products page
    void filterTypeArrangesPage();
    void moveButtonsFollowSelection();
    void storedCategoryKeptUntilListArrives();

private:
    WysiwygComponent *place(const QString &className);
    // The addresses the application's shop connection fetched.
    QStringList fetched() const { return mFetched; }
    static TrelmModulePrestaShop *productModule(WysiwygComponent *item)
    {
        return item ? qobject_cast<TrelmModulePrestaShop *>(item->module()) : nullptr;
    }
    // Paints the component once and returns the tool tip that painting left on the item.
    QString paintedToolTip(WysiwygComponent *item);
    // Waits until the products page took the shop's layouts and the
    // preview it asked for is shown.
    void settle(WysiwygComponent *item);

    ShopStubServer shop;
    QStringList mFetched;
    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    // Not owned: it comes from window, dangles once cleanup() has reset that, and is set again by
    // the next init().
    WysiwygTrelmaticView *view = nullptr;
    QString mWorkingFolder;
};

void tst_PrestaShopComponents::initTestCase()
{
    mWorkingFolder = QDir::currentPath();
    // The working directory belongs to the whole process, so the old one is kept and put back in
    // cleanupTestCase().
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY2(shop.start(), qPrintable(shop.errorString()));
}

void tst_PrestaShopComponents::cleanupTestCase()
{
    shop.stop();
    QDir::setCurrent(mWorkingFolder);
}

void tst_PrestaShopComponents::init()
{
    // Fixes the answer to whether there is a network, so that the previews do not depend on the
    // machine the tests run on.
    CustomWebPage::setNetworkAvailableOverride(true);
    mFetched.clear();
    site = std::make_unique<EditorSite>();
    QVERIFY(site->opened);
    site->project.staticFiles()->rebuild();
    PrestaShopSynchronizer *synchronizer = ShopConnection::synchronizerOf(&site->project);
    QVERIFY(synchronizer);
    synchronizer->setShopUrl(shop.shopUrl());
    // finished() comes when a reply is complete, failed ones included. An address is therefore
    // missing from mFetched while its request is still under way.
    connect(synchronizer->networkManager(), &QNetworkAccessManager::finished, this,
            [this](QNetworkReply *reply) { mFetched << reply->url().toString(); });
    window = std::make_unique<PageEditorWindow>(site->project);
    view = window->view();
    QVERIFY(window->show());
    QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));
}

void tst_PrestaShopComponents::cleanup()
{
    // The window was built on site->project, so it has to go before the site does.
    window.reset();
    site.reset();
    // An invalid variant takes the override back; false would instead leave the network reported
    // as down.
    CustomWebPage::setNetworkAvailableOverride(QVariant());
}

WysiwygComponent *tst_PrestaShopComponents::place(const QString &className)
{
    return window->place(className);
}

QString tst_PrestaShopComponents::paintedToolTip(WysiwygComponent *item)
{
    // The image only gives the painter something to draw on and is never looked at. The tool tip
    // is set as a side effect of painting, so it must be read afterwards.
    QImage image(item->componentData()->geometry.size, QImage::Format_ARGB32);
    QPainter painter(&image);
    item->module()->paintComponent(&painter);
    return item->toolTip();
}

// Stored side

void tst_PrestaShopComponents::settle(WysiwygComponent *item)
{
    // For product lists only: with another component the cast gives null and the next line would
    // dereference it.
    auto *list = dynamic_cast<TrelmDataPrestaShop *>(item->componentData());
    // A newly placed list has no layout name; it gets one when the shop's layouts have arrived,
    // which makes this the sign that the products page took them.
    QTRY_VERIFY_WITH_TIMEOUT(!list->layout_name.isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(item->module()->property("updatesEnabled").toBool(), 10000);
    // The first preview's two follow-ups (the shop's script and the second
    // page) are in too: the first of them to come switches the updates on,
    // and a late one would count among what a test fetches next.
    const auto followedUp = [this] {
        // Looks through everything recorded since mFetched was last cleared. Tests therefore clear
        // it after settle(), not before, or this would wait for requests that may already be over.
        return !mFetched.filter(QStringLiteral("/zu/wrapper/zuIntProduct.js")).isEmpty()
               && !mFetched.filter(QStringLiteral("pn=2")).isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(followedUp(), 10000);
}

void tst_PrestaShopComponents::selectionValue_data()
{
    QTest::addColumn<int>("filterType");
    QTest::addColumn<QString>("selection");
    QTest::newRow("hand-made list, in its order") << 0 << "12,7,31";
    QTest::newRow("category, products ignored") << 1 << "5";
    QTest::newRow("brand") << 2 << "9";
    QTest::newRow("tag: nothing") << 3 << "";
}

void tst_PrestaShopComponents::selectionValue()
{
    QFETCH(int, filterType);
    QFETCH(QString, selection);
    TrelmDataPrestaShop list;
    // The products, the category and the brand are all set, so that a wrong choice shows: type 0
    // must give 12,7,31 unsorted, type 1 gives 5, type 2 gives 9 and type 3 nothing.
    list.filter_type = filterType;
    list.products = QStringList{"12", "7", "31"};
    list.category_id = 5;
    list.brand_id = 9;
    QCOMPARE(list.selectionValue(), selection);
    const QUrlQuery query(QUrl(list.rendererUrl(QStringLiteral("en"), &site->project)));
    // Fully decoded, because the commas between the ids may be percent-encoded in the address.
    QCOMPARE(query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), selection);
    QCOMPARE(query.queryItemValue(QStringLiteral("service")), QStringLiteral("PrRenderer"));

    // Stored as one value with the ids joined by semicolons.
    TrelmDataPrestaShop back;
    back.fromXmlString(list.toXmlString(QStringLiteral("component"), true), QStringLiteral("component"));
    QCOMPARE(back.products, list.products);
}

void tst_PrestaShopComponents::productElement()
{
    TrelmDataPrestaShop list;
    // The 4 should appear as ps=4 in the element's own address, while the link inside asks for
    // ps=100.
    list.layout_products = 4;
    list.unid = QStringLiteral("u1");
    TrelmDataPrestaShop other;
    other.unid = QStringLiteral("u2");
    HTMLElementTemplateContext context(&site->project);
    context.setTranslationLanguage(QStringLiteral("fr"));
    const QString html = list.generateHtml(&context);
    QVERIFY2(html.startsWith(QStringLiteral("<div id=\"zu-presta-pru1\" style=\"")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("overflow:visible;display:none;\" data-zuurl=\"")));
    QVERIFY(html.contains(QStringLiteral("lang=fr")));
    // The escaped ampersand after the 4 keeps a value such as ps=40 from matching, and shows that
    // the address is escaped for its attribute.
    QVERIFY(html.contains(QStringLiteral("ps=4&amp;")));
    QVERIFY(html.contains(QStringLiteral("class=\"zu_contentslider\"><a href=\"")));
    const int link = html.indexOf(QStringLiteral("<a href="));
    // Searching from the link on leaves out the data-zuurl address before it, which rightly holds
    // ps=4.
    QVERIFY(html.indexOf(QStringLiteral("ps=100"), link) > link);
    QVERIFY(!html.mid(link).contains(QStringLiteral("ps=4")));
    QVERIFY(html.endsWith(QStringLiteral(
        "\"></a><div class=\"zu_wrapper\"><div class=\"zu_slider\"></div></div></div>")));
    // The id ends in the component's unid, so two lists on one page stay apart; the closing quote
    // makes the comparison cover the whole id.
    QVERIFY(!other.generateHtml(&context).contains(QStringLiteral("zu-presta-pru1\"")));
    // Without a context there is no language or project to build an address from; the result is an
    // empty string.
    QVERIFY(list.generateHtml(nullptr).isEmpty());
}

void tst_PrestaShopComponents::escapedLayout()
{
    TrelmDataPrestaShop list;
    list.layout_name = QStringLiteral("x\" onload=\"y");
    HTMLElementTemplateContext context(&site->project);
    const QString html = list.generateHtml(&context);
    // The raw quote must not survive, as it would end the attribute and turn the rest of the
    // layout name into an attribute of its own. Percent-encoding and an HTML entity are both
    // accepted below.
    QVERIFY(!html.contains(QStringLiteral("\" onload=\"")));
    QVERIFY(html.contains(QStringLiteral("x%22%20onload")) || html.contains(QStringLiteral("x&quot; onload")));
}

void tst_PrestaShopComponents::blockElement_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("styleEnd");
    QTest::addColumn<QString>("service");
    QTest::newRow("account") << "TrelmDataPrestaShopAccount" << "zu-presta-ac-"
                             << ";;display:none;" << "AcRenderer";
    // The cart differs from the other two by a z-index in its style, placed before the display
    // rule.
    QTest::newRow("cart") << "TrelmDataPrestaShopCart" << "zu-presta-ca-"
                          << ";;z-index:15000;display:none;" << "CaRenderer";
    QTest::newRow("currency") << "TrelmDataPrestaShopCurrency" << "zu-presta-cu-"
                              << ";;display:none;" << "CuRenderer";
}

void tst_PrestaShopComponents::blockElement()
{
    QFETCH(QString, className);
    QFETCH(QString, prefix);
    QFETCH(QString, styleEnd);
    QFETCH(QString, service);
    // Created by name, not by constructor, so this also checks that the class can be made that
    // way; if it can't, block is null and the next check stops the test.
    std::unique_ptr<XmlMapping> object = XmlMapping::createByClassName(className);
    auto *block = dynamic_cast<TrelmDataGeneric *>(object.get());
    QVERIFY(block);
    QCOMPARE(block->className(), className);
    // The size a data object starts with. Placing the component in the editor gives it another
    // one, for example 250 x 17 for the account, as blockSizes() checks.
    QCOMPARE(block->geometry.size, QSize(100, 30));
    block->unid = QStringLiteral("abc");
    HTMLElementTemplateContext context(&site->project);
    context.setTranslationLanguage(QStringLiteral("en"));
    const QString html = block->generateHtml(&context);
    // Anchored at both ends, so the output must be this one empty div and nothing else. The groups
    // catch the id, the style and the address.
    const QRegularExpression form(QStringLiteral("^<div id=\"([^\"]*)\" style=\"([^\"]*)\" "
                                                 "data-zuurl=\"([^\"]*)\"></div>$"));
    const QRegularExpressionMatch match = form.match(html);
    QVERIFY2(match.hasMatch(), qPrintable(html));
    QCOMPARE(match.captured(1), prefix + QStringLiteral("abc"));
    QVERIFY2(match.captured(2).endsWith(styleEnd), qPrintable(match.captured(2)));
    // For the cart in English this is the shop's address followed by /zu/?service=CaRenderer and
    // an escaped ampersand with lang=en.
    QCOMPARE(match.captured(3), shop.shopUrl() + QStringLiteral("/zu/?service=") + service
                                    + QStringLiteral("&amp;lang=en"));
    // Nothing but the shared record is stored, without a box style.
    const QString xml = block->toXmlString(QStringLiteral("component"), true);
    QVERIFY(!xml.contains(QStringLiteral("background")));
}

void tst_PrestaShopComponents::silentContextWritesNothing()
{
    TrelmDataPrestaShopCart cart;
    TrelmDataPrestaShop list;
    QTemporaryDir dir;
    GenerationRun run(&site->project, dir.path() + QStringLiteral("/out/"));
    // Both contexts share the run's global part and differ in whether output is enabled, so an
    // element that wrote past the switch would show up here.
    HTMLGenerationContext silent(&run.global, QStringLiteral("index.wpml"));
    silent.setOutputEnabled(false);
    cart.generateElement(&silent, 3);
    list.generateElement(&silent, 3);
    QVERIFY(silent.output().isEmpty());

    HTMLGenerationContext page(&run.global, QStringLiteral("index.wpml"));
    // The counterpart: the same call with output enabled does write the cart, so the empty result
    // above comes from the switch and not from the cart.
    cart.generateElement(&page, 3);
    QVERIFY(page.output().contains(QStringLiteral("zu-presta-ca-")));
    QVERIFY(!page.output().contains(QStringLiteral("ZU_")));
}

void tst_PrestaShopComponents::developmentPageReadsTheShopWrappersFirst()
{
    // A cart on the home page, published from the development layout.
    WebPageData *home = site->project.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(home);
    auto cart = std::make_unique<TrelmDataPrestaShopCart>();
    cart->geometry.size = QSize(200, 40);
    // The page takes over the cart; the local pointer is empty from here on.
    home->components().append(std::move(cart));
    home->markModified();
    QVERIFY(home->save());
    site->project.setShopInstallName(QStringLiteral("boutique"));
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/out/");
    setDevelopmentDataFolderForTesting(true);
    GenerationRun run(&site->project, folder);
    // The result is kept and checked after the switch is put back. A failing QVERIFY returns at
    // once and would leave the development layout on for the tests that follow.
    const bool generated = run.generate();
    setDevelopmentDataFolderForTesting(false);
    QVERIFY(generated);
    const QString document = TestFiles::readText(folder + QStringLiteral("index.html"));

    // First in the head, the shop's address before the wrappers that read
    // it; after the runtime they call, before the site's libraries.
    const int head = document.indexOf(QLatin1String("</head>"));
    // indexOf() gives -1 for a text that is missing. The checks below demand runtime > 0 and then
    // rising positions, so a missing piece fails them as well as a misplaced one.
    const int runtime = document.indexOf(QLatin1String("src=\"quillora_core.js"));
    const int address = document.indexOf(QLatin1String("var prestaBase = '"));
    const int wrappers =
        document.indexOf(QLatin1String("/zu/wrapper/zuFancyBox/jquery.zuFancyBox.css"));
    const int loader = document.indexOf(QLatin1String("/zu/wrapper/zuIntLoader.js"));
    const int libraries = document.indexOf(QLatin1String("src=\"jquery.mousewheel.js"));
    QVERIFY2(runtime > 0 && address > runtime, qPrintable(document));
    // Looks just behind the start of the assignment, so the install name has to be in the assigned
    // address and not merely somewhere on the page.
    QVERIFY(document.mid(address, 40).contains(QLatin1String("boutique")));
    QVERIFY(wrappers > address && loader > wrappers && libraries > loader && head > libraries);
    QCOMPARE(document.count(QLatin1String("var prestaBase")), 1);

    // Published from an installed program, the page names none of them.
    GenerationRun installed(&site->project, dir.path() + QStringLiteral("/installed/"));
    // The same project and cart, now with the switch off. The cart's element must still be there,
    // which shows that the missing wrappers are not due to an empty page.
    QVERIFY(installed.generate());
    const QString plain = TestFiles::readText(dir.path() + QStringLiteral("/installed/index.html"));
    QVERIFY(plain.contains(QLatin1String("zu-presta-ca-")));
    QVERIFY(!plain.contains(QLatin1String("prestaBase")));
    QVERIFY(!plain.contains(QLatin1String("/zu/wrapper/")));
}

void tst_PrestaShopComponents::copyKeepsEveryValue()
{
    TrelmDataPrestaShop list;
    list.filter_type = 2;
    list.category_id = 4;
    list.brand_id = 8;
    list.layout_name = QStringLiteral("layout3");
    list.layout_products = 12;
    // Not in ascending order, so a copy that sorted the ids would be noticed.
    list.products = QStringList{"3", "1"};
    list.crit_id_modif = QStringLiteral("m1");
    TrelmDataPrestaShop copy;
    // A null source is accepted: the call still returns the object itself, so it can be chained.
    QCOMPARE(copy.copyFrom(nullptr), &copy);
    copy.copyFrom(&list);
    TrelmDataPrestaShop dumped;
    dumped.fromXmlString(list.toXmlString(QStringLiteral("component"), true), QStringLiteral("component"));
    // The same values are expected from both ways of copying, directly and through the XML text,
    // so a field left out of either one fails here.
    for (const TrelmDataPrestaShop *other : {&copy, &dumped}) {
        QCOMPARE(other->filter_type, 2);
        QCOMPARE(other->category_id, 4);
        QCOMPARE(other->brand_id, 8);
        QCOMPARE(other->layout_name, QStringLiteral("layout3"));
        QCOMPARE(other->layout_products, 12);
        QCOMPARE(other->products, list.products);
        QCOMPARE(other->crit_id_modif, QStringLiteral("m1"));
    }
}

// Editor side

void tst_PrestaShopComponents::productPreviewFollowUps()
{
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShop"));
    // The first preview must be over before mFetched is cleared below; otherwise its late requests
    // would be taken for those of the reload.
    settle(item);
    TrelmModulePrestaShop *module = productModule(item);
    QVERIFY(module);
    // The size a placed product list gets; the overflow test uses it as its case with room enough.
    QCOMPARE(item->componentData()->geometry.size, QSize(550, 330));
    auto *list = dynamic_cast<TrelmDataPrestaShop *>(item->componentData());
    list->layout_name = QStringLiteral("layout2");
    list->products = QStringList{"1", "2"};
    mFetched.clear();
    module->reloadWebKitRenderer();
    QTRY_VERIFY_WITH_TIMEOUT(module->property("updatesEnabled").toBool(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(module->hasArrows(), 10000);
    QVERIFY(module->isScriptReady());
    // The arrows come with the second page; the shop's script may still be
    // on its way.
    QTRY_VERIFY_WITH_TIMEOUT(
        mFetched.contains(shop.shopUrl() + QStringLiteral("/zu/wrapper/zuIntProduct.js")), 10000);
    QStringList secondPages;
    for (const QString &address : fetched()) {
        if (address.contains(QLatin1String("pn=2"))
            && address.contains(QLatin1String("layout=layout2")))
            secondPages << address;
    }
    // One second page, of the list shown. A loaded machine may finish the
    // reload's load and the changed list's own rendering one after the
    // other, each asking for it once, and a late answer for the list shown
    // before the change may still come in: only the changed list counts.
    secondPages.removeDuplicates();
    QVERIFY2(secondPages.size() == 1, qPrintable(fetched().join(QLatin1Char('\n'))));
    QString first = secondPages.first();
    // The first and second page must be the same request but for the page number, so swapping pn=2
    // for pn=1 has to give an address that was fetched too.
    first.replace(QLatin1String("pn=2"), QLatin1String("pn=1"));
    QVERIFY(mFetched.contains(first));
    // The integration script ran in the preview, and the arrows were added.
    auto *page = module->findChild<QWebPage *>();
    QVERIFY(page);
    QTRY_COMPARE(page->mainFrame()->title(), QStringLiteral("product list ready"));
    // The site's look was defined before the shop's script applied it.
    QVERIFY(page->mainFrame()->evaluateJavaScript(QStringLiteral("lookSeen")).toBool());
    // Exactly one, so the arrows were neither left out nor added twice.
    QCOMPARE(page->mainFrame()->evaluateJavaScript(QStringLiteral("$('#bl').length")).toInt(), 1);
    // Layout 2 gets its spacing.
    QCOMPARE(page->mainFrame()
                 ->evaluateJavaScript(QStringLiteral(
                     "$('#zuProductLayout2 #featured-products_block_center li').css('padding-bottom')"))
                 .toString(),
             QStringLiteral("8px"));
    // Painting sets a tool tip when there is something to tell, such as a message from the shop; a
    // product list that rendered well leaves it empty.
    QVERIFY(paintedToolTip(item).isEmpty());
}

void tst_PrestaShopComponents::emptySecondPageHasNoArrows()
{
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShop"));
    settle(item);
    TrelmModulePrestaShop *module = productModule(item);
    auto *list = dynamic_cast<TrelmDataPrestaShop *>(item->componentData());
    // With a single product there is nothing left for a second page, which is still asked for but
    // comes back empty.
    list->products = QStringList{"1"};
    mFetched.clear();
    module->reloadWebKitRenderer();
    QTRY_VERIFY_WITH_TIMEOUT(module->property("updatesEnabled").toBool(), 10000);
    // hasArrows() is also false before the second page is in, so the check means something only
    // after the first page, the script and the second page have been answered.
    QTRY_VERIFY_WITH_TIMEOUT(mFetched.size() >= 3, 10000);
    // An address is recorded when its reply finishes; this gives the module time to deal with the
    // last one.
    QTest::qWait(100);
    QVERIFY(!module->hasArrows());
}

void tst_PrestaShopComponents::overflowBands_data()
{
    // The stand-in shop's product is 120 x 100 pixels.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bottomBand");
    QTest::addColumn<bool>("rightBand");
    QTest::newRow("room enough") << QSize(550, 330) << false << false;
    QTest::newRow("too low") << QSize(550, 80) << true << false;
    QTest::newRow("too narrow") << QSize(100, 330) << false << true;
    QTest::newRow("both") << QSize(100, 80) << true << true;
}

void tst_PrestaShopComponents::overflowBands()
{
    QFETCH(QSize, size);
    QFETCH(bool, bottomBand);
    QFETCH(bool, rightBand);
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShop"));
    settle(item);
    TrelmModulePrestaShop *module = productModule(item);
    QVERIFY(module);
    // The shop's script has arrived; it runs a moment later.
    QTRY_VERIFY_WITH_TIMEOUT(module->isScriptReady(), 10000);
    view->scene()->resizeComponent(item, size.width(), size.height());
    QCOMPARE(item->componentData()->geometry.size, size);
    // The new size may start another rendering, so both conditions are awaited again before
    // painting.
    QTRY_VERIFY_WITH_TIMEOUT(module->property("updatesEnabled").toBool() && module->isScriptReady(),
                             10000);

    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without the fill a stray red one could be taken for a
    // band.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        module->paintComponent(&painter);
    }
    const int w = size.width();
    const int h = size.height();
    // True only if count pixels in a row, from the starting point on, are pure red. Without a band
    // one other pixel is enough for false. Both points are copies, so the caller's values do not
    // move.
    const auto redRun = [&image](QPoint from, QPoint step, int count) {
        for (int i = 0; i < count; ++i, from += step) {
            if (image.pixel(from) != qRgb(255, 0, 0))
                return false;
        }
        return true;
    };
    // The bands' inner outlines: the top of the bottom band, 30 pixels
    // above the lower edge, and the left of the right band, 30 pixels from
    // the right edge.
    QCOMPARE(redRun(QPoint(w / 8, h - 30), QPoint(1, 0), w / 4), bottomBand);
    QCOMPARE(redRun(QPoint(w - 30, h / 8), QPoint(0, 1), h / 4), rightBand);
}

void tst_PrestaShopComponents::shopMessagePainted_data()
{
    // The stand-in shop answers these layout names with a message.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("shown");
    QTest::newRow("message 3: the shop's text") << "msg" << "Out of stock";
    QTest::newRow("message 18: the sentence about selecting products")
        << "msg18" << "You have to select one or more products for this shop to be visible.";
}

void tst_PrestaShopComponents::shopMessagePainted()
{
    QFETCH(QString, layout);
    QFETCH(QString, shown);
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShop"));
    settle(item);
    TrelmModulePrestaShop *module = productModule(item);
    QVERIFY(module);
    dynamic_cast<TrelmDataPrestaShop *>(item->componentData())->layout_name = layout;
    module->reloadWebKitRenderer();
    // The macro evaluates its expression anew on each try, so the component is painted again until
    // the shop's answer is in and the message reaches the tool tip.
    QTRY_COMPARE_WITH_TIMEOUT(paintedToolTip(item), shown, 10000);
}

void tst_PrestaShopComponents::siteLookReachesBlockPreview()
{
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShopCart"));
    QVERIFY(item);
    auto *page = item->module()->findChild<QWebPage *>();
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->mainFrame()->title(), QStringLiteral("block ready"), 10000);
    QVERIFY(page->mainFrame()->evaluateJavaScript(QStringLiteral("lookSeen")).toBool());
    // The site's own values, the cart's included.
    const QString script = PSStyleSynchronizedContainer::scriptText(&site->project, true);
    const QRegularExpression overlay(QStringLiteral("customFancyBox\\[ 'overlay' \\] = '([^']*)'"));
    const QString expected = overlay.match(script).captured(1);
    // Also guards the comparison below. Had the pattern not matched, expected would be empty, and
    // an undefined value in the page would be empty too and pass.
    QVERIFY(expected.startsWith(QLatin1String("rgba(")));
    QCOMPARE(page->mainFrame()
                 ->evaluateJavaScript(QStringLiteral("customFancyBox['overlay']"))
                 .toString(),
             expected);
    const QString cartArray = PSStyleSynchronizedContainer::arrayName(0);
    QVERIFY(script.contains(cartArray));
    // If the array were not defined, the script would fail and toInt() would give 0, so this
    // covers both a missing and an empty array.
    QVERIFY(page->mainFrame()
                ->evaluateJavaScript(QStringLiteral("Object.keys(%1).length").arg(cartArray))
                .toInt()
            > 0);
}

void tst_PrestaShopComponents::networkDownTellsInToolTip()
{
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShopCart"));
    QVERIFY(item);
    // Switched off after placing, so the component exists normally and has to notice the change
    // when it is painted. cleanup() takes the override back.
    CustomWebPage::setNetworkAvailableOverride(false);
    const QString tip = paintedToolTip(item);
    QVERIFY2(tip.startsWith(item->module()->componentName() + QStringLiteral(": ")), qPrintable(tip));
}

void tst_PrestaShopComponents::blockSizes_data()
{
    QTest::addColumn<QString>("className");
    // The three sizes are those right after placing, after asking for 300 x 60 and after asking
    // for 10 x 5.
    QTest::addColumn<QSize>("placed");
    QTest::addColumn<QSize>("afterGrowing");
    QTest::addColumn<QSize>("afterShrinking");
    QTest::newRow("account grows, never below its size")
        << "TrelmDataPrestaShopAccount" << QSize(250, 17) << QSize(300, 60) << QSize(250, 17);
    QTest::newRow("cart keeps its size")
        << "TrelmDataPrestaShopCart" << QSize(200, 40) << QSize(200, 40) << QSize(200, 40);
    QTest::newRow("currency keeps its size")
        << "TrelmDataPrestaShopCurrency" << QSize(92, 16) << QSize(92, 16) << QSize(92, 16);
}

void tst_PrestaShopComponents::blockSizes()
{
    QFETCH(QString, className);
    QFETCH(QSize, placed);
    QFETCH(QSize, afterGrowing);
    QFETCH(QSize, afterShrinking);
    WysiwygComponent *item = place(className);
    QVERIFY(item);
    QCOMPARE(item->componentData()->geometry.size, placed);
    view->scene()->resizeComponent(item, 300, 60);
    QCOMPARE(item->componentData()->geometry.size, afterGrowing);
    // The account goes back to 250 x 17, not to 10 x 5 and not to 300 x 60: its limit is the size
    // it was placed with, however large it has been since. The cart and the currency refuse both
    // requests.
    view->scene()->resizeComponent(item, 10, 5);
    QCOMPARE(item->componentData()->geometry.size, afterShrinking);
    QStringList offered;
    for (QWidget *sheet : view->inspector()->toolBar()->offeredWidgets())
        offered << QLatin1String(sheet->metaObject()->className());
    // The component's own page is offered first and the shared customization page second. value()
    // gives an empty string for a missing entry, so a short list fails the check instead of
    // crashing.
    QCOMPARE(offered.value(1), QStringLiteral("PrestaShopCustomizationInspector"));
    QVERIFY(offered.value(0).startsWith(QLatin1String("GeneralPrestaShop")));
}

void tst_PrestaShopComponents::accountLimitFollowsReopenedSize()
{
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShopAccount"));
    QVERIFY(item);
    view->scene()->resizeComponent(item, 300, 60);
    QString name = QStringLiteral("index.wpml");
    QVERIFY(site->project.savePage(name));
    // Opening another page and coming back makes the editor build the component again from the
    // saved page. item is not used after this; the new one is looked up in the scene.
    QVERIFY(site->project.openPage(QStringLiteral("other.wpml"), true));
    QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));

    WysiwygComponent *reopened = nullptr;
    for (QGraphicsItem *graphics : view->scene()->items()) {
        // The scene also holds items that are not components; for those the cast gives null.
        auto *candidate = dynamic_cast<WysiwygComponent *>(graphics);
        if (candidate && candidate->componentData()
            && candidate->componentData()->className() == QLatin1String("TrelmDataPrestaShopAccount"))
            reopened = candidate;
    }
    QVERIFY(reopened);
    QCOMPARE(reopened->componentData()->geometry.size, QSize(300, 60));
    // The enlarged size is the new lower limit.
    view->scene()->resizeComponent(reopened, 260, 20);
    QCOMPARE(reopened->componentData()->geometry.size, QSize(300, 60));
    view->scene()->resizeComponent(reopened, 320, 70);
    QCOMPARE(reopened->componentData()->geometry.size, QSize(320, 70));
}

void tst_PrestaShopComponents::twoSelectedOfferNoShopPage()
{
    WysiwygComponent *cart = place(QStringLiteral("TrelmDataPrestaShopCart"));
    WysiwygComponent *account = place(QStringLiteral("TrelmDataPrestaShopAccount"));
    QVERIFY(cart && account);
    // The page for a single kind of component can't serve a cart and an account together, so with
    // both selected just the customization page remains of the two.
    view->scene()->selectComponents({cart, account});
    QStringList offered;
    for (QWidget *sheet : view->inspector()->toolBar()->offeredWidgets())
        offered << QLatin1String(sheet->metaObject()->className());
    QVERIFY(offered.contains(QStringLiteral("PrestaShopCustomizationInspector")));
    for (const QString &name : offered)
        QVERIFY2(!name.startsWith(QLatin1String("GeneralPrestaShop")), qPrintable(name));
}

void tst_PrestaShopComponents::autoUpdaterOutlivesNothing()
{
    // Made without an item or a parent, so the test deletes it itself. The updater is its child
    // and already runs when the constructor returns.
    auto *module = new TrelmModulePrestaShopCart;
    auto *updater = module->findChild<ComponentAutoUpdater *>();
    QVERIFY(updater);
    QCOMPARE(updater->interval(), 5000);
    QVERIFY(updater->isActive());
    QPointer<ComponentAutoUpdater> guard(updater);
    // A tick without an item does nothing.
    QMetaObject::invokeMethod(updater, "_q_timeout");
    delete module;
    QVERIFY(guard.isNull());

    // A placed component deleted from the page: a tick before the item goes
    // is harmless, and the updater goes with the item.
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShopCart"));
    QVERIFY(item);
    QPointer<ComponentAutoUpdater> placed = item->module()->findChild<ComponentAutoUpdater *>();
    QVERIFY(placed);
    view->scene()->removeComponents({item->componentId()});
    QMetaObject::invokeMethod(placed, "_q_timeout");
    // Waits instead of checking once, as the item may be destroyed only when the event loop runs.
    QTRY_VERIFY(placed.isNull());
}

void tst_PrestaShopComponents::shopReloadRendersTheComponentsAgain_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("product list") << "TrelmDataPrestaShop";
    QTest::newRow("cart") << "TrelmDataPrestaShopCart";
    QTest::newRow("account") << "TrelmDataPrestaShopAccount";
    QTest::newRow("currency") << "TrelmDataPrestaShopCurrency";
}

// The synchroniser's call to reload reaches every shop component: each
// loads its preview from the shop again.
void tst_PrestaShopComponents::shopReloadRendersTheComponentsAgain()
{
    QFETCH(QString, className);
    WysiwygComponent *item = place(className);
    QVERIFY(item);
    WysiwygModuleGeneric *module = item->module();
    auto *page = module->findChild<QWebPage *>();
    QVERIFY(page);
    // Its first preview is in.
    QTRY_VERIFY_WITH_TIMEOUT(module->property("updatesEnabled").toBool(), 10000);
    // Loads that still follow the first preview can start and end here; the spy made next would
    // otherwise count them as the reload.
    QTest::qWait(300);
    QSignalSpy loads(page, &QWebPage::loadStarted);

    // Asked of the synchroniser and not of the module, so the test covers the way from the shop
    // connection to the component as well.
    ShopConnection::synchronizerOf(&site->project)->reloadComponents();
    QTRY_VERIFY_WITH_TIMEOUT(!loads.isEmpty(), 5000);
    // A started load is not enough: the module must also come back to its normal state when the
    // new preview is shown.
    QTRY_VERIFY_WITH_TIMEOUT(module->property("updatesEnabled").toBool(), 10000);
}

namespace {

// Finds a child widget by object name at any depth. An unknown name gives null, and callers use
// the result without checking it.
QWidget *child(QWidget *page, const char *name)
{
    return page->findChild<QWidget *>(QLatin1String(name));
}

} // namespace

void tst_PrestaShopComponents::filterTypeArrangesPage()
{
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShop"));
    QVERIFY(item);
    auto *page = qobject_cast<GeneralPrestaShopInspector *>(
        view->inspector()->sheetByClassName(QStringLiteral("GeneralPrestaShopInspector")));
    QVERIFY(page);
    QVERIFY(page->boundData());
    auto *filter = page->findChild<QComboBox *>(QStringLiteral("cbFilterType"));
    filter->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which QComboBox keeps for choices made by the
    // user, so the test emits it to act as one.
    emit filter->activated(1);
    // isHidden() tells whether this widget itself was hidden, so the answer does not depend on
    // whether the page around it is on screen.
    QVERIFY(child(page, "gbProducts")->isHidden());
    QVERIFY(!child(page, "wCategory")->isHidden());
    QVERIFY(!child(page, "wFake")->isHidden());
    // Awaited, because the choice may reach the stored data later than it changes the page.
    QTRY_COMPARE(dynamic_cast<TrelmDataPrestaShop *>(item->componentData())->filter_type, 1);
    // No activated() this time: the arrangement must follow the index alone, also when code
    // changes it.
    filter->setCurrentIndex(0);
    QVERIFY(!child(page, "gbProducts")->isHidden());
    QVERIFY(child(page, "wCategory")->isHidden());
}

void tst_PrestaShopComponents::moveButtonsFollowSelection()
{
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShop"));
    settle(item);
    auto *page = qobject_cast<GeneralPrestaShopInspector *>(
        view->inspector()->sheetByClassName(QStringLiteral("GeneralPrestaShopInspector")));
    QVERIFY(page);
    PrestaShopProductModel *model = page->productModel();
    model->setProducts(PrestaShopProductModel::fromStringList({"1", "2", "3"}));
    auto *list = page->findChild<QListView *>(QStringLiteral("lvProducts"));
    QWidget *up = child(page, "sbItemUp");
    QWidget *down = child(page, "sbItemDown");
    QWidget *remove = child(page, "sbItemRemove");
    // The first row has nothing above it and the last one, selected next, nothing below, so one
    // move button is off in each case.
    list->selectionModel()->select(model->index(0, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
    QVERIFY(remove->isEnabled());
    list->selectionModel()->select(model->index(2, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(up->isEnabled());
    QVERIFY(!down->isEnabled());

    // Removing is one undoable change of the stored list.
    auto *stored = dynamic_cast<TrelmDataPrestaShop *>(item->componentData());
    // The Delete sequence only counts while the list has the focus.
    QVERIFY(!page->processShortcut(QKeySequence(QKeySequence::Delete)));
    // The last row is still selected, so product 3 goes and 1 and 2 stay.
    QMetaObject::invokeMethod(page, "on_sbItemRemove_clicked");
    QTRY_COMPARE(stored->products, QStringList({"1", "2"}));
    view->scene()->undoStack()->undo();
    // Asks just that the stored list is no longer 1, 2. The three products were put straight into
    // the model, so the list to go back to need not be 1, 2, 3.
    QTRY_VERIFY(stored->products != QStringList({"1", "2"}));

    // With the focus in the list, Select All then Delete empty it.
    model->setProducts(PrestaShopProductModel::fromStringList({"1", "2", "3"}));
    // The inspector is a window of its own.
    QApplication::setActiveWindow(list->window());
    // A widget has the keyboard focus only while its window is active, so activation must be
    // complete before setFocus() can take effect.
    QVERIFY(QTest::qWaitForWindowActive(list->window()));
    QVERIFY(list->isVisible());
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QVERIFY(page->processShortcut(QKeySequence(QKeySequence::SelectAll)));
    QCOMPARE(list->selectionModel()->selectedIndexes().size(), 3);
    QVERIFY(page->processShortcut(QKeySequence(QKeySequence::Delete)));
    // The model and the stored list are checked apart, since the change reaches the component's
    // data through an edit of its own.
    QTRY_COMPARE(model->rowCount(), 0);
    QTRY_VERIFY(stored->products.isEmpty());
}

void tst_PrestaShopComponents::storedCategoryKeptUntilListArrives()
{
    WysiwygComponent *item = place(QStringLiteral("TrelmDataPrestaShop"));
    QVERIFY(item);
    auto *page = qobject_cast<GeneralPrestaShopInspector *>(
        view->inspector()->sheetByClassName(QStringLiteral("GeneralPrestaShopInspector")));
    QVERIFY(page && page->boundData());
    // The edited component filters by category 4; the shop's list has not
    // come yet, so only the placeholder is held.
    TrelmDataPrestaShop *edited = page->boundData();
    edited->filter_type = 1;
    edited->category_id = 4;
    PrestaShopSynchronizer *synchronizer = ShopConnection::synchronizerOf(&site->project);
    // Makes sure the case is the intended one: had the real list already come, the signal below
    // would prove nothing.
    QCOMPARE(synchronizer->categories(page->language()).size(), 1);
    // Sent by hand while just the placeholder is held. Its id is -1, and a page that took over the
    // combo box's value now would lose category 4.
    emit synchronizer->categoriesReceived(page->language());
    QCOMPARE(edited->category_id, 4);

    auto *box = page->findChild<QComboBox *>(QStringLiteral("cbCategory"));
    // More than one row means that the shop's real list has replaced the placeholder.
    QTRY_VERIFY_WITH_TIMEOUT(box->count() > 1, 10000);
    // With the list there, the box must move to the row of the stored category by itself, and
    // filling it must not write another id into the data.
    QCOMPARE(box->currentData().toInt(), 4);
    QCOMPARE(edited->category_id, 4);
}

QUILLORA_TEST_MAIN(tst_PrestaShopComponents)
#include "tst_prestashopcomponents.moc"
