#pragma once

#include "support/daemonprocess.h"
#include "support/phperrorlog.h"

#include <QString>
#include <QTemporaryDir>

// Debian's lighttpd with php-cgi on 127.0.0.1, configured as its package
// ships it (its lighttpd.conf, URL normalising and all, with the modules
// "lighty-enable-mod fastcgi fastcgi-php" enables), on a port, folder and
// socket of its own, serving a folder at its root as "nobody" (when the
// test runs as root), PHP's workers too. PHP logs every fault to a file of
// the server's own, and the test fails on any (PhpErrorLog). Stopped with
// the object.
class LighttpdServer
{
public:
    LighttpdServer() = default;
    LighttpdServer(const LighttpdServer &) = delete;
    LighttpdServer &operator=(const LighttpdServer &) = delete;
    ~LighttpdServer() { stop(); }

    // The lighttpd program; empty when lighttpd or php-cgi is not
    // installed.
    static QString program();
    // The rule the README's hosting notes give for lighttpd.
    static QString hostingNotesRule();

    // Serves folder with rules after Debian's configuration; false, with
    // the reason in errorString(), when it does not answer. The folder and
    // every folder above it must let others through (755), or the server
    // does not start and says which does not.
    bool start(const QString &folder, const QString &rules = QString());
    void stop();
    // "http://127.0.0.1:<port>" followed by path ("/…", or empty).
    QString url(const QString &path = QString()) const;
    QString errorString() const { return m_error.isEmpty() ? m_lighttpd.errorString() : m_error; }

private:
    QTemporaryDir m_folder;
    DaemonProcess m_lighttpd;
    mutable PhpErrorLog m_log;
    quint16 m_port = 0;
    QString m_error;
};
