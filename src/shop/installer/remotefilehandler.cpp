#include "shop/installer/remotefilehandler.h"

#include "publishing/vfs/vfscurl.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <memory>

RemoteFileHandler::RemoteFileHandler(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("remoteFileHandler"));
}

RemoteFileHandler::~RemoteFileHandler()
{
    disconnect(this, nullptr, nullptr, nullptr);
    cancel();
    // The thread uses this object until run() returns.
    if (m_thread.joinable())
        m_thread.join();
}

void RemoteFileHandler::start(const RemoteFileState &state)
{
    QMutexLocker locker(&m_mutex);
    if (m_active || m_running) {
        qWarning("%s: Runnable is already running.",
                 "void RemoteFileHandler::start(const RemoteFileState&)");
        return;
    }
    // The last transfer's thread has left run() and is ending: it never
    // takes the lock again.
    if (m_thread.joinable())
        m_thread.join();
    m_state.setLocalRoot(state.localRoot());
    m_state.setConnectionInfo(state.connectionInfo());
    m_state.setEntries(state.entries());
    m_active = true;
    m_cancelled = false;
    // A thread that is joined, not one of Qt's pool: a pool thread stays
    // after the transfer, waiting for work, and may end only at the
    // program's exit. Its clean-up of the TLS library's state for the
    // thread (made by libcurl's requests) then races the library's own
    // clean-up at exit, which frees that state too: a double free. Once
    // joined, the thread has ended whole, its clean-up included.
    m_thread = std::thread([this] { run(); });
}

bool RemoteFileHandler::isRunning() const
{
    QMutexLocker locker(&m_mutex);
    // A transfer whose thread has not begun counts as running, so that it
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

    // Made, used and deleted on the transfer's thread.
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
}
