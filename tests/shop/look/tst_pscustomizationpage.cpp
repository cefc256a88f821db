/*
 * Exercises the four customization pages one at a time, without the dialog, against an open site
 * and a stub shop. After initialize() has bound a page to a component and a project, its preview
 * loads the shop's renderer, requests a wrapper script and is styled through a handler function;
 * tests of a live preview wait for that state before they go on. They then use signals, finished
 * network requests and the stub's request log to tell a restyling in place from a reload. Each
 * test starts with a new site and an empty log.
 */
#include "shop/look/previewfixture.h"

#include "shop/look/pscustomizationpageaccount.h"
#include "shop/look/pscustomizationpagecart.h"
#include "shop/look/pscustomizationpagecurrency.h"
#include "shop/look/pscustomizationpageproduct.h"

#include "model/resources/librariesresource.h"
#include "shop/look/shoplook.h"
#include "testpaths.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>

#include <memory>

using namespace PreviewFixture;

namespace {

// Returns the page that belongs to the component number; a number other than 0, 1 or 2 gives the
// product page. The page is not yet bound to a project: the caller does that with initialize().
std::unique_ptr<PSCustomizationPage> makePage(int component)
{
    switch (component) {
    case 0:
        return std::make_unique<PSCustomizationPageCart>();
    case 1:
        return std::make_unique<PSCustomizationPageAccount>();
    case 2:
        return std::make_unique<PSCustomizationPageCurrency>();
    default:
        return std::make_unique<PSCustomizationPageProduct>();
    }
}

QWebView *customizationPreviewOf(QWidget *page)
{
    return page->findChild<QWebView *>(QStringLiteral("wvPreview"));
}

} // namespace

class tst_PSCustomizationPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form_data();
    void form();
    void previewOfEachPage_data();
    void previewOfEachPage();
    void editsRestyleWithoutReload();
    void layoutChangeReloadsOnceAndKeepsValues();
    void unknownLayoutTakesTheFirst();
    void failedLoadKeepsThePainting();
    void addressOutsideTheApiRequestsNoWrapper();
    void withoutShopThePageStillEdits();

private:
    ShopStubServer mShop;
    std::unique_ptr<OpenSite> mSite;
};

void tst_PSCustomizationPage::initTestCase()
{
    QVERIFY2(mShop.start(), qPrintable(mShop.errorString()));
    // The installation data lies beside the program, as "datas/".
    QVERIFY(QDir::setCurrent(QDir(QString::fromUtf8(TestPaths::DatasDir)).absoluteFilePath(QStringLiteral(".."))));
}

void tst_PSCustomizationPage::init()
{
    mSite = std::make_unique<OpenSite>();
    QVERIFY(mSite->opened);
    // As the application does when it opens a site: the library files,
    // jQuery among them.
    mSite->project.staticFiles()->rebuild();
    QVERIFY(connectShop(mShop));
    // Connecting the shop may itself send requests, so the log is emptied last and a test finds
    // only what its own page asked for.
    mShop.clearRequests();
}

void tst_PSCustomizationPage::cleanup()
{
    mSite.reset();
}

void tst_PSCustomizationPage::form_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("treeWidth");
    QTest::newRow("cart") << 0 << "PSCustomizationPageCart" << 330;
    QTest::newRow("account") << 1 << "PSCustomizationPageAccount" << 280;
    QTest::newRow("currency") << 2 << "PSCustomizationPageCurrency" << 280;
    QTest::newRow("product") << 3 << "PSCustomizationPageProduct" << 330;
}

