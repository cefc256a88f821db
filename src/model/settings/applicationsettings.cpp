/*
 * Keeps the application-wide settings and works out the folders that hold them, next to a set of
 * fixed folder and file names. The data folder is found first, as a portable installation, a
 * custom folder or the default one, and the settings file and the web space folders are located
 * below it. Loading and saving go through the one mapping method, while the records of single web
 * spaces are read on demand into a cache guarded by a mutex. The free functions at the end
 * recognise a portable installation and a program running from its own build tree.
 */
#include "model/settings/applicationsettings.h"

#include "model/settings/usersettings.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/systemutil.h"
#include "core/serialization/xmlmappingcontext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMutexLocker>
#include <QSettings>

#include <atomic>

namespace {
const QString PortableFolderName = QStringLiteral("portable_zu4");
const QString CustomDataFolderKey = QStringLiteral("custom_data_folder");
// Name of the root element, passed for loading and for saving alike. Both have to agree, so a
// change here would also concern settings files already on disk.
const QString SettingsRoot = QStringLiteral("undefined");

// Copy of m_debugZIndex that can be read without touching the settings object. It is refreshed
// when settings are read, not when they are written.
std::atomic<bool> zOrderDiagnostic{false};

// The platform's own store, separate from settings.xml. The custom data folder has to live here
// because it decides where settings.xml is looked for. QSettings cannot be copied, so returning it
// by value relies on the guaranteed copy elision of C++17.
QSettings platformSettings()
{
    return QSettings(QStringLiteral("Brennmark"), QStringLiteral("Quillora4"));
}

} // namespace

ApplicationSettings::ApplicationSettings() = default;

// Defined where UserSettings is a complete type, which the owning pointers in m_userSettings need
// in order to delete their records.
ApplicationSettings::~ApplicationSettings() = default;

// The object is made at the first call, and the language lets one thread construct it while others
// wait.
ApplicationSettings &ApplicationSettings::instance()
{
    static ApplicationSettings settings;
    return settings;
}

QString ApplicationSettings::defaultMapServiceAddress()
{
    return QStringLiteral("https://maps.googleapis.com");
}

QString ApplicationSettings::defaultPrestaShopDownloadHost()
{
    return QStringLiteral("www.prestashop.com");
}

QString ApplicationSettings::dataFolderName()
{
    return QStringLiteral("Quillora_4");
}

QString ApplicationSettings::generatedFilesFolderName()
{
    return QStringLiteral("zu_files");
}

QString ApplicationSettings::generatedFilePrefix()
{
    return QStringLiteral("zu_");
}

QString ApplicationSettings::projectsBackupFolderName()
{
    return QStringLiteral("projects_backup/");
}

// Turns a list of wildcards into one regular expression with an alternative for each entry. For
// example "zu_*.js" first becomes "zu_*\.js" and then "zu_.*\.js". The expression carries no
// anchors, so whether a whole path has to match is up to the code that applies it.
QString ApplicationSettings::generatedFilesPattern()
{
    QString pattern = QStringList({
                                      QStringLiteral("brennmark*.js"),
                                      QStringLiteral("brennmark*.xml"),
                                      QStringLiteral("brennmark*.css"),
                                      QStringLiteral("zu_*/*trelmatic_files/*"),
                                      generatedFilesFolderName() + QStringLiteral("/*"),
                                      QStringLiteral("zu-admin/*"),
                                      QStringLiteral("trelm_*"),
                                      QStringLiteral("trelm_*.php"),
                                      QStringLiteral("trelm_*.swf"),
                                      QStringLiteral("trelm_*.html"),
                                      QStringLiteral("sitemap*.xml"),
                                      QStringLiteral("*.gif"),
                                      QStringLiteral("*.jpg"),
                                      QStringLiteral("*.png"),
                                      QStringLiteral("zu_*.js"),
                                      QStringLiteral("zu*.php"),
                                      QStringLiteral("zu_*.png"),
                                      QStringLiteral("zu_*.css"),
                                      QStringLiteral("quillora*.css"),
                                      QStringLiteral("quillora_*.js"),
                                      QStringLiteral("jquery.js"),
                                      QStringLiteral("jquery.min.js"),
                                      QStringLiteral("_.ht*"),
                                      QStringLiteral(".htZu*.php"),
                                  })
                          .join(QLatin1Char('|'));
    // Dots first, so that the dots of the wildcards stay wildcards.
    pattern.replace(QLatin1Char('.'), QStringLiteral("\\."));
    // Has to follow the escaping of the dots: in the other order the new ".*" would become "\.*",
    // which matches a row of dots.
    pattern.replace(QLatin1Char('*'), QStringLiteral(".*"));
    return pattern;
}

