/*
 * Splits folder paths into components, works out "." and ".." on the text alone, and joins them
 * again in relative or whole form. The other methods build on components(), which drops empty
 * parts, so doubled, leading and trailing slashes make no difference to it.
 */
#include "publishing/vfs/ftpfolderpaths.h"

const QString FtpFolderPaths::LoginMark = QStringLiteral("~");

QStringList FtpFolderPaths::components(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QStringList FtpFolderPaths::resolved(const QStringList &parts)
{
    QStringList folders;
    for (const QString &part : parts) {
        if (part == QLatin1String("..")) {
            // A ".." at the root is dropped: "a/../../b" gives "b".
            if (!folders.isEmpty())
                folders.removeLast();
        } else if (part != QLatin1String(".")) {
            folders.append(part);
        }
    }
    return folders;
}

QStringList FtpFolderPaths::resolvedFromLogin(const QStringList &parts)
{
    QStringList folders;
    for (const QString &part : parts) {
        // Only a real name is taken back by "..": "a/../../b" gives "../b", and a further ".." is
        // added after a leading one.
        if (part == QLatin1String("..") && !folders.isEmpty()
            && folders.constLast() != QLatin1String("..")) {
            folders.removeLast();
        } else if (part != QLatin1String(".")) {
            folders.append(part);
        }
    }
    return folders;
}

bool FtpFolderPaths::isFromLogin(const QString &folder)
{
    return components(folder).value(0) == LoginMark;
}

QString FtpFolderPaths::relativeForm(const QStringList &parts)
{
    return parts.isEmpty() ? QString() : parts.join(QLatin1Char('/')) + QLatin1Char('/');
}

QString FtpFolderPaths::wholePath(const QString &relative)
{
    return QLatin1Char('/') + components(relative).join(QLatin1Char('/'));
}

QString FtpFolderPaths::parentOf(const QString &relative)
{
    const QStringList parts = components(relative);
    // For the root the length is -1, which mid() reads as "to the end" of an empty list, so the
    // root's parent is the root.
    return relativeForm(parts.mid(0, parts.size() - 1));
}

bool FtpFolderPaths::isChildOf(const QString &folder, const QString &parent)
{
    // The prefix test relies on the "/" that ends the relative form: "ab/c/" does not start with
    // "a/".
    return components(folder).size() == components(parent).size() + 1
           && folder.startsWith(parent);
}

QString FtpFolderPaths::lastName(const QString &relative)
{
    const QStringList parts = components(relative);
    return parts.isEmpty() ? QString() : parts.constLast();
}
