#include "core/foundation/storedfilewriter.h"

#include "core/foundation/containedfile.h"
#include "core/foundation/filesystemutil.h"

#include <QDebug>
#include <QDir>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// How much a site's file gathers before it is handed to the system.
constexpr int SiteBufferSize = 64 * 1024;

bool isFullDisk(int systemError)
{
#ifdef EDQUOT
    if (systemError == EDQUOT)
        return true;
#endif
    return systemError == ENOSPC;
}

#ifdef Q_OS_UNIX
constexpr mode_t OwnerOnlyMode = S_IRUSR | S_IWUSR;

// The path of the file open at descriptor, as the system knows it; empty
// where it does not say.
QByteArray openFilePath(int descriptor)
{
    char path[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(link.constData(), path, sizeof path - 1);
    return length > 0 ? QByteArray(path, int(length)) : QByteArray();
}

// Copies the first size bytes of the file at from into the file at to.
bool copyBytes(int from, int to, off_t size)
{
    char buffer[16 * 1024];
    for (off_t done = 0; done < size;) {
        const ssize_t read = ::pread(from, buffer, size_t(qMin<off_t>(sizeof buffer, size - done)), done);
        if (read <= 0) {
            if (read < 0 && errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t written = 0; written < read;) {
            const ssize_t step = ::pwrite(to, buffer + written, size_t(read - written), done + written);
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0)
                return false;
            written += step;
        }
        done += read;
    }
    return true;
}

// Moves the bytes and the position of the file open at descriptor into the
// file open at replacement, of mode 0600, which then takes the descriptor;
// the first file stays open at original, to be put back where the
// replacement cannot take its name.
bool takeOver(int descriptor, int replacement, int *original)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return false;
    const off_t position = ::lseek(descriptor, 0, SEEK_CUR);
    *original = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    return *original >= 0 && ::fchmod(replacement, OwnerOnlyMode) == 0
           && copyBytes(descriptor, replacement, status.st_size) && position >= 0
           && ::lseek(replacement, position, SEEK_SET) == position
           && ::dup3(replacement, descriptor, O_CLOEXEC) >= 0;
}

// Gives the save file's temporary file, open at descriptor, mode 0600. It
// was created under the umask (or, over an existing file, was given that
// file's mode). Where the system makes it without a name (O_TMPFILE) and
// names it only at commit, nobody else can have opened it, and changing its
// mode is enough. A named one, though, may have been opened by anyone
// meanwhile, who could then read what comes next: so a new file of mode
// 0600 takes its name, its bytes, its position and the descriptor, and the
// first file is left to whoever holds it, empty of anything written after.
bool makeOwnerOnly(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return false;
    if (status.st_nlink == 0)
        return ::fchmod(descriptor, OwnerOnlyMode) == 0;
    const QByteArray path = openFilePath(descriptor);
    if (path.isEmpty())
        return false;
    QByteArray replacementPath = path + "-XXXXXX";
    // mkostemp creates the file with mode 0600 at most.
    const int replacement = ::mkostemp(replacementPath.data(), O_CLOEXEC);
    if (replacement < 0)
        return false;
    int original = -1;
    bool replaced = takeOver(descriptor, replacement, &original);
    if (replaced && ::rename(replacementPath.constData(), path.constData()) != 0) {
        // The name still leads to the first file: it stays the one written.
        ::dup3(original, descriptor, O_CLOEXEC);
        replaced = false;
    }
    if (!replaced)
        ::unlink(replacementPath.constData());
    ::close(replacement);
    if (original >= 0)
        ::close(original);
    return replaced;
}

