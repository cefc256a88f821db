#pragma once

#include "core/foundation/containedfile.h"
#include "core/foundation/openedfolder.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QFile;
class QThread;

// One step of a copy run: a file whose content is copied, a folder that is
// made, or a symbolic link made again with the same target.
struct FileCopyRequest
{
    enum Kind { File, Folder, Link };

    int id = 0;
    Kind kind = File;
    QString source;
    QString destination;
    // A file already at the destination is replaced; otherwise the request fails.
    bool overwrite = true;
    // Where inSite, the destination is a file or folder of that site's
    // folder, written only inside it (see StoredFileWriter).
    ContainedFile::Folder siteFolder;
    bool inSite = false;
    // Where madeAnew, the destination is a name of the caller's own that
    // nothing stands at: the file is made there, in madeIn, the folder the
    // caller opened for it, by the destination's file name, never through
    // a link nor onto another file put at the name meanwhile, written in
    // place and given mode. The caller removes it where the copy fails; a
    // file whose making the system answered only once the copy was
    // cancelled goes by itself, the caller having given up on it.
    bool madeAnew = false;
    std::shared_ptr<const OpenedFolder> madeIn;
    int mode = 0644;
};

// Runs a list of copy requests, in order, on a thread of its own. Reports
// arrive in the object's own thread, whose event loop must run. A copied file
// appears complete or not at all: a failed or cancelled copy leaves what was
// there before. The run stops at the first request that fails.
class FileCopyThread : public QObject
{
    Q_OBJECT

public:
    explicit FileCopyThread(QObject *parent = nullptr);
    // Cancels a run that still works and waits for its thread.
    ~FileCopyThread() override;

    // Starts a run; false while another one works.
    bool start(const QList<FileCopyRequest> &requests);
    // True from start() until the run's work has ended; may be asked from any
    // thread. The run's finished() report may still be on its way.
    bool isBusy() const { return m_busy; }
    // Whether the running copy was asked to stop; may be asked from any thread.
    bool isCancelled() const { return m_cancelled; }
    // Grows with every chunk a run writes: a waiter tells by it whether the
    // run still moves. May be asked from any thread.
    qint64 movement() const { return m_movement; }
    // Whether the last run that ended did all it was asked; may be asked
    // from any thread once workEnded() came or isBusy() is false.
    bool lastRunSucceeded() const { return m_lastRunSucceeded; }

    // Milliseconds between two progress reports of one file.
    int progressInterval() const { return m_progressInterval; }
    void setProgressInterval(int milliseconds) { m_progressInterval = milliseconds; }

    // Why the last run failed; empty after a successful or cancelled run.
    QString errorString() const;

public slots:
    // Stops the running copy; the run then ends with finished(false). Safe
    // from any thread; cancelled() tells it at once.
    void cancel();

signals:
    void requestStarted(int id);
    void dataTransferProgress(int id, qint64 done);
    void requestFinished(int id, bool ok);
    // ok is false when a request failed or the run was cancelled.
    void finished(bool ok);
    // Emitted on the run's own thread as its work ends, before finished()
    // reaches the object's thread: a waiter on a third thread is woken
    // without that thread's event loop.
    void workEnded();
    // Emitted on the thread that cancelled the run, before it ends.
    void cancelled();

private:
    bool run(const QList<FileCopyRequest> &requests);
    bool copyFile(const FileCopyRequest &request);
    bool copyIntoNewFile(const FileCopyRequest &request, QFile &input);
    // Reads input to its end in chunks, each given to write, reporting the
    // bytes copied as it goes; false once cancelled, once write failed or
    // once input could not be read (the failure set).
    bool copyChunks(const FileCopyRequest &request, QFile &input, qint64 *copied,
                    const std::function<bool(const QByteArray &)> &write);
    bool makeLink(const FileCopyRequest &request);
    void setError(const QString &text);
    void post(std::function<void()> report);

    std::atomic<int> m_progressInterval{1000};
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_cancelled{false};
    std::atomic<qint64> m_movement{0};
    std::atomic<bool> m_lastRunSucceeded{false};
    mutable QMutex m_mutex; // guards the thread and the error text
    std::unique_ptr<QThread> m_thread;
    QString m_errorString;
};
