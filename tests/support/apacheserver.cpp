#include "support/apacheserver.h"

#include "support/othersreading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <unistd.h>

namespace {

const QString ModulesFolder = QStringLiteral("/usr/lib/apache2/modules/");
const QString DebianModules = QStringLiteral("/etc/apache2/mods-available/");

// Debian's module of PHP for Apache ("libphp8.2.so"), by its name.
QString phpModule()
{
    const QStringList found = QDir(ModulesFolder).entryList({QStringLiteral("libphp*.so")},
                                                            QDir::Files, QDir::Name);
    return found.isEmpty() ? QString() : found.constLast();
}

// A module's LoadModule line, and Debian's own configuration of it where
// there is one.
QString moduleLines(const QString &name, const QString &file)
{
    QString lines = QStringLiteral("LoadModule %1_module %2%3\n").arg(name, ModulesFolder, file);
    const QString conf = DebianModules + (name == QLatin1String("php")
                                              ? QString(file).remove(QStringLiteral("lib"))
                                                    .remove(QStringLiteral(".so"))
                                              : name)
                         + QStringLiteral(".conf");
    if (QFileInfo::exists(conf))
        lines += QStringLiteral("Include %1\n").arg(conf);
    return lines;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\\\""))
           + QLatin1Char('"');
}

} // namespace

QString ApacheServer::program()
{
    const QString stock = QStringLiteral("/usr/sbin/apache2");
    if (!QFileInfo(stock).isExecutable() || phpModule().isEmpty())
        return QString();
    return stock;
}

bool ApacheServer::start(const QString &folder, const QString &allowOverride,
                         const QStringList &phpSettings, const QString &directoryLines)
{
    if (!m_folder.isValid() || program().isEmpty()) {
        m_error = QStringLiteral("no folder for Apache, or no Apache with PHP");
        return false;
    }
    // What the server started before logged is judged first.
    m_log.check(QStringLiteral("Apache"));
    const QString base = m_folder.path() + QLatin1Char('/');
    m_log.setPath(base + QStringLiteral("error.log"));
    QFile::remove(m_log.path());
    // The workers, as "nobody", reach the folder through the server's own.
    QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                               | QFileDevice::ExeOther);
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The workers would answer every request with 403 and log why.
    if (geteuid() == 0) {
        m_error = OthersReading::whyNobodyCannotServe(root);
        if (!m_error.isEmpty())
            return false;
    }
    m_port = DaemonProcess::freePort();
    QString config = QStringLiteral("ServerRoot /etc/apache2\nServerName 127.0.0.1\n"
                                    "Listen 127.0.0.1:%1\nPidFile %2apache.pid\n"
                                    "DefaultRuntimeDir %2\nMutex file:%2 default\n"
                                    "ErrorLog %2error.log\nLogLevel warn\n"
                                    "User nobody\nGroup nogroup\nHostnameLookups Off\n"
                                    "TypesConfig /etc/mime.types\n")
                         .arg(m_port)
                         .arg(base);
    // A few workers are enough for a test; the machine is shared.
    config += QStringLiteral("LoadModule mpm_prefork_module %1mod_mpm_prefork.so\n"
                             "StartServers 2\nMinSpareServers 1\nMaxSpareServers 4\n"
                             "MaxRequestWorkers 16\n")
                  .arg(ModulesFolder);
    QStringList modules{"authz_core", "authz_host", "authn_core", "access_compat", "alias",
                        "mime", "dir", "autoindex", "env", "setenvif", "negotiation",
                        "filter", "deflate", "reqtimeout"};
    modules += m_extraModules;
    for (const QString &name : qAsConst(modules))
        config += moduleLines(name, QStringLiteral("mod_%1.so").arg(name));
    config += moduleLines(QStringLiteral("php"), phpModule());
    // apache2.conf's own rules, and its /var/www block for the folder.
    config += QStringLiteral("<Directory />\nOptions FollowSymLinks\nAllowOverride None\n"
                             "Require all denied\n</Directory>\n"
                             "<Directory /usr/share>\nAllowOverride None\n"
                             "Require all granted\n</Directory>\n"
                             "AccessFileName .htaccess\n"
                             "<FilesMatch \"^\\.ht\">\nRequire all denied\n</FilesMatch>\n");
    config += QStringLiteral("DocumentRoot %1\n<Directory %1>\nOptions Indexes FollowSymLinks\n"
                             "AllowOverride %2\nRequire all granted\n")
                  .arg(quoted(root), allowOverride);
    // The log's settings last: no test's own turns them off.
    for (const QString &setting : phpSettings + m_log.settings(false)) {
        const int equals = setting.indexOf(QLatin1Char('='));
        config += QStringLiteral("php_admin_value %1 %2\n")
                      .arg(setting.left(equals), quoted(setting.mid(equals + 1)));
    }
    config += directoryLines + QStringLiteral("\n</Directory>\n");
    QFile file(base + QStringLiteral("apache2.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write the configuration");
        return false;
    }
    file.close();
    m_error.clear();
    // Started as Debian's service starts it, without the caller's TMPDIR:
    // PHP then keeps its temporary files in the system's temporary folder,
    // which its workers may write in, not in a folder private to the caller.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TMPDIR"));
    // In the foreground, its workers in its process group.
    m_apache.setLogFile(m_log.path());
    return m_apache.start(program(), {QStringLiteral("-f"), file.fileName(),
                                      QStringLiteral("-DFOREGROUND")},
                          m_port, environment);
}

void ApacheServer::stop()
{
    m_apache.stop();
    m_log.check(QStringLiteral("Apache"));
}

QString ApacheServer::url(const QString &path) const
{
    m_log.check(QStringLiteral("Apache"));
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}

QByteArray ApacheServer::errorLog() const
{
    QFile log(m_folder.path() + QStringLiteral("/error.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}
