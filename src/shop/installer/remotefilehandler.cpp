#include "shop/installer/remotefilehandler.h"

#include "publishing/vfs/vfscurl.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QThreadPool>

#include <memory>

RemoteFileHandler::RemoteFileHandler(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("remoteFileHandler"));
    setAutoDelete(false);
}

RemoteFileHandler::~RemoteFileHandler()
{
    disconnect(this, nullptr, nullptr, nullptr);
    cancel();
    // The pool thread still uses this object until run() returns.
    QMutexLocker locker(&m_mutex);
    while (m_active)
        m_runEnded.wait(&m_mutex);
}

void RemoteFileHandler::start(const RemoteFileState &state)
{
    QMutexLocker locker(&m_mutex);
    if (m_active || m_running) {
        qWarning("%s: Runnable is already running.",
                 "void RemoteFileHandler::start(const RemoteFileState&)");
        return;
    }
    m_state.setLocalRoot(state.localRoot());
    m_state.setConnectionInfo(state.connectionInfo());
    m_state.setEntries(state.entries());
    m_active = true;
    m_cancelled = false;
    // The pool runs a task of its own that calls run(): the pool never
    // touches this object once run() has returned, so the destructor may
    // free it as soon as the run has ended.
    QThreadPool::globalInstance()->start([this] { run(); }, 0);
}

bool RemoteFileHandler::isRunning() const
{
    QMutexLocker locker(&m_mutex);
    // A transfer waiting for a pool thread counts as running, so that it
    // can be cancelled before it has begun.
    return m_active || m_running;
}

bool RemoteFileHandler::isCancelled() const
{
    QMutexLocker locker(&m_mutex);
    return m_cancelled;
}

void RemoteFileHandler::cancel()
{
    QMutexLocker locker(&m_mutex);
    if (!m_active && !m_running)
        return;
    m_cancelled = true;
    if (m_vfs)
        m_vfs->abort();
}

void RemoteFileHandler::run()
{
    bool success = true;
    QString message;
    emit started();
    emit progress(0, 0);

    // Made, used and deleted on this pool thread.
    auto vfs = std::make_unique<VFSCurl>();
    int total = 0;
    bool cancelledBeforeRun = false;
    VFSConnectionInfo connection = [this, &vfs, &total, &cancelledBeforeRun] {
        QMutexLocker locker(&m_mutex);
        m_vfs = vfs.get();
        m_running = true;
        cancelledBeforeRun = m_cancelled;
        total = m_state.entries().size();
        return m_state.connectionInfo();
    }();
    // The installer always goes through libcurl: a web space published by
    // the application's own FTP client is reached by libcurl's FTP.
    if (connection.protocol == TransferProtocol::Ftp)
        connection.setProtocol(TransferProtocol::CurlFtp);
    // Outside the lock, so that a cancel can abort a connection that hangs.
    if (cancelledBeforeRun) {
        total = 0;
        message = tr("Aborted by user.");
    } else if (!vfs->connectTo(connection)) {
        success = false;
        total = 0;
        message = vfs->errorString();
    }
    connect(vfs.get(), &VirtualFileSystem::progressUpload, this,
            &RemoteFileHandler::progressUpload, Qt::QueuedConnection);

    for (int i = 0; i < total; ++i) {
        bool cancelled = false;
        RemoteFileEntry entry;
        QString remotePath;
        {
            QMutexLocker locker(&m_mutex);
            cancelled = m_cancelled;
            entry = m_state.entry(i);
            remotePath = m_state.remotePath(entry);
        }
        if (cancelled) {
            message = tr("Aborted by user.");
            break;
        }
        bool done = true;
        if (entry.flags() & RemoteFileEntry::Upload) {
            // A folder is made on the web space; its files are entries of their own.
            done = QFileInfo(entry.localPath()).isDir()
                ? vfs->createDirectory(remotePath)
                : vfs->putFile(entry.localPath(), remotePath,
                               entry.flags() & RemoteFileEntry::Overwrite);
        } else if (entry.flags() & RemoteFileEntry::Remove) {
            done = vfs->removeResource(remotePath);
        }
        if (!done) {
            success = false;
            message = vfs->errorString();
            break;
        }
        emit progress(i + 1, total);
    }

    bool aborted = false;
    {
        QMutexLocker locker(&m_mutex);
        aborted = m_cancelled;
        m_running = false;
        vfs->disconnect();
        QObject::disconnect(vfs.get(), nullptr, nullptr, nullptr);
        vfs.reset();
    }
    emit progress(total, total);
    emit finished(success, aborted, message);

    QMutexLocker locker(&m_mutex);
    m_active = false;
    m_runEnded.wakeAll();
}
