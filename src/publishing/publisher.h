#pragma once

#include "publishing/publishedelementinfo.h"
#include "publishing/synchroelement.h"
#include "publishing/vfsconnectioninfo.h"
#include "publishing/websitesynchronizationstatus.h"

#include <QList>
#include <QVector>

#include <QObject>
#include <QString>

class CustomConnexionSettings;
class VirtualFileSystem;
class WebSpaceDescriptor;
struct PublisherInformations;

// Carries out one preview or one publication of the open site.
class Publisher : public QObject
{
    Q_OBJECT

public:
    explicit Publisher(QObject *parent = nullptr, PublisherInformations *info = nullptr);

    // The name on the server of a generated file (a path below the site's
    // root). Publishing to a server renames the Apache access files and
    // the shop's configuration file, stored with a leading "_" locally so
    // that they stay visible and inactive there.
    QString publishedName(const QString &name) const;
    // The local file of a generated file: files generated for resources
    // are taken from the project's own folder, the rest from the output
    // folder of the run.
    QString sourcePath(const QString &name) const;
    // The local copy of what the web space held after the last publication:
    // a file of the site's synchronisation folder named after the web
    // space, with its own name for a publication into a local folder.
    QString synchronizationCopyPath() const;

    // Reads the synchronisation copy, primes the published status and
    // makes the plan. True when there is something to send or remove.
    bool prepareRemoteState();
    // The removals (in the copy's name order) and the transfers (deepest
    // folders first, then by size) that bring the web space up to date
    // with the local status, and their weight in bytesToSend().
    bool planTransfers();
    // Writes the published status as the new synchronisation copy.
    bool saveSynchronizationCopy();

    WebSiteSynchronizationStatus &localStatus() { return m_localStatus; }
    const WebSiteSynchronizationStatus &publishedStatus() const { return m_publishedStatus; }
    VirtualFileSystem *transport() const { return m_transport; }
    const QVector<SynchroElement> &removals() const { return m_removals; }
    const QVector<SynchroElement> &transfers() const { return m_transfers; }
    // Each removal weighs 1000 bytes.
    qint64 bytesToSend() const { return m_bytesToSend; }

    // How the transport of a web space connects, from its descriptor. The
    // path is never empty ("/" at least); the SSH host-key file is left to
    // the caller.
    static VFSConnectionInfo connectionInfoFromSite(const WebSpaceDescriptor &descriptor);
    // The same from publication settings being edited, with the host-key
    // file of the web space name. Settings that name a preset missing from
    // the catalogue give the empty record, path included.
    static VFSConnectionInfo connectionInfoFromSettings(const CustomConnexionSettings &settings,
                                                        const QString &name);

private:
    // The run's record; not owned, outlives the publisher.
    PublisherInformations *info = nullptr;
    // A child of the publisher; null for a web space without transport.
    VirtualFileSystem *m_transport = nullptr;
    WebSiteSynchronizationStatus m_localStatus;
    WebSiteSynchronizationStatus m_remoteStatus;
    WebSiteSynchronizationStatus m_publishedStatus;
    QVector<SynchroElement> m_elementsToSend;
    QVector<SynchroElement> m_removals;
    QVector<SynchroElement> m_transfers;
    QList<PublishedElementInfo> m_queue;
    qint64 m_bytesToSend = 0;
};
