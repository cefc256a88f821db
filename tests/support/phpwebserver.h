#pragma once

#include "support/daemonprocess.h"
#include "support/phperrorlog.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// php-cli's own web server ("php -S") on 127.0.0.1, for tests whose peer is
// a PHP site or a stand-in written in PHP: it serves a folder, and every
// request goes through a router script when one is given. A server started
// again answers on the port it had. PHP logs every fault to a file of the
// server's own, and the test fails on any (PhpErrorLog). Stopped with the
// object.
class PhpWebServer
{
public:
    PhpWebServer() = default;
    PhpWebServer(const PhpWebServer &) = delete;
    PhpWebServer &operator=(const PhpWebServer &) = delete;
    ~PhpWebServer() { stop(); }

    // Serves folder, through router (a script's path) when not empty, with
    // the php.ini settings given ("name=value"); false, with the reason in
    // errorString(), when it does not answer.
    bool start(const QString &folder, const QString &router = QString(),
               const QStringList &settings = QStringList());
    void stop();
    // The environment of the servers started from now on: the test's own
    // as it is at the start, unless set.
    void setEnvironment(const QProcessEnvironment &environment) { m_environment = environment; }

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by path ("/…", or empty).
    QString url(const QString &path = QString()) const;
    QString errorString() const { return m_php.errorString(); }
    // The lines of PHP's faults logged since the last look, for a test
    // that checks them itself.
    QStringList takePhpFaults() { return m_log.takeFaults(); }

private:
    DaemonProcess m_php;
    std::optional<QProcessEnvironment> m_environment;
    quint16 m_port = 0;
    QTemporaryDir m_logFolder;
    mutable PhpErrorLog m_log;
};
