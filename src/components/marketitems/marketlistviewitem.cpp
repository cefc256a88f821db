/*
 * Keeps one product and its texts per language behind a tree row; setMarketItem() stores them
 * first and then derives the two visible columns from what it was given.
 */
#include "components/marketitems/marketlistviewitem.h"

#include "core/language/languagesupport.h"
#include "model/market/marketoptions.h"

namespace {

QString languageKey(const QString &language)
{
    return language.isEmpty() ? QStringLiteral("#") : language;
}

} // namespace

MarketListViewItem::MarketListViewItem(QTreeWidget *view)
    : QTreeWidgetItem(view, QTreeWidgetItem::Type)
{
}

MarketListViewItem::~MarketListViewItem() = default;

void MarketListViewItem::setMarketItem(const MarketItem &item, const QString &language,
                                       const MarketProductTexts &texts)
{
    mMarketItem = item;
    mShownTexts = texts;
    setProductTexts(language, texts);
    QString title = texts.title;
    if (title.isEmpty() && !item.code_product.isEmpty())
        title = QLatin1Char('[') + item.code_product + QLatin1Char(']');
    if (title.isEmpty())
        title = LanguageSupport::translate("MarketListViewItem", "Untitled Item");
    setText(0, title);
    setText(1, MarketOptions::options(nullptr)->formatPrice(item.price));
}

MarketProductTexts MarketListViewItem::productTexts(const QString &language)
{
    // operator[] inserts an entry for an absent key, so this getter changes the map and cannot be
    // const.
    return mTextsByLanguage[languageKey(language)];
}

// Touches the stored texts only: the visible title and mShownTexts stay as they were until
// setMarketItem() runs again.
void MarketListViewItem::setProductTexts(const QString &language, const MarketProductTexts &texts)
{
    mTextsByLanguage[languageKey(language)] = texts;
}
