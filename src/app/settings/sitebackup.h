#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class ApplicationSettings;
class QWidget;
class UserSettings;
class WebProject;

// What the site backup, restore and import commands of the main window share:
// the names and folders they propose, the folders a backup may not go to, the
// import's choice of site folder, and the connection settings that travel in
// a backup.
namespace SiteBackup {

// The file a backup carries the web space's connection settings in, in the
// site's root folder, and its root element.
inline QString connexionSettingsFileName() { return QStringLiteral("connexion_settings.xml"); }
inline QString connexionSettingsTag() { return QStringLiteral("ConnexionSettings"); }

// "site" + the site number: the key of the folders remembered per site.
QString siteKey(int siteNumber);
// webSpace_site<number + 1>_yyyy-MM-dd-(hh'h'mm).zip
QString proposedArchiveName(const QString &webSpaceName, int siteNumber, const QDateTime &when);
// The folder remembered for the site when it still exists, else the
// documents folder; always ending with "/".
QString proposedBackupFolder(const UserSettings &settings, const QString &siteKey,
                             const QString &documentsFolder);
// The folders in which no backup archive may be written.
QStringList forbiddenBackupFolders(const QString &documentsFolder, const QString &applicationsFolder);

// The site folder an import takes from the chosen folder (ending with "/"):
// the folder itself, or the first site of a web space's folder.
QString importSourceFolder(const QString &chosenFolder);
// Whether folder, once cleaned, is the open site's root folder.
bool isSiteFolder(const QString &folder, const QString &rootFolder);

// A free path beside folder (its path without the trailing "/" and suffix,
// numbered when taken), for keeping a copy during a replacement.
QString asideFolder(const QString &folder, const QString &suffix);

enum class ImportResult { Imported, CopyFailed, NotASite, ReplaceFailed };

// Replaces the folder of project's open site with the files of the site
// folder sourceFolder. They are copied, with their progress shown, into a
// folder beside the site, which must then open as a site; only then is the
// site closed (without saving) and the copy put in place of its folder, the
// old folder going only once the copy is there. On any failure the site
// folder stays as it was and the copy goes; the site stays open unless the
// final move failed. The caller opens the site folder again.
ImportResult importSite(QWidget *parent, WebProject *project, const QString &sourceFolder);

// Offers to take over the connection settings a backup brought into the site
// (filePath) when they differ from the web space's, then deletes the file.
// The multisite fields always keep the web space's values.
void updateConnexionSettingsFromBackup(QWidget *parent, const QString &filePath,
                                       UserSettings *webSpaceSettings,
                                       ApplicationSettings *applicationSettings);

} // namespace SiteBackup
