/*
 * Works on the path's text alone and asks no server. sftpQuoted() and folderKey() both build on
 * belowLogin(), so a path with "~/" and its relative form end up the same.
 */
#include "publishing/vfs/curlremotepath.h"

#include <algorithm>

QString CurlRemotePath::withoutTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path.left(path.size() - 1) : path;
}

QString CurlRemotePath::belowLogin(const QString &path)
{
    if (path == QLatin1String("~"))
        return QString();
    return path.startsWith(QLatin1String("~/")) ? path.mid(2) : path;
}

QString CurlRemotePath::sftpQuoted(const QString &path)
{
    QString escaped = belowLogin(path);
    // Backslashes go first: done after the quotes, this would double the backslash just put before
    // each quote and leave the quote bare.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString CurlRemotePath::folderOf(const QString &path)
{
    const QString target = withoutTrailingSlash(path);
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : target.left(slash + 1);
}

QString CurlRemotePath::folderKey(const QString &path)
{
    QString key = path;
    // One pass is not enough for longer runs: "a////b" becomes "a//b", then "a/b".
    while (key.contains(QLatin1String("//")))
        key.replace(QLatin1String("//"), QLatin1String("/"));
    // Cutting the root's slash would leave an empty key, which is the login's folder.
    if (key == QLatin1String("/"))
        return key;
    return belowLogin(withoutTrailingSlash(key));
}

bool CurlRemotePath::isSendable(const QString &path, bool sftp)
{
    return std::none_of(path.cbegin(), path.cend(), [sftp](QChar character) {
        return character.unicode() == 0
               || (!sftp && (character.unicode() < 0x20 || character.unicode() == 0x7f));
    });
}
