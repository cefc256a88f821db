/*
 * Fills a web space's list entry from the path of its settings file, and compares entries by file
 * for equality but by name for order.
 */
#include "app/settings/projectsmodelentry.h"

ProjectsModelEntry::ProjectsModelEntry(const QFileInfo &settingsFile)
    : fileInfo(settingsFile)
{
    if (!fileInfo.filePath().isEmpty()) {
        const QString folder = fileInfo.absolutePath();
        // For /w/shop/user.xml the name is shop.
        name = QFileInfo(folder).fileName();
        infos = WebProjectInfos::readFromFolder(folder);
    }
    // Later queries for size or dates then read the disk again.
    fileInfo.setCaching(false);
}

bool ProjectsModelEntry::operator==(const ProjectsModelEntry &other) const
{
    if (fileInfo.filePath().isEmpty() || other.fileInfo.filePath().isEmpty())
        return false;
    if (fileInfo.absoluteFilePath() == other.fileInfo.absoluteFilePath())
        return true;
    // Canonical paths resolve links, so two routes to one file match.
    const QString canonical = fileInfo.canonicalFilePath();
    return !canonical.isEmpty() && canonical == other.fileInfo.canonicalFilePath();
}

bool ProjectsModelEntry::operator<(const ProjectsModelEntry &other) const
{
    const int order = QString::compare(name, other.name, Qt::CaseInsensitive);
    if (order != 0)
        return order < 0;
    return QString::compare(name, other.name, Qt::CaseSensitive) < 0;
}
