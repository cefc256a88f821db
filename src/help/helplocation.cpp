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
#include <QStandardPaths>

namespace {

const QString CollectionName = QStringLiteral("manual.qhc");

// Copies the files lying directly in source into target, each keeping its
// modification time: the next comparison of the collections then tells
// whether the installation changed since, not when the copy was made.
// Sub-folders stay behind.
void copyTopLevelFiles(const QString &source, const QString &target)
{
    FileSystemUtil::createPathForFile(FileSystemUtil::withTrailingSlash(target));
    const QFileInfoList files =
        QDir(source).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &file : files) {
        const QString copyPath = FileSystemUtil::withTrailingSlash(target) + file.fileName();
        if (!FileSystemUtil::copyFile(file.filePath(), copyPath))
            continue;
        QFile copy(copyPath);
        if (copy.open(QIODevice::ReadOnly))
            copy.setFileTime(file.lastModified(), QFileDevice::FileModificationTime);
    }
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
        if (copyIsOutdated(copyFolder + QLatin1Char('/') + CollectionName,
                           generatedHelpFolder + QLatin1Char('/') + CollectionName)) {
            qWarning("Updating documentation in data application...");
            FileSystemUtil::removeDirectory(copyFolder, true);
            FileSystemUtil::createPathForFile(FileSystemUtil::withTrailingSlash(dataLocation));
            copyTopLevelFiles(generatedHelpFolder, copyFolder);
        }
        generatedHelpFolder = copyFolder;
    }

    generatedHelpFolder = FileSystemUtil::withTrailingSlash(generatedHelpFolder);
    helpSourcesFolder = FileSystemUtil::withTrailingSlash(helpSourcesFolder);
    collectionFile = QDir::cleanPath(generatedHelpFolder + QLatin1Char('/') + CollectionName);
    language = LanguageSupport::currentLanguage();
}
