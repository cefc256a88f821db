#include "publishing/vfs/heldpublicationfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Where the system names what a process holds open: a path through it
// reaches what is held, whatever its name has become.
QString heldPrefix()
{
    return QStringLiteral("/proc/self/fd/");
}

// Whether c, just before a path, makes that text part of a longer name.
bool continuesName(QChar c)
{
    return !c.isSpace() && !QStringLiteral("\"'`([<{=:,").contains(c);
}

// Whether c, just after a path, ends it.
bool endsName(QChar c)
{
    return c.isSpace() || QStringLiteral("/:),").contains(c);
}

// text with held, where it begins a path that ends as held itself or goes
// on below it, put as folder; root, where folder is the root folder "/",
// whose own name the path below it begins with.
QString namedByFolder(const QString &text, const QString &held, const QString &folder, bool root)
{
    QString result;
    int copied = 0;
    for (int at = text.indexOf(held); at >= 0; at = text.indexOf(held, at + 1)) {
        int end = at + held.size();
        // Another descriptor ("…/55" where "…/5" is held), or the text of
        // such a path inside another path: a part of a name, or one of the
        // owner's paths, which are named as they are.
        const bool ended = end == text.size() || endsName(text.at(end));
        if (!ended || (at > 0 && continuesName(text.at(at - 1))))
            continue;
        // The folder itself is reached as "…/N/.", a file below it as "…/N/name".
        bool itself = end == text.size() || text.at(end) != QLatin1Char('/');
        if (text.midRef(end, 2) == QLatin1String("/.")
            && (end + 2 == text.size() || endsName(text.at(end + 2)))) {
            itself = true;
            end += 2;
        }
        result += text.midRef(copied, at - copied);
        result += root && !itself ? QString() : folder;
        copied = end;
        at = end - 1;
    }
    result += text.midRef(copied);
    return result;
}

bool procAvailable()
{
    static const bool available = ::access("/proc/self/fd", X_OK) == 0;
    return available;
}

} // namespace

HeldPublicationFolder::~HeldPublicationFolder()
{
    release();
}

void HeldPublicationFolder::release()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_status = {};
    m_resolved.clear();
    m_lost = false;
}

void HeldPublicationFolder::reset(const QString &path)
{
    release();
    m_name = path.isEmpty() ? QString() : tidied(path);
    m_path = path.isEmpty() ? QString() : absolute(path);
    if (!m_path.isEmpty())
        hold();
}

bool HeldPublicationFolder::hold()
{
    // Opened by its name as the owner gave it: a link there leads to the
    // folder held.
    const QByteArray name = QFile::encodeName(m_path);
    int descriptor;
    do
        descriptor = ::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return false;
    if (::fstat(descriptor, &m_status) != 0) {
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    // Where there is no /proc to reach through the descriptor, the folder
    // is reached by the path the system followed to it, which holds no
    // link nor "..": the files' own writers clean the paths they are given
    // by their letters, and would take a ".." after a link elsewhere.
    if (!procAvailable())
        m_resolved = QFileInfo(m_path).canonicalFilePath();
    return true;
}

bool HeldPublicationFolder::covers(const QString &path) const
{
    if (m_path.isEmpty() || path.isEmpty())
        return false;
    const QString clean = absolute(path);
    if (m_path == QLatin1String("/"))
        return clean.startsWith(QLatin1Char('/'));
    return clean == m_path
           || (clean.size() > m_path.size() && clean.startsWith(m_path)
               && clean.at(m_path.size()) == QLatin1Char('/'));
}

QString HeldPublicationFolder::reach(const QString &path)
{
    if (!covers(path))
        return path;
    if (m_lost)
        return QString();
    const QByteArray name = QFile::encodeName(m_path);
    if (m_descriptor < 0) {
        if (!hold())
            return path;
    } else {
        // Held open, the folder keeps its inode, which no other can take
        // meanwhile.
        struct stat named;
        if (::stat(name.constData(), &named) != 0 || named.st_dev != m_status.st_dev
            || named.st_ino != m_status.st_ino) {
            m_lost = true;
            return QString();
        }
    }
    // Without /proc the folder is looked at, then reached by the path
    // that led to it when it was held, looked at as well.
    if (!procAvailable()) {
        if (m_resolved.isEmpty() || m_resolved == m_path)
            return path;
        struct stat resolved;
        if (::stat(QFile::encodeName(m_resolved).constData(), &resolved) != 0
            || resolved.st_dev != m_status.st_dev || resolved.st_ino != m_status.st_ino) {
            m_lost = true;
            return QString();
        }
        QString reached = m_resolved == QLatin1String("/") ? QString() : m_resolved;
        reached += absolute(path).mid(m_path == QLatin1String("/") ? 0 : m_path.size());
        if (reached.isEmpty())
            reached = QStringLiteral("/");
        if (path.endsWith(QLatin1Char('/')) && !reached.endsWith(QLatin1Char('/')))
            reached += QLatin1Char('/');
        return reached;
    }
    const QString clean = absolute(path);
    QString below = clean.mid(m_path == QLatin1String("/") ? 0 : m_path.size());
    if (below == QLatin1String("/"))
        below.clear();
    // The folder itself as "…/.", which is not the link /proc shows it as.
    QString reached = heldPrefix() + QString::number(m_descriptor)
                      + (below.isEmpty() ? QStringLiteral("/.") : below);
    if (path.endsWith(QLatin1Char('/')) && !below.isEmpty())
        reached += QLatin1Char('/');
    return reached;
}

QString HeldPublicationFolder::lostText() const
{
    return tr("The publication folder %1 was moved or removed while publishing, or something else "
              "was put in its place: the run stopped and wrote nothing more, neither into the "
              "folder where it went nor at its name. Publish again to publish the whole site into "
              "the folder now at %1.")
        .arg(QDir::toNativeSeparators(m_name));
}

QString HeldPublicationFolder::named(const QString &text) const
{
    // Asked first, as an abort's text comes from the interface's thread.
    if (m_descriptor < 0)
        return text;
    const QString folder = QDir::toNativeSeparators(m_path);
    // Without /proc, paths below the folder are reached by the one the
    // system followed to it (never the root: the folder "/" is reached
    // by its name).
    if (!m_resolved.isEmpty() && m_resolved != m_path && m_resolved != QLatin1String("/"))
        return namedByFolder(text, m_resolved, folder, false);
    if (!text.contains(heldPrefix()))
        return text;
    return namedByFolder(text, heldPrefix() + QString::number(m_descriptor), folder,
                         m_path == QLatin1String("/"));
}

QString HeldPublicationFolder::tidied(const QString &path)
{
    QStringList parts;
    const QStringList split = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : split) {
        if (part != QLatin1String("."))
            parts.append(part);
    }
    const QString joined = parts.join(QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')))
        return QLatin1Char('/') + joined;
    return joined.isEmpty() ? QStringLiteral(".") : joined;
}

QString HeldPublicationFolder::absolute(const QString &path)
{
    const QString tidy = tidied(path);
    if (tidy.startsWith(QLatin1Char('/')))
        return tidy;
    return tidied(QDir::currentPath() + QLatin1Char('/') + tidy);
}
