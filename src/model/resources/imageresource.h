#pragma once

#include "model/resources/imagetransformation.h"
#include "model/resources/resourcereference.h"

#include <QSize>
#include <QString>

// An image of the site's images folder together with the way its published
// copy is made. Changing the image, its transformation or its format marks
// the reference changed.
class ImageResource : public ResourceReference
{
public:
    ImageResource();
    // Stores the name without marking a change.
    explicit ImageResource(const QString &imageName);

    const QString &name() const override { return m_imageName; }
    void clear() override { setImageName(QString()); }
    void setName(const QString &name) override { setImageName(name); }
    // The image's file in the project's images folder.
    QString resourcePath(const WebProject *project) const override;

    bool hasImage() const { return !m_imageName.isEmpty(); }
    QString imageName() const { return m_imageName; }
    // Always marks a change, even for the same name; an empty name loses
    // the published id at once.
    void setImageName(const QString &imageName);

    const ImageTransformation &transformation() const { return m_transformation; }
    // Marks a change when it differs, and takes it over in any case.
    void setTransformation(const ImageTransformation &transformation);
    // Sets the transformation's size and commits at once.
    void setTargetSize(const QSize &size);

    // A format name ("JPEG", "ICO"), "JPG_PNG" (by the source's extension)
    // or empty (the source's own format).
    QString preferredFormat() const { return m_preferredFormat; }
    void setPreferredFormat(const QString &format);
    // The format of the published copy.
    QString publishFormat() const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    ImageTransformation m_transformation;
    QString m_imageName;
    QString m_preferredFormat;
};
