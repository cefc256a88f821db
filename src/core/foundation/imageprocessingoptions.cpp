/*
 * Sets the defaults for processing an image and records where and how its output is written.
 */
#include "core/foundation/imageprocessingoptions.h"

ImageProcessingOptions::ImageProcessingOptions()
    : targetSize(-1, -1)
    , areaSize(-1, -1)
    , cropRect(0, 0, 0, 0)
{
    // reset() leaves cropRect alone, so only the initializer above empties it.
    reset();
}

void ImageProcessingOptions::reset()
{
    sourcePath.clear();
    outputPath.clear();
    outputFormat.clear();
    outputSiteFolder = ContainedFile::Folder();
    outputInSite = false;
    targetSize = QSize(-1, -1);
    areaSize = QSize(-1, -1);
    quality = 100;
    limitToRealSize = true;
    copyGifFiles = true;
    aspectRatioMode = Qt::KeepAspectRatio;
    rotation = 0;
    extraFlag = false;
}

void ImageProcessingOptions::setOutput(const QString &path, const char *format, int quality,
                                       const ContainedFile::Folder *siteFolder)
{
    outputPath = path;
    outputInSite = siteFolder != nullptr;
    // Without a folder, the one from an earlier call is dropped, so flag and folder always change
    // together.
    outputSiteFolder = siteFolder ? *siteFolder : ContainedFile::Folder();
    outputFormat = QString::fromLatin1(format);
    this->quality = quality;
}
