/*
 * Keeps a small XML record with a save time and a folder size. The members that take a project
 * work out the record's place from its root folder, and an empty path makes them leave the disk
 * alone; readFromFolder starts from a given folder instead. update changes the values in memory
 * only, so save has to follow it.
 */
#include "model/site/webprojectinfos.h"

#include "core/foundation/filesystemutil.h"
#include "model/site/webproject.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString InfosFileName = QStringLiteral("lastModified.info");
}

QString WebProjectInfos::elementName() const
{
    return QStringLiteral("WebProjectInfos");
}

void WebProjectInfos::xmlSerialize(XmlMappingContext *ctx)
{
    mapDateTime(ctx, QStringLiteral("last_modified"), &m_lastModified);
    mapLongLong(ctx, QStringLiteral("size"), &m_size);
}

QString WebProjectInfos::filePath(const WebProject *project)
{
    if (!project)
        return QString();
    const QString root = project->projectContext().rootFolder();
    if (root.isEmpty())
        return QString();
    // Two levels up is the web space folder only for a site of a web space;
    // any other site would write (and measure) whatever folder lies there.
    const QString sitesFolder = QFileInfo(QDir::cleanPath(root)).path();
    // For the root "/s/web_sites/a/" cleanPath drops the last slash, so path() gives
    // "/s/web_sites" and the name matches. With the slash kept, path() would give the site's own
    // folder.
    if (QFileInfo(sitesFolder).fileName() != QLatin1String("web_sites"))
        return QString();
    // The root must end with a slash, since "../../" is joined to it directly.
    return root + QStringLiteral("../../") + InfosFileName;
}

void WebProjectInfos::load(const WebProject *project)
{
    const QString path = filePath(project);
    if (!path.isEmpty())
        loadFromFile(path);
}

bool WebProjectInfos::save(const WebProject *project) const
{
    const QString path = filePath(project);
    return !path.isEmpty() && saveToFile(path);
}

void WebProjectInfos::update(const WebProject *project)
{
    m_lastModified = QDateTime::currentDateTime();
    const QString path = filePath(project);
    if (!path.isEmpty())
        m_size = FileSystemUtil::directorySize(QFileInfo(path).absolutePath());
}

WebProjectInfos WebProjectInfos::readFromFolder(const QString &folder)
{
    WebProjectInfos infos;
    infos.loadFromFile(folder + QLatin1Char('/') + InfosFileName);
    return infos;
}
