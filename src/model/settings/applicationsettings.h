#pragma once

#include "model/settings/imagesettings.h"
#include "model/settings/magneticgridsettings.h"
#include "core/serialization/xmlmapping.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class UserSettings;

// The application's process-wide settings, kept in "settings.xml" of the
// data folder: what the application remembers between runs whatever the web
// space, where its folders are, and the shared records of the web spaces'
// settings.
class ApplicationSettings : public XmlMapping
{
public:
    static ApplicationSettings &instance();

    ApplicationSettings(const ApplicationSettings &) = delete;
    ApplicationSettings &operator=(const ApplicationSettings &) = delete;
    ~ApplicationSettings() override;

    // Fixed names.
    static QString dataFolderName();
    // The folder of a site's resources that holds its generated files.
    static QString generatedFilesFolderName();
    // Generated file names of a published site start with this prefix.
    static QString generatedFilePrefix();
    // The sub-folder of a web space that holds its site backups.
    static QString projectsBackupFolderName();
    // A regular expression matching the names of the files generation
    // writes; meant for a case-sensitive whole-name match.
    static QString generatedFilesPattern();

    // Installation folders, relative to the working folder (the
    // executable's folder once the program runs).
    static QString languagesFolder();
    static QString resourcesProjectFolder();
    static QString libraryProjectFolder();
    static QString siteModelsFolder();
    static QString skinImagesFolder();
    static QString productsFolder();
    static QString webFontsFolder();

    // The global data folder, ending with "/": a portable installation's,
    // else the folder the user chose, else the default one. Worked out
    // afresh at every call.
    QString dataFolder() const;
    QString defaultDataFolder() const;
    QString customDataFolder() const;
    void setCustomDataFolder(const QString &folder);
    QString internalFolder() const;
    QString translationsFolder() const;
    QString settingsFilePath() const;

    // Reads "settings.xml" of the data folder; a missing, unreadable or
    // foreign file leaves every value as it was. Always true. Reading the
    // file of another data folder first forgets the cached web spaces.
    bool load();
    // Writes "settings.xml", creating the data folder when missing.
    bool save();
    // Saves when "settings.xml" does not exist; whether it exists afterwards.
    bool ensureSettingsFile();

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString recentUser() const { return m_recentUser; }
    void setRecentUser(const QString &name) { m_recentUser = name; }
    QByteArray appWindowGeometry() const { return m_appWindowGeometry; }
    void setAppWindowGeometry(const QByteArray &geometry) { m_appWindowGeometry = geometry; }
    QByteArray appWindowState() const { return m_appWindowState; }
    void setAppWindowState(const QByteArray &state) { m_appWindowState = state; }
    QDateTime lastSuccessfulCheckingUpdate() const { return m_lastSuccessfulCheckingUpdate; }
    void setLastSuccessfulCheckingUpdate(const QDateTime &when)
    {
        m_lastSuccessfulCheckingUpdate = when;
    }
    QDateTime lastUpdateWebfont() const { return m_lastUpdateWebfont; }
    void setLastUpdateWebfont(const QDateTime &when) { m_lastUpdateWebfont = when; }
    QString applicationLanguage() const { return m_applicationLanguage; }
    void setApplicationLanguage(const QString &language) { m_applicationLanguage = language; }
    // Empty means the system's default browser.
    QString internetBrowser() const { return m_internetBrowser; }
    void setInternetBrowser(const QString &program) { m_internetBrowser = program; }
    // Scheme and host of the map service whose script draws the maps of
    // pages and the editor and whose geocoding finds typed addresses.
    QString mapServiceAddress() const { return m_mapServiceAddress; }
    void setMapServiceAddress(const QString &address) { m_mapServiceAddress = address; }
    static QString defaultMapServiceAddress();
    // The host that serves the PrestaShop archives the shop installer
    // downloads (over HTTPS).
    QString prestaShopDownloadHost() const { return m_prestaShopDownloadHost; }
    void setPrestaShopDownloadHost(const QString &host) { m_prestaShopDownloadHost = host; }
    static QString defaultPrestaShopDownloadHost();
    bool enableSpellchecker() const { return m_enableSpellchecker; }
    // Font lists always use display type 0, whatever the file holds.
    int fontComboBoxDisplay() const { return 0; }

