/*
 * Runs a backup or restore in a worker thread and shows its course in a dialog. The start buttons
 * pass the field texts to startRun, which hands them to the manager, checks a backup's target
 * against the forbidden folders and starts the thread. The manager's signals come back to the
 * internal_ slots, which write the log, move the progress bar and ask questions. The end of the
 * run stores its outcome in mSuccess and gives the buttons back, and the Close button turns that
 * outcome into the dialog's result. While the thread runs, the dialog refuses to close.
 */
#include "app/settings/uibackupmanager.h"

#include "app/settings/backupmanager.h"
#include "core/foundation/systemutil.h"
#include "ui_uibackupmanager.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMovie>
#include <QTextCursor>

namespace {

// The folder of what a field names (a folder, or a file in one), else the
// user's documents or home folder.
QString startFolder(const QString &field)
{
    // For /w/a.zip the start folder is /w, for an existing folder the folder itself. An empty
    // field passes on an empty string, which leaves the choice to the fallback.
    const QFileInfo named(field);
    const QString folder = named.isDir() ? field : named.absolutePath();
    return SystemUtil::dialogStartFolder(field.isEmpty() ? QString() : folder,
                                         SystemUtil::DocumentsFolder);
}

} // namespace

UIBackupManager::UIBackupManager(const QString &source, const QString &target, int mode,
                                 QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_UIBackupManager>())
{
    // The movie belongs to the dialog and runs from the start; startRun only attaches it to the
    // logo label, and the end of a run detaches it.
    mLoadingMovie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    mLoadingMovie->start();
    ui->setupUi(this);

    ui->pbProgress->hide();
    ui->pbAbort->setEnabled(false);
    for (QToolButton *button : {ui->tbZipFolder, ui->tbZipFile, ui->tbUnZipFile, ui->tbUnZipFolder})
        button->setText(QStringLiteral("..."));
    ui->pbAbort->setText(QCoreApplication::translate("QDialogButtonBox", "Abort"));
    ui->pbClose->setText(QCoreApplication::translate("QDialogButtonBox", "Close"));

    // The manager is created and connected before any run can start, so no signal of a run is
    // missed.
    mManager = new BackupManager(source, target, mode, this);
    // With the default connection type, a signal emitted in the worker thread is queued to the
    // dialog's thread, where widgets may be touched. The slots are virtual, so a subclass's
    // override is the one called.
    connect(mManager, &BackupManager::requestUserConfirmation, this,
            &UIBackupManager::internal_requestUserConfirmation);
    connect(mManager, &BackupManager::taskFinished, this, &UIBackupManager::internal_taskFinished);
    connect(mManager, &BackupManager::message, this, &UIBackupManager::internal_message);
    connect(mManager, &BackupManager::error, this, &UIBackupManager::internal_error);
    connect(mManager, &BackupManager::zipFileStarted, this, &UIBackupManager::internal_zipFileStarted);
    connect(mManager, &BackupManager::zipFileFinished, this, &UIBackupManager::internal_zipFileFinished);
    connect(mManager, &BackupManager::unZipFileStarted, this, &UIBackupManager::internal_unZipFileStarted);
    connect(mManager, &BackupManager::unZipFileFinished, this,
            &UIBackupManager::internal_unZipFileFinished);
    connect(mManager, &BackupManager::progressChanged, this, &UIBackupManager::internal_progressChanged);

    // Only the group and start button of the chosen mode stay visible. The fields show the paths
    // as the manager holds them.
    if (mode == BackupManager::UnZip) {
        ui->gbZip->hide();
        ui->pbZip->hide();
        ui->leUnZipFile->setText(mManager->source());
        ui->leUnZipFolder->setText(mManager->target());
    } else {
        ui->gbUnZip->hide();
        ui->pbUnZip->hide();
        ui->leZipFolder->setText(mManager->source());
        ui->leZipFile->setText(mManager->target());
    }
}

// Members are destroyed before QObject deletes its children, so a manager left to its parent would
// outlive ui and could still have a run going on.
UIBackupManager::~UIBackupManager()
{
    // Stops and waits for a run that still goes on, before the form goes.
    delete mManager;
}

void UIBackupManager::setSourceLocked(bool locked)
{
    // The source is the folder of a backup but the archive of a restore. Both fields are locked,
    // so the mode need not be known here; setTargetLocked does the same for the other pair.
    ui->leZipFolder->setReadOnly(locked);
    ui->leUnZipFile->setReadOnly(locked);
    ui->tbZipFolder->setEnabled(!locked);
    ui->tbUnZipFile->setEnabled(!locked);
}

