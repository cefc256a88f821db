#pragma once

#include "model/resources/resourcereference.h"
#include "model/resources/imagecropsettings.h"

#include <QSize>
#include <QString>

// A source image of the site's images folder that the generated site
// publishes as a copy of its own: how the copy is made, its file name and
// the format it is written in.
class ImagePublicationRecord : public ResourceReference
{
public:
    ImagePublicationRecord();
    explicit ImagePublicationRecord(const QString &reference);
    ~ImagePublicationRecord() override;

    const QString &name() const override { return m_reference; }
    void clear() override { setReference(QString()); }
    void setName(const QString &name) override { setReference(name); }
    // The published copy's file name.
    const QString &publishedId() const override { return m_publishedImage; }
    // The reference without a context; its local path in the editor; the
    // copy's file name with a version query in a generated site.
    QString publishedUrl(const HTMLElementTemplateContext *context) const override;
    // The source image in project's images folder; empty without a
    // project or a reference.
    QString resourcePath(const WebProject *project) const override;

    // The source image's name, relative to the site's images folder.
    QString reference() const { return m_reference; }
    bool hasReference() const { return !m_reference.isEmpty(); }
    // A changed name takes a new modification id at once.
    void setReference(const QString &reference);

    ImageCropSettings &transformation() { return m_transformation; }
    const ImageCropSettings &transformation() const { return m_transformation; }
    // Marks the record changed when the settings differ; the caller
    // commits.
    void setTransformation(const ImageCropSettings &transformation);
    // A new target size takes a new modification id at once.
    void setTargetSize(const QSize &size);

    QString publishedImage() const { return m_publishedImage; }
    // Bookkeeping of the written copy: changes no id.
    void setPublishedImage(const QString &name) { m_publishedImage = name; }

    // The format the copy is written in: for "JPG_PNG" the one that suits
    // the source's file type ("PNG", "JPEG", or empty for other types),
    // else the stored format.
    QString publishFormat() const;
    // Marks the record changed when the format differs; the caller commits.
    void setPublishFormat(const QString &format);

    // Same reference kind and same source image.
    bool refersToSameImage(const ImagePublicationRecord &other) const;

    // The reference's own keys, then "ref", "tr", "pub_format", "pub_img".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_reference;
    ImageCropSettings m_transformation;
    QString m_publishFormat;
    QString m_publishedImage;
};
