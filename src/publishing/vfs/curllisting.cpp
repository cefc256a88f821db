/*
 * Splits a raw listing at its line feeds and hands each line to parseListingLine(), skipping those
 * it rejects. From the rest, entries() builds one VirtualFile each, calling the probe back for
 * links, while folderMode() looks only for the folder's own line.
 */
#include "publishing/vfs/curllisting.h"

#include "publishing/vfs/remotelistingentry.h"

#include <QDateTime>
#include <QList>

VirtualFileList CurlListing::entries(const QString &path, const QByteArray &listing,
                                     const LinkProbe &readsAsFile)
{
    VirtualFileList entries;
    const QDateTime now = QDateTime::currentDateTime();
    const QList<QByteArray> lines = listing.split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        // The parser reads the bytes as they came; names are UTF-8.
        RemoteListingEntry parsed;
        if (!parseListingLine(parsed, line.constData(), line.size()))
            continue;
        // A line that ended in CR LF keeps its CR after the split; trimmed() drops it should it
        // reach the name.
        QString name = QString::fromUtf8(parsed.name, parsed.nameLength).trimmed();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        bool isDir = parsed.isFolder;
        bool isFile = parsed.isFile;
        name.prepend(path);
        // The probe needs the full path, so the folder is prepended first. With path "/www/" and a
        // link "img" it is asked about "/www/img"; on false, a link that leads nowhere included,
        // the entry becomes the folder "/www/img/".
        if (parsed.isLink) {
            isFile = readsAsFile(name);
            isDir = !isFile;
        }
        if (isDir && !name.endsWith(QLatin1Char('/')))
            name += QLatin1Char('/');
        const QString owner = parsed.ownerLength > 0
                                  ? QString::fromUtf8(parsed.owner, parsed.ownerLength)
                                  : QStringLiteral("unknown");
        entries.append(VirtualFile(name, parsed.mode, owner, QStringLiteral("unknown"), parsed.size,
                                   QDateTime::fromSecsSinceEpoch(parsed.time, Qt::UTC), now, isDir,
                                   isFile, parsed.isLink, false, false, false));
    }
    return entries;
}

int CurlListing::folderMode(const QByteArray &listing)
{
    // The first "." line that parses as a folder decides.
    for (const QByteArray &line : listing.split('\n')) {
        RemoteListingEntry parsed;
        if (!line.isEmpty() && parseListingLine(parsed, line.constData(), line.size())
            && parsed.isFolder && QByteArray(parsed.name, parsed.nameLength).trimmed() == ".")
            return parsed.mode;
    }
    return -1;
}
