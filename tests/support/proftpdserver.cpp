/*
 * Runs one proftpd per object out of a temporary folder. A start checks for the unpacked files,
 * builds the quota tables and, for SFTP, a host key, then writes a configuration and hands it to
 * the daemon process. A step that fails leaves its reason in m_error and ends the start with
 * false. Tables, key and configuration share m_dir, so the paths written into the configuration
 * must stay those the helpers used. The known hosts entry is put together from the port and public
 * key that a start over SFTP left behind.
 */
#include "proftpdserver.h"

#include "testaccount.h"
#include "testcertificates.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

QString peerFile(const QString &relative)
{
    return QFile::decodeName(TestPaths::TestPeersDir) + QLatin1Char('/') + relative;
}

QString server()
{
    return peerFile(QStringLiteral("usr/sbin/proftpd"));
}

// A Perl script: makeQuotaTables() hands it to perl as an argument instead of running it directly.
QString quotaTool()
{
    return peerFile(QStringLiteral("usr/sbin/ftpquota"));
}

QString modules()
{
    return peerFile(QStringLiteral("usr/lib/proftpd"));
}

} // namespace

// Names only the first absent file. All three modules are asked for whatever the security mode, so
// a plain server needs mod_tls and mod_sftp too. perl and ssh-keygen are not looked for here;
// without them the step of start() that runs them fails.
QString ProftpdServer::missing()
{
    for (const QString &file :
         {server(), quotaTool(), modules() + QStringLiteral("/mod_quotatab_file.so"),
          modules() + QStringLiteral("/mod_tls.so"), modules() + QStringLiteral("/mod_sftp.so")}) {
        if (!QFileInfo::exists(file))
            return QStringLiteral("%1 is missing: scripts/install-deps.sh unpacks it").arg(file);
    }
    return QString();
}

bool ProftpdServer::makeQuotaTables(const QString &user, int quotaMegabytes)
{
    const QString limits = m_dir.filePath(QStringLiteral("limits.tab"));
    const QString tally = m_dir.filePath(QStringLiteral("tally.tab"));
    // A second start() on the same object would find the tables of the first, with their counts;
    // --create-table is to begin from nothing.
    QFile::remove(limits);
    QFile::remove(tally);
    // The order matters: the record goes into the limit table, which the first step has to create.
    // A quota of 5 is passed as --units=Mb with --bytes-upload=5.
    const QList<QStringList> steps{
        {QStringLiteral("--create-table"), QStringLiteral("--type=limit"),
         QStringLiteral("--table-path=") + limits},
        {QStringLiteral("--create-table"), QStringLiteral("--type=tally"),
         QStringLiteral("--table-path=") + tally},
        // A hard limit: the upload that would pass it is cut and removed.
        {QStringLiteral("--add-record"), QStringLiteral("--type=limit"),
         QStringLiteral("--name=") + user, QStringLiteral("--quota-type=user"),
         QStringLiteral("--limit-type=hard"), QStringLiteral("--units=Mb"),
         QStringLiteral("--bytes-upload=%1").arg(quotaMegabytes),
         QStringLiteral("--table-path=") + limits},
    };
    for (const QStringList &step : steps) {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStringLiteral("perl"), QStringList{quotaTool()} + step);
        // waitForFinished() is false both when perl could not be started and when it ran past 30
        // seconds. The exit status comes before the exit code because the code means nothing after
        // a crash.
        if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit
            || tool.exitCode() != 0) {
            m_error =
                QStringLiteral("ftpquota failed: %1").arg(QString::fromLocal8Bit(tool.readAll()));
            return false;
        }
    }
    return true;
}

bool ProftpdServer::makeHostKey()
{
    // In the PEM form, which every version of mod_sftp reads.
    const QString key = m_dir.filePath(QStringLiteral("host_key"));
    // ssh-keygen asks before it overwrites a key, and nobody is there to answer, so the files of
    // an earlier start() go first.
    QFile::remove(key);
    QFile::remove(key + QStringLiteral(".pub"));
    QProcess keygen;
    keygen.setProcessChannelMode(QProcess::MergedChannels);
    keygen.start(QStringLiteral("ssh-keygen"),
                 {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ecdsa"),
                  QStringLiteral("-m"), QStringLiteral("PEM"), QStringLiteral("-N"), QString(),
                  QStringLiteral("-f"), key});
    // Only names the file for now; it is opened after ssh-keygen has finished, since it does not
    // exist before that.
    QFile publicKey(key + QStringLiteral(".pub"));
    if (!keygen.waitForFinished(30000) || keygen.exitCode() != 0
        || !publicKey.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("ssh-keygen failed: %1")
                      .arg(QString::fromLocal8Bit(keygen.readAll()));
        return false;
    }
    // A public key file holds type, key and comment, as in "ecdsa-sha2-nistp256 AAAA... name".
    // Only the first two are kept, which is what a known hosts line wants after the host.
    const QList<QByteArray> fields = publicKey.readAll().trimmed().split(' ');
    m_publicHostKey = fields.value(0) + ' ' + fields.value(1);
    return true;
}

