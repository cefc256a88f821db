#pragma once

#include "editor/framework/componentfamily.h"

// The anchor family: the anchor, with the older anchor record of earlier
// pages, and its name as a place in a page a link can lead to.
class AnchorFamily
{
public:
    static ComponentFamily declaration();
};
