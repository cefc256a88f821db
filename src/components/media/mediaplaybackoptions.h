#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"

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
    // The same markup for a custom-HTML block's code: a site file is
    // written as the block's file marker, so that the block attaches and
    // publishes it.
    QString objectEmbedHtml() const;
    // The file's address in a generated page: the trimmed url of a web
    // link, the site's files folder and the trimmed url of a file link,
    // empty for any other link.
    QString mediaAddress() const;
    // The address of link in a custom-HTML block's code: the trimmed url of
    // a web link, the file marker of a file link's name, empty for any
    // other link.
    static QString codeAddress(const HyperLink &link);

    bool auto_repeat = false;
    bool auto_start = false;
    bool display_console = true;
    HyperLink link;

private:
    QString markup(const QString &address) const;
};
