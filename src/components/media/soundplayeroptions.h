#pragma once

#include "components/media/navbargraphicoptions.h"
#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"

class ResourceReferenceOperation;

// Everything the sound component's player needs: the sound file, whether
// it starts by itself and plays again, its starting volume and the look of
// its navigation bar.
class SoundPlayerOptions : public XmlMapping
{
public:
    SoundPlayerOptions();
    SoundPlayerOptions(const SoundPlayerOptions &) = default;
    SoundPlayerOptions &operator=(const SoundPlayerOptions &) = default;
    ~SoundPlayerOptions() override;

    void xmlSerialize(XmlMappingContext *ctx) override;
    // Lets the site's reference operations reach the sound file, so that it
    // is published, renamed and removed with its resource.
    void applyOperation(ResourceReferenceOperation *operation);

    bool option_autoplay = false;
    bool option_loop = false;
    // Percent, 0 to 100.
    int default_volume = 100;
    HyperLink file;
    NavbarGraphicOptions navbar_graphic;
};
