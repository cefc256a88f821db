#pragma once

#include "editor/framework/componentfamily.h"

// The frame family: the frame, with the older frame record of earlier
// pages, and its name as a frame a link can open in.
class FrameFamily
{
public:
    static ComponentFamily declaration();
};
