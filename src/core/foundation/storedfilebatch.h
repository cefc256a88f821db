#pragma once

#include <QString>
#include <QVector>

class QByteArray;

// Stored files written together, made durable with one sync for the whole
// batch rather than one per file: each file is written beside its target
// under a temporary name, then one sync of the file system makes every
// temporary file durable, and only then does each replace its target. A
// crash leaves each target whole, in its old or in its new form; a file
// that could not be written leaves its target as it was. For a batch of
// many files (the pages of a site upgraded to the current format), where a
// sync per file costs far more than the writing.
class StoredFileBatch
{
public:
    StoredFileBatch() = default;
    // Removes the temporary files of a batch never committed.
    ~StoredFileBatch();

    StoredFileBatch(const StoredFileBatch &) = delete;
    StoredFileBatch &operator=(const StoredFileBatch &) = delete;

    // Writes content as the next form of the file at path, whose folder
    // must exist. False, with the reason in error, when it could not be
    // written; the target stays as it was then.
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
        QString temporary;
    };
    void removeTemporaryFiles();

    QVector<File> m_files;
};
