/*
 * Writes a vsftpd configuration into a private folder, starts the daemon on a free port and later
 * reads its log back as lists of commands and uploads. start() turns the options into settings and
 * can be called again, as it stops the running daemon first. markLog() remembers the log's size,
 * and both readers begin at that point, so a test sees only what came after its mark. They depend
 * on the ProtocolLog option, which switches on both kinds of log entry.
 */
#include "vsftpdserver.h"

#include "testaccount.h"
#include "testcertificates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

bool VsftpdServer::start(const TestAccount &account, Security security,
                         const TestCertificates *certificates, Options options)
{
    // The old daemon goes before its configuration file is overwritten and its port number
    // replaced.
    m_daemon.stop();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder");
        return false;
    }
    // Checked up front because the certificates are dereferenced below for both TLS modes; a plain
    // server ignores them.
    if (security != Security::Plain && !certificates) {
        m_error = QStringLiteral("TLS needs certificates");
        return false;
    }
    // The folder a session process is confined to before the login: empty,
    // and not writable by the unprivileged user vsftpd runs it as.
    const QString empty = m_dir.filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    // Mode 711: other accounts can pass through to a path they know but cannot list the folder.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                            | QFileDevice::ExeOther);

    // A port can be taken between the probe and the start; another one is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The port is part of the configuration, so each attempt builds and writes the whole file
        // again.
        m_port = DaemonProcess::freePort();
        // One setting to a line, without blanks around the equals sign, which vsftpd does not
        // accept. With no options set, the umask is 022, chmod is allowed and users are confined
        // to local_root. OwnerOnlyUmask makes the umask 077, so that an uploaded file gets mode
        // 600 where it would otherwise get 644.
        QByteArray config = "listen=YES\n"
                            "listen_ipv6=NO\n"
                            "listen_address=127.0.0.1\n"
                            "listen_port="
                            + QByteArray::number(m_port)
                            + "\n"
                              "background=NO\n"
                              "anonymous_enable=NO\n"
                              "local_enable=YES\n"
                              "write_enable=YES\n"
                              "local_umask="
                            + QByteArray(options.testFlag(OwnerOnlyUmask) ? "077" : "022")
                            + "\n"
                              "chmod_enable="
                            + QByteArray(options.testFlag(NoChmod) ? "NO" : "YES")
                            + "\n"
                              "pam_service_name=vsftpd\n"
                              "userlist_enable=NO\n"
                              "chroot_local_user="
                            + QByteArray(options.testFlag(NotConfined) ? "NO" : "YES")
                            + "\n"
                              "local_root="
                            + QFile::encodeName(account.rootPath())
                            + (options.testFlag(LoginBelowHome) ? "/home/login" : "")
                            + "\n"
                              "secure_chroot_dir="
                            + QFile::encodeName(empty)
                            + "\n"
                              // Containers may lack the namespaces and the
                              // system calls these rely on.
                              "seccomp_sandbox=NO\n"
                              "isolate=NO\n"
                              "isolate_network=NO\n"
                              "xferlog_enable="
                            + QByteArray(options.testFlag(ProtocolLog) ? "YES" : "NO")
                            + "\n"
                              "log_ftp_protocol="
                            + QByteArray(options.testFlag(ProtocolLog) ? "YES" : "NO")
                            + "\n"
                              "utf8_filesystem="
                            + QByteArray(options.testFlag(Utf8) ? "YES" : "NO")
                            + "\n"
                              "delay_failed_login=0\n"
                            + QByteArray(options.testFlag(HidesNames) ? "hide_file={*}\n" : "")
                            + "vsftpd_log_file="
                            + QFile::encodeName(m_dir.filePath(QStringLiteral("vsftpd.log")))
                            + "\n";
        if (security != Security::Plain) {
            // TLS as the server comes: logins and data encrypted, every data
            // connection resuming the control connection's session, TLS 1.2
            // only with the cipher suite DES-CBC3-SHA (which clients no
            // longer offer: TLS 1.3 it is).
            config += "ssl_enable=YES\n"
                      "rsa_cert_file="
                      + QFile::encodeName(certificates->certificateFile())
                      + "\n"
                        "rsa_private_key_file="
                      + QFile::encodeName(certificates->keyFile())
                      + "\n";
            // Implicit TLS is the same setup with one more line: the handshake then comes at once
            // on connecting, with no AUTH command before it.
            if (security == Security::ImplicitTls)
                config += "implicit_ssl=YES\n";
        }
        // Added in every attempt, after the settings built above.
        config += m_moreSettings;
        const QString configFile = m_dir.filePath(QStringLiteral("vsftpd.conf"));
        QFile file(configFile);
        // Comparing the size also catches a write that was cut short. Such a failure ends start()
        // at once, as another port would not help.
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
            m_error = QStringLiteral("Cannot write %1").arg(configFile);
            return false;
        }
        // Closing flushes the buffered text, so the daemon finds the complete file.
        file.close();
        if (m_daemon.start(QStringLiteral("vsftpd"), {configFile}, m_port))
            return true;
        // Kept from each failed attempt, so after the third the caller sees the last one's reason.
        m_error = m_daemon.errorString();
    }
    return false;
}

void VsftpdServer::markLog()
{
    // A log that does not exist yet has size 0, and the readers then start at its beginning.
    m_logMark = QFileInfo(m_dir.filePath(QStringLiteral("vsftpd.log"))).size();
}

QStringList VsftpdServer::loggedCommands() const
{
    QFile file(m_dir.filePath(QStringLiteral("vsftpd.log")));
    // A log that cannot be opened looks the same as one without commands: both give an empty list.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_logMark))
        return {};
    // [pid 12] [user] FTP command: Client "127.0.0.1", "CWD a"
    static const QByteArray marker = "FTP command: Client \"";
    QStringList commands;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // Lines about connections, logins and transfers lack the marker and are passed over.
        const int at = line.indexOf(marker);
        if (at < 0)
            continue;
        // The search starts behind the marker, so it finds the end of the client's address and not
        // an earlier quote.
        const int open = line.indexOf("\", \"", at + marker.size());
        // A line without its closing quote, such as one still being written, is skipped.
        if (open < 0 || !line.endsWith('"'))
            continue;
        // Skips the four characters between address and command and leaves out the last quote.
        // With open at 60 in a line of 70 characters, it takes 5 from 64 on: "CWD a".
        commands << QString::fromUtf8(line.mid(open + 4, line.size() - open - 5));
    }
    return commands;
}

QStringList VsftpdServer::loggedUploads() const
{
    QFile file(m_dir.filePath(QStringLiteral("vsftpd.log")));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_logMark))
        return {};
    // [pid 12] [user] OK UPLOAD: Client "127.0.0.1", "/site/a.html", 120 bytes, 8.00Kbyte/sec
    static const QRegularExpression upload(
        QStringLiteral("OK UPLOAD: Client \"[^\"]*\", \"(.*)\", (\\d+) bytes"));
    QStringList uploads;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QRegularExpressionMatch match = upload.match(QString::fromUtf8(line));
        // Path and size are joined by a blank: the line shown above becomes "/site/a.html 120".
        if (match.hasMatch())
            uploads << match.captured(1) + QLatin1Char(' ') + match.captured(2);
    }
    return uploads;
}