// makeOwnerOnly() for a file of a site's folder: the new file of mode 0600
// is made in the folder held open and takes the temporary file's name there.
bool makeOwnerOnlyInFolder(const ContainedFile &folder, int descriptor, const QByteArray &temporary)
{
    QByteArray replacementName;
    const int replacement = folder.createTemporary(&replacementName, OwnerOnlyMode);
    if (replacement < 0)
        return false;
    int original = -1;
    bool replaced = takeOver(descriptor, replacement, &original);
    if (replaced
        && ::renameat(folder.descriptor(), replacementName.constData(), folder.descriptor(),
                      temporary.constData())
               != 0) {
        ::dup3(original, descriptor, O_CLOEXEC);
        replaced = false;
    }
    if (!replaced)
        folder.removeTemporary(replacementName);
    ::close(replacement);
    if (original >= 0)
        ::close(original);
    return replaced;
}
#endif

} // namespace

StoredFileWriter::StoredFileWriter(const QString &path, QObject *parent)
    : QIODevice(parent)
    , m_path(path)
    , m_file(path)
{
}

StoredFileWriter::StoredFileWriter(const QString &path, const QString &siteFolder, QObject *parent)
    : StoredFileWriter(path, ContainedFile::Folder(siteFolder), parent)
{
    m_siteFolderGiven = !siteFolder.isEmpty();
}

StoredFileWriter::StoredFileWriter(const QString &path, const ContainedFile::Folder &siteFolder,
                                   QObject *parent)
    : QIODevice(parent)
    , m_path(path)
    , m_siteFolder(siteFolder)
    , m_siteFolderGiven(true)
    , m_file(path)
{
}

// The save file removes its temporary file unless it was committed; a
// site's file goes here.
StoredFileWriter::~StoredFileWriter()
{
    dropTemporary();
}

std::unique_ptr<StoredFileWriter> StoredFileWriter::make(const QString &path,
                                                         const ContainedFile::Folder *siteFolder)
{
    return siteFolder ? std::make_unique<StoredFileWriter>(path, *siteFolder)
                      : std::make_unique<StoredFileWriter>(path);
}

void StoredFileWriter::dropTemporary()
{
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (m_folder && !m_temporary.isEmpty())
        m_folder->removeTemporary(m_temporary);
    m_temporary.clear();
    m_buffer.clear();
}

bool StoredFileWriter::openInSite(OpenMode mode)
{
    // Written into the folder looked at, whatever its path leads to later.
    m_folder = std::make_unique<ContainedFile>(m_siteFolder, m_path);
    if (!m_folder->openForWriting()) {
        fail(QFileDevice::OpenError, m_folder->errorString());
        return false;
    }
    // A file replaced keeps its mode; until it has it, the new one is
    // readable by its owner only.
    struct stat existing;
    const bool replacing = ::fstatat(m_folder->descriptor(), m_folder->openedName().constData(),
                                     &existing, AT_SYMLINK_NOFOLLOW)
                               == 0
                           && S_ISREG(existing.st_mode);
    // A file its owner made read-only stays as it is.
    if (replacing
        && ::faccessat(m_folder->descriptor(), m_folder->openedName().constData(), W_OK, 0) != 0) {
        fail(QFileDevice::WriteError, qt_error_string(errno));
        return false;
    }
    const int descriptor =
        m_folder->createTemporary(&m_temporary, m_ownerOnly || replacing ? OwnerOnlyMode : 0666);
    if (descriptor < 0) {
        fail(QFileDevice::OpenError, qt_error_string(errno));
        return false;
    }
    m_descriptor = descriptor;
    m_bufferStart = 0;
    if (replacing)
        FileSystemUtil::keepOwnership(descriptor, existing);
    if (replacing && !m_ownerOnly)
        ::fchmod(descriptor, existing.st_mode & 07777);
    return QIODevice::open(mode | Unbuffered);
}

bool StoredFileWriter::flushBuffer()
{
    const bool written = FileSystemUtil::writeWhole(m_descriptor, m_buffer.constData(), m_buffer.size());
    if (written)
        m_bufferStart += m_buffer.size();
    else
        failAfterSystemError(errno);
    m_buffer.clear();
    return written;
}

