#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/legacy/buttongraphicproperties.h"

#include <QColor>

class NavbarGraphicOptions;

// The look of the navigation bar of the older Flash sound and video
// players: button colours, progress bar and cursor, and when it shows.
class FlashNavbarGraphic : public XmlMapping
{
public:
    // The players' orange look.
    FlashNavbarGraphic();
    ~FlashNavbarGraphic() override;

    // "button_props", "color_progressbar", "color_progress_cursor",
    // "is_visible", "show_navbar_automatically", "has_shadow",
    // "has_3d_effect".
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Sets the current player's bar to this look; what has no counterpart
    // (shadow, 3D effect, most of the button look) is left behind.
    void migrateInto(NavbarGraphicOptions &navbar) const;

    ButtonGraphicProperties button_props;
    QColor color_progressbar;
    QColor color_progress_cursor = QColor(0x00, 0xff, 0x00);
    bool is_visible = true;
    bool show_navbar_automatically = true;
    bool has_shadow = true;
    bool has_3d_effect = true;
};
