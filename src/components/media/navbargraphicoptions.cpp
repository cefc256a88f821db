/*
 * Turns one set of bar colours and switches into two results: a comma-separated text for the Flash
 * player and a painted preview for the editor. Both cap the bar at maximumBarHeight(), so the
 * preview keeps the player's proportions. The preview paints the background first, then the two
 * buttons, the separator and the volume icons from left to right. Each icon builds its path in its
 * own coordinates from 0,0 and hands it to paintIcon(), which moves the painter and sets the
 * brush. The sizes are fractions of the bar height, so a lower bar shrinks everything together.
 */
#include "components/media/navbargraphicoptions.h"

#include "core/foundation/graphicsutils.h"
#include "core/foundation/htmlcsshelpers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString colourText(const TrelmColor &colour)
{
    return HtmlCssHelpers::rgbaText(colour.color());
}

// The icons are triangles with a 60° tip: their width follows their height.
qreal iconWidth(qreal height)
{
    // The sine of 30° is 0.5, so the width comes out equal to the height, up to rounding: 18 gives
    // about 18.
    return (height / 2) / std::sin(M_PI / 6);
}

} // namespace

NavbarGraphicOptions::NavbarGraphicOptions()
{
    color_progressbar.setColor(QColor(0xff, 0xff, 0xff));
    color_progress_cursor.setColor(QColor(0xff, 0xff, 0xff));
    nav_col_separator.setColor(QColor(0x33, 0x33, 0x33));
    nav_col_separator.setAlphaF(0.5);
    nav_bg_col_1.setColor(QColor(0x00, 0x00, 0x00));
    nav_bg_col_2.setColor(QColor(0xcc, 0xcc, 0xcc));
    nav_border_col.setColor(QColor(0x33, 0x33, 0x33));
    main_col_icon.setColor(QColor(0xff, 0xff, 0xff));
    main_col_icon_over.setColor(QColor(0x88, 0x8e, 0xa1));
}

NavbarGraphicOptions::~NavbarGraphicOptions() = default;

void NavbarGraphicOptions::xmlSerialize(XmlMappingContext *ctx)
{
    // These element names belong to the saved pages. Several differ from the names the player
    // receives, such as "main_col_icon" here and "col_icon1" in toFlashVars(), so the two lists
    // cannot share one set of names.
    mapObject(ctx, QStringLiteral("color_progressbar"), &color_progressbar);
    mapObject(ctx, QStringLiteral("color_progress_cursor"), &color_progress_cursor);
    mapBool(ctx, QStringLiteral("is_visible"), &is_visible);
    mapBool(ctx, QStringLiteral("show_navbar_automatically"), &show_navbar_automatically);
    mapObject(ctx, QStringLiteral("main_col_icon"), &main_col_icon);
    mapObject(ctx, QStringLiteral("main_col_icon_over"), &main_col_icon_over);
    mapObject(ctx, QStringLiteral("nav_bg_col_1"), &nav_bg_col_1);
    mapObject(ctx, QStringLiteral("nav_bg_col_2"), &nav_bg_col_2);
    mapObject(ctx, QStringLiteral("nav_border_col"), &nav_border_col);
    mapObject(ctx, QStringLiteral("nav_col_separator"), &nav_col_separator);
    mapBool(ctx, QStringLiteral("nav_display_button_gradient"), &nav_display_button_gradient);
    mapBool(ctx, QStringLiteral("nav_display_vol_control"), &nav_display_vol_control);
}

int NavbarGraphicOptions::maximumBarHeight() const
{
    return 30;
}

QString NavbarGraphicOptions::toFlashVars(const QRect &rect) const
{
    // QRect::bottom() is top + height - 1, so the + 1 gives the true height back: a box 20 high
    // yields 20, one 200 high yields 30.
    const int barHeight = std::min(rect.bottom() - rect.top() + 1, maximumBarHeight());
    QString text;
    const auto add = [&text](const char *key, const QString &value) {
        // The comma follows the last entry too. The sound component passes the whole text on as
        // the value of a single variable.
        text += QLatin1String(key) + QLatin1Char('=') + value + QLatin1Char(',');
    };
    add("col_progress_bar", colourText(color_progressbar));
    add("col_progress_bar_cursor", colourText(color_progress_cursor));
    add("auto_show_navbar", flag(show_navbar_automatically));
    add("is_visible", flag(is_visible));
    add("col_icon1", colourText(main_col_icon));
    add("col_icon1_over", colourText(main_col_icon_over));
    add("nav_bg_col_1", colourText(nav_bg_col_1));
    add("nav_bg_col_2", colourText(nav_bg_col_2));
    add("nav_border_col", colourText(nav_border_col));
    add("nav_col_separator", colourText(nav_col_separator));
    add("nav_display_button_gradient", flag(nav_display_button_gradient));
    add("nav_display_vol_control", flag(nav_display_vol_control));
    add("navbar_height", QString::number(barHeight));
    return text;
}

