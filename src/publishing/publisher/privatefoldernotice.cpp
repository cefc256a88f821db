/*
 * Reads the listing of the site's folder after a publication and turns it into advice for the
 * owner about the folder and the key the site's scripts keep records with. The constructor does
 * all the work: it takes the account's user from the script just sent, sorts the private folders
 * found by mode and owner, looks inside those that only the account may write in, and then
 * composes the texts. One folder that the scripts may use ends the matter, so the general advice
 * is reached only without one. Sentences gather in m_told for the log and in m_end for the end of
 * the run, in the order the owner should read them. The static checks on names and modes need no
 * transport.
 */
#include "publishing/publisher/privatefoldernotice.h"

#include "publishing/vfs/virtualfilesystem.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// The script every published script that keeps records includes.
const char RecordsScript[] = "zuPrivateData.php";
// The records key as the server holds it.
const char RecordsKey[] = ".htZuPrivateKey.php";

// The mask cuts the file type bits and keeps the sticky, setuid and setgid bits, so 01733 gives
// "1733" and 0755 gives "0755", padded to four digits. A mode of -1 (none given) would come out as
// "7777", so callers pass only modes already found to be 0 or more.
QString octal(int mode)
{
    return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0'));
}

// An entry's own name, without its folder and its "/".
QString leafName(const VirtualFile &entry)
{
    QString name = entry.name();
    // The closing "/" has to go before the search for the last one, or a folder's name would come
    // out empty: "www/data/" becomes "www/data", then "data". Without any "/", lastIndexOf() gives
    // -1 and the whole name is kept.
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

// A listing's owner or group; empty where the listing does not give it.
QString known(const QString &name)
{
    // With "unknown" turned into an empty name, two entries of unknown owner are not taken for
    // entries of the same owner: isAccountsOwn() refuses an empty one.
    return name == QLatin1String("unknown") ? QString() : name;
}

// Whether the listing shows folder, of group (empty where the listing shows
// none), as one of the account's own that no other user may write in: no
// rights for all to write, and none for its group where that is not the
// account's (one a host gave it). Where the listing names no owner, it
// shows none as such.
bool isAccountsOwn(const VirtualFile &folder, const QString &group, const QString &account,
                   const QString &accountGroup)
{
    const int mode = folder.permissions();
    // 0755 owned by the account passes, and so does 0730 where the group is empty or the
    // account's. 0730 with another group fails here and is then found guarded, since that group
    // may be the web server's. A mode of -1 fails at once; its bits would otherwise all read as
    // set.
    const QString owner = known(folder.owner());
    return mode >= 0 && (mode & 0002) == 0 && !owner.isEmpty() && owner == account
           && ((mode & 0020) == 0 || group.isEmpty() || group == accountGroup);
}

} // namespace

bool PrivateFolderNotice::isPrivateFolderName(const QString &name)
{
    // \A and \z hold the match to the whole name; "$" would also accept a line break after it. The
    // expression is static, so it is built once and not for each entry of the listing.
    static const QRegularExpression folder(QStringLiteral("\\Azu_private_[0-9a-fA-F]{32}\\z"));
    return folder.match(name).hasMatch();
}

// 1733 lets all write but has the sticky bit, so it is guarded; 0733 is not; 0755 is, since others
// have no right to write.
bool PrivateFolderNotice::isGuarded(int mode)
{
    // A listing that gives no rights says nothing against the folder.
    return mode < 0 || (mode & 0002) == 0 || (mode & 01000) != 0;
}

bool PrivateFolderNotice::isStickyBitDropped(int mode)
{
    // Only these two exact modes tell of a lost sticky bit. Another mode open to all, such as
    // 0773, was not asked for by the notice and counts as plainly unguarded.
    return mode >= 0 && ((mode & 07777) == 0733 || (mode & 07777) == 0777);
}

