/*
 * Brings images from the clipboard, a drop or a prepared list into a site folder and registers
 * them in a virtual folder. File and web sources become pending items, which importAll() resolves,
 * downloads if remote, shrinks or copies, and registers on the worker thread. Raw image data takes
 * a shorter path: the constructor stores it at once and the thread is not needed.
 * execWithProgress() starts the worker and polls its progress; the pending items, results and stop
 * flag shared by the two threads are guarded by one mutex.
 */
#include "app/resources/asyncimageinsertion.h"

#include "app/settings/applicationsettings.h"
#include "app/settings/imagesettings.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/imagefilters.h"
#include "core/foundation/imageloadrequest.h"
#include "model/resources/virtualfolder.h"
#include "publishing/vfs/waithelpers.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Compared without regard to case in insertImageFile(), which puts an underscore before a matching
// name: zu_logo.png is stored as _zu_logo.png.
const QLatin1String GeneratedFilePrefix("zu_");

// The extension a stored image gets: the source's own when it names the
// image's format, else the format's name.
QString extensionForFormat(const QString &sourcePath, const QByteArray &format)
{
    const QString suffix = QFileInfo(sourcePath).suffix();
    const QString lowerSuffix = suffix.toLower();
    const QString formatName = QString::fromLatin1(format).toLower();
    // An unrecognised format gives nothing to correct the name with, so the source's suffix is
    // kept. Suffixes are returned in their original case: photo.JPG stays JPG.
    if (formatName.isEmpty())
        return suffix;
    if (lowerSuffix == formatName)
        return suffix;
    if (formatName == QLatin1String("jpeg") && lowerSuffix == QLatin1String("jpg"))
        return suffix;
    if (formatName == QLatin1String("tiff") && lowerSuffix == QLatin1String("tif"))
        return suffix;
    // Reached when suffix and content disagree: a PNG named photo.jpg gets png, and a JPEG named
    // photo.png gets jpg.
    return formatName == QLatin1String("jpeg") ? QStringLiteral("jpg") : formatName;
}

// One setting serves as both the width and the height limit. A value below 1 switches off the
// questions and the reduction.
int importLimit()
{
    return ApplicationSettings::instance().maxImagesSizeImportation();
}

} // namespace

// Each item must bring its own destinationFolder, ending in a slash, because insertImageFile()
// joins folder and name without adding one.
AsyncImageInsertion::AsyncImageInsertion(QObject *parent, const QVector<ImageInsertionItem> &items,
                                         VirtualFolder *target)
    : QThread(parent)
    , m_items(items)
    , m_target(target)
{
}

// May open dialogs, so it must run on the GUI thread. File paths win over image data when both are
// offered. If the user declines, both lists stay empty and execWithProgress() returns false.
AsyncImageInsertion::AsyncImageInsertion(QObject *parent, const QMimeData *mimeData,
                                         const QString &targetFolder,
                                         const QString &virtualPathPattern, VirtualFolder *target,
                                         QWidget *dialogParent)
    : QThread(parent)
    , m_target(target)
    , m_maxWidth(importLimit())
    , m_maxHeight(importLimit())
    , m_fromMimeData(true)
    , m_targetFolder(targetFolder)
{
    if (!mimeData)
        return;
    const QStringList paths = imagePathsFromMime(mimeData);
    if (!paths.isEmpty()) {
        // The images of one source folder land in one virtual folder.
        const QByteArray folder = QFileInfo(paths.first()).absolutePath().toLocal8Bit();
        // The checksum of the first file's folder path fills the pattern in hexadecimal: a
        // checksum of 255 turns a pattern "/img_%1" into "/img_ff". The same source folder
        // therefore leads to the same virtual folder on a later import.
        const quint16 crc = qChecksum(folder.constData(), uint(folder.size()));
        const QString virtualPath = virtualPathPattern.arg(QString::number(crc, 16));
        // Asked before anything is queued, so that a refusal leaves no partial list behind.
        if (!confirmFilesResize(dialogParent, paths))
            return;
        for (const QString &path : paths) {
            ImageInsertionItem item;
            item.sourcePath = path;
            item.virtualSubPath = virtualPath;
            item.destinationFolder = m_targetFolder;
            m_items.append(item);
        }
        return;
    }
    if (mimeData->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mimeData->imageData());
        if (!confirmImageResize(dialogParent, image))
            return;
        ImageInsertionItem item;
        item.virtualSubPath = QStringLiteral("/");
        // Goes straight to the results, which makes execWithProgress() return true without
        // starting the thread. No lock is needed, as the worker cannot be running yet.
        if (savePastedImage(dialogParent, image, item))
            m_results.append(item);
    }
}

