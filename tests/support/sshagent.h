#pragma once

#include <QString>
#include <QTemporaryDir>

// OpenSSH's ssh-agent, listening on a socket of its own in a temporary
// folder, holding the keys given to add(). Stopped with the object.
class SshAgent
{
public:
    SshAgent() = default;
    ~SshAgent();
    SshAgent(const SshAgent &) = delete;
    SshAgent &operator=(const SshAgent &) = delete;

    // False, with errorString(), when the agent did not start.
    bool start();
    // Gives the agent the private key of the file (ssh-add).
    bool add(const QString &keyFile);
    void stop();

    // What SSH_AUTH_SOCK names for a client of the agent.
    QString socketPath() const { return m_socket; }
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    qint64 m_pid = 0;
    QString m_error;
};
