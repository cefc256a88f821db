#include "market/options/tabtaxes.h"

TabTaxes::TabTaxes(MarketOptions *options, UIMarketOptions *dialog)
    : UIMarketOptionsTab(options, dialog)
{
}

TabTaxes::~TabTaxes() = default;

void TabTaxes::init() {}

void TabTaxes::refresh() {}

bool TabTaxes::apply()
{
    return true;
}
