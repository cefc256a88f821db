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

} // namespace OthersReading
