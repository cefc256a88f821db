#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class BackupManager;
class QMovie;
class Ui_UIBackupManager;

// The modal dialog around one BackupManager: the paths of a backup (a folder
// to pack, an archive to write) or of a restore (an archive to unpack, a
// folder to unpack into), the run's log, progress and outcome, and the
// thread's questions passed on to the user.
class UIBackupManager : public QDialog
{
    Q_OBJECT

public:
    // mode: BackupManager::Zip for a backup, BackupManager::UnZip for a restore.
    UIBackupManager(const QString &source, const QString &target, int mode, QWidget *parent);
    ~UIBackupManager() override;

    void setSourceLocked(bool locked);
    void setTargetLocked(bool locked);
    // A backup archive whose path contains one of these folders (in any
    // letter case) is refused.
    void setForbiddenFolders(const QStringList &folders);
    QStringList forbiddenFolders() const { return mForbiddenFolders; }
    void setExcludedFolderPattern(const QString &pattern);

    QString source() const;
    QString target() const;
    QString archiveRootFolder() const;

    // True while the thread runs; the dialog cannot be closed meanwhile.
    bool isRunning() const;

public slots:
    // Appends text as a new paragraph (newLine) or at the end of the current line.
    virtual void log(const QString &text, bool newLine);
    virtual void internal_requestUserConfirmation(const QString &question);
    virtual void internal_taskFinished(bool ok);
    virtual void internal_message(const QString &text);
    virtual void internal_error(const QString &text);
    virtual void internal_zipFileStarted(const QString &path);
    virtual void internal_zipFileFinished(const QString &path, bool ok);
    virtual void internal_unZipFileStarted(const QString &name);
    virtual void internal_unZipFileFinished(const QString &name, bool ok);
    virtual void internal_progressChanged(int value, int maximum);
    virtual void on_tbZipFolder_clicked();
    virtual void on_tbZipFile_clicked();
    virtual void on_tbUnZipFile_clicked();
    virtual void on_tbUnZipFolder_clicked();
    virtual void on_pbAbort_clicked();
    virtual void on_pbZip_clicked();
    virtual void on_pbUnZip_clicked();
    virtual void on_pbClose_clicked();

    // Escape and the window's close button wait for the end of a run.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Puts the buttons back in their state after a run.
    void showRunEnded();

    std::unique_ptr<Ui_UIBackupManager> ui;
    BackupManager *mManager = nullptr;
    QStringList mForbiddenFolders;
    bool mSuccess = false;
    QMovie *mLoadingMovie = nullptr;

private:
    bool checkForbiddenFolders();
    void startRun(const QString &source, const QString &target, const QString &state);
};
