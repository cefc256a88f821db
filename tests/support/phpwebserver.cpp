#include "support/phpwebserver.h"

bool PhpWebServer::start(const QString &folder, const QString &router, const QStringList &settings)
{
    // What the server started before logged is judged first.
    m_log.check(QStringLiteral("php -S"));
    if (!m_port)
        m_port = DaemonProcess::freePort();
    m_log.setPath(m_logFolder.filePath(QStringLiteral("php-errors.log")));
    m_log.prepare();
    // No line per request: nothing reads the server's output while a test
    // runs, and a full pipe would stop the server in the middle of one.
    QStringList arguments{QStringLiteral("-q")};
    // The log's settings last: no test's own turns them off.
    for (const QString &setting : settings + m_log.settings())
        arguments << QStringLiteral("-d") << setting;
    arguments << QStringLiteral("-S") << QStringLiteral("127.0.0.1:%1").arg(m_port)
              << QStringLiteral("-t") << folder;
    if (!router.isEmpty())
        arguments << router;
    return m_php.start(QStringLiteral("php"), arguments, m_port,
                       m_environment.value_or(QProcessEnvironment::systemEnvironment()));
}

void PhpWebServer::stop()
{
    m_php.stop();
    m_log.check(QStringLiteral("php -S"));
}

QString PhpWebServer::url(const QString &path) const
{
    m_log.check(QStringLiteral("php -S"));
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}
