#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/values/hyperlink.h"

#include <QString>

// The media file of an older video record, played by the browser's own
// media plug-in, with its start, loop and controls switches. Read from old
// pages only; its markup becomes a custom-HTML block when the record is
// converted.
class MediaPlaybackOptions : public XmlMapping
{
public:
    MediaPlaybackOptions();
    ~MediaPlaybackOptions() override;

    // "auto_repeat", "auto_start", "display_console", "link".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The object element with its param elements around the embed element,
    // each setting written in both; empty when no link is defined.
    QString generateHtml() const;
    // The file's address in a generated page: the trimmed url of a web
    // link, the site's files folder and the trimmed url of a file link,
    // empty for any other link.
    QString mediaAddress() const;

    bool auto_repeat = false;
    bool auto_start = false;
    bool display_console = true;
    HyperLink link;
};
