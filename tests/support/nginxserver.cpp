/*
 * Writes an nginx configuration into a temporary folder and runs nginx on it in the foreground, on
 * a free port of 127.0.0.1. Both start methods only put together the lines of the server block;
 * startServing links the folder, picks the port, writes the file and launches the program. The
 * error log is checked whenever the URL is asked for, before a new start and on destruction.
 */
#include "support/nginxserver.h"

#include "support/othersreading.h"
#include "testpaths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

NginxServer::~NginxServer()
{
    // nginx stops first, so that the check sees all it logged; the folder holding the log is
    // removed only after this body, with the members.
    m_nginx.stop();
    m_log.check(QStringLiteral("nginx"));
}

QString NginxServer::url() const
{
    m_log.check(QStringLiteral("nginx"));
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString NginxServer::program()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("nginx"));
    if (!found.isEmpty())
        return found;
    // An ordinary user's PATH often leaves out /usr/sbin.
    const QString stock = QStringLiteral("/usr/sbin/nginx");
    return QFileInfo(stock).isExecutable() ? stock : QString();
}

QString NginxServer::hostingNotesRule()
{
    QFile readme(QLatin1String(TestPaths::SourceDir) + QStringLiteral("/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return QString();
    // Takes the text from a "location ~" line ending in "{" to the first later line that holds
    // only "}". The indentation before "location" stays outside the capture.
    static const QRegularExpression rule(QStringLiteral("^ *(location ~ [^\\n]*\\{\\n.*?\\n *\\})$"),
                                         QRegularExpression::MultilineOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    // Without a match the result is empty, which start() refuses.
    return rule.match(QString::fromUtf8(readme.readAll())).captured(1);
}

bool NginxServer::start(const QString &folder, const QString &rules)
{
    if (rules.isEmpty()) {
        m_error = QStringLiteral("no rules for nginx");
        return false;
    }
    return startServing(folder, rules + QStringLiteral("\nlocation / { }\n"));
}

bool NginxServer::startWithPhp(const QString &folder, const QString &rules, quint16 phpPort)
{
    // PHP-FPM's workers would find no script and answer 404.
    if (geteuid() == 0) {
        // An empty answer means that nobody can reach the folder, and leaves m_error empty as
        // well.
        m_error = OthersReading::whyNobodyCannotServe(folder);
        if (!m_error.isEmpty())
            return false;
    }
    // Debian's snippets/fastcgi-php.conf, with its fastcgi.conf.
    const QString php = QStringLiteral("index index.html index.htm index.php;\n"
                                       "location ~ \\.php$ {\n"
                                       "fastcgi_split_path_info ^(.+?\\.php)(/.*)$;\n"
                                       "try_files $fastcgi_script_name =404;\n"
                                       "set $path_info $fastcgi_path_info;\n"
                                       "fastcgi_param PATH_INFO $path_info;\n"
                                       "fastcgi_index index.php;\n"
                                       "include /etc/nginx/fastcgi.conf;\n"
                                       "fastcgi_pass 127.0.0.1:%1;\n}\n")
                            .arg(phpPort);
    // nginx tries regular expression locations in the order they are written, so a rule of the
    // test that matches a ".php" address wins over the PHP location.
    return startServing(folder, rules + QLatin1Char('\n') + php + QStringLiteral("location / { }\n"));
}

bool NginxServer::startServing(const QString &folder, const QString &serverLines)
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no folder for nginx");
        return false;
    }
    // The log of an earlier run has to be checked before its file is removed below.
    m_log.check(QStringLiteral("nginx"));
    const QString base = m_folder.path() + QLatin1Char('/');
    m_log.setPath(base + QStringLiteral("error.log"));
    QFile::remove(m_log.path());
    // PHP-FPM's workers, as another user, reach the folder through the link.
    QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                               | QFileDevice::ExeOther);
    // nginx takes a "$" in a path for a variable: the folder is served
    // through a link of another name.
    const QString root = base + QStringLiteral("site");
    if (!QFile::link(folder, root)) {
        m_error = QStringLiteral("cannot link %1").arg(folder);
        return false;
    }
    m_port = DaemonProcess::freePort();
    QString temporary;
    // Keeps nginx's temporary files out of its built-in folders, which an ordinary user may not
    // write: "proxy" gives "proxy_temp_path <base>proxy;".
    for (const char *kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
        temporary += QStringLiteral("%1_temp_path %2%1;\n").arg(QLatin1String(kind), base);
    const QString processes = m_workers > 1
        ? QStringLiteral("master_process on;\nworker_processes %1;\n").arg(m_workers)
        : QStringLiteral("master_process off;\n");
    // The server lines go in with the last arg() call, which replaces its places in one pass, so a
    // "%1" within a rule stays as written. Started as root, nginx would by default give its
    // workers to an unprivileged user; "user root;" keeps them able to read the served folder.
    const QString config =
        QStringLiteral("daemon off;\n%1%2pid %3nginx.pid;\nerror_log %3error.log;\n"
                       "events {}\nhttp {\naccess_log off;\n%4"
                       "server {\nlisten 127.0.0.1:%5%6;\nroot %7;\n%8}\n}\n")
            .arg(processes, geteuid() == 0 ? QStringLiteral("user root;\n") : QString(), base, temporary)
            .arg(m_port)
            .arg(m_workers > 1 ? QStringLiteral(" reuseport") : QString(), root, serverLines);
    QFile file(base + QStringLiteral("nginx.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write the configuration");
        return false;
    }
    // Writes out what is still buffered before nginx reads the file.
    file.close();
    // With m_error empty, errorString() reports what the process itself says.
    m_error.clear();
    m_nginx.setLogFile(m_log.path());
    return m_nginx.start(program(), {QStringLiteral("-p"), base, QStringLiteral("-c"),
                                     base + QStringLiteral("nginx.conf")},
                         m_port);
}
