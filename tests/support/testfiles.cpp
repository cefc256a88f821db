/*
 * Stateless helpers that write and read files, describe folder trees so that tests can compare
 * them, and build images from plain arithmetic. entriesBelow() takes file contents through
 * readText(), so a file that cannot be opened appears with the digest of the "<unreadable>" marker
 * instead of stopping the walk.
 */
#include "testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace TestFiles {

QMap<QString, QByteArray> entriesBelow(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    // With the closing slash counted in root's length, the keys below start without one:
    // "a/b.txt".
    const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QByteArray entry;
        // Links are tested first because isDir() follows them: a link to a folder would otherwise
        // be listed as "folder".
        if (info.isSymLink())
            entry = "link " + QFile::encodeName(info.symLinkTarget());
        else if (info.isDir())
            entry = "folder";
        else
            entry = QCryptographicHash::hash(readText(path), QCryptographicHash::Sha1);
        entries.insert(path.mid(root.size()), entry);
    }
    return entries;
}

qint64 diskBytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        struct stat status;
        // st_blocks counts units of 512 bytes whatever the file system's block size: a one-byte
        // file in a 4096-byte block counts 8 * 512. A file gone since it was listed adds nothing.
        if (::lstat(QFile::encodeName(files.next()).constData(), &status) == 0)
            bytes += static_cast<qint64>(status.st_blocks) * 512;
    }
    return bytes;
}

QString modeOf(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    // The mask drops the file type but keeps the setuid, setgid and sticky bits: 0100600 gives
    // "600", 01777 gives "1777".
    return QString::number(status.st_mode & 07777, 8);
}

bool writeText(const QString &path, const QByteArray &text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QImage gradientImage(const QSize &size, int blue)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The last column reaches 255: a width of 3 gives red 0, 127, 255. qMax() prevents a
        // division by zero when a side is one pixel.
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / qMax(1, size.width() - 1),
                           y * 255 / qMax(1, size.height() - 1), blue);
    }
    return image;
}

QByteArray gifImage(const QSize &size, const std::function<int(int x, int y)> &colourIndex)
{
    QByteArray gif("GIF89a");
    // GIF numbers are two bytes, low byte first: 300 is written 2C 01.
    const auto word = [&gif](int value) {
        gif.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
    };
    word(size.width());
    word(size.height());
    // The flags announce a global table of four colours, which must match the four triples that
    // follow.
    gif.append(char(0xF1)).append(char(0)).append(char(0));
    gif.append(QByteArray::fromHex("000000FF000000FF000000FF"));
    gif.append(char(0x2C));
    word(0);
    word(0);
    word(size.width());
    word(size.height());
    // With two-bit colours, codes 0 to 3 are pixels, 4 clears the table and 5 ends the data.
    gif.append(char(0)).append(char(2));
    // Three-bit codes: a clear code before every second pixel keeps the
    // code size from growing, so no compression is needed.
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](int value) {
        // Codes fill each byte from its low bits: clear (4), then pixel 1, gives 0x0C with six
        // bits pending; the next code completes the byte.
        bits |= quint32(value) << count;
        count += 3;
        for (; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    const int pixels = size.width() * size.height();
    for (int pixel = 0; pixel < pixels; ++pixel) {
        if (pixel % 2 == 0)
            code(4);
        code(colourIndex(pixel % size.width(), pixel / size.width()) & 3);
    }
    code(5);
    // The last bits go out in a byte padded with zeros.
    if (count > 0)
        data.append(char(bits & 0xFF));
    // A block's length is one byte, so 600 bytes are split into 255, 255 and 90; an empty block
    // ends the data.
    for (int offset = 0; offset < data.size(); offset += 255) {
        const QByteArray block = data.mid(offset, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append(char(0)).append(char(0x3B));
    return gif;
}

} // namespace TestFiles
