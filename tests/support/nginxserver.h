#pragma once

#include "support/daemonprocess.h"
#include "support/phperrorlog.h"

#include <QString>
#include <QTemporaryDir>

// The stock nginx on 127.0.0.1, serving a folder's files as they are (no
// PHP) with the rules a test gives it, as a host serves a published site's
// static files, or handing its ".php" files to PHP-FPM. What PHP-FPM
// passes on of PHP's faults lands in its error log, and the test fails on
// any (PhpErrorLog). Stopped with the object.
class NginxServer
{
public:
    NginxServer() = default;
    NginxServer(const NginxServer &) = delete;
    NginxServer &operator=(const NginxServer &) = delete;
    ~NginxServer();

    // The nginx program; empty when nginx is not installed.
    static QString program();
    // The rule the README's hosting notes give for nginx.
    static QString hostingNotesRule();

    // Serves folder with rules inside its server block; false, with the
    // reason in errorString(), when it does not answer.
    bool start(const QString &folder, const QString &rules);
    // Serves folder as Debian's nginx serves a site whose ".php" files go
    // to PHP-FPM on 127.0.0.1:phpPort (the location of Debian's
    // snippets/fastcgi-php.conf, "index.php" among the index files), with
    // rules, which may be none, before that location.
    bool startWithPhp(const QString &folder, const QString &rules, quint16 phpPort);
    // The worker processes the next start runs: 1, the default, is nginx
    // alone; more, with a master, take the connections in turns the kernel
    // deals ("reuseport"), as a host's nginx runs one per processor, so
    // that no answer waits on nginx's handling of another.
    void setWorkers(int workers) { m_workers = workers; }
    // "http://127.0.0.1:<port>".
    QString url() const;
    QString errorString() const { return m_error.isEmpty() ? m_nginx.errorString() : m_error; }

private:
    bool startServing(const QString &folder, const QString &serverLines);

    QTemporaryDir m_folder;
    DaemonProcess m_nginx;
    mutable PhpErrorLog m_log;
    quint16 m_port = 0;
    int m_workers = 1;
    QString m_error;
};
