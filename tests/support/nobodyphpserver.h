#pragma once

#include "support/daemonprocess.h"

#include <QString>
#include <QStringList>
#include <QVector>

// php's own web server run as "nobody" through the site's router, as a web
// server that runs as another user than the files' owner: it reads the
// published 644/755 files and may write nowhere in them. Stopped with the
// object.
class NobodyPhpServer
{
public:
    // A file or folder the server sees in place of another, in a mount
    // namespace of its own: a copy of the site at the site's path, as a
    // container of the host would see its copy; a boot identifier of
    // another boot.
    struct Bind
    {
        QString from;
        QString onto;
    };

    // Serves site (a folder path ending with "/") with temporary as PHP's
    // temporary folder and the php.ini settings ("name=value"); mail
    // leaves nowhere. False, with the reason in errorString(), when it
    // does not answer.
    bool start(const QString &site, const QString &temporary, const QStringList &settings = {},
               const QVector<Bind> &binds = {});
    void stop() { m_php.stop(); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    QString errorString() const { return m_error.isEmpty() ? m_php.errorString() : m_error; }
    // The warnings, notices and errors PHP logged since the last call, one
    // a line.
    QStringList takeWarnings();

private:
    DaemonProcess m_php;
    quint16 m_port = 0;
    QString m_error;
};
