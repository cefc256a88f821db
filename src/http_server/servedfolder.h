#pragma once

#include <QByteArray>
#include <QString>

// The folder the preview server delivers, and what it answers for one
// requested path. Only regular files whose real path lies inside the folder
// are delivered: a symbolic link that leads out of it, the server settings
// that generation keeps beside the pages (".ht*", "_.ht*", "_.config.php"),
// and paths holding control characters are not found.
//
// Immutable once built, so the server's threads may share one.
class ServedFolder
{
public:
    enum class Outcome {
        File,           // deliver filePath
        FolderRedirect, // a folder asked for without its closing "/"
        NotFound,
    };

    struct Answer
    {
        Outcome outcome = Outcome::NotFound;
        QString filePath;
    };

    // root: the folder to deliver; its real path is taken once here.
    explicit ServedFolder(const QString &root);

    // False when the folder does not exist.
    bool isValid() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }

    // encodedPath: the request's path as sent, percent-encoded, beginning
    // with "/". A folder is answered by its "index.html" or "index.htm".
    Answer resolve(const QByteArray &encodedPath) const;

    // A file or folder name that is never delivered, letter case aside.
    static bool isHiddenName(const QString &name);

private:
    QString insideRoot(const QString &path) const;
    Answer fileAnswer(const QString &realPath) const;

    QString m_root;
};
