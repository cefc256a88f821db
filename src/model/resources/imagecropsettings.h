#pragma once

#include "core/serialization/xmlmapping.h"

#include <QRectF>
#include <QSize>
#include <QString>

// How a source image is cropped, sized, turned and compressed when its
// published copy is made. The crop is kept in percent of the source image.
class ImageCropSettings : public XmlMapping
{
public:
    ImageCropSettings();
    ~ImageCropSettings() override;

    // Equal when both crops are null or both are set and agree to 1/100
    // percent, and every other field is equal.
    bool operator==(const XmlMapping &other) const override;
    bool operator!=(const XmlMapping &other) const override;

    // "crop" (only when it has an area), "size", "asp_ratio",
    // "max_real_size", "rot" (unless 0), "quality" (unless -1).
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The part kept, in percent of the source's width and height; null for
    // the whole image.
    QRectF crop() const { return mCrop; }
    void setCrop(const QRectF &crop) { mCrop = crop; }
    // The size of the published copy in pixels; invalid for none.
    QSize size() const { return mSize; }
    void setSize(const QSize &size) { mSize = size; }
    // Qt::AspectRatioMode of the resize to size.
    int aspectRatioMode() const { return mAspectRatioMode; }
    void setAspectRatioMode(int mode) { mAspectRatioMode = mode; }
    // The source's own size limits the published size.
    bool maxRealSize() const { return mMaxRealSize; }
    void setMaxRealSize(bool limited) { mMaxRealSize = limited; }
    // Degrees; the setter keeps the remainder of a division by 360, sign
    // included.
    int rotation() const { return mRotation; }
    void setRotation(int degrees) { mRotation = degrees % 360; }
    // Compression quality of the copy; -1 when not given.
    int quality() const { return mQuality; }
    void setQuality(int quality) { mQuality = quality; }

    // A short text of the size, ratio mode, size limit and rotation, for
    // logs and keys.
    QString describe() const;

private:
    QRectF mCrop;
    QSize mSize = QSize(-1, -1);
    int mAspectRatioMode = 0;
    bool mMaxRealSize = true;
    int mRotation = 0;
    int mQuality = -1;
};
