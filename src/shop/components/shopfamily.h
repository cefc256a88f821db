#pragma once

#include "editor/framework/componentfamily.h"

// The shop family: the four shop page components (product list, cart,
// account, currency), in the insertion menu and in the shop's own menu (both
// in the development layout only), and the shop's own connection, through
// which they render.
class ShopFamily
{
public:
    // The group of every shop component, first in the head.
    static constexpr ScriptGroupName ShopGroup{"PRESTASHOP"};

    static ComponentFamily declaration();
};
