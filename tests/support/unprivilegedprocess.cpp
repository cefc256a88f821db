#include "unprivilegedprocess.h"

#include <QProcess>

bool UnprivilegedProcess::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QStringList args{QStringLiteral("--reuid=") + QString::number(m_uid),
                     QStringLiteral("--regid=") + QString::number(m_gid),
                     QStringLiteral("--clear-groups"), program};
    args += arguments;

    QProcess process;
    process.start(QStringLiteral("setpriv"), args);
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs))
        return false;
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
