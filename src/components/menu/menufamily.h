#pragma once

#include "editor/framework/componentfamily.h"

// The menu family: the navigation menu with its per-language labels and the
// older menu records of earlier pages.
class MenuFamily
{
public:
    // The menu script's group.
    static constexpr ScriptGroupName MenuGroup{"DYNMENU"};

    static ComponentFamily declaration();
};
