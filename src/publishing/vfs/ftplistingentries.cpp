/*
 * Fills in the group of listing entries, so that each tells its place in the tree, and builds the
 * "." and ".." entries from the folder's path alone.
 */
#include "publishing/vfs/ftplistingentries.h"

#include "publishing/vfs/ftpfolderpaths.h"

#include <QLatin1Char>
#include <QStringList>

namespace {

UrlInfo folderEntry(const QString &name, const QString &group)
{
    UrlInfo entry;
    entry.setName(name);
    entry.setDir(true);
    entry.setFile(false);
    entry.setGroup(group);
    return entry;
}

} // namespace

UrlInfo FtpListingEntries::inFolder(const UrlInfo &info, const QString &folder)
{
    UrlInfo entry = info;
    const QString name = entry.name();
    if (entry.isDir()) {
        // One leading "/" of the name is dropped, as folder already ends with one: "b" or "/b" in
        // "a/" gives the group "a/b/".
        QString group = folder + (name.startsWith(QLatin1Char('/')) ? name.mid(1) : name);
        if (!group.endsWith(QLatin1Char('/')))
            group += QLatin1Char('/');
        entry.setGroup(group);
    } else if (entry.isFile()) {
        entry.setGroup(folder);
    }
    return entry;
}

QVector<UrlInfo> FtpListingEntries::dotEntries(const QString &folder)
{
    QVector<UrlInfo> entries{folderEntry(
        QStringLiteral("."),
        FtpFolderPaths::relativeForm(FtpFolderPaths::components(folder)))};
    // The root has no parent, and removeLast() needs a non-empty list; for "a/b/" the ".." entry
    // gets the group "a/".
    if (!folder.isEmpty()) {
        QStringList parent = FtpFolderPaths::components(folder);
        parent.removeLast();
        entries.append(folderEntry(QStringLiteral(".."), FtpFolderPaths::relativeForm(parent)));
    }
    return entries;
}
