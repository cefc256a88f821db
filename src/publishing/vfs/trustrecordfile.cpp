/*
 * Guards and stores the small file that lists trusted servers. Reading and checking share one
 * path: open() examines the name, opens it, examines the opened file again and hands back a
 * descriptor, which check() closes at once and read() drains up to the size bound. An absent file
 * counts as success with descriptor -1, so callers test the result first and the descriptor
 * second. Writing does not go through open(); it replaces the file through StoredFileWriter.
 */
#include "publishing/vfs/trustrecordfile.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/storedfilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why a file of this status cannot be a record, for the user; empty when it
// can be one.
QString problemOf(const struct stat &status)
{
    // Only the lstat() result can show a link, since fstat() describes an opened file. The
    // specific kinds come before the general S_ISREG test, so that the user gets the more precise
    // reason.
    if (S_ISLNK(status.st_mode))
        return TrustRecordFile::tr("it is a link to another file");
    if (S_ISDIR(status.st_mode))
        return TrustRecordFile::tr("it is a folder");
    if (S_ISFIFO(status.st_mode))
        return TrustRecordFile::tr("it is a pipe");
    if (!S_ISREG(status.st_mode))
        return TrustRecordFile::tr("it is not a regular file");
    if (status.st_uid != geteuid())
        return TrustRecordFile::tr("it belongs to another user");
    // Mode 0644 passes; 0664 has the group write bit and is refused, shown as "664" because 07777
    // masks off the file type bits.
    if (status.st_mode & (S_IWGRP | S_IWOTH))
        return TrustRecordFile::tr("other users may change it (its mode is %1)")
            .arg(QString::number(status.st_mode & 07777, 8));
    // Exactly 65536 bytes is still accepted, 65537 is not.
    if (status.st_size > TrustRecordFile::MaximumSize)
        return TrustRecordFile::tr("it is larger than %1 bytes").arg(TrustRecordFile::MaximumSize);
    return QString();
}

QString refusal(const QString &path, const QString &why)
{
    return TrustRecordFile::tr("%1 is not read as a record of the servers you trust: %2. Remove "
                               "it; the program then asks again about each server.")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

// On success the caller owns the descriptor and must close it unless it is -1; on failure nothing
// is left open.
bool TrustRecordFile::open(const QString &path, int *descriptor, QString *problem)
{
    *descriptor = -1;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        if (errno == ENOENT)
            return true;
        *problem = refusal(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    QString why = problemOf(status);
    if (!why.isEmpty()) {
        *problem = refusal(path, why);
        return false;
    }
    // Opened without following a link and without waiting on a pipe, in
    // case the file was replaced since it was looked at; what is read is
    // what was looked at.
    const int file = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened {};
    if (file < 0 || ::fstat(file, &opened) != 0) {
        // The error text is taken before close(), which may overwrite errno.
        why = QString::fromLocal8Bit(std::strerror(errno));
        if (file >= 0)
            ::close(file);
        *problem = refusal(path, why);
        return false;
    }
    // Device and inode together identify a file. Even when they match, problemOf() runs again, as
    // owner, mode or size may have changed between the two looks.
    if (opened.st_dev != status.st_dev || opened.st_ino != status.st_ino)
        why = tr("it was replaced while it was read");
    else
        why = problemOf(opened);
    if (!why.isEmpty()) {
        ::close(file);
        *problem = refusal(path, why);
        return false;
    }
    *descriptor = file;
    return true;
}

bool TrustRecordFile::check(const QString &path, QString *problem)
{
    int file = -1;
    if (!open(path, &file, problem))
        return false;
    if (file >= 0)
        ::close(file);
    return true;
}

bool TrustRecordFile::read(const QString &path, QByteArray *content, QString *problem)
{
    content->clear();
    int file = -1;
    if (!open(path, &file, problem))
        return false;
    if (file < 0)
        return true;
    // The size is read as the bytes come: the file may grow meanwhile.
    QByteArray bytes(int(MaximumSize) + 1, Qt::Uninitialized);
    qint64 total = 0;
    // The buffer holds one byte more than the bound, so a total of 65537 proves the file too large
    // without reading the rest. One read may return fewer bytes than asked, hence the loop.
    while (total < bytes.size()) {
        const ssize_t got = ::read(file, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const QString why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(file);
            *problem = refusal(path, why);
            return false;
        }
        if (got == 0)
            break;
        total += got;
    }
    ::close(file);
    if (total > MaximumSize) {
        *problem = refusal(path, tr("it is larger than %1 bytes").arg(MaximumSize));
        return false;
    }
    // Cuts off the part of the uninitialized buffer that no read filled.
    bytes.truncate(int(total));
    *content = bytes;
    return true;
}

bool TrustRecordFile::write(const QString &path, const QByteArray &content, QString *problem)
{
    const QString folder = QFileInfo(path).path();
    if (!QFileInfo::exists(folder))
        FileSystemUtil::createOwnerOnlyFolder(folder);
    StoredFileWriter writer(path);
    if (!writer.restrictToOwner()) {
        *problem = tr("%1 cannot be made readable by its owner alone: nothing is recorded in it.")
                       .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // The order matters: a failed open or a short write skips commit().
    if (!writer.open() || writer.write(content) != content.size() || !writer.commit()) {
        *problem = writer.errorString();
        return false;
    }
    return true;
}
