/*
 * Works out how a box looks and hands it on as CSS text, as a painted border ring or as stored
 * fields. In the CSS an image takes precedence over the gradient, whose first colour doubles as
 * the plain box colour. The corner radii live in one text, separated by semicolons, which
 * setCornerSizes() writes and cornerSizes() reads back for paintBorder() and maxCornerSize().
 */
#include "core/backgroundstyle.h"

#include "core/graphicsutils.h"
#include "core/xmlmappingcontext.h"
#include "generation/htmlelementtemplatecontext.h"
#include "generation/csstext.h"
#include "model/resourcereferenceoperation.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

BackgroundStyle::BackgroundStyle() = default;

void BackgroundStyle::setImage(const QString &imageName)
{
    bg_image = ImageResource(imageName);
    bg_image.setModified(true);
    bg_image.commitModification();
}

void BackgroundStyle::applyOperation(ResourceReferenceOperation *operation)
{
    if (bg_image.hasImage())
        operation->visitImage(bg_image, operation->ownerName());
}

void BackgroundStyle::setColor(const QColor &colour)
{
    gradient.col1.setColor(colour);
}

QColor BackgroundStyle::color() const
{
    return gradient.col1.color();
}

bool BackgroundStyle::isVisible() const
{
    // Validity counts here, not alpha, so a valid colour that is fully transparent still makes the
    // box visible.
    return gradient.hasValidColour() || bg_image.hasImage() || border_size > 0;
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
    // Splitting an empty text gives one empty part, which toInt() turns into 0, so values has at
    // least one entry and first() below is defined. A part that is no number also counts as 0.
    const QStringList parts = corner_size.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        const int value = part.toInt(nullptr, 10);
        if (!values.isEmpty() && value != values.first())
            allEqual = false;
        values.append(value);
    }
    if (allEqual)
        return {values.first()};
    // Two or three differing parts fall back to the first for every corner: "5;8" gives 5, 5, 5,
    // 5. Parts after the fourth are dropped.
    if (values.size() <= 3)
        return {values.first(), values.first(), values.first(), values.first()};
    return values.mid(0, 4);
}

int BackgroundStyle::maxCornerSize() const
{
    const QList<int> radii = cornerSizes();
    // cornerSizes() never returns an empty list, so the iterator can be dereferenced; negative
    // radii count as 0.
    return std::max(0, *std::max_element(radii.begin(), radii.end()));
}

QString BackgroundStyle::css(const HTMLGenerationContext *context, const QSize &size) const
{
    if (!isVisible())
        return QString();
    QString text;
    if (bg_image.hasImage()) {
        const HTMLElementTemplateContext templateContext(context);
        text = QStringLiteral("background-image:url('")
            + bg_image.publishedUrl(context ? &templateContext : nullptr) + QStringLiteral("');");
    } else if (gradient.hasValidColour()) {
        // Only a colour that resolves is written: an empty one would give
        // "background:;".
        text = gradient.toCss(size, false);
    }
    // Appended for every visible box, even when neither an image nor a colour gave a fill.
    text += cssOpacityText(opacity);
    return text;
}

void BackgroundStyle::paintBorder(QPainter *painter, const QRect &rect) const
{
    if (border_size <= 0 || !border_color.isValid())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);

    const QRect inner = rect.adjusted(border_size, border_size, -border_size, -border_size);
    // For a 100 by 60 rectangle with a border of 10 the inside is 80 by 40 and the limit 20; a
    // radius of 30 is then cut to 20 outside and 10 inside, which keeps the ring evenly wide round
    // the corners.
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
    // The inner outline cuts the hole through odd-even filling, the default of QPainterPath.
    // Without an inside it is left out.
    if (inner.right() >= inner.left() && inner.bottom() >= inner.top())
        path.addPath(GraphicsUtils::roundedRectPath(inner, innerRadii));
    painter->fillPath(path, QBrush(border_color.color()));
    painter->setBrush(QBrush());
}

void BackgroundStyle::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("bg_image"), &bg_image);
    mapInt(ctx, QStringLiteral("opacity"), &opacity);
    mapString(ctx, QStringLiteral("corner_size"), &corner_size);
    mapInt(ctx, QStringLiteral("border_size"), &border_size);
    mapObject(ctx, QStringLiteral("border_color"), &border_color);
    mapObject(ctx, QStringLiteral("gradient"), &gradient);
    mapObject(ctx, QStringLiteral("shadow"), &shadow);
    // Runs after shadow is mapped, since that mapping may set mEnabled itself. The old switch can
    // turn the shadow on but not off, and it is not written back.
    if (ctx->isReading()) {
        // Older files kept the shadow switch beside the shadow.
        bool hasShadow = false;
        mapBool(ctx, QStringLiteral("has_shadow"), &hasShadow);
        if (hasShadow)
            shadow.mEnabled = true;
    }
}
