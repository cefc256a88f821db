#pragma once

#include <QString>

// The forms a remote path of the libcurl transport takes: a relative path,
// or one that starts with "~/", lies below the folder the login starts in,
// an absolute one is read from the server's root.
class CurlRemotePath
{
public:
    // path less one "/" at its end.
    static QString withoutTrailingSlash(const QString &path);
    // A path from "~/" on lies below the login's folder, as in a shell: the
    // part after it is a relative path. (Over SFTP the library would take the
    // "~" for a folder's name.)
    static QString belowLogin(const QString &path);
    // Whether the library sends path at all: a null character would cut it
    // short, and over FTP (not sftp) it refuses every control character, a
    // line break among them, which would end an FTP command early.
    static bool isSendable(const QString &path, bool sftp);
    // A path inside double quotes, as the library reads the arguments of SFTP commands.
    static QString sftpQuoted(const QString &path);
    // The folder a path lies in, ending with "/": "a/b/c" gives "a/b/", "c" the
    // login's folder (empty) and "/c" the root.
    static QString folderOf(const QString &path);
    // The folder of path as a session's records of folders know it: "~/a/"
    // and "a" are the same folder, the login's folder is empty and the root "/".
    static QString folderKey(const QString &path);
};
