#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class VirtualFileSystem;

// What the publication's log tells the owner of a site whose scripts keep
// records on the server (password tries, logins, the limits of forms,
// blogs and orders: "zuPrivateData.php") when the site's folder there
// holds no private folder of theirs ("zu_private_…") they may use, as on a
// server whose web server runs as another user than the account and may
// not write in the site's folder, or where the owner's folder lets every
// account write in it without the sticky bit: where the scripts keep their
// records then, what no longer works, and what to do. The scripts make the
// folder on the first visit where they may, so a first publication meets
// none either.
class PrivateFolderNotice
{
    Q_DECLARE_TR_FUNCTIONS(PrivateFolderNotice)

public:
    // The notice for a publication into root (as the transport takes
    // paths, with its "/", or empty for the login's folder) of
    // generatedFiles; empty when no published script keeps records, when
    // the folder is there, or when the root cannot be listed.
    static QString notice(VirtualFileSystem &transport, const QString &root,
                          const QStringList &generatedFiles);
    // Whether name (a listing's entry, its "/" cut) is such a folder.
    static bool isPrivateFolderName(const QString &name);
    // Whether a folder of the listing's mode (-1 for none given) keeps
    // every account from renaming or replacing what another made in it, as
    // the scripts ask of their folder: no rights for all to write, or the
    // sticky bit.
    static bool isGuarded(int mode);
};
