#pragma once

#include <QString>
#include <QStringList>

// The forms in which the own FTP client's command runner (FtpCommander)
// names folders: components of a path, "a/b/" relative to the root (no
// leading "/", empty for the root), "~/a/b/" below a login folder whose
// path is unknown, and the whole path from the root ("/a/b"). "." and ".."
// in a path are read as names of the path, never the server's: from a
// folder that is a link, the server's ".." leads elsewhere.
class FtpFolderPaths
{
public:
    // Where PWD names no folder, the folders of relative paths are known
    // from the login's folder only, and written from this mark: "~/a/b/".
    static const QString LoginMark;

    static QStringList components(const QString &path);
    // The folders of a path from the root, "." and ".." read as names of
    // the path.
    static QStringList resolved(const QStringList &parts);
    // The same from a folder whose path is unknown: a ".." above it stays,
    // for the server to follow.
    static QStringList resolvedFromLogin(const QStringList &parts);
    static bool isFromLogin(const QString &folder);
    // "a/b/", no leading "/", empty for the reference folder.
    static QString relativeForm(const QStringList &parts);
    // The path from the server's root of a folder in relative form: "/a/b", "/".
    static QString wholePath(const QString &relative);
    static QString parentOf(const QString &relative);
    static bool isChildOf(const QString &folder, const QString &parent);
    static QString lastName(const QString &relative);
};
