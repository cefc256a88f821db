#pragma once

#include "editor/framework/componentfamily.h"

#include <QString>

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

    // The order's texts and the countries in one language, which the
    // checkout fetches and the printed order reads: the name the site's
    // shop files give them (orderMessagesFileName()), and that of
    // language's file, which pages name.
    static const QString &orderMessagesFileName();
    static QString orderMessagesFile(const QString &language);

    static ComponentFamily declaration();
};
