#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Static helpers for files and paths, used from the GUI thread and from worker
// threads alike. Paths use "/" as separator; a path ending with "/" names a folder.
class FileSystemUtil : public QObject
{
    Q_OBJECT

public:
    FileSystemUtil() = delete;

    // "1024 B", "1.00 kB", "2.50 MB"... in the interface language's unit words.
    static QString sizeToText(qint64 bytes);

    // Creates every missing folder of path (the path itself when it ends with "/").
    static bool createPathForFile(const QString &path);

    static bool equalFiles(const QString &firstPath, const QString &secondPath);
    static bool fileChecksum(const QString &path, quint16 &checksum);

    // Copies source onto target (a file, or a folder when it ends with "/"),
    // replacing an existing file; a failed copy keeps the old target.
    static bool copyFile(const QString &sourcePath, const QString &targetPath);

    static QStringList imageNameFilters();
};
