#pragma once

#include <QString>
#include <QStringList>

// The commands the libcurl transport has the library send after a request,
// worded for FTP or for SFTP (sftp). An FTP command names a file of the
// folder the library went to, an SFTP command its whole path (see
// CurlRemotePath); a command starred may fail without failing the request.
class CurlCommands
{
public:
    // Removes the file target, or the empty folder target.
    static QString remove(const QString &target, bool isFolder, bool sftp);
    // Gives target the mode (such as 0644).
    static QString setMode(const QString &target, int mode, bool sftp);
    // Makes folder, then gives it the mode: a server that refuses the mode
    // keeps its own.
    static QStringList makeFolder(const QString &folder, int mode, bool sftp);
    // After the upload of a part file: gives it the mode where setsMode,
    // over FTP asks first for its listing line where looksAtMode (the mode
    // the server gave it), and over FTP renames it to target, which the
    // rename replaces. Over SFTP the part file takes the target's place on
    // its own (see SftpRenameSession).
    static QStringList afterUpload(const QString &partFile, const QString &target, int mode,
                                   bool looksAtMode, bool setsMode, bool sftp);
    // Puts a complete part file in the target's place on a server whose
    // rename does not replace: the target keeps its name until the new
    // file is complete, then steps aside (to aside) for as long as one
    // rename takes and goes once the new file is in its place. An old file
    // left aside by a run cut short goes first. Without fileInTheWay the
    // part file is renamed only.
    static QStringList replacement(const QString &partFile, const QString &target,
                                   const QString &aside, bool fileInTheWay, bool sftp);
    // Puts the old file left at aside back at target's name, which must be
    // free: a server whose rename does not replace refuses it otherwise.
    static QStringList putBack(const QString &aside, const QString &target, bool sftp);
};
