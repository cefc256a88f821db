#pragma once

#include "core/foundation/containedfile.h"

#include <QRectF>
#include <QSize>
#include <QString>

// How a decoded image is scaled, rotated, cropped and written: a plain value
// record that callers fill field by field and reuse through reset().
class ImageProcessingOptions
{
public:
    ImageProcessingOptions();

    // Restores the defaults of every field except cropRect.
    void reset();
    // Given the site's folder, the output is written only inside it.
    void setOutput(const QString &path, const char *format, int quality,
                   const ContainedFile::Folder *siteFolder = nullptr);

    QString sourcePath;
    QSize targetSize;
    QString outputPath;
    QString outputFormat;
    // The site's folder the output is held to, where it has one.
    ContainedFile::Folder outputSiteFolder;
    bool outputInSite = false;
    int quality = 100;
    bool limitToRealSize = true;
    bool copyGifFiles = true;
    Qt::AspectRatioMode aspectRatioMode = Qt::KeepAspectRatio;
    QSize areaSize;
    QRectF cropRect;
    int rotation = 0;
    // Carried for the image loaders that set it; no processing step reads it.
    bool extraFlag = false;
};
