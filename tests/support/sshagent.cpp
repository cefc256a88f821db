#include "sshagent.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <signal.h>

SshAgent::~SshAgent()
{
    stop();
}

bool SshAgent::start()
{
    stop();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder");
        return false;
    }
    m_socket = m_dir.filePath(QStringLiteral("agent.socket"));
    // Without -D the agent answers once its socket listens and goes on in
    // the background; it says its process id in the lines it prints.
    QProcess agent;
    agent.setProcessChannelMode(QProcess::MergedChannels);
    agent.start(QStringLiteral("ssh-agent"),
                {QStringLiteral("-s"), QStringLiteral("-a"), m_socket});
    if (!agent.waitForFinished(30000) || agent.exitCode() != 0) {
        m_error = QStringLiteral("ssh-agent failed: %1")
                      .arg(QString::fromLocal8Bit(agent.readAll()));
        return false;
    }
    const QString output = QString::fromLocal8Bit(agent.readAll());
    static const QRegularExpression pid(QStringLiteral("SSH_AGENT_PID=(\\d+)"));
    const QRegularExpressionMatch match = pid.match(output);
    if (!match.hasMatch()) {
        m_error = QStringLiteral("ssh-agent named no process: %1").arg(output);
        return false;
    }
    m_pid = match.captured(1).toLongLong();
    return true;
}

bool SshAgent::add(const QString &keyFile)
{
    QProcess add;
    add.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SSH_AUTH_SOCK"), m_socket);
    add.setProcessEnvironment(environment);
    add.start(QStringLiteral("ssh-add"), {QStringLiteral("-q"), keyFile});
    if (!add.waitForFinished(30000) || add.exitCode() != 0) {
        m_error = QStringLiteral("ssh-add failed: %1").arg(QString::fromLocal8Bit(add.readAll()));
        return false;
    }
    return true;
}

void SshAgent::stop()
{
    if (m_pid > 0) {
        ::kill(pid_t(m_pid), SIGTERM);
        // The agent removes its socket as it ends, which may come while the
        // temporary folder is being removed: the socket goes first.
        QFile::remove(m_socket);
    }
    m_pid = 0;
}
