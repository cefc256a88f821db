#pragma once

#include "editor/framework/componentfamily.h"

// The button family: styled buttons and colour zones with their
// per-language labels and the older button and zone records of earlier
// pages; the links their components lead to, and the button that stands in
// for the blog, which has no component of its own.
class ButtonFamily
{
public:
    static ComponentFamily declaration();
};
