#pragma once

#include "components/media/mediaplaybackoptions.h"
#include "model/legacy/webcompdata.h"

// The older record of a video played by the browser's media plug-in.
// Opening its page turns it into a custom-HTML block holding the object
// and embed markup, with the site file it plays attached so that the file
// is published with the page.
class WebCompVideoDataV3 : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompVideoDataV3();
    ~WebCompVideoDataV3() override;

    // Member by member; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Whatever version is given: a custom-HTML block at the same place with
    // the markup, active, and the played site file attached. Null only when
    // the block cannot be made.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // "html_data".
    void mapData(XmlMappingContext *ctx) override;

    MediaPlaybackOptions html_data;
};
