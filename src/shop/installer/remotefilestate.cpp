/*
 * Works out the web-space path for each entry that RemoteFileHandler carries out.
 */
#include "shop/installer/remotefilestate.h"

#include <QDir>
#include <QFileInfo>

RemoteFileState::RemoteFileState()
    : m_connectionInfo(QString(), QString())
{
}

QString RemoteFileState::remotePath(const RemoteFileEntry &entry) const
{
    QString result = QStringLiteral("%1/%2").arg(m_connectionInfo.path, entry.remoteName());
    const bool isFolder = QFileInfo(entry.localPath()).isDir();
    if (entry.remoteName().isEmpty()) {
        // Folder "/www", root "/a", file "/a/img/x.png": "/www/" plus "/img/x.png", whose double
        // slash cleanPath() reduces to one.
        if (entry.localPath().startsWith(m_localRoot))
            result += entry.localPath().mid(m_localRoot.size());
    } else if (entry.remoteName().startsWith(QLatin1Char('/'))) {
        result = entry.remoteName();
    }
    result = QDir::cleanPath(result);
    // cleanPath() strips a trailing slash, so a folder gets it back.
    if (isFolder && !result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}
