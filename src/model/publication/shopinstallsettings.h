#pragma once

#include "core/serialization/encryptedstring.h"
#include "core/serialization/xmlmapping.h"

#include <QString>

// What the shop installer needs to install or adopt a shop on the web
// space: table settings, the shop's name and activity, the administrator's
// identity and password, locale and a version text. Stored under its
// owner's key; the members are read and set directly.
class ShopInstallSettings : public XmlMapping
{
public:
    ShopInstallSettings();
    ~ShopInstallSettings() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString dbEngine = QStringLiteral("InnoDB");
    QString dbTablePrefix;
    QString shopName;
    QString shopActivity;
    QString firstName;
    QString lastName;
    EncryptedString adminPassword;
    QString languageCode;
    QString countryCode;
    QString timezoneCode;
    QString email;
    QString currentVersion;
};
