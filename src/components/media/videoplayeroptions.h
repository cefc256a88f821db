#pragma once

#include "components/media/navbargraphicoptions.h"
#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"

#include <QString>

class ResourceReferenceOperation;

// The settings of the player video component: which kind of video it
// shows, the online video's address or pasted code, and for a Flash video
// file the file, the playing options, the volume and the player bar.
class VideoPlayerOptions : public XmlMapping
{
public:
    enum VideoType {
        OnlineVideo = 0,
        FlashVideo = 1,
    };

    VideoPlayerOptions();
    VideoPlayerOptions(const VideoPlayerOptions &) = default;
    VideoPlayerOptions &operator=(const VideoPlayerOptions &) = default;
    ~VideoPlayerOptions() override;

    // A record read with a file but without an online code is a Flash
    // video, whatever kind it stored.
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Lets the site's reference operations reach the video file.
    void applyOperation(ResourceReferenceOperation *operation);

    // A VideoType; any other value publishes no video.
    int type = OnlineVideo;
    QString online_code;
    bool option_autoplay = false;
    bool option_loop = false;
    // Percent, 0 to 100; the player is handed twice this number.
    int default_volume = 100;
    HyperLink file;
    // Only its volume-control switch reaches the published player.
    NavbarGraphicOptions navbar_graphic;
};
