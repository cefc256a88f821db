#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QString>

#include <atomic>
#include <vector>

#include <sys/stat.h>

// The folder a publication into a local folder writes into, by the name its
// owner gave it: held open from the run's first use of it on, and every path
// below it reached through the folder held, so that nothing put at its name
// meanwhile (another folder, a link to one elsewhere) takes any of the run's
// files. Before each use the name must still lead to the folder held (by
// device and inode, the name's own links followed as the owner gave them):
// once it does not, the folder was moved, removed or replaced, and nothing
// more is reached until the next run holds the folder at the name anew.
// It is held by its name walked from the root folder one name at a time,
// the walk keeping whether the folder it stands in is trusted: the root
// folder is; an entry of a trusted folder (a folder, or a link) is where
// the account running the program made it, root, or the owner of the
// folder holding it (who may rename whatever it holds), or where that
// folder lets none but its owner write into it; nothing else is, nor
// anything below it. A link on the way, or at the name itself, is
// followed where it is trusted, or where the account or root made it:
// one that someone else who may write into a shared folder on the way put
// there, or put in a folder of his own he put there, is never followed,
// and no missing folder on the way is made through it. A link refused is
// named by the path that leads to it.
// The folders below it are opened from it one name at a time: a link on
// the way is followed where the account running the program made it (or
// the system's own, root), to wherever it leads; one that another account
// made, which whoever else may write into a shared folder can put in the
// place of a published folder, is never followed.
class HeldPublicationFolder
{
    Q_DECLARE_TR_FUNCTIONS(HeldPublicationFolder)

public:
    HeldPublicationFolder() = default;
    ~HeldPublicationFolder();

    HeldPublicationFolder(const HeldPublicationFolder &) = delete;
    HeldPublicationFolder &operator=(const HeldPublicationFolder &) = delete;

    // Lets go of what is held, and is the folder named path from now on
    // (none where it is empty), which it holds where it is there.
    void reset(const QString &path);

    // The folder's own path, tidied (see tidied()) and absolute; empty
    // where there is none.
    QString path() const { return m_path; }
    // Whether path is the folder or lies below it, by name (both tidied,
    // a relative one taken from the current folder).
    bool covers(const QString &path) const;
    bool isHeld() const { return m_descriptor >= 0; }

    // The path by which path, the folder or a path below it, is reached:
    // through the folder held, which it is first opened to hold where it
    // was missing until now (a folder still missing is reached by its path,
    // as nothing is held). Where the system has no /proc, the folder is
    // reached by the path the system followed to it when it was held (no
    // link nor ".." on it), looked at before each use as its name is.
    // A path outside the folder is itself. Empty once the folder at
    // the name is no longer the one held (lostText() tells why), or where
    // a link on the way is another account's (refusalText()). With
    // makeFolders, the folders on the way that are missing are made, each
    // with mode, in the folder opened above it. A path reached stays good
    // until MaxReachedFolders other folders are reached.
    QString reach(const QString &path, bool makeFolders = false, int mode = 0755);
    static constexpr int MaxReachedFolders = 64;
    // Whether the folder held was found moved, removed or replaced; asked
    // from any thread.
    bool isLost() const { return m_lost.load(); }
    // What the run tells of the folder lost.
    QString lostText() const;
    // Why the last path reach() gave none for, the folder still held, was
    // not reached: a link another account made on the way, or a folder on
    // it that could not be opened.
    QString refusalText() const { return m_refusal; }
    // Where the last path reach() gave has a missing folder on its way (the
    // folder itself, still missing, too), which the system would look for
    // by its name where the path is used: the system's reason, ENOENT or
    // why it could not be made. 0 where none is missing. Nothing is to be
    // removed, moved or given a mode at such a path, nor a folder made
    // below it: whatever comes at that name meanwhile is none of the run's.
    int missedFolderReason() const { return m_missedReason; }
    // text, where it names a path reached through the folder held (what
    // the system says of a file it could not write), naming it by the
    // path it was reached for.
    QString named(const QString &text) const;

    // path without its empty and "." parts nor a trailing "/". A ".." is
    // kept: after a link the system takes it to the parent of the link's
    // target, where the name read by its letters would lead elsewhere.
    static QString tidied(const QString &path);
    // path tidied and, where relative, taken from the current folder: a
    // folder named relative to it and by its absolute name is one folder.
    static QString absolute(const QString &path);

private:
    // A folder below the one held, opened for a path reached through it.
    struct ReachedFolder
    {
        int descriptor = -1;
        dev_t device = 0;
        ino_t inode = 0;
        // As the path reached named it, absolute.
        QString path;
    };

    void release();
    // Where a walk opens its folders from: the root folder, on the way to
    // the folder held, or the folder held, below it.
    enum class Way { ToFolder, Below };
    // The folder at names, opened one name at a time from where way
    // begins: its descriptor, or -1 with m_refusal set where a link on the
    // way is not followed or a name cannot be opened, or with missing set
    // to the index of the first missing name (the descriptor then of the
    // folder above it).
    int openWay(const QStringList &names, Way way, bool makeFolders, int mode, int *missing);
    // The path of names from where way begins, as asked.
    QString wayPathOf(const QStringList &names, Way way) const;
    // The path of names below the folder, as asked.
    QString pathOf(const QStringList &names) const;
    // Keeps descriptor, a folder reached for path, for the paths reached
    // through it: the number that reaches it.
    int keepReached(int descriptor, const QString &path);
    // Opens the folder at its name to hold it, the missing folders on its
    // way made with mode where makeFolders: false where there is none, or
    // where its way holds another's link (refusalText()).
    bool hold(bool makeFolders = false, int mode = 0755);

    QString m_name; // as the owner gave it
    QString m_path;
    int m_descriptor = -1;
    struct stat m_status = {};
    // Without /proc, the path the system followed to the folder held.
    QString m_resolved;
    std::atomic<bool> m_lost{false};
    QString m_refusal;
    int m_missedReason = 0;
    // The folders below reached last, the most recent last; named() reads
    // them from any thread.
    std::vector<ReachedFolder> m_reached;
    mutable QMutex m_reachedMutex;
};
