#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/resources/imageresource.h"

#include <QSize>
#include <QString>
#include <QStringList>

class ResourceReferenceOperation;

// The pictures of an older slide show and how long each is shown. Kept only
// under its slide show's "data", so it has no class name of its own.
class SlideshowImageSet : public XmlMapping
{
public:
    SlideshowImageSet();
    ~SlideshowImageSet() override;

    int slideshowTime() const { return m_slideshowTime; }
    // Below 1 stores 1; a stored value is read as it stands.
    void setSlideshowTime(int time);

    // The name of the picture at index (not negative); empty past the end.
    QString imageName(int index) const;
    QStringList imageNames() const;
    // The first picture of that name, or -1.
    int indexOfImage(const QString &name) const;
    bool containsImage(const QString &name) const { return indexOfImage(name) >= 0; }
    // Gives every picture that size and keep-ratio switch, never limited to
    // its file's own size.
    void setImagesSize(const QSize &size, bool keepRatio);
    // Hands every picture to the operation under its owner name.
    void applyOperation(ResourceReferenceOperation *operation);

    // "images", then "slideshow_time".
    void xmlSerialize(XmlMappingContext *ctx) override;

    XmlMappingVector<ImageResource> images;

private:
    int m_slideshowTime = 3;
};
