/*
 * Holds how a site is published: the host, the FTP and SQL accounts and the mail options. One
 * mapping routine both reads and writes them as XML, and after a read it also takes over database
 * accounts stored in the older form. The host code then steers the rest: it decides which
 * transport code applies and whether a host pattern can be filled with the stored accounts.
 */
#include "publishing/customconnexionsettings.h"

#include "core/xmlmappingcontext.h"
#include "publishing/hostconfig.h"

#include <QUrl>

namespace {
const QString CustomHostCode = QStringLiteral("custom");
}

CustomConnexionSettings::CustomConnexionSettings()
{
    // Stored as literal text in both sender variables; nothing is substituted here.
    const QString mailPlaceholder = QStringLiteral("[mail]");
    emailVariables.append(
        EmailVariable(QStringLiteral("Content-type"), QStringLiteral("text/plain;charset=utf-8")));
    emailVariables.append(EmailVariable(QStringLiteral("From"), mailPlaceholder));
    emailVariables.append(EmailVariable(QStringLiteral("Return-Path"), mailPlaceholder));
}

CustomConnexionSettings::~CustomConnexionSettings() = default;

void CustomConnexionSettings::xmlSerialize(XmlMappingContext *ctx)
{
    // The keys are the stored names, odd spellings included: changing one would lose that value
    // from settings already saved.
    mapString(ctx, QStringLiteral("dynamic_page_id_modification"), &m_dynamicPageIdModification);
    mapString(ctx, QStringLiteral("host_code"), &m_hostCode);
    mapString(ctx, QStringLiteral("extended_site_path"), &m_extendedSitePath);
    mapInt(ctx, QStringLiteral("nb_sites"), &m_nbSites);
    mapBool(ctx, QStringLiteral("enabled_multisite"), &m_enabledMultisite);
    mapInt(ctx, QStringLiteral("type_publication"), &m_typePublication);
    mapString(ctx, QStringLiteral("local_path"), &m_localPath);
    mapObject(ctx, QStringLiteral("ftp_settings"), &ftpSettings);
    mapString(ctx, QStringLiteral("internet_adress"), &m_internetAdress);
    mapObject(ctx, QStringLiteral("sql_settings"), &sqlSettings);
    mapBool(ctx, QStringLiteral("use_custom_mail_function"), &m_useCustomMailFunction);
    mapObject(ctx, QStringLiteral("email_variables"), &emailVariables);
    mapString(ctx, QStringLiteral("default_email"), &m_defaultEmail);
    mapString(ctx, QStringLiteral("additionnnal_mail_header"), &m_additionalMailHeader);
    mapBool(ctx, QStringLiteral("disable_php_mail_warning"), &m_disablePhpMailWarning);

    if (!ctx->isReading())
        return;
    // The older form kept the database account in numbered custom fields;
    // it is read here and never written again.
    QMap<QString, QString> legacy;
    // Runs after sql_settings is mapped, so a non-empty legacy value replaces the one just read.
    mapStringMap(ctx, QStringLiteral("custom_fields_values"), &legacy);
    if (legacy.isEmpty())
        return;
    // The numbering depends on the host: here custom_sql_0 is the database name, while for the
    // other hosts it is the SQL server and the database comes as custom_sql_3.
    if (m_hostCode == QLatin1String("wanadoo")) {
        importLegacySqlField(legacy, QStringLiteral("sql_database"), 0);
        return;
    }
    importLegacySqlField(legacy, QStringLiteral("sql_host"), 0);
    importLegacySqlField(legacy, QStringLiteral("sql_login"), 1);
    importLegacySqlField(legacy, QStringLiteral("sql_password"), 2);
    importLegacySqlField(legacy, QStringLiteral("sql_database"), 3);
}

