/*
 * Gives a dynamic menu its default look and maps that look to stored keys. The constructor fills
 * the text and hover styles for the root and submenu levels, then the colours and gradients.
 * Mapping also accepts an older orientation key, which is read but not written back.
 */
#include "components/menu/dynmenudesign.h"

#include "core/serialization/xmlmappingcontext.h"

namespace {

// Turns a colour name such as "#383838" into the colour type that the design's members use.
TrelmColor fixed(const char *name)
{
    return TrelmColor(QColor(QLatin1String(name)));
}

} // namespace

DynMenuDesign::DynMenuDesign()
{
    RichTextStyle rootText;
    rootText.setFamily(QStringLiteral("Arial"));
    rootText.setFontSize(12);
    rootText.setBold(true);
    rootText.setColor(fixed("#ffffff"));
    rootText.setBackgroundColor(fixed("#383838"));
    root_style.setTextStyle(rootText);
    TextLinkStyle rootOver;
    // The hover style is switched on explicitly, in addition to being given its colours.
    rootOver.setEnabled(true);
    rootOver.setTextColor(fixed("#ffffff"));
    rootOver.setBackgroundColor(fixed("#272828"));
    root_style.setOverStyle(rootOver);

    RichTextStyle subText;
    subText.setFamily(QStringLiteral("Arial"));
    subText.setFontSize(11);
    subText.setBold(false);
    subText.setColor(fixed("#ffffff"));
    // An invalid QColor stands for no colour of its own, unlike the root text, which gets a dark
    // background.
    subText.setBackgroundColor(TrelmColor(QColor()));
    subText.setAlignment(Qt::AlignLeft);
    submenu_style.setTextStyle(subText);
    TextLinkStyle subOver;
    subOver.setEnabled(true);
    subOver.setTextColor(fixed("#ffffff"));
    subOver.setBackgroundColor(fixed("#5a5a5a"));
    submenu_style.setOverStyle(subOver);

    color_separator = fixed("#000000");
    gradient_bg_main_menu.has_gradient = true;
    // Both points have x = 0, so the gradient runs straight down from col1 at y = 0 to col2 at y =
    // 99.
    gradient_bg_main_menu.pt1 = QPointF(0, 0);
    gradient_bg_main_menu.pt2 = QPointF(0, 99);
    gradient_bg_main_menu.col1 = fixed("#5c5c5c");
    gradient_bg_main_menu.col2 = fixed("#383838");
    // With the gradient off, only col1 is set here; the points and col2 keep the values they were
    // constructed with.
    gradient_bg_sub_menu.has_gradient = false;
    gradient_bg_sub_menu.col1 = fixed("#383838");
    main_menu_border_color = fixed("#000000");
    sub_menu_border_color = fixed("#333333");
}

DynMenuDesign::~DynMenuDesign() = default;

void DynMenuDesign::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("root_style"), &root_style);
    mapObject(ctx, QStringLiteral("submenu_style"), &submenu_style);
    mapObject(ctx, QStringLiteral("color_separator"), &color_separator);
    // ctx is used directly, so it must not be null. Skipping this block while writing keeps the
    // older key out of new records.
    if (!ctx->isWriting()) {
        QString older;
        if (mapString(ctx, QStringLiteral("orientation"), &older) && !older.isEmpty()) {
            // "1" and "true" give Vertical; other non-empty text, such as "0" or "True", gives
            // Horizontal, since the comparison respects case. Missing or empty text leaves the
            // orientation alone.
            menu_orientation =
                older == QLatin1String("1") || older == QLatin1String("true") ? Vertical
                                                                               : Horizontal;
        }
    }
    // Comes after the older key, so that a value read here has the last word when a record holds
    // both.
    mapInt(ctx, QStringLiteral("menu_orientation"), &menu_orientation);
    mapInt(ctx, QStringLiteral("height_rootmenu"), &height_rootmenu);
    mapInt(ctx, QStringLiteral("height_submenu"), &height_submenu);
    mapObject(ctx, QStringLiteral("gradient_bg_main_menu"), &gradient_bg_main_menu);
    mapObject(ctx, QStringLiteral("main_menu_border_color"), &main_menu_border_color);
    mapInt(ctx, QStringLiteral("main_menu_corner_size"), &main_menu_corner_size);
    mapObject(ctx, QStringLiteral("gradient_bg_sub_menu"), &gradient_bg_sub_menu);
    mapObject(ctx, QStringLiteral("sub_menu_border_color"), &sub_menu_border_color);
    mapInt(ctx, QStringLiteral("sub_menu_corner_size"), &sub_menu_corner_size);
    mapBool(ctx, QStringLiteral("sub_menu_has_shadow"), &sub_menu_has_shadow);
}
