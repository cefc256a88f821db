#include "support/phpwebserver.h"

bool PhpWebServer::start(const QString &folder, const QString &router, const QStringList &settings)
{
    if (!m_port)
        m_port = DaemonProcess::freePort();
    // No line per request: nothing reads the server's output while a test
    // runs, and a full pipe would stop the server in the middle of one.
    QStringList arguments{QStringLiteral("-q")};
    for (const QString &setting : settings)
        arguments << QStringLiteral("-d") << setting;
    arguments << QStringLiteral("-S") << QStringLiteral("127.0.0.1:%1").arg(m_port)
              << QStringLiteral("-t") << folder;
    if (!router.isEmpty())
        arguments << router;
    return m_php.start(QStringLiteral("php"), arguments, m_port,
                       m_environment.value_or(QProcessEnvironment::systemEnvironment()));
}

QString PhpWebServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}
