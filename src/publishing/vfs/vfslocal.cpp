#include "publishing/vfs/vfslocal.h"

#include "core/foundation/unfollowedmodechange.h"
#include "publishing/vfs/madefolder.h"
#include "publishing/vfs/partfilenames.h"
#include "publishing/vfs/serversilence.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Files up to this size are copied at once, without progress reports.
constexpr qint64 DirectCopyLimit = 102400;

// The rights in the Unix layout every transport's listing gives ("rw-r--r--" 0644).
int unixMode(QFileDevice::Permissions permissions)
{
    int mode = 0;
    const std::pair<QFileDevice::Permission, int> bits[] = {
        {QFileDevice::ReadOwner, 0400}, {QFileDevice::WriteOwner, 0200},
        {QFileDevice::ExeOwner, 0100},  {QFileDevice::ReadGroup, 0040},
        {QFileDevice::WriteGroup, 0020}, {QFileDevice::ExeGroup, 0010},
        {QFileDevice::ReadOther, 0004}, {QFileDevice::WriteOther, 0002},
        {QFileDevice::ExeOther, 0001}};
    for (const auto &[permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

// Creates the folder with every missing parent, each with the published
// folders' mode whatever the process's umask (a umask of 077 would keep
// them from the web server). An existing folder keeps its own.
bool makeFolders(const QString &path)
{
    // Tidied, not cleaned: a ".." after a link leads beside its target.
    QStringList missing;
    for (QString folder = HeldPublicationFolder::absolute(path); !QFileInfo(folder).isDir();) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }
    // Only what was made here takes the mode: a name missing at first may
    // be there by now, "new/.." once new is made is new's parent.
    for (const QString &folder : qAsConst(missing)) {
        const QFileInfo made(folder);
        int above;
        do
            above = ::open(QFile::encodeName(made.path()).constData(),
                           O_PATH | O_DIRECTORY | O_CLOEXEC);
        while (above < 0 && errno == EINTR);
        if (above < 0)
            return false;
        const int reason = MadeFolder::make(above, QFile::encodeName(made.fileName()),
                                            VirtualFileSystem::PublishedFolderMode);
        ::close(above);
        if (reason != 0 && !QFileInfo(folder).isDir()) {
            errno = reason;
            return false;
        }
    }
    return true;
}
} // namespace

VFSLocal::VFSLocal(QObject *parent)
    : VirtualFileSystem(parent)
    , copier(new FileCopier(this))
{
    setKind(TransportKind::LocalFolder);
    copier->setProgressInterval(125);
    connect(copier, &FileCopier::dataTransferProgress, this,
            &VFSLocal::internal_dataTransferProgress);
}

VFSLocal::~VFSLocal()
{
    // A copy still stuck on a disk that takes nothing keeps its copier,
    // which goes once the copy ends: the transport's end waits for no disk.
    if (copier->state() == FileCopier::Busy) {
        copier->cancelAll();
        copier->setParent(nullptr);
        connect(copier, &FileCopier::done, copier, &QObject::deleteLater);
    }
}

bool VFSLocal::hasConnectionError() const
{
    return m_folder.isLost();
}

bool VFSLocal::connectTo(const VFSConnectionInfo &info)
{
    setConnectionInfo(info);
    m_folder.reset(info.path);
    setConnected(true);
    return true;
}

void VFSLocal::disconnect()
{
}

bool VFSLocal::reconnect()
{
    return true;
}

VFSInformations VFSLocal::getInformations()
{
    return markInformationsValid();
}

void VFSLocal::setError(int code, const QString &message, const QString &details)
{
    // The system's own account of a file it could not write (the copier's,
    // a copy's) gives the path it was opened by.
    VirtualFileSystem::setError(code, m_folder.named(message), m_folder.named(details));
}

QString VFSLocal::reach(const QString &path, bool makesFolder)
{
    // A run's first write into a folder not there yet makes it, as it
    // would any missing folder of a target, and then holds it.
    const QString reached = m_folder.reach(path, makesFolder, PublishedFolderMode);
    if (reached.isEmpty())
        setError(1, m_folder.isLost() ? m_folder.lostText() : m_folder.refusalText(), QString());
    return reached;
}

bool VFSLocal::missedFolder() const
{
    const int reason = m_folder.missedFolderReason();
    if (reason != 0)
        errno = reason;
    return reason != 0;
}

bool VFSLocal::createDirectory(const QString &path)
{
    clearError();
    const QString reached = reach(path, true);
    if (reached.isEmpty())
        return false;
    if (m_folder.missedFolderReason() == 0 && makeFolders(reached))
        return true;
    setError(1, tr("Can't create folder: %1").arg(path), QString());
    return false;
}

bool VFSLocal::setPublishedMode(const QString &path)
{
    clearError();
    const bool folder = path.endsWith(QLatin1Char('/'));
    const QString entry = HeldPublicationFolder::tidied(path);
    const QString reached = reach(entry);
    if (reached.isEmpty())
        return false;
    // A link's own mode means nothing; what it points at is not the site's.
    const UnfollowedModeChange::Outcome outcome =
        missedFolder() ? UnfollowedModeChange::Outcome::Failed
                       : UnfollowedModeChange::apply(reached, folder ? PublishedFolderMode
                                                                     : PublishedFileMode);
    switch (outcome) {
    case UnfollowedModeChange::Outcome::Changed:
    case UnfollowedModeChange::Outcome::LeftAsLink:
        return true;
    case UnfollowedModeChange::Outcome::LeftAsShared:
        setError(SharedFile,
                 tr("%1 is a file that other names lead to as well: its mode, which is theirs "
                    "too, was left as it is.")
                     .arg(QDir::toNativeSeparators(entry)),
                 QString());
        return false;
    case UnfollowedModeChange::Outcome::Failed:
        break;
    }
    const QString why = qt_error_string(errno);
    setError(1, tr("The mode of %1 could not be set (%2).").arg(QDir::toNativeSeparators(entry), why),
             why);
    return false;
}

int VFSLocal::followedMode(const QString &path)
{
    const QString reached = reach(HeldPublicationFolder::tidied(path));
    struct stat status {};
    if (reached.isEmpty() || ::stat(QFile::encodeName(reached).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

bool VFSLocal::resourceExists(const QString &path)
{
    clearError();
    const QString reached = reach(path);
    return !reached.isEmpty() && QFileInfo::exists(reached);
}

QByteArray VFSLocal::getData(const QString &remotePath)
{
    clearError();
    const QString reached = reach(remotePath);
    if (reached.isEmpty())
        return QByteArray();
    QFile file(reached);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(1, file.errorString(), QString());
        return QByteArray();
    }
    return file.readAll();
}

QString VFSLocal::writeFailure(const QString &target, const QString &reached, qint64 bytesLeft,
                              const QString &reason) const
{
    // The nearest folder that exists: the missing ones were to be made.
    // It is looked at where it is reached, and named by the target's path.
    QString folder = QFileInfo(target).absolutePath();
    QString reachedFolder = QFileInfo(reached).absolutePath();
    while (!QFileInfo(reachedFolder).isDir()) {
        const QString parent = QFileInfo(reachedFolder).path();
        if (parent == reachedFolder)
            break;
        reachedFolder = parent;
        folder = QFileInfo(folder).path();
    }
    const QByteArray folderName = QFile::encodeName(reachedFolder);
    // What the write met: a read-only mount stops anyone, the folder's
    // rights anyone but root.
    if (::access(folderName.constData(), W_OK) != 0) {
        const QString why = qt_error_string(errno);
        return tr("The folder %1 takes no writes (%2): %3 could not be written. Choose a folder "
                  "you may write in as the publication folder, then publish again.")
            .arg(QDir::toNativeSeparators(folder), why, QDir::toNativeSeparators(target));
    }
    struct statvfs disk;
    if (::statvfs(folderName.constData(), &disk) == 0
        && qint64(disk.f_bavail) * qint64(disk.f_frsize) < qMax<qint64>(bytesLeft, 1)) {
        return tr("The disk holding %1 is full: %2 could not be written. Free some room on it, "
                  "then publish again.")
            .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(target));
    }
    return tr("%1 could not be written (%2).")
        .arg(QDir::toNativeSeparators(target), reason.isEmpty() ? tr("no reason given") : reason);
}

bool VFSLocal::prepareTarget(const QString &target, const QString &reached, bool overwrite)
{
    // An existing target stays in place until its replacement is complete.
    if (!overwrite && QFileInfo::exists(reached)) {
        setError(1, tr("Target exists, and want not to force: %1").arg(target), QString());
        return false;
    }
    if (missedFolder() || !makeFolders(QFileInfo(reached).absolutePath())) {
        const QString why = qt_error_string(errno);
        setError(1, writeFailure(target, reached, 0, why), why);
        return false;
    }
    // A part file left by an interrupted run is stale, and so is what an
    // earlier version left under its own names.
    const QStringList stales = QStringList{partFilePath(reached)} + PartFileNames::formerNames(reached);
    for (const QString &stale : stales) {
        if (QFileInfo(stale).isSymLink() || QFileInfo::exists(stale))
            QFile::remove(stale);
    }
    return true;
}

bool VFSLocal::replaceTarget(const QString &partFile, const QString &target,
                             const QString &reached)
{
    // rename() replaces a file in one step. A target it cannot replace
    // steps aside for the moment of the rename and goes once the new file
    // is in its place, or comes back when it cannot be.
    const QByteArray part = QFile::encodeName(partFile);
    const QByteArray targetName = QFile::encodeName(reached);
    if (std::rename(part.constData(), targetName.constData()) == 0)
        return true;
    const QFileInfo existing(reached);
    const bool present = existing.isSymLink() || existing.exists();
    if (present && existing.isDir() && !existing.isSymLink()) {
        QFile::remove(partFile);
        setError(1, tr("Can't delete target: %1").arg(target), QString());
        return false;
    }
    const QByteArray aside = QFile::encodeName(asideFilePath(reached));
    if (present) {
        QFile::remove(asideFilePath(reached));
        if (std::rename(targetName.constData(), aside.constData()) != 0) {
            QFile::remove(partFile);
            setError(1, tr("Can't delete target: %1").arg(target), QString());
            return false;
        }
    }
    if (std::rename(part.constData(), targetName.constData()) == 0) {
        if (present)
            QFile::remove(asideFilePath(reached));
        return true;
    }
    if (present)
        std::rename(aside.constData(), targetName.constData());
    QFile::remove(partFile);
    setError(1, tr("Can't create target: %1").arg(target), QString());
    return false;
}

bool VFSLocal::writePartFile(const QString &target, const QString &reached,
                             const QString &partFile, const QByteArray &data)
{
    // Made anew, never through a link nor onto another file put at its
    // name since the stale one went, and given the published mode on the
    // file written.
    int descriptor;
    do
        descriptor = ::open(QFile::encodeName(partFile).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        const QString why = qt_error_string(errno);
        setError(1, writeFailure(target, reached, data.size(), why), why);
        return false;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        QFile::remove(partFile);
        setError(1, writeFailure(target, reached, data.size(), file.errorString()),
                 file.errorString());
        return false;
    }
    const qint64 written = file.write(data);
    const bool flushed = file.flush();
    // A file system without modes keeps the file as it is.
    ::fchmod(file.handle(), mode_t(PublishedFileMode));
    file.close();
    if (written != data.size() || !flushed || file.error() != QFileDevice::NoError) {
        // Judged while the part file still holds what did fit.
        const QString failure = writeFailure(target, reached,
                                             data.size() - QFileInfo(partFile).size(),
                                             file.errorString());
        const QString why = file.errorString();
        QFile::remove(partFile);
        setError(1, failure, why);
        return false;
    }
    return true;
}

bool VFSLocal::putData(const QByteArray &data, const QString &remotePath, bool overwrite)
{
    clearError();
    const QString &target = remotePath;
    const QString reached = reach(target, true);
    if (reached.isEmpty() || !prepareTarget(target, reached, overwrite))
        return false;
    const QString partFile = partFilePath(reached);
    if (!writePartFile(target, reached, partFile, data) || !replaceTarget(partFile, target, reached))
        return false;
    emit progressUpload(target, data.size(), data.size());
    return true;
}

bool VFSLocal::putFile(const QString &localPath, const QString &remotePath, bool overwrite)
{
    clearError();
    const QString &source = localPath;
    const QString &target = remotePath;
    if (!QFileInfo::exists(source)) {
        setError(1, tr("Source %1 not exists").arg(source), QString());
        return false;
    }
    const QString reached = reach(target, true);
    if (reached.isEmpty() || !prepareTarget(target, reached, overwrite))
        return false;

    const QString partFile = partFilePath(reached);
    const qint64 copySize = QFileInfo(source).size();
    if (copySize <= DirectCopyLimit) {
        // A source that cannot be read is no fault of the target. The copy
        // has the published mode, not the source's: a file that the site's
        // folder keeps to its owner (it holds a secret) is still read by the
        // web server's own user where it is published.
        QFile input(source);
        const QByteArray bytes = input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
        if (input.error() != QFileDevice::NoError) {
            setError(1, tr("Can't copy file: %1").arg(source), input.errorString());
            return false;
        }
        if (!writePartFile(target, reached, partFile, bytes)
            || !replaceTarget(partFile, target, reached))
            return false;
        emit progressUpload(target, bytes.size(), bytes.size());
        return true;
    }

    {
        QMutexLocker locker(&m_targetMutex);
        m_copyTarget = target;
        m_copySize = copySize;
    }
    // Made anew, as a small file's part file is, and given the published
    // mode on the file written.
    const int copyId = copier->copy(source, partFile,
                                    FileCopier::NonInteractive | FileCopier::MadeAnew,
                                    PublishedFileMode);
    const bool started = copyId >= 0;
    // Woken by the copy's end, not at the next report's time: a file just
    // above the limit takes a few milliseconds, a run sends hundreds. A
    // copy stuck on a disk that takes nothing more, aborted or not, ends
    // the wait once it wrote nothing for as long as a silent server is
    // waited for.
    const bool ended = started && copier->waitForEnd(ServerSilence::seconds() * 1000);
    if (started && !ended) {
        // What the copy given up on still reports, until its end, is no
        // file's progress: the copier takes no other copy meanwhile.
        QMutexLocker locker(&m_targetMutex);
        m_abandonedCopyId = copyId;
    }

    // The folder held may have been moved or removed while the copy ran:
    // what was copied then takes no place in the folder where it went.
    if (!isAborted() && reach(target).isEmpty()) {
        if (started && !ended)
            copier->cancelAll();
        QFile::remove(partFile);
        return false;
    }
    // An abort fails the operation even when the copy ended meanwhile.
    if (!ended || !copier->lastCopySucceeded() || isAborted()) {
        // A copy still running writes through the descriptor of the file
        // it made: the name goes now, and nothing comes back at it.
        if (started && !ended)
            copier->cancelAll();
        QString copyError = copier->errorString();
        if (!started && copier->state() == FileCopier::Busy)
            copyError = tr("the copy of an earlier file still runs");
        else if (started && !ended)
            copyError = tr("the disk took nothing for %n second(s)", nullptr, ServerSilence::seconds());
        const QString failure = isAborted() ? QString()
                                            : writeFailure(target, reached,
                                                           copySize - QFileInfo(partFile).size(),
                                                           copyError);
        QFile::remove(partFile);
        if (failure.isEmpty()) {
            setError(1, tr("An error occurred while copying file: %1").arg(QFileInfo(target).fileName()),
                     QString());
        } else {
            setError(1, failure, copyError);
        }
        return false;
    }
    return replaceTarget(partFile, target, reached);
}

bool VFSLocal::removeResource(const QString &path)
{
    clearError();
    // Without a trailing "/", which would look through a link.
    const QString entry = reach(HeldPublicationFolder::tidied(path));
    if (entry.isEmpty())
        return false;
    const QFileInfo info(entry);
    if (missedFolder() || (!info.isSymLink() && !info.exists())) {
        setError(1, tr("Resource not exists: %1").arg(path), QString());
        return false;
    }
    if (info.isDir() && !info.isSymLink()) {
        if (removeTree(HeldPublicationFolder::tidied(path)))
            return true;
        if (!m_folder.isLost())
            setError(1, tr("Can't remove resource: %1").arg(path), QString());
        return false;
    }
    // A file, or a link of any kind, which goes as itself.
    QFile file(entry);
    if (!file.remove()) {
        setError(1, file.errorString(), QString());
        return false;
    }
    return true;
}

bool VFSLocal::removeTree(const QString &folder)
{
    const QString reachedFolder = reach(folder);
    if (reachedFolder.isEmpty() || missedFolder())
        return false;
    // System entries are listed too, so that a dangling link, which is
    // neither file nor folder, goes like any other link.
    const QFileInfoList entries = QDir(reachedFolder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::DirsFirst | QDir::Name);
    bool removed = true;
    for (const QFileInfo &entry : entries) {
        const QString named = folder + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            removed = removeTree(named) && removed;
        } else if (entry.isFile() || entry.isSymLink()) {
            const QString reached = reach(named);
            removed = !reached.isEmpty() && !missedFolder() && QFile::remove(reached) && removed;
        } else {
            removed = false;
        }
        if (m_folder.isLost())
            return false;
    }
    const QString reachedAgain = reach(folder);
    return !reachedAgain.isEmpty() && !missedFolder() && QDir().rmdir(reachedAgain) && removed;
}

bool VFSLocal::removeEmptyFolder(const QString &path)
{
    clearError();
    const QString folder = reach(HeldPublicationFolder::tidied(path));
    if (folder.isEmpty())
        return false;
    if (missedFolder() || QFileInfo(folder).isSymLink() || !QDir().rmdir(folder)) {
        setError(1, tr("Can't remove folder: %1").arg(path), QString());
        return false;
    }
    return true;
}

VirtualFileList VFSLocal::list(const QString &path)
{
    clearError();
    VirtualFileList entries;
    const QString reached = reach(path);
    if (reached.isEmpty())
        return entries;
    if (!QFileInfo(reached).isDir()) {
        setError(1, tr("Folder don't exists: %1").arg(path), QString());
        return entries;
    }
    const QFileInfoList infos = QDir(reached).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    const QDateTime now = QDateTime::currentDateTime();
    // Named below the path asked, wherever they were reached.
    QString named = HeldPublicationFolder::absolute(path);
    if (!named.endsWith(QLatin1Char('/')))
        named += QLatin1Char('/');
    for (const QFileInfo &info : infos) {
        QString name = named + info.fileName();
        if (info.isDir())
            name += QLatin1Char('/');
        // The sticky bit, as a server's listing gives it ("rwxrwxrwt").
        struct stat status;
        const QByteArray entry = QFile::encodeName(info.absoluteFilePath());
        const int special = ::lstat(entry.constData(), &status) == 0 ? int(status.st_mode & 07000) : 0;
        entries.append(VirtualFile(name, unixMode(info.permissions()) | special, info.owner(),
                                   info.group(), info.size(), info.lastModified(), now,
                                   info.isDir(), info.isFile(), info.isSymLink(),
                                   info.isWritable(), info.isReadable(), info.isExecutable()));
    }
    return entries;
}

VirtualFileList VFSLocal::listRemote(const QString &path)
{
    return list(path);
}

void VFSLocal::abort()
{
    setError(0, tr("Abort by user"), QString());
    VirtualFileSystem::abort();
    copier->cancelAll();
}

void VFSLocal::internal_dataTransferProgress(int id, qint64 done)
{
    QString target;
    qint64 size = 0;
    {
        QMutexLocker locker(&m_targetMutex);
        if (id == m_abandonedCopyId)
            return;
        target = m_copyTarget;
        size = m_copySize;
    }
    emit progressUpload(target, done, size);
}