void CustomConnexionSettings::importLegacySqlField(const QMap<QString, QString> &values,
                                                   const QString &field, int entry)
{
    // Entry 2 reads "custom_sql_2". A missing entry comes back empty, like a blank one, and leaves
    // the current setting untouched.
    const QString value = values.value(QStringLiteral("custom_sql_") + QString::number(entry));
    if (value.isEmpty())
        return;
    if (field == QLatin1String("sql_host"))
        sqlSettings.sqlHost = value;
    else if (field == QLatin1String("sql_database"))
        sqlSettings.sqlDatabase = value;
    else if (field == QLatin1String("sql_login"))
        sqlSettings.sqlLogin = value;
    else if (field == QLatin1String("sql_password"))
        sqlSettings.sqlPassword.setText(value);
}

QString CustomConnexionSettings::siteNumberPlaceholder()
{
    return QStringLiteral("(x)");
}

bool CustomConnexionSettings::hasHostCode() const
{
    return !m_hostCode.isEmpty();
}

// True for "wanadoo", false for "custom" and for an empty code.
bool CustomConnexionSettings::usesHostPreset() const
{
    return hasHostCode() && m_hostCode != CustomHostCode;
}

bool CustomConnexionSettings::usesCustomHost() const
{
    return m_hostCode == CustomHostCode;
}

// The host's own definition decides first. Without an answer from it, a preset gets -1, while a
// custom or empty host code falls back to the FTP settings: 3 when they name a protocol, 2 when
// theirs is -1.
int CustomConnexionSettings::vfsProtocol() const
{
    const int prescribed = protocolForHost(m_hostCode, ftpSettings.vfsProtocol);
    if (prescribed != -1)
        return prescribed;
    if (usesHostPreset())
        return -1;
    return ftpSettings.vfsProtocol != -1 ? 3 : 2;
}

int CustomConnexionSettings::protocolForHost(const QString &hostCode, int connectionProtocol)
{
    HostProviderDefinition definition;
    if (!HostConfig::instance().findByCode(hostCode, definition))
        return -1;
    const QString scheme = QUrl(definition.urlRootPublicationServer()).scheme().toLower();
    if (scheme == QLatin1String("ftp"))
        return connectionProtocol != -1 ? 3 : 2;
    return hostCode == QLatin1String("apple_dot_mac") ? -1 : 0;
}

QString CustomConnexionSettings::composeFromHostPreset(const QString &pattern) const
{
    const QString &login = ftpSettings.login;
    const int lastAt = login.lastIndexOf(QLatin1Char('@'));
    const QString shortLogin = lastAt > 0 ? login.left(lastAt) : login;
    QString loginWithDots = login;
    loginWithDots.replace(QLatin1Char('@'), QLatin1Char('.'));

    QString text = pattern;
    // The closing parenthesis is part of the match, so this leaves
    // "($login_replacing_arroba_by_dot)" alone for its own replacement.
    text.replace(QLatin1String("($login)"), login);
    text.replace(QLatin1String("($custom_path)"), m_internetAdress);
    text.replace(QLatin1String("($password)"), ftpSettings.password.text());
    text.replace(QLatin1String("($login_replacing_arroba_by_dot)"), loginWithDots);

    // The definition is looked up only to prove that the preset exists: an unknown one yields a
    // null string, not a half-filled pattern.
    if (usesHostPreset()) {
        HostProviderDefinition definition;
        if (!HostConfig::instance().findByCode(m_hostCode, definition))
            return QString();
    }

    text.replace(QLatin1String("($sql_driver)"), QString::number(sqlSettings.sqlDriver));
    text.replace(QLatin1String("($sql_port)"), QString::number(sqlSettings.sqlPort));
    text.replace(QLatin1String("($sql_host)"), sqlSettings.sqlHost);
    text.replace(QLatin1String("($sql_database)"), sqlSettings.sqlDatabase);
    text.replace(QLatin1String("($sql_login)"), sqlSettings.sqlLogin);
    text.replace(QLatin1String("($sql_password)"), sqlSettings.sqlPassword.text());
    text.replace(QLatin1String("($short_login)"), shortLogin);
    return text;
}
