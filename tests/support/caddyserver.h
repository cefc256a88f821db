#pragma once

#include "support/daemonprocess.h"

#include <QString>
#include <QTemporaryDir>

// Debian's Caddy on 127.0.0.1, its site served as Debian's Caddyfile
// serves one (a root and "file_server"), its ".php" files handed to
// PHP-FPM by Caddy's own "php_fastcgi" line, on a port and folder of its
// own, as "nobody" (when the test runs as root). Stopped with the object.
class CaddyServer
{
public:
    // The caddy program; empty when Caddy is not installed.
    static QString program();
    // The rule the README's hosting notes give for Caddy.
    static QString hostingNotesRule();

    // Serves folder with rules before the line that hands ".php" files to
    // PHP-FPM on 127.0.0.1:phpPort; false, with the reason in
    // errorString(), when it does not answer. The folder and every folder
    // above it must let others through (755), or the server does not start
    // and says which does not.
    bool startWithPhp(const QString &folder, const QString &rules, quint16 phpPort);
    void stop() { m_caddy.stop(); }
    // "http://127.0.0.1:<port>" followed by path ("/…", or empty).
    QString url(const QString &path = QString()) const;
    QString errorString() const { return m_error.isEmpty() ? m_caddy.errorString() : m_error; }

private:
    QTemporaryDir m_folder;
    DaemonProcess m_caddy;
    quint16 m_port = 0;
    QString m_error;
};
