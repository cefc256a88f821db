#include "othersreading.h"

#include <QFile>
#include <QProcess>

#include <sys/stat.h>

namespace {

// The output of "cat" run as nobody over the files; a null array when it failed.
QByteArray readAsNobody(const QStringList &files)
{
    QProcess reader;
    reader.start(QStringLiteral("runuser"),
                 QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                             QStringLiteral("cat"), QStringLiteral("--")}
                     + files);
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit
        || reader.exitCode() != 0)
        return QByteArray();
    const QByteArray output = reader.readAllStandardOutput();
    return output.isNull() ? QByteArray("") : output;
}

} // namespace

mode_t OthersReading::modeOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

bool OthersReading::nobodyReads(const QStringList &files)
{
    return !readAsNobody(files).isNull();
}

bool OthersReading::nobodyReads(const QString &file, const QByteArray &content)
{
    return readAsNobody({file}) == content;
}