// A relative path with a closing slash, so that a file name can be appended directly. The other
// "datas/" folders below follow the same form.
QString ApplicationSettings::languagesFolder()
{
    return QStringLiteral("datas/languages/");
}

QString ApplicationSettings::resourcesProjectFolder()
{
    return QStringLiteral("datas/resources_project/");
}

QString ApplicationSettings::libraryProjectFolder()
{
    return QStringLiteral("datas/library_project/");
}

QString ApplicationSettings::siteModelsFolder()
{
    return libraryProjectFolder() + QStringLiteral("biblio_sites/projects/");
}

QString ApplicationSettings::skinImagesFolder()
{
    return QStringLiteral("datas/skins/default/images/");
}

QString ApplicationSettings::productsFolder()
{
    return QStringLiteral("datas/products/");
}

QString ApplicationSettings::webFontsFolder()
{
    return QStringLiteral("datas/web_fonts/");
}

// A portable installation wins over the custom folder, and that one over the default. Nothing is
// kept between calls, so the answer follows a change of the current directory or of the stored
// custom folder. The result ends with a slash, which the methods building paths on it rely on.
QString ApplicationSettings::dataFolder() const
{
    QString root;
    QString programFolder;
    if (portableInstallationFolder(root, programFolder))
        return root + QStringLiteral("Documents/") + dataFolderName() + QLatin1Char('/');
    const QString custom = customDataFolder();
    if (!custom.isEmpty())
        return FileSystemUtil::withTrailingSlash(custom);
    return defaultDataFolder();
}

QString ApplicationSettings::defaultDataFolder() const
{
    return SystemUtil::standardFolder(SystemUtil::DocumentsFolder) + dataFolderName()
           + QLatin1Char('/');
}

