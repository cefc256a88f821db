#include "model/resources/webspacedescriptor.h"

#include "core/foundation/filesystemutil.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/hostconfig.h"
#include "model/publication/hostproviderdefinition.h"

#include <QDir>

namespace {

const QString CustomHostCode = QStringLiteral("custom");
const QString DefaultHomePage = QStringLiteral("index.html");

QString withSlash(const QString &text)
{
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

QString cleanSyncFileName(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char(' '));
    name.replace(QLatin1Char(':'), QLatin1Char(' '));
    name = name.simplified();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

} // namespace

WebSpaceDescriptor::WebSpaceDescriptor() = default;

bool WebSpaceDescriptor::load(const QString &name, const CustomConnexionSettings &settings)
{
    Q_UNUSED(name)
    *this = WebSpaceDescriptor();

    const CustomConnexionSettings own = settings;
    m_publicationType = own.typePublication();
    // The dialog stores the folder with its "/"; a record of an older
    // version, or edited by hand, may hold it without, and the paths of the
    // published files follow it as they are.
    m_localPath = own.localPath().isEmpty() ? QString() : withSlash(own.localPath());

    HostProviderDefinition preset;
    if (own.usesHostPreset() && !HostConfig::instance().findByCode(own.hostCode(), preset))
        return false;

    int siteCount = 1;
    QString sitePattern;
    if (own.enabledMultisite()) {
        siteCount = own.nbSites();
        sitePattern = own.extendedSitePath();
    }

    m_connectionKind = own.vfsProtocol();

    if (own.usesHostPreset())
        applyPreset(preset, own);
    else if (own.usesCustomHost())
        applyCustomHost(own);
    if (own.hasHostCode())
        m_internetAddressRoot = withSlash(m_internetAddressRoot);

    for (int i = 0; i < siteCount; ++i) {
        const QString number = QString::number(i + 1);
        QString sitePath = sitePattern;
        sitePath.replace(CustomConnexionSettings::siteNumberPlaceholder(), number);
        if (!sitePath.isEmpty())
            sitePath += QLatin1Char('/');

        WebSpaceEntry entry;
        entry.m_index = i;
        entry.m_displayName = QStringLiteral("Site ") + number;
        entry.m_siteId = QStringLiteral("site_") + number;
        entry.m_sitePath = sitePath;
        entry.m_publicationSettings = settings;
        entry.m_siteUrl = m_internetAddressRoot + sitePath;
        m_sites.append(entry);
    }
    return true;
}

void WebSpaceDescriptor::applyPreset(const HostProviderDefinition &preset,
                                     const CustomConnexionSettings &settings)
{
    m_hostCode = preset.code();
    m_siteAddress = settings.internetAdress();
    m_vfsProtocol = settings.ftpSettings.vfsProtocol;
    m_userLogin = settings.ftpSettings.login;
    m_ftpLogin = settings.composeFromHostPreset(preset.ftpLoginComposition());
    m_ftpPassword = settings.composeFromHostPreset(preset.ftpPasswordComposition());
    m_sshKeyFile = settings.ftpSettings.sshKeyFile;
    m_supportsMediaStreaming = preset.supportsMediaStreaming();
    m_indexFileName = preset.webSiteRootFilename();
    m_ftpConfig = FtpConfig(preset.ftpPort(), preset.ftpPassiveMode());
    m_publicationServerUrl = settings.composeFromHostPreset(preset.urlRootPublicationServer());
    m_publicationRootPath = settings.composeFromHostPreset(preset.urlRootPublicationPath());
    m_internetAddressRoot = preset.urlRootInternetAdress();
    // The address is shown and published: passwords never go into it.
    if (m_connectionKind == TransportKind::FtpClient || m_connectionKind == TransportKind::Curl)
        m_internetAddressRoot = settings.composeAddressFromHostPreset(m_internetAddressRoot);

    const SqlConfig &pattern = preset.dynamicPageConfig();
    m_sqlConfig = pattern;
    m_sqlConfig.sqlDriver() =
        settings.composeFromHostPreset(QString::number(pattern.sqlDriver())).toInt();
    m_sqlConfig.sqlPort() =
        settings.composeFromHostPreset(QString::number(pattern.sqlPort())).toInt();
    m_sqlConfig.sqlHost() = settings.composeFromHostPreset(pattern.sqlHost());
    m_sqlConfig.sqlDatabase() = settings.composeFromHostPreset(pattern.sqlDatabase());
    m_sqlConfig.sqlLogin() = settings.composeFromHostPreset(pattern.sqlLogin());
    m_sqlConfig.sqlPassword() = settings.composeFromHostPreset(pattern.sqlPassword());
    m_sqlConfig.setEnabled(pattern.isEnabled());
    m_sqlConfig.setSqlEnabled(pattern.isEnabled());
}

void WebSpaceDescriptor::applyCustomHost(const CustomConnexionSettings &settings)
{
    const FtpSettings &connection = settings.ftpSettings;
    m_hostCode = CustomHostCode;
    m_vfsProtocol = connection.vfsProtocol;
    m_userLogin = connection.login;
    m_ftpLogin = connection.login;
    m_ftpPassword = connection.password.text();
    m_sshKeyFile = connection.sshKeyFile;
    m_indexFileName = DefaultHomePage;
    m_ftpConfig = FtpConfig(connection.port, connection.passiveMode);
    // The scheme is not that of the transport: the server's address is
    // also the key of its synchronisation files.
    m_publicationServerUrl = QStringLiteral("ftp://") + connection.host;
    m_internetAddressRoot = settings.internetAdress();
    m_publicationRootPath = connection.path;

    const SqlSettings &sql = settings.sqlSettings;
    m_sqlConfig.setEnabled(true);
    m_sqlConfig.setSqlEnabled(sql.enabled);
    m_sqlConfig.sqlDriver() = sql.sqlDriver;
    m_sqlConfig.sqlPort() = sql.sqlPort;
    m_sqlConfig.sqlHost() = sql.sqlHost;
    m_sqlConfig.sqlDatabase() = sql.sqlDatabase;
    m_sqlConfig.sqlLogin() = sql.sqlLogin;
    m_sqlConfig.sqlPassword() = sql.sqlPassword.text();
    m_sqlConfig.setCanCreateDatabase(true);
}

bool WebSpaceDescriptor::siteAt(int index, WebSpaceEntry &entry) const
{
    if (index < 0 || index >= m_sites.count())
        return false;
    entry = m_sites.at(index);
    return true;
}

bool WebSpaceDescriptor::hostProviderDefinition(HostProviderDefinition *target) const
{
    HostProviderDefinition found;
    if (!HostConfig::instance().findByCode(m_hostCode, found))
        return false;
    if (target)
        *target = found;
    return true;
}

QString WebSpaceDescriptor::homePageName() const
{
    return m_indexFileName.isEmpty() ? DefaultHomePage : m_indexFileName;
}

QString WebSpaceDescriptor::syncFileName(const QString &key) const
{
    return cleanSyncFileName(m_publicationServerUrl + QLatin1Char('~') + key);
}

QString WebSpaceDescriptor::syncFileNameWithPath(const QString &key) const
{
    return cleanSyncFileName(m_publicationServerUrl + QLatin1Char('~') + m_publicationRootPath
                             + QLatin1Char('~') + key);
}

QString WebSpaceDescriptor::localHomePath(const WebSpaceEntry &entry) const
{
    if (!isLocalPublication())
        return QString();
    // The folder a run writes the site into, as the owner named it: a ".."
    // after a link leads beside the link's target. The address is read by
    // its letters (by the preview server, by a browser), which would take
    // such a ".." elsewhere, so the folder is named as the system reaches
    // it, or will once the run has made it (the run's dialog names it
    // before the first run).
    const QString folder = m_localPath + entry.sitePath();
    const QString real = FileSystemUtil::reachedPath(folder);
    return withSlash(real.isEmpty() ? folder : real) + homePageName();
}

QString WebSpaceDescriptor::localSitePath(int siteNumber) const
{
    if (!isLocalPublication())
        return QString();
    QString path = QStringLiteral("%1/trelmatic%2/%3")
                       .arg(m_localPath, QString::number(siteNumber), homePageName());
    path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}
