#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class PublishedModeRepair;
class VirtualFileSystem;

// The look a publication's end takes at what the server holds of the site:
// the published files and folders an earlier run left to their owner alone
// get the published modes (PublishedModeRepair), what runs cut short left
// beside them, beside the names the last publication held and this one no
// longer publishes, and beside the shop's configuration goes, and the
// published files the listings do not show are found: those the run did
// not send, which the server lost, and those it just sent, which a server
// that took them does not list (one that hides files from its listings,
// or put them elsewhere). Everything it does and meets is told in the
// log, a line at a time.
class PublishedSiteRepair
{
public:
    using Log = std::function<void(const QString &)>;

    // What the run publishes and sent; each name as the output folder has it.
    struct Site
    {
        // The publication's folder, as the transport takes paths.
        QString root;
        // The names the run publishes, those it sent (and the server took)
        // and those the last publication held.
        QStringList published;
        QStringList sent;
        QStringList lastPublished;
        // The name a file of the output folder has on the server.
        std::function<QString(const QString &)> publishedName;
        // A folder publication, which an earlier version may have written
        // under the output folder's names.
        bool folder = false;
    };

    // progress is told each folder as its listing is asked for (see
    // PublishedModeRepair::setFolderStarted()).
    PublishedSiteRepair(VirtualFileSystem &transport, Log log, Log progress = Log());

    // Mends the modes and removes the leftovers of site, lists in hand.
    void repair(const Site &site);
    // Removes what runs cut short left beside the shop's configuration file
    // at target, which keeps its mode.
    void removeShopConfigurationLeftovers(const QString &target);

    // The published files (as the output folder names them) the listings
    // did not show, which the run did not send; none when a listing was
    // cut short.
    QStringList lostOnServer() const { return m_lostOnServer; }
    // The same of the files the run sent.
    QStringList sentButNotListed() const { return m_sentButNotListed; }
    // The published paths left to the owner alone that the server would not
    // mend, and its refusal.
    QStringList unreadable() const { return m_unreadable; }
    QString modeRefusal() const { return m_modeRefusal; }
    // The published folders that are links to folders closed to others, or
    // open to their group only.
    QStringList closedLinks() const { return m_closedLinks; }
    QStringList groupLinks() const { return m_groupLinks; }

private:
    void logLeftovers(const PublishedModeRepair &repair);

    VirtualFileSystem &m_transport;
    Log m_log;
    Log m_progress;
    QStringList m_lostOnServer;
    QStringList m_sentButNotListed;
    QStringList m_unreadable;
    QString m_modeRefusal;
    QStringList m_closedLinks;
    QStringList m_groupLinks;
};