AsyncImageInsertion::~AsyncImageInsertion()
{
    // Never left running by execWithProgress(); a thread started elsewhere
    // is waited for rather than destroyed under its feet.
    wait();
}

// Returns a copy, so the caller can go through it while the worker replaces entries.
QVector<ImageInsertionItem> AsyncImageInsertion::items() const
{
    QMutexLocker locker(&m_mutex);
    return m_items;
}

// Holds failed items too, since importAll() appends an item whatever insertImageFile() made of it;
// check each item's error flag. Items whose download failed are not in it.
QVector<ImageInsertionItem> AsyncImageInsertion::insertedFiles() const
{
    QMutexLocker locker(&m_mutex);
    return m_results;
}

int AsyncImageInsertion::insertedCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_results.size();
}

bool AsyncImageInsertion::isStopRequested() const
{
    QMutexLocker locker(&m_mutex);
    return m_stopRequested;
}

// Only raises a flag. importAll() reads it after storing an item, so the image in work is
// completed first.
void AsyncImageInsertion::stopTask()
{
    QMutexLocker locker(&m_mutex);
    m_stopRequested = true;
}

// Applies the constructor's own conditions without storing anything. A remote address counts
// unread, so true does not promise that an image will arrive.
bool AsyncImageInsertion::canInsert(const QMimeData *mimeData)
{
    if (!mimeData)
        return false;
    return !imagePathsFromMime(mimeData).isEmpty() || mimeData->hasImage();
}

QStringList AsyncImageInsertion::imagePathsFromMime(const QMimeData *mimeData)
{
    QStringList paths;
    if (!mimeData)
        return paths;
    for (const QUrl &url : mimeData->urls()) {
        QString path;
        if (urlToLocalPath(url, &path)) {
            // A local file must be recognised as an image here, while a remote address is kept
            // unchecked until download() has its bytes.
            if (!QImageReader::imageFormat(path).isEmpty())
                paths.append(path);
        } else if (!path.isEmpty()) {
            paths.append(path);
        }
    }
    return paths;
}

// Returns true with a local path, or false with the address to download, stripped of its query:
// photo.png?w=200 becomes photo.png.
bool AsyncImageInsertion::urlToLocalPath(const QUrl &url, QString *path)
{
    QString candidate = url.toLocalFile();
    // Covers a plain path without a file scheme, for which toLocalFile() is empty. importAll()
    // depends on this, as it wraps stored plain paths in a QUrl.
    if (QFileInfo::exists(url.toString()))
        candidate = url.toString();
    // A local URL never becomes a download, whatever it names.
    if ((!candidate.isEmpty() && QFileInfo::exists(candidate)) || url.isLocalFile()) {
        *path = candidate;
        return true;
    }
    *path = url.toString(QUrl::RemoveQuery);
    return false;
}

