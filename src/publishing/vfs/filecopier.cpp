#include "publishing/vfs/filecopier.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTimer>

#include <memory>
#include <utility>

FileCopier::FileCopier(QObject *parent)
    : QObject(parent)
{
    connect(&m_thread, &FileCopyThread::dataTransferProgress, this,
            &FileCopier::dataTransferProgress);
    connect(&m_thread, &FileCopyThread::finished, this, [this](bool ok) { emit done(!ok); });
}

FileCopier::~FileCopier() = default;

int FileCopier::copy(const QString &source, const QString &destination, CopyFlags flags,
                     int mode)
{
    // Opened here, on the asker's thread, while the path still leads where
    // the asker means: the copy's thread may come to the making of the
    // file only once the path leads elsewhere.
    std::shared_ptr<const OpenedFolder> madeIn;
    if (flags.testFlag(MadeAnew))
        madeIn = std::make_shared<const OpenedFolder>(QFileInfo(destination).absolutePath());
    QMutexLocker locker(&m_mutex);
    if (m_thread.isBusy() || QFileInfo(source).isDir())
        return -1;

    FileCopyRequest request;
    request.id = ++m_lastId;
    request.kind = FileCopyRequest::File;
    request.source = source;
    request.destination = destination;
    request.overwrite = flags.testFlag(Force);
    request.madeAnew = flags.testFlag(MadeAnew);
    request.madeIn = std::move(madeIn);
    request.mode = mode;
    if (!m_thread.start({request}))
        return -1;
    m_destinations.insert(request.id, QFileInfo(destination).absoluteFilePath());
    return request.id;
}

FileCopier::State FileCopier::state() const
{
    return m_thread.isBusy() ? Busy : Idle;
}

bool FileCopier::waitForEnd(int quietMilliseconds)
{
    QEventLoop waiting;
    // Queued to this thread by the copy's own, whose end may come before
    // the loop runs: the state is looked at once the wake is in place.
    const QMetaObject::Connection woken =
        connect(&m_thread, &FileCopyThread::workEnded, &waiting, &QEventLoop::quit);
    // A cancelled copy is waited for no more: the asker gives up on it at
    // once, as it would on one that went silent.
    const QMetaObject::Connection stopped =
        connect(&m_thread, &FileCopyThread::cancelled, &waiting, &QEventLoop::quit);
    qint64 seen = m_thread.movement();
    QTimer watch;
    connect(&watch, &QTimer::timeout, &waiting, [this, &seen, &waiting] {
        const qint64 now = m_thread.movement();
        if (now == seen)
            waiting.quit();
        seen = now;
    });
    watch.start(quietMilliseconds);
    // A copy that ended before the wait began has queued its reports
    // already, all but its end: they are told before the asker goes on,
    // as the wait tells those of a copy it sees end.
    if (m_thread.isBusy() && !m_thread.isCancelled())
        waiting.exec();
    else
        waiting.processEvents();
    QObject::disconnect(woken);
    QObject::disconnect(stopped);
    return !m_thread.isBusy();
}

QString FileCopier::destinationFilePath(int id) const
{
    QMutexLocker locker(&m_mutex);
    return m_destinations.value(id);
}

void FileCopier::cancelAll()
{
    m_thread.cancel();
}
