/*
 * Finds the installer's files and archives, orders versions, reads the version a packaged module
 * declares and words the auto-test results. The functions are static and share one piece of state
 * of their own, the installer folder, so changing it redirects the package list, the version
 * lookup and the XML addresses together. Versions are compared number by number through
 * compareVersions(), which also decides the order of the supported versions and so which one is
 * the highest.
 */
#include "shop/installer/prestashopresources.h"

#include "model/settings/applicationsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QVector>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <algorithm>

namespace {

// Handed out by reference so that setInstallerPath() can assign to it; the static is created on
// the first call, whichever function makes it.
QString &installerFolder()
{
    static QString folder = QStringLiteral(":/prestashop/installer");
    return folder;
}

// Turns "1.6.10" into 1, 6, 10; toInt() gives 0 for a part that is no number, so "1.6.x" becomes
// 1, 6, 0.
QVector<int> versionParts(const QString &version)
{
    QVector<int> parts;
    const QStringList texts = version.split(QLatin1Char('.'));
    parts.reserve(texts.size());
    for (const QString &text : texts)
        parts.append(text.toInt());
    return parts;
}

// Lines of one group of auto-test results, in key order.
QStringList reportGroup(const QVariantMap &group, PrestaShopResources::TestFilters filters,
                        bool everything, const char *line)
{
    QStringList lines;
    for (auto it = group.constBegin(); it != group.constEnd(); ++it) {
        const QString status = it.value().toString();
        // Any status other than "ok", an empty one included, counts as failed; the letter case
        // doesn't matter.
        const bool passed = status.toLower() == QLatin1String("ok");
        // The group flags alone select no line: a filter also needs PassedTests or FailedTests,
        // unless all four flags are set.
        if (everything || (passed && filters.testFlag(PrestaShopResources::PassedTests))
            || (!passed && filters.testFlag(PrestaShopResources::FailedTests))) {
            // The pattern takes the message as %1, the status as %2 and the key as %3, so a passed
            // "gd" reads "Required (ok - gd): Enable the GD library on your server" when
            // untranslated.
            lines << QCoreApplication::translate("PublicationSettingsPrestaShop", line)
                         .arg(PrestaShopResources::autoTestsTranslationsValue(it.key()), status,
                              it.key());
        }
    }
    return lines;
}

} // namespace

QString PrestaShopResources::installerPath(bool asUrl)
{
    const QString &folder = installerFolder();
    if (!asUrl)
        return folder;
    if (folder.startsWith(QLatin1Char(':')))
        return QStringLiteral("%1://%2").arg(QStringLiteral("qrc"), folder.mid(1));
    return QUrl::fromLocalFile(folder).toString();
}

void PrestaShopResources::setInstallerPath(const QString &path)
{
    installerFolder() = path;
}

QString PrestaShopResources::installerXmlPath(const QString &fileName)
{
    return QStringLiteral("%1/data/xml/%2").arg(installerPath(true), fileName);
}

QString PrestaShopResources::localPrestaShopArchivePath()
{
    const QString path = ApplicationSettings::instance().internalFolder();
    // mkpath() creates missing parent folders too; the empty result on failure is what
    // localPrestaShopArchive() checks for.
    if (!QFileInfo::exists(path) && !QDir().mkpath(path)) {
        qWarning("%s: Can't create path '%s'", "QString PrestaShopResources::localPrestaShopArchivePath()",
                 path.toLocal8Bit().constData());
        return QString();
    }
    return path;
}

QFileInfo PrestaShopResources::localPrestaShopArchive(const QString &version)
{
    const QString path = localPrestaShopArchivePath();
    if (path.isEmpty())
        return QFileInfo();
    // QDir::Time puts the latest modified file first, so a pattern such as "1.6.*" gives the
    // newest file, not the highest version.
    const QFileInfoList archives =
        QDir(path).entryInfoList({QStringLiteral("prestashop_%1.zip").arg(version)}, QDir::Files,
                                 QDir::Time);
    return archives.isEmpty() ? QFileInfo() : archives.first();
}

QString PrestaShopResources::prestaShopDownloadUrl(const QString &version)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(ApplicationSettings::instance().prestaShopDownloadHost());
    url.setPath(QStringLiteral("/download/old/prestashop_%1.zip").arg(version));
    return url.toString();
}

QString PrestaShopResources::archiveFileName(const QUrl &url)
{
    // Section -1 is the text after the last slash: "/download/old/prestashop_1.6.zip" gives
    // "prestashop_1.6.zip".
    return url.toString().section(QLatin1Char('/'), -1);
}

QString PrestaShopResources::remoteInstallerFolder()
{
    // Empty, as the installer goes into the target folder itself.
    return QString();
}

QString PrestaShopResources::autoTestsFolder()
{
    return QStringLiteral("autotests");
}

