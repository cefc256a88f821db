#pragma once

#include "core/values/gradientdata.h"
#include "core/values/trelmcolor.h"
#include "core/serialization/xmlmapping.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

class DropShadowValue;
class HTMLGenerationContext;
class ImageResource;
class QPainter;
class QRect;
class ResourceReferenceOperation;

// The box style of a page component: its fill (colour, gradient or image),
// opacity, corner radii, border and drop shadow.
class BackgroundStyle : public XmlMapping
{
public:
    BackgroundStyle();
    BackgroundStyle(const BackgroundStyle &other);
    BackgroundStyle &operator=(const BackgroundStyle &other);
    ~BackgroundStyle() override;

    ImageResource &image() { return *m_image; }
    const ImageResource &image() const { return *m_image; }
    DropShadowValue &shadow() { return *m_shadow; }
    const DropShadowValue &shadow() const { return *m_shadow; }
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

    int opacity = 100;
    int border_size = 0;
    TrelmColor border_color = TrelmColor(QColor(150, 150, 150, 255));
    GradientData gradient;
    QString corner_size;

private:
    // Held through pointers so that this value type needs neither the
    // resource nor the shadow header.
    std::unique_ptr<ImageResource> m_image;
    std::unique_ptr<DropShadowValue> m_shadow;
};