    ImageSettings *imageSettings() { return &m_imageSettings; }
    int defaultImageQuality() const { return m_imageSettings.defaultQuality(); }
    int maxImagesSizeImportation() const { return m_imageSettings.maxImagesSizeImportation(); }
    MagneticGridSettings *frameworkComponentSettings() { return &m_frameworkComponentSettings; }
    void setFrameworkComponentSettings(const MagneticGridSettings &settings);

    // Whether the component items paint their stacking values; follows
    // "debug_z_index" each time the settings are read.
    static bool isZOrderDiagnosticOn();

    // The cached settings of the web space name, read from its "user.xml" on
    // a miss. Without the file: a fresh record (not written) when create is
    // set, else null. The cache keeps ownership until the web space is
    // forgotten, another data folder's settings are loaded, or exit; callers
    // use the record at once and don't keep the pointer.
    UserSettings *userSettings(const QString &name, bool create);
    // The record of the web space in use, without creating it.
    UserSettings *currentUserSettings();
    // Files the cached record of oldName under newName. Refused (false) when
    // newName is cached already: both entries stay.
    bool changeNameInCache(const QString &oldName, const QString &newName);
    // Drops the cached record of a web space that goes away.
    void forgetUserSettings(const QString &name);

    // The web spaces of the data folder, sorted by name ignoring case.
    QStringList webSpaceNames() const;

    // The image formats that can be read, lower case, "jpe" and "jpg" added
    // when "jpeg" is there.
    static QStringList supportedImageFormats();
    // "*.bmp;*.gif;..." for supportedImageFormats().
    static QString imageFileFilter();
    // "JPEG" and "PNG", each when it can be written.
    static QStringList draggedImageFormats();

    // Read and written directly by the windows that use them.
    QByteArray pageSelectorSplitterState;
    QPoint inspectorPosition;
    bool showWelcomeDialogAtStartup = true;
    bool disableHtmlPreview = false;

private:
    ApplicationSettings();

    QString m_recentUser;
    bool m_enableSpellchecker = true;
    QByteArray m_appWindowState;
    QByteArray m_appWindowGeometry;
    QDateTime m_lastSuccessfulCheckingUpdate;
    QDateTime m_lastUpdateWebfont;
    QString m_applicationLanguage;
    QString m_applicationStyle;
    int m_globalFtpTimeout = 12;
    ImageSettings m_imageSettings;
    QString m_internetBrowser;
    QString m_mapServiceAddress = defaultMapServiceAddress();
    QString m_prestaShopDownloadHost = defaultPrestaShopDownloadHost();
    MagneticGridSettings m_frameworkComponentSettings;
    bool m_debugZIndex = false;
    int m_fontComboBoxDisplay = 0;

    // The publishing thread looks records up while the GUI thread runs.
    mutable QMutex m_cacheMutex;
    std::map<QString, std::unique_ptr<UserSettings>> m_userSettings;
    // The data folder whose web spaces the cache holds.
    QString m_cacheFolder;
};

// Whether the program runs from its development layout, where the shop
// connection and the shop's generated resources are switched on.
bool developmentDataFolder();
// For tests only: fixes the answer of developmentDataFolder() for the rest
// of the process, so that the shop features can be exercised outside the
// development layout and switched off inside it.
void setDevelopmentDataFolderForTesting(bool development);
// Whether a program in executableFolder runs from the development layout:
// the folder, or one of its parents, holds the "CMakeCache.txt" of a build
// tree whose source folder has "data/all".
bool isDevelopmentLayout(const QString &executableFolder);

// Whether the current folder lies inside a portable installation; root and
// programFolder receive its root and its "bin/" folder.
bool portableInstallationFolder(QString &root, QString &programFolder);
