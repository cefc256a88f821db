#include "core/foundation/filecopythread.h"

#include "core/foundation/filesystemutil.h"
#include "core/foundation/storedfilewriter.h"
#include "core/foundation/unfollowedmodechange.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 ChunkSize = 256 * 1024;
}

FileCopyThread::FileCopyThread(QObject *parent)
    : QObject(parent)
{
}

FileCopyThread::~FileCopyThread()
{
    cancel();
    // Waiting without the lock: the run takes it to record an error.
    std::unique_ptr<QThread> thread;
    {
        QMutexLocker locker(&m_mutex);
        thread = std::move(m_thread);
    }
    if (thread)
        thread->wait();
}

bool FileCopyThread::start(const QList<FileCopyRequest> &requests)
{
    QMutexLocker locker(&m_mutex);
    if (m_busy)
        return false;
    // The thread of the previous run has ended its work; it only remains to be joined.
    if (m_thread)
        m_thread->wait();

    m_errorString.clear();
    m_cancelled = false;
    m_lastRunSucceeded = false;
    m_busy = true;
    m_thread.reset(QThread::create([this, pending = requests]() mutable {
        // The folders the requests hold go as the work ends, not with the
        // thread, which is let go only at the next run.
        QList<FileCopyRequest> work;
        work.swap(pending);
        const bool ok = run(work);
        work.clear();
        m_lastRunSucceeded = ok;
        m_busy = false;
        emit workEnded();
        post([this, ok] { emit finished(ok); });
    }));
    m_thread->start();
    return true;
}

QString FileCopyThread::errorString() const
{
    QMutexLocker locker(&m_mutex);
    return m_errorString;
}

void FileCopyThread::cancel()
{
    m_cancelled = true;
    emit cancelled();
}

bool FileCopyThread::run(const QList<FileCopyRequest> &requests)
{
    for (const FileCopyRequest &request : requests) {
        if (m_cancelled)
            return false;
        const int id = request.id;
        post([this, id] { emit requestStarted(id); });
        bool ok = false;
        switch (request.kind) {
        case FileCopyRequest::File:
            ok = copyFile(request);
            break;
        case FileCopyRequest::Folder:
            ok = request.inSite ? ContainedFile(request.siteFolder, request.destination).makeFolder()
                                : QDir().mkpath(request.destination);
            if (!ok)
                setError(tr("Cannot create the folder %1").arg(request.destination));
            break;
        case FileCopyRequest::Link:
            ok = makeLink(request);
            break;
        }
        post([this, id, ok] { emit requestFinished(id, ok); });
        if (!ok)
            return false;
    }
    return !m_cancelled;
}

bool FileCopyThread::copyFile(const FileCopyRequest &request)
{
    if (!request.overwrite && QFileInfo::exists(request.destination)) {
        setError(tr("The file %1 already exists").arg(request.destination));
        return false;
    }
    QFile input(request.source);
    if (!input.open(QIODevice::ReadOnly)) {
        setError(tr("Cannot read %1: %2").arg(request.source, input.errorString()));
        return false;
    }
    if (request.madeAnew)
        return copyIntoNewFile(request, input);
    const std::unique_ptr<StoredFileWriter> writer =
        StoredFileWriter::make(request.destination, request.inSite ? &request.siteFolder : nullptr);
    StoredFileWriter &output = *writer;
    if (!output.open(QIODevice::WriteOnly)) {
        setError(output.errorString());
        return false;
    }

    qint64 copied = 0;
    // Cancelled or failed, the save file is dropped: the destination stays
    // as it was.
    const bool whole = copyChunks(request, input, &copied, [this, &output](const QByteArray &chunk) {
        if (output.write(chunk) == chunk.size())
            return true;
        setError(output.errorString());
        return false;
    });
    if (!whole)
        return false;
    if (!output.commit()) {
        setError(output.errorString());
        return false;
    }
    // The copy takes the source's mode, never through a link put at its
    // name meanwhile.
    struct stat source {};
    if (::fstat(input.handle(), &source) == 0)
        UnfollowedModeChange::apply(request.destination, int(source.st_mode & 0777));
    const int id = request.id;
    post([this, id, copied] { emit dataTransferProgress(id, copied); });
    return true;
}

