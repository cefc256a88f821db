/*
 * Builds a command line that runs php's web server under setpriv with nobody's user and group ids.
 * With binds, unshare and a small shell script go in front of it, so that the mounts are made in a
 * namespace of the server's own. Changing the user and mounting need a caller with those rights.
 */
#include "support/nobodyphpserver.h"

#include "support/discardingsendmail.h"
#include "support/othersreading.h"
#include "support/unprivilegedprocess.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

bool NobodyPhpServer::start(const QString &site, const QString &temporary,
                            const QStringList &settings, const QVector<Bind> &binds)
{
    m_error = OthersReading::whyNobodyCannotServe(site);
    if (!m_error.isEmpty())
        return false;
    m_port = DaemonProcess::freePort();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    const QString id = QString::number(UnprivilegedProcess::NobodyId);
    // Without "--clear-groups" the server would keep the caller's supplementary groups and could
    // open files through them.
    QStringList php{QStringLiteral("setpriv"),
                    QStringLiteral("--reuid=") + id,
                    QStringLiteral("--regid=") + id,
                    QStringLiteral("--clear-groups"),
                    QStringLiteral("php"),
                    QStringLiteral("-q"),
                    QStringLiteral("-d"),
                    DiscardingSendmail::phpSetting()};
    for (const QString &setting : settings)
        php << QStringLiteral("-d") << setting;
    // The router's name is appended as it is, hence the "/" that site must end with.
    php << QStringLiteral("-S") << QStringLiteral("127.0.0.1:%1").arg(m_port)
        << QStringLiteral("-t") << site << site + QStringLiteral("zu_router.php");
    if (binds.isEmpty()) {
        const QString program = php.takeFirst();
        return m_php.start(program, php, m_port, environment);
    }
    // The mounts come before setpriv gives up the rights they need. For one bind the script gets
    // "from onto -- setpriv ...": it mounts the pair, shifts it away, drops the "--" and replaces
    // itself with the server. A failed mount ends it before php starts. The last "sh" is only the
    // script's $0.
    QStringList mounted{QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("while [ \"$1\" != -- ]; do mount --bind \"$1\" \"$2\" || "
                                       "exit 1; shift 2; done; shift; exec \"$@\""),
                        QStringLiteral("sh")};
    for (const Bind &bind : binds)
        mounted << bind.from << bind.onto;
    mounted << QStringLiteral("--");
    return m_php.start(QStringLiteral("unshare"), mounted + php, m_port, environment);
}

QStringList NobodyPhpServer::takeWarnings()
{
    static const QRegularExpression logged(
        QStringLiteral("PHP (Warning|Notice|Deprecated|Fatal error|Parse error)"));
    QStringList found;
    const QList<QByteArray> lines = m_php.takeOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (logged.match(QString::fromUtf8(line)).hasMatch())
            found << QString::fromUtf8(line);
    }
    return found;
}
