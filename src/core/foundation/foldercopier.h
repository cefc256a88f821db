#pragma once

#include "core/foundation/filecopythread.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// Copies folder trees and single files with progress, on a thread of its own.
// Copies are queued first and run together by start() (the copy dialog starts
// them when it shows). A file already at the destination is replaced without
// a question; each file appears complete or not at all. The run stops at the
// first copy that fails. Reports arrive in the copier's own thread.
class FolderCopier : public QObject
{
    Q_OBJECT

public:
    enum State { Idle = 0, Busy = 1 };

    explicit FolderCopier(QObject *parent = nullptr);
    // Stops a copy that still runs and waits for its thread.
    ~FolderCopier() override;

    // Queues the copy of one file; its id, or -1 when the source is no
    // file or a run is busy.
    int copy(const QString &source, const QString &destination);
    // Queues the copy of the content of the folder source, hidden entries
    // included, into the folder destination, made when missing. Symbolic
    // links are made again, never followed. The ids of the queued copies;
    // none when source is no folder, destination lies inside it, or a run is
    // busy.
    QList<int> copyDirectory(const QString &source, const QString &destination);

    // Holds every copy queued from now on to the site's folder: each is
    // written only inside it, and a copy refused fails naming why.
    void holdToSite(const ContainedFile::Folder &siteFolder);

    // Starts the queued copies; false when a run is busy. With nothing queued
    // the run ends at once with success.
    bool start();
    State state() const;
    bool hasPendingCopies() const { return !m_pending.isEmpty(); }

    // Bytes of the files queued for the present run, and copied so far.
    qint64 totalSize() const { return m_totalSize; }
    qint64 copiedSize() const { return m_finishedSize + m_currentSize; }
    int copyCount() const { return m_copyCount; }

    QString sourceFilePath(int id) const;
    QString destinationFilePath(int id) const;
    // Why the run failed; empty after success or cancel.
    QString errorString() const;
    bool wasCancelled() const { return m_cancelled; }

    int progressInterval() const;
    void setProgressInterval(int milliseconds);

public slots:
    // Stops the run; it then ends with done(true).
    void cancelAll();

signals:
    void started(int id);
    void dataTransferProgress(int id, qint64 done);
    void finished(int id, bool error);
    // error is true when a copy failed or the run was cancelled.
    void done(bool error);

private:
    int enqueue(FileCopyRequest::Kind kind, const QString &source, const QString &destination,
                qint64 size);
    void onRequestStarted(int id);
    void onProgress(int id, qint64 done);
    void onRequestFinished(int id, bool ok);

    FileCopyThread m_thread;
    ContainedFile::Folder m_siteFolder;
    bool m_heldToSite = false;
    QList<FileCopyRequest> m_pending;
    QHash<int, FileCopyRequest> m_requests;
    QHash<int, qint64> m_sizes;
    int m_lastId = 0;
    int m_copyCount = 0;
    qint64 m_totalSize = 0;
    qint64 m_finishedSize = 0;
    qint64 m_currentSize = 0;
    bool m_cancelled = false;
};
