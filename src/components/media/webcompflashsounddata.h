#pragma once

#include "components/media/webcompflashsoundoptions.h"
#include "model/legacy/webcompdata.h"

// The older record of a sound played by a Flash player with a navigation
// bar. Opening its page turns it into a current sound component that plays
// the same file.
class WebCompFlashSoundData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompFlashSoundData();
    ~WebCompFlashSoundData() override;

    // Member by member; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A sound component at the same place and size playing the same file,
    // with the bar's colours; no box style and the new component's volume.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // Besides the base's walk: the played file.
    void applyOperation(ResourceReferenceOperation *operation) override;
    // "data".
    void mapData(XmlMappingContext *ctx) override;

    WebCompFlashSoundOptions data;
};
