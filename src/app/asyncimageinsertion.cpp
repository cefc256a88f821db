/*
 * Copies an image into its destination folder under a free name, then registers it in a virtual
 * folder or falls back to an identical image registered there. insertImageFile drives the steps
 * and records the outcome in the item it is given: name, path, size and flags. The copy comes
 * before registration because the checksum is normally taken from the copied file. The static
 * helpers work on their arguments alone.
 */
#include "app/asyncimageinsertion.h"

#include "core/filesystemutil.h"
#include "model/virtualfolder.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

const QLatin1String GeneratedFilePrefix("zu_");

// The extension a stored image gets: the source's own when it names the
// image's format, else the format's name.
QString extensionForFormat(const QString &sourcePath, const QByteArray &format)
{
    const QString suffix = QFileInfo(sourcePath).suffix();
    const QString lowerSuffix = suffix.toLower();
    const QString formatName = QString::fromLatin1(format).toLower();
    // Without a known format the source's suffix is kept, so a failed import still has a full name
    // to return.
    if (formatName.isEmpty())
        return suffix;
    if (lowerSuffix == formatName)
        return suffix;
    if (formatName == QLatin1String("jpeg") && lowerSuffix == QLatin1String("jpg"))
        return suffix;
    if (formatName == QLatin1String("tiff") && lowerSuffix == QLatin1String("tif"))
        return suffix;
    // A suffix that contradicts the content is replaced: a JPEG image in photo.png is stored with
    // "jpg", whereas photo.JPG keeps "JPG".
    return formatName == QLatin1String("jpeg") ? QStringLiteral("jpg") : formatName;
}

} // namespace

AsyncImageInsertion::AsyncImageInsertion(QObject *parent, const QVector<ImageInsertionItem> &items,
                                         VirtualFolder *target)
    : QObject(parent)
    , m_items(items)
    , m_target(target)
{
}

AsyncImageInsertion::~AsyncImageInsertion() = default;

QString AsyncImageInsertion::insertImageFile(ImageInsertionItem &item)
{
    const QFileInfo source(item.sourcePath);
    item.imageFileName = source.fileName();
    item.alreadyPresent = false;
    item.error = false;

    QImageReader reader(item.sourcePath);
    const QByteArray format = reader.format();
    const QString extension = extensionForFormat(item.sourcePath, format);
    // Only the last suffix is cut off: a.b.png gives "a.b". The prefix test below ignores case, so
    // both zu_logo and ZU_logo get the underscore.
    QString baseName = source.completeBaseName();
    // Generated files of the site carry that prefix.
    if (baseName.startsWith(GeneratedFilePrefix, Qt::CaseInsensitive))
        baseName.prepend(QLatin1Char('_'));

    FileSystemUtil::createPathForFile(item.destinationFolder);
    const QString storedName = FileSystemUtil::uniqueFileName(item.destinationFolder, baseName,
                                                              extension);
    item.storedName = storedName;
    // The name is appended directly, so destinationFolder must end with "/".
    item.destinationPath = item.destinationFolder + storedName;

    // Tested only after the name is chosen, because the caller gets that name even for an
    // unreadable image.
    if (format.isEmpty()) {
        item.error = true;
        return storedName;
    }
    item.imageSize = reader.size();
    // The copy also fails when another file has taken the name since it was chosen; the item is
    // then marked as failed and that file stays untouched.
    if (!copyWithoutOverwrite(item.sourcePath, item.destinationPath)) {
        item.error = true;
        return storedName;
    }

    QString virtualPath = item.virtualSubPath;
    if (!virtualPath.isEmpty() && !virtualPath.endsWith(QLatin1Char('/')))
        virtualPath += QLatin1Char('/');
    // A false result has two meanings, told apart by the stored name: empty after a checksum
    // failure, otherwise the name of the identical image. Only the second counts as already
    // present.
    if (!addToVirtualFolder(m_target, item, virtualPath, true)) {
        if (item.storedName.isEmpty())
            item.storedName = storedName; // written, but its checksum could not be read
        else
            item.alreadyPresent = true;
    }
    return item.storedName;
}

bool AsyncImageInsertion::addToVirtualFolder(VirtualFolder *folder, ImageInsertionItem &item,
                                             const QString &virtualPath, bool removeDuplicate)
{
    // A checksum path, when set, replaces the destination file both for the checksum and for the
    // content comparison.
    const QString checksumFile = item.checksumPath.isEmpty() ? item.destinationPath
                                                             : item.checksumPath;
    quint16 crc = 0;
    if (!FileSystemUtil::fileChecksum(checksumFile, crc)) {
        qDebug() << "computeCRC error" << checksumFile;
        item.storedName.clear();
        return false;
    }

    const QString fileName = QFileInfo(item.destinationPath).fileName();
    const QString identical = findIdenticalImage(folder, item.destinationFolder, checksumFile, crc);
    if (!identical.isEmpty()) {
        item.storedName = identical;
        // Never the registered image itself.
        if (removeDuplicate && identical != fileName)
            QFile::remove(item.destinationPath);
        return false;
    }

    item.storedName = fileName;
    if (folder) {
        // With the file a.png, "photos/" becomes "photos/a.png", while "photos/Cat" is used as it
        // stands.
        const QString displayPath = virtualPath.isEmpty() || virtualPath.endsWith(QLatin1Char('/'))
                                        ? virtualPath + fileName
                                        : virtualPath;
        folder->addFiles(displayPath, fileName, false, crc);
    }
    return true;
}

QString AsyncImageInsertion::findIdenticalImage(const VirtualFolder *folder,
                                                const QString &folderPath, const QString &file,
                                                quint16 crc)
{
    if (!folder)
        return QString();
    // A 16-bit checksum has only 65536 values, so different images can share one. It merely
    // narrows the candidates; the file comparison decides.
    QList<VirtualFolder *> candidates;
    folder->findByCrc(candidates, crc);
    for (const VirtualFolder *candidate : qAsConst(candidates)) {
        if (FileSystemUtil::equalFiles(file, folderPath + candidate->path()))
            return candidate->path();
    }
    return QString();
}

bool AsyncImageInsertion::copyWithoutOverwrite(const QString &source, const QString &target)
{
    // QFile::copy refuses an existing target and writes through a temporary
    // file that is renamed without replacing anything.
    return QFile::copy(source, target);
}
