#pragma once

#include "components/menu/dynmenutextstyle.h"
#include "core/values/gradientdata.h"
#include "core/values/trelmcolor.h"

// The stored look of a menu: the text styles and hover looks of the top
// level and of the sub-menus, the orientation of the top level, the boxes
// of both levels and the two line heights the editor measures from the
// text styles. Inspector pages and the editor object write the members in
// place.
class DynMenuDesign : public XmlMapping
{
public:
    enum Orientation { Horizontal = 0, Vertical = 1 };

    DynMenuDesign();
    DynMenuDesign(const DynMenuDesign &) = default;
    DynMenuDesign &operator=(const DynMenuDesign &) = default;
    ~DynMenuDesign() override;

    bool isVertical() const { return menu_orientation == Vertical; }
    bool isHorizontal() const { return menu_orientation == Horizontal; }

    // Reading also takes the older "orientation" ("1" or "true" vertical,
    // any other text horizontal, an empty one changes nothing), which a
    // "menu_orientation" read after it overrides; it is never written.
    void xmlSerialize(XmlMappingContext *ctx) override;

    DynMenuTextStyle root_style;
    DynMenuTextStyle submenu_style;
    // Line heights of the two text styles' fonts, in pixels. Until the
    // editor measures them they hold those of the default fonts.
    int height_rootmenu = 14;
    int height_submenu = 13;
    TrelmColor color_separator;
    GradientData gradient_bg_main_menu;
    // Only its first colour is used: the sub-menus' background.
    GradientData gradient_bg_sub_menu;
    TrelmColor main_menu_border_color;
    TrelmColor sub_menu_border_color;
    int main_menu_corner_size = 0;
    int sub_menu_corner_size = 1;
    bool sub_menu_has_shadow = false;
    int menu_orientation = Horizontal;
};
