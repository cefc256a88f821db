/*
 * Publishes one picture as an exact file copy or as a newly encoded image. The overload that takes
 * folders opens both files within their bounds, then passes the opened paths to the plain
 * overload. That one calls writeCopy() for the picture itself and, for a name the check lists as
 * rewritten, also compares the result with the earlier output.
 */
#include "model/output/publishedimagewriter.h"

#include "core/foundation/containedfile.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/imagefilters.h"
#include "core/foundation/imageloadrequest.h"
#include "core/foundation/imageprocessingoptions.h"
#include "model/output/imagebuildtask.h"
#include "model/output/synchronizationcheck.h"
#include "model/settings/applicationsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTransform>

bool PublishedImageWriter::write(const ImageBuildTask &task, const QString &sourcePath,
                                 const QString &destination, SynchronizationCheck *check,
                                 bool *kept)
{
    // Reset first, so that every later return but the last leaves it false.
    if (kept)
        *kept = false;
    const QString name = task.publishedName();
    if (!check || !kept || !check->isRewrittenForStamp(name))
        return writeCopy(task, sourcePath, destination);
    // The earlier bytes have to be read before writeCopy() replaces them at the same path. A
    // missing or unreadable file gives an empty array, and kept then stays false.
    QFile before(destination);
    const QByteArray earlier = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
    before.close();
    if (!writeCopy(task, sourcePath, destination))
        return false;
    *kept = !earlier.isEmpty() && check->keepsOutputOfOtherGenerator(name, destination, earlier);
    return true;
}

bool PublishedImageWriter::write(const ImageBuildTask &task, const ContainedFile::Folder &siteFolder,
                                 const QString &sourcePath, const ContainedFile::Folder &outputFolder,
                                 const QString &destination, SynchronizationCheck *check,
                                 bool *kept, QString *error)
{
    ContainedFile source(siteFolder, sourcePath);
    ContainedFile target(outputFolder, destination);
    // The target is not tried once the source fails, so an open source below means that the target
    // was refused. error must not be null.
    if (!source.openForReading() || !target.openForWriting()) {
        *error = source.isOpen() ? target.errorString() : source.errorString();
        return false;
    }
    if (write(task, source.openedPath(), target.openedPath(), check, kept))
        return true;
    *error = QCoreApplication::translate("PublishedImageWriter",
                                         "the picture \"%1\" could not be read or written as "
                                         "an image")
                 .arg(sourcePath);
    return false;
}

bool PublishedImageWriter::writeCopy(const ImageBuildTask &task, const QString &sourcePath,
                                     const QString &destination)
{
    if (task.usesImage()) {
        const QSize sourceSize = imageFileSize(sourcePath);
        const QString sourceFormat =
            QString::fromLatin1(QImageReader::imageFormat(sourcePath)).toLower();
        // Published as it is: never decoded.
        if (task.isPlainCopy(sourceSize, sourceFormat))
            return FileSystemUtil::copyFile(sourcePath, destination);
    }

    QImage image = readUprightImage(sourcePath);
    if (image.isNull())
        return false;
    // This turn comes on top of the upright orientation: at 90 degrees, an upright 400x300 picture
    // becomes 300x400.
    if (task.rotation() != 0)
        image = image.transformed(QTransform().rotate(task.rotation()), Qt::FastTransformation);
    // Transparency survives the conversion.
    if (image.depth() < 32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                              : QImage::Format_RGB32);
    const ImageProcessingOptions options = task.writerOptions(
        sourcePath, destination, ApplicationSettings::instance().defaultImageQuality());
    // The folder has to exist before the encoded picture is written into it.
    FileSystemUtil::createPathForFile(destination);
    return ImageFilters::processImage(image, options);
}
