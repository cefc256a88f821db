#include "model/settings/usersettings.h"

#include "model/settings/applicationsettings.h"
#include "core/foundation/filesystemutil.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/resources/generationresource.h"
#include "model/site/webproject.h"
#include "model/resources/sitemapresource.h"
#include "publishing/hosting/uichoosehost.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QCoreApplication>
#include <QDir>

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

void UserSettings::setName(const QString &name)
{
    if (!m_name.isEmpty() && m_name != name)
        ApplicationSettings::instance().changeNameInCache(m_name, name);
    m_name = name;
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

bool UserSettings::editPublicationSettings(QWidget *parent, const QString &pageHint)
{
    CustomConnexionSettings edited = m_publicationSettings;
    if (!edited.hasHostCode()) {
        QString hostCode;
        if (pageHint.toLower() == QLatin1String("wprestashop")) {
            hostCode = QStringLiteral("custom");
        } else {
            UIChooseHost chooser(parent, edited.hostCode());
            if (chooser.exec() != QDialog::Accepted)
                return false;
            hostCode = chooser.hostCode();
        }
        edited = CustomConnexionSettings();
        edited.setHostCode(hostCode);
    }
    const CustomConnexionSettings before = edited;

    {
        UIWebSiteProperties dialog(parent, m_name, edited, m_recentWebsiteIndex);
        dialog.setWindowTitle(
            QCoreApplication::translate("MainWindowClass", "Modify publishing information"));
        dialog.setInitialPage(pageHint);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        edited = dialog.publicationSettings();
    }
    setPublicationSettings(edited);

    WebProject *project = WebProject::currentIfOpen();
    if (project && !before.sameSiteAddress(edited)) {
        if (GenerationResource *siteMap = project->siteMap())
            siteMap->touch();
    }
    if (!save()) {
        // The edit stays in memory for this session only: say so.
        StylizedMessageBox::warning(
            parent, QCoreApplication::applicationName(),
            QCoreApplication::translate("UserSettings", "The publishing information can't be saved"),
            QDir::toNativeSeparators(settingsFilePath(m_name)), QString(), QDialogButtonBox::Ok,
            QDialogButtonBox::NoButton);
    }
    if (project) {
        if (!before.sameMailAndSqlSettings(edited)) {
            project->touchGlobalResource(QStringLiteral("zuCommonFunction.php"));
            project->touchGlobalResource(QStringLiteral("htZuGlobalFunction.php"));
        }
        if (before.resolvePublicationPath(-1, true) != edited.resolvePublicationPath(-1, true)
            && project->hasShopInstall())
            project->touchGlobalResource(QStringLiteral("_.config.php"));
        project->save();
    }
    return true;
}
