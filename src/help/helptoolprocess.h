#pragma once

#include <QString>
#include <QStringList>

// Runs one of the toolkit's help generators to its end, blocking: at most
// 30 s to start and 30 s to finish. A generator still running after that is
// killed. Only a normal exit with code 0 counts as success.
class HelpToolProcess
{
public:
    enum Result { NotStarted, NotFinished, Failed, Succeeded };

    HelpToolProcess(const QString &program, const QStringList &arguments,
                    const QString &workingFolder);

    Result run();
    // The generator's exit code, or -1 when it did not exit normally.
    int exitCode() const { return mExitCode; }
    // The program and its arguments, as a diagnostic names them.
    QString commandText() const;

private:
    QString mProgram;
    QStringList mArguments;
    QString mWorkingFolder;
    int mExitCode = -1;
};
