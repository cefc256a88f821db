#pragma once

#include <QObject>

class ApplicationSettings;
class ApplicationWindow;
class MenuGroups;
class QAction;
class QString;
class QWidget;
class SiteSession;
class UserSettings;
class WebSpaceActions;
class WebSpaceNewSite;

// The main window's commands of site backups: backing the open site up
// into an archive (with the web space's connection settings when the user
// wants them), restoring an archive in place of the open site or as a new
// site of the web space, and importing a site folder in place of the open
// site.
class BackupActions : public QObject
{
    Q_OBJECT

public:
    // Adds the commands to their groups. The dialogs open over window; the
    // open site is saved, closed and opened through sites, and the web
    // space's sites read again through webSpaces.
    BackupActions(ApplicationWindow &window, SiteSession &sites, WebSpaceActions &webSpaces,
                  MenuGroups &groups);

    // Sets the texts in the interface language.
    void retranslate();

private:
    void backUpSite();
    void restoreSite();
    void importSite();
    // Where a restored backup goes: in place of the open site, into a new
    // site of the web space (offered while it can take one more), or
    // nowhere (cancelled).
    enum class RestoreTarget { None, OpenSite, NewSite };
    RestoreTarget askRestoreTarget(const WebSpaceNewSite &newSite);
    // Gives the web space the new site and selects it, once the open site
    // is closed; asks first when the open site's public address moves.
    // False, nothing changed, when the user declined.
    bool addSite(const WebSpaceNewSite &newSite);
    void updateConnexionSettingsFromBackup(const QString &filePath, UserSettings *webSpaceSettings,
                                           ApplicationSettings *applicationSettings);
    void warnInvalidProject(const QString &text);
    // Keeps the folder of archive as the site's backup folder in the web
    // space's settings, read again; null without settings.
    UserSettings *rememberBackupFolder(const QString &siteKey, const QString &archive);

    ApplicationWindow &mWindow;
    QWidget *const mDialogParent;
    SiteSession &mSites;
    WebSpaceActions &mWebSpaces;
    QAction *mBackUp;
    QAction *mRestore;
    QAction *mImport;
};
