/*
 * Takes the closing look at a published site through the transport: works out which names should
 * be on the server, hands them to a PublishedModeRepair, then sorts and logs what it reports.
 * Names come in as the output folder has them, are turned into server names for the listings, and
 * are turned back for the lists the accessors return. Those lists hold the results of the last
 * call to repair(). The shop's configuration file has its own call, which changes none of them.
 */
#include "publishing/publisher/publishedsiterepair.h"

#include "model/output/projectgeneration.h"

#include "publishing/vfs/publishedmoderepair.h"
#include "publishing/vfs/virtualfilesystem.h"

#include <QSet>

#include <utility>

// The transport is kept by reference and must outlive this object. The log is called without a
// check, so it must hold a function.
PublishedSiteRepair::PublishedSiteRepair(VirtualFileSystem &transport, Log log, Log progress)
    : m_transport(transport)
    , m_log(std::move(log))
    , m_progress(std::move(progress))
{
}

// A listing that fails does not end the call: what was mended, removed or refused until then is
// still logged and kept for the accessors.
void PublishedSiteRepair::repair(const Site &site)
{
    // An old file a lost connection left aside, which no later upload came
    // to put back, goes back before the listings: its name is the page's.
    m_transport.putBackLeftAside();
    // The shop's configuration file lies apart from the site.
    const auto isSiteFile = [](const QString &name) {
        // Let through, the shop's file would be looked for under the site's root, where it does
        // not lie, and be told as lost.
        return name != QLatin1String("_.config.php") && ProjectGeneration::isPlainRelativePath(name);
    };
    QStringList names;
    // The element of each published name.
    QMap<QString, QString> elements;
    // A folder that an earlier version published holds the server's files
    // under their output folder's names.
    QMap<QString, QStringList> formerNames;
    for (const QString &name : site.published) {
        if (!isSiteFile(name))
            continue;
        names.append(site.publishedName(name));
        elements.insert(names.last(), name);
        // For instance, ".htaccess" is mapped to its former name "_.htaccess".
        if (site.folder && names.last() != name)
            formerNames.insert(names.last(), {name});
    }
    QStringList sentInto;
    QSet<QString> sent;
    for (const QString &name : site.sent) {
        if (!isSiteFile(name))
            continue;
        sent.insert(name);
        const QString published = site.publishedName(name);
        // The slash stays: "img/a.png" gives "img/", and "index.html", without a slash, gives the
        // empty string, the root.
        const QString folder = published.left(published.lastIndexOf(QLatin1Char('/')) + 1);
        if (!sentInto.contains(folder))
            sentInto.append(folder);
    }
    // What runs cut short left beside the names the last publication held
    // and this run no longer publishes (a page since deleted) goes too.
    QStringList gone;
    const QSet<QString> published(site.published.cbegin(), site.published.cend());
    for (const QString &name : site.lastPublished) {
        if (isSiteFile(name) && !published.contains(name))
            gone.append(site.publishedName(name));
    }
    PublishedModeRepair repair(m_transport);
    repair.setFolderStarted(m_progress);
    repair.setSentInto(sentInto);
    repair.setFormerNames(formerNames);
    repair.setGoneNames(gone);
    const bool listed = repair.repair(site.root, names);
    if (!listed)
        m_log(QStringLiteral("# modes left as they are: ") + m_transport.errorString());
    // Listings cut short by a lost connection tell nothing of what is gone.
    m_lostOnServer.clear();
    m_sentButNotListed.clear();
    const QStringList missing = listed ? repair.missing() : QStringList();
    for (const QString &name : missing) {
        const QString element = elements.value(name);
        // The missing names are the server's, while the sent set holds the output folder's: a
        // missing ".htaccess" is looked up as "_.htaccess" first. A file not sent by this run can
        // be sent again by the caller; one just sent and still not shown is kept apart.
        if (!sent.contains(element)) {
            m_lostOnServer.append(element);
            continue;
        }
        m_sentButNotListed.append(element);
        m_log(QStringLiteral("# sent, but not in the server's listing: ") + site.root + name);
    }
    for (const QString &path : repair.shared())
        m_log(QStringLiteral("# a file other names lead to as well, its mode left as it is: ")
              + path);
    m_unreadable = repair.unreadable();
    m_modeRefusal = repair.refusal();
    if (!m_unreadable.isEmpty())
        m_log(QStringLiteral("# modes refused: ") + m_modeRefusal);
    for (const QString &path : qAsConst(m_unreadable))
        m_log(QStringLiteral("left unreadable to others: ") + path);
    const QMap<QString, QString> unreached = repair.unreached();
    for (auto folder = unreached.cbegin(); folder != unreached.cend(); ++folder)
        m_log(QStringLiteral("# modes left as they are in %1: %2")
                  .arg(folder.key(), folder.value()));
    const QStringList repaired = repair.repaired();
    for (const QString &path : repaired)
        m_log(QStringLiteral("mode made readable: ") + path);
    logLeftovers(repair);
    m_closedLinks = repair.closedLinks();
    for (const QString &path : qAsConst(m_closedLinks))
        m_log(QStringLiteral("link to a folder closed to others: ") + path);
    m_groupLinks = repair.groupLinks();
    for (const QString &path : qAsConst(m_groupLinks))
        m_log(QStringLiteral("link to a folder open to its group only: ") + path);
}

void PublishedSiteRepair::removeShopConfigurationLeftovers(const QString &target)
{
    // "www/shop/zu/.config.php" splits into the folder "www/shop/zu/" and the name ".config.php";
    // without a slash, the folder is empty and the name is the whole target.
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    PublishedModeRepair repair(m_transport);
    repair.setFolderStarted(m_progress);
    repair.setGoneNames({target.mid(slash + 1)});
    // The empty list names no published file, so the configuration is given only as a gone name,
    // for its leftovers.
    if (!repair.repair(target.left(slash + 1), QStringList()))
        m_log(QStringLiteral("# leftovers left as they are: ") + m_transport.errorString());
    logLeftovers(repair);
}

// Must be called after the repair has run, as it only reads its results.
void PublishedSiteRepair::logLeftovers(const PublishedModeRepair &repair)
{
    for (const QString &path : repair.removedLeftovers())
        m_log(QStringLiteral("left by a run cut short, removed: ") + path);
    const QMap<QString, QString> kept = repair.keptLeftovers();
    for (auto leftover = kept.cbegin(); leftover != kept.cend(); ++leftover)
        m_log(QStringLiteral("# left by a run cut short, not removed: %1: %2")
                  .arg(leftover.key(), leftover.value()));
}
