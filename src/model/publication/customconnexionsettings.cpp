#include "model/publication/customconnexionsettings.h"

#include "core/foundation/textutils.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/publication/hostconfig.h"

#include <QDir>
#include <QUrl>
#include <QVector>

namespace {

const QString CustomHostCode = QStringLiteral("custom");
const QString CustomPathPlaceholder = QStringLiteral("($custom_path)");
const QString PasswordPlaceholder = QStringLiteral("($password)");
const QString SqlPasswordPlaceholder = QStringLiteral("($sql_password)");

// The program's own client serves plain FTP, libcurl every other protocol.
TransportKind transportOf(TransferProtocol protocol)
{
    return protocol != TransferProtocol::Ftp ? TransportKind::Curl : TransportKind::FtpClient;
}

QString withSlash(const QString &text)
{
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

struct Substitution
{
    QString placeholder;
    QString value;
};

// Every placeholder of text replaced by its value in one pass from left to
// right; what a value brings in is not looked at again.
QString substitute(const QString &text, const QVector<Substitution> &substitutions)
{
    const QString opening = QStringLiteral("($");
    QString result;
    result.reserve(text.size());
    int from = 0;
    while (from < text.size()) {
        const int at = text.indexOf(opening, from);
        if (at < 0) {
            result += text.midRef(from);
            break;
        }
        result += text.midRef(from, at - from);
        const QStringRef rest = text.midRef(at);
        bool replaced = false;
        for (const Substitution &substitution : substitutions) {
            if (rest.startsWith(substitution.placeholder)) {
                result += substitution.value;
                from = at + substitution.placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            result += text.at(at);
            from = at + 1;
        }
    }
    return result;
}

} // namespace

CustomConnexionSettings::CustomConnexionSettings()
{
    const QString mailPlaceholder = QStringLiteral("[mail]");
    emailVariables.append(
        EmailVariable(QStringLiteral("Content-type"), QStringLiteral("text/plain;charset=utf-8")));
    emailVariables.append(EmailVariable(QStringLiteral("From"), mailPlaceholder));
    emailVariables.append(EmailVariable(QStringLiteral("Return-Path"), mailPlaceholder));
}

CustomConnexionSettings::~CustomConnexionSettings() = default;

void CustomConnexionSettings::xmlSerialize(XmlMappingContext *ctx)
{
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
    // A stored record without mail lines has none: the defaults of a fresh
    // record are not kept.
    if (ctx->isReading())
        emailVariables.clear();
    mapObject(ctx, QStringLiteral("email_variables"), &emailVariables);
    mapString(ctx, QStringLiteral("default_email"), &m_defaultEmail);
    mapString(ctx, QStringLiteral("additionnnal_mail_header"), &m_additionalMailHeader);
    mapBool(ctx, QStringLiteral("disable_php_mail_warning"), &m_disablePhpMailWarning);
    mapObject(ctx, QStringLiteral("prestashop"), &shopInstallSettings);

    if (!ctx->isReading())
        return;
    // The older form kept the database account in numbered custom fields;
    // it is read here and never written again.
    QMap<QString, QString> legacy;
    mapStringMap(ctx, QStringLiteral("custom_fields_values"), &legacy);
    if (legacy.isEmpty())
        return;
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

void CustomConnexionSettings::renewDynamicPageId()
{
    m_dynamicPageIdModification = TextUtils::timestampIdOf(this);
}

QList<QPair<QString, QString>> CustomConnexionSettings::emailVariableList() const
{
    QList<QPair<QString, QString>> variables;
    variables.reserve(emailVariables.count());
    for (const EmailVariable &variable : emailVariables)
        variables.append(variable.toPair());
    return variables;
}

void CustomConnexionSettings::setEmailVariableList(const QList<QPair<QString, QString>> &variables)
{
    emailVariables.clear();
    for (const QPair<QString, QString> &variable : variables)
        emailVariables.append(EmailVariable(variable));
}

QString CustomConnexionSettings::siteNumberPlaceholder()
{
    return QStringLiteral("(x)");
}

bool CustomConnexionSettings::hasHostCode() const
{
    return !m_hostCode.isEmpty();
}

bool CustomConnexionSettings::usesHostPreset() const
{
    return hasHostCode() && m_hostCode != CustomHostCode;
}

bool CustomConnexionSettings::usesCustomHost() const
{
    return m_hostCode == CustomHostCode;
}

TransportKind CustomConnexionSettings::vfsProtocol() const
{
    const TransportKind prescribed = protocolForHost(m_hostCode, ftpSettings.vfsProtocol);
    if (prescribed != TransportKind::None)
        return prescribed;
    if (usesHostPreset())
        return TransportKind::None;
    return transportOf(ftpSettings.vfsProtocol);
}

TransportKind CustomConnexionSettings::protocolForHost(const QString &hostCode,
                                                       TransferProtocol connectionProtocol)
{
    HostProviderDefinition definition;
    if (!HostConfig::instance().findByCode(hostCode, definition))
        return TransportKind::None;
    const QString scheme = QUrl(definition.urlRootPublicationServer()).scheme().toLower();
    if (scheme == QLatin1String("ftp"))
        return transportOf(connectionProtocol);
    return hostCode == QLatin1String("apple_dot_mac") ? TransportKind::None
                                                      : TransportKind::LocalFolder;
}

bool CustomConnexionSettings::sameSiteAddress(const CustomConnexionSettings &other) const
{
    return m_internetAdress == other.m_internetAdress
           && m_extendedSitePath == other.m_extendedSitePath
           && m_enabledMultisite == other.m_enabledMultisite;
}

bool CustomConnexionSettings::sameMailAndSqlSettings(const CustomConnexionSettings &other) const
{
    return sqlSettings == other.sqlSettings && emailVariables == other.emailVariables
           && m_disablePhpMailWarning == other.m_disablePhpMailWarning
           && m_useCustomMailFunction == other.m_useCustomMailFunction
           && m_defaultEmail == other.m_defaultEmail
           && m_additionalMailHeader == other.m_additionalMailHeader;
}

QString CustomConnexionSettings::composeFromHostPreset(const QString &pattern) const
{
    return compose(pattern, true);
}

QString CustomConnexionSettings::composeAddressFromHostPreset(const QString &pattern) const
{
    return compose(pattern, false);
}

QString CustomConnexionSettings::compose(const QString &pattern, bool withPasswords) const
{
    if (usesHostPreset()) {
        HostProviderDefinition definition;
        if (!HostConfig::instance().findByCode(m_hostCode, definition))
            return QString();
    }

    const QString &login = ftpSettings.login;
    const int lastAt = login.lastIndexOf(QLatin1Char('@'));
    const QString shortLogin = lastAt > 0 ? login.left(lastAt) : login;
    QString loginWithDots = login;
    loginWithDots.replace(QLatin1Char('@'), QLatin1Char('.'));

    // A password placeholder left out of the table stays in the text.
    QVector<Substitution> substitutions = {
        {QStringLiteral("($login)"), login},
        {CustomPathPlaceholder, m_internetAdress},
        {QStringLiteral("($login_replacing_arroba_by_dot)"), loginWithDots},
        {QStringLiteral("($sql_driver)"), QString::number(sqlSettings.sqlDriver)},
        {QStringLiteral("($sql_port)"), QString::number(sqlSettings.sqlPort)},
        {QStringLiteral("($sql_host)"), sqlSettings.sqlHost},
        {QStringLiteral("($sql_database)"), sqlSettings.sqlDatabase},
        {QStringLiteral("($sql_login)"), sqlSettings.sqlLogin},
        {QStringLiteral("($short_login)"), shortLogin},
    };
    if (withPasswords) {
        substitutions.append({PasswordPlaceholder, ftpSettings.password.text()});
        substitutions.append({SqlPasswordPlaceholder, sqlSettings.sqlPassword.text()});
    }
    return substitute(pattern, substitutions);
}

QString CustomConnexionSettings::publicUrl(int siteIndex, bool multisite) const
{
    if (!hasHostCode())
        return QString();

    QString text = m_internetAdress;
    if (usesHostPreset()) {
        // The provider's root, with the part the user typed in place of its
        // marker. A code missing from the catalogue gives an empty root.
        HostProviderDefinition definition;
        HostConfig::instance().findByCode(m_hostCode, definition);
        const QString root = definition.urlRootInternetAdress();
        const int marker = root.indexOf(CustomPathPlaceholder);
        if (marker < 0) {
            text = root;
        } else {
            if (m_internetAdress.isEmpty())
                return QString();
            text = root.left(marker) + m_internetAdress
                   + root.mid(marker + CustomPathPlaceholder.size());
        }
    }

    if (m_typePublication == 1)
        text = QDir::cleanPath(m_localPath);
    text = withSlash(text);
    if (multisite && m_enabledMultisite)
        text = withSlash(text + m_extendedSitePath);

    text = composeAddressFromHostPreset(text);

    const QString siteNumber = siteNumberPlaceholder();
    if (siteIndex >= 0 && text.contains(siteNumber))
        text.replace(siteNumber, QString::number(siteIndex + 1));
    else
        text.remove(siteNumber);
    return text;
}

QString CustomConnexionSettings::resolvePublicationPath(int siteNumber, bool extended) const
{
    QString path;
    if (usesHostPreset()) {
        HostProviderDefinition preset;
        if (HostConfig::instance().findByCode(m_hostCode, preset))
            path = composeFromHostPreset(preset.urlRootPublicationPath());
    } else {
        path = ftpSettings.path;
    }
    if (extended && m_enabledMultisite && !m_extendedSitePath.isEmpty()) {
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += m_extendedSitePath;
    }
    path.replace(siteNumberPlaceholder(),
                 siteNumber >= 0 ? QString::number(siteNumber + 1) : QString());
    return path;
}
