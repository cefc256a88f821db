/*
 * Holds the presentation settings of an album, gives them their starting values and maps them to
 * and from the stored record. One mapping routine serves both reading and writing, so the two
 * directions can't drift apart; only the older slide-show flag is handled on reading alone. The
 * resulting gallery type, together with the popup setting, then decides whether pictures count as
 * shown in large size.
 */
#include "components/photoalbum/photoalbumdesign.h"

#include "core/serialization/xmlmappingcontext.h"

#include <QColor>

namespace {

// The hex text carries no alpha, so the opacity is given apart, from 0 to 1: "#cccccc" with 0.9 is
// a light grey at 90 percent.
TrelmColor fixedColor(const char *hex, double opacity = 1.0)
{
    TrelmColor colour;
    colour.setColor(QColor(QLatin1String(hex)));
    colour.setAlphaF(opacity);
    return colour;
}

} // namespace

// Only the colours get their defaults here; the numbers, flags and font name have theirs at their
// declarations. The initialisers follow the declaration order, which is the order C++ runs them
// in.
PhotoAlbumDesign::PhotoAlbumDesign()
    : selector_bg_color(fixedColor("#646464", 0.8))
    , selector_border_color(fixedColor("#333333"))
    , selector_images_border_color(fixedColor("#ffffff"))
    , preview_bg_color(fixedColor("#ffffff"))
    , comment_bg_color(fixedColor("#cccccc", 0.9))
    , comment_border_color(fixedColor("#333333"))
    , comment_font_color(fixedColor("#000000"))
{
    // White at 200 of 255, the opacity percent left whole.
    selector_selection_color.setColor(QColor(255, 255, 255, 200));
}

PhotoAlbumDesign::~PhotoAlbumDesign() = default;

void PhotoAlbumDesign::xmlSerialize(XmlMappingContext *ctx)
{
    // These strings are the stored format, mixed case included: a member may be renamed, but its
    // string must stay or existing records lose the value.
    mapInt(ctx, QStringLiteral("gallery_type"), &gallery_type);
    mapInt(ctx, QStringLiteral("transition_effect"), &transition_effect);
    mapBool(ctx, QStringLiteral("enabled_diaporama"), &enabled_diaporama);
    mapObject(ctx, QStringLiteral("selector_bg_color"), &selector_bg_color);
    mapObject(ctx, QStringLiteral("selector_border_color"), &selector_border_color);
    mapObject(ctx, QStringLiteral("selector_selection_color"), &selector_selection_color);
    mapObject(ctx, QStringLiteral("selector_images_border_color"), &selector_images_border_color);
    mapObject(ctx, QStringLiteral("preview_bg_color"), &preview_bg_color);
    mapInt(ctx, QStringLiteral("preview_border_size"), &preview_border_size);
    mapBool(ctx, QStringLiteral("preview_has_shadow"), &preview_has_shadow);
    mapString(ctx, QStringLiteral("comment_font_family"), &comment_font_family);
    mapInt(ctx, QStringLiteral("comment_font_size"), &comment_font_size);
    mapInt(ctx, QStringLiteral("comment_text_align"), &comment_text_align);
    mapObject(ctx, QStringLiteral("comment_bg_color"), &comment_bg_color);
    mapObject(ctx, QStringLiteral("comment_border_color"), &comment_border_color);
    mapObject(ctx, QStringLiteral("comment_font_color"), &comment_font_color);
    mapBool(ctx, QStringLiteral("display_comment_zone"), &display_comment_zone);
    mapBool(ctx, QStringLiteral("enabled_comment_zone_closing"), &enabled_comment_zone_closing);
    mapBool(ctx, QStringLiteral("comment_display_ImageNumber"), &comment_display_ImageNumber);
    mapBool(ctx, QStringLiteral("comment_display_ImageFileName"), &comment_display_ImageFileName);
    mapBool(ctx, QStringLiteral("display_tooltip_on_selector"), &display_tooltip_on_selector);
    mapBool(ctx, QStringLiteral("tooltip_display_ImageNumber"), &tooltip_display_ImageNumber);
    mapBool(ctx, QStringLiteral("tooltip_display_ImageFileName"), &tooltip_display_ImageFileName);
    mapBool(ctx, QStringLiteral("tooltip_display_comment_by_default"),
            &tooltip_display_comment_by_default);
    mapInt(ctx, QStringLiteral("inner_slideshow_image_margin"), &inner_slideshow_image_margin);
    mapBool(ctx, QStringLiteral("display_nav_arrows"), &display_nav_arrows);
    mapBool(ctx, QStringLiteral("always_display_nav_elements"), &always_display_nav_elements);
    mapBool(ctx, QStringLiteral("open_popup_when_clicking"), &open_popup_when_clicking);
    mapInt(ctx, QStringLiteral("type_display_page_navigator"), &type_display_page_navigator);
    mapBool(ctx, QStringLiteral("fit_image_to_slideshow"), &fit_image_to_slideshow);
    mapBool(ctx, QStringLiteral("random_diaporama_startup"), &random_diaporama_startup);

    // Comes after gallery_type has been mapped, because the flag overrides it: a record with type
    // 0 and the flag set loads as 2. Since this runs only on reading, the next save writes type 2
    // and no flag. A false flag leaves the type as read, so 1 stays 1.
    if (ctx->isReading()) {
        // Older files started the slide show by a flag of its own.
        bool slideShowAtStart = false;
        mapBool(ctx, QStringLiteral("b_diapo_at_startup"), &slideShowAtStart);
        if (slideShowAtStart)
            gallery_type = DiaporamaAuto;
    }
}

// The popup setting counts for the single scrolling image alone: type 0 gives true even with the
// popup off, type 1 follows the setting, and type 2 gives false even with it on.
bool PhotoAlbumDesign::showsLargeImages() const
{
    return gallery_type == Classic
           || (gallery_type == ScrollingSingleImage && open_popup_when_clicking);
}
