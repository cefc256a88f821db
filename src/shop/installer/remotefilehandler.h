#pragma once

#include "shop/installer/remotefilestate.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

#include <thread>

class VFSCurl;

// Carries out a transfer to the web space on a thread of its own: one
// connection, then the entries one after the other, with progress and an
// end reported by signals from that thread. One handler serves any number
// of transfers, one at a time; it can be cancelled at any moment.
class RemoteFileHandler : public QObject
{
    Q_OBJECT

public:
    explicit RemoteFileHandler(QObject *parent = nullptr);
    // Cancels a transfer under way and waits until its thread has ended.
    ~RemoteFileHandler() override;

    // Starts a transfer of a copy of state. Refused, with a warning, while
    // another transfer is running.
    void start(const RemoteFileState &state);
    // From start() until the transfer has ended, the start of its thread
    // included.
    bool isRunning() const;
    bool isCancelled() const;
    // Stops a running transfer: before its next entry, or by aborting the
    // operation under way. Does nothing when no transfer runs.
    void cancel();

signals:
    void started();
    void progress(int current, int total);
    // Byte progress of the file being sent, as the transport reports it.
    void progressUpload(QString uri, qint64 transferred, qint64 contentlength);
    // success is false when the connection or an operation failed, aborted
    // is true after a cancel; message is empty on plain success.
    void finished(bool success, bool aborted, QString message);

private:
    void run();

    mutable QMutex m_mutex;
    // From start() until run() has returned: the handler's state is in use.
    bool m_active = false;
    bool m_running = false;
    bool m_cancelled = false;
    RemoteFileState m_state;
    QPointer<VFSCurl> m_vfs;
    // The thread of the last transfer, joined by the next start() and by
    // the destructor.
    std::thread m_thread;
};
