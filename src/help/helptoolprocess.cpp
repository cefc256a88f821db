/*
 * Starts a program, waits for it in two bounded steps and reduces the outcome to one Result,
 * keeping the exit code for later.
 */
#include "help/helptoolprocess.h"

#include <QProcess>

namespace {
constexpr int startTimeoutMs = 30000;
constexpr int finishTimeoutMs = 30000;
} // namespace

HelpToolProcess::HelpToolProcess(const QString &program, const QStringList &arguments,
                                 const QString &workingFolder)
    : mProgram(program)
    , mArguments(arguments)
    , mWorkingFolder(workingFolder)
{
}

HelpToolProcess::Result HelpToolProcess::run()
{
    // Reset first, so that a repeated run that ends early does not report the previous run's code.
    mExitCode = -1;
    QProcess process;
    process.setWorkingDirectory(mWorkingFolder);
    // Program and arguments are passed apart, so paths with blanks work.
    process.start(mProgram, mArguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(startTimeoutMs))
        return NotStarted;
    if (!process.waitForFinished(finishTimeoutMs)) {
        process.kill();
        // Gives the killed process up to a second to end before the local QProcess is destroyed.
        process.waitForFinished(1000);
        return NotFinished;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return Failed;
    mExitCode = process.exitCode();
    return mExitCode == 0 ? Succeeded : Failed;
}

QString HelpToolProcess::commandText() const
{
    return (QStringList{mProgram} + mArguments).join(QLatin1Char(' '));
}
