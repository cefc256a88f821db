#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/values/trelmcolor.h"

#include <QString>

class QPainter;
class QPainterPath;
class QPointF;
class QRect;

// The look of a media player's navigation bar: the colours of its progress
// bar, buttons, background, border and separator, and what it shows. It is
// handed to the player movie as one Flash variables text, and the editor
// paints a preview of the bar from it.
class NavbarGraphicOptions : public XmlMapping
{
public:
    NavbarGraphicOptions();
    NavbarGraphicOptions(const NavbarGraphicOptions &) = default;
    NavbarGraphicOptions &operator=(const NavbarGraphicOptions &) = default;
    ~NavbarGraphicOptions() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // The bar is never higher than this, whatever the player's height.
    int maximumBarHeight() const;
    // Thirteen "key=value," entries for the player whose box is rect; the
    // colours are resolved against the current theme.
    QString toFlashVars(const QRect &rect) const;
    // The bar, at most maximumBarHeight() high and centred vertically in
    // rect, which is given in the component's own coordinates.
    void paintPreview(QPainter *painter, const QRect &rect) const;

    TrelmColor color_progressbar;
    TrelmColor color_progress_cursor;
    TrelmColor nav_col_separator;
    TrelmColor nav_bg_col_1;
    TrelmColor nav_bg_col_2;
    TrelmColor nav_border_col;
    bool is_visible = true;
    bool show_navbar_automatically = false;
    bool nav_display_button_gradient = true;
    bool nav_display_vol_control = true;
    TrelmColor main_col_icon;
    TrelmColor main_col_icon_over;

private:
    // The fill of the button icons, spanning top to top + height.
    void setButtonBrush(QPainter *painter, int top, int height) const;
    // Each icon is centred horizontally in the box (x, y, w, h).
    void drawBackToStart(QPainter *painter, int x, int y, int w, int h) const;
    void drawPlay(QPainter *painter, int x, int y, int w, int h) const;
    void drawSpeaker(QPainter *painter, int x, int y, int w, int h) const;
    void drawVolumeRamp(QPainter *painter, int x, int y, int w, int h) const;
    // Fills path, drawn in icon coordinates, with the button brush of an
    // icon height high, the icon's origin at origin.
    void paintIcon(QPainter *painter, const QPainterPath &path, const QPointF &origin,
                   qreal height) const;
};
