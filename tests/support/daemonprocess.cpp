#include "daemonprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <signal.h>

DaemonProcess::~DaemonProcess()
{
    stop();
}

bool DaemonProcess::start(const QString &program, const QStringList &arguments, quint16 port,
                          const QProcessEnvironment &environment)
{
    stop();
    m_error.clear();
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setProcessEnvironment(environment);
    // setsid makes the program the leader of a new process group (it is not
    // one already, so setsid runs it in place and the process id is kept).
    m_process.start(QStringLiteral("setsid"), QStringList{program} + arguments);
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("%1 did not start: %2").arg(program, m_process.errorString());
        return false;
    }

    const QDeadlineTimer deadline(60000);
    bool ended = false;
    while (!deadline.hasExpired() && !ended) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(200)) {
            probe.disconnectFromHost();
            return true;
        }
        // A program that cannot start ends: no reason to wait further.
        ended = m_process.waitForFinished(20) || m_process.state() != QProcess::Running;
    }
    QString log;
    if (!m_logFile.isEmpty()) {
        QFile file(m_logFile);
        if (file.open(QIODevice::ReadOnly))
            log = QStringLiteral("\n%1 ends with:\n%2").arg(m_logFile, lastLines(file.readAll()));
    }
    m_error = QStringLiteral("%1 %2 on port %3; its output ends with:\n%4%5")
                  .arg(program,
                       ended ? QStringLiteral("ended before it listened")
                             : QStringLiteral("is not listening"))
                  .arg(port)
                  .arg(lastLines(m_process.readAll()), log);
    stop();
    return false;
}

QString DaemonProcess::lastLines(const QByteArray &text, int count)
{
    QList<QByteArray> lines = text.trimmed().split('\n');
    if (lines.size() > count)
        lines = lines.mid(lines.size() - count);
    return QString::fromLocal8Bit(lines.join('\n'));
}

namespace {

// The processes started by pid, and those they started, from /proc: a
// server's session processes may have left its process group.
QList<pid_t> descendants(pid_t pid)
{
    QMultiHash<pid_t, pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool numeric = false;
        const pid_t child = pid_t(entry.toInt(&numeric));
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.insert(pid_t(fields.at(1).toInt()), child);
    }
    QList<pid_t> found;
    QList<pid_t> pending{pid};
    while (!pending.isEmpty()) {
        const QList<pid_t> next = children.values(pending.takeFirst());
        found += next;
        pending += next;
    }
    return found;
}

} // namespace

void DaemonProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    const qint64 group = m_process.processId();
    // Session processes that left the server's process group would outlive
    // it, holding their connections and the test's network: they go too.
    const QList<pid_t> sessions = group > 0 ? descendants(pid_t(group)) : QList<pid_t>();
    if (group > 0)
        ::kill(-pid_t(group), SIGTERM);
    if (!m_process.waitForFinished(5000) && group > 0) {
        ::kill(-pid_t(group), SIGKILL);
        m_process.waitForFinished(5000);
    }
    for (const pid_t session : sessions)
        ::kill(session, SIGKILL);
}

void DaemonProcess::setSuspended(bool suspended)
{
    const qint64 group = m_process.processId();
    if (group <= 0)
        return;
    const int signal = suspended ? SIGSTOP : SIGCONT;
    // The program first, so that it starts no session while its sessions stop.
    ::kill(-pid_t(group), signal);
    for (const pid_t process : descendants(pid_t(group)))
        ::kill(process, signal);
}

bool DaemonProcess::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

quint16 DaemonProcess::freePort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}
