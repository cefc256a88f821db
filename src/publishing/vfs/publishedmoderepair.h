#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class VirtualFileSystem;

// Puts right the modes of a publication already on the server: every
// published file, and every folder that holds one, that an earlier run left
// to its owner alone (600 for a file, 700 for a folder, as a server whose
// umask keeps new files to their owner makes them) gets the published mode,
// without being sent again. Any other mode is the owner's choice (0640,
// 0711) and stays, as do links and entries a listing gives no mode. Only
// the published names below the publication's folder are looked at: what
// is not published (the owner's own files) and the publication's folder
// itself are never touched.
//
// The listings tell the modes: each folder that holds a published name is
// listed once, on every run. After a run that sent files onto a server that
// gave them the published mode by itself, only the modes in the folders it
// sent into are mended: earlier runs onto that server got the same modes.
// Should one of them hold a name left owner-only all the same, those of the
// other folders are mended too.
//
// The same listings show what runs cut short left beside the published
// files, by this version or an earlier one: the part and aside files under
// every name any version gave them, the part files of every upload under
// its own mark among them (PartFileNames), and the files a folder
// publication once wrote under their output folder's names ("_.htaccess").
// They go, whether or not this run sent their file (an old copy stepped
// aside only where its file is there), as do those of the
// names the publication held before and no longer publishes (a page since
// deleted or renamed). A name that is no exact such name of a published or
// formerly published file is the owner's, and stays.
//
// And they show what the server no longer holds: the published files (and
// the folders on their way) a listing does not show, which a removal on
// the server or a copy that left names out took away (missing()). A
// folder gone from its parent's listing is not listed itself: all it held
// is missing.
class PublishedModeRepair
{
public:
    explicit PublishedModeRepair(VirtualFileSystem &transport);

    // The folders below the publication's folder ("a/b/", the folder itself
    // "") that the run sent files into; none for a run that sent nothing.
    void setSentInto(const QStringList &folders);
    // The names the published files had in the web space before, by
    // published name ("_.htaccess" for ".htaccess"), in the same folder: one
    // goes once its file is there under today's name.
    void setFormerNames(const QMap<QString, QStringList> &formerNames);
    // The published names the publication held before and no longer holds
    // ("a/b.html"): only what runs cut short left beside them is looked
    // for, in their folders, which need not be there any more.
    void setGoneNames(const QStringList &names);
    // Told each folder (as the transport takes it) as its listing is asked
    // for: the repair's progress on the server, a request at a time.
    void setFolderStarted(std::function<void(const QString &)> started);
    // root is the publication's folder as the transport takes paths, with
    // its "/" (or empty for the login's folder); names are the published
    // files below it ("a/b.html"). A folder that cannot be listed keeps its
    // names' modes (unreached()). After the first mode the server refuses,
    // no other is asked for, as the server would refuse them too, but the
    // folders are still listed: what they hold left owner-only is told
    // (unreadable()). Stops at a lost connection or an abort; false then,
    // with the transport's error.
    bool repair(const QString &root, const QStringList &names);
    // The paths whose mode was put right, as the transport took them.
    QStringList repaired() const { return m_repaired; }
    // The published paths left to their owner alone that the server would
    // not let the account mend, as the transport took them: a web server
    // running as another user cannot read them. With the server's refusal.
    QStringList unreadable() const { return m_unreadable; }
    QString refusal() const { return m_refusal; }
    // The published folders that are links to folders other users may not
    // enter (0700), as far as the transport tells what a link leads to: a
    // web server running as another user reads nothing below them. What
    // they lead to is not the site's, and keeps its mode.
    QStringList closedLinks() const { return m_closedLinks; }
    // The same of links to folders that their group may enter (0750): a web
    // server in that group reads them, as hosts that give their accounts'
    // folders the web server's group have it.
    QStringList groupLinks() const { return m_groupLinks; }
    // The folders that could not be listed, as the transport took them,
    // with the transport's reason.
    QMap<QString, QString> unreached() const { return m_unreached; }
    // The leftovers removed and those the server kept, with its reason, as
    // the transport took them.
    QStringList removedLeftovers() const { return m_removedLeftovers; }
    QMap<QString, QString> keptLeftovers() const { return m_keptLeftovers; }
    // The published files left to their owner alone whose mode was not set
    // as other names lead to them as well (a hard link), which the
    // transport tells (VirtualFileSystem::SharedFile), as the transport
    // took them: they are missing too.
    QStringList shared() const { return m_shared; }
    // The published names (as repair() got them) that the listings did not
    // show, or showed as shared(), in the order repair() got them.
    QStringList missing() const;

private:
    // Lists each of the folders, removes the leftovers it holds and, with
    // mendModes, mends its modes; false where the repair stops.
    bool repairFolders(const QString &root, const QStringList &folders, bool mendModes);
    // Whether the entry's mode, of the published name, is put right or
    // told; false where the connection is lost.
    bool mendMode(const QString &path, const QString &name);
    // Removes a leftover; false where the connection is lost.
    bool removeLeftover(const QString &path);
    // Of a name the publication holds (published) or held before.
    void collectLeftovers(const QString &folder, const QString &name, bool published);
    // Whether path ("a/b/" or "a/b.html") lies in a folder a listing did
    // not show.
    // Whether root, whose listing failed, is not there at all, as the
    // transport says plainly (the failure is kept where it does not).
    bool isGoneRoot(const QString &root);
    bool isBelowAbsentFolder(const QString &path) const;

    VirtualFileSystem &m_transport;
    QStringList m_sentInto;
    // Each folder below the root with the names the publication holds in
    // it: files, and the folders on their way, with their "/".
    QMap<QString, QSet<QString>> m_held;
    QMap<QString, QStringList> m_formerNames;
    QStringList m_goneNames;
    std::function<void(const QString &)> m_folderStarted;
    // The folders listed only for the leftovers of gone names.
    QSet<QString> m_goneFolders;
    // Each folder's leftover names, with the published name that must be in
    // the folder for one to go (empty for a part file, or an aside one of a
    // gone name, which goes in any case).
    QMap<QString, QMap<QString, QString>> m_leftovers;
    // Each folder's names whose marked part files go too.
    QMap<QString, QSet<QString>> m_markedLeftoverTargets;
    QStringList m_removedLeftovers;
    QMap<QString, QString> m_keptLeftovers;
    QStringList m_repaired;
    QStringList m_shared;
    QStringList m_unreadable;
    QString m_refusal;
    QStringList m_closedLinks;
    QStringList m_groupLinks;
    bool m_modesRefused = false;
    QMap<QString, QString> m_unreached;
    QStringList m_names;
    // The folders below the root ("a/", with their "/") and files that a
    // listing of the folder holding them did not show.
    QSet<QString> m_absent;
};
