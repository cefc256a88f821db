#include "publishing/vfs/vfsconnectioninfo.h"

VFSConnectionInfo::VFSConnectionInfo(const QString &accountName, const QString &secret)
    : login(accountName)
    , password(secret)
{
}

void VFSConnectionInfo::setHost(const QString &hostName, quint16 portNumber)
{
    QString name = hostName;
    name.remove(QStringLiteral("ftp:"), Qt::CaseSensitive);
    // The slashes after the scheme, two or one as typed ("ftp:/myhost"),
    // lead to the server's name, not to a folder.
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    name.remove(QStringLiteral("//"));
    // What follows the server name is a folder, never part of the host.
    const int slash = name.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        name.truncate(slash);
    host = name;
    port = portNumber;
}

quint16 VFSConnectionInfo::defaultPort(TransferProtocol protocol)
{
    switch (protocol) {
    case TransferProtocol::ImplicitFtps:
        return 990;
    case TransferProtocol::Sftp:
        return 22;
    default:
        return 21;
    }
}

bool VFSConnectionInfo::operator==(const VFSConnectionInfo &other) const
{
    return protocol == other.protocol && login == other.login && password == other.password
           && host == other.host && port == other.port && path == other.path
           && passiveMode == other.passiveMode && knownHostsFile == other.knownHostsFile
           && acceptedCertificatesFile == other.acceptedCertificatesFile
           && sshKeyFile == other.sshKeyFile
           && greetingLookMilliseconds == other.greetingLookMilliseconds && use == other.use;
}
