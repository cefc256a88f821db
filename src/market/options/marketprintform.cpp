#include "market/options/marketprintform.h"

MarketPrintForm::MarketPrintForm()
{
    setFileName(QStringLiteral("zu_market_print_form.php"));
}

bool MarketPrintForm::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}