void tst_PSCustomizationPage::form()
{
    QFETCH(int, component);
    QFETCH(QString, name);
    QFETCH(int, treeWidth);
    std::unique_ptr<PSCustomizationPage> page = makePage(component);
    page->initialize(component, &mSite->project);
    QCOMPARE(page->objectName(), name);
    QTreeView *tree = page->propertiesView();
    QCOMPARE(tree->objectName(), QStringLiteral("tvProperties"));
    QCOMPARE(tree->minimumWidth(), treeWidth);
    // The user can neither fold nor unfold a group, so the page has to expand them itself; the
    // first group is checked below.
    QVERIFY(!tree->expandsOnDoubleClick());
    QVERIFY(!tree->itemsExpandable());
    QCOMPARE(tree->editTriggers(), QAbstractItemView::AllEditTriggers);
    QCOMPARE(tree->header()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(tree->model()->rowCount() > 0);
    QVERIFY(tree->isExpanded(tree->model()->index(0, 0)));
    QCOMPARE(page->findChild<QPushButton *>(QStringLiteral("pbRestore"))->text(),
             QStringLiteral("Restore Defaults"));
    // The preview is only for looking at: clicks pass through it, so a link in the shop's page
    // cannot lead it elsewhere.
    QVERIFY(customizationPreviewOf(page.get())->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto *splitter = page->findChild<QSplitter *>(QStringLiteral("splitter"));
    QCOMPARE(splitter->widget(0)->objectName(), QStringLiteral("gbPreview"));
    // Colours of the site's record are edited without alpha.
    const QModelIndex firstColour = [&] {
        for (int p = 0; p < page->model()->rowCount(page->model()->index(0, 0)); ++p) {
            const QModelIndex value = page->model()->index(p, 1, page->model()->index(0, 0));
            if (page->model()->indexProperty(value)->type() == PSExposableProperty::TypeColor)
                return value;
        }
        // Without a colour in the first group the index is invalid, and the check that follows
        // stops the test.
        return QModelIndex();
    }();
    QVERIFY(firstColour.isValid());
    QCOMPARE(page->model()->indexProperty(firstColour)->editorOption(), QVariant(false));
}

void tst_PSCustomizationPage::previewOfEachPage_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("wrapper");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("check");
    // Each check expression gives one string to compare: for the cart, display, top and left are
    // joined with spaces to block 47px 5px.
    QTest::newRow("cart") << 0 << "CaRenderer" << "zuIntOrac.js" << "oracHandler"
                          << "$('#cart_block').css('display') + ' ' + $('#cart_block').css('top')"
                             " + ' ' + $('#cart_block').css('left')";
    // The attribute selector counts every element with this id, while #zuAccount alone would find
    // just the first. Two are expected, and the one directly under the body sits at 50px.
    QTest::newRow("account") << 1 << "AcRenderer" << "zuIntOrac.js" << "oracHandler"
                             << "$('[id=zuAccount]').length + ' ' + $('body > #zuAccount').css('top')"
                                " + ' ' + $('#header_user_info .logout').length"
                                " + ' ' + $('#header_user_info .login').length";
    QTest::newRow("currency") << 2 << "CuRenderer" << "zuIntOrac.js" << "oracHandler"
                              << "$('body').css('margin-top')";
    QTest::newRow("product") << 3 << "PrRenderer" << "zuIntProduct.js" << "productHandler"
                             << "$('#zuProductLayout1 li').length + ' ' + $('li').css('padding-bottom')";
}

void tst_PSCustomizationPage::previewOfEachPage()
{
    QFETCH(int, component);
    QFETCH(QString, service);
    QFETCH(QString, wrapper);
    QFETCH(QString, handler);
    QFETCH(QString, check);
    static const QStringList Expected{"block 47px 5px", "2 50px 1 1", "5px", "2 0px"};

    // Has to exist before initialize(), or the first requests could finish without being counted.
    FinishedUrls finished(PrestaShopSynchronizer::current()->networkManager());
    std::unique_ptr<PSCustomizationPage> page = makePage(component);
    page->initialize(component, &mSite->project);
    QWebView *view = customizationPreviewOf(page.get());
    QTRY_VERIFY_WITH_TIMEOUT(isStyled(view, handler), 10000);
    QCOMPARE(evaluate(view, check).toString(), Expected.at(component));

    // One load of the renderer, one wrapper request at the one-slash address.
    QCOMPARE(finished.count(QStringLiteral("service=") + service), 1);
    QCOMPARE(finished.count(QStringLiteral("/wrapper/")), 1);
    const QList<QJsonObject> loads = requestsFor(mShop, QString(), service);
    QVERIFY(!loads.isEmpty());
    const QList<QJsonObject> wrappers = requestsFor(mShop, wrapper);
    QVERIFY(!wrappers.isEmpty());
    // The whole path is compared, so a doubled slash between the shop's address and zu/wrapper/
    // fails here.
    for (const QJsonObject &request : wrappers)
        QCOMPARE(request.value(QStringLiteral("path")).toString(),
                 shopPath() + QStringLiteral("/zu/wrapper/") + wrapper);
    // Only the product renderer's query is checked: it asks for layout1, the first layout, when
    // none has been chosen.
    if (component == 3) {
        const QJsonObject asked = loads.first().value(QStringLiteral("get")).toObject();
        QCOMPARE(asked.value(QStringLiteral("layout")).toString(), QStringLiteral("layout1"));
        QCOMPARE(asked.value(QStringLiteral("q")).toString(), QStringLiteral("1,2,3,4,5"));
        QCOMPARE(asked.value(QStringLiteral("ps")).toString(), QStringLiteral("2"));
        QCOMPARE(asked.value(QStringLiteral("filter")).toString(), QStringLiteral("list"));
    }
}

void tst_PSCustomizationPage::editsRestyleWithoutReload()
{
    PSCustomizationPageCart page;
    page.initialize(0, &mSite->project);
    QWebView *view = customizationPreviewOf(&page);
    QTRY_VERIFY_WITH_TIMEOUT(isStyled(view, QStringLiteral("oracHandler")), 10000);
    // Spy, request counter and handler counter are set up after the first styling, so each starts
    // at zero and sees only what the edits cause.
    QSignalSpy loads(view, &QWebView::loadStarted);
    FinishedUrls finished(PrestaShopSynchronizer::current()->networkManager());
    countCustomCalls(view, QStringLiteral("oracHandler"));

    const QModelIndex background
        = valueIndex(page.model(), QStringLiteral("general"), QStringLiteral("backgroundColor"));
    QVERIFY(background.isValid());
    const QList<QColor> edits{QColor(255, 0, 0), QColor(0, 128, 0), QColor(10, 20, 30)};
    for (int i = 0; i < edits.size(); ++i) {
        QVERIFY(page.model()->setData(background, edits.at(i), Qt::EditRole));
        // Read straight after setData() with no waiting, so the restyling has to be complete when
        // that call returns. The second edit, for example, expects two handler calls and rgb(0,
        // 128, 0).
        QCOMPARE(customCalls(view), i + 1);
        QCOMPARE(computed(view, QStringLiteral("#cart_block"), QStringLiteral("background-color")),
                 QStringLiteral("rgb(%1, %2, %3)")
                     .arg(edits.at(i).red())
                     .arg(edits.at(i).green())
                     .arg(edits.at(i).blue()));
    }
    QCOMPARE(loads.count(), 0);
    QCOMPARE(finished.count(QStringLiteral("service=CaRenderer")), 0);
    // The site's record is not touched before the dialog applies the page.
    QVERIFY(ShopLook::styleProperties(&mSite->project, 0)->value(QStringLiteral("general"))
                .value(QStringLiteral("backgroundColor"))
                .value()
            != QVariant(QColor(10, 20, 30)));
}

void tst_PSCustomizationPage::layoutChangeReloadsOnceAndKeepsValues()
{
    PSCustomizationPageProduct page;
    page.initialize(3, &mSite->project);
    QWebView *view = customizationPreviewOf(&page);
    QTRY_VERIFY_WITH_TIMEOUT(isStyled(view, QStringLiteral("productHandler")), 10000);
    const QModelIndex background
        = valueIndex(page.model(), QStringLiteral("general"), QStringLiteral("backgroundColor"));
    QVERIFY(page.model()->setData(background, QColor(0, 0, 255), Qt::EditRole));
    mShop.clearRequests();

    QSignalSpy loads(view, &QWebView::loadStarted);
    FinishedUrls finished(PrestaShopSynchronizer::current()->networkManager());
    page.setCurrentLayout(QStringLiteral("layout3"));
    QCOMPARE(page.currentLayout(), QStringLiteral("layout3"));
    // The old document was already styled, so isStyled() alone could be true before the new one
    // arrives; the finished wrapper request shows that the reload has come through.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count(QStringLiteral("zuIntProduct.js")) == 1
                                 && isStyled(view, QStringLiteral("productHandler")),
                             10000);
    QCOMPARE(loads.count(), 1);
    QCOMPARE(finished.count(QStringLiteral("service=PrRenderer")), 1);
    QVERIFY(finished.urls.first().endsWith(QStringLiteral("layout=layout3")));
    QVERIFY(view->url().toString().endsWith(QStringLiteral("layout=layout3")));
    // The layout's own statement ran, not the other layout's.
    QCOMPARE(computed(view, QStringLiteral("#zuProductLayout3 li"), QStringLiteral("padding-bottom")),
             QStringLiteral("8px"));
    // The same index is still used after the switch: changing the layout must not rebuild the
    // model, and the blue must show up on the new page as well.
    QCOMPARE(background.data(Qt::EditRole).value<QColor>(), QColor(0, 0, 255));
    QCOMPARE(computed(view, QStringLiteral("#zuProductLayout3 li"),
                      QStringLiteral("background-color")),
             QStringLiteral("rgb(0, 0, 255)"));

    // The same layout again loads nothing.
    page.setCurrentLayout(QStringLiteral("layout3"));
    // There is no signal for a load that does not happen, so the test gives one time to start
    // before counting again.
    QTest::qWait(50);
    QCOMPARE(loads.count(), 1);
}