// Empty when no folder is stored, which sends dataFolder() on to the default. Otherwise the path
// is tidied on reading: "/srv//data/" is cleaned to "/srv/data" and gets its closing slash back.
QString ApplicationSettings::customDataFolder() const
{
    const QString stored = platformSettings().value(CustomDataFolderKey).toString();
    if (stored.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(stored);
    return folder.isEmpty() ? folder : FileSystemUtil::withTrailingSlash(folder);
}

// Stores the text as given, since customDataFolder() does the cleaning. An empty text brings the
// default folder back. Settings already in memory stay as they are until load() runs again.
void ApplicationSettings::setCustomDataFolder(const QString &folder)
{
    platformSettings().setValue(CustomDataFolderKey, folder);
}

QString ApplicationSettings::internalFolder() const
{
    return dataFolder() + QStringLiteral("~internal/");
}

QString ApplicationSettings::translationsFolder() const
{
    return internalFolder() + QStringLiteral("translations/");
}

QString ApplicationSettings::settingsFilePath() const
{
    return dataFolder() + QStringLiteral("settings.xml");
}

// Returns true whatever loadFromFile reports, so callers cannot tell a missing or unreadable file
// from the result. The folder is asked for once, so that the cache check and the file read concern
// the same place.
bool ApplicationSettings::load()
{
    const QString folder = dataFolder();
    {
        // Records of another data folder's web spaces must not answer for
        // web spaces of the same name here.
        QMutexLocker locker(&m_cacheMutex);
        // Clearing deletes the records, so pointers obtained from userSettings() end here. With an
        // unchanged folder the cache is kept and such pointers stay valid across a reload.
        if (!m_userSettings.empty() && m_cacheFolder != folder)
            m_userSettings.clear();
    }
    loadFromFile(folder + QStringLiteral("settings.xml"), SettingsRoot);
    return true;
}

bool ApplicationSettings::save()
{
    return saveToFile(settingsFilePath(), SettingsRoot);
}

// Leaves an existing file untouched. The answer comes from looking at the disk again after the
// attempt, not from the result of save().
bool ApplicationSettings::ensureSettingsFile()
{
    const QString path = settingsFilePath();
    if (!QFileInfo::exists(path))
        save();
    return QFileInfo::exists(path);
}

// Serves both directions: the context decides whether each call reads into the member or writes it
// out. A new setting therefore needs one entry here, and renaming a key loses the value stored
// under the old one.
void ApplicationSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("recent_user"), &m_recentUser);
    mapByteArray(ctx, QStringLiteral("app_window_geo"), &m_appWindowGeometry);
    mapByteArray(ctx, QStringLiteral("app_window_state"), &m_appWindowState);
    mapByteArray(ctx, QStringLiteral("page_selector_splitter_state"), &pageSelectorSplitterState);
    mapBool(ctx, QStringLiteral("enable_spellchecker"), &m_enableSpellchecker);
    mapInt(ctx, QStringLiteral("font_combobox_display"), &m_fontComboBoxDisplay);
    mapString(ctx, QStringLiteral("application_language"), &m_applicationLanguage);
    mapString(ctx, QStringLiteral("application_style"), &m_applicationStyle);
    mapDateTime(ctx, QStringLiteral("last_successfull_checking_update"),
                &m_lastSuccessfulCheckingUpdate);
    mapDateTime(ctx, QStringLiteral("last_update_webfont"), &m_lastUpdateWebfont);
    mapInt(ctx, QStringLiteral("global_ftp_timeout"), &m_globalFtpTimeout);
    // Reading tries the key in every case; writing leaves it out while no browser is set.
    if (ctx->isReading() || !m_internetBrowser.isEmpty())
        mapString(ctx, QStringLiteral("internet_browser"), &m_internetBrowser);
    // Written only once changed, so that a new default reaches every user
    // who kept the old one.
    if (ctx->isReading() || m_mapServiceAddress != defaultMapServiceAddress())
        mapString(ctx, QStringLiteral("map_service_address"), &m_mapServiceAddress);
    if (ctx->isReading() || m_prestaShopDownloadHost != defaultPrestaShopDownloadHost())
        mapString(ctx, QStringLiteral("prestashop_download_host"), &m_prestaShopDownloadHost);
    mapObject(ctx, QStringLiteral("image_settings"), &m_imageSettings);
    mapObject(ctx, QStringLiteral("framework_component_settings"), &m_frameworkComponentSettings);
    mapBool(ctx, QStringLiteral("debug_z_index"), &m_debugZIndex);
    // The flag has just been read into the member, so its atomic copy can follow now.
    if (ctx->isReading())
        zOrderDiagnostic.store(m_debugZIndex);
    mapPoint(ctx, QStringLiteral("inspector_position"), &inspectorPosition);
    mapBool(ctx, QStringLiteral("show_welcome_dialog_at_startup"), &showWelcomeDialogAtStartup);
    mapBool(ctx, QStringLiteral("disable_html_preview"), &disableHtmlPreview);
}

void ApplicationSettings::setFrameworkComponentSettings(const MagneticGridSettings &settings)
{
    m_frameworkComponentSettings = settings;
}

bool ApplicationSettings::isZOrderDiagnosticOn()
{
    return zOrderDiagnostic.load();
}

