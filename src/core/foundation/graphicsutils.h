#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// Stateless colour, image and geometry helpers; every member is static.
class GraphicsUtils
{
public:
    GraphicsUtils() = delete;

    // Six lower-case hexadecimal digits rrggbb, no "#"; with withAlpha two
    // more digits for an alpha below 255. Empty for an invalid colour.
    static QString colorToHex(const QColor &color, bool withAlpha = false);
    // Reads "[#]rrggbb[aa]". Missing channels are 255, so a short text gives
    // opaque white; digits that are no number give 0.
    static QColor colorFromHex(const QString &text);

    // Colours and icons.

    // The colour painted over an opaque background, made opaque.
    static QColor flattenColor(const QColor &background, const QColor &colour);
    // Icons 0 to 6 come from the compiled-in resources, 7 is the style's new
    // folder icon; any other number gives an empty icon.
    static QIcon standardIcon(int number);

    // Images.

    // Pixmaps exist only in the GUI thread of a GUI application.
    static bool canMakePixmaps();
    // Makes every pixel's alpha percent * 255 / 100 (for an opaque image);
    // 100 or more leaves the image as it is.
    static bool setImageOpacity(QImage &image, int percent);
    // Grey by qGray's weights; indexed images have their colour table changed.
    static void toGrayscale(QImage &image);
    static void grayPixmap(QPixmap &pixmap);
    // Grey scaled towards the tint colour, alpha kept.
    static void tintImage(QImage &image, const QColor &tint);
    // Every pixel made lighter by the factor in percent (below 100: darker), alpha kept.
    static void lightenImage(QImage &image, int factor);
    // The image drawn over the background colour, then given the opacity.
    // Null for an opacity outside 1 to 100.
    static QImage imageOverColor(const QImage &image, const QColor &background, int opacity);
    // Draws the overlay over the base image and writes the result as PNG.
    // The names are joined to the folder as they stand. True only when the
    // output file was written.
    static bool composeImageFiles(const QString &folder, const QString &baseFileName,
                                  const QString &overlayFileName,
                                  const QString &outputFileName);

    // Paths and drawing.

    // The fractions are the parts of each side that stay straight: 1 gives a
    // rectangle, 0 four quarter arcs.
    static QPainterPath roundRectPath(const QRectF &rect, double xStraight, double yStraight);
    static QPainterPath roundRectPathWithRadius(const QRectF &rect, int radius);
    // Corner radii are limited so that they fit the rectangle and each other.
    static QPainterPath cornerRadiiPath(const QRect &rect, int topLeft, int topRight,
                                        int bottomRight, int bottomLeft);
    // Up to four radii (top-left, top-right, bottom-right, bottom-left); a
    // single radius applies to every corner, missing ones are 0.
    static QPainterPath roundedRectPath(const QRect &rect, const QList<int> &radii);
    static void drawRoundedRect(QPainter *painter, const QRect &rect, int radius);
    static void drawRoundRect(QPainter *painter, const QRect &rect, double xStraight,
                              double yStraight);
    static void drawEllipticPath(QPainter *painter, const QRect &rect);
    // A frame of the given line width drawn inside the rectangle.
    static void drawInnerFrame(QPainter *painter, const QRect &rect, int lineWidth,
                               const QColor &colour);
    // One character under the other, each moved down by the font's ascent.
    static void drawVerticalText(QPainter *painter, const QPointF &start, const QString &text);

    // Sizes and geometry.

    // To the nearest integer, halves upward (-2.5 gives -2).
    static int roundHalfUp(double value);
    // A positive width and height; a rectangle with a NaN side has none.
    static bool hasArea(const QRectF &rect);
    // Makes the size the largest of its own proportions within the bound.
    // False only when the proportions were already equal.
    static bool fitSize(QSize &size, const QSize &bound);
    static QSize sizeForHeight(const QSize &size, int height);
    static QSize sizeForWidth(const QSize &size, int width);
    // The inner size, cut to the area and centred in it, in percent of the area.
    static QRectF centeredAreaPercent(const QSize &area, const QSize &inner);
    // When the rectangle moved by the offset leaves the bound, adds to the
    // offset the move that brings it back and returns false. Left and top
    // corrections win over right and bottom ones.
    static bool keepRectInside(const QRectF &bound, const QRectF &rect, QPointF &offset);
    static bool keepRectInside(const QRect &bound, const QRect &rect, QPoint &offset);
    // The two points where the line y = slope * x + intercept meets the
    // border of the box (0, 0, width, height).
    static void lineBoxIntersections(double slope, double intercept, double width,
                                     double height, QPointF &first, QPointF &second);

    // Blur and shadows.

    // Stack blur of all four channels of a 32-bit image; a radius below 1
    // does nothing.
    static void stackBlur(QImage &image, int radius);
    // The same on red, green and blue; every pixel becomes opaque.
    static void stackBlurOpaque(QImage &image, int radius);
    // A blurred dark grey silhouette of the image, larger than it by the
    // radius on every side.
    static QImage shadowImage(const QImage &image, int radius);
    // Writes the shadow of the image and returns where to draw it for the
    // rectangle, the shadow falling along the angle.
    static QRect shadowGeometry(const QRect &rect, const QImage &image, QImage &shadow,
                                int angle);
};
