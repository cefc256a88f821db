#include "support/phpfpmserver.h"

#include <QDir>
#include <QFile>

QString PhpFpmServer::program()
{
    const QStringList found = QDir(QStringLiteral("/usr/sbin")).entryList(
        {QStringLiteral("php-fpm*")}, QDir::Files | QDir::Executable, QDir::Name);
    return found.isEmpty() ? QString() : QStringLiteral("/usr/sbin/") + found.constLast();
}

bool PhpFpmServer::start(const QStringList &phpSettings)
{
    if (!m_folder.isValid() || program().isEmpty()) {
        m_error = QStringLiteral("no folder for PHP-FPM, or no PHP-FPM");
        return false;
    }
    const QString base = m_folder.path() + QLatin1Char('/');
    m_port = DaemonProcess::freePort();
    QString config = QStringLiteral("[global]\npid = %1fpm.pid\nerror_log = %1fpm.log\n"
                                    "daemonize = no\n"
                                    "[site]\nuser = nobody\ngroup = nogroup\n"
                                    "listen = 127.0.0.1:%2\n"
                                    "pm = static\npm.max_children = 4\n"
                                    "catch_workers_output = yes\n")
                         .arg(base)
                         .arg(m_port);
    for (const QString &setting : phpSettings) {
        const int equals = setting.indexOf(QLatin1Char('='));
        config += QStringLiteral("php_admin_value[%1] = %2\n")
                      .arg(setting.left(equals), setting.mid(equals + 1));
    }
    QFile file(base + QStringLiteral("php-fpm.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write the configuration");
        return false;
    }
    file.close();
    m_error.clear();
    return m_fpm.start(program(), {QStringLiteral("--nodaemonize"), QStringLiteral("--fpm-config"),
                                   file.fileName()},
                       m_port);
}

QByteArray PhpFpmServer::errorLog() const
{
    QFile log(m_folder.path() + QStringLiteral("/fpm.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}
