#include "http_server/servedfolder.h"

#include "core/foundation/containedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace {

const char *const IndexFiles[] = {"index.html", "index.htm"};
// Where a preview folder delivers the site's files folder, and where that
// folder lies seen from the site's root.
const QStringList SiteFilesPath{QStringLiteral("resources"), QStringLiteral("trelmatic_files")};

bool holdsControlCharacter(const QByteArray &bytes)
{
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code == 0x7f)
            return true;
    }
    return false;
}

// What the entry a path leads to is, as far as it is known without
// resolving a link.
enum class EntryKind {
    Missing,
    File,
    Folder,
    Other,
    // The path passes through a link: only its resolution tells.
    Link,
};

// The kind of the entry names lead to below folder (a real path), each
// entry on the way, the folder's own included, looked at once without
// following it. When none is a link, folder followed by names is the
// entry's real path: a request pays a look per name rather than a
// resolution of every folder above the served one.
EntryKind plainEntryKind(const QString &folder, const QStringList &names)
{
    QByteArray path = QFile::encodeName(folder);
    struct stat status;
    if (::lstat(path.constData(), &status) != 0)
        return EntryKind::Missing;
    for (const QString &name : names) {
        if (S_ISLNK(status.st_mode))
            return EntryKind::Link;
        if (!S_ISDIR(status.st_mode))
            return EntryKind::Missing;
        path += '/' + QFile::encodeName(name);
        if (::lstat(path.constData(), &status) != 0)
            return EntryKind::Missing;
    }
    if (S_ISLNK(status.st_mode))
        return EntryKind::Link;
    if (S_ISREG(status.st_mode))
        return EntryKind::File;
    if (S_ISDIR(status.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

ServedFolder::Answer fileAt(const QString &path)
{
    ServedFolder::Answer answer;
    answer.outcome = ServedFolder::Outcome::File;
    answer.filePath = path;
    return answer;
}

} // namespace

const QString ServedFolder::previewFolderName = QStringLiteral("$preview");

ServedFolder::ServedFolder(const QString &root, Kind kind)
    : m_root(QFileInfo(root).canonicalFilePath())
{
    if (!m_root.isEmpty() && !QFileInfo(m_root).isDir())
        m_root.clear();
    const QString given = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    if (m_root.isEmpty() || kind == Kind::OwnFolder
        || QFileInfo(given).fileName() != previewFolderName)
        return;
    // A site's preview folder, and its files folder, are served only where
    // they lie inside the site's folder.
    const ContainedFile::Folder site(QFileInfo(given).path());
    if (!site.holds(QFile::encodeName(m_root))) {
        m_root.clear();
        return;
    }
    const QFileInfo files(QFileInfo(given).path() + QLatin1Char('/')
                          + SiteFilesPath.join(QLatin1Char('/')));
    if (files.isDir() && site.holds(QFile::encodeName(files.canonicalFilePath())))
        m_siteFiles = files.canonicalFilePath();
}

bool ServedFolder::isHiddenName(const QString &name)
{
    return name.startsWith(QLatin1String(".ht"), Qt::CaseInsensitive)
           || name.startsWith(QLatin1String("_.ht"), Qt::CaseInsensitive)
           || name.compare(QLatin1String("_.config.php"), Qt::CaseInsensitive) == 0
           // It holds the shop's payment accounts inside its PHP code.
           || name.compare(QLatin1String("zu_market_print_form.php"), Qt::CaseInsensitive) == 0;
}

QString ServedFolder::inside(const QString &folder, const QString &path)
{
    // The real path, without any link, decides: a link may point anywhere.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return QString();
    if (real == folder)
        return real;
    const QString rootWithSlash = folder.endsWith(QLatin1Char('/')) ? folder
                                                                    : folder + QLatin1Char('/');
    if (!real.startsWith(rootWithSlash))
        return QString();
    // A link named like a page may lead to a settings file.
    const QStringList below = real.mid(rootWithSlash.size()).split(QLatin1Char('/'));
    for (const QString &name : below) {
        if (isHiddenName(name))
            return QString();
    }
    return real;
}

ServedFolder::Answer ServedFolder::fileAnswer(const QString &realPath) const
{
    Answer answer;
    // Regular files only: no device, pipe or socket.
    if (!realPath.isEmpty() && QFileInfo(realPath).isFile()) {
        answer.outcome = Outcome::File;
        answer.filePath = realPath;
    }
    return answer;
}

ServedFolder::Answer ServedFolder::resolve(const QByteArray &encodedPath) const
{
    if (!isValid() || !encodedPath.startsWith('/'))
        return {};
    // Control characters in the encoded form are refused as well as
    // encoded ones: a "%00" must not cut the name short.
    if (holdsControlCharacter(encodedPath))
        return {};
    const QByteArray decoded = QByteArray::fromPercentEncoding(encodedPath);
    if (holdsControlCharacter(decoded))
        return {};
    const QString path = QString::fromUtf8(decoded);
    if (path.toUtf8() != decoded)
        return {};

    QStringList names;
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : segments) {
        if (name == QLatin1String(".") || name == QLatin1String("..") || isHiddenName(name))
            return {};
        names.append(name);
    }

    if (!m_siteFiles.isEmpty() && names.size() > SiteFilesPath.size()
        && names.mid(0, SiteFilesPath.size()) == SiteFilesPath) {
        // Files only: the site's files folder is never listed.
        const QStringList below = names.mid(SiteFilesPath.size());
        const QString target = m_siteFiles + QLatin1Char('/') + below.join(QLatin1Char('/'));
        switch (plainEntryKind(m_siteFiles, below)) {
        case EntryKind::File:
            return fileAt(target);
        case EntryKind::Link:
            return fileAnswer(inside(m_siteFiles, target));
        default:
            return {};
        }
    }

    const QString target = m_root + QLatin1Char('/') + names.join(QLatin1Char('/'));
    QString real;
    // Whether the folder asked for was reached without a link.
    bool plain = true;
    switch (plainEntryKind(m_root, names)) {
    case EntryKind::File:
        return fileAt(target);
    case EntryKind::Folder:
        real = names.isEmpty() ? m_root : target;
        break;
    case EntryKind::Link:
        real = inside(m_root, target);
        if (real.isEmpty())
            return {};
        if (!QFileInfo(real).isDir())
            return fileAnswer(real);
        plain = false;
        break;
    default:
        return {};
    }
    if (!path.endsWith(QLatin1Char('/'))) {
        Answer answer;
        answer.outcome = Outcome::FolderRedirect;
        return answer;
    }
    for (const char *index : IndexFiles) {
        const QString candidate = real + QLatin1Char('/') + QLatin1String(index);
        if (plain) {
            switch (plainEntryKind(m_root, names + QStringList{QLatin1String(index)})) {
            case EntryKind::File:
                return fileAt(candidate);
            case EntryKind::Missing:
                continue;
            case EntryKind::Link:
                break;
            default:
                return {};
            }
        }
        if (QFileInfo::exists(candidate))
            return fileAnswer(inside(m_root, candidate));
    }
    return {};
}
