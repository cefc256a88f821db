/*
 * Holds the look of a box and turns it into CSS text, into a painted border or into XML. The
 * corner radii live in one text, corner_size, which the setters write and cornerSizes parses again
 * for each use, so its format must stay the same on both sides. isVisible decides whether css
 * writes anything at all. The image and the shadow are owned objects that exist from construction
 * on, which is why the code uses them without a null check.
 */
#include "model/values/backgroundstyle.h"

#include "core/foundation/graphicsutils.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "core/foundation/csstext.h"
#include "model/resources/imageresource.h"
#include "model/site/resourcereferenceoperation.h"
#include "core/values/dropshadowvalue.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

BackgroundStyle::BackgroundStyle()
    : m_image(std::make_unique<ImageResource>())
    , m_shadow(std::make_unique<DropShadowValue>())
{
}

// Makes new image and shadow objects from the other style's, so two styles do not share one and a
// change to the copy leaves the source as it was.
BackgroundStyle::BackgroundStyle(const BackgroundStyle &other)
    : XmlMapping(other)
    , opacity(other.opacity)
    , border_size(other.border_size)
    , border_color(other.border_color)
    , gradient(other.gradient)
    , corner_size(other.corner_size)
    , m_image(std::make_unique<ImageResource>(*other.m_image))
    , m_shadow(std::make_unique<DropShadowValue>(*other.m_shadow))
{
}

// Assigns into the existing image and shadow objects instead of replacing them, so references
// handed out by image() and shadow() stay valid.
BackgroundStyle &BackgroundStyle::operator=(const BackgroundStyle &other)
{
    if (this == &other)
        return *this;
    XmlMapping::operator=(other);
    opacity = other.opacity;
    border_size = other.border_size;
    border_color = other.border_color;
    gradient = other.gradient;
    corner_size = other.corner_size;
    *m_image = *other.m_image;
    *m_shadow = *other.m_shadow;
    return *this;
}

BackgroundStyle::~BackgroundStyle() = default;

void BackgroundStyle::setImage(const QString &imageName)
{
    *m_image = ImageResource(imageName);
    m_image->setModified(true);
    m_image->commitModification();
}

void BackgroundStyle::applyOperation(ResourceReferenceOperation *operation)
{
    if (m_image->hasImage())
        operation->visitImage(*m_image, operation->ownerName());
}

void BackgroundStyle::setColor(const QColor &colour)
{
    gradient.col1.setColor(colour);
}

QColor BackgroundStyle::color() const
{
    return gradient.col1.color();
}

// The shadow does not count: a style with nothing but a shadow is not visible here, and css then
// returns an empty text.
bool BackgroundStyle::isVisible() const
{
    return gradient.hasValidColour() || m_image->hasImage() || border_size > 0;
}

void BackgroundStyle::normaliseColours()
{
    const QColor transparentBlack(0, 0, 0, 0);
    for (TrelmColor *colour : {&gradient.col1, &gradient.col2, &border_color}) {
        if (!colour->isValid())
            colour->setColor(transparentBlack);
    }
}

void BackgroundStyle::setCornerSizes(int topLeft, int topRight, int bottomRight, int bottomLeft)
{
    corner_size = QStringLiteral("%1;%2;%3;%4").arg(topLeft).arg(topRight).arg(bottomRight).arg(bottomLeft);
}

void BackgroundStyle::setCornerSize(int radius)
{
    setCornerSizes(radius, radius, radius, radius);
}

void BackgroundStyle::setCornerSizeList(const QList<int> &radii)
{
    if (radii.size() == 1)
        setCornerSize(radii.at(0));
    else if (radii.size() == 4)
        setCornerSizes(radii.at(0), radii.at(1), radii.at(2), radii.at(3));
}

