#include "model/resources/asyncimageinsertion.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"
#include "core/foundation/asynchronousimage.h"
#include "core/foundation/boundednetworkaccessmanager.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/imagefilters.h"
#include "core/foundation/imageloadrequest.h"
#include "core/foundation/imageorientation.h"
#include "core/foundation/jpegdatabound.h"
#include "core/foundation/jpeglosslessturn.h"
#include "core/foundation/jpegquality.h"
#include "core/foundation/picturedecodingbound.h"
#include "core/foundation/storedfilewriter.h"
#include "model/resources/virtualfolder.h"
#include "core/foundation/waithelpers.h"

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
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const int MaxBaseLength = 100;

int importLimit()
{
    return ApplicationSettings::instance().maxImagesSizeImportation();
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// The best quality a picture is encoded again at: past it, a JPEG grows
// with nothing more to see.
constexpr int HighestEncodingQuality = 95;
// Where no quality can be told from the source.
constexpr int DefaultEncodingQuality = 90;

// The picture of info is stored with grey blocks where its data is
// missing: the log says so, and the note of its record tells the owner.
void warnOfLostData(InfoInsertion &info)
{
    qWarning().noquote() << QStringLiteral("%1: its data breaks off or is damaged before its "
                                           "end; it is imported, what is missing shown grey")
                                .arg(info.sourcePath);
    info.note = AsyncImageInsertion::tr("“%1” is imported, but its data breaks off or is "
                                        "damaged before its end: what is missing shows grey.")
                    .arg(info.sourceName);
}

// The picture of info is not imported, since why: the log says so, and the
// note of its record tells the owner; false.
bool notImported(InfoInsertion &info, const QString &why)
{
    qWarning().noquote() << QStringLiteral("%1: %2; it is not imported").arg(info.sourcePath, why);
    info.note = AsyncImageInsertion::tr("“%1” is not imported: it holds no picture that can be "
                                        "read.")
                    .arg(info.sourceName);
    return false;
}

// The picture of info is not stored, since its file could not be written
// inside the site (why names the file and the link that leads out): the
// log and the note of its record say so; false.
bool notStored(InfoInsertion &info, const QString &why)
{
    qWarning().noquote() << QStringLiteral("%1: %2; it is not imported").arg(info.sourcePath, why);
    info.note = AsyncImageInsertion::tr("“%1” is not imported: %2").arg(info.sourceName, why);
    return false;
}

// The picture of info, stated at stated, is refused from its header (a
// warning of the log said so), as larger than the program reads or, with
// unfilled, than its data holds: the note of its record tells the owner;
// false.
bool refusedFromHeader(InfoInsertion &info, const QSize &stated, bool unfilled = false)
{
    const QString note =
        unfilled ? AsyncImageInsertion::tr("“%1” is not imported: it states %2 × %3 pixels, more "
                                           "than its data holds.")
                 : AsyncImageInsertion::tr("“%1” is not imported: it states %2 × %3 pixels, more "
                                           "than the program reads of one picture.");
    info.note = note.arg(info.sourceName).arg(stated.width()).arg(stated.height());
    return false;
}

// The quality a JPEG from the source at path is encoded at: the source's own.
int encodingQuality(const QString &path)
{
    const int quality = JpegQuality::ofFile(path);
    return quality < 1 ? DefaultEncodingQuality : std::min(quality, HighestEncodingQuality);
}

} // namespace

AsyncImageInsertion::AsyncImageInsertion(QObject *parent, const QVector<InfoInsertion> &items,
                                         VirtualFolder *folder,
                                         const ContainedFile::Folder *siteFolder)
    : QThread(parent)
    , mItems(items)
    , mFolder(folder)
    , mMaxWidth(importLimit())
    , mMaxHeight(importLimit())
    , mSiteFolder(siteFolder ? *siteFolder : ContainedFile::Folder())
    , mHeldToSite(siteFolder != nullptr)
{
}

