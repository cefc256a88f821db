#include "model/publication/ftpsettings.h"

#include "core/serialization/xmlmappingcontext.h"

FtpSettings::FtpSettings() = default;

FtpSettings::~FtpSettings() = default;

void FtpSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("vfs_protocol"), &vfsProtocol);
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
}
