#include "app/settings/backupactions.h"

#include "app/settings/sitebackup.h"
#include "app/settings/uitrelmaticbackupmanager.h"
#include "app/settings/webspaceactions.h"
#include "app/settings/webspacenewsite.h"
#include "app/shell/sitesession.h"
#include "core/foundation/containedfile.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/systemutil.h"
#include "editor/framework/applicationwindow.h"
#include "editor/view/wysiwygview.h"
#include "model/publication/customconnexionsettings.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspaceentry.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>

namespace {

QString withTrailingSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QAction *makeAction(const char *name, QObject *parent)
{
    auto *action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

BackupActions::BackupActions(ApplicationWindow &window, SiteSession &sites,
                             WebSpaceActions &webSpaces, MenuGroups &groups)
    : QObject(window.windowWidget())
    , mWindow(window)
    , mDialogParent(window.windowWidget())
    , mSites(sites)
    , mWebSpaces(webSpaces)
    , mBackUp(makeAction("aBackupWebSite", window.windowWidget()))
    , mRestore(makeAction("aRestoreWebSite", window.windowWidget()))
    , mImport(makeAction("aImportWebSite", window.windowWidget()))
{
    retranslate();
    connect(mBackUp, &QAction::triggered, this, &BackupActions::backUpSite);
    connect(mRestore, &QAction::triggered, this, &BackupActions::restoreSite);
    connect(mImport, &QAction::triggered, this, &BackupActions::importSite);
    groups.addAction(QLatin1String(WindowMenuGroups::FileBackups), mBackUp);
    groups.addAction(QLatin1String(WindowMenuGroups::FileBackups), mRestore);
    groups.addAction(QLatin1String(WindowMenuGroups::FileImport), mImport);
}

void BackupActions::retranslate()
{
    mBackUp->setText(tr("Backup Web Site"));
    mRestore->setText(tr("Restore Web Site"));
    mImport->setText(tr("Import Web Site"));
}

UserSettings *BackupActions::rememberBackupFolder(const QString &siteKey, const QString &archive)
{
    // Read again: the web space may have changed while the dialog was open.
    UserSettings *settings = CurrentWebSpace::instance().settings(false);
    if (!settings)
        return nullptr;
    settings->setLastSiteBackupFolder(siteKey, withTrailingSlash(QFileInfo(archive).absolutePath()));
    settings->save();
    return settings;
}

void BackupActions::backUpSite()
{
    if (WysiwygView *view = mWindow.view())
        view->hideInspector();
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;

    mSites.save();
    project->save();

    const QString root = project->projectContext().rootFolder();
    const QString documents = SystemUtil::standardFolder(SystemUtil::DocumentsFolder);
    UserSettings *settings = CurrentWebSpace::instance().settings(false);
    if (!settings)
        return;

    const int siteNumber = CurrentWebSpace::instance().siteNumber();
    const QString siteKey = SiteBackup::siteKey(siteNumber);
    const QString proposal =
        SiteBackup::proposedArchiveName(settings->name(), siteNumber, QDateTime::currentDateTime());
    const QString folder = SiteBackup::proposedBackupFolder(*settings, siteKey, documents);

    const QString archive = QFileDialog::getSaveFileName(
        mDialogParent, tr("Choose a filename for your backup"), folder + proposal, tr("Zip Files (*.zip)"));
    if (archive.isEmpty())
        return;

    settings = rememberBackupFolder(siteKey, archive);
    if (!settings)
        return;

    const QStringList forbiddenFolders = SiteBackup::forbiddenBackupFolders(
        documents, SystemUtil::standardFolder(SystemUtil::ApplicationsFolder));
    const CustomConnexionSettings publication = settings->publicationSettings();
    const QString connexionFile = root + SiteBackup::connexionSettingsFileName();

    if (publication.hasHostCode()) {
        StylizedMessageBox question(mDialogParent, QPixmap(QStringLiteral(":/images/infos.png")),
                                    tr("Do you want to continue the backup?"), QString(),
                                    QString());
        question.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        question.setDefaultButton(QDialogButtonBox::Yes);
        auto *saveConnexion = new QCheckBox(tr("Save the connexion settings."), &question);
        saveConnexion->setObjectName(QStringLiteral("saveConnexionSettings"));
        saveConnexion->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));
        saveConnexion->setChecked(project->generalSettings()->save_custom_settings_on_backup);
        if (question.mGridLayout)
            question.mGridLayout->addWidget(saveConnexion, 3, 1, 1, 1);
        question.adjustSize();
        question.resize(question.width() + QPixmap(QStringLiteral(":/images/infos.png")).width(),
                        question.height());
        question.exec();
        if (question.mClickedStandardButton != QDialogButtonBox::Yes)
            return;

        SiteGlobalSettings general = *project->generalSettings();
        general.save_custom_settings_on_backup = saveConnexion->isChecked();
        project->setGeneralSettings(general);
        project->save();
        if (saveConnexion->isChecked()) {
            // The backup's own file, made afresh inside the site: whatever
            // lay at its name (a link out of the site among them) goes, as
            // it goes after the backup, and nothing is written through it.
            const ContainedFile::Folder site = project->projectContext().siteFolder();
            ContainedFile(site, connexionFile).remove();
            QString error;
            if (!publication.saveToFile(site, connexionFile, SiteBackup::connexionSettingsTag(),
                                        &error))
                qWarning("Can't backup connexion settings: %s - %s", qPrintable(connexionFile),
                         qPrintable(error));
        }
    }

