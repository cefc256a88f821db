#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Fixtures that tests write to and read from disk.
namespace TestFiles {

// Writes text as the whole file, making its folder first; false when it
// could not be written.
bool writeText(const QString &path, const QByteArray &text);
// The file's bytes, or "<unreadable>" when it cannot be opened.
QByteArray readText(const QString &path);
// Red grows from left to right and green from top to bottom, so the colour
// of a pixel tells where in the source it came from; blue is constant.
QImage gradientImage(const QSize &size, int blue = 128);
// A GIF file of size in four colours (black, red, green, blue), one
// quadrant each from the top left, written without any image encoder.
QByteArray quadrantGif(const QSize &size);

} // namespace TestFiles
