/*
 * Runs the preview of the small shop blocks, with subclasses supplying size and placeholder. A
 * reload sends the off-screen page to the block's renderer; when it has loaded, onLoadFinished()
 * puts jQuery in and requests the integration script, and replyFinished() runs that script and
 * sets the updates property again. Each step tests the renderer anew, since the project may be
 * closed between these asynchronous calls.
 */
#include "shop/components/trelmmoduleprestashopblock.h"

#include "editor/framework/wysiwygcomponent.h"
#include "model/site/webproject.h"
#include "shop/components/componentautoupdater.h"
#include "editor/framework/customwebpage.h"
#include "shop/components/prestashoppreview.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/components/trelmdataprestashopblock.h"
#include "shop/components/shopconnection.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebFrame>
#include <QWebPage>

TrelmModulePrestaShopBlock::TrelmModulePrestaShopBlock()
    : mAutoUpdater(new ComponentAutoUpdater(this))
{
    mRendererMargin = 0;
}

TrelmModulePrestaShopBlock::~TrelmModulePrestaShopBlock() = default;

TrelmDataPrestaShopBlock *TrelmModulePrestaShopBlock::blockData() const
{
    return dynamic_cast<TrelmDataPrestaShopBlock *>(componentData());
}

void TrelmModulePrestaShopBlock::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    TrelmDataGeneric *component = componentData();
    if (isNew && component)
        component->setSize(initialSize());
    if (WysiwygComponent *graphicsItem = item()) {
        // The size at this moment becomes the lower limit, so a new account block cannot go below
        // 250 x 17, while one stored at 300 x 40 cannot go below that. A fixed-size block gets the
        // same value as its upper limit.
        const QSize size = component ? component->geometry.size : graphicsItem->rect().size().toSize();
        graphicsItem->setMinimumSize(size);
        if (hasFixedSize())
            graphicsItem->setMaximumSize(size);
    }
    initializingOwnWebKitRenderer();
    mRendererMargin = 0;
    reloadWebKitRenderer();
    // The shop says when its components must render again.
    if (PrestaShopSynchronizer *shop = ShopConnection::synchronizerOf(WebProject::current()))
        connect(shop, &PrestaShopSynchronizer::componentsReloadRequested, this,
                &TrelmModulePrestaShopBlock::reloadWebKitRenderer, Qt::UniqueConnection);
    connect(mWebKitRenderer.data(), &QWebPage::loadStarted, this,
            &TrelmModulePrestaShopBlock::onLoadStarted);
    connect(mWebKitRenderer.data(), &QWebPage::loadFinished, this,
            &TrelmModulePrestaShopBlock::onLoadFinished);
}

void TrelmModulePrestaShopBlock::reloadWebKitRenderer()
{
    WebProject *project = WebProject::currentIfOpen();
    const PrestaShopSynchronizer *synchronizer = ShopConnection::synchronizerOf(project);
    const TrelmDataPrestaShopBlock *component = blockData();
    // Without a shop nothing is loaded, and rendererUrl() relies on this test because it uses the
    // synchronizer unchecked.
    if (!synchronizer || !mWebKitRenderer || !component)
        return;
    updateGeometryWekitRenderer();
    setWebKitRendering(true);
    mWebKitRenderer->mainFrame()->setUrl(
        QUrl(component->rendererUrl(synchronizer, currentLangCodeOrDefault())));
}

// Set to false for the duration of a load; it becomes true again only after the integration script
// has been run.
void TrelmModulePrestaShopBlock::onLoadStarted()
{
    setProperty(PrestaShopPreview::UpdatesEnabledProperty, false);
}

void TrelmModulePrestaShopBlock::onLoadFinished(bool ok)
{
    if (!ok || !WebProject::currentIfOpen() || !mWebKitRenderer)
        return;
    QWebFrame *frame = mWebKitRenderer->mainFrame();
    if (!PrestaShopPreview::putJQueryIn(frame))
        return;
    // The script's address is derived from the page that was actually loaded, not from the block's
    // data.
    const QUrl script(PrestaShopSynchronizer::wrapperScriptUrl(frame->url().toString(),
                                                               QStringLiteral("zuIntOrac.js")));
    QNetworkReply *reply = mWebKitRenderer->networkAccessManager()->get(QNetworkRequest(script));
    connect(reply, &QNetworkReply::finished, this, &TrelmModulePrestaShopBlock::replyFinished);
}

void TrelmModulePrestaShopBlock::replyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Scheduled before the next test so that the reply is also released when the project has been
    // closed meanwhile; its data can still be read below, as deletion waits for the event loop.
    reply->deleteLater();
    if (!WebProject::currentIfOpen() || !mWebKitRenderer)
        return;
    // The order matters: the fetched script, a separator in case its last statement is unfinished,
    // the styles, then the call on oracHandler, which must exist by then.
    mWebKitRenderer->mainFrame()->evaluateJavaScript(
        PrestaShopPreview::textUpToZero(reply->readAll()) + QStringLiteral(";\n")
        + PrestaShopPreview::styleScript() + QStringLiteral("oracHandler.custom();"));
    setProperty(PrestaShopPreview::UpdatesEnabledProperty, true);
}

void TrelmModulePrestaShopBlock::paintComponent(QPainter *painter)
{
    auto *page = qobject_cast<CustomWebPage *>(mWebKitRenderer.data());
    // The rendering is drawn only if paintStatus() has not already painted a status on the
    // placeholder.
    if (!PrestaShopPreview::paintStatus(this, painter, page, placeholderKind(), false))
        paintWebKitRendering(painter);
}

// The viewport follows every change, but only a reason other than empty or "resizing" is worth a
// new request to the shop.
void TrelmModulePrestaShopBlock::geometryChanged(const QString &reason)
{
    updateGeometryWekitRenderer();
    if (reason.isEmpty() || reason == QLatin1String("resizing") || !mWebKitRenderer)
        return;
    reloadWebKitRenderer();
}

