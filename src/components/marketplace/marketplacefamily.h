#pragma once

#include "editor/framework/componentfamily.h"

// The market place family: the product catalogue with its per-language
// texts.
class MarketPlaceFamily
{
public:
    static ComponentFamily declaration();
};
