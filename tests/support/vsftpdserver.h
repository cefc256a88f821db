#pragma once

#include "daemonprocess.h"

#include <QFlags>
#include <QStringList>
#include <QTemporaryDir>

class TestAccount;
class TestCertificates;

// vsftpd on 127.0.0.1 with a throw-away configuration, serving the root
// folder of a test account (the account is confined to it, so "/site" is
// the root's "site" folder). TLS keeps the server's own settings, as a
// server installed with TLS switched on has them: every data connection
// must resume the control connection's TLS session. Stopped with the object.
class VsftpdServer
{
public:
    enum class Security {
        Plain, // no TLS
        ExplicitTls, // AUTH TLS required for the login and every transfer
        ImplicitTls, // TLS from the first byte
    };

    enum Option {
        NoOption = 0x0,
        // The account sees the whole file system and starts in its root
        // folder, whose full path PWD then answers.
        NotConfined = 0x1,
        // Every command is logged; see markLog() and loggedCommands().
        ProtocolLog = 0x2,
        // Names are announced as UTF-8 (FEAT lists "UTF8").
        Utf8 = 0x4,
        // Files and folders are made for their owner alone (local_umask
        // 077, as Debian's vsftpd comes).
        OwnerOnlyUmask = 0x8,
        // SITE CHMOD is refused.
        NoChmod = 0x10,
        // The login starts in the root's "home/login" folder, which the
        // test makes with TestAccount::makeFolder(): the account's own
        // folder "home" then holds the login folder. With NotConfined, PWD
        // answers its full path.
        LoginBelowHome = 0x20,
        // Every name is hidden from the listings (hide_file), the files
        // still stored, read and replaced as any: a server that lists its
        // folders empty.
        HidesNames = 0x40,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // TLS needs the certificates (the server's certificate and key).
    bool start(const TestAccount &account, Security security = Security::Plain,
               const TestCertificates *certificates = nullptr, Options options = NoOption);
    void stop() { m_daemon.stop(); }
    // Lines added to the configuration of the next start() ("max_login_fails=1\n").
    void setMoreSettings(const QByteArray &lines) { m_moreSettings = lines; }
    // A suspended server takes connections but never greets them.
    void setSuspended(bool suspended) { m_daemon.setSuspended(suspended); }

    // With ProtocolLog: the commands received since the last markLog(), in
    // order, as the clients sent them ("CWD a"); the password is not logged.
    void markLog();
    QStringList loggedCommands() const;
    // With ProtocolLog: the uploads since the last markLog() that vsftpd
    // took whole, each as its path and size ("/site/a.html 120").
    QStringList loggedUploads() const;

    quint16 port() const { return m_port; }
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    DaemonProcess m_daemon;
    quint16 m_port = 0;
    QString m_error;
    qint64 m_logMark = 0;
    QByteArray m_moreSettings;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(VsftpdServer::Options)
