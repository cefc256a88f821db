#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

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
// them through this class.
class ContainedFile
{
    Q_DECLARE_TR_FUNCTIONS(ContainedFile)

public:
    // The folder files are held to, resolved once: a site's folder may
    // itself be a link to where the site lies.
    class Folder
    {
    public:
        Folder() = default;
        explicit Folder(const QString &path);

        QString path() const { return m_path; }
        // False when the folder does not exist or could not be resolved.
        bool isValid() const { return !m_resolved.isEmpty(); }
        // Whether resolved (a real path, encoded) is the folder or lies in it.
        bool holds(const QByteArray &resolved) const;

    private:
        QString m_path;
        QByteArray m_resolved;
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
    // The path it was asked for.
    QString path() const { return m_path; }
    // A path that reaches the opened file, or for a writer the file in the
    // opened folder; empty while nothing is open.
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
    static bool read(const QString &folder, const QString &path, qint64 bound, QByteArray *bytes,
                     QString *error = nullptr, Refusal *refusal = nullptr);

    // Whether path lies inside folder once its links are resolved, for a
    // caller that opens it otherwise: an entry there must be a regular file;
    // one still to be made is judged by the nearest existing folder on its
    // path, below which no "." or ".." may follow.
    static bool liesInside(const QString &folder, const QString &path);

private:
    void close();
    // Opens the folder at folderPath, making what is missing of it; the
    // descriptor replaces any open one.
    bool openMadeFolder(const QByteArray &folderPath);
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
    // The real path of what is open, and for a writer the name of the file
    // in the opened folder.
    QByteArray m_resolved;
    QByteArray m_leaf;
    Refusal m_refusal = Refusal::None;
    QString m_error;
};
