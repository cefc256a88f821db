#pragma once

#include "components/media/flashnavbargraphic.h"
#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"

// The settings of the older Flash sound player: the file played, how it
// plays and the look of its bar. The older video player's settings hold the
// same members and differ only in the order they are written.
class WebCompFlashSoundOptions : public XmlMapping
{
public:
    WebCompFlashSoundOptions();
    ~WebCompFlashSoundOptions() override;

    // "file", "option_autoplay", "option_loop", "default_volume",
    // "navbar_graphic".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Sets a current player's settings to these: file, switches and bar.
    // The volume is not carried.
    template<class PlayerOptions>
    void migrateInto(PlayerOptions &player) const
    {
        player.file = file;
        player.option_autoplay = option_autoplay;
        player.option_loop = option_loop;
        navbar_graphic.migrateInto(player.navbar_graphic);
    }

    HyperLink file;
    bool option_autoplay = false;
    bool option_loop = false;
    int default_volume = 100;
    FlashNavbarGraphic navbar_graphic;
};
