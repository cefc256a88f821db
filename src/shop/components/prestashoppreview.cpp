/*
 * Static helpers that a shop component's preview calls around its page rendering. Two of them
 * supply script, either evaluated straight into a frame or returned as text, and look up the open
 * project on each call. The painting helper decides at each repaint whether a status drawing
 * replaces the rendering: page and network errors come first, then a reply whose "success" is
 * false, then the loading tiles. A false result hands the painting back to the caller.
 */
#include "shop/components/prestashoppreview.h"

#include "model/site/trelmdatageneric.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "model/resources/librariesresource.h"
#include "model/site/webproject.h"
#include "editor/framework/customwebpage.h"
#include "shop/components/prestashoppainter.h"
#include "shop/look/psstylesynchronizedcontainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QUrl>
#include <QWebFrame>

bool PrestaShopPreview::putJQueryIn(QWebFrame *frame)
{
    WebProject *project = WebProject::currentIfOpen();
    if (!frame || !project || !project->staticFiles())
        return false;
    QString path = project->staticFiles()->libraryFileUrl(QStringLiteral("jquery.js"), true);
    if (path.isEmpty())
        return false;
    // QFile takes a plain path, so an escaped "#" would be searched for literally as "%23" in the
    // file name.
    path.replace(QLatin1String("%23"), QLatin1String("#"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The script's result is dropped, so true means it was handed to the frame, not that it ran
    // without errors.
    frame->evaluateJavaScript(textUpToZero(file.readAll()));
    return true;
}

QString PrestaShopPreview::styleScript()
{
    // A site made without the shop look resource previews the shop's own
    // default look.
    WebProject *project = WebProject::currentIfOpen();
    if (!project || !project->globalResource(PSStyleSynchronizedContainer::fileName()))
        return QString();
    const QString script = PSStyleSynchronizedContainer::scriptText(project, true);
    return script.isEmpty() ? script : script + QStringLiteral("\n");
}

QString PrestaShopPreview::textUpToZero(const QByteArray &bytes)
{
    // The bytes "ab", zero, "cd" give "ab"; without a zero byte indexOf() is -1 and everything is
    // converted.
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

bool PrestaShopPreview::paintStatus(TrelmModuleGeneric *module, QPainter *painter,
                                    CustomWebPage *page, int kind, bool productMessages)
{
    WysiwygComponent *item = module ? module->item() : nullptr;
    const TrelmDataGeneric *component = module ? module->componentData() : nullptr;
    // Nothing is painted here, yet true keeps the caller from painting a rendering either.
    if (!item || !painter || !component)
        return true;
    const QSize size = component->geometry.size;
    const QRect rect(0, 0, size.width(), size.height());
    const Qt::Alignment centered = Qt::AlignHCenter | Qt::AlignVCenter;
    // A property that was not set reads as an invalid QVariant, hence false, and the module counts
    // as loading.
    const bool updates = module->property(UpdatesEnabledProperty).toBool();
    const QVariantMap json = page ? page->mainFrameBodyJson() : QVariantMap();

    const bool networkAvailable = CustomWebPage::isNetworkAvailable();
    if ((page && page->hasError(true)) || !networkAvailable) {
        const QString message = QStringLiteral("%1: %2").arg(
            module->componentName(), page ? page->errorMessage(true) : QString());
        PrestaShopPainter::paint(painter, rect, kind, networkAvailable ? message : QString(),
                                 centered);
        item->setToolTip(message);
        return true;
    }
    // A reply without "success" is no failure; a null page gives an empty map and passes on to the
    // loading check.
    if (json.contains(QStringLiteral("success")) && !json.value(QStringLiteral("success")).toBool()) {
        QString text = json.value(QStringLiteral("message")).toString();
        if (productMessages && json.value(QStringLiteral("messageId")).toInt() == 18)
            text = QCoreApplication::translate(
                "TrelmModulePrestaShop",
                "You have to select one or more products for this shop to be visible.");
        PrestaShopPainter::paint(painter, rect, kind, text, centered);
        item->setToolTip(text);
        return true;
    }
    // Clears the text an earlier error or shop message left behind.
    item->setToolTip(QString());
    if (updates)
        return false;
    PrestaShopPainter::paint(painter, rect, 4,
                             QCoreApplication::translate("PrestaShopResources", "Loading..."),
                             centered);
    return true;
}
