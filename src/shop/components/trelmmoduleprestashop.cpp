/*
 * Shows the shop's own product list in the editor and marks where it does not fit. A reload sends
 * the off-screen page to the renderer address; once loaded, onLoadFinished() puts jQuery in and
 * requests the integration script and the list's second page. Both answers reach replyFinished(),
 * which runs the script or decides on the arrows. mScriptReady, mArrowsAdded and the updates
 * property carry the progress of these asynchronous steps over to paintComponent().
 */
#include "shop/components/trelmmoduleprestashop.h"

#include "editor/framework/wysiwygcomponent.h"
#include "model/site/webproject.h"
#include "shop/components/componentautoupdater.h"
#include "editor/framework/customwebpage.h"
#include "shop/components/prestashoppreview.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/shopconnection.h"
#include "shop/components/trelmdataprestashop.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QUrlQuery>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

namespace {

// The placeholder kind handed to paintStatus(); the account and cart blocks use 1 and 2.
const int ProductListKind = 0;

} // namespace

TrelmModulePrestaShop::TrelmModulePrestaShop()
    : mAutoUpdater(new ComponentAutoUpdater(this))
{
    // The viewport is exactly the component.
    mRendererMargin = 0;
}

TrelmModulePrestaShop::~TrelmModulePrestaShop() = default;

TrelmDataPrestaShop *TrelmModulePrestaShop::productData() const
{
    return dynamic_cast<TrelmDataPrestaShop *>(componentData());
}

// Only a newly placed list gets 550 x 330; a stored one keeps its size. The renderer has to be set
// up before the reload and the two page connections, which all use it. The unique connection keeps
// a repeated call from making the same shop trigger two reloads.
void TrelmModulePrestaShop::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    if (isNew) {
        if (TrelmDataGeneric *component = componentData())
            component->setSize(QSize(550, 330));
    }
    if (WysiwygComponent *component = item())
        component->setMinimumSize(QSize(30, 30));
    initializingOwnWebKitRenderer();
    mRendererMargin = 0;
    reloadWebKitRenderer();
    // The shop says when its components must render again.
    if (PrestaShopSynchronizer *shop = ShopConnection::synchronizerOf(WebProject::current()))
        connect(shop, &PrestaShopSynchronizer::componentsReloadRequested, this,
                &TrelmModulePrestaShop::reloadWebKitRenderer, Qt::UniqueConnection);
    connect(mWebKitRenderer.data(), &QWebPage::loadStarted, this,
            &TrelmModulePrestaShop::onLoadStarted);
    connect(mWebKitRenderer.data(), &QWebPage::loadFinished, this,
            &TrelmModulePrestaShop::onLoadFinished);
}

void TrelmModulePrestaShop::reloadWebKitRenderer()
{
    // Both flags are cleared before the early return, so painting stops running scripts and
    // centring arrows that belonged to the previous page.
    mScriptReady = false;
    mArrowsAdded = false;
    WebProject *project = WebProject::currentIfOpen();
    const TrelmDataPrestaShop *component = productData();
    if (!project || !mWebKitRenderer || !component)
        return;
    updateGeometryWekitRenderer();
    setWebKitRendering(true);
    const QString address = component->rendererUrl(currentLangCodeOrDefault(), project);
    mWebKitRenderer->mainFrame()->setUrl(QUrl(address));
}

// Holds back the overflow marks while a page loads; replyFinished() sets the property to true
// again.
void TrelmModulePrestaShop::onLoadStarted()
{
    setProperty(PrestaShopPreview::UpdatesEnabledProperty, false);
}

// Without a renderer the result is an invalid QVariant, whose toInt() is 0. The overflow tests
// then compare 0 with 0 and report that everything fits.
QVariant TrelmModulePrestaShop::evaluate(const QString &script)
{
    return mWebKitRenderer ? mWebKitRenderer->mainFrame()->evaluateJavaScript(script) : QVariant();
}

void TrelmModulePrestaShop::onLoadFinished(bool ok)
{
    if (!ok || !WebProject::currentIfOpen() || !mWebKitRenderer)
        return;
    QWebFrame *frame = mWebKitRenderer->mainFrame();
    if (!PrestaShopPreview::putJQueryIn(frame))
        return;
    // This flag means that jQuery is in the page, not that the integration script has arrived:
    // that one is only requested below.
    mScriptReady = true;

    const QUrl loaded = frame->url();
    const QString address = loaded.toString();
    if (address.contains(QLatin1String("layout2")))
        evaluate(QStringLiteral(
            "$('#zuProductLayout2 #featured-products_block_center li').css('padding-bottom', '8px')"));
    if (address.contains(QLatin1String("layout3")))
        evaluate(QStringLiteral(
            "$('#zuProductLayout3 #featured-products_block_center li').css('padding-bottom', '8px')"));

    QNetworkAccessManager *network = mWebKitRenderer->networkAccessManager();
    const QUrl script(PrestaShopSynchronizer::wrapperScriptUrl(loaded.toString(), QStringLiteral("zuIntProduct.js")));
    QNetworkReply *scriptReply = network->get(QNetworkRequest(script));
    connect(scriptReply, &QNetworkReply::finished, this, &TrelmModulePrestaShop::replyFinished);

    // Asks for the page after the shown one, "pn=1" becoming "pn=2", just to learn whether the
    // list goes on.
    QString secondPage = address;
    secondPage.replace(QLatin1String("pn=1"), QLatin1String("pn=2"));
    QNetworkReply *pageReply = network->get(QNetworkRequest(QUrl(secondPage)));
    connect(pageReply, &QNetworkReply::finished, this, &TrelmModulePrestaShop::replyFinished);
}