bool StoredFileWriter::commitInSite()
{
    if (m_descriptor < 0) {
        fail(QFileDevice::OpenError, tr("the file was not opened"));
        return false;
    }
    if (m_error == QFileDevice::NoError && flushBuffer())
        syncToDisk();
    if (isOpen())
        QIODevice::close();
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0 && m_error == QFileDevice::NoError)
        failAfterSystemError(errno);
    if (m_error != QFileDevice::NoError) {
        dropTemporary();
        return false;
    }
    if (!m_folder->replaceWith(m_temporary)) {
        m_error = QFileDevice::RenameError;
        setErrorString(tr("Could not replace %1: %2")
                           .arg(QDir::toNativeSeparators(fileName()), qt_error_string(errno)));
        dropTemporary();
        return false;
    }
    m_temporary.clear();
    return true;
}

bool StoredFileWriter::open(OpenMode mode)
{
    m_error = QFileDevice::NoError;
    if (isOpen() || m_file.isOpen()) {
        fail(QFileDevice::OpenError, tr("the file is already being written"));
        return false;
    }
    if (!(mode & WriteOnly) || (mode & (ReadOnly | Append))) {
        fail(QFileDevice::OpenError, tr("a stored file is only written whole"));
        return false;
    }
    if (inSite())
        return openInSite(mode);
    if (!m_file.open(mode & (WriteOnly | Text))) {
        fail(m_file.error(), m_file.errorString());
        return false;
    }
    if (m_ownerOnly)
        restrictOpenFileToOwner();
    // The save file buffers; this device hands every write on at once so
    // that its outcome is known at the write.
    return QIODevice::open(mode | Unbuffered);
}

void StoredFileWriter::close()
{
    if (!isOpen())
        return;
    if (inSite()) {
        if (m_error == QFileDevice::NoError)
            flushBuffer();
    } else {
        flushFile();
    }
    QIODevice::close();
}

bool StoredFileWriter::seek(qint64 position)
{
    if (!isOpen() || m_error != QFileDevice::NoError)
        return false;
    if (inSite()) {
        if (!flushBuffer())
            return false;
        if (::lseek(m_descriptor, off_t(position), SEEK_SET) != off_t(position)) {
            fail(QFileDevice::PositionError, qt_error_string(errno));
            return false;
        }
        m_bufferStart = position;
        return QIODevice::seek(position);
    }
    // Seeking first writes out what the save file's buffer held.
    if (!flushFile())
        return false;
    if (!m_file.seek(position)) {
        fail(QFileDevice::PositionError, m_file.errorString());
        return false;
    }
    return QIODevice::seek(position);
}

qint64 StoredFileWriter::size() const
{
    if (inSite()) {
        struct stat status;
        const qint64 written = m_descriptor >= 0 && ::fstat(m_descriptor, &status) == 0
                                   ? qint64(status.st_size)
                                   : 0;
        return qMax(written, m_bufferStart + m_buffer.size());
    }
    return m_file.size();
}

bool StoredFileWriter::commit()
{
    if (inSite())
        return commitInSite();
    if (!m_file.isOpen()) {
        fail(QFileDevice::OpenError, tr("the file was not opened"));
        return false;
    }
    flushFile();
    // An error the save file noted on its own, at a write it made from its
    // buffer, is one its commit() would not look at.
    if (m_error == QFileDevice::NoError && m_file.error() != QFileDevice::NoError)
        fail(m_file.error(), m_file.errorString());
    if (m_error == QFileDevice::NoError)
        syncToDisk();
    if (isOpen())
        QIODevice::close();

    if (m_error != QFileDevice::NoError) {
        m_file.cancelWriting();
        m_file.commit(); // removes the temporary file
        return false;
    }
    if (!m_file.commit()) {
        // Nothing was put in the old file's place.
        m_error = m_file.error() != QFileDevice::NoError ? m_file.error()
                                                         : QFileDevice::RenameError;
        setErrorString(tr("Could not replace %1: %2")
                           .arg(QDir::toNativeSeparators(fileName()), m_file.errorString()));
        return false;
    }
    return true;
}

void StoredFileWriter::cancelWriting()
{
    fail(QFileDevice::AbortError, tr("the writing was cancelled"));
    if (inSite())
        m_buffer.clear();
    else if (m_file.isOpen())
        m_file.cancelWriting();
}