// True means go on, either because the user agreed or because no question was needed. With a limit
// of 1000, an image of 1000x800 passes silently and one of 1200x800 asks.
bool AsyncImageInsertion::confirmImageResize(QWidget *parent, const QImage &image)
{
    const int limit = importLimit();
    if (limit < 1 || (image.width() <= limit && image.height() <= limit))
        return true;
    return QMessageBox::warning(parent, QString(),
                                tr("Img will be resized according to your settings max=%1x%2")
                                    .arg(limit)
                                    .arg(limit),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

// Asks at most once, at the first file over the limit, and that answer holds for the whole list.
bool AsyncImageInsertion::confirmFilesResize(QWidget *parent, const QStringList &paths)
{
    const int limit = importLimit();
    if (limit < 1)
        return true;
    for (const QString &path : paths) {
        const QSize size = imageFileSize(path);
        // Without a usable size there is nothing to compare, so the path passes without a
        // question.
        if (size.width() < 1 || size.height() < 1)
            continue;
        // The blank image only carries the size to the dialog; one bit per pixel keeps it small,
        // and its pixels are not read.
        if (size.width() > limit || size.height() > limit)
            return confirmImageResize(parent, QImage(size, QImage::Format_Mono));
    }
    return true;
}

// Runs the import while keeping the interface alive. False means there was nothing to do or the
// user stopped it; true says nothing about single items, which carry their own error flags.
bool AsyncImageInsertion::execWithProgress(QWidget *parent)
{
    if (insertedCount() > 0)
        return true; // image data, stored by the constructor
    const QVector<ImageInsertionItem> pending = items();
    if (pending.isEmpty())
        return false;

    QMessageBox box(parent);
    box.setStandardButtons(QMessageBox::Close);
    // This object lives in the thread that created it, not in the one it runs, so the click sets
    // the flag from outside the worker.
    connect(box.button(QMessageBox::Close), &QAbstractButton::clicked, this,
            &AsyncImageInsertion::stopTask);
    box.setWindowTitle(tr("title paste image"));
    box.setModal(false);
    box.show();

    start();
    int done = 0;
    const int count = pending.size();
    while (!isFinished()) {
        // Once all items are stored the thread may still be finishing, and pending.at(done) would
        // then be out of range.
        if (done < count) {
            box.setText(tr("Load image (%1/%2) '%3'")
                            .arg(done + 1)
                            .arg(count)
                            .arg(QFileInfo(pending.at(done).sourcePath).fileName()));
        }
        // Ends on a new result, on the worker's end or on a stop. The click on Close can only be
        // delivered while events are processed here.
        while (insertedCount() <= done && !isFinished() && !isStopRequested())
            waitProcessingEvents(50);
        if (isStopRequested())
            break;
        // Read anew rather than incremented, because several small images can be finished during
        // one wait.
        done = insertedCount();
    }
    // The worker notices a stop after the image in work.
    wait();

    // Images stored before the stop remain in place; the text reports their number.
    if (isStopRequested()) {
        box.setText(tr("Abort by user, %1 image loaded !").arg(insertedCount()));
        // Shown again, now modal, until the user closes it.
        box.hide();
        box.setModal(true);
        box.exec();
        return false;
    }
    return true;
}

void AsyncImageInsertion::run()
{
    importAll();
}

// Works through a copy of the list so that the mutex is not held during slow downloads and file
// work. A failed item does not end the loop or change the return value.
bool AsyncImageInsertion::importAll()
{
    QVector<ImageInsertionItem> work;
    {
        QMutexLocker locker(&m_mutex);
        work = m_items;
        // Pasted image data was already stored by the constructor, so its result is reported as it
        // stands.
        if (m_fromMimeData && work.isEmpty())
            return !m_results.isEmpty();
    }
    // Downloads go to a folder of their own, which nobody else can have
    // prepared, and go away with it.
    QTemporaryDir downloads;
    for (int i = 0; i < work.size(); ++i) {
        ImageInsertionItem &item = work[i];
        QString path;
        if (!urlToLocalPath(QUrl(item.sourcePath), &path)) {
            // Without a temporary folder only remote items are skipped; local ones are still
            // imported.
            if (!downloads.isValid())
                continue;
            const QString downloaded = download(path, downloads.path());
            if (downloaded.isEmpty())
                continue;
            item.sourcePath = downloaded;
        } else {
            item.sourcePath = path;
        }
        insertImageFile(item);
        {
            // The index fits both lists, as work was copied from m_items and keeps its length.
            // Appending the result is what moves the progress text forward.
            QMutexLocker locker(&m_mutex);
            m_items[i] = item;
            m_results.append(item);
        }
        if (item.sourcePath.startsWith(downloads.path()))
            QFile::remove(item.sourcePath);
        if (isStopRequested())
            break;
    }
    return true;
}

QString AsyncImageInsertion::download(const QString &address, const QString &folder)
{
    // Created here because a network manager has to be used in the thread it belongs to, which is
    // the worker when called from run().
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // The caller owns the reply. Declared after the manager, it is destroyed first; otherwise the
    // manager would delete it as its child and the pointer would delete it again.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply has already finished, its signal is past and the loop would never quit.
    if (!reply->isFinished())
        loop.exec();
    if (reply->error() != QNetworkReply::NoError)
        return QString();
    const QByteArray body = reply->readAll();
    // Decoded only as a test; the file receives the bytes as they were downloaded.
    QImage probe;
    if (!probe.loadFromData(body)) {
        qWarning() << "no image";
        return QString();
    }
    // Only the last part of the address path is used. An empty name becomes "image" and ".png"
    // becomes "image.png", so a leading dot cannot produce a hidden file or a step to the parent
    // folder.
    QString name = QFileInfo(QUrl(address).path()).fileName();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QStringLiteral("image"));
    const QString path = folder + QLatin1Char('/') + name;
    QSaveFile file(path);
    // A short write counts as a failure, and without commit() QSaveFile leaves nothing under the
    // final name.
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
        return QString();
    return path;
}

// Chooses a format, shrinks the image if needed, writes it and registers it. The item is filled in
// only after the file has been committed.
bool AsyncImageInsertion::savePastedImage(QWidget *dialogParent, const QImage &image,
                                          ImageInsertionItem &item)
{
    if (image.isNull())
        return false;
    const ImageSettings *settings = ApplicationSettings::instance().imageSettings();
    QString format = settings->defaultFormatForImageDragging().toUpper();
    if (settings->openDialogWhenImageDragging()) {
        QStringList offered;
        QString text = tr("choose format of image");
        for (const char *candidate : {"JPEG", "PNG"}) {
            if (!QImageWriter::supportedImageFormats().contains(QByteArray(candidate).toLower()))
                continue;
            // Encoding into memory proves that the format works for this image and gives the size
            // shown to the user, measured before any reduction.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, candidate, 100) || bytes.isEmpty())
                continue;
            offered.append(QLatin1String(candidate));
            text += tr("format=%1 size=%2")
                        .arg(QLatin1String(candidate), FileSystemUtil::sizeToText(bytes.size()));
        }
        if (offered.isEmpty())
            return false;
        if (offered.size() == 1) {
            format = offered.first();
        } else {
            QMessageBox box(dialogParent);
            box.setWindowTitle(tr("title paste image"));
            box.setText(text);
            for (const QString &name : qAsConst(offered)) {
                QPushButton *button = box.addButton(tr("Format %1").arg(name), QMessageBox::AcceptRole);
                // The label is translated, so the object name carries the plain format name back
                // to the code below.
                button->setObjectName(name);
            }
            box.addButton(QMessageBox::Cancel);
            box.exec();
            format = box.clickedButton() ? box.clickedButton()->objectName() : QString();
            if (box.clickedButton() == box.button(QMessageBox::Cancel))
                format.clear();
        }
    }
    // Empty after Cancel, or when the dialog is off and the setting names no format.
    if (format.isEmpty())
        return false;

    QImage stored = image;
    const QSize size = reducedSize(image.size());
    if (size != image.size())
        stored = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The folder and this name are joined without a separator, so m_targetFolder must end in a
    // slash.
    const QString name = FileSystemUtil::uniqueFileName(m_targetFolder, QStringLiteral("zu_import"),
                                                        ImageFilters::normalizedImageSuffix(format.toLower()));
    const QString path = m_targetFolder + name;
    FileSystemUtil::createPathForFile(path);
    QSaveFile file(path);
    // For PNG, which is lossless, quality 0 means the strongest compression; for other formats 100
    // means the best picture.
    const int quality = format.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0 ? 0 : 100;
    if (!file.open(QIODevice::WriteOnly) || !stored.save(&file, format.toLatin1().constData(), quality)
        || !file.commit())
        return false;

    item.imageSize = stored.size();
    item.sourcePath = path;
    item.destinationPath = path;
    item.destinationFolder = m_targetFolder;
    item.imageFileName = name;
    // The name has no trailing slash, so it is taken as the whole display path. If an identical
    // image is registered, the new file is removed and storedName names the one kept.
    addToVirtualFolder(m_target, item, name, true);
    return true;
}

// Limits the area, not each side, and keeps the proportions. With limits of 1000x1000, 4000x1000
// has four times the allowed pixels, so the factor is 0.5 and the result 2000x500. A limit or side
// below 1 returns the size unchanged.
QSize AsyncImageInsertion::reducedSize(const QSize &size) const
{
    if (m_maxWidth < 1 || m_maxHeight < 1 || size.width() < 1 || size.height() < 1)
        return size;
    // 64 bits are needed: 50000x50000 is 2,500,000,000 pixels, more than a 32-bit int holds.
    const qint64 pixels = qint64(size.width()) * size.height();
    const qint64 limit = qint64(m_maxWidth) * m_maxHeight;
    if (pixels <= limit)
        return size;
    const double factor = std::sqrt(double(limit) / double(pixels));
    // Cutting off the fraction can turn a thin side into 0, which could not be scaled to; it is
    // raised to 1.
    return QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
}

bool AsyncImageInsertion::writeReduced(const QString &source, const QString &target,
                                       const QSize &size, const QByteArray &format)
{
    // Needed because QSaveFile replaces an existing file on commit. This gives the same refusal as
    // copyWithoutOverwrite().
    if (QFileInfo::exists(target))
        return false;
    QImage image(source);
    if (image.isNull())
        return false;
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QSaveFile file(target);
    const int quality = format == "png" ? 0 : 100;
    return file.open(QIODevice::WriteOnly) && image.save(&file, format.constData(), quality)
        && file.commit();
}

// Picks a free name, writes the file, then registers it, since registration reads the written file
// for its checksum. The outcome is in the item: error for a failed write, alreadyPresent for a
// duplicate.
QString AsyncImageInsertion::insertImageFile(ImageInsertionItem &item)
{
    const QFileInfo source(item.sourcePath);
    item.imageFileName = source.fileName();
    item.alreadyPresent = false;
    item.error = false;

    QImageReader reader(item.sourcePath);
    const QByteArray format = reader.format();
    const QString extension = extensionForFormat(item.sourcePath, format);
    QString baseName = source.completeBaseName();
    // Generated files of the site carry that prefix.
    if (baseName.startsWith(GeneratedFilePrefix, Qt::CaseInsensitive))
        baseName.prepend(QLatin1Char('_'));

    FileSystemUtil::createPathForFile(item.destinationFolder);
    const QString storedName = FileSystemUtil::uniqueFileName(item.destinationFolder, baseName,
                                                              extension);
    item.storedName = storedName;
    item.destinationPath = item.destinationFolder + storedName;

    if (format.isEmpty()) {
        item.error = true;
        return storedName;
    }
    // If the size cannot be read, reducedSize() hands it back unchanged and the file is copied as
    // it is.
    item.imageSize = reader.size();
    const QSize reduced = reducedSize(item.imageSize);
    const QByteArray writerFormat = format.toLower();
    // A GIF keeps its animation: it is stored as it came.
    const bool reduce = reduced != item.imageSize && writerFormat != "gif"
        && QImageWriter::supportedImageFormats().contains(writerFormat);
    // An image within the limit, or in a format Qt cannot write, is copied byte for byte instead
    // of being encoded again.
    const bool written = reduce
        ? writeReduced(item.sourcePath, item.destinationPath, reduced, writerFormat)
        : copyWithoutOverwrite(item.sourcePath, item.destinationPath);
    if (!written) {
        item.error = true;
        return storedName;
    }
    item.imageSize = reduced;

    // The trailing slash marks a folder, so addToVirtualFolder() appends the file name: "/img_ff"
    // leads to "/img_ff/photo.jpg".
    QString virtualPath = item.virtualSubPath;
    if (!virtualPath.isEmpty() && !virtualPath.endsWith(QLatin1Char('/')))
        virtualPath += QLatin1Char('/');
    // False has two causes, told apart by storedName: cleared when the checksum failed, set to the
    // registered image when the content is a duplicate.
    if (!addToVirtualFolder(m_target, item, virtualPath, true)) {
        if (item.storedName.isEmpty())
            item.storedName = storedName; // written, but its checksum could not be read
        else
            item.alreadyPresent = true;
    }
    return item.storedName;
}

// Registers the written file unless the folder already knows the same content. True means the new
// file was kept.
bool AsyncImageInsertion::addToVirtualFolder(VirtualFolder *folder, ImageInsertionItem &item,
                                             const QString &virtualPath, bool removeDuplicate)
{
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
    // Without a folder nothing is registered and no duplicate can be found, yet the call succeeds
    // with the new file's name.
    if (folder) {
        const QString displayPath = virtualPath.isEmpty() || virtualPath.endsWith(QLatin1Char('/'))
                                        ? virtualPath + fileName
                                        : virtualPath;
        folder->addFiles(displayPath, fileName, false, crc);
    }
    return true;
}

// Returns the registered path of the first image with the same bytes, or an empty string.
QString AsyncImageInsertion::findIdenticalImage(const VirtualFolder *folder,
                                                const QString &folderPath, const QString &file,
                                                quint16 crc)
{
    if (!folder)
        return QString();
    QList<VirtualFolder *> candidates;
    folder->findByCrc(candidates, crc);
    for (const VirtualFolder *candidate : qAsConst(candidates)) {
        // A 16-bit checksum has only 65536 values, so different images can share one; it narrows
        // the search and the full comparison decides.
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
