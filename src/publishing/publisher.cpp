#include "publishing/publisher.h"

#include "app/usersettings.h"
#include "model/webspacedescriptor.h"
#include "publishing/customconnexionsettings.h"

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

VFSConnectionInfo Publisher::connectionInfoFromSite(const WebSpaceDescriptor &descriptor)
{
    VFSConnectionInfo info{QString(), QString()};
    switch (descriptor.connectionKind()) {
    case 0:
        info.setPath(descriptor.internetAddressRoot());
        break;
    case 2:
    case 3: {
        QString address = descriptor.publicationServerUrl();
        if (descriptor.connectionKind() == 3)
            address = libcurlServerAddress(address);
        info.setProtocol(descriptor.vfsProtocol());
        info.setLogin(descriptor.ftpLogin());
        info.setPassword(descriptor.ftpPassword());
        info.setHost(address, static_cast<quint16>(descriptor.ftpConfig().port()));
        info.setPath(descriptor.publicationRootPath());
        info.setPassiveMode(descriptor.ftpConfig().isPassive());
        break;
    }
    default:
        break;
    }
    if (info.path.isEmpty())
        info.setPath(QStringLiteral("/"));
    return info;
}

VFSConnectionInfo Publisher::connectionInfoFromSettings(const CustomConnexionSettings &settings,
                                                        const QString &name)
{
    WebSpaceDescriptor descriptor;
    if (!descriptor.load(name, settings)) {
        qWarning("can't read customsettings");
        return VFSConnectionInfo(QString(), QString());
    }
    VFSConnectionInfo info = connectionInfoFromSite(descriptor);
    // Without a web space there is no record of its servers' keys: SFTP is
    // then refused rather than trusting a file shared with others.
    if (!name.isEmpty())
        info.setKnownHostsFile(UserSettings::folderPath(name) + QStringLiteral("known_hosts"));
    return info;
}
