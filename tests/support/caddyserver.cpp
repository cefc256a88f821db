/*
 * Writes a Caddyfile for one folder into a temporary directory and starts Caddy on it through
 * DaemonProcess, which does the waiting and the stopping. Run as root, it first opens that
 * directory just enough for nobody, then has Caddy run as that user. Refusals found before the
 * start are kept in m_error, which errorString() prefers to the process's own error.
 */
#include "support/caddyserver.h"

#include "support/hostingnotes.h"
#include "support/othersreading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <unistd.h>

QString CaddyServer::program()
{
    const QString stock = QStringLiteral("/usr/bin/caddy");
    return QFileInfo(stock).isExecutable() ? stock : QString();
}

QString CaddyServer::hostingNotesRule()
{
    return HostingNotes::block(QStringLiteral("@zu path_regexp"), QStringLiteral("respond @zu"));
}

bool CaddyServer::startWithPhp(const QString &folder, const QString &rules, quint16 phpPort)
{
    if (!m_folder.isValid() || program().isEmpty()) {
        m_error = QStringLiteral("no folder for Caddy, or no Caddy");
        return false;
    }
    // An earlier Caddy of this object ends first, since its home and Caddyfile are used again
    // below.
    m_caddy.stop();
    const QString base = m_folder.path() + QLatin1Char('/');
    // Caddy keeps its state in its home, which is the server's user's.
    const QString home = base + QStringLiteral("home");
    QDir().mkpath(home);
    const bool root = geteuid() == 0;
    if (root) {
        // Mode 711: nobody can pass through to the home and the Caddyfile without listing the
        // directory, which QTemporaryDir creates for its owner alone.
        QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                   | QFileDevice::ExeOther);
        if (::chown(QFile::encodeName(home).constData(), 65534, 65534) != 0) {
            m_error = QStringLiteral("cannot give %1 to nobody").arg(home);
            return false;
        }
    }
    if (root) {
        m_error = OthersReading::whyNobodyCannotServe(folder);
        if (!m_error.isEmpty())
            return false;
    }
    m_port = DaemonProcess::freePort();
    QString served = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The path stands between double quotes in the configuration, so a folder named a"b is written
    // as a\"b and does not end the token early.
    served.replace(QLatin1Char('"'), QLatin1String("\\\""));
    const QString config =
        QStringLiteral("{\n\tadmin off\n\tauto_https off\n"
                       "\tstorage file_system \"%1/data\"\n"
                       // Nothing reads the server's output while a test
                       // runs: a full pipe would stop it.
                       "\tlog {\n\t\toutput file \"%1/caddy.log\"\n\t}\n}\n"
                       "http://127.0.0.1:%2 {\n\tbind 127.0.0.1\n\troot * \"%3\"\n%4\n"
                       "\tphp_fastcgi 127.0.0.1:%5\n\tfile_server\n}\n")
            .arg(home)
            .arg(m_port)
            .arg(served, rules)
            .arg(phpPort);
    QFile file(base + QStringLiteral("Caddyfile"));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        m_error = QStringLiteral("cannot write the configuration");
        return false;
    }
    file.close();
    // Mode 604: the file belongs to root when the test runs as root, so Caddy, running as nobody,
    // reads it through the permission for others.
    QFile::setPermissions(file.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ReadOther);
    // Cleared so that a failing start below shows the process's own error through errorString().
    m_error.clear();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    QStringList arguments{QStringLiteral("run"), QStringLiteral("--config"), file.fileName(),
                          QStringLiteral("--adapter"), QStringLiteral("caddyfile")};
    QString command = program();
    if (root) {
        // setpriv changes user and group, then runs Caddy in its own place, so the process
        // DaemonProcess watches and signals is Caddy itself.
        arguments = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                QStringLiteral("--clear-groups"), command}
                    + arguments;
        command = QStringLiteral("setpriv");
    }
    m_caddy.setLogFile(home + QStringLiteral("/caddy.log"));
    return m_caddy.start(command, arguments, m_port, environment);
}

QString CaddyServer::url(const QString &path) const
{
    // The path is added after arg(), so a %1 within it stays as written.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port) + path;
}
