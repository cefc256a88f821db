#pragma once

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
    void setOutput(const QString &path, const char *format, int quality);

    QString sourcePath;
    QSize targetSize;
    QString outputPath;
    QString outputFormat;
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
