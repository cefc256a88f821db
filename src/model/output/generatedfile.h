#pragma once

#include <QByteArray>
#include <QString>

class ReplacedFileReleaser;

// A file of the generated site, written under a temporary name beside its
// target (or, for a new one, without a name, in its folder) and put in its
// place once complete: a reader never meets half a
// file under the final name, one that has the old file open reads the old
// file to its end, and an unfinished write leaves the older file as it
// was. Unlike a stored file it is not synced to disk: the output is
// rebuilt from the site whenever it is lost, and a sync per file would
// cost more than writing the file.
class GeneratedFile
{
public:
    explicit GeneratedFile(const QString &path);
    // Removes the temporary file unless it was committed.
    ~GeneratedFile();

    GeneratedFile(const GeneratedFile &) = delete;
    GeneratedFile &operator=(const GeneratedFile &) = delete;

    // Creates the temporary file; the target's folder must exist.
    bool open();
    // Gives the open file mode 0600, readable and writable by its owner
    // only, for a file that holds a secret; false when the mode could not
    // be set (the file is not to be committed then).
    bool restrictToOwner();
    bool write(const QByteArray &bytes);
    // Closes the temporary file and puts it in the target's place. False,
    // with the target untouched, when a write or the replacing failed. The
    // old file the new one replaces is removed here, or, given a releaser,
    // handed to it under its hidden temporary name: this thread then never
    // waits for the file system to release it.
    bool commit(ReplacedFileReleaser *releaser = nullptr);
    // Drops what was written; the target stays as it was.
    void cancel();

    QString path() const { return m_path; }

    // Writes bytes as the whole file at path, creating its folder; owner
    // only (see restrictToOwner()) when asked.
    static bool writeAll(const QString &path, const QByteArray &bytes, bool ownerOnly = false);

private:
    // Whether an unnamed file can be given a name through /proc.
    static bool unnamedFilesLinkable();
    // Creates the temporary file under a hidden name beside the target.
    bool openNamed();
    // Links the unnamed file under the target's name, or where the target
    // appeared since, puts it in its place as a named one.
    bool commitUnnamed();
    // Puts the closed temporary file in the target's place.
    bool replaceTarget();

    QString m_path;
    // Encoded: the target and the temporary file.
    QByteArray m_target;
    QByteArray m_temporary;
    int m_descriptor = -1;
    // Takes the replaced file during commit(); null: removed at once.
    ReplacedFileReleaser *m_releaser = nullptr;
    // Open without a name: a new target, written until it is linked.
    bool m_unnamed = false;
    bool m_failed = false;
};
