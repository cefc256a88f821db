/*
 * Starts the program through setpriv, which switches user and groups before it runs it, and keeps
 * the exit code and output for the getters.
 */
#include "unprivilegedprocess.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <unistd.h>

bool UnprivilegedProcess::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QStringList groups;
    for (const uint group : m_groups)
        groups.append(QString::number(group));
    // With the defaults this gives --reuid=65534 --regid=65534 --clear-groups; groups 100 and 101
    // give --groups=100,101 instead. setpriv wants the groups settled whenever it changes the
    // group id.
    QStringList args{QStringLiteral("--reuid=") + QString::number(m_uid),
                     QStringLiteral("--regid=") + QString::number(m_gid),
                     groups.isEmpty() ? QStringLiteral("--clear-groups")
                                      : QStringLiteral("--groups=") + groups.join(QLatin1Char(',')),
                     program};
    args += arguments;

    // A temporary folder of the child's own: the caller's may be one no
    // other account may write in.
    QTemporaryDir temporary;
    // Only root can give the folder away, so another caller skips the chown.
    if (!temporary.isValid()
        || (::geteuid() == 0
            && ::chown(QFile::encodeName(temporary.path()).constData(), m_uid, m_gid) != 0))
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("setpriv"), args);
    // Started means that setpriv did: a program it cannot run shows as a failing exit code, with
    // true returned.
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs))
        return false;
    // A child ended by a signal has no exit code of its own and reads as -1.
    m_exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    m_stdout = process.readAllStandardOutput();
    m_stderr = process.readAllStandardError();
    return true;
}

bool UnprivilegedProcess::handOver(const QString &path)
{
    const QString id = QString::number(NobodyId);
    return QProcess::execute(QStringLiteral("chown"),
                             {QStringLiteral("-R"), id + QLatin1Char(':') + id, path}) == 0;
}