    {
        UITrelmaticBackupManager backup(root, archive, 0, mDialogParent, nullptr, nullptr);
        backup.setSourceLocked(true);
        backup.setForbiddenFolders(forbiddenFolders);
        backup.setExcludedFolderPattern(QStringLiteral("$"));
        backup.exec();
    }

    // The worker has finished with the site's files once the dialog is gone.
    ContainedFile written(project->projectContext().siteFolder(), connexionFile);
    if (!written.remove())
        qWarning("Can't remove temp connexion settings file: %s", qPrintable(written.errorString()));
}

void BackupActions::restoreSite()
{
    if (WysiwygView *view = mWindow.view())
        view->hideInspector();
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    const QString root = project->projectContext().rootFolder();
    const QString proposal = QDir(root).dirName() + QStringLiteral(".zip");

    const QString siteKey = SiteBackup::siteKey(CurrentWebSpace::instance().siteNumber());
    UserSettings *settings = CurrentWebSpace::instance().settings(false);
    if (!settings)
        return;
    QString folder = settings->lastSiteBackupFolder(siteKey);
    if (folder.isEmpty())
        folder = settings->backupFolder();
    folder = withTrailingSlash(folder);

    const QString archive = QFileDialog::getOpenFileName(
        mDialogParent, tr("Select the backup to restore"), folder + proposal, tr("Zip Files (*.zip)"));
    if (archive.isEmpty())
        return;
    settings = rememberBackupFolder(siteKey, archive);
    if (!settings)
        return;

    const WebSpaceNewSite newSite(CurrentWebSpace::instance(), settings->publicationSettings());
    const RestoreTarget target = askRestoreTarget(newSite);
    if (target == RestoreTarget::None)
        return;
    const CustomConnexionSettings previousSettings = settings->publicationSettings();
    const int previousSite = CurrentWebSpace::instance().siteNumber();

    ApplicationSettings &applicationSettings = ApplicationSettings::instance();
    const QString workFolder =
        applicationSettings.dataFolder() + QStringLiteral("~temp/trelmatic_tmp/");
    QStringList errors;
    if (QFileInfo::exists(workFolder) || QFileInfo(QDir::cleanPath(workFolder)).isSymLink()) {
        if (!FileSystemUtil::removeDirectory(workFolder, true, &errors)) {
            StylizedMessageBox::warning(mDialogParent, QCoreApplication::applicationName(),
                                        tr("Can't delete tmp path"), errors.value(0), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return;
        }
    }

    if (target == RestoreTarget::NewSite && !addSite(newSite))
        return;
    const QString siteFolder = target == RestoreTarget::NewSite ? newSite.folder() : root;
    bool restored = false;
    {
        UITrelmaticBackupManager restore(archive, workFolder, 1, mDialogParent, project,
                                         &mSites);
        restore.setTargetLocked(true);
        if (target == RestoreTarget::NewSite)
            restore.setNewSiteFolder(siteFolder);
        restore.exec();
        restored = restore.succeeded();
    }
    if (target == RestoreTarget::NewSite && !restored) {
        // The web space is given back as it was, with its open site.
        if (UserSettings *current = CurrentWebSpace::instance().settings(false)) {
            current->setPublicationSettings(previousSettings);
            current->setRecentWebsiteIndex(previousSite);
            current->save();
        }
        mWebSpaces.reloadSites(previousSite);
        mSites.open(root, false, false);
        return;
    }

    updateConnexionSettingsFromBackup(siteFolder + SiteBackup::connexionSettingsFileName(),
                                      CurrentWebSpace::instance().settings(false), &applicationSettings);
}

BackupActions::RestoreTarget BackupActions::askRestoreTarget(const WebSpaceNewSite &newSite)
{
    const CurrentWebSpace &webSpace = CurrentWebSpace::instance();
    StylizedMessageBox box(mDialogParent, QPixmap(QStringLiteral(":/images/infos.png")),
                           tr("Restore the web site from this backup?"), QString(), QString());
    box.setWindowTitle(QCoreApplication::applicationName());
    QString text = tr("The backup can replace the open site, %1: its pages are then permanently "
                      "deleted.")
                       .arg(webSpace.entry().displayName());
    QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Yes | QDialogButtonBox::Cancel;
    if (newSite.isPossible()) {
        text += QLatin1Char(' ')
                + tr("Or it can become a new site of the web space %1, %2, beside the open one.")
                      .arg(webSpace.name(), newSite.displayName());
        buttons |= QDialogButtonBox::Open;
    }
    box.setText(text);
    box.setStandardButtons(buttons);
    box.buttonBox()->button(QDialogButtonBox::Yes)->setText(tr("Replace the open site"));
    if (QPushButton *open = box.buttonBox()->button(QDialogButtonBox::Open))
        open->setText(tr("Restore as a new site"));
    box.setDefaultButton(QDialogButtonBox::Cancel);
    box.exec();
    switch (box.mClickedStandardButton) {
    case QDialogButtonBox::Yes:
        return RestoreTarget::OpenSite;
    case QDialogButtonBox::Open:
        return RestoreTarget::NewSite;
    default:
        return RestoreTarget::None;
    }
}

bool BackupActions::addSite(const WebSpaceNewSite &newSite)
{
    if (newSite.movesOpenSite()) {
        const int answer = StylizedMessageBox::information(
            mDialogParent, QCoreApplication::applicationName(),
            tr("The web space then publishes each site in a folder of its own"),
            tr("The open site is then published at %1 instead of %2.")
                .arg(newSite.openSiteNewAddress(), newSite.openSiteAddress()),
            QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
        if (answer != QDialogButtonBox::Ok)
            return false;
    }
    // The open site is left as the user has it: saved or not, as asked.
    if (!mSites.close())
        return false;
    UserSettings *settings = CurrentWebSpace::instance().settings(false);
    if (!settings)
        return false;
    settings->setPublicationSettings(newSite.settings());
    settings->setRecentWebsiteIndex(newSite.index());
    settings->save();
    mWebSpaces.reloadSites(newSite.index());
    return true;
}

void BackupActions::importSite()
{
    if (WysiwygView *view = mWindow.view())
        view->hideInspector();
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    const QString root = project->projectContext().rootFolder();

    const QString siteKey = SiteBackup::siteKey(CurrentWebSpace::instance().siteNumber());
    UserSettings *settings = CurrentWebSpace::instance().settings(false);
    if (!settings)
        return;
    QString folder = settings->lastSiteBackupFolder(siteKey);
    if (folder.isEmpty())
        folder = settings->backupFolder();

    const QString chosen = QFileDialog::getExistingDirectory(
        mDialogParent, tr("select a folder to get your site backup"), folder, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    const QString source = SiteBackup::importSourceFolder(chosen);

    if (SiteBackup::isSiteFolder(source, root)) {
        warnInvalidProject(tr("The project will not be imported because it's current project"));
        return;
    }
    {
        WebProject probe;
        if (!probe.load(source, false)) {
            warnInvalidProject(tr("The project will not be imported because it's invalid."));
            return;
        }
    }

    if (!mSites.confirmReplacement(tr("Replace the open web site with the imported one?")))
        return;

    // The site folder changes only once a complete copy opens as a site.
    const SiteBackup::ImportResult result = SiteBackup::importSite(mDialogParent, project, source);
    if (result == SiteBackup::ImportResult::NotASite)
        warnInvalidProject(tr("The project will not be imported because it's invalid."));
    else if (result == SiteBackup::ImportResult::ReplaceFailed)
        StylizedMessageBox::warning(mDialogParent, QCoreApplication::applicationName(),
                                    tr("The imported site could not replace the site folder"),
                                    QDir::toNativeSeparators(root), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);

    ApplicationSettings &applicationSettings = ApplicationSettings::instance();
    if (!project->isOpen())
        mSites.open(root, result == SiteBackup::ImportResult::Imported, false);
    if (result == SiteBackup::ImportResult::Imported)
        updateConnexionSettingsFromBackup(root + SiteBackup::connexionSettingsFileName(),
                                          CurrentWebSpace::instance().settings(false), &applicationSettings);

    if (UserSettings *current = CurrentWebSpace::instance().settings(false)) {
        current->setLastSiteBackupFolder(siteKey, source);
        current->save();
    }
}

void BackupActions::updateConnexionSettingsFromBackup(const QString &filePath,
                                                   UserSettings *webSpaceSettings,
                                                   ApplicationSettings *applicationSettings)
{
    if (!webSpaceSettings || !applicationSettings)
        return;
    SiteBackup::updateConnexionSettingsFromBackup(mDialogParent, filePath, webSpaceSettings,
                                                  applicationSettings);
}

void BackupActions::warnInvalidProject(const QString &text)
{
    StylizedMessageBox::warning(mDialogParent, QCoreApplication::applicationName(),
                                tr("novalid_selected_project"), text, QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