// Needs a start() with Security::Sftp first: until then there is no public key and the answer is
// false. A file already there is replaced whole, not added to.
bool ProftpdServer::recordHostKey(const QString &file) const
{
    // Opening a file for writing does not create its folder.
    QDir().mkpath(QFileInfo(file).path());
    QFile known(file);
    if (m_publicHostKey.isEmpty() || !known.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray line =
        "[127.0.0.1]:" + QByteArray::number(m_port) + ' ' + m_publicHostKey + '\n';
    return known.write(line) == line.size();
}

bool ProftpdServer::start(const TestAccount &account, const QString &home, int quotaMegabytes,
                          Security security, const TestCertificates *certificates)
{
    // A daemon still running from an earlier start() works with the tables that are about to be
    // removed, so it ends before anything else happens.
    m_daemon.stop();
    // This also clears the error of an earlier start(), as missing() returns an empty text when
    // all is there.
    m_error = missing();
    if (!m_error.isEmpty())
        return false;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder");
        return false;
    }
    if (security == Security::ExplicitTls && !certificates) {
        m_error = QStringLiteral("TLS needs certificates");
        return false;
    }
    // Fresh tables: nothing counted yet.
    if (!makeQuotaTables(account.name(), quotaMegabytes))
        return false;
    if (security == Security::Sftp && !makeHostKey())
        return false;

    // Another process can take the free port before proftpd binds it, so up to three ports are
    // tried, each with the configuration written anew. After the third failure m_error holds the
    // last attempt's reason. A configuration that cannot be written ends the start at once, since
    // another port would not help.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = DaemonProcess::freePort();
        QByteArray config =
            "ServerType standalone\n"
            "ServerName \"Quillora test\"\n"
            "DefaultAddress 127.0.0.1\n"
            "SocketBindTight on\n"
            "UseIPv6 off\n"
            "Port "
            + QByteArray::number(m_port)
            + "\n"
              "User nobody\n"
              "Group nogroup\n"
              "PidFile "
            + QFile::encodeName(m_dir.filePath(QStringLiteral("proftpd.pid")))
            + "\n"
              "ScoreboardFile "
            + QFile::encodeName(m_dir.filePath(QStringLiteral("proftpd.scoreboard")))
            + "\n"
              "DelayTable none\n"
              "WtmpLog off\n"
              "UseReverseDNS off\n"
              // The account's password, from the system's files: no PAM
              // service is installed for the unpacked server.
              "AuthPAM off\n"
              "AuthOrder mod_auth_unix.c\n"
              "RequireValidShell off\n"
              "DefaultRoot "
            + QFile::encodeName(home)
            + "\n"
              "<Directory />\n"
              "  AllowOverwrite on\n"
              "</Directory>\n"
              "ModulePath "
            + QFile::encodeName(modules())
            + "\n"
              "LoadModule mod_quotatab.c\n"
              "LoadModule mod_quotatab_file.c\n"
              "QuotaEngine on\n"
              "QuotaLimitTable file:"
            + QFile::encodeName(m_dir.filePath(QStringLiteral("limits.tab")))
            + "\n"
              "QuotaTallyTable file:"
            + QFile::encodeName(m_dir.filePath(QStringLiteral("tally.tab"))) + "\n";
        if (m_maxClientsPerUser > 0)
            config += "MaxClientsPerUser " + QByteArray::number(m_maxClientsPerUser) + "\n";
        // Left out at 0 instead of written as 0: "TimeoutIdle 0" would switch the timeout off, not
        // keep the server's default.
        if (m_idleSeconds > 0)
            config += "TimeoutIdle " + QByteArray::number(m_idleSeconds) + "\n";
        if (security == Security::Sftp) {
            config += "LoadModule mod_sftp.c\n"
                      "SFTPEngine on\n"
                      "SFTPAuthMethods password\n"
                      "SFTPHostKey "
                      + QFile::encodeName(m_dir.filePath(QStringLiteral("host_key"))) + "\n";
        } else if (security != Security::Plain) {
            // Only ExplicitTls gets here, and start() has already refused that mode without
            // certificates, so the pointer is set.
            config += "LoadModule mod_tls.c\n"
                      "TLSEngine on\n"
                      "TLSRequired on\n"
                      "TLSProtocol TLSv1.2 TLSv1.3\n"
                      "TLSRSACertificateFile "
                      + QFile::encodeName(certificates->certificateFile())
                      + "\n"
                        "TLSRSACertificateKeyFile "
                      + QFile::encodeName(certificates->keyFile()) + "\n";
        }
        const QString configFile = m_dir.filePath(QStringLiteral("proftpd.conf"));
        QFile file(configFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size()) {
            m_error = QStringLiteral("Cannot write %1").arg(configFile);
            return false;
        }
        // Closing flushes what QFile still buffers; proftpd has to find the whole configuration
        // when it starts.
        file.close();
        // In the foreground, logging to its output.
        if (m_daemon.start(server(), {QStringLiteral("--nodaemon"), QStringLiteral("--config"),
                                      configFile},
                           m_port))
            return true;
        m_error = m_daemon.errorString();
    }
    return false;
}
