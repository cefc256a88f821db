#pragma once

#include "core/gradientdata.h"
#include "core/trelmcolor.h"
#include "core/xmlmapping.h"
#include "model/imageresource.h"
#include "widgets/dropshadowvalue.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

class HTMLGenerationContext;
class QPainter;
class QRect;
class ResourceReferenceOperation;

// The box style of a page component: its fill (colour, gradient or image),
// opacity, corner radii, border and drop shadow.
class BackgroundStyle : public XmlMapping
{
public:
    BackgroundStyle();

    ImageResource &image() { return bg_image; }
    // The background image becomes a new reference to that file, committed
    // at once so that it counts as not published.
    void setImage(const QString &imageName);
    // Hands the background image to the operation when one is set.
    void applyOperation(ResourceReferenceOperation *operation);

    // The box colour: the gradient's first colour, made a fixed colour.
    void setColor(const QColor &colour);
    QColor color() const;
    // The opacity percent is the public member opacity.
    void setOpacity(int percent) { opacity = percent; }
    bool isVisible() const;
    // Every colour that does not resolve becomes transparent black.
    void normaliseColours();

    // Top-left, top-right, bottom-right, bottom-left.
    void setCornerSizes(int topLeft, int topRight, int bottomRight, int bottomLeft);
    void setCornerSize(int radius);
    // One value for all corners or four; other lengths change nothing.
    void setCornerSizeList(const QList<int> &radii);
    // One value when all corners are equal, else four.
    QList<int> cornerSizes() const;
    int maxCornerSize() const;

    // The fill and opacity declarations of the box CSS; the component
    // writers add border, radii and shadow themselves.
    // Without a page context the image is named by its file name.
    QString css(const HTMLGenerationContext *context, const QSize &size) const;
    // Fills the border ring of rect.
    void paintBorder(QPainter *painter, const QRect &rect) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

    ImageResource bg_image;
    int opacity = 100;
    int border_size = 0;
    TrelmColor border_color = TrelmColor(QColor(150, 150, 150, 255));
    DropShadowValue shadow;
    GradientData gradient;
    QString corner_size;
};
