#include "publishing/publisher/privatefoldernotice.h"

#include "publishing/vfs/virtualfilesystem.h"

#include <QRegularExpression>

namespace {

// The script every published script that keeps records includes.
const char RecordsScript[] = "zuPrivateData.php";

} // namespace

bool PrivateFolderNotice::isPrivateFolderName(const QString &name)
{
    static const QRegularExpression folder(QStringLiteral("\\Azu_private_[0-9a-f]{32}\\z"));
    return folder.match(name).hasMatch();
}

QString PrivateFolderNotice::notice(VirtualFileSystem &transport, const QString &root,
                                    const QStringList &generatedFiles)
{
    if (!generatedFiles.contains(QLatin1String(RecordsScript)))
        return QString();
    // An empty path would answer the last listing again.
    const VirtualFileList entries = transport.list(root.isEmpty() ? QStringLiteral("./") : root);
    if (transport.isAborted() || transport.hasConnectionError() || entries.isEmpty())
        return QString();
    for (const VirtualFile &entry : entries) {
        QString name = entry.name();
        if (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        if (entry.isDir() && isPrivateFolderName(name))
            return QString();
    }
    return tr("The site's folder on the server holds no private folder of its scripts yet "
              "(named \"zu_private_\" and 32 digits and letters from a to f). They make it on "
              "the first visit where the web server may write in the site's folder. Where it "
              "runs as another user than your account and may not, they keep password tries, "
              "logins and the limits of forms, blogs and orders in the server's temporary "
              "folder instead, and the comments of a blog kept by SQLite nowhere; where they "
              "cannot use that folder either, the protected pages refuse every login, and "
              "forms, blogs and orders refuse every post. To keep everything in the site's "
              "folder, let the web server's user write in it (your host tells you how), or in "
              "such a folder that you make in it.");
}
