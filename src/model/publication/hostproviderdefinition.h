#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/publication/hostcustomfield.h"
#include "model/resources/sqlconfig.h"
#include "model/resources/typedpropertylist.h"

#include <QString>

// One hosting-provider preset of the installation's catalogue: how a web
// space that publishes to that provider composes its logins, server, folders
// and addresses out of what the user typed. Read-only data, copied by value.
class HostProviderDefinition : public XmlMapping
{
public:
    HostProviderDefinition();
    HostProviderDefinition(const HostProviderDefinition &other);
    HostProviderDefinition &operator=(const HostProviderDefinition &other);
    ~HostProviderDefinition() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    bool isEnabled() const { return m_enabled; }
    QString code() const { return m_code; }
    QString codeCategory() const { return m_codeCategory; }
    QString displayName() const { return m_displayName; }
    bool supportsMediaStreaming() const { return m_supportsMediaStreaming; }
    bool isArrobaForbiddenInFtpLogin() const { return m_arrobaForbiddenInFtpLogin; }
    // The patterns below fall back to their defaults while the member is
    // empty; the member itself stays empty.
    QString ftpLoginComposition() const;
    QString ftpPasswordComposition() const;
    bool isEnterPasswordEnabled() const { return m_enterPasswordEnabled; }
    bool ftpPassiveMode() const { return m_ftpPassiveMode; }
    QString urlRootPublicationServer() const { return m_urlRootPublicationServer; }
    QString urlRootPublicationPath() const { return m_urlRootPublicationPath; }
    QString urlRootInternetAdress() const { return m_urlRootInternetAdress; }
    QString forbiddenAdressPattern() const { return m_forbiddenAdressPattern; }
    bool hasActivation() const { return m_hasActivation; }
    int delayActivation() const { return m_delayActivation; }
    QString customPathValidation() const;
    QString forbiddenLoginSuffixe() const { return m_forbiddenLoginSuffixe; }
    QString identifierValidation() const { return m_identifierValidation; }
    QString sampleIdentifier() const { return m_sampleIdentifier; }
    QString webSiteRootFilename() const;
    const SqlConfig &dynamicPageConfig() const { return m_dynamicPageConfig; }
    bool hasOnlineHelp() const { return m_hasOnlineHelp; }
    const TypedPropertyList &constraints() const { return m_constraints; }
    // Every preset is reached on the standard FTP port.
    int ftpPort() const { return 21; }

    // Whether the user types part of the public address.
    bool usesCustomPath() const;

    // The first entry of "forbidden_login_suffixe" that login (blanks
    // around it removed, in lower case) ends with; empty when none does.
    QString forbiddenLoginSuffixFound(const QString &login) const;
    // The first entry of "forbidden_adress_pattern" that the typed part of
    // the address (blanks around it removed, in lower case) contains; empty
    // when none does.
    QString forbiddenAddressTextFound(const QString &typedPart) const;

    // The fields the user may fill for this provider, found by exact key.
    int customFieldCount() const { return m_customFields.count(); }
    QVector<HostCustomField> customFields() const { return m_customFields; }
    HostCustomField customField(const QString &key, bool *found = nullptr) const;
    bool hasCustomField(const QString &key) const;

private:
    bool m_enabled = false;
    QString m_code;
    QString m_codeCategory;
    QString m_displayName;
    bool m_supportsMediaStreaming = true;
    bool m_arrobaForbiddenInFtpLogin = false;
    QString m_ftpLoginComposition;
    QString m_ftpPasswordComposition;
    bool m_enterPasswordEnabled = true;
    bool m_ftpPassiveMode = false;
    QString m_urlRootPublicationServer;
    QString m_urlRootPublicationPath;
    QString m_urlRootInternetAdress;
    QString m_forbiddenAdressPattern;
    bool m_hasActivation = false;
    int m_delayActivation = 0;
    XmlMappingVector<HostCustomField> m_customFields;
    QString m_customPathValidation;
    QString m_forbiddenLoginSuffixe;
    QString m_identifierValidation;
    QString m_sampleIdentifier;
    QString m_webSiteRootFilename;
    SqlConfig m_dynamicPageConfig;
    bool m_hasOnlineHelp = false;
    TypedPropertyList m_constraints;
};
