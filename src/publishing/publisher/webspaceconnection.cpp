#include "publishing/publisher/webspaceconnection.h"

#include "model/publication/customconnexionsettings.h"
#include "model/publication/transferprotocol.h"
#include "model/publication/transportkind.h"
#include "model/resources/webspacedescriptor.h"
#include "model/settings/usersettings.h"

#include <QtGlobal>

namespace {

const QString SchemeSeparator = QStringLiteral("://");

// The server name of a libcurl transport's address, whatever scheme the
// user wrote before it: "ftp://h", "sftp://h" and "ftp://sftp://h" all give
// "h". A folder after the name is left to VFSConnectionInfo::setHost.
QString libcurlServerAddress(QString address)
{
    const QString ftpScheme = QStringLiteral("ftp://");
    const int ftp = address.indexOf(ftpScheme);
    if (ftp >= 0)
        address = address.mid(ftp + ftpScheme.size());
    // A custom host is stored as "ftp://" followed by what the user typed,
    // which may carry a scheme of its own.
    const int scheme = address.indexOf(SchemeSeparator);
    if (scheme >= 0)
        address = address.mid(scheme + SchemeSeparator.size());
    return address;
}

} // namespace

VFSConnectionInfo WebSpaceConnection::connectionInfoFromSite(const WebSpaceDescriptor &descriptor)
{
    VFSConnectionInfo info{QString(), QString()};
    switch (descriptor.connectionKind()) {
    case TransportKind::LocalFolder:
        info.setPath(descriptor.internetAddressRoot());
        break;
    case TransportKind::FtpClient:
    case TransportKind::Curl: {
        QString address = descriptor.publicationServerUrl();
        if (descriptor.connectionKind() == TransportKind::Curl)
            address = libcurlServerAddress(address);
        info.setProtocol(descriptor.vfsProtocol());
        info.setLogin(descriptor.ftpLogin());
        info.setPassword(descriptor.ftpPassword());
        info.setHost(address, static_cast<quint16>(descriptor.ftpConfig().port()));
        info.setPath(descriptor.publicationRootPath());
        info.setPassiveMode(descriptor.ftpConfig().isPassive());
        if (descriptor.vfsProtocol() == TransferProtocol::Sftp)
            info.setSshKeyFile(descriptor.sshKeyFile());
        break;
    }
    default:
        break;
    }
    if (info.path.isEmpty())
        info.setPath(QStringLiteral("/"));
    return info;
}

VFSConnectionInfo WebSpaceConnection::connectionInfoFromSettings(
    const CustomConnexionSettings &settings, const QString &name)
{
    WebSpaceDescriptor descriptor;
    if (!descriptor.load(name, settings)) {
        qWarning("can't read customsettings");
        return VFSConnectionInfo(QString(), QString());
    }
    VFSConnectionInfo info = connectionInfoFromSite(descriptor);
    // Without a web space there is no record of its servers' keys: SFTP is
    // then refused rather than trusting a file shared with others.
    info.setKnownHostsFile(knownHostsFile(name));
    info.setAcceptedCertificatesFile(acceptedCertificatesFile(name));
    return info;
}

QString WebSpaceConnection::knownHostsFile(const QString &webSpaceName)
{
    if (webSpaceName.isEmpty())
        return QString();
    return UserSettings::folderPath(webSpaceName) + QStringLiteral("known_hosts");
}

QString WebSpaceConnection::acceptedCertificatesFile(const QString &webSpaceName)
{
    if (webSpaceName.isEmpty())
        return QString();
    return UserSettings::folderPath(webSpaceName) + QStringLiteral("accepted_certificates");
}