bool StoredFileWriter::restrictToOwner()
{
    const bool already = m_ownerOnly;
    m_ownerOnly = true;
    if (already || (inSite() ? m_descriptor < 0 : !m_file.isOpen()))
        return true;
    return restrictOpenFileToOwner();
}

bool StoredFileWriter::restrictOpenFileToOwner()
{
#ifdef Q_OS_UNIX
    // What the save file still buffers belongs in the file that is kept.
    if (inSite() ? !flushBuffer() : !flushFile())
        return false;
    const int descriptor = inSite() ? m_descriptor : m_file.handle();
    if (inSite() ? makeOwnerOnlyInFolder(*m_folder, descriptor, m_temporary)
                 : makeOwnerOnly(descriptor))
        return true;
    if (::fchmod(descriptor, OwnerOnlyMode) == 0)
        return true;
    qWarning().noquote() << QStringLiteral("could not make %1 readable by its owner only: %2")
                                .arg(QDir::toNativeSeparators(fileName()), qt_error_string(errno));
    return false;
#else
    return m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
}

bool StoredFileWriter::writeAll(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeAll(path, QString(), bytes, error);
}

bool StoredFileWriter::writeAll(const QString &path, const QString &siteFolder,
                                const QByteArray &bytes, QString *error)
{
    StoredFileWriter file(path, siteFolder);
    const bool written = file.open() && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

bool StoredFileWriter::writeAll(const QString &path, const ContainedFile::Folder &siteFolder,
                                const QByteArray &bytes, QString *error)
{
    StoredFileWriter file(path, siteFolder);
    const bool written = file.open() && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

qint64 StoredFileWriter::readData(char *, qint64)
{
    return -1;
}

qint64 StoredFileWriter::writeData(const char *data, qint64 length)
{
    if (m_error != QFileDevice::NoError)
        return -1;
    if (inSite()) {
        if (m_descriptor < 0)
            return -1;
        m_buffer.append(data, int(length));
        if (m_buffer.size() >= SiteBufferSize && !flushBuffer())
            return -1;
        return length;
    }
    errno = 0;
    const qint64 written = m_file.write(data, length);
    if (written == length)
        return written;
    failAfterSystemError(errno);
    return -1;
}

bool StoredFileWriter::flushFile()
{
    if (m_error != QFileDevice::NoError)
        return false;
    errno = 0;
    if (m_file.flush())
        return true;
    failAfterSystemError(errno);
    return false;
}

void StoredFileWriter::failAfterSystemError(int systemError)
{
    // After a short write the save file knows no more than "unknown error",
    // or nothing at all: the system's reason for the write it refused is
    // the one that tells.
    if (systemError != 0)
        fail(isFullDisk(systemError) ? QFileDevice::ResourceError : QFileDevice::WriteError,
             qt_error_string(systemError));
    else if (m_file.error() != QFileDevice::NoError)
        fail(m_file.error(), m_file.errorString());
    else
        fail(QFileDevice::WriteError, tr("not every byte could be written"));
}

void StoredFileWriter::fail(QFileDevice::FileError error, const QString &cause)
{
    if (m_error != QFileDevice::NoError)
        return;
    m_error = error == QFileDevice::NoError ? QFileDevice::UnspecifiedError : error;
    setErrorString(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(fileName()), cause));
}

bool StoredFileWriter::syncToDisk()
{
#ifdef Q_OS_UNIX
    // Some file systems (over a network, with space taken only as data
    // reaches the disk) report a failed write only here. A file system that
    // cannot sync at all says so with EINVAL, which is no failure of ours.
    int result = 0;
    do
        result = ::fsync(inSite() ? m_descriptor : m_file.handle());
    while (result != 0 && errno == EINTR);
    if (result != 0 && errno != EINVAL && errno != EROFS) {
        const int reason = errno;
        fail(isFullDisk(reason) ? QFileDevice::ResourceError : QFileDevice::WriteError,
             qt_error_string(reason));
        return false;
    }
#endif
    return true;
}
