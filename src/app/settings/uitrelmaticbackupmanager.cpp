/*
 * Runs one backup or restore of a site without letting the user edit the paths, and puts a
 * restored site in place. The constructor hides the path groups and triggers the start button
 * itself, so the base class's startRun does the work. When the thread ends, a backup goes straight
 * to showOutcome, while an unpacked restore first passes through finishRestore. That method tests
 * the new copy, closes the project, moves the old folder aside, moves the new one in and reopens
 * the site. A step that fails sets mSuccess to false before showOutcome reports it.
 */
#include "app/settings/uitrelmaticbackupmanager.h"

#include "model/settings/applicationsettings.h"
#include "app/settings/backupmanager.h"
#include "app/shell/sitesession.h"
#include "app/settings/sitebackup.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/foldercopier.h"
#include "core/foundation/foldercopydialog.h"
#include "core/foundation/secretstore.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "ui_uibackupmanager.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>

UITrelmaticBackupManager::UITrelmaticBackupManager(const QString &source, const QString &target,
                                                   int mode, QWidget *parent, WebProject *project,
                                                   SiteSession *sites)
    : UIBackupManager(source, target, mode, parent)
    , mProject(project)
    , mSites(sites)
{
    ui->dvDetails->setText(tr("Details."));
    // The log starts out as the detail view, so the notice and state texts are what the user reads
    // first.
    ui->dvDetails->setDetailWidget(ui->teLog);
    ui->lSmallInformations->setText(passwordsNotice(mode, SecretStore::instance().isAvailable()));
    ui->lSmallInformations->setWordWrap(true);

    QPushButton *start = nullptr;
    if (mode == BackupManager::UnZip) {
        // The base constructor has hidden the other mode's group, so no path field is left and the
        // run uses the paths given to the constructor.
        ui->gbUnZip->hide();
        ui->pbUnZip->hide();
        // A hidden button can still be clicked from code as long as it is enabled, and the click
        // takes the usual way through on_pbUnZip_clicked.
        start = ui->pbUnZip;
    } else {
        ui->gbZip->hide();
        ui->pbZip->hide();
        start = ui->pbZip;
    }
    // Starts once the dialog's event loop runs.
    QTimer::singleShot(0, start, &QPushButton::click);
}

UITrelmaticBackupManager::~UITrelmaticBackupManager() = default;

// The mode and the presence of a secret store select one of four texts, so a change in where
// passwords are kept must be matched here.
QString UITrelmaticBackupManager::passwordsNotice(int mode, bool secretStore)
{
    if (mode == BackupManager::UnZip) {
        return secretStore ? tr("Passwords the backup does not hold come from this computer's "
                                "secret store, or are asked for again.")
                           : tr("Passwords the backup does not hold are asked for again.");
    }
    return secretStore ? tr("The backup holds no password: they stay in this computer's secret "
                            "store. Restored on another computer, the site asks for them again.")
                       : tr("The backup holds the passwords of the site, enciphered but readable "
                            "by anyone who has the archive: keep it where only you can read it.");
}

void UITrelmaticBackupManager::internal_requestUserConfirmation(const QString &)
{
    // The backup actions have asked their own questions before opening the dialog.
    mManager->setUserConfirmation(true);
}

// This replaces the base slot and does not call it, so the log lines and the button reset come
// from showOutcome.
void UITrelmaticBackupManager::internal_taskFinished(bool ok)
{
    // Set first, because finishRestore may still turn a good unpacking into a failure, and
    // showOutcome reads only this field.
    mSuccess = ok;
    if (ok && mManager->mode() == BackupManager::UnZip)
        finishRestore();
    else
        showOutcome();
}

void UITrelmaticBackupManager::setNewSiteFolder(const QString &folder)
{
    // An empty folder means that the restore replaces the open site; any other makes finishRestore
    // fill that folder instead.
    mNewSiteFolder = folder;
    if (!mNewSiteFolder.isEmpty() && !mNewSiteFolder.endsWith(QLatin1Char('/')))
        mNewSiteFolder += QLatin1Char('/');
}

