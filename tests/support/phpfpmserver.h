#pragma once

#include "support/daemonprocess.h"
#include "support/phperrorlog.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Debian's PHP-FPM on 127.0.0.1, with a configuration file and port of its
// own and Debian's php.ini of FPM: one pool whose workers run as "nobody",
// another user than the files' owner, for a web server that hands it its
// ".php" files (NginxServer, CaddyServer). PHP logs every fault to a file
// of the pool's own, and the test fails on any (PhpErrorLog). Stopped with
// the object.
class PhpFpmServer
{
public:
    PhpFpmServer() = default;
    PhpFpmServer(const PhpFpmServer &) = delete;
    PhpFpmServer &operator=(const PhpFpmServer &) = delete;
    ~PhpFpmServer() { stop(); }

    // The php-fpm program; empty when PHP-FPM is not installed.
    static QString program();

    // Starts the pool of workers with PHP's settings ("name=value", set as
    // php_admin_value); false, with the reason in errorString(), when it
    // does not answer.
    bool start(const QStringList &phpSettings = QStringList(), int workers = 4);
    void stop();
    quint16 port() const;
    QString errorString() const { return m_error.isEmpty() ? m_fpm.errorString() : m_error; }
    // What PHP-FPM and its workers wrote to its log so far.
    QByteArray errorLog() const;

private:
    QTemporaryDir m_folder;
    DaemonProcess m_fpm;
    mutable PhpErrorLog m_log;
    quint16 m_port = 0;
    QString m_error;
};