QString PrivateFolderNotice::newPrivateFolderName()
{
    // Each of the four rounds adds 32 random bits as exactly eight lower-case hexadecimal digits.
    // The zero padding matters: a value of 255 would else add "ff" instead of "000000ff", and
    // isPrivateFolderName() would not know the shorter name again at the next publication. The
    // numbers come from the system's generator, so that other accounts cannot work the name out.
    QString name = QStringLiteral("zu_private_");
    for (int i = 0; i < 4; ++i)
        name += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16,
                                          QLatin1Char('0'));
    return name;
}

// Each early return leaves in m_told and m_end what was added before it, so the order of the steps
// decides what the owner reads. The sentence on the key comes before the check for a usable folder
// because it holds whether or not there is one.
PrivateFolderNotice::PrivateFolderNotice(VirtualFileSystem &transport, const QString &root,
                                         const QStringList &generatedFiles)
{
    if (!generatedFiles.contains(QLatin1String(RecordsScript)))
        return;
    // An empty path would answer the last listing again.
    const VirtualFileList entries = transport.list(root.isEmpty() ? QStringLiteral("./") : root);
    // An empty listing proves nothing about the folder, since the run generated at least the
    // records script, so it is treated like a failed one and nothing is told.
    if (transport.isAborted() || transport.hasConnectionError() || entries.isEmpty())
        return;
    // At most one of overSftp and overFtp is set. A local folder sets neither, whatever protocol
    // the connection names, and that is how the two howTo methods choose their text for this
    // computer; any other transport that is not SFTP counts as FTP.
    const TransferProtocol protocol = transport.connectionInfo().protocol;
    const bool folderCopy = transport.kind() == TransportKind::LocalFolder;
    const bool overSftp = !folderCopy && protocol == TransferProtocol::Sftp;
    const bool overFtp = !folderCopy && !overSftp;
    // The account's own user and group: those of the script it just sent.
    // Only a folder of this computer shows the groups.
    const auto groupOf = [folderCopy](const VirtualFile &entry) {
        return folderCopy ? known(entry.group()) : QString();
    };
    QString account;
    QString accountGroup;
    // A pass of its own, because the folders may come before the script in the listing and cannot
    // be judged until the account is known. If the script is not listed or its owner is unknown,
    // account stays empty and no folder counts as the account's own.
    for (const VirtualFile &entry : entries) {
        if (leafName(entry) == QLatin1String(RecordsScript) && !entry.isDir()) {
            account = known(entry.owner());
            accountGroup = groupOf(entry);
        }
    }
    // The folders are sorted into these: guarded means the scripts have one they may use,
    // unguarded ones are open to all, dropped ones lost their sticky bit over FTP, and closed ones
    // must still be looked into, since their mode alone does not tell whether the web server runs
    // as the account.
    bool notFolder = false;
    bool guarded = false;
    QStringList unguarded;
    QStringList dropped;
    QList<VirtualFile> closed;
    QString key;
    // The key's group may read it, and the listing does not tell which group
    // it is.
    bool keyGroupUnknown = false;
    for (const VirtualFile &entry : entries) {
        const QString name = leafName(entry);
        // 0640 serves where the listing shows a group not the account's: the
        // web server's, as the host gives it.
        const QString group = groupOf(entry);
        // The key is told of only where its mode is known and keeps a web server of another user
        // out. 0600 is told; 0640 is told where the group is the account's or not shown, and in
        // the latter case with the milder text; 0640 with another group and 0644 are not.
        if (name == QLatin1String(RecordsKey) && !entry.isDir() && entry.permissions() >= 0
            && (entry.permissions() & 0004) == 0
            && ((entry.permissions() & 0040) == 0 || group.isEmpty() || group == accountGroup)) {
            key = octal(entry.permissions());
            keyGroupUnknown = (entry.permissions() & 0040) != 0 && group.isEmpty();
        }
        if (!isPrivateFolderName(name))
            continue;
        // The order of the cases matters. A link or file is put aside before its mode is looked
        // at. The account's own folder must be caught before isGuarded(), which would accept its
        // 0755 as well and end the notice, though a web server of another user cannot write there.
        // A folder of mode 0733 fails both checks and counts as dropped over FTP, but as unguarded
        // over SFTP or on this computer.
        const int mode = entry.permissions();
        if (!entry.isDir() || entry.isSymLink())
            notFolder = true;
        else if (isAccountsOwn(entry, groupOf(entry), account, accountGroup))
            closed << entry;
        else if (isGuarded(mode))
            guarded = true;
        else if (overFtp && isStickyBitDropped(mode))
            dropped << name + QLatin1Char(' ') + octal(mode);
        else
            unguarded << name;
    }
    // Told ahead of the folders, so that it reaches the log even where a usable folder ends the
    // notice below.
    if (!key.isEmpty() && keyGroupUnknown)
        m_told << tr("The site's records key %1 has mode %2 on the server: a web server that runs "
                     "as another user than your account reads it only where the file's group is "
                     "the web server's, which your host gives and the listing does not show. "
                     "Where it is not, the protected pages, forms, blogs and orders stay closed, "
                     "their pages naming the file: give it mode 0644 then.")
                      .arg(QLatin1String(RecordsKey), key);
    else if (!key.isEmpty())
        m_told << tr("The site's records key %1 has mode %2 on the server: a web server that runs "
                     "as another user than your account cannot read it, and without it the "
                     "protected pages, forms, blogs and orders stay closed, their pages naming the "
                     "file. Give it mode 0644.")
                      .arg(QLatin1String(RecordsKey), key);
    // A folder of the account's own that the scripts wrote in serves a web
    // server that runs as the account.
    for (int i = closed.size() - 1; i >= 0; --i) {
        // The root brings its own "/": "www/" gives "www/zu_private_…/", and an empty root gives a
        // path from the login's folder.
        const QString inside = (root.isEmpty() ? QString() : root) + leafName(closed.at(i))
                               + QLatin1Char('/');
        const VirtualFileList held = transport.list(inside);
        // If the transport fails here, nothing is concluded about the folders, neither those
        // looked at nor those left; a sentence already told about the key stays.
        if (transport.isAborted() || transport.hasConnectionError())
            return;
        if (!held.isEmpty()) {
            guarded = true;
            // The loop runs from the end, so that taking this folder out does not shift the
            // indexes of those still to be looked into.
            closed.removeAt(i);
        }
    }
    // One folder the scripts may use is enough: files, links or open folders of such names beside
    // it are then not mentioned.
    if (guarded)
        return;
    if (notFolder)
        m_told << tr("The site's folder on the server holds a file or a link named as a private "
                     "folder of its scripts (\"zu_private_\" and 32 digits and letters from a to "
                     "f, in either case): they never use it. Remove it.");
    // The text points to modes told "below", so these sentences must be joined before the advice
    // that names them.
    for (const QString &name : qAsConst(unguarded))
        m_told << tr("Every account of the server may write in the private folder \"%1\" of the "
                     "site's scripts, and it has no sticky bit: another account could rename or "
                     "replace what they keep there, so they never use it. Give it one of the modes "
                     "below.")
                      .arg(name);
    for (const VirtualFile &entry : qAsConst(closed)) {
        const QString name = leafName(entry);
        const int mode = entry.permissions();
        // A group-writable folder gets one of two texts. 0730 over SFTP shows no group, so the
        // first text leaves open whether the web server is in it. 0730 on this computer shows the
        // account's group and takes the second text, with the sentence on the group added to it.
        // 0755 takes the second text alone.
        const QString group = groupOf(entry);
        // Its group may write in it, and the listing does not tell which
        // group it is: the web server's, as the notice's own advice asks.
        const bool groupUnknown = (mode & 0020) != 0 && group.isEmpty();
        QString told =
            groupUnknown
                ? tr("The private folder \"%1\" of the site's scripts has mode %2 on the server, "
                     "and your account owns it: a web server that runs as another user may write "
                     "in it only where the folder's group is that server's, which your host gives "
                     "and the listing does not show, and the scripts have written nothing in it "
                     "yet. Where the web server runs as another user without that group, they "
                     "keep password tries, logins and the limits of forms, blogs and orders in the "
                     "server's temporary folder instead, and a blog without a MySQL server tells "
                     "its visitors that comments are closed.")
                      .arg(name, octal(mode))
                : tr("The private folder \"%1\" of the site's scripts has mode %2 on the server, "
                     "and your account owns it: only a web server that runs as your account may "
                     "write in it, and the scripts have written nothing in it yet. Where the web "
                     "server runs as another user, they keep password tries, logins and the "
                     "limits of forms, blogs and orders in the server's temporary folder instead, "
                     "and a blog without a MySQL server tells its visitors that comments are "
                     "closed.")
                      .arg(name, octal(mode));
        // A shown group is the account's here: isAccountsOwn() lets a folder its group may write
        // in through only where the group is that one or not shown.
        if ((mode & 0020) != 0 && !group.isEmpty())
            told += QLatin1Char(' ')
                    + tr("Its group, %1, is your account's own, which the web server is not in: "
                         "mode %2 serves a web server of another user only with that server's "
                         "group.")
                          .arg(group, octal(mode));
        told += QLatin1Char(' ') + howToOpenOne(name, overFtp, overSftp);
        m_told << told;
        m_end << told;
    }
    // The owner has a folder already and was told how to open it; advice to make another would
    // only confuse the two.
    if (!closed.isEmpty())
        return;
    for (const QString &folder : qAsConst(dropped)) {
        // Takes apart the "name mode" pair put together while sorting. The first space is the
        // right place to cut, since a name that passed isPrivateFolderName() holds none:
        // "zu_private_… 0733" gives the name and "0733".
        const QString name = folder.section(QLatin1Char(' '), 0, 0);
        const QString mode = folder.section(QLatin1Char(' '), 1);
        m_told << tr("The server shows the private folder \"%1\" of the site's scripts with mode %2: "
                     "it did not keep the sticky bit of mode 1733 (or 1777), as some FTP servers "
                     "(Debian's vsftpd among them) do not, so every account of the server may "
                     "rename or replace what the scripts would keep there, and they never use it.")
                      .arg(name, mode);
        m_end << tr("The server did not keep the mode asked for the private folder \"%1\" of the "
                    "site's scripts: it shows %2, without the sticky bit of 1733. Over FTP this "
                    "server gives no way of making a folder they may use. What works instead: give "
                    "the folder mode 1733 over SFTP or with your host's file manager, or ask your "
                    "host for a folder that the web server's user made. The log of this "
                    "publication tells more.")
                     .arg(name, mode);
    }
    // Drawn once and used both in the example and in the commands, so that the owner reads one
    // name throughout. The next publication knows a folder made under it by isPrivateFolderName().
    const QString made = newPrivateFolderName();
    m_told << tr("The site's folder on the server holds no private folder of its scripts yet "
                 "that they may use (named \"zu_private_\" and 32 digits and letters from a to f, "
                 "in either case, such as \"%1\"). They make it on the first visit where the web "
                 "server may write in the site's folder: then nothing is to be done.")
                  .arg(made)
           << tr("Where the web server runs as another user than your account and may not write "
                 "there, they keep password tries, logins, order marks and the limits of forms, "
                 "blogs and orders in the server's temporary folder instead, which the server may "
                 "clear when it restarts; a blog without a MySQL server then keeps no comment and "
                 "tells its visitors that comments are closed.")
           << tr("Where they cannot use that folder either, or where another account of the "
                 "server took its names first (one that may read the site's files can work them "
                 "out), the protected pages refuse every login and say why, and forms, blogs and "
                 "orders refuse every post, saying that the site cannot take them at the moment.");
    if (!dropped.isEmpty()) {
        // Asked once, and the server showed it cannot: what works instead.
        m_told << tr("Over FTP, this server gives no way of making a private folder the scripts "
                     "may use: it drops the sticky bit, and FTP cannot give a folder the web "
                     "server's group. What works instead: give the folder mode 1733 over SFTP "
                     "(chmod 1733 in an SFTP client) or with your host's file manager, or ask "
                     "your host for such a folder that the web server's user made (its own, mode "
                     "0700) or that has the web server's group (mode 0730).");
        // Leaves out the general advice, whose FTP form would ask for SITE CHMOD 1733 again on a
        // server that has just shown it does not keep that mode. Only an FTP transport comes here,
        // as dropped is filled for no other.
        return;
    }
    m_told << tr("To keep everything in the site's folder, safe from the other accounts, let the "
                 "web server's user write in it (your host tells you how), or make such a folder "
                 "in it that the web server's user may write in and no other account may change: "
                 "mode 0730 with the web server's group where your host gives the web server a "
                 "group of its own, else mode 1733, whose sticky bit keeps each account from "
                 "renaming or replacing what another made there.")
           << howToMakeOne(made, overFtp, overSftp);
}

