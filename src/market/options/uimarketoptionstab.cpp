#include "market/options/uimarketoptionstab.h"

UIMarketOptionsTab::UIMarketOptionsTab(MarketOptions *options, UIMarketOptions *dialog)
    : mOptions(options)
    , mDialog(dialog)
{
}

UIMarketOptionsTab::~UIMarketOptionsTab() = default;
