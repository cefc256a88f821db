#pragma once

#include "core/foundation/containedfile.h"

#include <QByteArray>
#include <QString>

#include <memory>

class ReplacedFileReleaser;

// A file of the generated site, written under a temporary name beside its
// target (or, for a new one, without a name, in its folder) and put in its
// place once complete: a reader never meets half a
// file under the final name, one that has the old file open reads the old
// file to its end, and an unfinished write leaves the older file as it
// was. Unlike a stored file it is not synced to disk: the output is
// rebuilt from the site whenever it is lost, and a sync per file would
// cost more than writing the file.
//
// Given the site's folder, the file is held to it as ContainedFile holds
// it: its folder, made where it is missing, is opened and looked at, and
// the file is written into the folder looked at and takes its name there.
// A run resolves its folder once and hands the same Folder to every file.
class GeneratedFile
{
public:
    explicit GeneratedFile(const QString &path);
    GeneratedFile(const QString &path, const QString &siteFolder);
    GeneratedFile(const QString &path, const ContainedFile::Folder &siteFolder);
    // Removes the temporary file unless it was committed.
    ~GeneratedFile();

    GeneratedFile(const GeneratedFile &) = delete;
    GeneratedFile &operator=(const GeneratedFile &) = delete;

    // Creates the temporary file; without a site's folder the target's
    // folder must exist.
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
    // Why open() failed where the file would leave the site's folder.
    QString errorString() const { return m_error; }

    // Writes bytes as the whole file at path, creating its folder; owner
    // only (see restrictToOwner()) when asked.
    static bool writeAll(const QString &path, const QByteArray &bytes, bool ownerOnly = false);
    // The same held to siteFolder; error, when given, says why it failed.
    static bool writeAll(const QString &path, const ContainedFile::Folder &siteFolder,
                         const QByteArray &bytes, bool ownerOnly = false, QString *error = nullptr);

private:
    // The folder the target's and the temporary file's names are taken in:
    // the one held open, or for a path alone the working folder.
    int base() const;
    // A hidden name beside the target, unique in its folder: the swap then
    // stays on one file system.
    QByteArray temporaryName() const;
    // Whether an unnamed file can be given a name through /proc.
    static bool unnamedFilesLinkable();
    // Creates the temporary file under a hidden name beside the target.
    bool openNamed();
    // Links the unnamed file under the target's name, or where the target
    // appeared since, puts it in its place as a named one.
    bool commitUnnamed();
    // Puts the closed temporary file in the target's place.
    bool replaceTarget();

    // The name the releaser removes the replaced file by: where the target
    // lies in the folder held open, the folder's own path.
    QByteArray releasedName() const;

    QString m_path;
    ContainedFile::Folder m_siteFolder;
    bool m_siteFolderGiven = false;
    // The target's folder, held open while the file is written.
    std::unique_ptr<ContainedFile> m_folder;
    QString m_error;
    // Encoded, in base(): the target and the temporary file.
    QByteArray m_target;
    QByteArray m_temporary;
    int m_descriptor = -1;
    // Takes the replaced file during commit(); null: removed at once.
    ReplacedFileReleaser *m_releaser = nullptr;
    // Open without a name: a new target, written until it is linked.
    bool m_unnamed = false;
    bool m_failed = false;
};
