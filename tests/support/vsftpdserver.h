#pragma once

#include "daemonprocess.h"

#include <QTemporaryDir>

class TestAccount;
class TestCertificates;

// vsftpd on 127.0.0.1 with a throw-away configuration, serving the root
// folder of a test account (the account is confined to it, so "/site" is
// the root's "site" folder). Stopped with the object.
class VsftpdServer
{
public:
    enum class Security {
        Plain, // no TLS
        ExplicitTls, // AUTH TLS required for the login and every transfer
        ImplicitTls, // TLS from the first byte
    };

    // TLS needs the certificates (the server's certificate and key).
    bool start(const TestAccount &account, Security security = Security::Plain,
               const TestCertificates *certificates = nullptr);
    void stop() { m_daemon.stop(); }

    quint16 port() const { return m_port; }
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    DaemonProcess m_daemon;
    quint16 m_port = 0;
    QString m_error;
};
