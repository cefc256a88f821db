#pragma once

#include "editor/framework/componentfamily.h"

// The market place family: the product catalogue with its per-language
// texts.
class MarketPlaceFamily
{
public:
    // The shop's script group, which a page holding a market place needs,
    // and so does a page with a link to the shop's cart.
    static constexpr ScriptGroupName MarketGroup{"EMARKET"};
    // PagSeguro's library, for a shop paid in Brazilian reals.
    static constexpr ScriptGroupName PagSeguroGroup{"MARKET_PAGSEGURO"};

    static ComponentFamily declaration();
};
