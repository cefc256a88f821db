/*
 * Puts a publication's folders in order on the server, working from directory listings alone.
 * repair() turns the published and the gone names into tables per folder, and repairFolders() then
 * compares each listing with those tables and passes hits on to removeLeftover() or mendMode().
 * The setters' values must be in place before repair(), which clears its results but keeps those
 * values. m_absent ties the steps together: names a listing lacks go in, which spares the folders
 * below them a listing and later feeds missing(). A bool result of false means an abort or a lost
 * connection; other failures are recorded and the run goes on.
 */
#include "publishing/vfs/publishedmoderepair.h"

#include "publishing/vfs/partfilenames.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QVector>

#include <utility>

namespace {

// The entry's own name, without its folder and a folder's "/".
QString lastName(QString name)
{
    // Without the chop, "a/b/" would give an empty name instead of "b".
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    // With no slash lastIndexOf() gives -1, so the whole name is returned.
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

// The modes a server whose umask is 077 gives what it makes: the owner's
// deliberate choices (0640, 0711, 0750) are not among them.
bool leftOwnerOnly(const VirtualFile &entry)
{
    const int mode = entry.permissions();
    if (mode < 0 || entry.isSymLink())
        return false;
    // The mask drops the set-id and sticky bits, so a folder with 02700 counts as 0700.
    return (mode & 0777) == (entry.isDir() ? 0700 : 0600);
}

} // namespace

PublishedModeRepair::PublishedModeRepair(VirtualFileSystem &transport)
    : m_transport(transport)
{
}

void PublishedModeRepair::setSentInto(const QStringList &folders)
{
    m_sentInto = folders;
}

void PublishedModeRepair::setFormerNames(const QMap<QString, QStringList> &formerNames)
{
    m_formerNames = formerNames;
}

void PublishedModeRepair::setGoneNames(const QStringList &names)
{
    m_goneNames = names;
}

void PublishedModeRepair::setFolderStarted(std::function<void(const QString &)> started)
{
    m_folderStarted = std::move(started);
}

void PublishedModeRepair::collectLeftovers(const QString &folder, const QString &name,
                                           bool published)
{
    const QString path = folder + name;
    QMap<QString, QString> &leftovers = m_leftovers[folder];
    // Today's name and each accepted former name are searched for leftovers alike.
    QStringList named{name};
    for (const QString &former : m_formerNames.value(path)) {
        const QString formerName = lastName(former);
        // Only a former name in the same folder counts: for folder "a/", "a/old" passes, while
        // "x/old" fails as it differs from "a/old".
        if (formerName.isEmpty() || formerName == name || former != folder + formerName)
            continue;
        leftovers.insert(formerName, name);
        named.append(formerName);
    }
    for (const QString &target : qAsConst(named)) {
        for (const QString &leftover : PartFileNames::leftoverNames(target))
            leftovers.insert(leftover, QString());
        // An old copy of a published file stepped aside, under any name it
        // had, goes only where the file is there: else it is the only copy
        // of the page.
        const QStringList former = PartFileNames::formerNames(target);
        // Must follow the loop above: insert() replaces the empty value an equal name may have got
        // there, so the aside file then needs the published file beside it.
        if (published)
            leftovers.insert(PartFileNames::aside(target), name);
        if (published && former.size() == 2)
            leftovers.insert(former.at(1), name);
        // The mark differs by upload, so these names cannot be listed beforehand; the target is
        // kept and compared with what targetOfMarkedPart() reads from each entry.
        m_markedLeftoverTargets[folder].insert(PartFileNames::markedPartTarget(target));
    }
}

bool PublishedModeRepair::repair(const QString &root, const QStringList &names)
{
    m_repaired.clear();
    m_unreadable.clear();
    m_refusal.clear();
    m_closedLinks.clear();
    m_groupLinks.clear();
    m_modesRefused = false;
    m_unreached.clear();
    m_held.clear();
    m_leftovers.clear();
    m_markedLeftoverTargets.clear();
    m_removedLeftovers.clear();
    m_keptLeftovers.clear();
    m_shared.clear();
    m_names = names;
    m_absent.clear();
    m_goneFolders.clear();
    for (const QString &name : names) {
        const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString folder;
        for (int i = 0; i < parts.size(); ++i) {
            const bool last = i == parts.size() - 1;
            // "a/b/c.html" puts "a/" under "", "b/" under "a/" and "c.html" under "a/b/", so a
            // folder is itself a name its parent's listing must show.
            m_held[folder].insert(last ? parts.at(i) : parts.at(i) + QLatin1Char('/'));
            if (last)
                collectLeftovers(folder, parts.at(i), true);
            else
                folder += parts.at(i) + QLatin1Char('/');
        }
    }
    for (const QString &name : qAsConst(m_goneNames)) {
        const int slash = name.lastIndexOf(QLatin1Char('/'));
        const QString folder = name.left(slash + 1);
        const QString file = name.mid(slash + 1);
        if (file.isEmpty() || name.startsWith(QLatin1Char('/')))
            continue;
        // Has to come before the next statement, which creates the key. A second gone name in the
        // same folder finds the key there, but the folder is already in the set.
        if (!m_held.contains(folder))
            m_goneFolders.insert(folder);
        // The subscript adds an empty set for a new folder, which is enough to have it listed
        // without any name being expected in it.
        m_held[folder];
        collectLeftovers(folder, file, false);
    }
    // A published file never goes as another's leftover.
    for (auto folder = m_leftovers.begin(); folder != m_leftovers.end(); ++folder) {
        for (const QString &held : m_held.value(folder.key()))
            folder->remove(held);
    }
    // The sorted keys put "a/" before "a/b/", so a parent's listing can rule out its subfolders.
    // The split below may break that order.
    QStringList first = m_held.keys();
    QStringList others;
    if (!m_sentInto.isEmpty() && m_transport.serverGivesPublishedModes()) {
        first.clear();
        for (const QString &folder : m_held.keys())
            (m_sentInto.contains(folder) ? first : others).append(folder);
    }
    // The second call's argument is worked out after the first call has returned, so one
    // owner-only mode found there, mended or refused, turns mending on for the other folders.
    // Leftovers are removed in both groups either way.
    if (!repairFolders(root, first, true)
        || !repairFolders(root, others, !m_repaired.isEmpty() || !m_unreadable.isEmpty()))
        return false;
    // A folder listed before its parent that is gone is missing, not
    // unreached.
    for (const QString &folder : m_held.keys()) {
        // If "a/b/" was sent into but "a/" was not, "a/b/" is listed first and fails, and only the
        // later listing of the root may show that "a/" is gone.
        if (isBelowAbsentFolder(folder))
            m_unreached.remove(root + folder);
    }
    return true;
}

bool PublishedModeRepair::repairFolders(const QString &root, const QStringList &folders,
                                        bool mendModes)
{
    for (const QString &folder : folders) {
        if (isBelowAbsentFolder(folder))
            continue;
        const QString path = root + folder;
        if (m_folderStarted)
            m_folderStarted(path);
        // Clears older failures, so that the error code read below belongs to this listing.
        m_transport.clearError();
        // An empty path would answer the last listing again.
        const VirtualFileList entries = m_transport.list(path.isEmpty() ? QStringLiteral("./")
                                                                         : path);
        if (m_transport.isAborted() || m_transport.hasConnectionError())
            return false;
        // The held names of the root include its subfolders, so marking them absent also skips the
        // listings of the folders below them.
        if (m_transport.errorCode() > 0 && folder.isEmpty() && isGoneRoot(path)) {
            // The whole published folder is gone: it lost every name.
            for (const QString &name : m_held.value(folder))
                m_absent.insert(name);
            continue;
        }
        // isGoneRoot() sends a request of its own, during which the connection may be lost, hence
        // the second check.
        if (m_transport.isAborted() || m_transport.hasConnectionError())
            return false;
        if (m_transport.errorCode() > 0) {
            // A folder gone with the names it held has nothing left of them.
            if (!m_goneFolders.contains(folder))
                m_unreached.insert(path.isEmpty() ? QStringLiteral("./") : path,
                                   m_transport.errorString());
            else
                m_transport.clearError();
            continue;
        }
        const QSet<QString> held = m_held.value(folder);
        const QMap<QString, QString> leftovers = m_leftovers.value(folder);
        const QSet<QString> markedTargets = m_markedLeftoverTargets.value(folder);
        // Each entry's name, a folder's ending with "/". A listing that does
        // not tell what a link leads to (the own FTP client's) shows the
        // link of a published folder as a file: it is the folder.
        QVector<QString> names;
        names.reserve(entries.size());
        // Filled completely before any entry is acted on, as a leftover may be listed ahead of the
        // file it depends on.
        QSet<QString> listed;
        for (const VirtualFile &entry : entries) {
            QString name = lastName(entry.name()) + (entry.isDir() ? QStringLiteral("/")
                                                                   : QString());
            // With "docs/" held, a link listed as "docs" becomes "docs/"; otherwise the folder
            // would count as absent.
            if (entry.isSymLink() && !entry.isDir() && !held.contains(name)
                && held.contains(name + QLatin1Char('/')))
                name += QLatin1Char('/');
            names.append(name);
            listed.insert(name);
        }
        for (const QString &name : held) {
            if (!listed.contains(name))
                m_absent.insert(folder + name);
        }
        for (int i = 0; i < entries.size(); ++i) {
            const VirtualFile &entry = entries.at(i);
            const QString &name = names.at(i);
            const bool linkedFolder = entry.isSymLink() && name.endsWith(QLatin1Char('/'));
            const auto leftover = leftovers.constFind(name);
            // A leftover whose required file is not listed stays, and is passed over without a
            // look at its mode.
            if (leftover != leftovers.cend()) {
                if ((leftover->isEmpty() || listed.contains(*leftover))
                    && !removeLeftover(path + name))
                    return false;
                continue;
            }
            // The part file of one upload, marked with that upload's mark.
            if (!entry.isDir() && !held.contains(name)
                && markedTargets.contains(PartFileNames::targetOfMarkedPart(name))) {
                // Held names are excluded by the condition itself, since they were taken out of
                // the leftover table only, not out of the marked targets.
                if (!removeLeftover(path + name))
                    return false;
                continue;
            }
            if (!held.contains(name))
                continue;
            if (linkedFolder) {
                const int mode = m_transport.followedMode(path + name);
                if (m_transport.isAborted() || m_transport.hasConnectionError())
                    return false;
                // Others need the execute bit to enter: 0755 is not noted, 0750 goes to the group
                // links and 0700 to the closed ones. A negative mode tells nothing and is passed
                // over.
                if (mode >= 0 && (mode & 0001) == 0)
                    ((mode & 0010) != 0 ? m_groupLinks : m_closedLinks).append(path + name);
                continue;
            }
            if (mendModes && leftOwnerOnly(entry) && !mendMode(path + name, folder + name))
                return false;
        }
    }
    return true;
}

bool PublishedModeRepair::mendMode(const QString &path, const QString &name)
{
    // After one refusal further paths are only recorded, so m_refusal keeps the first reason.
    if (m_modesRefused) {
        m_unreadable.append(path);
        return true;
    }
    if (m_transport.setPublishedMode(path)) {
        m_repaired.append(path);
        return true;
    }
    if (m_transport.isAborted() || m_transport.hasConnectionError())
        return false;
    // Not the publication's own file: the name takes one again.
    if (m_transport.errorCode() == VirtualFileSystem::SharedFile) {
        m_shared.append(path);
        // Marking the name absent makes missing() report it although the listing showed it.
        m_absent.insert(name);
        m_transport.clearError();
        return true;
    }
    m_modesRefused = true;
    m_refusal = m_transport.errorString();
    m_unreadable.append(path);
    return true;
}

bool PublishedModeRepair::removeLeftover(const QString &path)
{
    // Keeps an earlier error from being recorded as the reason this leftover stayed.
    m_transport.clearError();
    if (m_transport.removeResource(path)) {
        m_removedLeftovers.append(path);
        return true;
    }
    if (m_transport.isAborted() || m_transport.hasConnectionError())
        return false;
    m_keptLeftovers.insert(path, m_transport.errorString());
    return true;
}

bool PublishedModeRepair::isGoneRoot(const QString &root)
{
    // Only a plain "not there" tells: a failed look keeps the listing's
    // failure as the answer.
    const int code = m_transport.errorCode();
    // Saved before the clearing below, so that repairFolders() can still report why the listing
    // failed.
    const QString error = m_transport.errorString();
    m_transport.clearError();
    const bool exists = m_transport.resourceExists(root.isEmpty() ? QStringLiteral("./") : root);
    if (m_transport.isAborted() || m_transport.hasConnectionError())
        return false;
    // A negative answer that comes with an error code proves nothing, so the root then counts as
    // unreached, not gone.
    const bool gone = !exists && m_transport.errorCode() <= 0;
    if (!gone)
        m_transport.setError(code, error, QString());
    return gone;
}

bool PublishedModeRepair::isBelowAbsentFolder(const QString &path) const
{
    // Tests each prefix that ends in a slash: "a/b/c.html" checks "a/" and "a/b/". A folder path
    // therefore tests itself too, and a plain file name at the root tests nothing.
    for (int slash = path.indexOf(QLatin1Char('/')); slash >= 0;
         slash = path.indexOf(QLatin1Char('/'), slash + 1)) {
        if (m_absent.contains(path.left(slash + 1)))
            return true;
    }
    return false;
}

QStringList PublishedModeRepair::missing() const
{
    QStringList missing;
    for (const QString &name : m_names) {
        // Brings the name to the form repair() stored, so "a//b.html" is looked up as "a/b.html",
        // while the caller's own spelling is returned.
        const QString held = QStringList(name.split(QLatin1Char('/'), Qt::SkipEmptyParts))
                                 .join(QLatin1Char('/'));
        if (m_absent.contains(held) || isBelowAbsentFolder(held))
            missing.append(name);
    }
    return missing;
}
