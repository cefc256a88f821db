/*
 * Sets up a MariaDB data folder, runs mariadbd on it and talks to it through the mariadb
 * command-line client. start() has to succeed first, since it picks the port the clients connect
 * to. execute() and query() share runClient(), which waits for a client to end, while session()
 * hands over one that is still running. Failures leave their text in m_error, which a later
 * success does not clear.
 */
#include "mariadbserver.h"

#include <QDir>
#include <QProcess>

#include <unistd.h>

bool MariaDbServer::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString data = m_dir.filePath(QStringLiteral("data"));
    // A folder of its own for the server's temporary tables, also while
    // mariadb-install-db sets the data up: with the shared /tmp, two servers
    // set up at once take each other's temporary files ("Unknown table
    // 'mysql.tmp_user_sys'").
    const QString temporary = m_dir.filePath(QStringLiteral("tmp"));
    if (!QDir().mkpath(temporary)) {
        m_error = QStringLiteral("cannot make %1").arg(temporary);
        return false;
    }
    const QString temporaryOption = QStringLiteral("--tmpdir=") + temporary;
    // MariaDB's server refuses to run as root unless told so by --user=root, as happens in
    // containers. The option goes to both the installer and the server.
    const QStringList user = geteuid() == 0 ? QStringList{QStringLiteral("--user=root")} : QStringList();
    QProcess install;
    // With the channels merged, the single readAll() below also picks up what the installer wrote
    // to standard error.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("mariadb-install-db"),
                  QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                              QStringLiteral("--skip-test-db"),
                              QStringLiteral("--auth-root-authentication-method=normal"),
                              temporaryOption}
                      + user);
    if (!install.waitForFinished(120000) || install.exitCode() != 0) {
        m_error = QString::fromLocal8Bit(install.readAll());
        return false;
    }
    // Asked for after the slow installation and right before the server starts, as a free port may
    // be taken by another process in the meantime.
    m_port = DaemonProcess::freePort();
    const QStringList arguments =
        QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                    QStringLiteral("--socket=") + m_dir.filePath(QStringLiteral("socket")),
                    QStringLiteral("--pid-file=") + m_dir.filePath(QStringLiteral("pid")), temporaryOption,
                    QStringLiteral("--port=%1").arg(m_port), QStringLiteral("--bind-address=127.0.0.1"),
                    QStringLiteral("--skip-grant-tables"), QStringLiteral("--skip-log-bin"),
                    QStringLiteral("--innodb-buffer-pool-size=16M")}
        + user;
    if (!m_daemon.start(QStringLiteral("mariadbd"), arguments, m_port)) {
        m_error = m_daemon.errorString();
        return false;
    }
    return true;
}

// The caller owns the client. Destroying the QProcess while it runs kills the client, and the
// server then rolls back a transaction left open.
std::unique_ptr<QProcess> MariaDbServer::session()
{
    auto client = std::make_unique<QProcess>();
    client->start(QStringLiteral("mariadb"),
                  {QStringLiteral("--no-defaults"), QStringLiteral("--protocol=TCP"),
                   QStringLiteral("-h127.0.0.1"), QStringLiteral("-P%1").arg(m_port),
                   QStringLiteral("-uroot"), QStringLiteral("--unbuffered"), QStringLiteral("-N"),
                   QStringLiteral("-B")});
    if (!client->waitForStarted(30000)) {
        m_error = client->errorString();
        return nullptr;
    }
    return client;
}

bool MariaDbServer::runClient(const QStringList &arguments, QString *output)
{
    QProcess client;
    client.start(QStringLiteral("mariadb"),
                 QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--protocol=TCP"),
                             QStringLiteral("-h127.0.0.1"), QStringLiteral("-P%1").arg(m_port),
                             QStringLiteral("-uroot")}
                     + arguments);
    const bool finished = client.waitForFinished(30000);
    // Read before the checks, so that a failure reports the rows printed so far, followed by the
    // error text.
    const QString standardOutput = QString::fromLocal8Bit(client.readAllStandardOutput());
    // The exit code means something only after a normal exit, so a crashed client is caught by its
    // exit status.
    if (!finished || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
        m_error = standardOutput + QString::fromLocal8Bit(client.readAllStandardError());
        return false;
    }
    // Written on success alone; execute() passes null because it has no use for the output.
    if (output)
        *output = standardOutput;
    return true;
}

bool MariaDbServer::execute(const QString &sql)
{
    return runClient({QStringLiteral("-e"), sql}, nullptr);
}

QString MariaDbServer::query(const QString &sql)
{
    QString output;
    // A failure and a query without rows both come back empty.
    if (!runClient({QStringLiteral("-N"), QStringLiteral("-B"), QStringLiteral("-e"), sql}, &output))
        return QString();
    // Trimming takes off the last newline, so "SELECT 1, 2" gives "1", a tab and "2". It also
    // drops empty columns at either end of the output.
    return output.trimmed();
}
