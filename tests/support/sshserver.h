#pragma once

#include "daemonprocess.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class TestAccount;

// OpenSSH's sshd on 127.0.0.1 with a throw-away configuration and host key,
// offering only SFTP, with password logins (or key logins only, see
// setAcceptedKeys()), to one test account, which is
// confined to its root folder (so "/site" is the root's "site" folder).
// Stopped with the object.
class SshServer
{
public:
    enum class Confinement {
        Confined,
        // The account sees the whole file system and starts in its root
        // folder, its home.
        NotConfined,
    };

    // The SFTP server refuses the requests named in denied (as "sftp-server
    // -Q requests" lists them: "rename", "posix-rename", ...).
    bool start(const TestAccount &account, Confinement confinement = Confinement::Confined,
               const QStringList &denied = QStringList());
    void stop() { m_daemon.stop(); }
    // A suspended server takes connections but answers nothing on them, nor
    // on the sessions it has open.
    void setSuspended(bool suspended) { m_daemon.setSuspended(suspended); }
    // From the next start(), the account logs in only with one of these
    // public keys (lines of an authorized_keys file), never with its
    // password; empty, with its password only.
    void setAcceptedKeys(const QByteArray &publicKeys) { m_acceptedKeys = publicKeys; }
    // Of a server started with accepted keys: from now on, the logins take
    // these instead, as after the owner of the account changed them. False
    // when they could not be written.
    bool replaceAcceptedKeys(const QByteArray &publicKeys);
    // From the next start(), with password logins: the server takes key
    // logins too (accepting none), and while the file dropFlag exists, a
    // login that offers a key has its session's processes killed, as a
    // connection dropped in the middle of the login.
    void setLoginDrop(const QString &dropFlag) { m_loginDrop = dropFlag; }
    // From the next start(): the SFTP server makes files and folders with
    // this umask (as "077"), whatever the client asks for.
    void setUmask(const QByteArray &umask) { m_umask = umask; }
    // From the next start(): OpenSSH's sftp-server answers through a relay
    // (tests/support/sftpsilencerelay.py) that falls silent at the request
    // setSilentRequest() names. The account then sees the whole file
    // system and starts in its root folder, as NotConfined.
    void setRelayed(bool relayed) { m_relayed = relayed; }
    // The SFTP request (its type: 14 for a mkdir, ...) at which the relay
    // passes nothing more on, either way: the first that comes once the
    // session wrote that many bytes of files. 0 names none. Holds for the
    // requests to come, in the sessions open as in new ones. False when it
    // could not be written. With trickleMilliseconds, the relay goes on
    // passing the requests from there and the answers back one byte each
    // time that long passed, instead of falling silent. With CutEverySession
    // or CutFirstSession, the relay ends the session's SFTP subsystem
    // there instead, as a server does at an idle limit or a crash.
    static constexpr int CutEverySession = -1;
    static constexpr int CutFirstSession = -2;
    bool setSilentRequest(int type, qint64 writtenBefore = 0, int trickleMilliseconds = 0);
    // The relay fell silent, or started trickling, at that request since
    // it was named.
    bool isSilentRequestMet() const;
    // What the relays noted since the request was named, in the order it
    // came: each session that met it, and each that fell silent there once
    // its client left it, with when (QElapsedTimer::msecsSinceReference()).
    struct SilenceNote
    {
        bool left = false;
        qint64 at = 0;
    };
    QList<SilenceNote> silenceNotes() const;
    // From the next start(): sshd asks the client for a sign of life after
    // that many seconds without one (ClientAliveInterval), as many hosts
    // have it; 0, as sshd comes, never.
    void setClientAliveInterval(int seconds) { m_clientAliveInterval = seconds; }
    // From the next start(): sshd ends a connection once a login on it was
    // refused so many times (MaxAuthTries), as hardened hosts set it low;
    // 0, as sshd comes (6).
    void setMaxAuthTries(int tries) { m_maxAuthTries = tries; }
    // From the next start(): sshd logs every connection and every login
    // attempt (LogLevel VERBOSE) into a file, which log() reads.
    void setLogged(bool logged) { m_logged = logged; }
    // From the next start(): OpenSSH's sftp-server answers, logging each
    // file it opens, and how, into the file transferLog() reads. The
    // account then sees the whole file system and starts in its root
    // folder, as NotConfined.
    void setTransfersLogged(bool logged) { m_transfersLogged = logged; }
    QByteArray transferLog() const;
    // The file transferLog() reads, which every session appends to: a
    // watch on it tells of each file as the server opens it.
    QString transferLogFile() const { return m_dir.filePath(QStringLiteral("transfers/sftp.log")); }
    QByteArray log() const;

    quint16 port() const { return m_port; }
    // The server's public host key as a known_hosts file writes it after the
    // host name: "ssh-ed25519 AAAA...".
    QByteArray publicHostKey() const { return m_publicHostKey; }
    // The line a known_hosts file records the server with, as OpenSSH
    // writes it: "[127.0.0.1]:port ssh-ed25519 AAAA...".
    QByteArray knownHostsLine() const;
    // Writes file as the known_hosts file of a user who accepted the
    // server's key: that line alone, readable by its owner only. False
    // when it could not be written.
    bool recordHostKey(const QString &file) const;
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    DaemonProcess m_daemon;
    quint16 m_port = 0;
    QByteArray m_publicHostKey;
    QByteArray m_acceptedKeys;
    QByteArray m_umask;
    QString m_loginDrop;
    bool m_logged = false;
    bool m_transfersLogged = false;
    bool m_relayed = false;
    int m_clientAliveInterval = 0;
    int m_maxAuthTries = 0;
    QString m_error;
};
