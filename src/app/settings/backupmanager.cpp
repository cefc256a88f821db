#include "app/settings/backupmanager.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/storedfilewriter.h"
#include "core/foundation/waithelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QScopeGuard>

#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

constexpr int BlockSize = 4096;
// The entry error that marks a block that could not be written completely.
constexpr int ShortWriteError = -104;
constexpr int ConfirmationPollMs = 125;

bool isThumbnailCache(const QString &name)
{
    return name.contains(QLatin1String("Thumbs.db"), Qt::CaseInsensitive);
}

// An archive without entries is its end record alone, which the zip library
// refuses to open for reading.
bool isEmptyArchive(const QString &path)
{
    QFile file(path);
    return file.size() == 22 && file.open(QIODevice::ReadOnly)
           && file.read(4) == QByteArray("PK\x05\x06", 4);
}

} // namespace

BackupManager::BackupManager(QObject *parent, int mode)
    : QThread(parent)
{
    setMode(mode);
}

BackupManager::BackupManager(const QString &source, const QString &target, int mode,
                             QObject *parent)
    : QThread(parent)
{
    setMode(mode);
    setSource(source);
    setTarget(target);
}

BackupManager::~BackupManager()
{
    if (isRunning()) {
        // Destroying a running QThread is fatal, and the pass reads members
        // that are about to go: stop it, wake a confirmation wait, wait.
        mShuttingDown = true;
        mAbortRequested = true;
        mWaitingConfirmation = false;
        blockSignals(true);
        wait();
    }
    blockSignals(true);
}

void BackupManager::setMode(int mode)
{
    QMutexLocker locker(&mMutex);
    mMode = mode;
}

int BackupManager::mode() const
{
    QMutexLocker locker(&mMutex);
    return mMode;
}

void BackupManager::setSource(const QString &source)
{
    QMutexLocker locker(&mMutex);
    mSource = source;
    if (mMode == Zip && !mSource.isEmpty() && !mSource.endsWith(QLatin1Char('/')))
        mSource += QLatin1Char('/');
}

QString BackupManager::source() const
{
    QMutexLocker locker(&mMutex);
    return mSource;
}

void BackupManager::setTarget(const QString &target)
{
    QMutexLocker locker(&mMutex);
    mTarget = target;
    if (mMode == UnZip && !mTarget.isEmpty() && !mTarget.endsWith(QLatin1Char('/')))
        mTarget += QLatin1Char('/');
}

QString BackupManager::target() const
{
    QMutexLocker locker(&mMutex);
    return mTarget;
}

void BackupManager::setAbortRequested()
{
    mAbortRequested = true;
}

bool BackupManager::isAbortRequested() const
{
    return mAbortRequested;
}

bool BackupManager::isArchiveCorrupt() const
{
    return mArchiveCorrupt;
}

void BackupManager::setUserConfirmation(bool confirmed)
{
    QMutexLocker locker(&mMutex);
    mConfirmation = confirmed;
    mWaitingConfirmation = false;
}

void BackupManager::setExcludedFolderPattern(const QString &pattern)
{
    QMutexLocker locker(&mMutex);
    mExcludedFolderPattern = pattern;
}

QString BackupManager::archiveRootFolder() const
{
    QMutexLocker locker(&mMutex);
    return mArchiveRootFolder;
}

bool BackupManager::abortRequested() const
{
    return mAbortRequested || mShuttingDown;
}

void BackupManager::run()
{
    mAbortRequested = mShuttingDown.load();
    mArchiveCorrupt = false;

    bool ok = false;
    switch (mode()) {
    case Zip:
        ok = zipFolder();
        break;
    case UnZip:
        ok = unZipArchive();
        break;
    default:
        break;
    }
    if (mZip.isOpen())
        mZip.close();
    emit taskFinished(ok);
}

bool BackupManager::confirm(const QString &question)
{
    {
        QMutexLocker locker(&mMutex);
        mConfirmation = false;
        mWaitingConfirmation = true;
    }
    emit requestUserConfirmation(question);
    // An abort (or the destructor) also ends the wait.
    while (mWaitingConfirmation && !abortRequested())
        waitProcessingEvents(ConfirmationPollMs);

    QMutexLocker locker(&mMutex);
    mWaitingConfirmation = false;
    if (!mConfirmation || abortRequested()) {
        mAbortRequested = true;
        return false;
    }
    return true;
}

