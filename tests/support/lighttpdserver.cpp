#include "support/lighttpdserver.h"

#include "support/hostingnotes.h"
#include "support/othersreading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace {

const QString DebianConfig = QStringLiteral("/etc/lighttpd/lighttpd.conf");
const QString DebianModules = QStringLiteral("/etc/lighttpd/conf-available/");
const QString PhpCgi = QStringLiteral("/usr/bin/php-cgi");

QString quoted(const QString &text)
{
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\\\""))
           + QLatin1Char('"');
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Debian's setting of name, whatever its value, set to value instead.
bool replaceSetting(QString &config, const QString &name, const QString &value)
{
    const QRegularExpression line(QStringLiteral("^%1\\s*=.*$").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::MultilineOption);
    if (!line.match(config).hasMatch())
        return false;
    config.replace(line, value.isEmpty() ? QString() : name + QStringLiteral(" = ") + value);
    return true;
}

} // namespace

QString LighttpdServer::program()
{
    const QString stock = QStringLiteral("/usr/sbin/lighttpd");
    if (!QFileInfo(stock).isExecutable() || !QFileInfo(PhpCgi).isExecutable()
        || !QFileInfo::exists(DebianConfig))
        return QString();
    return stock;
}

QString LighttpdServer::hostingNotesRule()
{
    return HostingNotes::block(QStringLiteral("$HTTP[\"url\"]"), QStringLiteral("}"));
}

bool LighttpdServer::start(const QString &folder, const QString &rules)
{
    if (!m_folder.isValid() || program().isEmpty()) {
        m_error = QStringLiteral("no folder for lighttpd, or no lighttpd with php-cgi");
        return false;
    }
    // What the server started before logged is judged first.
    m_log.check(QStringLiteral("lighttpd"));
    stop();
    const QString base = m_folder.path() + QLatin1Char('/');
    // The server and PHP, as "nobody", reach their own files; the server
    // opens its log after it became "nobody".
    QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                               | QFileDevice::ExeOther);
    const bool root = geteuid() == 0;
    const QString run = base + QStringLiteral("run");
    const QString uploads = base + QStringLiteral("uploads");
    for (const QString &made : {run, uploads}) {
        QDir().mkpath(made);
        if (root && ::chown(QFile::encodeName(made).constData(), 65534, 65534) != 0) {
            m_error = QStringLiteral("cannot give %1 to nobody").arg(made);
            return false;
        }
    }
    m_log.setPath(base + QStringLiteral("php-errors.log"));
    if (!m_log.prepare()) {
        m_error = QStringLiteral("cannot write PHP's log");
        return false;
    }
    if (root) {
        m_error = OthersReading::whyNobodyCannotServe(folder);
        if (!m_error.isEmpty())
            return false;
    }
    m_port = DaemonProcess::freePort();

    QString config = readText(DebianConfig);
    const bool replaced =
        replaceSetting(config, QStringLiteral("server.document-root"),
                       quoted(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())))
        && replaceSetting(config, QStringLiteral("server.upload-dirs"),
                          QStringLiteral("( %1 )").arg(quoted(uploads)))
        && replaceSetting(config, QStringLiteral("server.errorlog"),
                          quoted(run + QStringLiteral("/error.log")))
        && replaceSetting(config, QStringLiteral("server.pid-file"),
                          quoted(base + QStringLiteral("lighttpd.pid")))
        && replaceSetting(config, QStringLiteral("server.username"),
                          root ? QStringLiteral("\"nobody\"") : QString())
        && replaceSetting(config, QStringLiteral("server.groupname"),
                          root ? QStringLiteral("\"nogroup\"") : QString())
        && replaceSetting(config, QStringLiteral("server.port"),
                          QStringLiteral("%1\nserver.bind = \"127.0.0.1\"").arg(m_port));
    // Debian's modules as lighty-enable-mod enables them, in place of what
    // this machine enabled; PHP's socket in the server's folder, PHP
    // logging every fault.
    const QString enabled = QStringLiteral("include \"/etc/lighttpd/conf-enabled/*.conf\"");
    QString php = readText(DebianModules + QStringLiteral("15-fastcgi-php.conf"));
    QString cgi = PhpCgi;
    for (const QString &setting : m_log.settings())
        cgi += QStringLiteral(" -d ") + setting;
    const int before = php.size();
    php.replace(QStringLiteral("\"/run/lighttpd/php.socket\""), quoted(run + QStringLiteral("/php.socket")));
    php.replace(QStringLiteral("\"bin-path\" => \"%1\"").arg(PhpCgi),
                QStringLiteral("\"bin-path\" => %1").arg(quoted(cgi)));
    if (!replaced || !config.contains(enabled) || php.size() == before
        || !php.contains(QStringLiteral("-d error_log"))) {
        m_error = QStringLiteral("Debian's lighttpd configuration is not as expected");
        return false;
    }
    // On 127.0.0.1 only, not on the IPv6 address Debian adds.
    config.remove(QRegularExpression(QStringLiteral("^include_shell \"/usr/share/lighttpd/use-ipv6.pl.*$"),
                                     QRegularExpression::MultilineOption));
    config.replace(enabled, readText(DebianModules + QStringLiteral("10-fastcgi.conf")) + php
                                + QLatin1Char('\n') + rules + QLatin1Char('\n'));
    QFile file(base + QStringLiteral("lighttpd.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write the configuration");
        return false;
    }
    file.close();
    m_error.clear();
    m_lighttpd.setLogFile(run + QStringLiteral("/error.log"));
    return m_lighttpd.start(program(), {QStringLiteral("-D"), QStringLiteral("-f"), file.fileName()},
                            m_port);
}

void LighttpdServer::stop()
{
    m_lighttpd.stop();
    m_log.check(QStringLiteral("lighttpd"));
}

QString LighttpdServer::url(const QString &path) const
{
    m_log.check(QStringLiteral("lighttpd"));
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}
