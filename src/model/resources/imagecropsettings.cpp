/*
 * Compares, stores and describes the crop, size, rotation and quality of an image. Equality looks
 * at each value that xmlSerialize() maps, so a value added to one belongs in the other too.
 */
#include "model/resources/imagecropsettings.h"

#include "core/serialization/xmlmappingcontext.h"

namespace {

// Crops compare to 1/100 percent.
bool sameHundredth(double a, double b)
{
    // Rounding decides, not distance: 12.341 and 12.344 both give 1234 and match, while 12.344 and
    // 12.346 give 1234 and 1235 and differ.
    return qRound(a * 100) == qRound(b * 100);
}

} // namespace

ImageCropSettings::ImageCropSettings() = default;

ImageCropSettings::~ImageCropSettings() = default;

bool ImageCropSettings::operator==(const XmlMapping &other) const
{
    // Settings of another type give null here and compare as unequal.
    const auto *settings = dynamic_cast<const ImageCropSettings *>(&other);
    if (!settings)
        return false;
    const QRectF &a = mCrop;
    const QRectF &b = settings->mCrop;
    // The null test keeps an unset crop apart from a tiny one: a width and height of 0.004 would
    // round to 0 as well.
    return a.isNull() == b.isNull() && sameHundredth(a.x(), b.x()) && sameHundredth(a.y(), b.y())
        && sameHundredth(a.width(), b.width()) && sameHundredth(a.height(), b.height())
        && mRotation == settings->mRotation && mQuality == settings->mQuality
        && mSize == settings->mSize && mAspectRatioMode == settings->mAspectRatioMode
        && mMaxRealSize == settings->mMaxRealSize;
}

bool ImageCropSettings::operator!=(const XmlMapping &other) const
{
    return !(*this == other);
}

void ImageCropSettings::xmlSerialize(XmlMappingContext *ctx)
{
    // Values at their default are left out of the stored form, so a missing
    // one reads back as the default: the object may be read over an older
    // state of itself (an undo step, a pasted copy).
    if (ctx->isReading() || (mCrop.width() > 0 && mCrop.height() > 0)) {
        // A crop without a positive width and height is never written, so it reads back as an
        // empty rectangle.
        if (!mapRectF(ctx, QStringLiteral("crop"), &mCrop) && ctx->isReading())
            mCrop = QRectF();
    }
    mapSize(ctx, QStringLiteral("size"), &mSize);
    mapInt(ctx, QStringLiteral("asp_ratio"), &mAspectRatioMode);
    mapBool(ctx, QStringLiteral("max_real_size"), &mMaxRealSize);
    if (ctx->isReading() || mRotation != 0) {
        if (!mapInt(ctx, QStringLiteral("rot"), &mRotation) && ctx->isReading())
            mRotation = 0;
    }
    // The default is -1, so a quality of 0 is written.
    if (ctx->isReading() || mQuality != -1) {
        if (!mapInt(ctx, QStringLiteral("quality"), &mQuality) && ctx->isReading())
            mQuality = -1;
    }
}

QString ImageCropSettings::describe() const
{
    // 800 by 600 with ratio mode 1, the size limit on and no rotation gives "(800x600) keepRatio 1
    // ", trailing space included. Crop and quality don't appear, so unequal settings can share one
    // text.
    QString text = QStringLiteral("(%1x%2) ").arg(mSize.width()).arg(mSize.height());
    if (mAspectRatioMode != 0)
        text += QStringLiteral("keepRatio %1 ").arg(mAspectRatioMode);
    if (!mMaxRealSize)
        text += QStringLiteral("noLimiteIsMaxSize ");
    if (mRotation != 0)
        text += QStringLiteral("rot=%1 ").arg(mRotation);
    return text;
}
