#include "model/publication/ftpsettings.h"

#include "core/serialization/xmlmappingcontext.h"

namespace {

// The form of "path" this version writes: a relative folder lies below the
// folder the login starts in, an absolute one is read from the server's root,
// over every transport.
constexpr int CurrentPathForm = 1;

} // namespace

FtpSettings::FtpSettings() = default;

FtpSettings::~FtpSettings() = default;

void FtpSettings::xmlSerialize(XmlMappingContext *ctx)
{
    int protocol = int(vfsProtocol);
    mapInt(ctx, QStringLiteral("vfs_protocol"), &protocol);
    vfsProtocol = TransferProtocol(protocol);
    mapString(ctx, QStringLiteral("host"), &host);
    mapInt(ctx, QStringLiteral("port"), &port);
    mapBool(ctx, QStringLiteral("passive_mode"), &passiveMode);
    mapString(ctx, QStringLiteral("login"), &login);
    // A password read in the plain form, or not read at all, is still
    // written enciphered.
    if (ctx->isWriting())
        password.enableEncryption();
    mapObject(ctx, QStringLiteral("password"), &password);
    mapString(ctx, QStringLiteral("path"), &path);
    // A record without a key file reads and writes as before.
    if (ctx->isReading() || !sshKeyFile.isEmpty())
        mapString(ctx, QStringLiteral("ssh_key_file"), &sshKeyFile);
    int form = CurrentPathForm;
    if (!mapInt(ctx, QStringLiteral("path_form"), &form) && ctx->isReading())
        path = pathInCurrentForm(vfsProtocol, path);
}

QString FtpSettings::pathInCurrentForm(TransferProtocol protocol, const QString &oldPath)
{
    // The settings page wrote every folder with a "/" in front. The
    // program's own FTP client and SFTP read it from the server's root, as
    // now; the libcurl FTP transports ("FTP Optimized", FTPS) read it from
    // the login's folder, which is now the relative form. A lone "/" meant
    // the login's folder, as an empty path does.
    if (oldPath == QLatin1String("/"))
        return QString();
    const bool fromLogin = protocol == TransferProtocol::CurlFtp
                           || protocol == TransferProtocol::ExplicitFtps
                           || protocol == TransferProtocol::ImplicitFtps;
    if (fromLogin && oldPath.startsWith(QLatin1Char('/')))
        return oldPath.mid(1);
    return oldPath;
}