AsyncImageInsertion::AsyncImageInsertion(QObject *parent, const QMimeData *mimeData,
                                         const QString &targetFolder,
                                         const QString &virtualPathPattern, VirtualFolder *folder,
                                         QWidget *dialogParent,
                                         const ContainedFile::Folder *siteFolder)
    : QThread(parent)
    , mFolder(folder)
    , mMaxWidth(importLimit())
    , mMaxHeight(importLimit())
    , mMimeData(mimeData)
    , mTargetFolder(targetFolder)
    , mSiteFolder(siteFolder ? *siteFolder : ContainedFile::Folder())
    , mHeldToSite(siteFolder != nullptr)
{
    if (!mimeData)
        return;
    const QStringList paths = imagePathsFromMime(mimeData);
    if (!paths.isEmpty()) {
        // The images of one source folder land in one virtual folder.
        const QByteArray sourceFolder = QFileInfo(paths.first()).absolutePath().toLocal8Bit();
        const quint16 crc = qChecksum(sourceFolder.constData(), uint(sourceFolder.size()));
        const QString virtualPath = virtualPathPattern.arg(QString::number(crc, 16));
        if (!confirmFilesResize(dialogParent, paths))
            return;
        for (const QString &path : paths) {
            InfoInsertion info;
            info.sourcePath = path;
            info.virtualPath = virtualPath;
            info.targetFolder = mTargetFolder;
            mItems.append(info);
        }
        return;
    }
    if (mimeData->hasImage()) {
        const QImage image = qvariant_cast<QImage>(mimeData->imageData());
        if (!confirmImageResize(dialogParent, image))
            return;
        InfoInsertion info;
        info.virtualPath = QStringLiteral("/");
        if (savePastedImage(dialogParent, image, info)) {
            mResults.append(info);
            mReadable.append(true);
            mResultItems.append(-1);
            mRegistered = mResults.size();
        }
    }
}

AsyncImageInsertion::~AsyncImageInsertion()
{
    // Never left running by execWithProgress(); a thread started elsewhere
    // is waited for rather than destroyed under its feet.
    wait();
}

QVector<InfoInsertion> AsyncImageInsertion::items() const
{
    QMutexLocker locker(&mMutex);
    return mItems;
}

InfoInsertion AsyncImageInsertion::itemAt(int index) const
{
    QMutexLocker locker(&mMutex);
    return index >= 0 && index < mItems.size() ? mItems.at(index) : InfoInsertion();
}

QVector<InfoInsertion> AsyncImageInsertion::insertedFiles() const
{
    QMutexLocker locker(&mMutex);
    return mResults;
}

int AsyncImageInsertion::insertedCount() const
{
    QMutexLocker locker(&mMutex);
    return mResults.size();
}

bool AsyncImageInsertion::isStopRequested() const
{
    QMutexLocker locker(&mMutex);
    return mStopRequested;
}

void AsyncImageInsertion::stopTask()
{
    QMutexLocker locker(&mMutex);
    mStopRequested = true;
}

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
            if (!QImageReader::imageFormat(path).isEmpty())
                paths.append(path);
        } else if (!path.isEmpty()) {
            paths.append(path);
        }
    }
    return paths;
}

