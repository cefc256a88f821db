/*
 * Holds the look of an old player's navigation bar, gives it starting colours, maps it to and from
 * named XML values and copies it into the newer options object. The constructor fills the two
 * button states, xmlSerialize() ties each field to its key, and migrateInto() reads the fields as
 * they then stand, so it belongs after any loading.
 */
#include "components/media/flashnavbargraphic.h"

#include "components/media/navbargraphicoptions.h"

FlashNavbarGraphic::FlashNavbarGraphic()
{
    button_props.button_style = 1;
    button_props.state_normal.bg.color.setColor(QColor(0xbe, 0x32, 0x0c));
    button_props.state_normal.border_color.setColor(QColor(0xe3, 0x88, 0x6d));
    button_props.state_normal.font_color.setColor(QColor(0xff, 0xff, 0xff));
    button_props.state_over.bg.color.setColor(QColor(0xff, 0x66, 0x00));
    button_props.state_over.border_color.setColor(QColor(0xff, 0xcc, 0x00));
    button_props.state_over.font_color.setColor(QColor(0xff, 0xff, 0xff));
    // Must follow the normal background set above, from which it takes its colour; later changes
    // to the button do not reach it.
    color_progressbar = button_props.state_normal.bg.color.color();
}

FlashNavbarGraphic::~FlashNavbarGraphic() = default;

void FlashNavbarGraphic::xmlSerialize(XmlMappingContext *ctx)
{
    // The strings are the stored keys, so renaming a field must leave them unchanged.
    mapObject(ctx, QStringLiteral("button_props"), &button_props);
    mapColor(ctx, QStringLiteral("color_progressbar"), &color_progressbar);
    mapColor(ctx, QStringLiteral("color_progress_cursor"), &color_progress_cursor);
    mapBool(ctx, QStringLiteral("is_visible"), &is_visible);
    mapBool(ctx, QStringLiteral("show_navbar_automatically"), &show_navbar_automatically);
    mapBool(ctx, QStringLiteral("has_shadow"), &has_shadow);
    mapBool(ctx, QStringLiteral("has_3d_effect"), &has_3d_effect);
}

void FlashNavbarGraphic::migrateInto(NavbarGraphicOptions &navbar) const
{
    navbar.color_progressbar.setColor(color_progressbar);
    navbar.color_progress_cursor.setColor(color_progress_cursor);
    navbar.is_visible = is_visible;
    navbar.show_navbar_automatically = show_navbar_automatically;
    // The bar and its border follow the buttons' background, theme colour
    // included.
    navbar.nav_bg_col_1 = button_props.state_normal.bg.color;
    // Fixed, because this class has no second background colour to pass on.
    navbar.nav_bg_col_2.setColor(Qt::white);
    navbar.nav_border_col = button_props.state_normal.bg.color;
    navbar.main_col_icon = button_props.state_normal.font_color;
    navbar.main_col_icon_over = button_props.state_over.font_color;
}
