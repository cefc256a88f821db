#include "sshserver.h"

#include "testaccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

bool SshServer::start(const TestAccount &account, Confinement confinement,
                      const QStringList &denied)
{
    m_daemon.stop();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder");
        return false;
    }
    // sshd's privilege separation needs this folder; the system's service
    // would make it at boot, and nothing else uses it here.
    if (!QDir().mkpath(QStringLiteral("/run/sshd"))) {
        m_error = QStringLiteral("Cannot make /run/sshd");
        return false;
    }

    const QString hostKey = m_dir.filePath(QStringLiteral("host_ed25519_key"));
    QFile::remove(hostKey);
    QFile::remove(hostKey + QStringLiteral(".pub"));
    QProcess keygen;
    keygen.setProcessChannelMode(QProcess::MergedChannels);
    keygen.start(QStringLiteral("ssh-keygen"), {QStringLiteral("-q"), QStringLiteral("-t"),
                                                QStringLiteral("ed25519"), QStringLiteral("-N"),
                                                QString(), QStringLiteral("-f"), hostKey});
    if (!keygen.waitForFinished(30000) || keygen.exitCode() != 0) {
        m_error = QStringLiteral("ssh-keygen failed: %1")
                      .arg(QString::fromLocal8Bit(keygen.readAll()));
        return false;
    }
    QFile publicKey(hostKey + QStringLiteral(".pub"));
    if (!publicKey.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("No public host key");
        return false;
    }
    const QList<QByteArray> keyFields = publicKey.readAll().trimmed().split(' ');
    m_publicHostKey = keyFields.value(0) + ' ' + keyFields.value(1);

    // The account's side of sshd reads the accepted keys: the folder lets
    // it through and the file is readable, the folder's other files not.
    QByteArray keyLogin = "PasswordAuthentication yes\n"
                          "PubkeyAuthentication no\n"
                          "AuthorizedKeysFile none\n";
    if (!m_acceptedKeys.isEmpty()) {
        const QString keysFile = m_dir.filePath(QStringLiteral("authorized_keys"));
        QFile keys(keysFile);
        if (!keys.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || keys.write(m_acceptedKeys) != m_acceptedKeys.size()) {
            m_error = QStringLiteral("Cannot write %1").arg(keysFile);
            return false;
        }
        keys.close();
        keys.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                            | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                | QFileDevice::ExeOther);
        // The temporary folder lies in a folder every user writes in,
        // which the strict modes refuse.
        keyLogin = "PasswordAuthentication no\n"
                   "PubkeyAuthentication yes\n"
                   "StrictModes no\n"
                   "AuthorizedKeysFile "
                   + QFile::encodeName(keysFile) + "\n";
    }

    QByteArray sftpOptions =
        denied.isEmpty() ? QByteArray() : " -P " + denied.join(QLatin1Char(',')).toLatin1();
    if (!m_umask.isEmpty())
        sftpOptions += " -u " + m_umask;
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = DaemonProcess::freePort();
        const QByteArray config = "ListenAddress 127.0.0.1\n"
                                  "Port "
                                  + QByteArray::number(m_port)
                                  + "\n"
                                    "HostKey "
                                  + QFile::encodeName(hostKey)
                                  + "\n"
                                    "PidFile none\n"
                                    "UsePAM no\n"
                                    "KbdInteractiveAuthentication no\n"
                                  + keyLogin
                                  + "PermitRootLogin no\n"
                                    "AllowUsers "
                                  + account.name().toLatin1()
                                  + "\n"
                                  + (confinement == Confinement::Confined
                                         ? "ChrootDirectory " + QFile::encodeName(account.rootPath())
                                               + "\n"
                                         : QByteArray())
                                  + "ForceCommand internal-sftp" + sftpOptions + "\n"
                                    "Subsystem sftp internal-sftp" + sftpOptions + "\n"
                                    "UseDNS no\n"
                                    "LogLevel "
                                  + QByteArray(m_logged ? "VERBOSE" : "ERROR") + "\n";
        const QString configFile = m_dir.filePath(QStringLiteral("sshd_config"));
        QFile file(configFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
            m_error = QStringLiteral("Cannot write %1").arg(configFile);
            return false;
        }
        file.close();
        // sshd must be started by its absolute path; -D keeps it in the
        // foreground and -e sends its log to the test's output, -E to a file.
        const QString logFile = m_dir.filePath(QStringLiteral("sshd.log"));
        QFile::remove(logFile);
        const QStringList logTo = m_logged ? QStringList{QStringLiteral("-E"), logFile}
                                           : QStringList{QStringLiteral("-e")};
        if (m_daemon.start(QStringLiteral("/usr/sbin/sshd"),
                           QStringList{QStringLiteral("-D")} + logTo
                               + QStringList{QStringLiteral("-f"), configFile},
                           m_port))
            return true;
        m_error = m_daemon.errorString();
    }
    return false;
}

QByteArray SshServer::knownHostsLine() const
{
    return "[127.0.0.1]:" + QByteArray::number(m_port) + ' ' + m_publicHostKey + '\n';
}

bool SshServer::recordHostKey(const QString &file) const
{
    QDir().mkpath(QFileInfo(file).path());
    QFile known(file);
    if (!known.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    known.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray line = knownHostsLine();
    return known.write(line) == line.size();
}

QByteArray SshServer::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("sshd.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
