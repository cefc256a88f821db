#include "market/payments/marketstockscript.h"

#include "model/site/globalresourcemap.h"
#include "model/market/marketitem.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/market/marketstockentry.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include <QMap>

// Every site holds it; it is built only for a site whose pages use the shop.
QUILLORA_REGISTER_GLOBAL_RESOURCE(MarketStockScript)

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

int MarketStockScript::contentVersion() const
{
    return 3;
}

bool MarketStockScript::mustGenerate(const GlobalHTMLGenerationContext *context) const
{
    if (!isContentValid())
        return false;
    if (!context)
        return true;
    return context->hasLibraryGroup(QStringLiteral("EMARKET"));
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
        const QString stock = row->mItem->info_quantity;
        if (stock.isEmpty())
            continue;
        const QString &unid = row->mItem->unid;
        const QStringList lines = stock.split(MarketItem::stockSeparator());
        QStringList records;
        // The shop looks a product with stockable options up by the whole
        // combination, however many lines its stock has.
        if (lines.size() == 1 && !row->mItem->hasStockableOptions()) {
            records.append(record(unid, stock));
        } else {
            for (const QString &line : lines) {
                const QStringList parts = line.split(QLatin1Char('='));
                if (parts.size() != 2)
                    continue;
                const QStringList pieces = parts.at(0).split(QLatin1Char('/'));
                int numbers[3] = {-1, -1, -1};
                for (int i = 0; i < 3 && i < pieces.size(); ++i)
                    numbers[i] = pieces.at(i).toInt();
                records.append(record(unid + QLatin1Char('_') + QString::number(numbers[0])
                                          + QLatin1Char('_') + QString::number(numbers[1])
                                          + QLatin1Char('_') + QString::number(numbers[2]),
                                      parts.at(1)));
            }
        }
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
