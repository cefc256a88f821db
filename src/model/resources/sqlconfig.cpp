#include "model/resources/sqlconfig.h"

#include "core/serialization/encryptedstring.h"
#include "core/serialization/xmlmappingcontext.h"

SqlConfig::SqlConfig() = default;

SqlConfig::~SqlConfig() = default;

void SqlConfig::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("enabled"), &m_enabled);
    mapBool(ctx, QStringLiteral("sql_enabled"), &m_sqlEnabled);
    mapInt(ctx, QStringLiteral("sql_driver"), &m_sqlDriver);
    mapString(ctx, QStringLiteral("sql_login"), &m_sqlLogin);

    // Written in the enciphered form whatever form it was read in; a plain
    // stored value (a preset's pattern, for instance) is read as it stands.
    EncryptedString password;
    password.setText(m_sqlPassword);
    password.enableEncryption();
    mapObject(ctx, QStringLiteral("sql_password"), &password);
    if (ctx->isReading())
        m_sqlPassword = password.text();

    mapString(ctx, QStringLiteral("sql_host"), &m_sqlHost);
    mapString(ctx, QStringLiteral("sql_database"), &m_sqlDatabase);
    mapBool(ctx, QStringLiteral("sql_can_create_database"), &m_canCreateDatabase);
}