QStringList PrestaShopResources::supportedPrestaShopVersions()
{
    QStringList versions;
    const QStringList packages =
        QDir(installerPath()).entryList({QStringLiteral("zu-api-*.zip")}, QDir::Files);
    // The loop takes each name by value because remove() edits it in place: "zu-api-1.6.1.zip"
    // leaves "1.6.1".
    for (QString name : packages)
        versions << name.remove(QStringLiteral("zu-api-")).remove(QStringLiteral(".zip"));
    // Sorting by text would put "1.6.10" before "1.6.9". Versions that compare equal, such as
    // "1.6" and "1.6.0", keep the order of the folder listing.
    std::stable_sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) {
        return compareVersions(a, b) < 0;
    });
    return versions;
}

QString PrestaShopResources::supportedPrestaShopVersion()
{
    // The list is ascending, so its last entry is the highest version.
    const QStringList versions = supportedPrestaShopVersions();
    return versions.isEmpty() ? QString() : versions.last();
}

QString PrestaShopResources::getLocalApiVersion(const QString &prestaShopVersion)
{
    static const char signature[] = "QString PrestaShopResources::getLocalApiVersion(const QString&)";
    // Building the QFile opens nothing; the checks below come before the first read, and the
    // warning can still name the path.
    QFile package(QStringLiteral("%1/zu-api-%2.zip").arg(installerPath(), prestaShopVersion));
    // The version names a file of the installer folder, nothing beside it.
    if (prestaShopVersion.isEmpty() || prestaShopVersion.contains(QLatin1Char('/'))
        || !package.exists()) {
        qWarning("%s: Source file path does not exists '%s'", signature,
                 package.fileName().toLocal8Bit().constData());
        return QString();
    }
    // The package is read where it lies: no copy of it is ever left behind.
    const QString entry = QStringLiteral("zu/ZInfo.php");
    // The archive object uses the package and the entry object uses the archive, so they are
    // declared in this order and destroyed in the reverse one.
    QuaZip zip(&package);
    QuaZipFile info(&zip);
    // The order counts: the archive must be open before an entry can be selected, and info opens
    // whichever entry is current.
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entry)
        || !info.open(QIODevice::ReadOnly)) {
        qWarning("%s: Can't open file '%s'", signature,
                 zip.getCurrentFileName().toLocal8Bit().constData());
        return QString();
    }
    const QString script = QString::fromUtf8(info.readAll());
    // The entry is closed before the archive it is read from.
    info.close();
    zip.close();

    // The module writes its versions in double quotes; single quotes, as
    // older modules wrote them, are read too.
    static const QRegularExpression apiLine(
        QStringLiteral(R"re(public\s+static\s+\$apiVersion\s*=\s*(["'])([0-9.]+)\1\s*;)re"));
    // Has the same shape as the pattern above: group 1 is the opening quote, which \1 requires
    // again at the end, and group 2 is the version.
    static const QRegularExpression prestaLine(
        QStringLiteral(R"re(public\s+static\s+\$forPrestaVersion\s*=\s*(["'])([0-9.]+)\1\s*;)re"));
    const QRegularExpressionMatch api = apiLine.match(script);
    if (!api.hasMatch())
        qWarning("%s: Can't find api variable", signature);
    // A missing line is only warned of; the result depends on the API version alone.
    if (!prestaLine.match(script).hasMatch())
        qWarning("%s: Can't find forPrestaShop variable", signature);
    // For public static $apiVersion = "2.1.4"; this is 2.1.4; without a match captured() gives an
    // empty string.
    return api.captured(2);
}

int PrestaShopResources::compareVersions(const QString &a, const QString &b)
{
    const QVector<int> first = versionParts(a);
    const QVector<int> second = versionParts(b);
    for (int i = 0; i < std::max(first.size(), second.size()); ++i) {
        const int left = first.value(i);
        const int right = second.value(i);
        if (left != right)
            return left > right ? 1 : -1;
    }
    return 0;
}

const QMap<QString, QString> &PrestaShopResources::autoTestsTranslations()
{
    // The macro only marks the texts for translation and leaves them in English.
    // autoTestsTranslationsValue() translates them at lookup, so its context must stay the one
    // named here. A new test needs its key in this table, or its report line has no message.
    static const QMap<QString, QString> messages = {
        {QStringLiteral("phpversion"), QT_TRANSLATE_NOOP("PrestaShopResources", "Update your PHP version")},
        {QStringLiteral("upload"), QT_TRANSLATE_NOOP("PrestaShopResources", "Configure your server to allow file uploads")},
        {QStringLiteral("system"), QT_TRANSLATE_NOOP("PrestaShopResources", "Configure your server to allow the creation of directories and files with write permissions")},
        {QStringLiteral("gd"), QT_TRANSLATE_NOOP("PrestaShopResources", "Enable the GD library on your server")},
        {QStringLiteral("mysql_support"), QT_TRANSLATE_NOOP("PrestaShopResources", "Enable the MySQL support on your server")},
        {QStringLiteral("config_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"config\" folder")},
        {QStringLiteral("cache_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"cache\" folder")},
        {QStringLiteral("sitemap"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"sitemap.xml\" file")},
        {QStringLiteral("img_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"img\" folder and subfolders, recursively")},
        {QStringLiteral("mails_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"mails\" folder and subfolders, recursively")},
        {QStringLiteral("module_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"modules\" folder and subfolders, recursively")},
        {QStringLiteral("theme_lang_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"themes/default/lang/\" folder and subfolders, recursively")},
        {QStringLiteral("translations_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"translations\" folder and subfolders, recursively")},
        {QStringLiteral("customizable_products_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"upload\" folder and subfolders, recursively")},
        {QStringLiteral("virtual_products_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"download\" folder and subfolders, recursively")},
        {QStringLiteral("fopen"), QT_TRANSLATE_NOOP("PrestaShopResources", "Allow the PHP fopen() function on your server")},
        {QStringLiteral("register_globals"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set PHP \"register_global\" option to \"Off\"")},
        {QStringLiteral("gz"), QT_TRANSLATE_NOOP("PrestaShopResources", "Enable GZIP compression on your server")},
        {QStringLiteral("log_dir"), QT_TRANSLATE_NOOP("PrestaShopResources", "Set write permissions for \"log\" folder")},
        {QStringLiteral("magicquotes"), QT_TRANSLATE_NOOP("PrestaShopResources", "Magicquotes are enabled, they should not")},
        {QStringLiteral("sql_server"), QT_TRANSLATE_NOOP("PrestaShopResources", "Server name is not valid")},
        {QStringLiteral("sql_database"), QT_TRANSLATE_NOOP("PrestaShopResources", "You must enter a database name")},
        {QStringLiteral("sql_login"), QT_TRANSLATE_NOOP("PrestaShopResources", "You must enter a database login")},
        {QStringLiteral("sql_prefix"), QT_TRANSLATE_NOOP("PrestaShopResources", "Tables prefix is invalid")},
        {QStringLiteral("sql_engine"), QT_TRANSLATE_NOOP("PrestaShopResources", "Wrong engine chosen for MySQL")},
        {QStringLiteral("sql_test_utf8"), QT_TRANSLATE_NOOP("PrestaShopResources", "Cannot convert database data to utf-8")},
        {QStringLiteral("sql_test_prefix"), QT_TRANSLATE_NOOP("PrestaShopResources", "At least one table with same prefix was already found, please change your prefix or drop your database")},
        {QStringLiteral("sql_test_server"), QT_TRANSLATE_NOOP("PrestaShopResources", "Database Server is not found. Please verify the login, password and server fields")},
        {QStringLiteral("sql_test_database"), QT_TRANSLATE_NOOP("PrestaShopResources", "Connection to MySQL server succeeded, but database not found")},
        {QStringLiteral("sql_test_engine"), QT_TRANSLATE_NOOP("PrestaShopResources", "Engine innoDB is not supported by your MySQL server, please use MyISAM")},
        {QStringLiteral("admin_email_test"), QT_TRANSLATE_NOOP("PrestaShopResources", "Your email is not valid")},
        {QStringLiteral("curl_test"), QT_TRANSLATE_NOOP("PrestaShopResources", "The server is not capable of downloading files")},
        {QStringLiteral("zip_test"), QT_TRANSLATE_NOOP("PrestaShopResources", "The server is not able to unzip contents")},
        {QStringLiteral("can_install"), QT_TRANSLATE_NOOP("PrestaShopResources", "An installation for this version already exists")},
    };
    return messages;
}

QString PrestaShopResources::autoTestsTranslationsValue(const QString &key)
{
    const QString message = autoTestsTranslations().value(key);
    // A text without a translation comes back in English, so the warning below is for a key
    // missing from the table rather than for a language lacking the message.
    const QString translated = message.isEmpty()
        ? QString()
        : QCoreApplication::translate("PrestaShopResources", message.toUtf8().constData());
    if (translated.isEmpty()) {
        qWarning("%s: No translations for '%s'",
                 "QString PrestaShopResources::autoTestsTranslationsValue(const QString&)",
                 qPrintable(key));
    }
    return translated;
}

QString PrestaShopResources::autoTestsReport(const QVariantMap &results, TestFilters filters)
{
    // Needs exactly all four flags; the groups are then listed whatever the status of their tests.
    const bool everything = filters == (FailedTests | PassedTests | RequiredTests | OptionalTests);
    QStringList lines;
    if (everything || filters.testFlag(RequiredTests)) {
        // A group missing from the results turns into an empty map and adds no lines.
        lines << reportGroup(results.value(QStringLiteral("testsRequired")).toMap(), filters,
                             everything, QT_TRANSLATE_NOOP("PublicationSettingsPrestaShop",
                                                           "Required (%2 - %3): %1"));
        // This separator is added even if one of the groups turns out empty; trimmed() at the end
        // removes it when it is left at the start or the end of the report.
        if (filters.testFlag(OptionalTests))
            lines << QString();
    }
    if (everything || filters.testFlag(OptionalTests)) {
        lines << reportGroup(results.value(QStringLiteral("testsOptional")).toMap(), filters,
                             everything, QT_TRANSLATE_NOOP("PublicationSettingsPrestaShop",
                                                           "Optional (%2 - %3): %1"));
    }
    return lines.join(QLatin1Char('\n')).trimmed();
}
