#pragma once

#include "app/settings/uibackupmanager.h"

class SiteSession;
class WebProject;

// The backup dialog the main window opens to back the open site up into an
// archive or to restore it from one. It starts the run as soon as it shows,
// answers the thread's questions itself and, after a restore, puts the
// unpacked copy in place of the site's folder and has the site session open it.
class UITrelmaticBackupManager : public UIBackupManager
{
    Q_OBJECT

public:
    // project and sites (not owned) are the site a restore replaces and the
    // session that reopens it; null for a backup.
    UITrelmaticBackupManager(const QString &source, const QString &target, int mode,
                             QWidget *parent, WebProject *project, SiteSession *sites);
    ~UITrelmaticBackupManager() override;

    // What the dialog says of the passwords an archive holds, for a backup
    // or a restore (mode), with or without a secret store on this computer.
    static QString passwordsNotice(int mode, bool secretStore);
    // The restored site goes into folder, a new site of the web space,
    // instead of the open site's place; the open site is left alone.
    void setNewSiteFolder(const QString &folder);
    // The run ended with the restored site in place and open.
    bool succeeded() const { return mSuccess; }

    void showOutcome();
    // Replaces the site's folder with the unpacked copy. The old folder is
    // moved aside first and deleted only once the new one is in place; on
    // failure it is put back and the site opened again.
    void finishRestore();

public slots:
    void internal_requestUserConfirmation(const QString &question) override;
    void internal_taskFinished(bool ok) override;

private:
    // Moves newCopy to oldCopy's place: a rename, or a copy when renaming is
    // not possible (another file system).
    bool moveNewCopyIn(const QString &newCopy, const QString &oldCopy);
    bool reopenSite(const QString &folder);
    // Puts the old copy back after a failed replacement and, with reopen,
    // opens it.
    void restoreOldCopy(const QString &asideCopy, const QString &oldCopy, bool reopen);
    void warn(const QString &title, const QString &text);

    WebProject *mProject = nullptr;
    SiteSession *mSites = nullptr;
    QString mNewSiteFolder;
};
