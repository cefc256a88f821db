#pragma once

#include <QString>
#include <QTemporaryDir>

// A small memory file system (tmpfs) mounted on a temporary folder for the
// life of the object, where writes meet a full or a read-only disk for real.
//
// Mounting needs root in the process's mount namespace: a class that mounts
// one runs in a namespace of its own (runInOwnMountNamespace()), where root
// may mount and where an unprivileged user is root of a user namespace of
// its own. The mount goes with that process, whatever way it ends.
class SmallFileSystem
{
public:
    // size in bytes, a whole number of pages.
    explicit SmallFileSystem(qint64 size = 2 << 20);
    // Mounted on the folder given, which exists (a folder that servers of
    // the test serve), instead of one of its own.
    SmallFileSystem(qint64 size, const QString &mountPoint);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    // False, with errorString(), when the file system could not be mounted.
    bool mount();
    // The mount point, ending with "/".
    QString path() const;

    // Takes all the free space but leftFree bytes (rounded down to a page)
    // with a file of its own, which files of the test do not meet.
    bool fill(qint64 leftFree = 0);
    // Gives back the space fill() took.
    bool release();
    bool setReadOnly(bool readOnly);
    qint64 freeBytes() const;

    QString errorString() const { return m_error; }
    // The filler's name inside path().
    static QString fillerName() { return QStringLiteral(".filler"); }

    // For a class's main(): true when the process has a mount namespace of
    // its own, made by runInOwnMountNamespace().
    static bool inOwnMountNamespace();
    // Runs the program again for the class it runs, with the same
    // arguments, in a new mount namespace (and a user namespace of its own
    // where it is not root), and returns its exit status.
    static int runInOwnMountNamespace(int argc, char *argv[]);

private:
    QString mountPoint() const;

    QTemporaryDir m_folder;
    QString m_mountPoint;
    qint64 m_size;
    bool m_mounted = false;
    QString m_error;
};