void tst_PSCustomizationPage::unknownLayoutTakesTheFirst()
{
    PSCustomizationPageProduct page;
    page.initialize(3, &mSite->project);
    auto *layouts = page.findChild<QComboBox *>(QStringLiteral("cbLayouts"));
    QCOMPARE(layouts->count(), 3);
    QCOMPARE(layouts->itemData(0).toString(), QStringLiteral("layout1"));
    // Moves to index 1 first, so that the fall back to index 0 is a visible change.
    page.setCurrentLayout(QStringLiteral("layout2"));
    QCOMPARE(layouts->currentIndex(), 1);
    // The lookup is case-sensitive: Layout2 is not layout2 and selects the first entry.
    page.setCurrentLayout(QStringLiteral("Layout2"));
    QCOMPARE(layouts->currentIndex(), 0);
    page.setCurrentLayout(QStringLiteral("nothing"));
    QCOMPARE(page.currentLayout(), QStringLiteral("layout1"));
}

void tst_PSCustomizationPage::failedLoadKeepsThePainting()
{
    PSCustomizationPageCart page;
    page.initialize(0, &mSite->project);
    QWebView *view = customizationPreviewOf(&page);
    QTRY_VERIFY_WITH_TIMEOUT(isStyled(view, QStringLiteral("oracHandler")), 10000);
    mShop.clearRequests();

    QSignalSpy finished(view, &QWebView::loadFinished);
    // Nothing listens on port 1.
    view->setUrl(QUrl(QStringLiteral("http://127.0.0.1:1/zu/?service=CaRenderer")));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toBool(), false);
    // Leaves time for a late wrapper request, which would show up in the shop's log.
    QTest::qWait(100);
    // With updates off Qt sends the view no paint events, so the failed page does not appear in
    // it.
    QVERIFY(!view->updatesEnabled());
    QVERIFY(requestsFor(mShop, QStringLiteral(".js")).isEmpty());
}