// Returns the cached record or loads it. The cache owns the record, and the pointer lasts until
// forgetUserSettings() or a clearing load(). Without create, a failed load gives null and leaves
// nothing in the cache, so the next call tries again. With create, a fresh record is cached but
// not saved here. The lock is held during loading, so two threads asking for one name get the same
// record.
UserSettings *ApplicationSettings::userSettings(const QString &name, bool create)
{
    QMutexLocker locker(&m_cacheMutex);
    const auto cached = m_userSettings.find(name);
    if (cached != m_userSettings.end())
        return cached->second.get();

    auto settings = std::make_unique<UserSettings>(name);
    if (!settings->load(name)) {
        if (!create)
            return nullptr;
        // A file that failed half-way may have changed some members.
        settings = std::make_unique<UserSettings>(name);
    }
    // The folder is noted with the first record; load() compares against it later to tell whether
    // the records still belong to the data folder.
    if (m_userSettings.empty())
        m_cacheFolder = dataFolder();
    // Taken before the move, which leaves settings empty.
    UserSettings *result = settings.get();
    m_userSettings.emplace(name, std::move(settings));
    return result;
}

// Null when the recent user's record is neither cached nor loadable, so callers have to check.
UserSettings *ApplicationSettings::currentUserSettings()
{
    return userSettings(m_recentUser, false);
}

// Changes the cache key alone; nothing on disk and nothing inside the record is renamed. False
// means that newName is already cached, which includes a cached name given as both old and new. An
// oldName that is not cached counts as success.
bool ApplicationSettings::changeNameInCache(const QString &oldName, const QString &newName)
{
    QMutexLocker locker(&m_cacheMutex);
    if (m_userSettings.count(newName))
        return false;
    // Extracting the node moves the entry without destroying the record, so pointers handed out
    // before stay valid under the new name.
    auto node = m_userSettings.extract(oldName);
    if (node.empty())
        return true;
    node.key() = newName;
    m_userSettings.insert(std::move(node));
    return true;
}

// Deletes the record without saving it, so pointers to it must no longer be used. A later
// userSettings() call reads the file again; an unknown name changes nothing.
void ApplicationSettings::forgetUserSettings(const QString &name)
{
    QMutexLocker locker(&m_cacheMutex);
    m_userSettings.erase(name);
}

QStringList ApplicationSettings::webSpaceNames() const
{
    const QStringList folders = QDir(dataFolder())
                                    .entryList(QStringList(QStringLiteral("*")),
                                               QDir::Dirs | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString &folder : folders) {
        // Skips folders that are not web spaces, such as the "~internal" folder of
        // internalFolder().
        if (folder.startsWith(QLatin1Char('~')) || folder.startsWith(QLatin1Char('#')))
            continue;
        names.append(folder);
    }
    return names;
}

QStringList ApplicationSettings::supportedImageFormats()
{
    QStringList formats;
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    for (const QByteArray &format : readable)
        formats.append(QString::fromLatin1(format).toLower());
    // One JPEG reader handles files with any of these extensions, so the missing ones are added
    // and imageFileFilter() offers them too.
    if (formats.contains(QStringLiteral("jpeg"))) {
        if (!formats.contains(QStringLiteral("jpe")))
            formats.append(QStringLiteral("jpe"));
        if (!formats.contains(QStringLiteral("jpg")))
            formats.append(QStringLiteral("jpg"));
    }
    return formats;
}

// With png and jpeg readable, in that order, this gives "*.png;*.jpeg;*.jpe;*.jpg".
QString ApplicationSettings::imageFileFilter()
{
    return QStringLiteral("*.") + supportedImageFormats().join(QStringLiteral(";*."));
}

