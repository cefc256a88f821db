/*
 * Stores one product of the shop, gives it an identifier and tidies the texts that hold its stock
 * and option prices. xmlSerialize() goes through one list of fields for reading and writing, and
 * falls back on renewId() when reading brings no identifier. The stock text has two forms, a plain
 * number or one line per combination of option values; hasStockableOptions() decides which of them
 * normalizeStockQuantities() keeps. applyOperation() hands the product and its texts to a listing
 * operation.
 */
#include "components/marketplace/marketitem.h"

#include "components/marketitems/marketproducttexts.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/resources/imageresource.h"
#include "model/site/resourcereferenceoperation.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QMap>

namespace {

// Shared by every item of the process; each renewal takes its own number.
QAtomicInteger<quint64> renewalCount;

} // namespace

MarketItem::MarketItem() = default;

MarketItem::~MarketItem() = default;

void MarketItem::xmlSerialize(XmlMappingContext *ctx)
{
    const QString singleImageKey = QStringLiteral("img");
    if (hasChildElement(ctx, singleImageKey)) {
        // Earlier versions kept one image per product; a "th_img" read
        // below still replaces the thumbnail.
        ImageResource single;
        mapObject(ctx, singleImageKey, &single);
        if (single.hasImage()) {
            th_img.setReference(single.imageName());
            big_img.setReference(single.imageName());
        }
    }
    mapObject(ctx, QStringLiteral("th_img"), &th_img);
    mapObject(ctx, QStringLiteral("big_img"), &big_img);
    mapInt(ctx, QStringLiteral("ind_def_img"), &ind_def_img);
    mapDouble(ctx, QStringLiteral("price"), &price);
    mapDouble(ctx, QStringLiteral("weight"), &weight);
    mapObject(ctx, QStringLiteral("link_more_info"), &link_more_info);
    mapBool(ctx, QStringLiteral("managed_stock"), &managed_stock);
    mapInt(ctx, QStringLiteral("nb_option_0_vals"), &nb_option_0_vals);
    mapInt(ctx, QStringLiteral("nb_option_1_vals"), &nb_option_1_vals);
    mapInt(ctx, QStringLiteral("nb_option_2_vals"), &nb_option_2_vals);
    mapBool(ctx, QStringLiteral("m_option_0_stockable"), &m_option_0_stockable);
    mapBool(ctx, QStringLiteral("m_option_1_stockable"), &m_option_1_stockable);
    mapBool(ctx, QStringLiteral("m_option_2_stockable"), &m_option_2_stockable);
    mapStringList(ctx, QStringLiteral("option_custom_prices"), &option_custom_prices);
    mapString(ctx, QStringLiteral("code_product"), &code_product);
    mapString(ctx, QStringLiteral("info_quantity"), &info_quantity);
    // The identifier is kept with the product: the published stock and the
    // published products are rebuilt at different times and must name a
    // product alike across runs of the program.
    if (ctx->isWriting()) {
        // An empty identifier is not written, and the return below keeps writing from making one
        // up: only a reading renews.
        if (!unid.isEmpty())
            mapString(ctx, QStringLiteral("unid"), &unid);
        return;
    }
    mapString(ctx, QStringLiteral("unid"), &unid);
    if (unid.isEmpty())
        renewId();
}

// Joins two numbers in base 36: the local time without separators or padding (14:07:09 contributes
// the digits 1479), and the item's address plus the number of this renewal. The time has 15 digits
// at most and so fits 64 bits. The number keeps two renewals of one item within the same
// millisecond apart.
QString MarketItem::renewId()
{
    // The addition returns the count before it, so the first renewal takes 1. It is atomic: two
    // threads cannot take the same number.
    const quint64 n = renewalCount.fetchAndAddOrdered(1) + 1;
    const quint64 time =
        QDateTime::currentDateTime().toString(QStringLiteral("yyMdhmsz")).toULongLong();
    const quint64 address = quint64(qint64(reinterpret_cast<qintptr>(this))) + n;
    unid = QString::number(time, 36) + QString::number(address, 36);
    return unid;
}

bool MarketItem::hasOptionLists() const
{
    return nb_option_0_vals > 0 || nb_option_1_vals > 0 || nb_option_2_vals > 0;
}

