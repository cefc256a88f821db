#include "model/publication/hostproviderdefinition.h"

#include <QStringList>

namespace {

// The entries of a ";"-separated list. An empty entry would match every
// text, so a list ending with ";" would refuse everything: empty entries
// are no entries.
QStringList listEntries(const QString &list)
{
    return list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

HostProviderDefinition::HostProviderDefinition() = default;

HostProviderDefinition::HostProviderDefinition(const HostProviderDefinition &other) = default;

HostProviderDefinition &
HostProviderDefinition::operator=(const HostProviderDefinition &other) = default;

HostProviderDefinition::~HostProviderDefinition() = default;

void HostProviderDefinition::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("enabled"), &m_enabled);
    mapString(ctx, QStringLiteral("code"), &m_code);
    mapString(ctx, QStringLiteral("code_category"), &m_codeCategory);
    mapString(ctx, QStringLiteral("display_name"), &m_displayName);
    mapBool(ctx, QStringLiteral("host_support_media_streaming"), &m_supportsMediaStreaming);
    mapBool(ctx, QStringLiteral("arroba_is_forbidden_in_ftp_login"),
            &m_arrobaForbiddenInFtpLogin);
    mapString(ctx, QStringLiteral("ftp_login_composition"), &m_ftpLoginComposition);
    mapString(ctx, QStringLiteral("ftp_password_composition"), &m_ftpPasswordComposition);
    mapBool(ctx, QStringLiteral("enabled_enter_password"), &m_enterPasswordEnabled);
    mapBool(ctx, QStringLiteral("ftp_passive_mode"), &m_ftpPassiveMode);
    mapString(ctx, QStringLiteral("url_root_publication_server"), &m_urlRootPublicationServer);
    mapString(ctx, QStringLiteral("url_root_publication_path"), &m_urlRootPublicationPath);
    mapString(ctx, QStringLiteral("url_root_internet_adress"), &m_urlRootInternetAdress);
    mapString(ctx, QStringLiteral("forbidden_adress_pattern"), &m_forbiddenAdressPattern);
    mapBool(ctx, QStringLiteral("has_activation"), &m_hasActivation);
    mapInt(ctx, QStringLiteral("delay_activation"), &m_delayActivation);
    mapObject(ctx, QStringLiteral("custom_fields"), &m_customFields);
    mapString(ctx, QStringLiteral("custom_path_validation"), &m_customPathValidation);
    mapString(ctx, QStringLiteral("forbidden_login_suffixe"), &m_forbiddenLoginSuffixe);
    mapString(ctx, QStringLiteral("identifier_validation"), &m_identifierValidation);
    mapString(ctx, QStringLiteral("sample_identifier"), &m_sampleIdentifier);
    mapString(ctx, QStringLiteral("web_site_root_filename"), &m_webSiteRootFilename);
    mapObject(ctx, QStringLiteral("dynamic_page_config"), &m_dynamicPageConfig);
    mapBool(ctx, QStringLiteral("has_online_help"), &m_hasOnlineHelp);
    mapObject(ctx, QStringLiteral("constraints"), &m_constraints);
}

QString HostProviderDefinition::ftpLoginComposition() const
{
    return m_ftpLoginComposition.isEmpty() ? QStringLiteral("($login)") : m_ftpLoginComposition;
}

QString HostProviderDefinition::ftpPasswordComposition() const
{
    return m_ftpPasswordComposition.isEmpty() ? QStringLiteral("($password)")
                                              : m_ftpPasswordComposition;
}

QString HostProviderDefinition::customPathValidation() const
{
    return m_customPathValidation.isEmpty() ? QStringLiteral("[A-Z|a-z|0-9|\\-|.]+")
                                            : m_customPathValidation;
}

QString HostProviderDefinition::webSiteRootFilename() const
{
    return m_webSiteRootFilename.isEmpty() ? QStringLiteral("index.html")
                                           : m_webSiteRootFilename;
}

bool HostProviderDefinition::usesCustomPath() const
{
    return m_urlRootInternetAdress.contains(QLatin1String("($custom_path)"));
}

QString HostProviderDefinition::forbiddenLoginSuffixFound(const QString &login) const
{
    const QString text = login.trimmed().toLower();
    for (const QString &suffix : listEntries(m_forbiddenLoginSuffixe)) {
        if (text.endsWith(suffix, Qt::CaseSensitive))
            return suffix;
    }
    return QString();
}

QString HostProviderDefinition::forbiddenAddressTextFound(const QString &typedPart) const
{
    const QString text = typedPart.trimmed().toLower();
    for (const QString &forbidden : listEntries(m_forbiddenAdressPattern)) {
        if (text.contains(forbidden, Qt::CaseSensitive))
            return forbidden;
    }
    return QString();
}

HostCustomField HostProviderDefinition::customField(const QString &key, bool *found) const
{
    if (found)
        *found = false;
    for (const HostCustomField &field : m_customFields) {
        if (field.key() == key) {
            if (found)
                *found = true;
            return field;
        }
    }
    return HostCustomField();
}

bool HostProviderDefinition::hasCustomField(const QString &key) const
{
    bool found = false;
    customField(key, &found);
    return found;
}
