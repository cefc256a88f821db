#pragma once

#include <QString>

#include <map>
#include <memory>

class UserSettings;

// The application's process-wide settings: where its folders are, and the
// shared cache of the web spaces' settings.
class ApplicationSettings
{
public:
    static ApplicationSettings &instance();

    ApplicationSettings(const ApplicationSettings &) = delete;
    ApplicationSettings &operator=(const ApplicationSettings &) = delete;
    ~ApplicationSettings();

    static QString dataFolderName();
    // Installation folder of the product definitions, relative to the
    // working folder.
    static QString productsFolder();
    // Generated file names of a published site start with this prefix.
    static QString generatedFilePrefix();
    // The folder of a site's resources that holds its generated files.
    static QString generatedFilesFolderName();

    // The global data folder, ending with "/": a portable installation's,
    // else the folder the user chose, else the default one.
    QString dataFolder() const;
    QString defaultDataFolder() const;
    QString customDataFolder() const;
    void setCustomDataFolder(const QString &folder);

    // The cached settings of the web space name, read from its "user.xml" on
    // a miss. Without the file: a fresh record when create is set, else
    // null. The cache keeps ownership; callers don't hold the pointer.
    UserSettings *userSettings(const QString &name, bool create);

private:
    ApplicationSettings();

    std::map<QString, std::unique_ptr<UserSettings>> m_userSettings;
};

// Whether the program runs from its development layout, where the shop
// connection and the shop's generated resources are switched on.
bool developmentDataFolder();
// Whether a program in executableFolder runs from the development layout:
// the folder, or one of its parents, holds the "CMakeCache.txt" of a build
// tree whose source folder has "data/all".
bool isDevelopmentLayout(const QString &executableFolder);

// Whether the current folder lies inside a portable installation; root and
// programFolder receive its root and its "bin/" folder.
bool portableInstallationFolder(QString &root, QString &programFolder);