void UIBackupManager::setTargetLocked(bool locked)
{
    ui->leZipFile->setReadOnly(locked);
    ui->leUnZipFolder->setReadOnly(locked);
    ui->tbZipFile->setEnabled(!locked);
    ui->tbUnZipFolder->setEnabled(!locked);
}

void UIBackupManager::setForbiddenFolders(const QStringList &folders)
{
    mForbiddenFolders = folders;
    for (QString &folder : mForbiddenFolders) {
        // The closing "/" limits a match to whole folder names: /docs/app/ does not match
        // /docs/apple/x.zip.
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
    }
}

void UIBackupManager::setExcludedFolderPattern(const QString &pattern)
{
    mManager->setExcludedFolderPattern(pattern);
}

QString UIBackupManager::source() const
{
    return mManager->source();
}

QString UIBackupManager::target() const
{
    return mManager->target();
}

QString UIBackupManager::archiveRootFolder() const
{
    return mManager->archiveRootFolder();
}

bool UIBackupManager::isRunning() const
{
    return mManager->isRunning();
}

void UIBackupManager::log(const QString &text, bool newLine)
{
    // Plain text always: file names may look like markup.
    QTextCursor cursor = ui->teLog->textCursor();
    // Writing at the end keeps new text from replacing whatever the user has selected in the log.
    cursor.movePosition(QTextCursor::End);
    if (newLine && !ui->teLog->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    // Handing the cursor back leaves it at the end, which brings the newest text into view.
    ui->teLog->setTextCursor(cursor);
}

void UIBackupManager::internal_requestUserConfirmation(const QString &question)
{
    const int answer = StylizedMessageBox::information(
        window(), tr("Need Confirmation..."), question, QString(), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    // Any answer but Yes counts as a refusal, and the manager is told in either case.
    mManager->setUserConfirmation(answer == QDialogButtonBox::Yes);
}

void UIBackupManager::internal_taskFinished(bool ok)
{
    ui->lStateLogo->clear();
    // Kept for on_pbClose_clicked, which runs later and no longer sees ok.
    mSuccess = ok;

    log(tr("Finished: %1").arg(ok ? 1 : 0), true);
    if (ok)
        log(tr("Normal exit"), true);
    else if (mManager->isAbortRequested())
        log(tr("Abort by user"), true);
    else if (mManager->isArchiveCorrupt())
        log(tr("The archive seem corrupt, maybe it bypass the 2Go file limit."), true);

    // The buttons are restored before the warning opens, because the message box holds this method
    // up until it is answered.
    showRunEnded();

    if (mManager->isArchiveCorrupt()) {
        StylizedMessageBox::warning(this, QString(),
                                    tr("The archive seem corrupt, maybe it bypass the 2Go file limit."),
                                    QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
    }
}

void UIBackupManager::showRunEnded()
{
    ui->pbProgress->hide();
    ui->pbAbort->setEnabled(false);
    // Both start buttons are enabled whatever the mode; the one hidden by the constructor stays
    // hidden.
    ui->pbZip->setEnabled(true);
    ui->pbUnZip->setEnabled(true);
    ui->pbClose->setEnabled(true);
}

void UIBackupManager::internal_message(const QString &text)
{
    log(text, true);
}

void UIBackupManager::internal_error(const QString &text)
{
    log(tr("Error") + QLatin1Char(':') + text, true);
}

void UIBackupManager::internal_zipFileStarted(const QString &path)
{
    QString relative = path;
    // With source /w/site, the file /w/site/img/a.png is logged as /img/a.png.
    relative.remove(mManager->source());
    log(tr("Compressing %1...").arg(relative), true);
}

void UIBackupManager::internal_zipFileFinished(const QString &, bool ok)
{
    // Without a new line the result lands behind the "Compressing" text, provided nothing else was
    // logged in between.
    log(ok ? QCoreApplication::translate("QDialogButtonBox", "OK") : tr("Failed"), false);
}

void UIBackupManager::internal_unZipFileStarted(const QString &name)
{
    log(tr("Uncompressing %1...").arg(name), true);
}

void UIBackupManager::internal_unZipFileFinished(const QString &, bool ok)
{
    log(ok ? QCoreApplication::translate("QDialogButtonBox", "OK") : tr("Failed"), false);
}

void UIBackupManager::internal_progressChanged(int value, int maximum)
{
    // A maximum of 0 makes the bar a busy indicator without a percentage.
    ui->pbProgress->setRange(0, maximum);
    ui->pbProgress->setValue(value);
    // The bar stays hidden until the first report of a run brings it up.
    if (ui->pbProgress->isHidden())
        ui->pbProgress->show();
}

void UIBackupManager::on_tbZipFolder_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(window(), tr("Choose a folder to bakup"),
                                                             startFolder(ui->leZipFolder->text()),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled file dialog returns an empty string and leaves the field as it was. The manager
    // learns of a new path only when a run starts.
    if (!folder.isEmpty())
        ui->leZipFolder->setText(folder);
}

void UIBackupManager::on_tbZipFile_clicked()
{
    const QString file = QFileDialog::getSaveFileName(window(), tr("Choose a file for your backup"),
                                                      startFolder(ui->leZipFile->text()));
    if (!file.isEmpty())
        ui->leZipFile->setText(file);
}

void UIBackupManager::on_tbUnZipFile_clicked()
{
    const QString file = QFileDialog::getOpenFileName(window(), tr("Choose the file to restore"),
                                                      startFolder(ui->leUnZipFile->text()));
    if (!file.isEmpty())
        ui->leUnZipFile->setText(file);
}

void UIBackupManager::on_tbUnZipFolder_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        window(), tr("Choose a folder to restore your bakup to"),
        startFolder(ui->leUnZipFolder->text()), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        ui->leUnZipFolder->setText(folder);
}

void UIBackupManager::on_pbAbort_clicked()
{
    // This only records the request. The buttons change when the thread ends and taskFinished
    // arrives.
    mManager->setAbortRequested();
}

void UIBackupManager::on_pbZip_clicked()
{
    startRun(ui->leZipFolder->text(), ui->leZipFile->text(), tr("Backup in progress..."));
}

void UIBackupManager::on_pbUnZip_clicked()
{
    startRun(ui->leUnZipFile->text(), ui->leUnZipFolder->text(), tr("Restore in progress..."));
}

void UIBackupManager::startRun(const QString &source, const QString &target, const QString &state)
{
    // A run in progress keeps its paths, since setting new ones would change them under the
    // working thread.
    if (mManager->isRunning())
        return;
    ui->lStateLogo->clear();
    ui->lStateLogo->setMovie(mLoadingMovie);
    ui->lState->clear();
    ui->lState->setText(state);

    // The paths must be set before the check, which reads the target from the manager and not from
    // the field.
    mManager->setSource(source);
    mManager->setTarget(target);
    if (!checkForbiddenFolders())
        return;

    mManager->start(QThread::InheritPriority);
    // Signals queued from the thread are handled only after this method returns, so even a very
    // short run cannot enable the buttons before they are disabled here.
    ui->pbAbort->setEnabled(true);
    ui->pbZip->setEnabled(false);
    ui->pbUnZip->setEnabled(false);
    ui->pbClose->setEnabled(false);
}

bool UIBackupManager::checkForbiddenFolders()
{
    // A restore writes no archive, so its target is not checked.
    if (mManager->mode() != BackupManager::Zip)
        return true;
    const QString target = mManager->target();
    for (const QString &folder : qAsConst(mForbiddenFolders)) {
        // With /Docs/App/ forbidden, a target of /docs/app/old/x.zip is refused.
        if (folder.isEmpty() || !target.contains(folder, Qt::CaseInsensitive))
            continue;
        StylizedMessageBox::warning(this, QString(),
                                    tr("this folder %1 is forbidden").arg(QFileInfo(target).path()),
                                    tr("Please choose a valid folder."), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return false;
    }
    return true;
}

void UIBackupManager::on_pbClose_clicked()
{
    // This calls done directly and so passes by the check in reject; the button being disabled
    // during a run is what holds it back. If no run has succeeded, the result is Rejected.
    done(mSuccess ? QDialog::Accepted : QDialog::Rejected);
}

void UIBackupManager::reject()
{
    if (!mManager->isRunning())
        QDialog::reject();
}

void UIBackupManager::closeEvent(QCloseEvent *event)
{
    // The event is ignored explicitly, so the window stays open and the thread keeps its dialog.
    if (mManager->isRunning()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
