#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/values/trelmcolor.h"

#include <QString>

// How a photo album presents its pictures: the kind of gallery, the slide
// show, the comment zone, the navigation. The colours, borders and most of
// the tooltip options are kept as read; the gallery settings and the image
// export read the rest.
class PhotoAlbumDesign : public XmlMapping
{
public:
    enum GalleryType { Classic = 0, ScrollingSingleImage = 1, DiaporamaAuto = 2 };

    PhotoAlbumDesign();
    ~PhotoAlbumDesign() override;

    // The 31 members, each under its own name. Reading also takes the
    // older "b_diapo_at_startup", which made the gallery a slide show.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Whether the published gallery shows the pictures in large size, so
    // that their texts and names belong in the site search: the classic
    // gallery, or a single scrolling image that opens a popup.
    bool showsLargeImages() const;

    int gallery_type = Classic;
    int transition_effect = 100;
    bool enabled_diaporama = false;
    TrelmColor selector_bg_color;
    TrelmColor selector_border_color;
    TrelmColor selector_selection_color;
    TrelmColor selector_images_border_color;
    TrelmColor preview_bg_color;
    int preview_border_size = 3;
    bool preview_has_shadow = true;
    QString comment_font_family = QStringLiteral("Arial");
    int comment_font_size = 12;
    // Qt alignment flags; 132 centres both ways.
    int comment_text_align = 132;
    TrelmColor comment_bg_color;
    TrelmColor comment_border_color;
    TrelmColor comment_font_color;
    bool display_comment_zone = true;
    bool enabled_comment_zone_closing = true;
    bool comment_display_ImageNumber = false;
    bool comment_display_ImageFileName = false;
    bool display_tooltip_on_selector = true;
    bool tooltip_display_ImageNumber = true;
    bool tooltip_display_ImageFileName = false;
    // A picture without a tooltip shows its comment instead.
    bool tooltip_display_comment_by_default = false;
    int inner_slideshow_image_margin = 6;
    bool display_nav_arrows = true;
    bool always_display_nav_elements = false;
    bool open_popup_when_clicking = true;
    // 0 no navigator, 1 inner, 2 outer.
    int type_display_page_navigator = 1;
    bool fit_image_to_slideshow = false;
    bool random_diaporama_startup = false;
};
