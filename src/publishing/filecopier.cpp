/*
 * Copies one file at a time on a worker thread and reports back through signals queued to the
 * copier's own thread. A copy is accepted only while none is running, and its id links later
 * progress to the destination. Cancelling sets a flag that the worker checks between chunks.
 */
#include "publishing/filecopier.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>

namespace {
constexpr qint64 ChunkSize = 64 * 1024;
}

FileCopier::FileCopier(QObject *parent)
    : QObject(parent)
{
}

FileCopier::~FileCopier()
{
    cancelAll();
    // The worker uses this object, so it must end first. It never takes the mutex, so waiting with
    // it locked can't deadlock.
    QMutexLocker locker(&m_mutex);
    if (m_thread)
        m_thread->wait();
}

int FileCopier::copy(const QString &source, const QString &destination, CopyFlags flags)
{
    QMutexLocker locker(&m_mutex);
    if (m_busy || QFileInfo(source).isDir())
        return -1;
    // The thread of the previous copy has ended its work; it only remains to be joined.
    if (m_thread)
        m_thread->wait();

    const int id = ++m_lastId;
    m_destinations.insert(id, QFileInfo(destination).absoluteFilePath());
    m_cancelled = false;
    // Set before the thread starts, so that a second call is refused at once.
    m_busy = true;
    m_thread.reset(QThread::create([this, id, source, destination, flags] {
        const bool ok = copyFile(id, source, destination, flags);
        // Cleared before done is queued, so a slot connected to it can start the next copy. The
        // signal carries true for a failed or cancelled copy.
        m_busy = false;
        QMetaObject::invokeMethod(
            this, [this, ok] { emit done(!ok); }, Qt::QueuedConnection);
    }));
    m_thread->start();
    return id;
}

FileCopier::State FileCopier::state() const
{
    return m_busy ? Busy : Idle;
}

QString FileCopier::destinationFilePath(int id) const
{
    QMutexLocker locker(&m_mutex);
    return m_destinations.value(id);
}

void FileCopier::cancelAll()
{
    m_cancelled = true;
}

bool FileCopier::copyFile(int id, const QString &source, const QString &destination,
                          CopyFlags flags)
{
    if (!(flags & Force) && QFileInfo::exists(destination))
        return false;

    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly))
        return false;

    QElapsedTimer sinceReport;
    sinceReport.start();
    qint64 copied = 0;
    QByteArray buffer;
    for (;;) {
        if (m_cancelled)
            return false; // the save file is dropped: the destination stays as it was
        // A 150000-byte file is read as 65536, 65536 and 18928 bytes, then an empty read ends the
        // loop.
        buffer = input.read(ChunkSize);
        if (buffer.isEmpty())
            break;
        if (output.write(buffer) != buffer.size())
            return false;
        copied += buffer.size();
        if (sinceReport.elapsed() >= m_progressInterval) {
            reportProgress(id, copied);
            sinceReport.restart();
        }
    }
    // An empty read can also mean a read error, so that is checked before the commit replaces the
    // destination.
    if (input.error() != QFileDevice::NoError || m_cancelled || !output.commit())
        return false;
    reportProgress(id, copied);
    return true;
}

void FileCopier::reportProgress(int id, qint64 done)
{
    QMetaObject::invokeMethod(
        this, [this, id, done] { emit dataTransferProgress(id, done); }, Qt::QueuedConnection);
}
