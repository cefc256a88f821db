/*
 * Writes a configuration for sshd into a temporary folder, starts the daemon with it and reads
 * back what its sessions leave there. The setters only store values, which start() turns into
 * configuration lines, so they take effect at the next start. replaceAcceptedKeys() and
 * setSilentRequest() instead change files that are read while the server runs, each by renaming a
 * finished file over the old one. The relay, the logs and the tests meet only through files in
 * that folder, whose names must agree between the methods.
 */
#include "sshserver.h"

#include "testaccount.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

// Can be called again on the same object: the running daemon is stopped, and the host key, the
// configuration and the port are made anew. On failure it returns false with the reason in
// m_error.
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
    // ssh-keygen asks before it overwrites a key, and nobody would answer here. Removing the old
    // pair also means that each start has a new host key, so a known_hosts line from before no
    // longer fits.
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
    // The file holds the key type, the key and a comment, parted by spaces. Only the first two are
    // kept, as "ssh-ed25519 AAAA...", and value() gives an empty field instead of asserting when
    // one is lacking.
    const QList<QByteArray> keyFields = publicKey.readAll().trimmed().split(' ');
    m_publicHostKey = keyFields.value(0) + ' ' + keyFields.value(1);

    // The account's side of sshd reads the accepted keys: the folder lets
    // it through and the file is readable, the folder's other files not.
    QByteArray keyLogin = "PasswordAuthentication yes\n"
                          "PubkeyAuthentication no\n"
                          "AuthorizedKeysFile none\n";
    if (!m_loginDrop.isEmpty()) {
        // The command runs from the login's privileged process, which it
        // kills: the session's other process ends with it. sshd takes only
        // a command on a path no other user may write to, with its
        // arguments.
        keyLogin = "PasswordAuthentication yes\n"
                   "PubkeyAuthentication yes\n"
                   "AuthorizedKeysFile none\n"
                   "AuthorizedKeysCommandUser root\n"
                   "AuthorizedKeysCommand /bin/sh -c \"test ! -e "
                   + QFile::encodeName(m_loginDrop) + " || kill -9 $PPID\"\n";
    }
    // Accepted keys replace the whole login block, so they win over a login drop when both are
    // set.
    if (!m_acceptedKeys.isEmpty()) {
        const QString keysFile = m_dir.filePath(QStringLiteral("authorized_keys"));
        if (!replaceAcceptedKeys(m_acceptedKeys)) {
            m_error = QStringLiteral("Cannot write %1").arg(keysFile);
            return false;
        }
        // Others get the right to pass through but not to read the folder: they can open a file
        // whose name they know, yet cannot list what is there.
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

    // The denied requests become one option: "rename" and "mkdir" give " -P rename,mkdir".
    QByteArray sftpOptions =
        denied.isEmpty() ? QByteArray() : " -P " + denied.join(QLatin1Char(',')).toLatin1();
    if (!m_umask.isEmpty())
        sftpOptions += " -u " + m_umask;

    QByteArray sftpServer = "internal-sftp";
    // The relay comes before the transfer log: with both set, only the relay is set up and
    // transferLog() gets no new lines.
    if (m_relayed) {
        // The account runs the relay and reads what it falls silent at:
        // the folder lets it through to them, and to nothing else.
        const QString relay = m_dir.filePath(QStringLiteral("sftpsilencerelay.py"));
        // QFile::copy() refuses to overwrite, so the copy of an earlier start has to go first.
        // setSilentRequest(0) then leaves an empty request file, so that the relay finds one from
        // its first session on, naming nothing.
        QFile::remove(relay);
        if (!QFile::copy(QString::fromUtf8(TestPaths::SourceDir)
                             + QStringLiteral("/tests/support/sftpsilencerelay.py"),
                         relay)
            || !QFile::setPermissions(relay, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther
                                                 | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                 | QFileDevice::ExeOwner)
            || !setSilentRequest(0)) {
            m_error = QStringLiteral("Cannot set up the SFTP relay");
            return false;
        }
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                | QFileDevice::ExeOther);
        // Where the relay that fell silent says so.
        const QString markers = m_dir.filePath(QStringLiteral("markers"));
        QDir().mkpath(markers);
        // The relay runs as the account, which is not the owner of this folder, and must be able
        // to create its marker in it; hence every right for everyone.
        QFile::setPermissions(markers, QFileDevice::Permissions(0x7777));
        // The relay's arguments, in order: the file naming the request, the marker to write, and
        // the real server's program. The options in sftpOptions are appended after these.
        sftpServer = "/usr/bin/python3 " + QFile::encodeName(relay) + ' '
                     + QFile::encodeName(m_dir.filePath(QStringLiteral("silent_request"))) + ' '
                     + QFile::encodeName(markers + QStringLiteral("/met"))
                     + " /usr/lib/openssh/sftp-server";
        // Inside a chroot these absolute paths would be looked up below the account's root folder,
        // so the confinement asked for by the caller is overridden.
        confinement = Confinement::NotConfined;
    } else if (m_transfersLogged) {
        // OpenSSH's own program, which writes its log where the account's
        // session sends it (the command runs in the account's shell): each
        // file opened, with how, as "open \"/site/a\" flags WRITE,CREATE,TRUNCATE".
        const QString logs = m_dir.filePath(QStringLiteral("transfers"));
        QDir().mkpath(logs);
        QFile::setPermissions(logs, QFileDevice::Permissions(0x7777));
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                | QFileDevice::ExeOther);
        sftpServer = "/usr/lib/openssh/sftp-server";
        // With -e the log goes to standard error, which the shell appends to the file: sessions
        // add to it and do not truncate one another's lines.
        sftpOptions += " -e -l INFO 2>>" + QFile::encodeName(logs + QStringLiteral("/sftp.log"));
        confinement = Confinement::NotConfined;
    }
    // A port that was free when asked for can be taken before sshd binds it, so a failed start is
    // tried again with another port, three times in all. m_error then keeps the last attempt's
    // reason.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = DaemonProcess::freePort();
        // The forced command equals the subsystem's, so a client that asks for a shell or a
        // command gets the SFTP server as well. An interval of 0 switches the signs of life off,
        // while MaxAuthTries is left out at 0 so that sshd's own default holds.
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
                                  + "ForceCommand " + sftpServer + sftpOptions + "\n"
                                    "Subsystem sftp " + sftpServer + sftpOptions + "\n"
                                    "UseDNS no\n"
                                    "ClientAliveInterval "
                                  + QByteArray::number(m_clientAliveInterval) + "\n"
                                  + (m_maxAuthTries > 0
                                         ? "MaxAuthTries " + QByteArray::number(m_maxAuthTries) + "\n"
                                         : QByteArray())
                                  + "LogLevel "
                                  + QByteArray(m_logged ? "VERBOSE" : "ERROR") + "\n";
        const QString configFile = m_dir.filePath(QStringLiteral("sshd_config"));
        QFile file(configFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
            m_error = QStringLiteral("Cannot write %1").arg(configFile);
            return false;
        }
        // Closing writes out what QFile still buffers, before sshd reads the file.
        file.close();
        // sshd must be started by its absolute path; -D keeps it in the
        // foreground and -e sends its log to the test's output, -E to a file.
        const QString logFile = m_dir.filePath(QStringLiteral("sshd.log"));
        // -E appends to a file that exists, so the old one is removed and log() tells of this
        // start only.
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

