#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

#include <quazip/quazip.h>

#include <atomic>

class QFileInfo;

// The worker thread behind site backups and restores. One run either packs a
// folder into a zip archive (Zip) or unpacks an archive into a folder (UnZip),
// reporting every item, the progress and the errors by signals. It asks the
// GUI before deleting anything in its way and stops when asked to.
class BackupManager : public QThread
{
    Q_OBJECT

public:
    enum Mode { Zip = 0, UnZip = 1 };

    BackupManager(QObject *parent, int mode);
    BackupManager(const QString &source, const QString &target, int mode, QObject *parent);
    // Requests the abort of a running pass, ends a pending confirmation wait
    // and waits for the thread; nothing is reported any more.
    ~BackupManager() override;

    // Set the mode before the paths: a Zip source and an UnZip target get a
    // trailing "/" from the mode in force.
    void setMode(int mode);
    int mode() const;
    void setSource(const QString &source);
    QString source() const;
    void setTarget(const QString &target);
    QString target() const;

    void setAbortRequested();
    bool isAbortRequested() const;
    bool isArchiveCorrupt() const;
    void setUserConfirmation(bool confirmed);
    // Sub-folders whose full path contains the text (in any letter case) are
    // left out of an archive.
    void setExcludedFolderPattern(const QString &pattern);
    // The first folder component of the first unpacked entry that has one;
    // kept for the life of the object.
    QString archiveRootFolder() const;

signals:
    void requestUserConfirmation(QString question);
    void taskFinished(bool ok);
    void message(QString text);
    void error(QString text);
    void zipFileStarted(QString path);
    void zipFileFinished(QString path, bool ok);
    void unZipFileStarted(QString name);
    void unZipFileFinished(QString name, bool ok);
    void progressChanged(int value, int maximum);

protected:
    void run() override;

private:
    bool zipFolder();
    bool zipFile(const QFileInfo &file, const QString &source);
    void listFiles(const QString &folder, const QString &source, const QString &pattern,
                   const QString &skippedFile, QList<QFileInfo> &files) const;
    bool unZipArchive();
    bool unZipFile(const QString &target);
    // Asks the GUI and waits for the answer; false on a No or an abort.
    bool confirm(const QString &question);
    bool abortRequested() const;

    mutable QMutex mMutex;
    QString mSource;
    QString mTarget;
    int mMode = Zip;
    QuaZip mZip;
    std::atomic<bool> mAbortRequested{false};
    std::atomic<bool> mArchiveCorrupt{false};
    // Set by the destructor: unlike the abort request, no new run clears it.
    std::atomic<bool> mShuttingDown{false};
    int mProgressMaximum = -1;
    std::atomic<bool> mConfirmation{false};
    std::atomic<bool> mWaitingConfirmation{false};
    QString mExcludedFolderPattern;
    QString mArchiveRootFolder;
};
