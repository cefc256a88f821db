#include "publishing/publisher/programownfolders.h"

#include "model/settings/applicationsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace {

// The folder as the system reaches it: the nearest folder on its way that
// is there, every link and ".." followed as it leads, and below it the
// names still to be made; empty where nothing on the way is there.
QString reached(const QString &path)
{
    QStringList missing;
    // Not made absolute by QFileInfo, which cleans a ".." by its letters.
    QString at = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    while (!QFileInfo::exists(at)) {
        const QFileInfo info(at);
        if (info.path() == at)
            return QString();
        missing.prepend(info.fileName());
        at = info.path();
    }
    const QString real = QFileInfo(at).canonicalFilePath();
    if (real.isEmpty())
        return QString();
    return missing.isEmpty() ? real
                             : QDir::cleanPath(real + QLatin1Char('/')
                                               + missing.join(QLatin1Char('/')));
}

// Whether the folder at real, a reached path, is folder or lies below it:
// each folder on its way up is compared with it by device and inode.
bool liesInside(const QString &real, const QString &folder)
{
    struct stat target {};
    if (real.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &target) != 0)
        return false;
    for (QString above = real;;) {
        struct stat status {};
        if (::stat(QFile::encodeName(above).constData(), &status) == 0
            && status.st_dev == target.st_dev && status.st_ino == target.st_ino)
            return true;
        const QString parent = QFileInfo(above).path();
        if (parent == above)
            return false;
        above = parent;
    }
}

} // namespace

bool ProgramOwnFolders::hold(const QString &path)
{
    const QString real = reached(path);
    if (real.isEmpty())
        return false;
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    if (!program.isEmpty() && real.startsWith(program))
        return true;
    return liesInside(real, ApplicationSettings::instance().dataFolder());
}
