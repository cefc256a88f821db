/*
 * Proposes names and folders for site backups, imports a site folder over the open site, and
 * merges connection settings brought in by a backup. The import builds a complete copy beside the
 * site, tests it by loading it, and only then closes the project and swaps folders with two
 * renames. Its temporary names come from asideFolder, which looks for a path not yet taken. The
 * functions keep no state of their own: folders, project and settings come from the caller.
 */
#include "app/settings/sitebackup.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/foldercopier.h"
#include "core/foundation/foldercopydialog.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "model/publication/customconnexionsettings.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace SiteBackup {

QString siteKey(int siteNumber)
{
    return QStringLiteral("site") + QString::number(siteNumber);
}

QString proposedArchiveName(const QString &webSpaceName, int siteNumber, const QDateTime &when)
{
    // Site numbers count from 0 but are shown from 1, so site 0 gives _site1. The quoted h is
    // literal, so 14:05 gives (14h05).
    return webSpaceName + QStringLiteral("_site%1").arg(siteNumber + 1)
           + when.toString(QStringLiteral("_yyyy-MM-dd-(hh'h'mm)")) + QStringLiteral(".zip");
}

QString proposedBackupFolder(const UserSettings &settings, const QString &siteKey,
                             const QString &documentsFolder)
{
    QString folder = settings.lastSiteBackupFolder(siteKey);
    // A remembered folder may have been deleted or unmounted since, so it is checked on disk
    // before it is proposed.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = documentsFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QStringList forbiddenBackupFolders(const QString &documentsFolder, const QString &applicationsFolder)
{
    QStringList folders;
    // The names are appended directly, so documentsFolder must already end with "/".
    for (const char *name : {"trelmatic", "trelmatic2", "trelmatic3", "quillora"})
        folders << documentsFolder + QLatin1String(name);
    // "/" would forbid every path.
    if (!applicationsFolder.isEmpty() && applicationsFolder != QLatin1String("/"))
        folders << applicationsFolder;
    return folders;
}

QString importSourceFolder(const QString &chosenFolder)
{
    QString folder = chosenFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // A web_project.xml in the chosen folder itself wins. With neither file present the folder is
    // returned unchanged, and the load test in importSite decides.
    if (!QFileInfo::exists(folder + QStringLiteral("web_project.xml"))
        && QFileInfo::exists(folder + QStringLiteral("web_sites/site_1/web_project.xml")))
        folder += QStringLiteral("web_sites/site_1/");
    return folder;
}

bool isSiteFolder(const QString &folder, const QString &rootFolder)
{
    // This compares path texts: cleanPath drops a trailing "/" and folds "." and "..", but follows
    // no links.
    return QDir::cleanPath(folder) == QDir::cleanPath(rootFolder);
}

QString asideFolder(const QString &folder, const QString &suffix)
{
    const QString base = FileSystemUtil::withoutTrailingSlash(folder) + suffix;
    QString candidate = base;
    // A link whose target is gone does not count as existing, hence the second test. For
    // /w/site_1/ and ~import the candidates are /w/site_1~import, then /w/site_1~import1,
    // /w/site_1~import2 and so on.
    for (int i = 1; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++i)
        candidate = base + QString::number(i);
    return candidate;
}

ImportResult importSite(QWidget *parent, WebProject *project, const QString &sourceFolder)
{
    const QString root = project->projectContext().rootFolder();
    // Lying beside the site, the copy can normally be put in place by a plain rename within one
    // parent folder.
    const QString copy = asideFolder(root, QStringLiteral("~import")) + QLatin1Char('/');

    QStringList files;
    FileSystemUtil::findFiles(sourceFolder, files, true);
    FolderCopier copier;
    for (const QString &file : qAsConst(files)) {
        FileSystemUtil::createPathForFile(copy + file);
        // The file name is joined to both folders as it stands, which is why sourceFolder must end
        // with "/".
        copier.copy(sourceFolder + file, copy + file);
    }
    FolderCopyDialog dialog(&copier, parent);
    dialog.setAutoClose(true);
    if (dialog.exec() != QDialog::Accepted) {
        FileSystemUtil::removeDirectory(copy, true);
        return ImportResult::CopyFailed;
    }
    {
        // The inner scope destroys the probe before the copy is renamed, so it holds nothing in
        // that folder by then.
        WebProject probe;
        if (!probe.load(copy, false)) {
            FileSystemUtil::removeDirectory(copy, true);
            return ImportResult::NotASite;
        }
    }

    // The project lets go of the folder before it moves; from here on the caller has to open the
    // site again, whatever the result.
    project->close(0);
    const QString site = FileSystemUtil::withoutTrailingSlash(root);
    const QString old = asideFolder(root, QStringLiteral("~old_copy"));
    if (!QDir().rename(site, old)) {
        FileSystemUtil::removeDirectory(copy, true);
        return ImportResult::ReplaceFailed;
    }
    if (!QDir().rename(FileSystemUtil::withoutTrailingSlash(copy), site)) {
        // The site's name is free again after the failed move, so the old folder goes back under
        // it.
        QDir().rename(old, site);
        FileSystemUtil::removeDirectory(copy, true);
        return ImportResult::ReplaceFailed;
    }
    // Whoever shares the old site's folders may exchange one for a link
    // while it goes: each is emptied where it lies inside the old copy.
    FileSystemUtil::removeDirectory(ContainedFile::Folder(old), old, true);
    return ImportResult::Imported;
}

void updateConnexionSettingsFromBackup(QWidget *parent, const QString &filePath,
                                       UserSettings *webSpaceSettings,
                                       ApplicationSettings *applicationSettings)
{
    if (!QFileInfo::exists(filePath))
        return;

    const CustomConnexionSettings current = webSpaceSettings->publicationSettings();
    CustomConnexionSettings fromBackup;
    if (fromBackup.loadFromFile(filePath, connexionSettingsTag())) {
        // The multisite layout belongs to the web space, not to one site's backup.
        fromBackup.setEnabledMultisite(current.enabledMultisite());
        fromBackup.setExtendedSitePath(current.extendedSitePath());
        fromBackup.setNbSites(current.nbSites());
        // The multisite fields were made equal above, so a difference in those alone raises no
        // question.
        if (!fromBackup.isEqual(current)) {
            const int answer = StylizedMessageBox::information(
                parent, QString(),
                QCoreApplication::translate("SiteBackup",
                                            "The backup connexion settings are different than the "
                                            "current one, do you want to update it?"),
                QString(), QString(), QDialogButtonBox::Yes | QDialogButtonBox::No,
                QDialogButtonBox::NoButton);
            if (answer == QDialogButtonBox::Yes) {
                webSpaceSettings->setPublicationSettings(fromBackup);
                webSpaceSettings->save();
                applicationSettings->save();
            }
        }
    }
    // The file goes whether it was loaded, accepted or declined, so the settings do not stay
    // behind in the site's folder. A failed removal only leaves a warning.
    if (!QFile::remove(filePath))
        qWarning("Can't remove temp connexion settings file: %s", qPrintable(filePath));
}

} // namespace SiteBackup
