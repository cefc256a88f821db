#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>

#include <functional>

// Fixtures that tests write to and read from disk.
namespace TestFiles {

// Writes text as the whole file, making its folder first; false when it
// could not be written.
bool writeText(const QString &path, const QByteArray &text);
// The file's bytes, or "<unreadable>" when it cannot be opened.
QByteArray readText(const QString &path);
// The permission bits of a file or folder in octal ("600"), as the system
// keeps them; empty when there is no such entry.
QString modeOf(const QString &path);
// Every entry below folder by its path from there, links never followed: a
// file's digest, "link <target>" for a link, "folder" for a folder.
QMap<QString, QByteArray> entriesBelow(const QString &folder);
// The bytes of disk the files below folder take, in whole blocks as the
// file system gives them; links are not followed.
qint64 diskBytes(const QString &folder);
// Red grows from left to right and green from top to bottom, so the colour
// of a pixel tells where in the source it came from; blue is constant.
QImage gradientImage(const QSize &size, int blue = 128);
// A GIF file of size whose pixel (x, y) has the colour colourIndex(x, y)
// gives among black, red, green and blue (0 to 3), written without any
// image encoder.
QByteArray gifImage(const QSize &size, const std::function<int(int x, int y)> &colourIndex);

} // namespace TestFiles
