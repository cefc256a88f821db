#pragma once

#include "support/daemonprocess.h"
#include "support/phperrorlog.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Debian's Apache 2.4 with mod_php on 127.0.0.1, with a configuration file
// and port of its own: it serves a folder at its web root as Debian ships
// /var/www ("Options Indexes FollowSymLinks", "AllowOverride None" unless
// told otherwise, ".ht" files refused, Debian's own php8.x.conf, mime.conf,
// dir.conf and autoindex.conf), with PHP running in the workers as
// "nobody", another user than the files' owner. The folder and every folder
// above it must let others through (755), or the server does not start and
// says which does not; the server's own files lie in a folder of its own.
// PHP logs every fault to the server's error log, and the test fails on any
// (PhpErrorLog). Stopped with the object.
class ApacheServer
{
public:
    ApacheServer() = default;
    ApacheServer(const ApacheServer &) = delete;
    ApacheServer &operator=(const ApacheServer &) = delete;
    ~ApacheServer() { stop(); }

    // The apache2 program; empty when Apache or its PHP module is not
    // installed.
    static QString program();

    // Serves folder with the AllowOverride given ("None", "All",
    // "AuthConfig", "FileInfo", …), PHP's settings ("name=value", set as
    // php_admin_value) and more lines of configuration for the folder's
    // <Directory> block; false, with the reason in errorString(), when it
    // does not answer.
    bool start(const QString &folder, const QString &allowOverride = QStringLiteral("None"),
               const QStringList &phpSettings = QStringList(),
               const QString &directoryLines = QString());
    void stop();
    // More of Debian's modules ("rewrite", "remoteip") for the servers
    // started from now on, as a host enables them.
    void setExtraModules(const QStringList &names) { m_extraModules = names; }
    // "http://127.0.0.1:<port>" followed by path ("/…", or empty).
    QString url(const QString &path = QString()) const;
    QString errorString() const { return m_error.isEmpty() ? m_apache.errorString() : m_error; }
    // What the server and PHP wrote to the error log so far.
    QByteArray errorLog() const;

private:
    QTemporaryDir m_folder;
    QStringList m_extraModules;
    DaemonProcess m_apache;
    mutable PhpErrorLog m_log;
    quint16 m_port = 0;
    QString m_error;
};