// The two requests may finish in either order, so each reply is told apart by its own address: the
// second product page has "PrRenderer" as its service, and anything else is taken as the script. A
// direct call has no sender and does nothing.
void TrelmModulePrestaShop::replyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QString body = PrestaShopPreview::textUpToZero(reply->readAll());
    if (QUrlQuery(reply->url()).queryItemValue(QStringLiteral("service"))
        == QLatin1String("PrRenderer")) {
        // The page is parsed asynchronously: the arrows wait for its load.
        auto *secondPage = new QWebPage;
        // Connected before setHtml() so that the end of the load cannot be missed. With this as
        // the context object, the lambda is not called once the module is gone.
        connect(secondPage, &QWebPage::loadFinished, this, [this, secondPage]() {
            const QWebElement list = secondPage->mainFrame()->findFirstElement(
                QStringLiteral("div[id^=zuProductLayout]"));
            // A list element with no child means there is no second page. mScriptReady is tested
            // again because a reload may have cleared it meanwhile, and adding the arrows needs
            // jQuery.
            if (!list.isNull() && !list.firstChild().isNull() && mScriptReady)
                addSliderArrows();
            // Deleted later, since this code runs inside a signal of that very page.
            secondPage->deleteLater();
        });
        secondPage->mainFrame()->setHtml(body, QUrl());
    } else {
        if (!WebProject::currentIfOpen()) {
            reply->deleteLater();
            return;
        }
        // The ";\n" keeps an unfinished last statement of the fetched script from running into the
        // style script. The custom() call comes last because productHandler has to exist by then.
        evaluate(body + QStringLiteral(";\n") + PrestaShopPreview::styleScript()
                 + QStringLiteral("productHandler.custom();"));
    }
    reply->deleteLater();
    setProperty(PrestaShopPreview::UpdatesEnabledProperty, true);
}

void TrelmModulePrestaShop::addSliderArrows()
{
    const PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return;
    mArrowsAdded = true;
    const QString base = synchronizer->shopUrl();
    // The markup is placed inside a single-quoted JavaScript string below, so its attributes have
    // to use double quotes.
    const QString markup =
        QStringLiteral("<img id=\"bl\" src=\"%1\" style=\"margin-right: 30px;margin-top: 2px;\"/>"
                       "<img id=\"br\" src=\"%2\" style=\"margin-top: 2px;\"/>")
            .arg(base + QStringLiteral("/zu/wrapper/zuSlider/cs_leftImg.png"),
                 base + QStringLiteral("/zu/wrapper/zuSlider/cs_rightImg.png"));
    evaluate(QStringLiteral("$('body').append('%1');").arg(markup));
    centerSliderArrows();
}

// Works out the left arrow's margin from half the list width: 601 pixels give 300.5, cut to 300,
// less 45 makes 255px.
void TrelmModulePrestaShop::centerSliderArrows()
{
    evaluate(QStringLiteral("$('#bl').css('margin-left', "
                            "parseInt($('[id^=zuProductLayout] ul').width()/2)-45+'px');"));
}

// Compares the viewport with the first product including its margins: 180 against 200 overflows,
// 200 against 200 does not.
bool TrelmModulePrestaShop::overflowsHorizontally()
{
    const int window = evaluate(QStringLiteral("$(window).width();")).toInt();
    const int item = evaluate(QStringLiteral(
                                  "$('[id^=zuProductLayout] ul li').first().outerWidth(true);"))
                         .toInt();
    return window < item;
}

bool TrelmModulePrestaShop::overflowsVertically()
{
    const int window = evaluate(QStringLiteral("$(window).height();")).toInt();
    const int body = evaluate(QStringLiteral("$('body').height();")).toInt();
    return window < body;
}

void TrelmModulePrestaShop::paintComponent(QPainter *painter)
{
    auto *page = qobject_cast<CustomWebPage *>(mWebKitRenderer.data());
    // True means that the status has been painted in place of the list, so nothing may be drawn
    // over it.
    if (PrestaShopPreview::paintStatus(this, painter, page, ProductListKind, true))
        return;
    paintWebKitRendering(painter);
    if (!mScriptReady || !property(PrestaShopPreview::UpdatesEnabledProperty).toBool())
        return;
    const WysiwygComponent *component = item();
    if (!component)
        return;
    // The hatched strips lie along the bottom and right edges. At 550 x 330 the bottom one runs
    // from (0, 300) to (548, 328) and the right one from (520, 0) to (548, 328). Ending 2 short
    // leaves room for the outline, which drawRect() extends by one pixel.
    const QSize size = componentData()->geometry.size;
    const int w = size.width();
    const int h = size.height();
    const QPen pen(QColor(255, 0, 0));
    const QBrush brush(QColor(255, 0, 0), Qt::FDiagPattern);
    if (overflowsVertically()) {
        painter->setPen(pen);
        painter->setBrush(brush);
        painter->drawRect(QRect(QPoint(0, h - 30), QPoint(w - 2, h - 2)));
    }
    if (overflowsHorizontally()) {
        painter->setPen(pen);
        painter->setBrush(brush);
        painter->drawRect(QRect(QPoint(w - 30, 0), QPoint(w - 2, h - 2)));
    }
    // Repeated at each paint because the list width may have changed since the arrows were added.
    if (mArrowsAdded)
        centerSliderArrows();
}

void TrelmModulePrestaShop::geometryChanged(const QString &reason)
{
    // During a resize only the viewport follows, which spares the shop a request for each step;
    // any other reason also loads the list again.
    if (reason.isEmpty() || reason == QLatin1String("resizing")) {
        updateGeometryWekitRenderer();
        return;
    }
    if (!mWebKitRenderer)
        return;
    updateGeometryWekitRenderer();
    reloadWebKitRenderer();
}


QString TrelmModulePrestaShop::inspectorTitle() const
{
    return tr("PrestaShop");
}
