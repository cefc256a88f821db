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
    bool notFolder = false;
    QStringList unguarded;
    for (const VirtualFile &entry : entries) {
        QString name = entry.name();
        if (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
        if (!isPrivateFolderName(name))
            continue;
        if (!entry.isDir() || entry.isSymLink())
            notFolder = true;
        else if (!isGuarded(entry.permissions()))
            unguarded << name;
        else
            return QString();
    }
    QStringList told;
    if (notFolder)
        told << tr("The site's folder on the server holds a file or a link named as a private "
                   "folder of its scripts (\"zu_private_\" and 32 digits and letters from a to "
                   "f): they never use it. Remove it.");
    for (const QString &name : qAsConst(unguarded))
        told << tr("Every account of the server may write in the private folder \"%1\" of the "
                   "site's scripts, and it has no sticky bit: another account could rename or "
                   "replace what they keep there, so they never use it. Give it one of the modes "
                   "below.")
                    .arg(name);
    told << tr("The site's folder on the server holds no private folder of its scripts yet "
               "(named \"zu_private_\" and 32 digits and letters from a to f). They make it on "
               "the first visit where the web server may write in the site's folder: then "
               "nothing is to be done.")
         << tr("Where the web server runs as another user than your account and may not write "
               "there, they keep password tries, logins, order marks and the limits of forms, "
               "blogs and orders in the server's temporary folder instead, which the server may "
               "clear when it restarts; a blog without a MySQL server then keeps no comment and "
               "tells its visitors that comments are closed.")
         << tr("Where they cannot use that folder either, or where another account of the "
               "server took its names first (one that may read the site's files can work them "
               "out), the protected pages refuse every login and say why, and forms, blogs and "
               "orders refuse every post, saying that the site cannot take them at the moment.")
         << tr("To keep everything in the site's folder, safe from the other accounts, let the "
               "web server's user write in it (your host tells you how), or make such a folder "
               "in it that the web server's user may write in and no other account may change: "
               "mode 0730 with the web server's group where your host gives the web server a "
               "group of its own, else mode 1733, whose sticky bit keeps each account from "
               "renaming or replacing what another made there.");
    return told.join(QLatin1Char(' '));
}

bool PrivateFolderNotice::isGuarded(int mode)
{
    // A listing that gives no rights says nothing against the folder.
    return mode < 0 || (mode & 0002) == 0 || (mode & 01000) != 0;
}
