/*
 * Maps a web space's database account to and from "sql_" keys. Records without "sql_driver" are
 * first searched for an account under the unprefixed keys.
 */
#include "model/publication/sqlsettings.h"

#include "core/serialization/xmlmappingcontext.h"

SqlSettings::SqlSettings() = default;

SqlSettings::~SqlSettings() = default;

void SqlSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("enabled"), &enabled);
    mapInt(ctx, QStringLiteral("sql_driver"), &sqlDriver);

    // Runs before the other "sql_" members are mapped, so that a "sql_" element present in the
    // record still replaces what was taken over.
    if (ctx->isReading() && !hasChildElement(ctx, QStringLiteral("sql_driver")))
        readEarlierKeys(ctx);
    if (ctx->isWriting())
        sqlPassword.enableEncryption();

    mapString(ctx, QStringLiteral("sql_host"), &sqlHost);
    mapInt(ctx, QStringLiteral("sql_port"), &sqlPort);
    mapString(ctx, QStringLiteral("sql_database"), &sqlDatabase);
    mapString(ctx, QStringLiteral("sql_login"), &sqlLogin);
    // A missing element leaves the text as it is, so a password taken over
    // from the earlier keys survives.
    mapObject(ctx, QStringLiteral("sql_password"), &sqlPassword);
}

void SqlSettings::readEarlierKeys(XmlMappingContext *ctx)
{
    QString host;
    QString database;
    QString login;
    int port = 3306;
    EncryptedString password;
    password.setText(QString());
    mapString(ctx, QStringLiteral("host"), &host);
    mapString(ctx, QStringLiteral("database"), &database);
    mapString(ctx, QStringLiteral("login"), &login);
    mapInt(ctx, QStringLiteral("port"), &port);
    if (hasChildElement(ctx, QStringLiteral("password")))
        mapObject(ctx, QStringLiteral("password"), &password);

    // The port does not count: a record with only "port" holds no account, and the members, with
    // driver 1 by default, stay untouched.
    if (host.isEmpty() && database.isEmpty() && login.isEmpty() && password.text().isEmpty())
        return;
    // The earlier keys name no driver; an account found under them is taken as MySQL.
    sqlDriver = 0;
    sqlHost = host;
    sqlPort = port;
    sqlDatabase = database;
    sqlLogin = login;
    sqlPassword.setText(password.text());
}
