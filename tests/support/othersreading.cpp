#include "othersreading.h"

#include "unprivilegedprocess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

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

bool OthersReading::openToOthers(const QString &folder)
{
    const QString root = QDir(folder).absolutePath();
    QDirIterator files(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (::chmod(QFile::encodeName(path).constData(), files.fileInfo().isDir() ? 0755 : 0644) != 0)
            return false;
    }
    if (::chmod(QFile::encodeName(root).constData(), 0755) != 0)
        return false;
    for (QString path = QFileInfo(root).path(); path.size() > 1; path = QFileInfo(path).path()) {
        if (::chmod(QFile::encodeName(path).constData(), modeOf(path) | 0011) != 0)
            return false;
    }
    return true;
}

bool OthersReading::makeNobodysFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    return QDir().mkdir(path) && ::chmod(name.constData(), 0700) == 0
           && ::chown(name.constData(), UnprivilegedProcess::NobodyId, UnprivilegedProcess::NobodyId) == 0;
}
