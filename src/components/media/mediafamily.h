#pragma once

#include "editor/framework/componentfamily.h"

// The media family: sound, video by address or code, Flash and the older
// player video, with the older media records of earlier pages.
class MediaFamily
{
public:
    static ComponentFamily declaration();
};
