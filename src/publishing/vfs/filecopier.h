#pragma once

#include "core/foundation/filecopythread.h"

#include <QFlags>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

// Copies one file at a time on a thread of its own. Progress and the end of a
// copy arrive as signals in the copier's own thread, whose event loop must run.
// The destination appears complete or not at all: a failed or cancelled copy
// leaves what was there before.
class FileCopier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progressInterval READ progressInterval WRITE setProgressInterval)

public:
    enum CopyFlag {
        NonInteractive = 0x01, // the copier never asks anything; accepted for callers' clarity
        Force = 0x02, // an existing destination file is replaced
        // The destination, a name of the caller's own that nothing stands
        // at, is made and written in place, in the folder its path leads to
        // when copy() is called, never through a link nor onto a file put
        // at the name meanwhile, and takes the mode asked; the caller
        // removes it where the copy fails.
        MadeAnew = 0x04,
    };
    Q_DECLARE_FLAGS(CopyFlags, CopyFlag)

    enum State { Idle = 0, Busy = 1 };

    explicit FileCopier(QObject *parent = nullptr);
    // Stops a copy that still runs and waits for its thread.
    ~FileCopier() override;

    // Starts copying source to the destination file; answers the copy's id,
    // or -1 while another copy runs or when the source is a folder. mode is
    // the mode of a file made anew.
    int copy(const QString &source, const QString &destination, CopyFlags flags = {},
             int mode = 0644);

    // Busy while a copy's thread works; may be asked from any thread.
    State state() const;
    // Waits on the calling thread, whichever it is, its events processed,
    // for the running copy's thread to end its work, for as long as the
    // copy keeps writing and is not cancelled: the end is told by that
    // thread itself, not through the copier's own. False where the copy
    // wrote nothing for quietMilliseconds, or was cancelled, and still runs.
    bool waitForEnd(int quietMilliseconds);
    // Whether the last copy that ended was whole; may be asked from any
    // thread once waitForEnd() answered true.
    bool lastCopySucceeded() const { return m_thread.lastRunSucceeded(); }

    // Milliseconds between two progress reports of one copy.
    int progressInterval() const { return m_thread.progressInterval(); }
    void setProgressInterval(int milliseconds) { m_thread.setProgressInterval(milliseconds); }

    // Why the last copy failed; empty after one that succeeded or was cancelled.
    QString errorString() const { return m_thread.errorString(); }

    // The absolute destination path of a copy started by this copier.
    QString destinationFilePath(int id) const;

public slots:
    // Stops the running copy; it then ends with done(true). Safe from any thread.
    void cancelAll();

signals:
    void dataTransferProgress(int id, qint64 done);
    void done(bool error);

private:
    FileCopyThread m_thread;
    mutable QMutex m_mutex; // guards the ids and the destinations
    int m_lastId = 0;
    QHash<int, QString> m_destinations;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FileCopier::CopyFlags)