void NavbarGraphicOptions::paintPreview(QPainter *painter, const QRect &rect) const
{
    if (!painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const int height = rect.height();
    const int barHeight = std::min(height, maximumBarHeight());
    // A lower bar is centred in a taller box: a height of 100 with a bar of 30 starts 35 below the
    // top. Horizontal positions count from 0 and rect.left() is not read, so rect has to begin at
    // the painter's x origin.
    const int top = rect.top() + (height - barHeight) / 2;
    const QRect bar(0, top, rect.width(), barHeight);

    // The last stop lies at the middle, and a gradient keeps its last colour beyond it. The upper
    // half therefore fades from nav_bg_col_2 to nav_bg_col_1 and the lower half is plain
    // nav_bg_col_1.
    QLinearGradient background(0, top, 0, top + barHeight - 1);
    background.setColorAt(0, nav_bg_col_2.color());
    background.setColorAt(0.5, nav_bg_col_1.color());
    painter->setBrush(background);
    painter->setPen(QPen(nav_border_col.color(), 1));
    painter->setRenderHint(QPainter::Antialiasing, false);
    GraphicsUtils::drawRoundedRect(painter, bar, 0);

    // For a bar 30 high the margin is 6, the icon box 21 and the gap 1. The first button box then
    // starts at 6, the second at 28 and the separator stands at 50.
    const int margin = int(0.2 * barHeight);
    const int iconBox = int(0.7 * barHeight);
    const int gap = int(0.05 * barHeight);
    painter->setPen(Qt::NoPen);
    drawBackToStart(painter, margin, top, iconBox, barHeight);
    drawPlay(painter, margin + iconBox + gap, top, iconBox, barHeight);

    int x = margin + 2 * (iconBox + gap);
    // Drawing an icon leaves antialiasing on, which would blur this one-pixel line.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(nav_col_separator.color(), 1));
    painter->drawLine(x, top, x, top + barHeight);
    painter->setPen(Qt::NoPen);

    // The speaker and the ramp stand at the right end, when they fit.
    const qreal needed = nav_display_vol_control ? 1.5 * barHeight : barHeight;
    // With a bar 200 wide and 30 high, 150 remain after the separator at 50 and the icons need 45.
    // The speaker box moves to 155 and the ramp to 176, close to the right edge. A bar too narrow
    // for them ends at the separator.
    const int available = bar.width() - x;
    if (available >= needed) {
        x += int(available - needed);
        if (nav_display_vol_control) {
            drawSpeaker(painter, x, top, iconBox, barHeight);
            x += iconBox;
        }
        drawVolumeRamp(painter, x, top, iconBox, barHeight);
    }
    painter->restore();
}

void NavbarGraphicOptions::setButtonBrush(QPainter *painter, int top, int height) const
{
    const QColor icon = main_col_icon.color();
    if (nav_display_button_gradient) {
        // White at the top, the icon colour in the middle and the same colour at 20 % opacity at
        // the bottom give the icon its shine.
        QLinearGradient gradient(0, top, 0, top + height);
        QColor faded = icon;
        faded.setAlphaF(0.2);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(0.5, icon);
        gradient.setColorAt(1, faded);
        painter->setBrush(gradient);
    } else {
        painter->setBrush(icon);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
}

void NavbarGraphicOptions::paintIcon(QPainter *painter, const QPainterPath &path,
                                     const QPointF &origin, qreal height) const
{
    // The path and the gradient both start at 0,0, so moving the painter keeps them aligned.
    // Moving back by hand undoes the shift alone: the brush and antialiasing stay set for the next
    // caller.
    painter->translate(origin);
    setButtonBrush(painter, 0, int(height));
    painter->drawPath(path);
    painter->translate(-origin);
}

void NavbarGraphicOptions::drawBackToStart(QPainter *painter, int x, int y, int w, int h) const
{
    // With h 30 the triangle is 12 high and 12 long and the upright bar 1.2 wide. The triangle
    // points left and its tip touches the bar.
    const qreal s = 0.4 * h;
    const qreal length = iconWidth(s);
    const qreal bar = 0.1 * length;
    QPainterPath path;
    path.addRect(QRectF(0, 0, bar, s));
    path.moveTo(bar + length, 0);
    path.lineTo(bar, s / 2);
    path.lineTo(bar + length, s);
    path.closeSubpath();
    paintIcon(painter, path, QPointF(x + int((w - length) / 2), y + (h - s) / 2), s);
}

void NavbarGraphicOptions::drawPlay(QPainter *painter, int x, int y, int w, int h) const
{
    const qreal s = 0.6 * h;
    const qreal length = iconWidth(s);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(length, s / 2);
    path.lineTo(0, s);
    path.closeSubpath();
    paintIcon(painter, path, QPointF(x + int((w - length) / 2), y + (h - s) / 2), s);
}

void NavbarGraphicOptions::drawSpeaker(QPainter *painter, int x, int y, int w, int h) const
{
    const qreal s = 0.5 * h;
    const qreal length = iconWidth(s);
    // With h 30 and s 15 the body is 4.5 wide and 6 high. The cone begins at 6, which leaves a
    // slit of 1.5, and widens to the full 15 at its right end.
    const qreal body = 0.3 * length;
    const qreal bodyHeight = 0.4 * s;
    const qreal bodyTop = (s - bodyHeight) / 2;
    QPainterPath path;
    path.addRect(QRectF(0, bodyTop, body, bodyHeight));
    path.moveTo(0.1 * length + body, bodyTop);
    path.lineTo(length, 0);
    path.lineTo(length, s);
    path.lineTo(0.1 * length + body, bodyTop + bodyHeight);
    path.closeSubpath();
    paintIcon(painter, path, QPointF(x + int((w - length) / 2), y + (h - s) / 2), s);
}

void NavbarGraphicOptions::drawVolumeRamp(QPainter *painter, int x, int y, int w, int h) const
{
    // The ramp uses the full width of its box and so needs no horizontal centring. With h 30 it
    // rises from nothing at the left to 9 at the right.
    const qreal c = 0.3 * h;
    QPainterPath path;
    path.moveTo(0, c);
    path.lineTo(w, 0);
    path.lineTo(w, c);
    path.closeSubpath();
    paintIcon(painter, path, QPointF(x, y + (h - c) / 2), c);
}