// Also called by start() for the first set of keys. A failure before the rename leaves the former
// file in force.
bool SshServer::replaceAcceptedKeys(const QByteArray &publicKeys)
{
    // sshd reads the file at each login: written whole, then put in place.
    const QString keysFile = m_dir.filePath(QStringLiteral("authorized_keys"));
    QFile keys(keysFile + QStringLiteral(".new"));
    if (!keys.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || keys.write(publicKeys) != publicKeys.size())
        return false;
    keys.close();
    // Set before the rename, so that no login finds the file in place but unreadable to the
    // account.
    keys.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    // The system's rename() replaces an existing target in one step, where QFile::rename() would
    // refuse it. A login reads either the old keys or the new ones.
    return ::rename(QFile::encodeName(keys.fileName()).constData(),
                    QFile::encodeName(keysFile).constData())
           == 0;
}

bool SshServer::setSilentRequest(int type, qint64 writtenBefore, int trickleMilliseconds)
{
    // The old marker goes before the new request is in place. The other way round, a session that
    // met the new request at once could have its marker deleted.
    QFile::remove(m_dir.filePath(QStringLiteral("markers/met")));
    // Written whole, then put in place: the relay never reads half of it.
    const QString file = m_dir.filePath(QStringLiteral("silent_request"));
    QFile next(file + QStringLiteral(".new"));
    // One line with three numbers: type 14 after 65536 bytes without a trickle is "14 65536 0".
    // Type 0 writes an empty file, whatever the other arguments are.
    const QByteArray text = type == 0 ? QByteArray()
                                      : QByteArray::number(type) + ' '
                                            + QByteArray::number(writtenBefore) + ' '
                                            + QByteArray::number(trickleMilliseconds);
    if (!next.open(QIODevice::WriteOnly | QIODevice::Truncate) || next.write(text) != text.size())
        return false;
    next.close();
    next.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    return ::rename(QFile::encodeName(next.fileName()).constData(),
                    QFile::encodeName(file).constData())
           == 0;
}

bool SshServer::isSilentRequestMet() const
{
    // The marker's existence is enough here; silenceNotes() reads what it says.
    return QFileInfo::exists(m_dir.filePath(QStringLiteral("markers/met")));
}

// Reads lines such as "met 81200" and "left 85200", giving {false, 81200} and {true, 85200}.
// Without a marker the list is empty.
QList<SshServer::SilenceNote> SshServer::silenceNotes() const
{
    QList<SilenceNote> notes;
    QFile marker(m_dir.filePath(QStringLiteral("markers/met")));
    if (!marker.open(QIODevice::ReadOnly))
        return notes;
    const QList<QByteArray> lines = marker.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        // Skips what is not a full note, such as the empty piece that split() gives after the last
        // line break.
        if (fields.size() == 2 && (fields.first() == "met" || fields.first() == "left"))
            notes.append({fields.first() == "left", fields.last().toLongLong()});
    }
    return notes;
}

QByteArray SshServer::knownHostsLine() const
{
    return "[127.0.0.1]:" + QByteArray::number(m_port) + ' ' + m_publicHostKey + '\n';
}

// Makes the file's folder where it is missing and replaces the content of a file that exists, so
// entries for other servers are lost.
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

// start() does not remove this file, so lines from before a restart are still in it. A file not
// there yet reads as empty.
QByteArray SshServer::transferLog() const
{
    QFile file(transferLogFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// sshd writes this file only after setLogged(true); otherwise its messages go to the test's output
// and this is empty.
QByteArray SshServer::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("sshd.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
