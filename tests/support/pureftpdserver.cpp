/*
 * Runs pure-ftpd on the local machine for one virtual user who bears the test account's name,
 * password and ids. Each start builds its files afresh: openssl hashes the password, pure-pw turns
 * a one-line password file into the database, and with TLS the certificate and key are joined.
 * Only then is the daemon launched. A step that fails leaves its reason in m_error and returns
 * false. The limits on clients are read while the arguments are put together, so they must be set
 * before start().
 */
#include "pureftpdserver.h"

#include "testaccount.h"
#include "testcertificates.h"
#include "testpaths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <pwd.h>

namespace {

QString peerProgram(const QString &relative)
{
    // The path is relative to the folder the programs are unpacked in, without a slash in front.
    return QFile::decodeName(TestPaths::TestPeersDir) + QLatin1Char('/') + relative;
}

QString server()
{
    return peerProgram(QStringLiteral("usr/sbin/pure-ftpd"));
}

QString passwordTool()
{
    return peerProgram(QStringLiteral("usr/bin/pure-pw"));
}

// What the program wrote, given input.
QByteArray run(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    // Error output is merged in, so that a failed call returns its message in place of the result.
    // The exit code is not passed on: callers judge by the text or by the file that should have
    // been made.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.write(input);
    // Ends the input, without which a program that reads to the end of it would wait. Given as
    // input, the password does not show among the program's arguments.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return process.readAll();
}

} // namespace

QString PureFtpdServer::missing()
{
    for (const QString &program : {server(), passwordTool()}) {
        if (!QFileInfo(program).isExecutable())
            return QStringLiteral("%1 is missing: scripts/install-deps.sh unpacks it").arg(program);
    }
    // Null when both programs are there; start() takes any other text as its error.
    return QString();
}

bool PureFtpdServer::start(const TestAccount &account, const QString &home, int quotaMegabytes,
                           Security security, const TestCertificates *certificates)
{
    // Stopped before anything is checked, so that a start that fails leaves no earlier server
    // running with old settings.
    m_daemon.stop();
    m_error = missing();
    if (!m_error.isEmpty())
        return false;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder");
        return false;
    }
    if (security != Security::Plain && !certificates) {
        m_error = QStringLiteral("TLS needs certificates");
        return false;
    }
    // The entry belongs to the C library: it is not freed, and another lookup may overwrite it.
    // The account must exist on the system, as the virtual user works with its uid and gid.
    const struct passwd *user = ::getpwnam(account.name().toLocal8Bit().constData());
    if (!user) {
        m_error = QStringLiteral("No account %1").arg(account.name());
        return false;
    }

    // The virtual user's database, made anew. The password is hashed with
    // SHA-512 crypt rather than pure-pw's own Argon2, which takes seconds a
    // login on a loaded machine. "/./" at the end of the home confines the
    // user to it; the quota is the size field, in bytes.
    const QString passwords = m_dir.filePath(QStringLiteral("pureftpd.passwd"));
    const QString database = m_dir.filePath(QStringLiteral("pureftpd.pdb"));
    // Whether pure-pw succeeded is judged by the existence of this file, so one from an earlier
    // start must not remain.
    QFile::remove(database);
    const QByteArray hash = run(QStringLiteral("openssl"),
                                {QStringLiteral("passwd"), QStringLiteral("-6"),
                                 QStringLiteral("-stdin")},
                                account.password().toUtf8())
                                .trimmed();
    // "$6$" opens a SHA-512 crypt hash; any other text is an error message of openssl, or empty
    // when it did not start. The trimming above took off the line end, which would have split the
    // record below.
    if (!hash.startsWith("$6$")) {
        m_error = QStringLiteral("openssl passwd failed: %1").arg(QString::fromLocal8Bit(hash));
        return false;
    }
    // With the ids 1001, the home /srv/x and a quota of 5 the line reads
    // "name:hash:1001:1001::/srv/x/./:::::::5242880:::::". The number of colons places each field.
    // The quota is widened before the shift, since 2048 megabytes would already overflow an int.
    const QByteArray line = account.name().toUtf8() + ':' + hash + ':'
                            + QByteArray::number(user->pw_uid) + ':'
                            + QByteArray::number(user->pw_gid) + "::" + QFile::encodeName(home)
                            + "/./:::::::" + QByteArray::number(qint64(quotaMegabytes) << 20)
                            + ":::::\n";
    QFile file(passwords);
    // The file is narrowed to its owner before the hash is written into it.
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(line) != line.size()) {
        m_error = QStringLiteral("Cannot write %1").arg(passwords);
        return false;
    }
    // Closing writes out what is buffered, before pure-pw reads the file.
    file.close();
    const QByteArray made = run(passwordTool(),
                                {QStringLiteral("mkdb"), database, QStringLiteral("-f"), passwords},
                                QByteArray());
    if (!QFileInfo::exists(database)) {
        m_error = QStringLiteral("pure-pw mkdb failed: %1").arg(QString::fromLocal8Bit(made));
        return false;
    }

    // Stays empty without TLS, where no certificate is passed on.
    QString pem;
    if (security != Security::Plain) {
        // The server reads its certificate and key from one file.
        pem = m_dir.filePath(QStringLiteral("server.pem"));
        QFile certificate(certificates->certificateFile());
        QFile key(certificates->keyFile());
        QFile both(pem);
        // As with the passwords, the permissions are narrowed before the key goes in.
        if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)
            || !both.open(QIODevice::WriteOnly)
            || !both.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            m_error = QStringLiteral("Cannot write %1").arg(pem);
            return false;
        }
        both.write(certificate.readAll() + key.readAll());
        both.close();
    }

    // A port can be taken between the probe and the start; another one is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = DaemonProcess::freePort();
        QStringList arguments{
            QStringLiteral("--bind"), QStringLiteral("127.0.0.1,%1").arg(m_port),
            QStringLiteral("--ipv4only"), QStringLiteral("--noanonymous"),
            QStringLiteral("--dontresolve"), QStringLiteral("--login"),
            QStringLiteral("puredb:") + database,
            // No system log here: the client reads what the server says.
            QStringLiteral("--syslogfacility"), QStringLiteral("none"),
            QStringLiteral("--pidfile"), m_dir.filePath(QStringLiteral("pure-ftpd.pid")),
            // The account's uid, whatever it is.
            QStringLiteral("--minuid"), QStringLiteral("1")};
        // The first number limits the sessions of a named user, the second those of anonymous
        // ones. A limit of zero or below leaves its option out, here and in the two that follow.
        if (m_perUser > 0)
            arguments << QStringLiteral("--peruserlimits") << QStringLiteral("%1:0").arg(m_perUser);
        if (m_perAddress > 0)
            arguments << QStringLiteral("--maxclientsperip") << QString::number(m_perAddress);
        if (m_clients > 0)
            arguments << QStringLiteral("--maxclientsnumber") << QString::number(m_clients);
        if (security != Security::Plain) {
            // 3: the login and every transfer go through TLS.
            arguments << QStringLiteral("--tls") << QStringLiteral("3")
                      << QStringLiteral("--certfile") << pem;
        }
        if (m_daemon.start(server(), arguments, m_port))
            return true;
        // Overwritten by each attempt, so after three failures the last one's reason remains.
        m_error = m_daemon.errorString();
    }
    return false;
}
