#include "model/settings/usersettings.h"

#include "model/settings/applicationsettings.h"
#include "core/foundation/filesystemutil.h"
#include "core/serialization/xmlmappingcontext.h"

UserSettings::UserSettings(const QString &name)
{
    setName(name);
}

UserSettings::~UserSettings() = default;

QString UserSettings::elementName() const
{
    return QStringLiteral("user_settings");
}

void UserSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("recent_website_index"), &m_recentWebsiteIndex);
    mapBool(ctx, QStringLiteral("use_layout_rules"), &useLayoutRules);
    mapDateTime(ctx, QStringLiteral("last_successfull_publication"), &m_lastSuccessfulPublication);
    mapString(ctx, QStringLiteral("last_fs_image_folder"), &m_lastImageFolder);
    mapString(ctx, QStringLiteral("last_fs_file_folder"), &m_lastFileFolder);
    if (ctx->isReading() || !m_lastSiteBackupFolders.isEmpty())
        mapStringMap(ctx, QStringLiteral("last_fs_site_backup_folder"), &m_lastSiteBackupFolders);
    mapObject(ctx, QStringLiteral("custom_connexion_settings"), &m_publicationSettings);

    // Mirrors the publication record's host code; only a non-empty value
    // read here replaces the one read inside the record.
    QString hostCode = m_publicationSettings.hostCode();
    if (ctx->isReading())
        hostCode.clear();
    mapString(ctx, QStringLiteral("host_code"), &hostCode);
    if (ctx->isReading() && !hostCode.isEmpty())
        m_publicationSettings.setHostCode(hostCode);
}

bool UserSettings::setName(const QString &name)
{
    bool filed = true;
    if (!m_name.isEmpty() && m_name != name)
        filed = ApplicationSettings::instance().changeNameInCache(m_name, name);
    m_name = name;
    return filed;
}

QString UserSettings::folderPath(const QString &name)
{
    return ApplicationSettings::instance().dataFolder() + name + QLatin1Char('/');
}

QString UserSettings::settingsFilePath(const QString &name)
{
    return folderPath(name) + QStringLiteral("user.xml");
}

QString UserSettings::backupFolder() const
{
    return folder() + ApplicationSettings::projectsBackupFolderName();
}

bool UserSettings::load(const QString &name)
{
    return loadFromFile(settingsFilePath(name));
}

bool UserSettings::save()
{
    // The web space's folder holds its passwords (or the names of their
    // entries in the secret store) and its sites: its owner's only.
    const QString path = settingsFilePath(m_name);
    if (!FileSystemUtil::createOwnerOnlyFolder(folderPath(m_name)))
        return false;
    return saveToFile(path, elementName());
}

QString UserSettings::lastSiteBackupFolder(const QString &key) const
{
    return m_lastSiteBackupFolders.value(key);
}

void UserSettings::setLastSiteBackupFolder(const QString &key, const QString &folder)
{
    m_lastSiteBackupFolders.insert(key, folder);
}

void UserSettings::setPublicationSettings(const CustomConnexionSettings &settings)
{
    m_publicationSettings = settings;
}
