/*
 * Works out, for one queued image, which source it comes from, what its published copy is called
 * and how the image writer must produce it. Nearly every answer first asks usesImage() and then
 * reads either the image part or the publication record, so the two never mix. The published name
 * decides the format, which in turn feeds both the plain copy test and the writer's options.
 * Nothing here changes the task or touches a file.
 */
#include "model/output/imagebuildtask.h"

#include "core/foundation/imagefilters.h"
#include "core/foundation/imageprocessingoptions.h"

namespace {

// A crop counts only when both sides are positive: an empty rectangle, or one of 100 by 0, means
// the whole image is used.
bool hasArea(const QRectF &crop)
{
    return crop.width() > 0 && crop.height() > 0;
}

} // namespace

QString ImageBuildTask::publishedName() const
{
    return usesImage() ? image.publishedId() : publicationRecord.publishedId();
}

QString ImageBuildTask::sourceName() const
{
    return usesImage() ? image.imageName() : publicationRecord.reference();
}

bool ImageBuildTask::followsDefaultQuality() const
{
    const int quality = usesImage() ? image.transformation().quality()
                                    : publicationRecord.transformation().quality();
    return quality == -1;
}

// A default of 85 gives 86 and a default of 0 gives 1, which stays distinct from the 0 of a copy
// with its own quality. This relies on the default not being negative.
int ImageBuildTask::defaultQualityStamp(int defaultQuality) const
{
    // Never 0: a record without a stamp is one of a copy of its own quality.
    return followsDefaultQuality() ? defaultQuality + 1 : 0;
}

int ImageBuildTask::rotation() const
{
    return usesImage() ? image.transformation().rotation()
                       : publicationRecord.transformation().rotation();
}

QString ImageBuildTask::format() const
{
    const QString name = publishedName();
    // The last dot counts, so "photo.large.png" gives "png"; a name without a dot passes on an
    // empty suffix.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return ImageFilters::imageFormatForSuffix(dot < 0 ? QString() : name.mid(dot + 1));
}

bool ImageBuildTask::isPlainCopy(const QSize &sourceSize, const QString &sourceFormat) const
{
    // An unset QSize is -1 by -1, and a requested width of -1 would pass the width test below
    // against it.
    if (!usesImage() || !sourceSize.isValid())
        return false;
    const ImageTransformation &transformation = image.transformation();
    // Only widths are compared: for a source 800 wide, a request for 800 or 1200 passes and 799
    // does not. The source format is lowered because the comparison is case-sensitive.
    return transformation.size().width() >= sourceSize.width() && transformation.rotation() == 0
           && !hasArea(transformation.crop()) && !sourceFormat.isEmpty()
           && sourceFormat.toLower() == format();
}

ImageProcessingOptions ImageBuildTask::writerOptions(const QString &sourcePath,
                                                     const QString &destination,
                                                     int defaultQuality) const
{
    ImageProcessingOptions options;
    options.sourcePath = sourcePath;
    const QString imageFormat = format();
    QString outputFormat = imageFormat;
    int quality = -1;
    if (usesImage()) {
        const ImageTransformation &transformation = image.transformation();
        quality = transformation.quality();
        options.targetSize = transformation.size();
        options.limitToRealSize = transformation.limitMaxIsRealSize();
        options.aspectRatioMode =
            transformation.keepRatio() ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
        options.cropRect = transformation.crop();
    } else {
        const ImageCropSettings &settings = publicationRecord.transformation();
        quality = settings.quality();
        options.targetSize = settings.size();
        options.limitToRealSize = settings.maxRealSize();
        // The cast checks nothing, so the stored value must already be one of Qt's aspect ratio
        // modes.
        options.aspectRatioMode = Qt::AspectRatioMode(settings.aspectRatioMode());
        options.cropRect = settings.crop();
        // A turned or cropped GIF is written as PNG under its GIF name.
        if (imageFormat == QLatin1String("gif")
            && (settings.rotation() != 0 || hasArea(settings.crop())))
            outputFormat = QStringLiteral("PNG");
    }
    if (quality == -1)
        quality = defaultQuality;
    // Comes after the default is filled in, so that a PNG gets 0 whatever quality was asked for or
    // inherited.
    if (imageFormat == QLatin1String("png"))
        quality = 0;
    options.outputPath = destination;
    options.outputFormat = outputFormat;
    options.quality = quality;
    options.rotation = 0;
    // The writer would copy an unchanged GIF source, which is not turned.
    options.copyGifFiles = rotation() == 0;
    return options;
}
