#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"

#include <QString>

// The sound file of an older sound record, played by the browser's own
// media plug-in, with its start, loop and visibility switches. Read from
// old pages only; its markup becomes a custom-HTML block when the record
// is converted.
class WebCompSoundOptions : public XmlMapping
{
public:
    WebCompSoundOptions();
    ~WebCompSoundOptions() override;

    // "auto_repeat", "auto_start", "sound_comp_visible", "link".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The embed element, inside an object element unless the file is a
    // ".wav", for a custom-HTML block's code (a site file as the block's
    // file marker); empty when no link is defined.
    QString objectEmbedHtml() const;

    bool auto_repeat = false;
    bool auto_start = false;
    bool sound_comp_visible = true;
    HyperLink link;
};
