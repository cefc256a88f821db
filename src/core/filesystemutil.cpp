/*
 * Helpers for file sizes, folders, comparison, checksums, copying and image name patterns, all
 * without an object. Failures are reported through return values, not exceptions. Comparison and
 * checksum load whole files into memory, while copyFile() works in chunks and calls
 * createPathForFile() first. The one state kept between calls is the pattern list, guarded by a
 * mutex.
 */
#include "core/filesystemutil.h"

#include "app/languagesupport.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

#include <algorithm>

namespace {

// Leaves contents untouched when the file cannot be opened.
bool readWholeFile(const QString &path, QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    contents = file.readAll();
    return true;
}

} // namespace

QString FileSystemUtil::sizeToText(qint64 bytes)
{
    const bool french = LanguageSupport::currentLanguage() == QLatin1String("fr");
    constexpr qint64 kilo = 1024;
    constexpr qint64 mega = kilo * 1024;
    constexpr qint64 giga = mega * 1024;

    // The limits are inclusive, so a unit changes only above its limit: 1024 gives 1024 B, 1536
    // gives 1.50 kB and 1048576 still gives 1024.00 kB.
    if (bytes <= kilo)
        return QString::number(bytes) + (french ? QLatin1String(" octets") : QLatin1String(" B"));

    auto scaled = [](qint64 value, qint64 divisor) {
        return QString::number(double(value) / double(divisor), 'f', 2);
    };
    if (bytes <= mega)
        return scaled(bytes, kilo) + (french ? QLatin1String(" Ko") : QLatin1String(" kB"));
    if (bytes <= giga)
        return scaled(bytes, mega) + (french ? QLatin1String(" Mo") : QLatin1String(" MB"));
    return scaled(bytes, giga) + (french ? QLatin1String(" Go") : QLatin1String(" GB"));
}

bool FileSystemUtil::createPathForFile(const QString &path)
{
    const int lastSlash = path.lastIndexOf(QLatin1Char('/'));
    // The part up to the last slash is the folder; a path ending in a slash is a folder as a
    // whole.
    const QString folder = lastSlash < 0 ? path : path.left(lastSlash + 1);
    if (QFileInfo(folder).isDir())
        return true;

    QDir dir;
    // mkdir() makes one level only, so parents come first: a/b/c.txt tries a, then a/b. The empty
    // prefix before a leading slash is skipped.
    for (int slash = folder.indexOf(QLatin1Char('/')); slash >= 0;
         slash = folder.indexOf(QLatin1Char('/'), slash + 1)) {
        const QString prefix = folder.left(slash);
        if (!prefix.isEmpty() && !QFileInfo(prefix).isDir())
            dir.mkdir(prefix); // a failure shows later, when the caller writes
    }
    // True does not promise that the folder exists.
    return true;
}

// False means different or unreadable; only the debug output tells the two apart.
bool FileSystemUtil::equalFiles(const QString &firstPath, const QString &secondPath)
{
    QByteArray first;
    if (!readWholeFile(firstPath, first)) {
        qDebug() << "FileSystemUtil::equalFiles(error):" << firstPath;
        return false;
    }
    QByteArray second;
    if (!readWholeFile(secondPath, second)) {
        qDebug() << "FileSystemUtil::equalFiles(error):" << secondPath;
        return false;
    }
    return first == second;
}

bool FileSystemUtil::fileChecksum(const QString &path, quint16 &checksum)
{
    QByteArray contents;
    if (!readWholeFile(path, contents))
        return false;
    // A 16-bit sum: different sums prove different contents, equal sums do not prove equal ones.
    // On failure the caller's value stays unchanged.
    checksum = qChecksum(contents.constData(), uint(contents.size()));
    return true;
}

bool FileSystemUtil::copyFile(const QString &sourcePath, const QString &targetPath)
{
    QString target = targetPath;
    // A target ending in a slash names a folder, and the source's file name is added: out/ with
    // a/pic.png becomes out/pic.png.
    if (target.endsWith(QLatin1Char('/')))
        target += QFileInfo(sourcePath).fileName();

    createPathForFile(target);

    const QFileInfo sourceInfo(sourcePath);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        // A copy onto itself would otherwise truncate the file it reads.
        const QString canonicalSource = sourceInfo.canonicalFilePath();
        if (!canonicalSource.isEmpty() && canonicalSource == targetInfo.canonicalFilePath())
            return true;
        if (!targetInfo.isWritable())
            return false;
    }

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;

    // Written under a temporary name and renamed at the end, so that a failed
    // copy leaves the old target as it was.
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;

    constexpr qint64 chunkSize = 256 * 1024;
    QByteArray buffer(int(chunkSize), Qt::Uninitialized);
    for (;;) {
        // A file of 600 KiB arrives as 256, 256 and 88 KiB; the next read returns 0 and ends the
        // loop, a negative count is an error.
        const qint64 read = source.read(buffer.data(), chunkSize);
        if (read < 0) {
            output.cancelWriting();
            return false;
        }
        if (read == 0)
            break;
        if (output.write(buffer.constData(), read) != read) {
            output.cancelWriting();
            return false;
        }
    }
    // The target name gets the new contents only here; every earlier return leaves the old file in
    // place.
    if (!output.commit())
        return false;
    // Has to follow the commit, when the new file stands under its final name. The result is not
    // part of the return value.
    QFile::setPermissions(target, source.permissions());
    return true;
}

QStringList FileSystemUtil::imageNameFilters()
{
    static QMutex mutex;
    static QStringList cache;

    // Held until the return value has been copied, so threads can share the list.
    QMutexLocker locker(&mutex);
    if (cache.isEmpty()) {
        QStringList patterns;
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats)
            patterns.append(QStringLiteral("*.%1").arg(QString::fromLatin1(format).toLower()));
        // Lower-casing can make two format names equal, so duplicates are removed after it.
        patterns.removeDuplicates();
        std::sort(patterns.begin(), patterns.end());
        cache = patterns;
    }
    return cache;
}