bool AsyncImageInsertion::urlToLocalPath(const QUrl &url, QString *path)
{
    QString candidate = url.toLocalFile();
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

bool AsyncImageInsertion::confirmImageResize(QWidget *parent, const QImage &image)
{
    return confirmResize(parent, image.size());
}

bool AsyncImageInsertion::confirmResize(QWidget *parent, const QSize &size)
{
    const int limit = importLimit();
    if (limit < 1 || (size.width() <= limit && size.height() <= limit))
        return true;
    return QMessageBox::warning(parent, QString(),
                                tr("Img will be resized according to your settings max=%1x%2")
                                    .arg(limit)
                                    .arg(limit),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

bool AsyncImageInsertion::confirmFilesResize(QWidget *parent, const QStringList &paths)
{
    const int limit = importLimit();
    if (limit < 1)
        return true;
    for (const QString &path : paths) {
        const QSize size = imageFileSize(path);
        if (size.width() < 1 || size.height() < 1)
            continue;
        if (size.width() > limit || size.height() > limit)
            return confirmResize(parent, size);
    }
    return true;
}

QString AsyncImageInsertion::sanitizeFileName(const QString &name)
{
    QString result = QString::fromLatin1(QUrl::toPercentEncoding(name));
    result.replace(QLatin1Char('%'), QLatin1Char('_'));

    const int dot = result.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        QString base = result.left(dot).left(MaxBaseLength);
        const QString extension = result.mid(dot);
        // A second extension could make a server run the file.
        if (extension.toLower() != QLatin1String(".php"))
            base.replace(QLatin1Char('.'), QLatin1Char('_'));
        result = base + extension;
    } else {
        result = result.left(MaxBaseLength);
    }
    if (result.startsWith(QLatin1Char('-')) || result.startsWith(QLatin1Char('.')))
        result.prepend(QLatin1Char('_'));
    return result;
}

bool AsyncImageInsertion::execWithProgress(QWidget *parent)
{
    if (insertedCount() > 0)
        return true; // image data, stored by the constructor
    const QVector<InfoInsertion> pending = items();

    QMessageBox box(parent);
    box.setStandardButtons(QMessageBox::Close);
    connect(box.button(QMessageBox::Close), &QAbstractButton::clicked, this,
            &AsyncImageInsertion::stopTask);
    box.setWindowTitle(tr("title paste image"));
    box.setModal(false);
    const int count = pending.size();
    if (count == 0)
        return false;
    box.show();

    start(QThread::InheritPriority);
    int done = 0;
    while (!isFinished()) {
        if (done < count) {
            box.setText(tr("Load image (%1/%2) '%3'")
                            .arg(done + 1)
                            .arg(count)
                            .arg(QFileInfo(pending.at(done).sourcePath).fileName()));
        }
        while (insertedCount() <= done && !isFinished() && !isStopRequested()) {
            waitProcessingEvents(50);
            registerPendingResults();
        }
        if (isStopRequested())
            break;
        done = insertedCount();
    }
    // The worker notices a stop after the image in work; what it wrote is
    // registered, so a stop keeps every image processed.
    wait();
    registerPendingResults();

    if (isStopRequested()) {
        const int imported = insertedCount();
        box.setText(tr("Abort by user, %1 image loaded !", nullptr, imported).arg(imported));
        // Shown again, now modal, until the user closes it.
        box.hide();
        box.setModal(true);
        box.exec();
        return false;
    }
    // What the owner must know of the images: those refused, and those
    // stored with something missing.
    QStringList notes;
    for (const InfoInsertion &result : insertedFiles()) {
        if (!result.note.isEmpty())
            notes.append(result.note);
    }
    if (!notes.isEmpty()) {
        box.setText(notes.join(QLatin1Char('\n')));
        box.hide();
        box.setModal(true);
        box.exec();
    }
    return true;
}

void AsyncImageInsertion::registerPendingResults()
{
    QVector<InfoInsertion> pending;
    QVector<bool> readable;
    int first = 0;
    {
        QMutexLocker locker(&mMutex);
        first = mRegistered;
        pending = mResults.mid(first);
        readable = mReadable.mid(first);
    }
    for (int i = 0; i < pending.size(); ++i)
        registerResult(pending[i], readable.at(i));
    QMutexLocker locker(&mMutex);
    for (int i = 0; i < pending.size(); ++i) {
        mResults[first + i] = pending.at(i);
        const int item = mResultItems.at(first + i);
        if (item >= 0 && item < mItems.size())
            mItems[item] = pending.at(i);
    }
    mRegistered = first + pending.size();
}

void AsyncImageInsertion::run()
{
    importAll();
}

bool AsyncImageInsertion::importAll()
{
    QVector<InfoInsertion> work;
    {
        QMutexLocker locker(&mMutex);
        work = mItems;
        if (mMimeData && work.isEmpty())
            return !mResults.isEmpty();
    }
    // Downloads go to a folder of the task's own, which nobody else can have
    // prepared, and go away with it.
    const QTemporaryDir downloads;
    for (int i = 0; i < work.size(); ++i) {
        InfoInsertion &info = work[i];
        QString path;
        bool downloaded = false;
        if (!urlToLocalPath(QUrl(info.sourcePath), &path)) {
            if (!downloads.isValid())
                continue;
            const QString file = download(path, downloads.path());
            if (file.isEmpty())
                continue;
            info.sourcePath = file;
            downloaded = true;
        } else {
            info.sourcePath = path;
        }
        const bool readable = storeImage(info);
        {
            QMutexLocker locker(&mMutex);
            mItems[i] = info;
            mResults.append(info);
            mReadable.append(readable);
            mResultItems.append(i);
        }
        if (downloaded)
            QFile::remove(info.sourcePath);
        if (isStopRequested())
            break;
    }
    return true;
}

QString AsyncImageInsertion::download(const QString &address, const QString &folder) const
{
    const QUrl url(address);
    if (!isWebAddress(url))
        return QString();
    // An answer larger than a picture can be is refused as it comes.
    BoundedNetworkAccessManager manager;
    manager.setMaximumSize(MaxDownloadSize);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(mDownloadTimeout);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QNetworkReply *current = reply.get();
    QEventLoop loop;
    connect(current, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!current->isFinished())
        loop.exec();
    if (current->error() != QNetworkReply::NoError || !isWebAddress(current->url())) {
        qWarning() << "image download failed:" << current->errorString();
        return QString();
    }
    QByteArray body = current->readAll();
    // Recognised by its header, without decoding it: the import decodes
    // it, within the decoding bound.
    QBuffer probe(&body);
    probe.open(QIODevice::ReadOnly);
    QImageReader reader(&probe);
    const QSize stated = reader.size();
    if (!reader.canRead() || !stated.isValid()) {
        qWarning() << "no image";
        return QString();
    }
    if (!PictureDecodingBound::admits(address, stated, stated))
        return QString();
    // The file keeps the address's last segment, which becomes the image's
    // source name.
    QString name = QFileInfo(url.path()).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("image");
    const QString path = folder + QLatin1Char('/') + name;
    StoredFileWriter file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
        return QString();
    return path;
}

bool AsyncImageInsertion::savePastedImage(QWidget *dialogParent, const QImage &image,
                                          InfoInsertion &info)
{
    if (image.isNull())
        return false;
    const ImageSettings *settings = ApplicationSettings::instance().imageSettings();
    QString format = settings->defaultFormatForImageDragging().toUpper();
    if (format.isEmpty())
        format = QStringLiteral("JPEG");
    if (settings->openDialogWhenImageDragging()) {
        QStringList offered;
        QString text = tr("choose format of image");
        for (const char *candidate : {"JPEG", "PNG"}) {
            if (!QImageWriter::supportedImageFormats().contains(QByteArray(candidate).toLower()))
                continue;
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
                QPushButton *button =
                    box.addButton(tr("Format %1").arg(name), QMessageBox::AcceptRole);
                button->setObjectName(name);
            }
            box.addButton(QMessageBox::Cancel);
            box.exec();
            format = box.clickedButton() ? box.clickedButton()->objectName() : QString();
            if (box.clickedButton() == box.button(QMessageBox::Cancel))
                format.clear();
        }
    }
    if (format.isEmpty())
        return false;

    QImage stored = image;
    if (mMaxWidth >= 1 && mMaxHeight >= 1) {
        const qint64 pixels = qint64(image.width()) * image.height();
        const qint64 limit = qint64(mMaxWidth) * mMaxHeight;
        if (pixels > limit) {
            const double factor = std::sqrt(double(limit) / double(pixels));
            stored = image.scaled(std::max(1, int(image.width() * factor)),
                                  std::max(1, int(image.height() * factor)),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    const QString name = FileSystemUtil::uniqueFileName(
        mTargetFolder, QStringLiteral("zu_import"),
        ImageFilters::normalizedImageSuffix(format.toLower()));
    const QString path = mTargetFolder + name;
    if (!mHeldToSite)
        FileSystemUtil::createPathForFile(path);
    const std::unique_ptr<StoredFileWriter> writer =
        StoredFileWriter::make(path, heldFolder());
    StoredFileWriter &file = *writer;
    const int quality = format.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0 ? 0 : 100;
    if (!file.open(QIODevice::WriteOnly)
        || !stored.save(&file, format.toLatin1().constData(), quality) || !file.commit()) {
        qWarning().noquote() << file.errorString();
        return false;
    }

    info.width = stored.width();
    info.height = stored.height();
    info.sourcePath = path;
    info.destinationPath = path;
    info.targetFolder = mTargetFolder;
    addToFolderWithCrc(mFolder, info, name, true, heldFolder());
    return true;
}

QString AsyncImageInsertion::importImage(InfoInsertion &info)
{
    const bool readable = storeImage(info);
    return registerResult(info, readable);
}

bool AsyncImageInsertion::storeImage(InfoInsertion &info)
{
    if (!info.virtualPath.isEmpty() && !info.virtualPath.endsWith(QLatin1Char('/')))
        info.virtualPath += QLatin1Char('/');
    const ContainedFile::Folder *site = heldFolder();
    if (!site)
        FileSystemUtil::createPathForFile(info.targetFolder);

    const QString sourceFormat =
        QString::fromLatin1(QImageReader::imageFormat(info.sourcePath)).toLower();
    const QString storedFormat = ImageFilters::outputImageFormat(sourceFormat);
    const QString suffix = ImageFilters::normalizedImageSuffix(storedFormat);

    const QFileInfo source(info.sourcePath);
    QString name = sanitizeFileName(source.fileName());
    // Generated files of the site carry that prefix.
    if (name.startsWith(ApplicationSettings::generatedFilePrefix(), Qt::CaseInsensitive))
        name.prepend(QLatin1Char('_'));
    const QString uniqueName =
        FileSystemUtil::uniqueFileName(info.targetFolder, QFileInfo(name).completeBaseName(), suffix);
    info.sourceName = source.fileName();
    info.destinationPath = info.targetFolder + uniqueName;
    info.note.clear();
    if (site) {
        // Nothing is imported where its file would lie outside the site;
        // every writer below is held to the site's folder as well.
        ContainedFile target(*site, info.destinationPath);
        if (!target.openForWriting())
            return notStored(info, target.errorString());
    }

    // What the stored file becomes is told by the header alone, so that
    // nothing is decoded or encoded that is then thrown away: a GIF (no
    // encoder keeps an animation), a picture stored with its source's own
    // bytes (a negative limit) and one that needs no change are copied as
    // they came; a photo whose orientation asks for a turn is stored turned,
    // with none left, whatever the limit (every reader then sees it upright,
    // the toolkit's own and the server's included, and its size is its
    // header's, less at most a block at its left or top): a JPEG that needs
    // no reduction by a lossless turn of its blocks where that gives exactly
    // the turned pixels; everything else is decoded at the size it is stored
    // at and encoded once, a JPEG at its source's quality.
    const ImageOrientation::Transformations turn = ImageOrientation::ofFile(info.sourcePath);
    const QSize shown = imageFileSize(info.sourcePath);
    const bool known = shown.width() >= 1 && shown.height() >= 1;
    const bool keepBytes = mMaxWidth < 0 || mMaxHeight < 0;
    const bool reduces = mMaxWidth >= 1 && mMaxHeight >= 1;
    const QSize storedSize =
        known && reduces ? sizeForArea(shown, QSize(mMaxWidth, mMaxHeight), Qt::KeepAspectRatio)
                         : shown;
    // What is stored is read whole by the editor and the publication.
    if (known && !PictureDecodingBound::admits(info.sourcePath, shown, storedSize))
        return refusedFromHeader(info, shown);
    // A header that states more than its data holds would cost the time of
    // a picture of that size to decode.
    if (known && !JpegDataBound::admitsFile(info.sourcePath))
        return refusedFromHeader(info, shown, true);

    const bool upright = turn == QImageIOHandler::TransformationNone;
    const bool unchanged = storedFormat == sourceFormat && storedSize == shown;
    if (known
        && (storedFormat == QLatin1String("gif") || (upright && (keepBytes || unchanged)))) {
        bool lostData = false;
        const QString problem = decodingProblem(info.sourcePath, shown, &lostData);
        if (!problem.isEmpty())
            return notImported(info, problem);
        QString error;
        if (!FileSystemUtil::copyFile(info.sourcePath, info.destinationPath, site, &error))
            return site ? notStored(info, error) : false;
        if (lostData)
            warnOfLostData(info);
        info.width = storedSize.width();
        info.height = storedSize.height();
        return true;
    }
    if (known && !upright && storedSize == shown && sourceFormat == QLatin1String("jpeg")) {
        QSize turnedSize;
        bool lostData = false;
        const JpegLosslessTurn::Outcome outcome = JpegLosslessTurn::write(
            info.sourcePath, info.destinationPath, turn, &turnedSize, &lostData, site);
        if (outcome == JpegLosslessTurn::Outcome::Refused)
            return refusedFromHeader(info, shown);
        if (outcome == JpegLosslessTurn::Outcome::Turned) {
            // Checked as a copy is: the coefficients of a picture no reader
            // decodes (its colours sampled in fractions of a block) decode
            // no better turned.
            if (isReadablePicture(info.destinationPath, turnedSize)) {
                if (lostData)
                    warnOfLostData(info);
                info.width = turnedSize.width();
                info.height = turnedSize.height();
                return true;
            }
            removeStored(info.destinationPath);
        }
    }

    ImageLoadRequest request;
    request.setSource(info.sourcePath);
    // The import limit counts pixels: a long banner within it keeps its size.
    request.setAreaSize(QSize(mMaxWidth, mMaxHeight));
    request.setAspectRatioMode(Qt::KeepAspectRatio);
    request.setOutput(info.destinationPath, storedFormat.toLatin1().constData(),
                      storedFormat == QLatin1String("jpeg") ? encodingQuality(info.sourcePath)
                                                            : 0,
                      site);
    request.setMakePixmap(false);
    AsynchronousImage loader;
    const QImage image = loader.loadNow(request);
    if (image.isNull() || !QFileInfo::exists(info.destinationPath)) {
        // A picture past the bound was refused with a warning of its own.
        const QSize stated = loader.request().originalSize();
        if (loader.request().refused() && !stated.isEmpty())
            return refusedFromHeader(info, stated);
        return notImported(info, QStringLiteral("it holds no picture the program reads"));
    }
    if (loader.request().damaged())
        warnOfLostData(info);
    info.width = image.width();
    info.height = image.height();
    return true;
}

bool AsyncImageInsertion::isReadablePicture(const QString &path, const QSize &shown)
{
    bool lostData = false;
    return decodingProblem(path, shown, &lostData).isEmpty() && !lostData;
}

QString AsyncImageInsertion::decodingProblem(const QString &path, const QSize &shown,
                                             bool *lostData)
{
    // An eighth of its size is enough to tell: libjpeg then decodes a JPEG
    // from its first coefficients alone, which it reads whole all the same.
    ImageLoadRequest request(path);
    request.setTargetSize(QSize(std::max(1, shown.width() / 8), std::max(1, shown.height() / 8)));
    request.setAspectRatioMode(Qt::IgnoreAspectRatio);
    request.setMakePixmap(false);
    QImage image;
    if (!request.load(&image, nullptr))
        return QStringLiteral("it holds no picture the program reads");
    *lostData = request.damaged();
    if (request.originalSize() != shown)
        return QStringLiteral("it decodes at %1 × %2 pixels where its header states %3 × %4")
            .arg(request.originalSize().width())
            .arg(request.originalSize().height())
            .arg(shown.width())
            .arg(shown.height());
    return QString();
}

QString AsyncImageInsertion::registerResult(InfoInsertion &info, bool addToFolder)
{
    if (!addToFolder) {
        info.storedName = QFileInfo(info.destinationPath).fileName();
        info.loadFailed = true;
        return info.storedName;
    }
    if (addToFolderWithCrc(mFolder, info, info.virtualPath + info.sourceName, true, heldFolder()))
        info.storedName = QFileInfo(info.destinationPath).fileName();
    info.loadFailed = false;
    return info.storedName;
}

bool AsyncImageInsertion::addToFolderWithCrc(VirtualFolder *folder, InfoInsertion &info,
                                             const QString &virtualPath, bool removeIfDuplicate,
                                             const ContainedFile::Folder *siteFolder)
{
    info.alreadyPresent = false;
    const QString checksumFile =
        info.checksumPath.isEmpty() ? info.destinationPath : info.checksumPath;
    quint16 checksum = 0;
    if (!FileSystemUtil::fileChecksum(checksumFile, checksum)) {
        qDebug() << "computeCRC error" << checksumFile;
        return false;
    }

    const QString identical =
        findIdenticalEntry(folder, info, checksum, removeIfDuplicate, siteFolder);
    if (!identical.isEmpty()) {
        info.storedName = identical;
        info.alreadyPresent = true;
        return false;
    }
    const int slash = info.destinationPath.lastIndexOf(QLatin1Char('/'));
    const QString name = info.destinationPath.mid(slash + 1);
    // Another picture of the same name (a second camera's IMG_0001.jpg, an
    // edited copy) is stored under a free file name: it is listed under a
    // name of its own too, not beside the first under the same one.
    if (folder)
        folder->addFiles(folder->freeDisplayPath(virtualPath), name, false, checksum);
    info.storedName = name;
    return true;
}

void AsyncImageInsertion::removeStored(const QString &path) const
{
    removeFile(path, heldFolder());
}

void AsyncImageInsertion::removeFile(const QString &path, const ContainedFile::Folder *siteFolder)
{
    if (siteFolder)
        ContainedFile(*siteFolder, path).remove();
    else
        QFile::remove(path);
}

QString AsyncImageInsertion::findIdenticalEntry(VirtualFolder *folder, InfoInsertion &info,
                                                quint16 checksum, bool removeIfFound,
                                                const ContainedFile::Folder *siteFolder)
{
    if (!folder)
        return QString();
    QList<VirtualFolder *> candidates;
    folder->findByCrc(candidates, checksum);
    for (const VirtualFolder *candidate : qAsConst(candidates)) {
        const QString registered = info.targetFolder + candidate->path();
        if (!FileSystemUtil::equalFiles(info.destinationPath, registered))
            continue;
        // Never the registered file itself.
        if (removeIfFound
            && QFileInfo(info.destinationPath).absoluteFilePath()
                != QFileInfo(registered).absoluteFilePath())
            removeFile(info.destinationPath, siteFolder);
        return candidate->path();
    }
    return QString();
}
