#include "help/helplocation.h"

#include "model/settings/applicationsettings.h"
#include "core/language/languagesupport.h"
#include "core/foundation/filesystemutil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

const QString CollectionName = QStringLiteral("manual.qhc");

// Copying the help takes well under a second. A lock older than this is
// taken over even when its program cannot be seen to have died (one on
// another host sharing the home folder); one whose program is gone is taken
// over at once.
constexpr int CopyLockStaleMs = 20000;
// How long a program waits for another one that is making the copy before
// it reads the installed help as it stands.
constexpr int CopyLockWaitMs = 30000;

// Copies the files lying directly in source into target, each keeping its
// modification time: the next comparison of the collections then tells
// whether the installation changed since, not when the copy was made.
// Sub-folders stay behind. False when a file could not be copied.
bool copyTopLevelFiles(const QString &source, const QString &target)
{
    if (!FileSystemUtil::createPathForFile(FileSystemUtil::withTrailingSlash(target)))
        return false;
    const QFileInfoList files =
        QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString copyPath = FileSystemUtil::withTrailingSlash(target) + file.fileName();
        if (!FileSystemUtil::copyFile(file.filePath(), copyPath))
            return false;
        QFile copy(copyPath);
        if (copy.open(QIODevice::ReadOnly))
            copy.setFileTime(file.lastModified(), QFileDevice::FileModificationTime);
    }
    return true;
}

// The private copy is refreshed when the installed collection is newer; a
// missing collection has no time, which is earlier than any time.
bool copyIsOutdated(const QString &copyCollection, const QString &installedCollection)
{
    const QDateTime installed = QFileInfo(installedCollection).lastModified();
    if (!installed.isValid())
        return false;
    const QDateTime copy = QFileInfo(copyCollection).lastModified();
    return !copy.isValid() || copy < installed;
}

// Makes the copy again when it is outdated. The new copy is made whole in
// a folder beside it and only then takes its place: a program that dies
// while copying leaves that folder, never a half-made copy that would look
// up to date. False when no copy could be made.
bool refreshCopy(const QString &installedFolder, const QString &copyFolder)
{
    if (!copyIsOutdated(copyFolder + QLatin1Char('/') + CollectionName,
                        installedFolder + QLatin1Char('/') + CollectionName)) {
        return true;
    }
    qWarning("Updating documentation in data application...");
    const QString madeFolder = copyFolder + QStringLiteral(".new");
    FileSystemUtil::removeDirectory(madeFolder, true);
    if (!copyTopLevelFiles(installedFolder, madeFolder)) {
        FileSystemUtil::removeDirectory(madeFolder, true);
        return false;
    }
    FileSystemUtil::removeDirectory(copyFolder, true);
    return QDir().rename(madeFolder, copyFolder);
}

// Two programs of one user may start at the same moment: each looks at the
// copy, and makes it when needed, under a lock in the data location, so
// that the later one waits for the earlier one's copy instead of removing
// it under its feet. False when the installed help is to be read instead.
bool preparePrivateCopy(const QString &installedFolder, const QString &dataLocation,
                        const QString &copyFolder)
{
    if (!FileSystemUtil::createPathForFile(FileSystemUtil::withTrailingSlash(dataLocation))) {
        qWarning("Cannot create %s: the installed help is used", qUtf8Printable(dataLocation));
        return false;
    }
    QLockFile lock(copyFolder + QStringLiteral(".lock"));
    lock.setStaleLockTime(CopyLockStaleMs);
    if (!lock.tryLock(CopyLockWaitMs)) {
        qWarning("The copy of the help in %s stayed locked: the installed help is used",
                 qUtf8Printable(copyFolder));
        return false;
    }
    if (!refreshCopy(installedFolder, copyFolder)) {
        qWarning("Cannot copy the help into %s: the installed help is used",
                 qUtf8Printable(copyFolder));
        return false;
    }
    return true;
}

} // namespace

HelpLocation::HelpLocation()
    : HelpLocation(QCoreApplication::applicationDirPath())
{
}

HelpLocation::HelpLocation(const QString &executableFolder)
{
    const QString dataRoot =
        QFileInfo(ApplicationSettings::productsFolder()).absoluteFilePath() + QStringLiteral("/..");
    const QString applicationName = QCoreApplication::applicationName().toLower();

    generatedHelpFolder = QDir::cleanPath(executableFolder + QStringLiteral("/../../datas/doc"));
    helpSourcesFolder = QDir::cleanPath(executableFolder + QStringLiteral("/../../manuals"));

    const bool installed = !QFileInfo(generatedHelpFolder).isDir();
    if (installed)
        generatedHelpFolder = QDir::cleanPath(dataRoot + QStringLiteral("/doc/"));
    if (!QFileInfo(helpSourcesFolder).isDir())
        helpSourcesFolder = QDir::cleanPath(executableFolder + QStringLiteral("/dochelpx_")
                                            + applicationName);

    // The copy lives in the program's own data location; without one there
    // is no folder that is safe to empty, and the installed help is used as
    // it stands.
    const QString dataLocation =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (installed && !dataLocation.isEmpty()) {
        const QString copyFolder = dataLocation + QStringLiteral("/doc");
        if (preparePrivateCopy(generatedHelpFolder, dataLocation, copyFolder))
            generatedHelpFolder = copyFolder;
    }

    generatedHelpFolder = FileSystemUtil::withTrailingSlash(generatedHelpFolder);
    helpSourcesFolder = FileSystemUtil::withTrailingSlash(helpSourcesFolder);
    collectionFile = QDir::cleanPath(generatedHelpFolder + QLatin1Char('/') + CollectionName);
    language = LanguageSupport::currentLanguage();
}
