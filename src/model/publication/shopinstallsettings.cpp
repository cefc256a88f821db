/*
 * Maps the shop installer's settings to and from XML, with one routine for both directions: the
 * context decides whether a call reads or writes its member.
 */
#include "model/publication/shopinstallsettings.h"

#include "core/serialization/xmlmappingcontext.h"

ShopInstallSettings::ShopInstallSettings() = default;

ShopInstallSettings::~ShopInstallSettings() = default;

void ShopInstallSettings::xmlSerialize(XmlMappingContext *ctx)
{
    // A password read in the plain form is still written enciphered.
    if (ctx->isWriting())
        adminPassword.enableEncryption();
    // These keys are the stored format, so a renamed key no longer matches the element in files
    // already written.
    mapString(ctx, QStringLiteral("db_engine"), &dbEngine);
    mapString(ctx, QStringLiteral("db_table_prefix"), &dbTablePrefix);
    mapString(ctx, QStringLiteral("shop_name"), &shopName);
    mapString(ctx, QStringLiteral("shop_activity"), &shopActivity);
    mapString(ctx, QStringLiteral("first_name"), &firstName);
    mapString(ctx, QStringLiteral("last_name"), &lastName);
    // Mapped as an object because the password has a form of its own; encryption has to be
    // switched on before this call writes it.
    mapObject(ctx, QStringLiteral("admin_password"), &adminPassword);
    mapString(ctx, QStringLiteral("language_code"), &languageCode);
    mapString(ctx, QStringLiteral("country_code"), &countryCode);
    mapString(ctx, QStringLiteral("timezone_code"), &timezoneCode);
    mapString(ctx, QStringLiteral("email"), &email);
    mapString(ctx, QStringLiteral("current_version"), &currentVersion);
}
