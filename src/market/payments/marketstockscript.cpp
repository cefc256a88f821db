#include "market/payments/marketstockscript.h"

#include "components/marketplace/marketplacefamily.h"
#include "model/market/marketitem.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/market/marketstockentry.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include <QMap>
#include <QSet>
#include <QVector>

#include <array>

// Every site holds it; it is built only for a site whose pages use the shop.

namespace {

// Texts come from the user (product identifiers, stock lines): escaped, so
// that a quote or a backslash cannot break the shop's JSON.
QString jsonString(const QString &text)
{
    return QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(text) + QLatin1Char('"');
}

QString record(const QString &id, const QString &quantity)
{
    return QStringLiteral("{\"id\":") + jsonString(id) + QStringLiteral(",\"q\":")
           + jsonString(quantity) + QLatin1Char('}');
}

const QString ArraySeparator = QStringLiteral(",\n");

using Combination = std::array<int, 3>;

QString combinationId(const QString &unid, const Combination &values)
{
    return unid + QLatin1Char('_') + QString::number(values[0]) + QLatin1Char('_')
           + QString::number(values[1]) + QLatin1Char('_') + QString::number(values[2]);
}

// Every combination of the values of the options that count stock, each
// other option standing as -1, in key order.
QVector<Combination> stockCombinations(const MarketItem &item)
{
    const bool stockable[3] = {item.m_option_0_stockable, item.m_option_1_stockable,
                               item.m_option_2_stockable};
    const int counts[3] = {item.nb_option_0_vals, item.nb_option_1_vals, item.nb_option_2_vals};
    QVector<Combination> combinations{{-1, -1, -1}};
    for (int option = 0; option < 3; ++option) {
        if (!stockable[option] || counts[option] < 1)
            continue;
        QVector<Combination> longer;
        for (const Combination &combination : qAsConst(combinations)) {
            for (int value = 0; value < counts[option]; ++value) {
                Combination next = combination;
                next[size_t(option)] = value;
                longer.append(next);
            }
        }
        combinations = longer;
    }
    return combinations;
}

// The records of one product. The stock editor shows a choice of a product
// whose stock is managed and that has no quantity as sold out: so does the
// shop, for which a missing record means no limit.
QStringList productRecords(const MarketItem &item)
{
    const QString &stock = item.info_quantity;
    const QString &unid = item.unid;
    const QString soldOut = QString::number(-1);
    const QStringList lines = stock.split(MarketItem::stockSeparator());
    if (!item.hasStockableOptions()) {
        if (!stock.isEmpty() && lines.size() == 1)
            return {record(unid, stock)};
        if (stock.isEmpty())
            return item.managed_stock ? QStringList{record(unid, soldOut)} : QStringList();
    }
    // The shop looks a product with stockable options up by the whole
    // combination, however many lines its stock has.
    QStringList records;
    QSet<QString> listed;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        const QStringList pieces = parts.at(0).split(QLatin1Char('/'));
        Combination values{-1, -1, -1};
        for (int i = 0; i < 3 && i < pieces.size(); ++i)
            values[size_t(i)] = pieces.at(i).toInt();
        const QString id = combinationId(unid, values);
        listed.insert(id);
        records.append(record(id, parts.at(1)));
    }
    if (item.managed_stock && item.hasStockableOptions()) {
        for (const Combination &values : stockCombinations(item)) {
            const QString id = combinationId(unid, values);
            if (!listed.contains(id))
                records.append(record(id, soldOut));
        }
    }
    return records;
}

} // namespace

MarketStockScript::MarketStockScript()
{
    setFileName(generatedFileName());
}

const QString &MarketStockScript::generatedFileName()
{
    static const QString name = QStringLiteral("zu_global_market_stock.js");
    return name;
}

bool MarketStockScript::mustGenerate(const GlobalHTMLGenerationContext *context) const
{
    if (!isContentValid())
        return false;
    if (!context)
        return true;
    return context->hasLibraryGroup(MarketPlaceFamily::MarketGroup.toString());
}

QString MarketStockScript::stockText(const std::vector<const MarketStockEntry *> &rows)
{
    QMap<QString, QStringList> groups;
    for (const MarketStockEntry *row : rows)
        groups[row->mIdentity.id_comp].append(row->mItem ? row->mItem->info_quantity : QString());

    QString text = QStringLiteral("{\"items\":[");
    bool first = true;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!first)
            text += ArraySeparator;
        first = false;
        QStringList quoted;
        for (const QString &quantity : it.value())
            quoted.append(jsonString(quantity));
        text += QStringLiteral("{\"id\":") + jsonString(it.key()) + QStringLiteral(",\"q\":[")
                + quoted.join(QLatin1Char(',')) + QStringLiteral("]}");
    }
    text += QStringLiteral("],\"stock_infos\":[");

    first = true;
    for (const MarketStockEntry *row : rows) {
        if (!row->mItem)
            continue;
        const QStringList records = productRecords(*row->mItem);
        for (const QString &one : qAsConst(records)) {
            if (!first)
                text += ArraySeparator;
            first = false;
            text += one;
        }
    }
    text += QStringLiteral("]}");
    return text;
}

bool MarketStockScript::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    WebProject *project = context ? context->project() : nullptr;
    std::vector<const MarketStockEntry *> rows;
    ResourceReferenceOperation listing;
    if (project) {
        listing.initMarketItemListing(QString());
        project->applyToAllPages(&listing);
        for (const auto &entry : *listing.marketEntries)
            rows.push_back(entry.get());
    }
    return writeWholeFile(Q_FUNC_INFO, path, stockText(rows).toUtf8());
}