// For a site without a folder of its own yet, so each text starts with making one. A single arg()
// fills every %1 of the text with the name.
QString PrivateFolderNotice::howToMakeOne(const QString &name, bool overFtp, bool overSftp) const
{
    if (overSftp)
        return tr("Over SFTP, make the folder and give it the mode with your SFTP client "
                  "(\"mkdir %1\", then \"chmod 1733 %1\"): the server keeps it. Mode 0730 also "
                  "needs the web server's group, which your account can give only where it "
                  "belongs to that group.")
            .arg(name);
    if (overFtp)
        return tr("Over FTP, make the folder (\"mkdir %1\" in your FTP client, which sends MKD), "
                  "then send the command SITE CHMOD 1733 %1 (your FTP client's \"chmod\" sends "
                  "it). FTP cannot change a folder's group, so mode 0730 is out of its reach, and "
                  "some FTP servers (Debian's vsftpd among them) drop the sticky bit: the next "
                  "publication reads the mode back and tells you what works then.")
            .arg(name);
    // Neither flag set means a folder of this computer, where chgrp is at hand as well as chmod.
    return tr("In a folder of this computer, make the folder and give it the mode (\"mkdir %1\" "
              "and \"chmod 1733 %1\", or \"chgrp\" with the web server's group and \"chmod 0730 "
              "%1\").")
        .arg(name);
}

