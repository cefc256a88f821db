#pragma once

#include "editor/framework/componentfamily.h"

// The media family: sound, video by address or code, Flash and the older
// player video, with the older media records of earlier pages.
class MediaFamily
{
public:
    // The players' library, which SWFObject fetches where there is no Flash.
    static constexpr ScriptGroupName PlayersGroup{"MULTIMEDIA"};
    // SWFObject, read with the head.
    static constexpr ScriptGroupName FlashGroup{"FLASH"};
    // The video player's scripts, which no installation ships.
    static constexpr ScriptGroupName VideoPlayerGroup{"VIDEOJS"};

    static ComponentFamily declaration();
};