bool BackupManager::zipFolder()
{
    const QString source = this->source();
    const QString target = this->target();
    QString pattern;
    {
        QMutexLocker locker(&mMutex);
        pattern = mExcludedFolderPattern;
    }

    if (source.isEmpty()) {
        emit error(tr("Source is empty"));
        return false;
    }
    if (target.isEmpty()) {
        emit error(tr("Target is empty"));
        return false;
    }
    if (source == target) {
        emit error(tr("Source and Target are equal"));
        return false;
    }
    if (!QFileInfo::exists(source)) {
        emit error(tr("Source path don't exists"));
        return false;
    }
    const QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        if (!confirm(tr("The file %1 already exists, do you want to overwrite it ?").arg(target)))
            return false;
    } else if (!QDir().mkpath(targetInfo.absolutePath())) {
        emit error(tr("Can't create parent path"));
        return false;
    }

    QList<QFileInfo> files;
    // An archive written inside the packed folder must not pack itself (nor
    // its temporary file, made next).
    listFiles(source, source, pattern, QFileInfo(target).absoluteFilePath(), files);

    // An older archive of that name stays whole until the new one is. The
    // archive carries the site's settings: its owner's only, from the start.
    StoredFileWriter archive(target);
    archive.restrictToOwner();
    if (!archive.open()) {
        emit error(archive.errorString());
        return false;
    }
    // The zip lets go of the file it writes into before the file goes,
    // whatever way this ends.
    const auto releaseArchive = qScopeGuard([this] {
        if (mZip.isOpen())
            mZip.close();
        mZip.setIoDevice(nullptr);
    });
    mZip.setIoDevice(&archive);
    mZip.setZip64Enabled(true);
    mZip.setUtf8Enabled(true);
    if (!mZip.open(QuaZip::mdCreate)) {
        emit error(QStringLiteral("mZip.open(): %1").arg(mZip.getZipError()));
        return false;
    }
    {
        QMutexLocker locker(&mMutex);
        mProgressMaximum = files.size() - 1;
    }
    for (int index = 0; index < files.size(); ++index) {
        const QString path = files.at(index).absoluteFilePath();
        emit zipFileStarted(path);
        const bool ok = zipFile(files.at(index), source);
        emit zipFileFinished(path, ok);
        emit progressChanged(index, mProgressMaximum);
        if (!ok || abortRequested()) {
            // The zip's own error code does not say that the archive could
            // not be written (a full disk): the archive's error does.
            if (archive.error() != QFileDevice::NoError)
                emit error(archive.errorString());
            return false;
        }
    }

    mZip.close();
    if (mZip.getZipError() != 0) {
        emit error(archive.error() != QFileDevice::NoError
                       ? archive.errorString()
                       : QStringLiteral("mZip.close(): %1").arg(mZip.getZipError()));
        return false;
    }
    if (!archive.commit()) {
        emit error(archive.errorString());
        return false;
    }
    // An archive that cannot be read back is of no use as a backup.
    if (isEmptyArchive(target))
        return true;
    mZip.setZipName(target);
    if (!mZip.open(QuaZip::mdUnzip)) {
        mArchiveCorrupt = true;
        emit error(QStringLiteral("mZip.open(): %1").arg(mZip.getZipError()));
        return false;
    }
    mZip.close();
    return true;
}

void BackupManager::listFiles(const QString &folder, const QString &source, const QString &pattern,
                              const QString &skippedFile, QList<QFileInfo> &files) const
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot,
        QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // A linked folder may lead outside the site or back into it.
            if (entry.isSymLink())
                continue;
            const QString path = entry.absoluteFilePath();
            // Matched inside the packed folder only: the folders above it
            // must not exclude the whole site.
            const QString inside = QDir(source).relativeFilePath(path);
            if (!pattern.isEmpty() && inside.contains(pattern, Qt::CaseInsensitive))
                continue;
            listFiles(path, source, pattern, skippedFile, files);
        } else if (entry.absoluteFilePath() != skippedFile) {
            files.append(entry);
        }
    }
}

bool BackupManager::zipFile(const QFileInfo &file, const QString &source)
{
    if (isThumbnailCache(file.fileName()))
        return true;

    QFile iFile(file.absoluteFilePath());
    if (!iFile.open(QIODevice::ReadOnly)) {
        emit error(QStringLiteral("zipFile:iFile.open(): %1").arg(iFile.errorString()));
        return false;
    }

    const QString name = QDir(source).dirName() + QLatin1Char('/')
                         + QDir(source).relativeFilePath(file.absoluteFilePath());
    QuaZipFile zFile(&mZip);
    if (!zFile.open(QIODevice::WriteOnly, QuaZipNewInfo(name, file.absoluteFilePath()), nullptr,
                    0, 8, -1, false, -15, 8, 0)) {
        emit error(QStringLiteral("zipFile:zFile.open(): %1").arg(zFile.getZipError()));
        return false;
    }

    int entryError = 0;
    char buffer[BlockSize];
    while (!iFile.atEnd()) {
        const qint64 read = iFile.read(buffer, BlockSize);
        if (read <= 0)
            break;
        if (zFile.write(buffer, read) != read) {
            entryError = ShortWriteError;
            break;
        }
        if (zFile.getZipError() != 0) {
            emit error(QStringLiteral("zipFile:zFile.write(): %1").arg(zFile.getZipError()));
            return false;
        }
        if (abortRequested())
            return false;
    }

    zFile.close();
    if (entryError == 0)
        entryError = zFile.getZipError();
    if (entryError != 0) {
        emit error(QStringLiteral("zipFile:zFile.close(): %1").arg(entryError));
        return false;
    }
    iFile.close();
    return true;
}