bool FileCopyThread::copyIntoNewFile(const FileCopyRequest &request, QFile &input)
{
    // Made in the folder opened for it when the copy was asked: by the
    // time the system makes the file, the path may lead elsewhere. A save
    // file would follow a link put at the name to write beside what it
    // leads to.
    const OpenedFolder *folder = request.madeIn.get();
    if (!folder || folder->descriptor() < 0) {
        setError(tr("Cannot create %1: %2")
                     .arg(request.destination, qt_error_string(folder ? folder->error() : ENOENT)));
        return false;
    }
    const QByteArray name = QFile::encodeName(QFileInfo(request.destination).fileName());
    int descriptor;
    do
        descriptor = ::openat(folder->descriptor(), name.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        setError(tr("Cannot create %1: %2").arg(request.destination, qt_error_string(errno)));
        return false;
    }
    // A disk that held the making past the caller's wait answers once the
    // caller gave up, its removal of the name already done: what was made
    // goes here, where the name still holds this very file.
    if (m_cancelled) {
        struct stat made {};
        struct stat named {};
        if (::fstat(descriptor, &made) == 0
            && ::fstatat(folder->descriptor(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && made.st_dev == named.st_dev && made.st_ino == named.st_ino)
            ::unlinkat(folder->descriptor(), name.constData(), 0);
        ::close(descriptor);
        return false;
    }
    bool closed = false;
    const auto closeDescriptor = qScopeGuard([&closed, descriptor] {
        if (!closed)
            ::close(descriptor);
    });
    qint64 copied = 0;
    const bool whole =
        copyChunks(request, input, &copied, [this, &request, descriptor](const QByteArray &chunk) {
            if (FileSystemUtil::writeWhole(descriptor, chunk.constData(), chunk.size()))
                return true;
            setError(tr("Cannot write %1: %2").arg(request.destination, qt_error_string(errno)));
            return false;
        });
    if (!whole)
        return false;
    // A file system without modes keeps the file as it is.
    ::fchmod(descriptor, mode_t(request.mode));
    closed = true;
    if (::close(descriptor) != 0) {
        setError(tr("Cannot write %1: %2").arg(request.destination, qt_error_string(errno)));
        return false;
    }
    const int id = request.id;
    post([this, id, copied] { emit dataTransferProgress(id, copied); });
    return true;
}

bool FileCopyThread::copyChunks(const FileCopyRequest &request, QFile &input, qint64 *copied,
                                const std::function<bool(const QByteArray &)> &write)
{
    const int id = request.id;
    QElapsedTimer sinceReport;
    sinceReport.start();
    for (;;) {
        if (m_cancelled)
            return false;
        const QByteArray chunk = input.read(ChunkSize);
        if (chunk.isEmpty())
            break;
        if (!write(chunk))
            return false;
        *copied += chunk.size();
        ++m_movement;
        if (sinceReport.elapsed() >= m_progressInterval) {
            const qint64 sent = *copied;
            post([this, id, sent] { emit dataTransferProgress(id, sent); });
            sinceReport.restart();
        }
    }
    if (input.error() != QFileDevice::NoError) {
        setError(tr("Cannot read %1: %2").arg(request.source, input.errorString()));
        return false;
    }
    return !m_cancelled;
}

bool FileCopyThread::makeLink(const FileCopyRequest &request)
{
    const QFileInfo destination(request.destination);
    if (destination.exists() || destination.isSymLink()) {
        if (!request.overwrite || destination.isDir() || !QFile::remove(request.destination)) {
            setError(tr("Cannot replace %1").arg(request.destination));
            return false;
        }
    }
    // The link keeps its own target text, so a relative link stays relative.
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length =
        ::readlink(QFile::encodeName(request.source).constData(), target.data(), target.size());
    if (length <= 0 || length >= target.size()
        || !QFile::link(QFile::decodeName(target.left(int(length))), request.destination)) {
        setError(tr("Cannot create the link %1").arg(request.destination));
        return false;
    }
    return true;
}

void FileCopyThread::setError(const QString &text)
{
    QMutexLocker locker(&m_mutex);
    if (m_errorString.isEmpty())
        m_errorString = text;
}

void FileCopyThread::post(std::function<void()> report)
{
    QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
}