QStringList ApplicationSettings::draggedImageFormats()
{
    QStringList writable;
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    for (const QByteArray &format : formats)
        writable.append(QString::fromLatin1(format).toLower());
    QStringList dragged;
    // The order of this list is the order of the result, JPEG before PNG, whatever order Qt
    // reports. The names are compared in lower case but returned in capitals.
    for (const QString &format : {QStringLiteral("JPEG"), QStringLiteral("PNG")}) {
        if (writable.contains(format.toLower()))
            dragged.append(format);
    }
    return dragged;
}

// Looks for the portable folder in the current directory's path. From
// "/media/usb/portable_zu4/bin" the match is at 10, the base is "/media/usb", root becomes
// "/media/usb/portable_zu4/" and programFolder the "bin/" below it. Both results are cleared
// first, so they are empty whenever the answer is false.
bool portableInstallationFolder(QString &root, QString &programFolder)
{
    root.clear();
    programFolder.clear();
    const QString current = QDir::currentPath();
    // The last match picks the innermost folder when one portable folder lies inside another.
    const int at = current.lastIndexOf(QLatin1Char('/') + PortableFolderName);
    if (at < 0)
        return false;
    // A portable folder right below the file system's root has "/" as base.
    const QString basePath = at > 0 ? current.left(at) : QStringLiteral("/");
    const QDir base(basePath);
    // The text search also matches a longer name such as "/a/portable_zu4_old"; that is turned
    // down here when "/a" holds no entry named exactly "portable_zu4".
    if (!base.exists() || !base.exists(PortableFolderName))
        return false;
    root = FileSystemUtil::withTrailingSlash(basePath) + PortableFolderName + QLatin1Char('/');
    programFolder = root + QStringLiteral("bin/");
    return true;
}

namespace {
// The source folder named by the CMake cache of the build tree that holds
// executableFolder; empty when the program does not run from a build tree.
QString buildTreeSourceFolder(const QString &executableFolder)
{
    QDir folder(executableFolder);
    // Climbs from the program's folder towards the root, and the nearest cache file that can be
    // opened decides. The loop ends when there is no parent left.
    do {
        QFile cache(folder.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QByteArray key("CMAKE_HOME_DIRECTORY:INTERNAL=");
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    return QString::fromUtf8(line.mid(key.size()));
            }
            // A cache without the key ends the search; folders further up are not asked.
            return QString();
        }
    } while (folder.cdUp());
    return QString();
}
} // namespace

// The development layout is the program run from its own CMake build tree
// whose source folder carries the shared data in "data/all". An installed
// program never has a "CMakeCache.txt" beside or above it, so it always
// answers false; the answer is worked out once per process.
namespace {
// -1 until worked out; 0 or 1 afterwards. The site loader thread may ask as
// well: the answer is kept atomically.
std::atomic<int> &developmentAnswer()
{
    static std::atomic<int> development{-1};
    return development;
}
} // namespace

bool developmentDataFolder()
{
    // Asked before the application object exists, the program's folder is
    // unknown: the answer is false then and is not kept.
    std::atomic<int> &development = developmentAnswer();
    // Two threads may both find -1 and work the answer out; each does so from the same program
    // folder, and the later store simply replaces the earlier.
    if (development.load() < 0) {
        if (!QCoreApplication::instance())
            return false;
        development.store(isDevelopmentLayout(QCoreApplication::applicationDirPath()) ? 1 : 0);
    }
    return development.load() == 1;
}

// No code of the program calls this, and either answer is one a user's
// program gives (run from a build tree, or installed): what follows the
// answer is a user's path.
void setDevelopmentDataFolderForTesting(bool development)
{
    // Once 0 or 1 is stored, developmentDataFolder() no longer examines the program's folder, so
    // this holds for the rest of the process unless set again.
    developmentAnswer().store(development ? 1 : 0);
}

bool isDevelopmentLayout(const QString &executableFolder)
{
    const QString source = buildTreeSourceFolder(executableFolder);
    // The test for an empty source comes first, because "/data/all" alone would name a folder at
    // the root of the file system.
    return !source.isEmpty() && QFileInfo(source + QStringLiteral("/data/all")).isDir();
}
