#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// What a web server that runs as another user than the files' owner meets.
namespace OthersReading {

// The permission bits of a file or folder on disk; 0 when it is not there.
mode_t modeOf(const QString &path);
// Whether the unprivileged user "nobody", as a web server runs, reads every
// one of the files (through their folders).
bool nobodyReads(const QStringList &files);
// The same of one file, whose bytes must be content.
bool nobodyReads(const QString &file, const QByteArray &content);
// The first folder on the way to path (path itself included, where it is a
// folder) that the account of uid and gid may not pass through, with its
// mode: "/tmp/run (0700)"; empty where it may pass them all.
QString closedFolderOnTheWay(const QString &path, uint uid, uint gid);
// Why a web server that runs as "nobody" cannot serve folder (no folder
// there, or one on the way it may not pass through); empty where it can.
QString whyNobodyCannotServe(const QString &folder);
// Gives what lies in folder the modes a publication gives it (files 644,
// folders 755, the folder itself too) and lets every account through the
// folders above it, as a host whose web server runs as another user serves
// it; false where a mode cannot be given.
bool openToOthers(const QString &folder);
// Makes the records' folder path, "nobody"'s own with mode 0700, as the
// web server's user makes it; false where it cannot be made so.
bool makeNobodysFolder(const QString &path);

} // namespace OthersReading