QList<int> BackgroundStyle::cornerSizes() const
{
    QList<int> values;
    bool allEqual = true;
    // KeepEmptyParts gives at least one part even for an empty text, so values is never empty and
    // first() may be called below. An empty or unreadable part counts as 0, so an unset
    // corner_size yields {0}.
    const QStringList parts = corner_size.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        const int value = part.toInt(nullptr, 10);
        if (!values.isEmpty() && value != values.first())
            allEqual = false;
        values.append(value);
    }
    if (allEqual)
        return {values.first()};
    // Two or three differing values are no full set, so the first is used for all corners: "4;8"
    // gives 4, 4, 4, 4. Of five or more, the first four count.
    if (values.size() <= 3)
        return {values.first(), values.first(), values.first(), values.first()};
    return values.mid(0, 4);
}

int BackgroundStyle::maxCornerSize() const
{
    const QList<int> radii = cornerSizes();
    // Negative radii can be stored, so the result is held at 0 or above.
    return std::max(0, *std::max_element(radii.begin(), radii.end()));
}

QString BackgroundStyle::css(const HTMLGenerationContext *context, const QSize &size) const
{
    if (!isVisible())
        return QString();
    QString text;
    // An image takes the place of the gradient; the two are not combined. A style that is visible
    // through its border alone gets just the opacity text.
    if (m_image->hasImage()) {
        const HTMLElementTemplateContext templateContext(context);
        text = QStringLiteral("background-image:url('")
            + m_image->publishedUrl(context ? &templateContext : nullptr) + QStringLiteral("');");
    } else if (gradient.hasValidColour()) {
        // Only a colour that resolves is written: an empty one would give
        // "background:;".
        text = gradient.toCss(size, false);
    }
    text += cssOpacityText(opacity);
    return text;
}

void BackgroundStyle::paintBorder(QPainter *painter, const QRect &rect) const
{
    if (border_size <= 0 || !border_color.isValid())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    // A 100 by 60 rectangle with a border of 10 leaves an inside of 80 by 40 and a limit of 20. A
    // radius of 30 then becomes 20 outside and 10 inside, which keeps the ring evenly wide around
    // the corners.
    const QRect inner = rect.adjusted(border_size, border_size, -border_size, -border_size);
    const int limit = std::min(inner.width() / 2, inner.height() / 2);
    QList<int> outerRadii;
    QList<int> innerRadii;
    for (const int radius : cornerSizes()) {
        // A border that leaves no inside gives a negative limit: square
        // corners then fill the whole rectangle.
        const int limited = std::max(0, std::min(radius, limit));
        outerRadii.append(limited);
        innerRadii.append(std::max(0, limited - border_size));
    }
    QPainterPath path = GraphicsUtils::roundedRectPath(rect, outerRadii);
    // With the odd-even rule, the default of QPainterPath, the inner shape cuts a hole into the
    // outer one and only the ring is filled. Without an inside no hole is added.
    if (inner.right() >= inner.left() && inner.bottom() >= inner.top())
        path.addPath(GraphicsUtils::roundedRectPath(inner, innerRadii));
    painter->fillPath(path, QBrush(border_color.color()));
    painter->setBrush(QBrush());
}

void BackgroundStyle::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("bg_image"), m_image.get());
    mapInt(ctx, QStringLiteral("opacity"), &opacity);
    mapString(ctx, QStringLiteral("corner_size"), &corner_size);
    mapInt(ctx, QStringLiteral("border_size"), &border_size);
    mapObject(ctx, QStringLiteral("border_color"), &border_color);
    mapObject(ctx, QStringLiteral("gradient"), &gradient);
    mapObject(ctx, QStringLiteral("shadow"), m_shadow.get());
    // The old switch is read but not written. It can only turn the shadow on, so a file without it
    // keeps the value just read with the shadow, which must be mapped first.
    if (ctx->isReading()) {
        // Older files kept the shadow switch beside the shadow.
        bool hasShadow = false;
        mapBool(ctx, QStringLiteral("has_shadow"), &hasShadow);
        if (hasShadow)
            m_shadow->mEnabled = true;
    }
}
