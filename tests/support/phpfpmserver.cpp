/*
 * Runs a PHP-FPM pool out of a temporary folder and turns the faults PHP logs there into a test
 * failure. start() writes the configuration and launches the daemon on a free local port, stop()
 * ends it. Both, and port(), pass the log through PhpErrorLog::check(), which reports the lines
 * added since the last look, so a fault shows up at the next of these calls.
 */
#include "support/phpfpmserver.h"

#include <QDir>
#include <QFile>

QString PhpFpmServer::program()
{
    const QStringList found = QDir(QStringLiteral("/usr/sbin")).entryList(
        {QStringLiteral("php-fpm*")}, QDir::Files | QDir::Executable, QDir::Name);
    // The last name in order wins: of php-fpm8.1 and php-fpm8.2, the second is run. No match gives
    // a null string, which start() reports.
    return found.isEmpty() ? QString() : QStringLiteral("/usr/sbin/") + found.constLast();
}

bool PhpFpmServer::start(const QStringList &phpSettings, int workers)
{
    if (!m_folder.isValid() || program().isEmpty()) {
        m_error = QStringLiteral("no folder for PHP-FPM, or no PHP-FPM");
        return false;
    }
    // What the pool started before logged is judged first.
    m_log.check(QStringLiteral("PHP-FPM"));
    const QString base = m_folder.path() + QLatin1Char('/');
    // The workers, as "nobody", write PHP's log in the pool's folder.
    QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                               | QFileDevice::ExeOther);
    // setPath() also sets the read position back to 0 and prepare() empties the file, so the check
    // above has to come before both.
    m_log.setPath(base + QStringLiteral("php-errors.log"));
    // Made here because the workers could not: the folder lets others pass through, not create
    // files.
    if (!m_log.prepare()) {
        m_error = QStringLiteral("cannot write PHP's log");
        return false;
    }
    m_port = DaemonProcess::freePort();
    QString config = QStringLiteral("[global]\npid = %1fpm.pid\nerror_log = %1fpm.log\n"
                                    "daemonize = no\n"
                                    "[site]\nuser = nobody\ngroup = nogroup\n"
                                    "listen = 127.0.0.1:%2\n"
                                    "pm = static\npm.max_children = %3\n"
                                    "catch_workers_output = yes\n")
                         .arg(base)
                         .arg(m_port)
                         .arg(workers);
    // The log's settings last: no test's own turns them off.
    for (const QString &setting : phpSettings + m_log.settings()) {
        // Split at the first sign only, so a value may hold more of them: "a=b=c" becomes
        // php_admin_value[a] = b=c.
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
    // An empty m_error lets errorString() pass on the daemon's own reason.
    m_error.clear();
    m_fpm.setLogFile(base + QStringLiteral("fpm.log"));
    return m_fpm.start(program(), {QStringLiteral("--nodaemonize"), QStringLiteral("--fpm-config"),
                                   file.fileName()},
                       m_port);
}

void PhpFpmServer::stop()
{
    // Ended first, so that lines logged during the shutdown are judged too.
    m_fpm.stop();
    m_log.check(QStringLiteral("PHP-FPM"));
}

quint16 PhpFpmServer::port() const
{
    // A test asks for the port as it hands the pool to a web server, and
    // between its requests: the log is read then.
    m_log.check(QStringLiteral("PHP-FPM"));
    return m_port;
}

QByteArray PhpFpmServer::errorLog() const
{
    QFile log(m_folder.path() + QStringLiteral("/fpm.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}
