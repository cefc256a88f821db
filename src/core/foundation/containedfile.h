#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

#include <sys/stat.h>

// A file of a site's folder, which whoever made, copied, unpacked or shares
// the folder may have filled with links: opened only where it lies inside
// the folder once every link on its path is resolved. A link whose target
// stays inside the folder is followed as its target; one that leads out of
// it, or a name that resolves outside, is never read or written through.
//
// The file, or for a writer the folder that is to hold it, is opened first
// and the opened one is looked at then, so that a link put on the way
// meanwhile is caught as well. Readers and writers that take a path are
// handed openedPath(): it reaches what was opened and looked at, and
// nothing a later change of the path could put in its place.
//
// Every reader and writer of a site's own files (pages, masters, pictures,
// linked files, the output folders and the publication's records) opens
// them through this class. A writer writes through the opened folder
// (descriptor(), openedName()): the new file is made there under a
// temporary name (createTemporary()) and renamed over the name
// (replaceWith()), and a rename replaces a link at the name, it never
// follows it.
//
// Where the system has no /proc, what was opened is compared by device and
// inode at each step: a folder is inside when climbing its ".." entries
// reaches the folder's own, a file when the folder its real path names is
// and holds it.
class ContainedFile
{
    Q_DECLARE_TR_FUNCTIONS(ContainedFile)

public:
    // The folder files are held to, resolved and opened once: a site's
    // folder may itself be a link to where the site lies. Every file of a
    // path below the folder's own is opened from the folder held open, and
    // copies share it: a run resolves its folder once, not once a file.
    class Folder
    {
    public:
        // What becomes of the folder a writer opens below this one to hold
        // its file: closed with the file, or held open by the Folder, so that
        // a run writing thousands of files into a few folders opens and
        // looks at each of them once, at its first file. A folder is held
        // only where its path names it without a link, and the system tells
        // of each move or removal of it and of every folder above it: a
        // later file of the folder is written into it only while none came,
        // otherwise every held folder is let go and each is opened again, so
        // that a folder put aside, moved out of the site or removed is never
        // written into, and a link put in its place is looked at as for any
        // file. At most MaxHeldFolders are held, for as long as a copy of the
        // Folder lives; the others are opened for each file. A folder
        // removed through a writer of the Folder is let go.
        enum class Subfolders { OpenedForEachFile, HeldOpen };
        static constexpr int MaxHeldFolders = 64;

        Folder() = default;
        explicit Folder(const QString &path, Subfolders subfolders = Subfolders::OpenedForEachFile);

        QString path() const { return m_path; }
        // False when the folder does not exist or could not be resolved.
        bool isValid() const { return m_anchor != nullptr; }
        // Whether resolved (a real path, encoded) is the folder or lies in it.
        bool holds(const QByteArray &resolved) const;
        // The real path the folder had when it was opened, encoded.
        QByteArray resolvedPath() const { return m_resolved; }

    private:
        friend class ContainedFile;
        struct Anchor;

        // Whether the folder open at descriptor is this folder or lies in
        // it, by device and inode, climbing its ".." entries.
        bool isAncestorOf(int descriptor) const;
        // The folder held open for the path (encoded) a writer asked, or -1
        // (as for every one held, once one of them was moved or removed).
        int heldFolder(const QByteArray &path) const;
        // Takes descriptor, opened and looked at for path, to hold it: false
        // (the caller keeps it) where this Folder holds none or no more.
        bool holdFolder(const QByteArray &path, int descriptor) const;
        // Lets go of the folders held at path and below it.
        void releaseHeldFolders(const QByteArray &path) const;

        QString m_path;
        // The path as given, encoded and without a trailing slash.
        QByteArray m_encoded;
        QByteArray m_resolved;
        std::shared_ptr<const Anchor> m_anchor;
    };

    // What refused an open, besides errorString().
    enum class Refusal { None, Outside, NotRegular, Missing, Unreadable };

    ContainedFile(const Folder &folder, const QString &path);
    ContainedFile(const QString &folder, const QString &path);
    ~ContainedFile();

    ContainedFile(const ContainedFile &) = delete;
    ContainedFile &operator=(const ContainedFile &) = delete;

    // Opens the file to read it: a regular file inside the folder.
    bool openForReading();
    // Opens the folder that is to hold the file, making the folders of its
    // path that are missing (each inside the folder). A link at the file's
    // own name leads to the file written: it must lead inside, and the
    // file's folder and name become those of its target.
    bool openForWriting();
    // Opens path itself as a folder there is, to list it (descriptor()).
    bool openFolder();
    // Opens path itself as a folder, making it and what is missing above it.
    bool makeFolder();
    // Removes the entry at path itself (a link goes as a link, a folder
    // only when empty), reached without a link that leads out on the way.
    // True when it is gone, or was not there.
    bool remove();

    bool isOpen() const { return m_descriptor >= 0; }
    // The opened file's descriptor, or the folder's for a writer.
    int descriptor() const { return m_descriptor; }
    // For a writer, the name of the file in the opened folder, and whether
    // it names an entry there already (a link at it being resolved), with
    // its status then.
    QByteArray openedName() const { return m_leaf; }
    bool openedNameExists(struct stat *status) const;

