/*
 * Layers a set of unsaved edits over a market product. setValue() records an edit in mChanges
 * under its role, value() looks there before it reads the product or the texts copy, and
 * applyChanges() writes the edits to their fields. Without a product, nothing can be stored or
 * applied. The static functions turn a stock number into a text or an icon, or pass on to
 * MarketItem.
 */
#include "model/market/marketstockentry.h"

#include "model/market/marketitem.h"
#include "model/resources/currentwebspace.h"

#include <QCoreApplication>

namespace {

const char StockContext[] = "MarketStockEntry";

// The roles setValue() accepts. Price, weight, custom prices, image addresses and the two computed
// option roles are absent, so they can only be read. A role added here also needs a case in
// applyChanges() if its value is to reach the product.
bool isStorable(int role)
{
    switch (role) {
    case MarketStockEntry::CheckStateRole:
    case MarketStockEntry::TitleRole:
    case MarketStockEntry::SubTitleRole:
    case MarketStockEntry::CodeProductRole:
    case MarketStockEntry::DescriptionRole:
    case MarketStockEntry::StockTextRole:
    case MarketStockEntry::ManagedStockRole:
    case MarketStockEntry::Option0StockableRole:
    case MarketStockEntry::Option1StockableRole:
    case MarketStockEntry::Option2StockableRole:
        return true;
    default:
        return false;
    }
}

} // namespace

MarketStockEntry::MarketStockEntry() = default;

MarketStockEntry::~MarketStockEntry() = default;

// mItem is compared as a pointer: rows for two equal products at different addresses differ.
// Pending edits count too, so a row stops being equal to its copy once one of them is edited.
bool MarketStockEntry::operator==(const MarketStockEntry &other) const
{
    return mIdentity == other.mIdentity && mItem == other.mItem && mPageName == other.mPageName
           && mTexts == other.mTexts && mChanges == other.mChanges;
}

QVariant MarketStockEntry::value(int role) const
{
    // A pending value comes back exactly as it was set, while texts from mTexts are simplified
    // below: a stored "Red  shoe " reads as "Red shoe".
    const auto pending = mChanges.constFind(role);
    if (pending != mChanges.constEnd())
        return pending.value();
    if (!mItem)
        return QVariant();
    switch (role) {
    case TitleRole:
        return mTexts.title.simplified();
    case SubTitleRole:
        return mTexts.sub_title.simplified();
    case CodeProductRole:
        return mItem->code_product;
    case DescriptionRole:
        return mTexts.description.simplified();
    case StockTextRole:
        return mItem->info_quantity;
    case ManagedStockRole:
        return mItem->managed_stock;
    case HasOptionsRole:
        return mItem->hasOptionLists();
    case HasStockableOptionsRole:
        return mItem->hasStockableOptions();
    case Option0StockableRole:
        return mItem->m_option_0_stockable;
    case Option1StockableRole:
        return mItem->m_option_1_stockable;
    case Option2StockableRole:
        return mItem->m_option_2_stockable;
    case PriceRole:
        return mItem->price;
    case WeightRole:
        return mItem->weight;
    case CustomPricesRole:
        return mItem->option_custom_prices;
    case ImageUrlsRole:
        return QStringList{CurrentWebSpace::instance().entry().siteUrlWithSlash()
                           + mItem->big_img.publishedImage()};
    // CheckStateRole ends here until it is set, as no field of the product backs it.
    default:
        return QVariant();
    }
}

bool MarketStockEntry::setValue(int role, const QVariant &newValue)
{
    // The comparison is with what value() shows, pending edit included. With "A" stored and "B"
    // pending, setting "B" again returns false, while setting "A" replaces the pending "B".
    if (!mItem || value(role) == newValue || !isStorable(role))
        return false;
    mChanges.insert(role, newValue);
    return true;
}

void MarketStockEntry::applyChanges()
{
    if (!mItem)
        return;
    // The hash has no fixed order, which does no harm: each role occurs once and writes a field of
    // its own. Title, sub title and description reach only this row's mTexts, not the product.
    for (auto it = mChanges.cbegin(); it != mChanges.cend(); ++it) {
        switch (it.key()) {
        case TitleRole:
            mTexts.title = it.value().toString();
            break;
        case SubTitleRole:
            mTexts.sub_title = it.value().toString();
            break;
        case DescriptionRole:
            mTexts.description = it.value().toString();
            break;
        case CodeProductRole:
            mItem->code_product = it.value().toString();
            break;
        case StockTextRole:
            mItem->info_quantity = it.value().toString();
            break;
        case ManagedStockRole:
            mItem->managed_stock = it.value().toBool();
            break;
        case Option0StockableRole:
            mItem->m_option_0_stockable = it.value().toBool();
            break;
        case Option1StockableRole:
            mItem->m_option_1_stockable = it.value().toBool();
            break;
        case Option2StockableRole:
            mItem->m_option_2_stockable = it.value().toBool();
            break;
        default:
            break;
        }
    }
}

QString MarketStockEntry::stockStateText(int value)
{
    // Zero counts as a quantity and gives "0 in stock", though stockStateIconPath() has no icon
    // for it.
    if (value >= 0)
        return QCoreApplication::translate(StockContext, "%1 in stock").arg(value);
    if (value == -1)
        return QCoreApplication::translate(StockContext, "Stock out");
    if (value == -2)
        return QCoreApplication::translate(StockContext, "Stock is in replenishment");
    return QString();
}

QString MarketStockEntry::stockStateIconPath(int value)
{
    if (value >= 1)
        return QStringLiteral(":/market/state-ok.png");
    if (value == -1)
        return QStringLiteral(":/market/state-out.png");
    if (value == -2)
        return QStringLiteral(":/market/state-replenishment.png");
    return QString();
}

const QString &MarketStockEntry::stockSeparator()
{
    // The item record, a floor below, reads and writes the same texts.
    return MarketItem::stockSeparator();
}

QStringList MarketStockEntry::validCombinationLines(const QStringList &lines,
                                                    const QList<bool> &optionActive,
                                                    const QList<int> &valueCounts)
{
    return MarketItem::validCombinationLines(lines, optionActive, valueCounts);
}
