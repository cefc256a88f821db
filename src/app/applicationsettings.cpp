#include "app/applicationsettings.h"

#include "app/usersettings.h"
#include "core/systemutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <atomic>

namespace {
const QString PortableFolderName = QStringLiteral("portable_zu4");
const QString CustomDataFolderKey = QStringLiteral("custom_data_folder");

QSettings platformSettings()
{
    return QSettings(QStringLiteral("Brennmark"), QStringLiteral("Quillora4"));
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

ApplicationSettings::ApplicationSettings() = default;

ApplicationSettings::~ApplicationSettings() = default;

ApplicationSettings &ApplicationSettings::instance()
{
    static ApplicationSettings settings;
    return settings;
}

QString ApplicationSettings::dataFolderName()
{
    return QStringLiteral("Quillora_4");
}

QString ApplicationSettings::productsFolder()
{
    return QStringLiteral("datas/products/");
}

QString ApplicationSettings::generatedFilePrefix()
{
    return QStringLiteral("zu_");
}

QString ApplicationSettings::generatedFilesFolderName()
{
    return QStringLiteral("zu_files");
}

QString ApplicationSettings::dataFolder() const
{
    QString root;
    QString programFolder;
    if (portableInstallationFolder(root, programFolder))
        return root + QStringLiteral("Documents/") + dataFolderName() + QLatin1Char('/');
    const QString custom = customDataFolder();
    if (!custom.isEmpty())
        return withSlash(custom);
    return defaultDataFolder();
}

QString ApplicationSettings::defaultDataFolder() const
{
    return SystemUtil::standardFolder(SystemUtil::DocumentsFolder) + dataFolderName()
           + QLatin1Char('/');
}

QString ApplicationSettings::customDataFolder() const
{
    const QString stored = platformSettings().value(CustomDataFolderKey).toString();
    if (stored.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(stored);
    return folder.isEmpty() ? folder : withSlash(folder);
}

void ApplicationSettings::setCustomDataFolder(const QString &folder)
{
    platformSettings().setValue(CustomDataFolderKey, folder);
}

UserSettings *ApplicationSettings::userSettings(const QString &name, bool create)
{
    const auto cached = m_userSettings.find(name);
    if (cached != m_userSettings.end())
        return cached->second.get();

    auto settings = std::make_unique<UserSettings>(name);
    if (!settings->load(name)) {
        if (!create)
            return nullptr;
        settings = std::make_unique<UserSettings>(name);
    }
    UserSettings *result = settings.get();
    m_userSettings.emplace(name, std::move(settings));
    return result;
}

bool portableInstallationFolder(QString &root, QString &programFolder)
{
    root.clear();
    programFolder.clear();
    const QString current = QDir::currentPath();
    const int at = current.lastIndexOf(QLatin1Char('/') + PortableFolderName);
    if (at < 0)
        return false;
    const QDir base(current.left(at));
    if (!base.exists() || !base.exists(PortableFolderName))
        return false;
    root = base.path() + QLatin1Char('/') + PortableFolderName + QLatin1Char('/');
    programFolder = root + QStringLiteral("bin/");
    return true;
}

namespace {
// The source folder named by the CMake cache of the build tree that holds
// executableFolder; empty when the program does not run from a build tree.
QString buildTreeSourceFolder(const QString &executableFolder)
{
    QDir folder(executableFolder);
    do {
        QFile cache(folder.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QByteArray key("CMAKE_HOME_DIRECTORY:INTERNAL=");
            while (!cache.atEnd()) {
                const QByteArray line = cache.readLine().trimmed();
                if (line.startsWith(key))
                    return QString::fromUtf8(line.mid(key.size()));
            }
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
bool developmentDataFolder()
{
    // Asked before the application object exists, the program's folder is
    // unknown: the answer is false then and is not kept.
    // The site loader thread may ask as well: the answer is kept atomically.
    static std::atomic<int> development{-1};
    if (development.load() < 0) {
        if (!QCoreApplication::instance())
            return false;
        development.store(isDevelopmentLayout(QCoreApplication::applicationDirPath()) ? 1 : 0);
    }
    return development.load() == 1;
}

bool isDevelopmentLayout(const QString &executableFolder)
{
    const QString source = buildTreeSourceFolder(executableFolder);
    return !source.isEmpty() && QFileInfo(source + QStringLiteral("/data/all")).isDir();
}