void tst_PSCustomizationPage::addressOutsideTheApiRequestsNoWrapper()
{
    PSCustomizationPageCart page;
    page.initialize(0, &mSite->project);
    QWebView *view = customizationPreviewOf(&page);
    QTRY_VERIFY_WITH_TIMEOUT(isStyled(view, QStringLiteral("oracHandler")), 10000);
    mShop.clearRequests();

    QSignalSpy finished(view, &QWebView::loadFinished);
    // Must come before the load that causes it. Qt Test fails the test if an announced message
    // never appears, so this line also checks the warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no shop renderer at")));
    view->setUrl(mShop.url(QStringLiteral("/page.html")));
    QVERIFY(finished.wait(10000));
    // Unlike the refused connection in the test before, this load succeeds; it is the address
    // outside the renderer that keeps the wrapper from being requested and the view from painting.
    QVERIFY(finished.first().first().toBool());
    QTest::qWait(100);
    QVERIFY(!view->updatesEnabled());
    QVERIFY(requestsFor(mShop, QStringLiteral(".js")).isEmpty());
}

void tst_PSCustomizationPage::withoutShopThePageStillEdits()
{
    // With no current project there is no synchronizer, so this has to happen before the page is
    // built. The site itself stays alive in mSite and is handed to the page directly.
    WebProject::setCurrent(nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No PrestaShopSynchronizer")));
    PSCustomizationPageCart page;
    page.initialize(0, &mSite->project);
    QVERIFY(customizationPreviewOf(&page)->url().isEmpty());
    const QModelIndex background
        = valueIndex(page.model(), QStringLiteral("general"), QStringLiteral("backgroundColor"));
    QVERIFY(page.model()->setData(background, QColor(1, 2, 3), Qt::EditRole));
    // Editing and applying need only the model and the project passed in, so both work with an
    // empty preview.
    page.applyTo(0, &mSite->project);
    QCOMPARE(ShopLook::styleProperties(&mSite->project, 0)->value(QStringLiteral("general"))
                 .value(QStringLiteral("backgroundColor"))
                 .value()
                 .value<QColor>(),
             QColor(1, 2, 3));
    QVERIFY(requestsFor(mShop, QStringLiteral(".js")).isEmpty());
}

QUILLORA_TEST_MAIN(tst_PSCustomizationPage)
#include "tst_pscustomizationpage.moc"
