#pragma once

#include "core/serialization/xmlmapping.h"

// The thumbnail list of one display mode of a photo album: the album keeps
// one for the thumbnails in the page ("config") and one for the full-screen
// list ("config_fullpage"). Only the size, the spacing and the shadow take
// part in the published gallery; the other members are kept as read.
class PhotoAlbumModeConfig : public XmlMapping
{
public:
    PhotoAlbumModeConfig();
    ~PhotoAlbumModeConfig() override;

    // The twelve members, each under its own name.
    void xmlSerialize(XmlMappingContext *ctx) override;

    int thumbn_size = 90;
    // thumbn_size is a percentage (older files only; the album converts it
    // to pixels as it reads it).
    bool thumb_size_is_percent = false;
    bool thumb_shadow = false;
    // Gap between neighbouring thumbnails in percent of their size; half of
    // it lies on each side of a thumbnail.
    int selector_images_spacing_percent = 10;
    bool selector_has_increase_button = true;
    bool selector_has_diaporama_button = true;
    bool selector_has_navigation_buttons = true;
    bool has_zone_selector = true;
    bool has_zone_preview = true;
    bool has_zone_comment = true;
    // Stored as a number, not as a flag.
    int nav_has_horizontal_flow = 1;
    int orientation_nav_buttons = 1;
};
