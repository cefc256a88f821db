#pragma once

#include <QByteArray>
#include <QString>

// The folder the preview server delivers, and what it answers for one
// requested path. Only regular files whose real path lies inside the folder
// are delivered: a symbolic link that leads out of it, the server settings
// that generation keeps beside the pages (".ht*", "_.ht*", "_.config.php"),
// the shop's order print form, which holds payment accounts in its code,
// and paths holding control characters are not found.
//
// A site's "$preview" folder also delivers, below "/resources/trelmatic_files/",
// the files of the site's own files folder beside it: preview pages refer
// to them as "../resources/trelmatic_files/...", which a browser asks for
// there. Nothing else outside the folder is reached, and nothing is ever
// written. A preview folder, or a files folder, that leads out of its site
// (a link to elsewhere) is not delivered.
//
// Immutable once built, so the server's threads may share one.
class ServedFolder
{
public:
    // The name of a site's preview folder.
    static const QString previewFolderName;

    enum class Outcome {
        File,           // deliver filePath
        FolderRedirect, // a folder asked for without its closing "/"
        NotFound,
    };

    // How the folder's name is read: a folder named like a site's preview
    // folder is one, unless it is served as a folder of its own, whatever
    // its owner named it (a publication into a local folder).
    enum class Kind { ByName, OwnFolder };

    struct Answer
    {
        Outcome outcome = Outcome::NotFound;
        QString filePath;
    };

    // root: the folder to deliver; its real path is taken once here.
    explicit ServedFolder(const QString &root, Kind kind = Kind::ByName);

    // False when the folder does not exist.
    bool isValid() const { return !m_root.isEmpty(); }
    QString root() const { return m_root; }
    // The site's files folder a preview folder delivers; empty for any
    // other folder.
    QString siteFilesFolder() const { return m_siteFiles; }

    // encodedPath: the request's path as sent, percent-encoded, beginning
    // with "/". A folder is answered by its "index.html" or "index.htm".
    Answer resolve(const QByteArray &encodedPath) const;

    // A file or folder name that is never delivered, letter case aside.
    static bool isHiddenName(const QString &name);

private:
    // The real path of path when it lies inside folder (a real path),
    // through no hidden name; empty otherwise.
    static QString inside(const QString &folder, const QString &path);
    Answer fileAnswer(const QString &realPath) const;

    QString m_root;
    QString m_siteFiles;
};