// Unlike howToMakeOne(), it speaks of a folder that exists and may already serve, so it asks only
// for a change of mode or group, and each text ends by saying that nothing is to be done where the
// web server runs as the account.
QString PrivateFolderNotice::howToOpenOne(const QString &name, bool overFtp, bool overSftp) const
{
    if (overSftp)
        return tr("What works: \"chmod 1733 %1\" in your SFTP client, whose sticky bit keeps each "
                  "account from renaming or replacing what another made there; or, where your "
                  "account belongs to the web server's group, \"chgrp\" with that group and "
                  "\"chmod 0730 %1\". Where the web server runs as your account, nothing is to be "
                  "done.")
            .arg(name);
    if (overFtp)
        return tr("What works: send SITE CHMOD 1733 %1 (your FTP client's \"chmod\"), whose sticky "
                  "bit keeps each account from renaming or replacing what another made there; "
                  "where this server drops the sticky bit, as Debian's vsftpd does, give that mode "
                  "over SFTP or with your host's file manager, or ask your host for a folder the "
                  "web server's user made. FTP cannot change a folder's group. Where the web "
                  "server runs as your account, nothing is to be done.")
            .arg(name);
    return tr("What works: \"chmod 1733 %1\", or \"chgrp\" with the web server's group and "
              "\"chmod 0730 %1\". Where the web server runs as your account, nothing is to be "
              "done.")
        .arg(name);
}
