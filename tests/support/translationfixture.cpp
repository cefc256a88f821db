/*
 * Runs lrelease as a child process and waits for it, judging success by how it ended and by the
 * file it left.
 */
#include "translationfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>

namespace TranslationFixture {

bool build(const QString &tsPath, const QString &qmPath)
{
    if (!QDir().mkpath(QFileInfo(qmPath).absolutePath()))
        return false;
    QString program = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    // Falls back to the bare name, which makes QProcess search the PATH.
    if (!QFileInfo(program).isExecutable())
        program = QStringLiteral("lrelease");
    QProcess process;
    process.start(program, {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath});
    // waitForFinished() is also false when lrelease never started or takes over 30 seconds.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0 && QFileInfo::exists(qmPath);
}

} // namespace TranslationFixture
