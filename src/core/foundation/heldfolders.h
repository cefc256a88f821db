#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QVector>

#include <sys/stat.h>

// The folders below a folder of files that its writers keep open from their
// first file on, so that a run writing thousands of files into a few
// folders opens and looks at each of them once (see ContainedFile::Folder).
// A folder is held only where its path names it without a link, on a file
// system whose changes this machine makes, and the system tells of each
// move of it and of every folder above it (inotify), and of each mount made
// or undone: a folder is handed out again only while no such word came and
// it still has a name, otherwise every one held is let go and each is
// opened again by its path. Asked from any thread.
class HeldFolders
{
public:
    // Below the folder open at anchor (O_PATH), of status anchorStatus;
    // at most bound held at once.
    HeldFolders(int anchor, const struct stat &anchorStatus, int bound);
    ~HeldFolders();

    HeldFolders(const HeldFolders &) = delete;
    HeldFolders &operator=(const HeldFolders &) = delete;

    // The folder held for path (encoded, as a writer asked it), or -1 (as
    // for every one held, once one of them was moved).
    int find(const QByteArray &path);
    // Takes descriptor, opened and looked at for path, relative its part
    // below the anchor, to hold it: false (the caller keeps it) where it
    // cannot be watched, or no more are held.
    bool hold(const QByteArray &path, const QByteArray &relative, int descriptor);
    // Lets go of the folders held at path and below it.
    void release(const QByteArray &path);

private:
    // Whether no word of a move came since the folders were held: otherwise
    // each of them is let go. Called with m_mutex locked.
    bool unchanged();
    // Watches descriptor, held for relative, and each folder above it below
    // the anchor: true when each is the one its part of relative names,
    // without a link on the way. Called with m_mutex locked.
    bool watch(int descriptor, const QByteArray &relative);
    void letGo(int descriptor);

    const int m_anchor;
    const struct stat m_anchorStatus;
    const int m_bound;
    QMutex m_mutex;
    QHash<QByteArray, int> m_held;
    // Those let go of: a writer may still be writing into one, so that it is
    // closed only with the HeldFolders, and counts towards the bound.
    QVector<int> m_letGo;
    // The system's word of each watched folder moved, made at the first
    // folder held.
    int m_changes = -1;
    // The table of this process's mounts, opened with m_changes: it tells of
    // a file system mounted over a held folder or one above it, which
    // covers them without moving them.
    int m_mounts = -1;
};
