#include "core/foundation/storedfilewriter.h"

#include <QDir>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

bool isFullDisk(int systemError)
{
#ifdef EDQUOT
    if (systemError == EDQUOT)
        return true;
#endif
    return systemError == ENOSPC;
}

} // namespace

StoredFileWriter::StoredFileWriter(const QString &path, QObject *parent)
    : QIODevice(parent)
    , m_file(path)
{
}

// The save file removes its temporary file unless it was committed.
StoredFileWriter::~StoredFileWriter() = default;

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
    if (!m_file.open(mode & (WriteOnly | Text))) {
        fail(m_file.error(), m_file.errorString());
        return false;
    }
    // The save file buffers; this device hands every write on at once so
    // that its outcome is known at the write.
    return QIODevice::open(mode | Unbuffered);
}

void StoredFileWriter::close()
{
    if (!isOpen())
        return;
    flushFile();
    QIODevice::close();
}

bool StoredFileWriter::seek(qint64 position)
{
    if (!isOpen() || m_error != QFileDevice::NoError)
        return false;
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
    return m_file.size();
}

bool StoredFileWriter::commit()
{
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
    if (m_file.isOpen())
        m_file.cancelWriting();
}

bool StoredFileWriter::writeAll(const QString &path, const QByteArray &bytes, QString *error)
{
    StoredFileWriter file(path);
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
        result = ::fsync(m_file.handle());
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
