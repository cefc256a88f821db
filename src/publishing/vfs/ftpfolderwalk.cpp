#include "publishing/vfs/ftpfolderwalk.h"

#include "publishing/vfs/ftpcommanderitem.h"
#include "publishing/vfs/ftpfolderpaths.h"
#include "publishing/vfs/ftpreplymeaning.h"

#include <QStringList>

namespace {

using Paths = FtpFolderPaths;

} // namespace

void FtpFolderWalk::reset()
{
    m_making = false;
    m_current.clear();
    m_homePath.clear();
    m_homeKnown = false;
}

bool FtpFolderWalk::takeHome(int code, const QString &pwdReply)
{
    m_homeKnown = true;
    m_homePath.clear();
    const QString named = FtpReplyMeaning::namedFolder(code, pwdReply);
    m_homeNamed = !named.isEmpty();
    if (!m_homeNamed) {
        // The client stands in the login's folder without knowing its
        // path: relative paths go from there, and never from the root.
        m_current = Paths::LoginMark + QLatin1Char('/');
        return true;
    }
    const QString home = Paths::relativeForm(Paths::resolved(Paths::components(named)));
    if (home.isEmpty())
        return false;
    // The client stands in the home folder.
    m_homePath = QLatin1Char('/') + home;
    m_current = home;
    return true;
}

QString FtpFolderWalk::target(const FtpCommanderItem &record) const
{
    // The home folder is known by the time a record runs: the connection
    // asks for it first.
    const QString folder = record.directory();
    if (record.remotePath.startsWith(QLatin1Char('/')))
        return Paths::relativeForm(Paths::resolved(Paths::components(folder)));
    // "~/a" is "a", below the home folder, as in a shell.
    QStringList below = Paths::components(folder);
    if (record.remotePath.startsWith(QLatin1String("~/")))
        below.removeFirst();
    if (!m_homeNamed)
        return Paths::relativeForm(QStringList{Paths::LoginMark} + Paths::resolvedFromLogin(below));
    return Paths::relativeForm(Paths::resolved(Paths::components(m_homePath) + below));
}

QString FtpFolderWalk::enter(const QString &folder)
{
    m_entering = folder;
    if (!Paths::isFromLogin(folder))
        return Paths::wholePath(folder);
    // Below the login's folder, whose path is unknown: down from where the
    // client stands, never up, as ".." from a linked folder leads elsewhere.
    if (!Paths::isFromLogin(m_current) || !folder.startsWith(m_current) || folder == m_current)
        return QString();
    return Paths::components(folder)
        .mid(Paths::components(m_current).size())
        .join(QLatin1Char('/'));
}

QString FtpFolderWalk::make(const QString &folder)
{
    m_entering = folder;
    return Paths::lastName(folder);
}

void FtpFolderWalk::entered(const QString &target)
{
    m_current = m_entering;
    if (m_making && m_current == m_missing) {
        // Made just now: the folders below it on the way are missing too.
        m_missing = Paths::relativeForm(
            Paths::components(target).mid(0, Paths::components(m_current).size() + 1));
    }
}

bool FtpFolderWalk::startMaking()
{
    if (Paths::components(m_entering).isEmpty()
        || m_entering == Paths::LoginMark + QLatin1Char('/'))
        return false;
    m_making = true;
    m_missing = m_entering;
    return true;
}

QString FtpFolderWalk::folderToMake() const
{
    return m_making && Paths::isChildOf(m_missing, m_current) ? m_missing : QString();
}

QString FtpFolderWalk::shown(const QString &folder)
{
    if (!Paths::isFromLogin(folder))
        return Paths::wholePath(folder);
    const QStringList below = Paths::components(folder).mid(1);
    return below.isEmpty() ? QStringLiteral(".") : below.join(QLatin1Char('/'));
}
