#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The application-wide image defaults: the largest size of an imported
// image, the quality of published images, and what happens to image data
// dropped or pasted into a site.
class ImageSettings : public XmlMapping
{
public:
    // Width and height limit in pixels; below 1 means no limit.
    int maxImagesSizeImportation() const { return m_maxImagesSizeImportation; }
    void setMaxImagesSizeImportation(int size) { m_maxImagesSizeImportation = size; }
    // Quality (0 to 100) of a published image whose transformation sets none.
    int defaultQuality() const { return m_defaultQuality; }
    void setDefaultQuality(int quality) { m_defaultQuality = quality; }

    bool openDialogWhenImageDragging() const { return m_openDialogWhenImageDragging; }
    // The stored format, or "JPEG" when none is stored.
    QString defaultFormatForImageDragging() const;
    void setImageDragging(bool openDialog, const QString &format);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    int m_maxImagesSizeImportation = 1024;
    int m_defaultQuality = 80;
    bool m_openDialogWhenImageDragging = false;
    QString m_defaultFormatForImageDragging = QStringLiteral("JPEG");
};
