#include "market/payments/marketstockscript.h"

MarketStockScript::MarketStockScript()
{
    setFileName(QStringLiteral("zu_global_market_stock.js"));
}

bool MarketStockScript::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
