#pragma once

#include "market/options/uimarketoptionstab.h"

// The Taxes page of the shop settings dialog. For now it shows nothing and
// leaves the stored tax rules as they are.
class TabTaxes : public UIMarketOptionsTab
{
    Q_OBJECT

public:
    TabTaxes(MarketOptions *options, UIMarketOptions *dialog);
    ~TabTaxes() override;

    void init() override;
    void refresh() override;
    bool apply() override;
};
