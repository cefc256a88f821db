#include "publishing/publisher/programownfolders.h"

#include "core/foundation/filesystemutil.h"
#include "model/settings/applicationsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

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
    const QString real = FileSystemUtil::reachedPath(path);
    if (real.isEmpty())
        return false;
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    if (!program.isEmpty() && real.startsWith(program))
        return true;
    return liesInside(real, ApplicationSettings::instance().dataFolder());
}