void UITrelmaticBackupManager::showOutcome()
{
    if (mSuccess)
        log(QStringLiteral("Finished"), true);
    else if (mManager->isAbortRequested())
        log(QStringLiteral("Abort by user"), true);
    else if (mManager->isArchiveCorrupt())
        log(QStringLiteral("The archive seem corrupt"), true);

    ui->lStateLogo->clear();
    ui->lStateLogo->setPixmap(QPixmap(mSuccess ? QStringLiteral(":/mod_backup/ok.png")
                                               : QStringLiteral(":/mod_backup/failed.png")));
    if (mManager->mode() == BackupManager::UnZip)
        ui->lState->setText(mSuccess ? tr("Restore succesfully done.") : tr("Restore failed."));
    else
        ui->lState->setText(mSuccess ? tr("Backup succesfully done.") : tr("Backup failed."));

    // The buttons come back before the corruption warning below, which holds the method up until
    // it is answered.
    showRunEnded();
    QTextCursor cursor = ui->teLog->textCursor();
    cursor.movePosition(QTextCursor::End);
    ui->teLog->setTextCursor(cursor);

    if (mManager->isArchiveCorrupt()) {
        StylizedMessageBox::warning(
            this, QCoreApplication::applicationName(), tr("The archive seem corrupted"),
            tr("You can backup your website directly save your folder %1")
                .arg(ApplicationSettings::instance().dataFolder()),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
}

void UITrelmaticBackupManager::warn(const QString &title, const QString &text)
{
    StylizedMessageBox::warning(this, QCoreApplication::applicationName(), title, text, QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void UITrelmaticBackupManager::finishRestore()
{
    if (!mProject) {
        log(tr("No valid project to use."), true);
        mSuccess = false;
        showOutcome();
        return;
    }

    // The parts are joined as they stand, so the target must bring its own "/": /w/tmp/ and site_1
    // give /w/tmp/site_1/.
    QString newCopy = mManager->target() + mManager->archiveRootFolder();
    if (!newCopy.endsWith(QLatin1Char('/')))
        newCopy += QLatin1Char('/');
    const bool intoNewSite = !mNewSiteFolder.isEmpty();
    const QString oldCopy = intoNewSite ? mNewSiteFolder : mProject->projectContext().rootFolder();

    {
        // Only checks that the unpacked copy opens as a site.
        WebProject probe;
        // Up to here nothing on disk has changed and the project is still open, so a bad copy ends
        // the restore without any undoing.
        if (oldCopy.isEmpty() || !probe.load(newCopy, false)) {
            warn(tr("novalid_selected_project"), tr("Please select a valid project."));
            log(tr("novalid_selected_project"), true);
            mSuccess = false;
            showOutcome();
            return;
        }
    }

    // The project must release its folder before the folder is renamed.
    mProject->close(0);

    // The old copy goes aside, not away, until the new one is in place. A
    // new site's folder holds nothing, or what a site of an earlier, larger
    // count of sites left there: that stays aside.
    QString asideCopy;
    // When a new site's folder does not exist yet, asideCopy stays empty, which the later steps
    // read as nothing to put back or delete.
    if (!intoNewSite || QFileInfo::exists(FileSystemUtil::withoutTrailingSlash(oldCopy))) {
        log(tr("Removing old copy..."), true);
        asideCopy = SiteBackup::asideFolder(oldCopy, QStringLiteral("~old_copy"));
        if (!QDir().rename(FileSystemUtil::withoutTrailingSlash(oldCopy), asideCopy)) {
            warn(tr("Can't delete old copy: %1").arg(oldCopy), tr("The restoration will abort."));
            log(tr("Failed"), false);
            mSuccess = false;
            // The rename failed, so the site still lies in its place and can be opened again from
            // there.
            if (!intoNewSite)
                reopenSite(oldCopy);
            showOutcome();
            return;
        }
        log(QStringLiteral("OK"), false);
    }
    // A rename does not create missing parent folders, which a new site may lack.
    QDir().mkpath(QFileInfo(FileSystemUtil::withoutTrailingSlash(oldCopy)).absolutePath());
    log(tr("Copying new copy..."), true);
    log(QStringLiteral("Renaming: '%1' to '%2'").arg(newCopy, oldCopy), true);

    // The old copy is still complete under its aside name, so a failure here can be undone by
    // restoreOldCopy.
    if (!moveNewCopyIn(newCopy, oldCopy)) {
        warn(tr("Can't move new copy: %1").arg(mManager->target()), tr("The restoration will abort."));
        log(QStringLiteral("Failed"), false);
        log(QStringLiteral("Can't rename: '%1' to '%2'").arg(newCopy, oldCopy), true);
        mSuccess = false;
        if (!asideCopy.isEmpty())
            restoreOldCopy(asideCopy, oldCopy, !intoNewSite);
        showOutcome();
        return;
    }
    log(QStringLiteral("OK"), false);

    QStringList errors;
    if (intoNewSite && !asideCopy.isEmpty()) {
        log(QStringLiteral("Kept: '%1'").arg(asideCopy), true);
    } else if (!asideCopy.isEmpty()) {
        // Emptied where each folder lies inside the old copy, whatever a
        // folder shared with another account leads to meanwhile.
        const ContainedFile::Folder aside(asideCopy);
        // Leftovers that cannot be deleted are only logged; the new site is in place, so the
        // restore still counts as done.
        if (!FileSystemUtil::removeDirectory(aside, asideCopy, true, &errors))
            log(QStringLiteral("Errors:\n") + errors.join(QLatin1Char('\n')), true);
    }

    if (mSites) {
        log(QStringLiteral("Loading Site..."), true);
        const bool loaded = reopenSite(oldCopy);
        log(loaded ? QStringLiteral("OK") : QStringLiteral("Failed"), false);
        // The files are in place by now, yet a site that does not open is reported as a failed
        // restore.
        if (!loaded)
            mSuccess = false;
    }
    showOutcome();
}

bool UITrelmaticBackupManager::moveNewCopyIn(const QString &newCopy, const QString &oldCopy)
{
    // Both names lose their trailing "/" so that the rename addresses the folders themselves.
    if (QDir().rename(FileSystemUtil::withoutTrailingSlash(newCopy),
                      FileSystemUtil::withoutTrailingSlash(oldCopy)))
        return true;

    // Another file system: the tree is copied, with its progress shown.
    FolderCopier copier;
    // An empty result means there is nothing to copy and counts as a failure, so the caller brings
    // the old site back.
    if (copier.copyDirectory(newCopy, oldCopy).isEmpty())
        return false;
    FolderCopyDialog dialog(&copier, this);
    dialog.setAutoClose(true);
    // A stopped copy can leave part of a tree in oldCopy; restoreOldCopy clears it away when there
    // is an old site to put back.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Deleting the source gives the same end state as a rename: the tree exists only in the site's
    // place.
    FileSystemUtil::removeDirectory(newCopy, true);
    return true;
}

void UITrelmaticBackupManager::restoreOldCopy(const QString &asideCopy, const QString &oldCopy,
                                              bool reopen)
{
    const QString target = FileSystemUtil::withoutTrailingSlash(oldCopy);
    // Whatever a failed move left in the site's place gives way to the old copy.
    if (QFileInfo::exists(target))
        FileSystemUtil::removeDirectory(target, true);
    // If this fails, the old site stays under its aside name, which the log tells, and nothing is
    // reopened.
    if (!QDir().rename(asideCopy, target)) {
        log(QStringLiteral("Can't rename: '%1' to '%2'").arg(asideCopy, oldCopy), true);
        return;
    }
    // False for a new site, whose aside folder holds mere leftovers and not the site that was
    // open.
    if (reopen)
        reopenSite(oldCopy);
}

bool UITrelmaticBackupManager::reopenSite(const QString &folder)
{
    // The session is preferred when there is one; without it the project loads the folder
    // directly. Either way the result tells whether the site opened.
    if (mSites)
        return mSites->open(folder, true, false);
    return mProject->load(folder, false);
}
