#pragma once

// What the shop look's page and dialog tests share: the stand-in shop with
// its renderers and wrapper scripts, a site opened on it, and reading the
// live preview of a page.

#include "shop/look/opensitefixture.h"
#include "support/shopstubserver.h"

#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/look/psexposablepropertygrouplistmodel.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <QSignalSpy>
#include <QTreeView>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

namespace PreviewFixture {

// The shop's path on the stand-in: a new one for each connectShop(), so
// that requests of an earlier test that the stand-in answers late are not
// counted.
inline QString &shopPath()
{
    static QString path;
    return path;
}

// The stand-in shop whose layouts are layout1, layout2 and layout3.
inline QString shopUrl(const ShopStubServer &shop)
{
    return shop.url(shopPath()).toString();
}

// Points the open site's synchroniser at the shop and fetches its layouts.
inline bool connectShop(const ShopStubServer &shop)
{
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return false;
    static int shops = 0;
    shopPath() = QStringLiteral("/layoutshop-%1").arg(++shops);
    synchronizer->setShopUrl(shopUrl(shop));
    QSignalSpy received(synchronizer, &PrestaShopSynchronizer::layoutsReceived);
    synchronizer->requestLayouts();
    return received.wait(10000) && synchronizer->layouts().size() == 3;
}

// The requests the shop saw whose path ends with pathEnd, or whose service
// is service.
inline QList<QJsonObject> requestsFor(const ShopStubServer &shop, const QString &pathEnd,
                                      const QString &service = QString())
{
    QList<QJsonObject> found;
    for (const QJsonObject &request : shop.requests()) {
        const QString path = request.value(QStringLiteral("path")).toString();
        if (!path.startsWith(shopPath() + QLatin1Char('/')))
            continue;
        const QString asked
            = request.value(QStringLiteral("get")).toObject().value(QStringLiteral("service")).toString();
        if ((!pathEnd.isEmpty() && path.endsWith(pathEnd)) || (!service.isEmpty() && asked == service))
            found.append(request);
    }
    return found;
}

// The addresses whose replies the shop's network manager (the previews'
// own) finished, counted in the application rather than at the stand-in,
// whose log may show a request the network layer sent again.
class FinishedUrls : public QObject
{
public:
    explicit FinishedUrls(QNetworkAccessManager *manager)
    {
        connect(manager, &QNetworkAccessManager::finished, this,
                [this](QNetworkReply *reply) { urls.append(reply->url().toString()); });
    }
    int count(const QString &part) const
    {
        return int(std::count_if(urls.cbegin(), urls.cend(),
                                 [&part](const QString &url) { return url.contains(part); }));
    }

    QStringList urls;
};

inline QVariant evaluate(QWebView *view, const QString &script)
{
    return view->page()->mainFrame()->evaluateJavaScript(script);
}

// Whether the preview has run the shop's handler and paints again.
inline bool isStyled(QWebView *view, const QString &handler)
{
    return view->updatesEnabled()
           && evaluate(view, QStringLiteral("typeof %1 === 'object'").arg(handler)).toBool();
}

// Counts the calls of the handler's custom() from now on.
inline void countCustomCalls(QWebView *view, const QString &handler)
{
    evaluate(view, QStringLiteral("window.customCalls = 0; var realCustom = %1.custom;"
                                  "%1.custom = function () { ++window.customCalls; realCustom(); };")
                       .arg(handler));
}

inline int customCalls(QWebView *view)
{
    return evaluate(view, QStringLiteral("window.customCalls")).toInt();
}

inline QString computed(QWebView *view, const QString &selector, const QString &property)
{
    return evaluate(view, QStringLiteral("window.getComputedStyle($('%1')[0]).getPropertyValue('%2')")
                              .arg(selector, property))
        .toString();
}

// The value cell of a property of a group.
inline QModelIndex valueIndex(PSExposablePropertyGroupListModel *model, const QString &group,
                              const QString &property)
{
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex groupIndex = model->index(g, 0);
        if (model->indexGroup(groupIndex)->name() != group)
            continue;
        for (int p = 0; p < model->rowCount(groupIndex); ++p) {
            const QModelIndex value = model->index(p, 1, groupIndex);
            if (model->indexProperty(value)->name() == property)
                return value;
        }
    }
    return QModelIndex();
}

} // namespace PreviewFixture
