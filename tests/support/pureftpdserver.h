#pragma once

#include "daemonprocess.h"

#include <QString>
#include <QTemporaryDir>

class TestAccount;
class TestCertificates;

// Debian's pure-ftpd on 127.0.0.1, unpacked beside the installed vsftpd
// (see TestPaths::TestPeersDir), with a throw-away password database
// holding one virtual user: the test account's name and password, writing
// as the account, confined to a home folder of the account's and kept to a
// quota of whole megabytes there, as a host that sells web space has it.
// Stopped with the object.
class PureFtpdServer
{
public:
    enum class Security {
        Plain, // no TLS
        ExplicitTls, // AUTH TLS required for the login and every transfer
    };

    // Empty when the server can run here; otherwise why not, for a skip.
    static QString missing();

    // home is a folder the account owns (the quota's own file lies in it);
    // the user sees it as "/". TLS needs the certificates.
    bool start(const TestAccount &account, const QString &home, int quotaMegabytes,
               Security security = Security::Plain,
               const TestCertificates *certificates = nullptr);
    void stop() { m_daemon.stop(); }
    // From the next start(): the account may hold that many sessions at
    // once (0: no limit), as a shared host has it.
    void setSessionLimit(int perUser) { m_perUser = perUser; }
    // From the next start(): the sessions one address may hold at once, and
    // those of all clients (0: no limit).
    void setConnectionLimits(int perAddress, int clients)
    {
        m_perAddress = perAddress;
        m_clients = clients;
    }

    quint16 port() const { return m_port; }
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    DaemonProcess m_daemon;
    quint16 m_port = 0;
    int m_perUser = 0;
    int m_perAddress = 0;
    int m_clients = 0;
    QString m_error;
};
