#pragma once

#include <QString>

// The outside addresses that the media components write or recognise: the
// video services' hosts and the documentation of the FLV player. They are
// kept here alone, so that an address that moves changes in one place.
class MediaServiceAddresses
{
public:
    MediaServiceAddresses() = delete;

    // The scheme of every embed address written into a page.
    static QString embedScheme();
    static QString youtubeHost();
    // The domain of the service's short links, recognised like its host.
    static QString youtubeShortLinkDomain();
    static QString dailymotionHost();
    // Recognised in addresses; the players come from the media host.
    static QString myspaceDomain();
    static QString myspaceMediaHost();
    // Empty while the player has no documentation page to point at.
    static QString flvPlayerDocumentation();
};
