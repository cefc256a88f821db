#pragma once

#include "core/foundation/containedfile.h"

#include <QFileDevice>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <memory>

// Writes one stored file so that it is replaced whole or not at all. The new
// content goes to a temporary file beside the old one; commit() puts it in
// the old one's place only once every write, the flush and the system's own
// report on the data have succeeded. On any failure the old file stays
// exactly as it was and errorString() names the file and the cause.
//
// QSaveFile alone is not enough: a short write (a full disk) sets no error
// on it, and its commit() succeeds after a failed write of the bytes its
// buffer still held. Every write through this device is checked, and the
// first failure is kept until commit().
//
// Writers that take a device (an image or XML stream writer, a zip archive,
// a download) write into this object itself.
//
// A file that holds a secret is made readable by its owner only
// (restrictToOwner()): the new file gets mode 0600 whatever the umask and
// the old file's mode were.
//
// A file of a site's folder is written with the folder given: open() then
// holds the file to it as ContainedFile does, making the folders it lies
// in, and fails naming the link that would lead the file out; the new file
// is made in the folder opened and looked at, and renamed over the name
// there, so that nothing a later change of the path puts in the folder's
// place, nor a link at the name, is written through.
class StoredFileWriter : public QIODevice
{
    Q_OBJECT

public:
    explicit StoredFileWriter(const QString &path, QObject *parent = nullptr);
    StoredFileWriter(const QString &path, const QString &siteFolder, QObject *parent = nullptr);
    StoredFileWriter(const QString &path, const ContainedFile::Folder &siteFolder,
                     QObject *parent = nullptr);
    // Drops what was not committed: the old file stays.
    ~StoredFileWriter() override;

    QString fileName() const { return m_path; }

    // Creates the temporary file; only writing modes can be asked for.
    bool open(OpenMode mode = WriteOnly) override;
    // Ends the writing, as a device writer does when it is done; what was
    // written still waits for commit(), or is dropped with the object.
    void close() override;
    bool isSequential() const override { return false; }
    bool seek(qint64 position) override;
    qint64 size() const override;

    // Puts the new file in place. False, with the old file untouched, when
    // opening, a write, the flush or the replacement failed.
    bool commit();
    // Drops what was written: a later commit() fails and changes nothing.
    void cancelWriting();

    // Gives the new file mode 0600, readable and writable by its owner only.
    // Asked before open(), that holds from the file's creation on; asked
    // later, what was written so far moves into a file of that mode before
    // anything more is written, and whoever opened the file meanwhile is
    // left with an empty file that no name leads to. False (with a warning)
    // when the mode could not be set, as on a file system without modes; the
    // writing goes on.
    bool restrictToOwner();
    bool isOwnerOnly() const { return m_ownerOnly; }

    // NoError until something failed; then the first failure's kind.
    QFileDevice::FileError error() const { return m_error; }

    // Writes bytes as the whole file at path (held to siteFolder when one is
    // given). On failure error, when given, gets errorString().
    static bool writeAll(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    static bool writeAll(const QString &path, const QString &siteFolder, const QByteArray &bytes,
                         QString *error = nullptr);
    static bool writeAll(const QString &path, const ContainedFile::Folder &siteFolder,
                         const QByteArray &bytes, QString *error = nullptr);

    // A writer of the file at path, held to siteFolder when one is given.
    static std::unique_ptr<StoredFileWriter> make(const QString &path,
                                                  const ContainedFile::Folder *siteFolder);


protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool inSite() const { return m_siteFolderGiven; }
    // The writing of a file of a site, through the folder held open.
    bool openInSite(OpenMode mode);
    bool commitInSite();
    // Writes what the site file's buffer holds at the descriptor's place.
    bool flushBuffer();
    void dropTemporary();

    // Keeps the first failure only: later ones follow from it.
    void fail(QFileDevice::FileError error, const QString &cause);
    void failAfterSystemError(int systemError);
    // Hands the save file's buffer to the system.
    bool flushFile();
    bool syncToDisk();
    // Puts the open temporary file under a mode of 0600 (see restrictToOwner()).
    bool restrictOpenFileToOwner();

    QString m_path;
    ContainedFile::Folder m_siteFolder;
    bool m_siteFolderGiven = false;
    // The folder the file is written into, held open while it is written.
    std::unique_ptr<ContainedFile> m_folder;
    // A site's file: the temporary file in the folder, by descriptor and
    // name, and what waits to be written at bufferStart.
    int m_descriptor = -1;
    QByteArray m_temporary;
    QByteArray m_buffer;
    qint64 m_bufferStart = 0;
    QSaveFile m_file;
    QFileDevice::FileError m_error = QFileDevice::NoError;
    bool m_ownerOnly = false;
};
