#pragma once

// A shop with one product on a page of a PublishSite. Include
// publishing/publishsitefixture.h before this header.

#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/market/marketitem.h"
#include "model/market/marketproducttexts.h"

#include <QRect>
#include <QString>

// Puts a market place selling a tea pot on the page of site named so.
inline void addShopOnPage(PublishSite &site, const QString &pageName = QStringLiteral("a.wpml"))
{
    WebPageData *page = site.site.project.pageCache()->object(pageName);
    auto *market = SiteFolder::addComponent<TrelmDataMarketPlace>(page, QRect(0, 40, 400, 300));
    market->setPageFileName(page);
    MarketItem pot;
    pot.price = 12;
    pot.unid = QStringLiteral("pot");
    market->market_items.append(pot);
    market->crit_id_modif = QStringLiteral("c1");
    MarketProductTexts texts;
    texts.title = QStringLiteral("Tea pot");
    for (const QString &language : {QStringLiteral("fr"), QString()})
        market->languageData(language)->items.append(texts);
}
