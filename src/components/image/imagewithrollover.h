#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/resources/imageresource.h"

#include <QSize>
#include <QString>

class ResourceReferenceOperation;

// The picture of an image component: the main image, the image shown while
// the pointer is over it, and the opacity (percent) it is drawn with. Held
// by value by its owner under "roll_over"; the owner decides when each of
// them is shown.
class ImageWithRollover : public XmlMapping
{
public:
    ImageWithRollover();
    ~ImageWithRollover() override;

    ImageResource &image() { return m_image; }
    const ImageResource &image() const { return m_image; }
    ImageResource &rolloverImage() { return m_rolloverImage; }
    const ImageResource &rolloverImage() const { return m_rolloverImage; }

    int opacity() const { return m_opacity; }
    // Stored as given, neither clamped nor checked.
    void setOpacity(int opacity) { m_opacity = opacity; }
    // The stored opacity, for an editor that writes it in place.
    int *opacityField() { return &m_opacity; }

    // A fresh reference to imageName: crop, size and rotation of the previous
    // main image are dropped.
    void setImage(const QString &imageName);
    // A fresh reference to imageName that takes the main image's
    // transformation over.
    void setRolloverImage(const QString &imageName);
    // which 0: the main image, 1: the roll-over image; anything else is
    // ignored.
    void setPreferredFormat(int which, const QString &format);
    // Target size of both images, the roll-over image even without a file.
    void setSize(const QSize &size);
    // Whether both main images name the same file (case-sensitive).
    bool hasSameImage(const ImageWithRollover &other) const;
    // Hands each image that has a file to the operation, main image first.
    void collectImageReferences(ResourceReferenceOperation &operation);

    // "img", "img_over", "opacity".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    ImageResource m_image;
    ImageResource m_rolloverImage;
    int m_opacity = 100;
};
