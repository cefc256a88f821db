#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class VirtualFileSystem;

// What the publication tells the owner of a site whose scripts keep
// records on the server (password tries, logins, the limits of forms,
// blogs and orders: "zuPrivateData.php") of the site's folder there, read
// from its listing once the files are sent: where it holds no private
// folder of theirs ("zu_private_…") they may use, as on a server whose web
// server runs as another user than the account and may not write in the
// site's folder, or where the owner's folder lets every account write in
// it without the sticky bit: where the scripts keep their records then,
// what no longer works, and how to make such a folder with the tools of
// the transport. The scripts make the folder on the first visit where
// they may, so a first publication meets none either.
//
// The listing shows the modes and owners the server kept: a folder the
// owner gave 1733 (or 1777) that shows 0733 (0777) over FTP lost its
// sticky bit, as Debian's vsftpd drops it; the notice then says so, names
// what works instead, and asks for that mode no more. A folder that is the
// account's own and that no other user may write in (0755 from a plain
// "mkdir", 0700 from vsftpd's umask, 0750, 0730 with the account's own
// group) serves only a web server that runs as the account: where the
// scripts wrote nothing in it yet, the end of the run names the folder,
// its mode and what works over the transport. The notice names the whole
// folder to make. It also names the records key (".htZuPrivateKey.php")
// where the listing shows a mode that keeps a web server running as
// another user from reading it (0640 serves where the listing shows the
// file's group, and it is not the account's). Where the listing shows no
// group (over FTP and SFTP), a mode that serves a web server with the
// folder's or the key's group (0730, 0640) is told as one that serves only
// where the host gives that group.
class PrivateFolderNotice
{
    Q_DECLARE_TR_FUNCTIONS(PrivateFolderNotice)

public:
    // Lists root (as the transport takes paths, with its "/", or empty for
    // the login's folder) after a publication of generatedFiles. Nothing
    // is told when no published script keeps records or the root cannot
    // be listed.
    PrivateFolderNotice(VirtualFileSystem &transport, const QString &root,
                        const QStringList &generatedFiles);

    // What the publication's log tells; empty when there is nothing to do.
    QString notice() const { return m_told.join(QLatin1Char(' ')); }
    // What the end of the run tells besides, which the owner must act on:
    // the server did not keep the mode asked for, or the folder made is one
    // a web server of another user cannot write in, and what works
    // instead. Empty otherwise.
    QString endNotice() const { return m_end.join(QStringLiteral("\n\n")); }

    // Whether name (a listing's entry, its "/" cut) is such a folder: its
    // 32 digits and letters in either case.
    static bool isPrivateFolderName(const QString &name);
    // Whether a folder of the listing's mode (-1 for none given) keeps
    // every account from renaming or replacing what another made in it, as
    // the scripts ask of their folder: no rights for all to write, or the
    // sticky bit.
    static bool isGuarded(int mode);
    // Whether mode is what a server that drops the sticky bit leaves of the
    // modes the notice asks for (0733 of 1733, 0777 of 1777).
    static bool isStickyBitDropped(int mode);
    // A new name of such a folder: "zu_private_" and 32 random digits.
    static QString newPrivateFolderName();

private:
    // The ways the transport offers of making the folder name.
    QString howToMakeOne(const QString &name, bool overFtp, bool overSftp) const;
    // What works over the transport for the folder name, which no user
    // but the account may write in.
    QString howToOpenOne(const QString &name, bool overFtp, bool overSftp) const;

    QStringList m_told;
    QStringList m_end;
};
