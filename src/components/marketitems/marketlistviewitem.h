#pragma once

#include "model/market/marketproducttexts.h"
#include "model/market/marketitem.h"

#include <QMap>
#include <QString>
#include <QTreeWidgetItem>

// One row of a MarketListView: the page's working copy of one product and
// of its texts in every language, the product's title and price shown.
class MarketListViewItem : public QTreeWidgetItem
{
public:
    // Appends the row to view; it shows nothing until setMarketItem().
    explicit MarketListViewItem(QTreeWidget *view);
    ~MarketListViewItem() override;

    // The product, its texts in language (also stored for that language and
    // kept as the shown texts), and the two columns: the title, else
    // "[code]", else "Untitled Item"; the price in the shop's format.
    void setMarketItem(const MarketItem &item, const QString &language,
                       const MarketProductTexts &texts);
    // The texts of language, stored as default texts when it has none; the
    // empty language is kept under "#".
    MarketProductTexts productTexts(const QString &language);
    void setProductTexts(const QString &language, const MarketProductTexts &texts);

    MarketItem mMarketItem;
    QMap<QString, MarketProductTexts> mTextsByLanguage;
    MarketProductTexts mShownTexts;
};
