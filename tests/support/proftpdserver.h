#pragma once

#include "daemonprocess.h"

#include <QString>
#include <QTemporaryDir>

class TestAccount;
class TestCertificates;

// Debian's proftpd on 127.0.0.1, unpacked beside the installed vsftpd (see
// TestPaths::TestPeersDir), with a throw-away configuration: the test
// account logs in with its password, is confined to a home folder of its
// own, and may upload no more than a hard quota of whole megabytes there,
// kept by the server's quota module in tables made with ftpquota, as a host
// that sells web space has it. TLS keeps the server's own settings (every
// data connection resumes the control connection's TLS session); SFTP is
// its mod_sftp as it comes, logins by password. Stopped with the object.
class ProftpdServer
{
public:
    enum class Security {
        Plain, // no TLS
        ExplicitTls, // AUTH TLS required for the login and every transfer
        Sftp, // SFTP through mod_sftp, with a host key of its own
    };

    // Empty when the server can run here; otherwise why not, for a skip.
    static QString missing();

    // home is a folder the account may write in; the account sees it as
    // "/". TLS needs the certificates.
    bool start(const TestAccount &account, const QString &home, int quotaMegabytes,
               Security security = Security::Plain,
               const TestCertificates *certificates = nullptr);
    void stop() { m_daemon.stop(); }
    // From the next start(): the account may hold that many sessions at
    // once (MaxClientsPerUser), as shared hosts limit it; 0, no limit. A
    // session left idle ends after idleSeconds (TimeoutIdle); 0, as the
    // server comes (600).
    void setSessionLimits(int perUser, int idleSeconds)
    {
        m_maxClientsPerUser = perUser;
        m_idleSeconds = idleSeconds;
    }

    quint16 port() const { return m_port; }
    // Over SFTP: writes file as an SSH client's known hosts, naming the
    // server's host key for its address and port.
    bool recordHostKey(const QString &file) const;
    QString errorString() const { return m_error; }

private:
    bool makeQuotaTables(const QString &user, int quotaMegabytes);
    bool makeHostKey();

    QTemporaryDir m_dir;
    DaemonProcess m_daemon;
    quint16 m_port = 0;
    int m_maxClientsPerUser = 0;
    int m_idleSeconds = 0;
    QByteArray m_publicHostKey;
    QString m_error;
};
