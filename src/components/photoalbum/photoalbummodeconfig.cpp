/*
 * Ties the display settings of a thumbnail list to their names in the XML, by handing the mapping
 * context the address of each member together with its string.
 */
#include "components/photoalbum/photoalbummodeconfig.h"

PhotoAlbumModeConfig::PhotoAlbumModeConfig() = default;

PhotoAlbumModeConfig::~PhotoAlbumModeConfig() = default;

void PhotoAlbumModeConfig::xmlSerialize(XmlMappingContext *ctx)
{
    // The strings belong to the stored format: a member may be renamed here, but its string has to
    // stay for existing files to be read.
    mapInt(ctx, QStringLiteral("selector_images_spacing_percent"), &selector_images_spacing_percent);
    mapBool(ctx, QStringLiteral("selector_has_increase_button"), &selector_has_increase_button);
    mapBool(ctx, QStringLiteral("selector_has_diaporama_button"), &selector_has_diaporama_button);
    mapBool(ctx, QStringLiteral("selector_has_navigation_buttons"),
            &selector_has_navigation_buttons);
    mapBool(ctx, QStringLiteral("has_zone_selector"), &has_zone_selector);
    mapBool(ctx, QStringLiteral("has_zone_preview"), &has_zone_preview);
    mapBool(ctx, QStringLiteral("has_zone_comment"), &has_zone_comment);
    mapInt(ctx, QStringLiteral("thumbn_size"), &thumbn_size);
    mapBool(ctx, QStringLiteral("thumb_size_is_percent"), &thumb_size_is_percent);
    mapBool(ctx, QStringLiteral("thumb_shadow"), &thumb_shadow);
    // An int like the next member, hence mapInt although the neighbouring settings are flags.
    mapInt(ctx, QStringLiteral("orientation_nav_buttons"), &orientation_nav_buttons);
    mapInt(ctx, QStringLiteral("nav_has_horizontal_flow"), &nav_has_horizontal_flow);
}
