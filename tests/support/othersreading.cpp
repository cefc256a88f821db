/*
 * Tells whether another user can reach and read files, and sets modes and owners so that one can.
 * Reading is really tried, with "cat" run as nobody, while the way to a folder is worked out from
 * the mode bits of each folder from "/" down, so that a message can name the closed one. Running
 * as nobody and giving a folder away need root.
 */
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
    // One unreadable file is enough for "cat" to exit with an error and fail the whole list.
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit
        || reader.exitCode() != 0)
        return QByteArray();
    const QByteArray output = reader.readAllStandardOutput();
    // Empty files may leave a null array, which here would mean failure.
    return output.isNull() ? QByteArray("") : output;
}

} // namespace

mode_t OthersReading::modeOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // Keeps the permission, set-id and sticky bits without the file type. A path that cannot be
    // examined gives 0, as does a mode of 0000.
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

QString OthersReading::closedFolderOnTheWay(const QString &path, uint uid, uint gid)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString folder;
    // "/srv/site" splits into "", "srv" and "site", tried as "/", "/srv" and "/srv/site".
    const QStringList parts = absolute.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        folder = i == 0 ? QStringLiteral("/")
                        : QDir::cleanPath(folder + QLatin1Char('/') + parts.at(i));
        struct stat status {};
        // A file at the end of the path, or a missing part, ends the walk with no closed folder
        // found.
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
            return QString();
        // The owner's bits for the owner, the group's for the group, else the others'.
        const mode_t pass = status.st_uid == uid ? S_IXUSR
                            : status.st_gid == gid ? S_IXGRP
                                                   : S_IXOTH;
        // Only the first class that fits counts: a folder with mode 0705 is closed to its group
        // although others may pass. Root passes everywhere.
        if (uid != 0 && !(status.st_mode & pass))
            return QStringLiteral("%1 (%2)")
                .arg(folder)
                .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
    }
    return QString();
}

QString OthersReading::whyNobodyCannotServe(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("%1 is no folder").arg(folder);
    const uint nobody = UnprivilegedProcess::NobodyId;
    const QString closed = closedFolderOnTheWay(folder, nobody, nobody);
    if (closed.isEmpty())
        return QString();
    return QStringLiteral("the web server's user \"nobody\" cannot reach %1: it may not pass "
                          "through %2")
        .arg(folder, closed);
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
    // The folders above gain only the right to pass, not to list: 0700 becomes 0711. "/" itself is
    // left alone. Without root this fails at the first folder of another owner.
    for (QString path = QFileInfo(root).path(); path.size() > 1; path = QFileInfo(path).path()) {
        if (::chmod(QFile::encodeName(path).constData(), modeOf(path) | 0011) != 0)
            return false;
    }
    return true;
}

bool OthersReading::makeNobodysFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // mkdir() fails on an existing path, so no folder already there is given away.
    return QDir().mkdir(path) && ::chmod(name.constData(), 0700) == 0
           && ::chown(name.constData(), UnprivilegedProcess::NobodyId, UnprivilegedProcess::NobodyId) == 0;
}
