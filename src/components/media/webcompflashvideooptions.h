#pragma once

#include "components/media/webcompflashsoundoptions.h"

// The settings of the older Flash video player: the sound player's
// members, written with the bar ahead of the volume.
class WebCompFlashVideoOptions : public WebCompFlashSoundOptions
{
public:
    WebCompFlashVideoOptions();
    ~WebCompFlashVideoOptions() override;

    // "file", "option_autoplay", "option_loop", "navbar_graphic",
    // "default_volume".
    void xmlSerialize(XmlMappingContext *ctx) override;
};