bool MarketItem::hasStockableOptions() const
{
    // An option without values carries its flag all the same (true by
    // default): only an option with values counts.
    return (nb_option_0_vals > 0 && m_option_0_stockable)
           || (nb_option_1_vals > 0 && m_option_1_stockable)
           || (nb_option_2_vals > 0 && m_option_2_stockable);
}

// Quantities are compared as text, so "5" and "05" count as different. Prices, images and weight
// play no part.
bool MarketItem::sameStockSettings(const MarketItem &other) const
{
    return managed_stock == other.managed_stock && nb_option_0_vals == other.nb_option_0_vals
           && m_option_0_stockable == other.m_option_0_stockable
           && nb_option_1_vals == other.nb_option_1_vals
           && m_option_1_stockable == other.m_option_1_stockable
           && nb_option_2_vals == other.nb_option_2_vals
           && m_option_2_stockable == other.m_option_2_stockable
           && info_quantity == other.info_quantity;
}

// Without a stockable option the text must be a whole number, or it is emptied. Otherwise only
// lines that fit the options stay: with two values in a stockable first option and no other
// options, "0/-1/-1=5|2/-1/-1=3" becomes "0/-1/-1=5", since value 2 does not exist.
void MarketItem::normalizeStockQuantities()
{
    if (!hasStockableOptions()) {
        bool whole = false;
        info_quantity.toInt(&whole);
        if (!whole)
            info_quantity.clear();
        return;
    }
    const QStringList lines = info_quantity.split(stockSeparator());
    info_quantity =
        validCombinationLines(lines,
                              {m_option_0_stockable, m_option_1_stockable, m_option_2_stockable},
                              {nb_option_0_vals, nb_option_1_vals, nb_option_2_vals})
            .join(stockSeparator());
}

// Going through a map drops entries without exactly one "=", lets the last of several equal keys
// win and sorts by key as text: "1=5", "0=3", "1=7", "x" become "0=3", "1=7".
void MarketItem::normalizeCustomPrices()
{
    QMap<QString, QString> prices;
    for (const QString &entry : qAsConst(option_custom_prices)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        if (parts.size() == 2)
            prices.insert(parts.at(0), parts.at(1));
    }
    option_custom_prices.clear();
    for (auto it = prices.cbegin(); it != prices.cend(); ++it)
        option_custom_prices.append(it.key() + QLatin1Char('=') + it.value());
}

void MarketItem::applyOperation(ResourceReferenceOperation *operation,
                                TrelmDataMarketPlace *component, int index)
{
    if (!operation || !component)
        return;
    if (operation->type() == ResourceReferenceOperation::OP_LISTING_MARKETITEM) {
        const TrelmLanguageDataMarketPlace *texts =
            component->languageData(operation->pageLanguage);
        operation->addMarketItem(this, component->marketFolderWithoutSlash(), index,
                                 texts ? texts->productTexts(index) : MarketProductTexts());
    }
}

const QString &MarketItem::stockSeparator()
{
    static const QString separator = QStringLiteral("|");
    return separator;
}

QStringList MarketItem::validCombinationLines(const QStringList &lines,
                                              const QList<bool> &optionActive,
                                              const QList<int> &valueCounts)
{
    QStringList valid = lines;
    // From the end backwards, so that a removal does not shift the lines still to be visited.
    for (int line = valid.size() - 1; line >= 0; --line) {
        bool keep = false;
        const QStringList parts = valid.at(line).split(QLatin1Char('='));
        if (parts.size() == 2) {
            const QStringList key = parts.at(0).split(QLatin1Char('/'));
            keep = key.size() == optionActive.size();
            for (int i = 0; keep && i < key.size(); ++i) {
                const int value = key.at(i).toInt();
                const bool active = optionActive.value(i, false);
                const int count = valueCounts.value(i, 0);
                // -1 stands for an option that does not count in the stock, because it is not
                // stockable or has no values; an option that counts needs an index below its
                // number of values. One misfit ends the loop and drops the line.
                keep = (value == -1 && (!active || count == 0))
                       || (value >= 0 && value < count && active);
            }
        }
        if (!keep)
            valid.removeAt(line);
    }
    return valid;
}
