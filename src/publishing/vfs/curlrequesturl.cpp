#include "publishing/vfs/curlrequesturl.h"

#include "publishing/vfs/curlremotepath.h"

QUrl CurlRequestUrl::of(const VFSConnectionInfo &info, const QString &path)
{
    QUrl url;
    switch (info.protocol) {
    case TransferProtocol::CurlFtp:
    case TransferProtocol::ExplicitFtps:
        url.setScheme(QStringLiteral("ftp"));
        break;
    case TransferProtocol::ImplicitFtps:
        url.setScheme(QStringLiteral("ftps"));
        break;
    case TransferProtocol::Sftp:
        url.setScheme(QStringLiteral("sftp"));
        break;
    default:
        break;
    }
    url.setHost(info.host);
    // No port given: the scheme's own.
    if (info.port != 0)
        url.setPort(info.port);
    // Decoded mode: a "%" in a password or a file name is a character, not an escape.
    url.setUserName(info.login, QUrl::DecodedMode);
    url.setPassword(info.password, QUrl::DecodedMode);

    // The library reads an FTP path after the first "/" from the login's
    // folder, and one starting with a second "/" from the root; an SFTP path
    // from the root, and one starting with "/~/" from the login's folder.
    QString urlPath = path;
    while (urlPath.contains(QLatin1String("//")))
        urlPath.replace(QLatin1String("//"), QLatin1String("/"));
    urlPath = CurlRemotePath::belowLogin(urlPath);
    const bool absolute = urlPath.startsWith(QLatin1Char('/'));
    if (info.protocol == TransferProtocol::Sftp)
        urlPath.prepend(absolute ? QString() : QStringLiteral("/~/"));
    else
        urlPath.prepend(QLatin1Char('/'));
    url.setPath(urlPath, QUrl::DecodedMode);
    return url;
}