bool BackupManager::unZipArchive()
{
    const QString source = this->source();
    const QString target = this->target();

    if (source.isEmpty()) {
        emit error(tr("Source is empty"));
        return false;
    }
    if (target.isEmpty()) {
        emit error(tr("Target is empty"));
        return false;
    }
    if (source == target) {
        emit error(tr("Source and Target are equal"));
        return false;
    }
    if (!QFileInfo(source).isFile()) {
        emit error(tr("Source file not exists"));
        return false;
    }
    if (QFileInfo(target).isDir()) {
        if (!confirm(tr("The target %1 already exists, do you want to overwrite it ?").arg(target)))
            return false;
        if (!FileSystemUtil::removeDirectory(target, true)) {
            emit error(tr("Can't delete target"));
            return false;
        }
    }
    // What is unpacked is a site with its settings: its owner's only.
    if (!FileSystemUtil::createOwnerOnlyFolder(target)) {
        emit error(tr("Can't create target path"));
        return false;
    }

    if (isEmptyArchive(source))
        return true;
    mZip.setZipName(source);
    if (!mZip.open(QuaZip::mdUnzip)) {
        emit error(QStringLiteral("mZip.open(): %1").arg(mZip.getZipError()));
        return false;
    }
    {
        QMutexLocker locker(&mMutex);
        mProgressMaximum = mZip.getEntriesCount() - 1;
    }
    int index = 0;
    for (bool more = mZip.goToFirstFile(); more; more = mZip.goToNextFile(), ++index) {
        QuaZipFileInfo64 info;
        if (!mZip.getCurrentFileInfo(&info)) {
            emit error(QStringLiteral("getCurrentFileInfo(): %1").arg(mZip.getZipError()));
            return false;
        }
        emit unZipFileStarted(info.name);
        const bool ok = unZipFile(target);
        emit unZipFileFinished(info.name, ok);
        emit progressChanged(index, mProgressMaximum);
        if (!ok || abortRequested())
            return false;
    }
    if (mZip.getZipError() != 0) {
        emit error(QStringLiteral("getCurrentFileInfo(): %1").arg(mZip.getZipError()));
        return false;
    }

    mZip.close();
    if (mZip.getZipError() != 0) {
        emit error(QStringLiteral("mZip.close(): %1").arg(mZip.getZipError()));
        return false;
    }
    return true;
}

bool BackupManager::unZipFile(const QString &target)
{
    QuaZipFile zFile(&mZip);
    if (!zFile.open(QIODevice::ReadOnly)) {
        emit error(QStringLiteral("unZipFile:zFile.open(): %1").arg(zFile.getZipError()));
        return false;
    }
    QString name = zFile.getActualFileName();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (zFile.getZipError() != 0) {
        emit error(QStringLiteral("unZipFile:zFile.getFileName(): %1").arg(zFile.getZipError()));
        return false;
    }

    // Entries that are never unpacked, and so never name the root folder.
    if (name.startsWith(QLatin1String("__MACOSX/")) || isThumbnailCache(name))
        return true;

    // Nothing may be written outside the target folder.
    static const QRegularExpression drivePrefix(QStringLiteral("^[A-Za-z]:"));
    const QString relative = QDir::cleanPath(name);
    if (name.startsWith(QLatin1Char('/')) || drivePrefix.match(name).hasMatch()
        || relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"))) {
        emit error(QStringLiteral("unZipFile:Can't create target file path"));
        return false;
    }

    {
        QMutexLocker locker(&mMutex);
        const int slash = name.indexOf(QLatin1Char('/'));
        if (mArchiveRootFolder.isEmpty() && slash > 0)
            mArchiveRootFolder = name.left(slash);
    }

    const bool isFolder = name.endsWith(QLatin1Char('/'));
    const QString filePath = target + relative;
    const QString folderPath = isFolder ? filePath : QFileInfo(filePath).path();
    if (!QDir().mkpath(folderPath)) {
        emit error(QStringLiteral("unZipFile:Can't create target file path"));
        return false;
    }
    if (isFolder)
        return true;

    // A file in the way is replaced only by the whole entry.
    StoredFileWriter oFile(filePath);
    oFile.restrictToOwner();
    if (!oFile.open()) {
        emit error(QStringLiteral("unZipFile:Can't create file for writing"));
        return false;
    }

    int entryError = 0;
    char buffer[BlockSize];
    while (!zFile.atEnd()) {
        const qint64 read = zFile.read(buffer, BlockSize);
        if (read <= 0)
            break;
        if (oFile.write(buffer, read) != read) {
            emit error(oFile.errorString());
            return false;
        }
        if (abortRequested())
            return false;
    }

    if (entryError == 0)
        entryError = zFile.getZipError();
    if (entryError != 0) {
        emit error(QStringLiteral("unZipFile:zFile.getFileName(): %1").arg(entryError));
        return false;
    }
    if (!zFile.atEnd()) {
        emit error(QStringLiteral("unZipFile:Read all but not EOF"));
        return false;
    }
    zFile.close();
    if (zFile.getZipError() != 0) {
        emit error(QStringLiteral("unZipFile:zFile.close(): %1").arg(zFile.getZipError()));
        return false;
    }
    if (!oFile.commit()) {
        emit error(oFile.errorString());
        return false;
    }
    return true;
}
