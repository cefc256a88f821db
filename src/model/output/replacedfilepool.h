#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QVector>

#include <sys/types.h>

// The old files that generated files of a run replaced, each kept open to
// be written over as the temporary file of a later file of its folder
// instead of being removed. On some file systems making and removing a
// file costs far more than writing one: ext4 without a journal looks over
// every inode freed in the last half minute each time it makes a file, and
// mounted with "discard" it trims the blocks of every removed one; a run
// that replaces a whole site paid for both on every page. Written over, a
// file keeps its inode and its blocks; the replacement stays all or
// nothing (see GeneratedFile), and the blocks are written out when the
// system writes the rest, as for a new file.
//
// A replaced file is kept only when it is what a new file of the folder
// would be: a plain file with one name, of the owner, group and
// permissions a new file there gets. It is handed out only while nobody
// else has it open (a reader still sending the old page reads it whole;
// the file system's leases tell); otherwise, and where the file system
// has no leases, it is removed as before. A folder keeps a few files, the
// pool a few dozen open at most.
//
// A reader may have found the old page's name just before the swap and
// open the file only a moment later, after the check: a file is therefore
// handed out only once a few files of its folder were kept after it,
// the longest kept first, so that it waits while as many other pages are
// written.
//
// The pages are written by several threads at once: every call may come
// from any of them. The kept files (hidden temporary names beside the
// targets) are removed by clear() or by the destructor; after a crash the
// run that follows removes them with the other files that are no part of
// the site.
class ReplacedFilePool
{
public:
    // A file is handed out once reuseDepth files of its folder were kept
    // after it.
    explicit ReplacedFilePool(int reuseDepth = DefaultReuseDepth);
    ~ReplacedFilePool();

    ReplacedFilePool(const ReplacedFilePool &) = delete;
    ReplacedFilePool &operator=(const ReplacedFilePool &) = delete;

    // A file kept for folder (its encoded path, without the last slash),
    // opened for writing at its start, not truncated: the caller writes it
    // over, truncates it to what it wrote, closes it and swaps it in.
    // Without a fitting file, a descriptor of -1.
    struct File
    {
        QByteArray path;
        int descriptor = -1;
    };
    File take(const QByteArray &folder);
    // Tells what a new file of folder is, from the descriptor of one just
    // made there: until then nothing of that folder is kept.
    void noteNewFile(const QByteArray &folder, int descriptor);
    // Takes the file at path, in folder, that a generated file replaced:
    // keeps it, or removes it. False, leaving it where it is, when it
    // cannot be removed (a folder).
    bool keep(const QByteArray &folder, const QByteArray &path);
    // Removes every kept file.
    void clear();

    // How many files a folder and the whole pool keep at most.
    static constexpr int FolderLimit = 16;
    static constexpr int PoolLimit = 64;
    static constexpr int DefaultReuseDepth = 8;

private:
    struct Folder
    {
        bool known = false;
        bool leasesWork = true;
        uid_t owner = 0;
        gid_t group = 0;
        mode_t permissions = 0;
        QVector<File> files;
    };

    const int m_reuseDepth;
    mutable QMutex m_mutex;
    QHash<QByteArray, Folder> m_folders;
    int m_count = 0;
};