    // For a writer: a new empty file of mode (less the umask) under a hidden
    // name of its own beside the file, made in the opened folder, never
    // through a link; its descriptor, and in temporary its name, or -1 with
    // errno set.
    int createTemporary(QByteArray *temporary, unsigned mode) const;
    // For a writer: renames the temporary file over the file's name in the
    // opened folder. False, with errno set, when it failed.
    bool replaceWith(const QByteArray &temporary) const;
    // The same over name, another file of the opened folder, at path.
    bool replaceWith(const QByteArray &temporary, const QByteArray &name, const QString &path) const;

    // Called with the path of a file of a site's folder, written whole in
    // its opened folder, just before it takes its name there, or just
    // before it is removed from its opened folder; null (as in every user's
    // run) calls nothing. A test changes the site's folders there, between
    // the check and the write.
    using ReplacingHook = void (*)(const QString &path);
    static void setReplacingHook(ReplacingHook hook);
    // For a writer: removes the temporary file from the opened folder.
    void removeTemporary(const QByteArray &temporary) const;
    // The path it was asked for.
    QString path() const { return m_path; }
    // A path that reaches the opened file, or for a writer the file in the
    // opened folder, for a reader or writer that takes a path; empty while
    // nothing is open. Where the system has no /proc it is the real path
    // looked at, which a later change of the path could lead elsewhere:
    // whoever can, reads through readAll() and writes through the folder.
    QString openedPath() const;
    // The opened file's or folder's real path.
    QString resolvedPath() const;

    Refusal refusal() const { return m_refusal; }
    // Why the open failed, naming the path and, for a link that leads out,
    // the link and where it goes.
    QString errorString() const { return m_error; }

    // The whole file, once opened for reading: false, with the reason in
    // errorString(), on a read error or past bound bytes.
    bool readAll(QByteArray *bytes, qint64 bound);

    // The whole file at path, read where it lies inside folder: false, with
    // why in error when given, otherwise (refusal, when given, tells why).
    static bool read(const Folder &folder, const QString &path, qint64 bound, QByteArray *bytes,
                     QString *error = nullptr, Refusal *refusal = nullptr);
    static bool read(const QString &folder, const QString &path, qint64 bound, QByteArray *bytes,
                     QString *error = nullptr, Refusal *refusal = nullptr);

    // Whether path lies inside folder once its links are resolved, for a
    // caller that opens it otherwise: an entry there must be a regular file;
    // one still to be made is judged by the nearest existing folder on its
    // path, below which no "." or ".." may follow.
    static bool liesInside(const QString &folder, const QString &path);

private:
    void close();
    // Closes what is open, and forgets what it was.
    void releaseDescriptor();
    // Keeps descriptor open, as opened by the path openedAs; heldByFolder:
    // the descriptor is one the Folder holds, and is not closed here.
    void hold(int descriptor, const QByteArray &openedAs, bool heldByFolder = false);
    // The real path of what is open, found the first time it is asked.
    QByteArray resolved() const;
    // Opens path (encoded) from the folder held open where it lies below
    // the folder's own path, otherwise as it is given. beneath, when given,
    // tells whether the system kept the whole resolution below the folder
    // (no link, no ".." led out of it): what is open then lies inside.
    int openEntry(const QByteArray &path, int flags, bool *beneath = nullptr) const;
    // Opens the folder at folderPath, making what is missing of it; the
    // descriptor replaces any open one.
    bool openMadeFolder(const QByteArray &folderPath);
    // Without /proc: whether what descriptor has open, found at resolved,
    // lies inside the folder by device and inode.
    bool openedInside(int descriptor, const QByteArray &resolved) const;
    // Keeps descriptor when what it has open lies inside the folder;
    // otherwise closes it and says why, of the entry at shown.
    bool keepInside(int descriptor, const QByteArray &shown);
    void refuse(Refusal refusal, const QString &error);
    // The text for a path that resolved outside the folder, to resolved.
    QString outsideError(const QByteArray &shown, const QByteArray &resolved) const;
    QString systemError(const QByteArray &shown, int error) const;
    // Why path leads out where a link on its way does (a link to nothing
    // included); empty where none does.
    QString linkLeadingOut(const QByteArray &path) const;

    Folder m_folder;
    QString m_path;
    int m_descriptor = -1;
    // The descriptor is one of the Folder's held folders.
    bool m_descriptorHeldByFolder = false;
    // The real path of what is open (found when asked, where the system
    // kept the open below the folder), and for a writer the name of the
    // file in the opened folder.
    mutable QByteArray m_resolved;
    QByteArray m_openedAs;
    QByteArray m_leaf;
    // What is at the writer's name: its status, where there is an entry.
    bool m_leafExists = false;
    struct stat m_leafStatus = {};
    Refusal m_refusal = Refusal::None;
    QString m_error;
};
