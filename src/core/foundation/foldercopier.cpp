/*
 * Turns the copy of a file or a folder tree into a list of requests and hands the whole list to a
 * worker thread. Queueing gives each request an id, under which its paths and size stay on record;
 * start() moves the queue into the thread and sets the run's counters back. The thread's signals
 * come back through the private slots, which keep the byte counts current and pass each report on
 * under the copier's own signals.
 */
#include "core/foundation/foldercopier.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

FolderCopier::FolderCopier(QObject *parent)
    : QObject(parent)
{
    connect(&m_thread, &FileCopyThread::requestStarted, this, &FolderCopier::onRequestStarted);
    connect(&m_thread, &FileCopyThread::dataTransferProgress, this, &FolderCopier::onProgress);
    connect(&m_thread, &FileCopyThread::requestFinished, this, &FolderCopier::onRequestFinished);
    // The thread reports success, done() reports an error, so the flag is turned round here.
    connect(&m_thread, &FileCopyThread::finished, this, [this](bool ok) { emit done(!ok); });
}

FolderCopier::~FolderCopier() = default;

int FolderCopier::copy(const QString &source, const QString &destination)
{
    const QFileInfo info(source);
    if (m_thread.isBusy() || !info.isFile())
        return -1;
    return enqueue(FileCopyRequest::File, info.absoluteFilePath(),
                   QFileInfo(destination).absoluteFilePath(), info.size());
}

QList<int> FolderCopier::copyDirectory(const QString &source, const QString &destination)
{
    const QFileInfo sourceInfo(source);
    if (m_thread.isBusy() || !sourceInfo.isDir())
        return {};
    const QString sourceRoot = QDir::cleanPath(sourceInfo.absoluteFilePath());
    // Both roots are absolute and cleaned, so the text comparison below holds. The added "/" keeps
    // siblings apart: "/a/bc" does not count as inside "/a/b".
    const QString targetRoot = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    // A copy into its own tree would copy what it has just made.
    if (targetRoot == sourceRoot || targetRoot.startsWith(sourceRoot + QLatin1Char('/')))
        return {};

    QList<int> ids;
    ids << enqueue(FileCopyRequest::Folder, sourceRoot, targetRoot, 0);
    QList<QFileInfo> files;
    QDirIterator it(sourceRoot, QDir::AllEntries | QDir::Hidden | QDir::System
                                    | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Folders first, so that every file finds its folder made.
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // The part below the source root is kept: with roots "/a/src" and "/b", "/a/src/x/y.txt"
        // goes to "/b/x/y.txt".
        const QString target = targetRoot + info.absoluteFilePath().mid(sourceRoot.size());
        // Asked before isDir(), which follows links and would queue a link to a folder as a
        // folder.
        if (info.isSymLink())
            files << info;
        else if (info.isDir())
            ids << enqueue(FileCopyRequest::Folder, info.absoluteFilePath(), target, 0);
        else
            files << info;
    }
    // A fixed order, whatever the file system's listing order.
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.absoluteFilePath() < b.absoluteFilePath();
    });
    for (const QFileInfo &info : qAsConst(files)) {
        const QString target = targetRoot + info.absoluteFilePath().mid(sourceRoot.size());
        // Links and folders are entered with size 0, so the progress total counts file bytes only.
        ids << (info.isSymLink()
                    ? enqueue(FileCopyRequest::Link, info.absoluteFilePath(), target, 0)
                    : enqueue(FileCopyRequest::File, info.absoluteFilePath(), target, info.size()));
    }
    return ids;
}

int FolderCopier::enqueue(FileCopyRequest::Kind kind, const QString &source,
                          const QString &destination, qint64 size)
{
    FileCopyRequest request;
    request.id = ++m_lastId;
    request.kind = kind;
    request.source = source;
    request.destination = destination;
    request.overwrite = true;
    request.siteFolder = m_siteFolder;
    request.inSite = m_heldToSite;
    m_pending << request;
    // These records outlive m_pending, which start() empties: the path getters and
    // onRequestFinished() look requests up by id during the run and after it.
    m_requests.insert(request.id, request);
    m_sizes.insert(request.id, size);
    return request.id;
}

void FolderCopier::holdToSite(const ContainedFile::Folder &siteFolder)
{
    // Each request takes its own copy of this when queued, so requests already waiting stay as
    // they were.
    m_siteFolder = siteFolder;
    m_heldToSite = true;
}

bool FolderCopier::start()
{
    if (m_thread.isBusy())
        return false;
    // The total is taken from the queue, so this must come before the queue is cleared.
    m_totalSize = 0;
    for (const FileCopyRequest &request : qAsConst(m_pending))
        m_totalSize += m_sizes.value(request.id);
    m_copyCount = m_pending.size();
    m_finishedSize = 0;
    m_currentSize = 0;
    m_cancelled = false;
    const QList<FileCopyRequest> requests = m_pending;
    m_pending.clear();
    return m_thread.start(requests);
}

FolderCopier::State FolderCopier::state() const
{
    return m_thread.isBusy() ? Busy : Idle;
}

QString FolderCopier::sourceFilePath(int id) const
{
    return m_requests.value(id).source;
}

QString FolderCopier::destinationFilePath(int id) const
{
    return m_requests.value(id).destination;
}

QString FolderCopier::errorString() const
{
    return m_thread.errorString();
}

int FolderCopier::progressInterval() const
{
    return m_thread.progressInterval();
}

void FolderCopier::setProgressInterval(int milliseconds)
{
    m_thread.setProgressInterval(milliseconds);
}

void FolderCopier::cancelAll()
{
    // Without a run this only drops the queue, and done() is not emitted. With one, done() follows
    // when the thread reports its end.
    m_pending.clear();
    if (m_thread.isBusy()) {
        m_cancelled = true;
        m_thread.cancel();
    }
}

void FolderCopier::onRequestStarted(int id)
{
    m_currentSize = 0;
    emit started(id);
}

void FolderCopier::onProgress(int id, qint64 done)
{
    m_currentSize = done;
    emit dataTransferProgress(id, done);
}

void FolderCopier::onRequestFinished(int id, bool ok)
{
    // Cleared before the full size is added, so the file is not counted twice: after a file of 100
    // bytes, 20 bytes into the next, copiedSize() gives 120. Both are settled before the signal,
    // as its receivers read copiedSize().
    m_currentSize = 0;
    if (ok)
        m_finishedSize += m_sizes.value(id);
    emit finished(id, !ok);
}
