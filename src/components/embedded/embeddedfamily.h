#pragma once

#include "editor/framework/componentfamily.h"

// The embedded family: the template frame, the site search, the map and the
// custom-HTML block, with the older custom-HTML record of earlier pages; the
// script of the map service that a page holding a map loads in its head, and
// the page a template frame shows.
class EmbeddedFamily
{
public:
    // The site search's script group.
    static constexpr ScriptGroupName SearchGroup{"SEARCH"};
    // The map service's script, which a page holding a map reads in its
    // head.
    static constexpr ScriptGroupName MapGroup{"GOOGLEMAP"};

    static ComponentFamily declaration();
};
