#pragma once

#include "components/media/webcompsoundoptions.h"
#include "model/legacy/webcompdata.h"

// The older record of a sound played by the browser's media plug-in.
// Opening its page turns it into a custom-HTML block holding the object
// and embed markup; a site file it plays is attached to the block, so that
// it is published with the page.
class WebCompSoundData : public WebCompData
{
    QUILLORA_XML_CLASS

public:
    WebCompSoundData();
    ~WebCompSoundData() override;

    // Member by member; null or another class changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Whatever version is given: a custom-HTML block at the same place with
    // the markup, active. Null only when the block cannot be made.
    std::unique_ptr<XmlMapping> migrateComponent(double version) override;
    // "html_data".
    void mapData(XmlMappingContext *ctx) override;

    WebCompSoundOptions html_data;
};
