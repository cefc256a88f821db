#pragma once

#include <QByteArray>
#include <QString>

class ReplacedFilePool;

// A file of the generated site, written under a temporary name beside its
// target and put in its place once complete: a reader never meets half a
// file under the final name, one that has the old file open reads the old
// file to its end, and an unfinished write leaves the older file as it
// was. Unlike a stored file it is not synced to disk: the output is
// rebuilt from the site whenever it is lost, and a sync per file would
// cost more than writing the file.
//
// With a pool of replaced files, the temporary file is an old file of the
// same folder that an earlier file replaced, written over, and the file
// this one replaces goes to the pool in turn (see ReplacedFilePool).
class GeneratedFile
{
public:
    // The pool, not owned, may be null: then every temporary file is new
    // and every replaced file is removed.
    explicit GeneratedFile(const QString &path, ReplacedFilePool *pool = nullptr);
    // Removes the temporary file unless it was committed.
    ~GeneratedFile();

    GeneratedFile(const GeneratedFile &) = delete;
    GeneratedFile &operator=(const GeneratedFile &) = delete;

    // Makes the temporary file ready; the target's folder must exist.
    bool open();
    // Gives the open file mode 0600, readable and writable by its owner
    // only, for a file that holds a secret; false when the mode could not
    // be set (the file is not to be committed then).
    bool restrictToOwner();
    bool write(const QByteArray &bytes);
    // Closes the temporary file and puts it in the target's place. False,
    // with the target untouched, when a write or the replacing failed.
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    QString path() const { return m_path; }

    // Writes bytes as the whole file at path, creating its folder; owner
    // only (see restrictToOwner()) when asked.
    static bool writeAll(const QString &path, const QByteArray &bytes, bool ownerOnly = false);

private:
    // Puts the closed temporary file in the target's place.
    bool replaceTarget();

    QString m_path;
    ReplacedFilePool *m_pool = nullptr;
    // Encoded: the target, its folder and the temporary file.
    QByteArray m_target;
    QByteArray m_folder;
    QByteArray m_temporary;
    int m_descriptor = -1;
    // A file of the pool, perhaps longer than what is written over it.
    bool m_reused = false;
    qint64 m_written = 0;
    bool m_failed = false;
};
