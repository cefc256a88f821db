#pragma once

#include "core/foundation/containedfile.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

class QByteArray;

// Stored files written together, made durable with one sync for the whole
// batch rather than one per file: each file is written beside its target
// under a temporary name, then one sync of the file system makes every
// temporary file durable, and only then does each replace its target. A
// crash leaves each target whole, in its old or in its new form; a file
// that could not be written leaves its target as it was. For a batch of
// many files (the pages of a site upgraded to the current format), where a
// sync per file costs far more than the writing.
//
// Given the site's folder, each file is held to it as StoredFileWriter
// holds one: written into its folder opened and looked at, and renamed
// over its name there.
class StoredFileBatch
{
public:
    // Each file in the folder its path names, which must exist.
    StoredFileBatch() = default;
    explicit StoredFileBatch(const ContainedFile::Folder &siteFolder);
    // Removes the temporary files of a batch never committed.
    ~StoredFileBatch();

    StoredFileBatch(const StoredFileBatch &) = delete;
    StoredFileBatch &operator=(const StoredFileBatch &) = delete;

    // Writes content as the next form of the file at path. False, with the
    // reason in error, when it could not be written or is refused; the
    // target stays as it was then.
    bool add(const QString &path, const QByteArray &content, QString *error = nullptr);
    int count() const { return m_files.size(); }

    // Syncs once, then puts every file written in its target's place. The
    // paths of the targets that could not be replaced are added to failed
    // (when given); true when there is none.
    bool commit(QStringList *failed = nullptr);

private:
    struct File
    {
        QString target;
        // The target's folder, held open (one for the files of a folder),
        // and the target's and the temporary file's names there.
        std::shared_ptr<const ContainedFile> folder;
        QByteArray name;
        QByteArray temporary;
    };
    void removeTemporaryFiles();
    // The folder of the files written so far that is the same as folder's,
    // or folder itself: a batch holds one descriptor a folder.
    std::shared_ptr<const ContainedFile> sharedFolder(std::shared_ptr<const ContainedFile> folder);

    ContainedFile::Folder m_siteFolder;
    bool m_siteFolderGiven = false;
    QVector<File> m_files;
    // The folders held, by device and inode.
    QHash<QPair<quint64, quint64>, std::shared_ptr<const ContainedFile>> m_folders;
};
