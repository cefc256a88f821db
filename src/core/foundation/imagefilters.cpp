/*
 * Scales, rotates and crops an image in memory and, if an output path is given, writes the result.
 * processImage() is the way in: it works out a size from an area to match or a box to fit or
 * cover, has applyGeometry() change the pixels, and passes the image on to writeOutput() with a
 * note of whether they changed. That note helps to decide whether a GIF source is copied instead
 * of encoded. The caller's image is changed in place, while its options are copied and stay as
 * they were. Crop rectangles are percentages of the image as it stands after scaling and rotation.
 */
#include "core/foundation/imagefilters.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/storedfilewriter.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace ImageFilters {

namespace {

// A default QSize is -1 x -1, so a size that was never set counts as not asked for and its step is
// skipped.
bool isUsable(const QSize &size)
{
    return size.width() >= 1 && size.height() >= 1;
}

// Also the guard for the divisions by the crop's sides in applyGeometry() and
// sizeForCroppedPart().
bool hasCrop(const QRectF &crop)
{
    return crop.width() > 0 && crop.height() > 0;
}

// Scales to target (enlarged first so that the cropped part keeps about the
// wanted size, unless the target was sized for the crop already), rotates
// and crops. Returns whether the pixels changed.
bool applyGeometry(QImage &image, const QSize &entrySize, QSize target,
                   const ImageProcessingOptions &options, bool sizedForCrop = false)
{
    bool changed = false;
    const QRectF &crop = options.cropRect;
    if (!sizedForCrop && options.aspectRatioMode == Qt::KeepAspectRatio && hasCrop(crop)) {
        // For a crop of 50 by 25 percent the factor is 100 / 25 = 4, so a target of 100 x 80 grows
        // to 400 x 320 before the part is cut out.
        const double smallerSide = qMin(crop.width(), crop.height());
        target = QSize(int(target.width() * (100.0 / smallerSide)),
                       int(target.height() * (100.0 / smallerSide)));
    }
    if (target != entrySize) {
        // The proportions were settled when the target was worked out, so the image is brought to
        // exactly that size.
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        changed = true;
    }
    if (options.rotation != 0) {
        // Rotation comes before the crop and can enlarge the image, as the turned corners need
        // room. The crop's percentages therefore refer to the rotated picture.
        image = image.transformed(QTransform().rotate(options.rotation), Qt::SmoothTransformation);
        changed = true;
    }
    if (hasCrop(crop)) {
        const double imageWidth = image.width();
        const double imageHeight = image.height();
        double x = imageWidth * crop.x() / 100.0;
        double y = imageHeight * crop.y() / 100.0;
        // Cuts the part off at the image's edge: in a width of 200, a crop from 80 percent and 30
        // percent wide gives min(60, 40) = 40 pixels.
        const double width = qMin(imageWidth * crop.width() / 100.0, imageWidth - x);
        const double height = qMin(imageHeight * crop.height() / 100.0, imageHeight - y);
        if (x < 0)
            x = 0;
        if (y < 0)
            y = 0;
        const int left = int(x);
        const int top = int(y);
        // A part given in percent comes back a hair short of whole pixels
        // (220 of 293 is 219.99999...): that is no pixel less.
        const double slack = 1e-6;
        // The second point of a QRect lies inside it, hence the - 1: a part 220 wide from 0 ends
        // at pixel 219.
        image = image.copy(QRect(QPoint(left, top), QPoint(left + int(width + slack) - 1,
                                                           top + int(height + slack) - 1)));
        changed = true;
    }
    return changed;
}

// The size to scale the whole image to so that the crop's part of it fits
// request with its own proportions; rounded up, so that the part is never
// a pixel short.
QSize sizeForCroppedPart(const QSize &entrySize, const QSize &request, const QRectF &crop)
{
    // A 400 x 300 image cropped to 75 by 100 percent has a part of 300 x 300. For a request of 90
    // x 90 the whole image is scaled to 120 x 90, of which 75 percent is 90 again.
    const QSizeF part(entrySize.width() * crop.width() / 100.0,
                      entrySize.height() * crop.height() / 100.0);
    const QSizeF fitted = part.scaled(QSizeF(request), Qt::KeepAspectRatio);
    const int width = std::max(1, qRound(fitted.width()));
    const int height = std::max(1, qRound(fitted.height()));
    // The 1e-9 keeps a quotient that rounding left just above a whole number from being raised by
    // one more pixel.
    return QSize(int(std::ceil(width * 100.0 / crop.width() - 1e-9)),
                 int(std::ceil(height * 100.0 / crop.height() - 1e-9)));
}

QSize limitedToEntrySize(const QSize &target, const QSize &entrySize,
                         const ImageProcessingOptions &options)
{
    // One side too large is enough to fall back to the whole entry size: for an image of 400 x
    // 300, a target of 800 x 200 becomes 400 x 300.
    if (options.limitToRealSize
        && (target.width() > entrySize.width() || target.height() > entrySize.height()))
        return entrySize;
    return target;
}

bool writeImage(const QImage &image, const QString &path, const QString &format, int quality,
                const ContainedFile::Folder *siteFolder)
{
    if (!siteFolder)
        FileSystemUtil::createPathForFile(path);
    const std::unique_ptr<StoredFileWriter> output = StoredFileWriter::make(path, siteFolder);
    StoredFileWriter &file = *output;
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The image writer keeps a pointer to the file, so it must not outlive it; being declared
    // later, it is destroyed first.
    QImageWriter writer(&file, format.toUtf8());
    writer.setQuality(quality);
    if (!writer.write(image)) {
        // A failed encoding must not reach commit(), the single way to success here.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeOutput(QImage &image, const ImageProcessingOptions &options, bool geometryChanged)
{
    const ContainedFile::Folder *siteFolder =
        options.outputInSite ? &options.outputSiteFolder : nullptr;
    // Read from the file's contents and not its suffix. It is empty when Qt does not recognise the
    // source.
    const QString sourceFormat =
        QString::fromLatin1(QImageReader::imageFormat(options.sourcePath).constData()).toLower();
    QString format = options.outputFormat.toLower();
    if (format.isEmpty())
        format = sourceFormat;
    // Brings "jpg" to "jpeg", the name Qt's reader gives, so that the comparisons below match.
    format = imageFormatForSuffix(format);

    // A GIF is copied as it is only while the copy shows what was asked for:
    // the source's own pixels, or its animation, which an encoder would lose.
    if (format == QLatin1String("gif") && options.copyGifFiles
        && sourceFormat == QLatin1String("gif")
        && (!geometryChanged || isAnimatedGif(options.sourcePath)))
        return FileSystemUtil::copyFile(options.sourcePath, options.outputPath, siteFolder);

    // Qt's own GIF plugin only reads, so with it a GIF that was not copied above is encoded as
    // PNG. An empty format ends here too.
    if (!QImageWriter::supportedImageFormats().contains(format.toUtf8()))
        format = QStringLiteral("png");

    // -1 leaves the choice to the encoder's default; the caller's quality applies to JPEG alone.
    const int quality = format == QLatin1String("jpeg") ? options.quality : -1;
    if (format != QLatin1String("ico") && sourceFormat == QLatin1String("png")
        && format != sourceFormat) {
        // A PNG may be transparent and the other format may not hold that, so the picture is
        // painted on an opaque ground. ICO is left out and keeps its transparency.
        QImage flattened(image.size(), QImage::Format_RGB32);
        // A new QImage has undefined pixels, which would show through wherever the picture is
        // transparent.
        flattened.fill(2u);
        QPainter painter(&flattened);
        painter.drawImage(0, 0, image);
        // The painter has to finish before the image it paints on is handed over.
        painter.end();
        image = flattened;
    }
    return writeImage(image, options.outputPath, format, quality, siteFolder);
}

} // namespace

bool processImage(QImage &image, const ImageProcessingOptions &options)
{
    if (image.isNull())
        return false;

    // A copy, because covering a box replaces the crop rectangle further down.
    ImageProcessingOptions local = options;
    const QSize entrySize = image.size();
    bool geometryChanged = false;

    if (isUsable(local.areaSize)) {
        QSize target = local.areaSize;
        if (local.aspectRatioMode == Qt::KeepAspectRatio) {
            // Keeps the proportions and matches the area: 400 x 300 for an area of 150 x 200 gives
            // sqrt(30000 / 120000) = 0.5, so 200 x 150. The product is taken in double, as it
            // could overflow an int.
            const double factor = std::sqrt(double(local.areaSize.width()) * local.areaSize.height()
                                            / (double(entrySize.width()) * entrySize.height()));
            target = QSize(int(entrySize.width() * factor), int(entrySize.height() * factor));
        }
        target = limitedToEntrySize(target, entrySize, local);
        geometryChanged |= applyGeometry(image, entrySize, target, local);
    }

    if (isUsable(local.targetSize)) {
        QSize target = local.targetSize;
        bool sizedForCrop = false;
        if (local.aspectRatioMode == Qt::KeepAspectRatio && hasCrop(local.cropRect)) {
            // The part kept is what must fit the request: a square part of
            // a 4:3 picture asked for at 90 x 90 comes out 90 x 90, not one
            // pixel short from fitting the whole picture first.
            target = sizeForCroppedPart(entrySize, local.targetSize, local.cropRect);
            sizedForCrop = true;
        } else if (local.aspectRatioMode == Qt::KeepAspectRatio) {
            target = entrySize;
            GraphicsUtils::fitSize(target, local.targetSize);
        } else if (local.aspectRatioMode == Qt::KeepAspectRatioByExpanding) {
            // Covers the box and then cuts the middle out: 400 x 300 for a box of 100 x 100 is
            // scaled to 133 x 100. The crop set here takes the place of the caller's.
            const QSize covering =
                entrySize.scaled(local.targetSize, Qt::KeepAspectRatioByExpanding);
            local.cropRect = GraphicsUtils::centeredAreaPercent(covering, local.targetSize);
            target = covering;
        }
        // If the target falls back to the entry size, the crop still fits, since it is given in
        // percent and not in pixels.
        target = limitedToEntrySize(target, entrySize, local);
        geometryChanged |= applyGeometry(image, entrySize, target, local, sizedForCrop);
    }

    // Without an output path the work ends in memory, and the caller reads the result from image.
    if (local.outputPath.isEmpty())
        return true;
    return writeOutput(image, local, geometryChanged);
}

bool isAnimatedGif(const QString &path)
{
    if (QString::fromLatin1(QImageReader::imageFormat(path).constData()).toLower()
        != QLatin1String("gif"))
        return false;
    QImageReader reader(path);
    // A count that cannot be had is 0 or less, so such a file passes for a still picture.
    return reader.imageCount() > 1;
}

QString outputImageFormat(const QString &readerFormat)
{
    const QString format = readerFormat.toLower();
    if (format == QLatin1String("gif") || format == QLatin1String("jpeg")
        || format == QLatin1String("png"))
        return format;
    return QStringLiteral("png");
}

QString normalizedImageSuffix(const QString &format)
{
    const QString suffix = format.toLower();
    return suffix == QLatin1String("jpeg") ? QStringLiteral("jpg") : suffix;
}

// Undoes normalizedImageSuffix() for JPEG; other names are just put in lower case by both.
QString imageFormatForSuffix(const QString &suffix)
{
    const QString format = suffix.toLower();
    return format == QLatin1String("jpg") ? QStringLiteral("jpeg") : format;
}

} // namespace ImageFilters
