#pragma once

#include "core/foundation/containedfile.h"
#include "publishing/publisher/chequeaddressnotice.h"
#include "publishing/publisher/commentmailnotice.h"
#include "publishing/publisher/wiretransfernotice.h"
#include "publishing/publisher/lostconnectionretry.h"
#include "publishing/publisher/ordermailnotice.h"
#include "publishing/publisher/paypalaccountnotice.h"
#include "publishing/publisher/publicationpaths.h"
#include "publishing/publisher/publishedelementinfo.h"
#include "publishing/publisher/publishedsiterepair.h"
#include "model/publication/synchrodifference.h"
#include "model/publication/synchroelement.h"
#include "model/publication/transportkind.h"
#include "publishing/vfs/untrustedserver.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QList>
#include <QStringList>
#include <QVector>

#include <QObject>
#include <QString>

#include <atomic>

class ProjectGeneration;
class VirtualFileSystem;
struct PublisherInformations;

// Carries out one preview or one publication of the open site: builds the
// site into the local output folder, compares it with what the web space
// received last time, then sends what changed, removes what vanished and
// records what the web space now holds.
//
// The run's first half, prepareRun(), runs in the GUI thread, its second,
// completeRun(), in a worker thread; abort() and the outcome getters may be
// called from the GUI thread while the worker runs.
class Publisher : public QObject
{
    Q_OBJECT

public:
    // Phases announced by stateChanged().
    enum State { Generating = 1, Preparing = 2, Transferring = 3 };
    // Outcomes, announced by statusChanged() for a publication.
    enum Status { Undecided = 0, Aborted = 2, Published = 3, NothingToPublish = 4, Failed = 5 };
    // What the run asks of the server while it transfers, besides sending
    // a file (transfertStarted()), announced by stepStarted() with what the
    // step works on: the host, a file, the site's folder on the server. A
    // step of many requests (the folders read back, or removed) is announced
    // again with each, the folder it works on.
    enum Step { Connecting = 1, Removing, ReadingBack, RemovingFolders, LookingAtRecords };

    // info is not owned and must outlive the publisher.
    explicit Publisher(QObject *parent = nullptr, PublisherInformations *info = nullptr);
    ~Publisher() override;

    bool isBusy() const { return m_busy.load(); }
    // Aborting can always be asked for.
    virtual bool isAbortRefused() const { return false; }

    int state() const { return m_state.load(); }
    int status() const { return m_status.load(); }
    // Why the run failed; read once the run has ended.
    QString lastError() const { return m_lastError; }
    // What the end of a run that published tells besides: what a web server
    // may not be able to read, which the program cannot know (see
    // UnreadableSiteNotice), blogs whose mails have no address (see
    // CommentMailNotice), a shop's wire transfers without a bank account
    // (see WireTransferNotice), its cheques without the seller's address
    // (see ChequeAddressNotice), its PayPal without an account (see
    // PayPalAccountNotice) and its orders mailed to no address (see
    // OrderMailNotice). Empty when there is nothing to tell.
    QString endNotice() const { return m_endNotice; }
    // What the end of a publication tells of the site's pages that take no
    // part in its languages (see SiteLanguageCheck::outsideNotice()), and
    // their files; empty for a preview or a site without such pages.
    QString languagesNotice() const { return m_languagesNotice; }
    QStringList pagesOutsideTheLanguages() const { return m_pagesOutsideTheLanguages; }
    // Each removal weighs 1000 bytes. Final before stateChanged(3).
    qint64 bytesToSend() const { return m_bytesToSend.load(); }
    ProjectGeneration *generator() const { return m_generator; }
    const VFSConnectionInfo &connectionInfo() const { return m_connectionInfo; }
    // After a run that failed because the server's certificate or SSH host
    // key is not trusted, met for the first time or changed since another
    // was accepted: what the user may accept for the web space (see
    // ServerTrustQuestion). Of no kind otherwise. Read once the run has ended.
    UntrustedServer untrustedServer() const;

    // The server name of a generated file (a path below the site's root).
    // Publishing, to a server or into a folder, renames the Apache access
    // files and the shop's configuration file, stored with a leading "_" in
    // the output folder and the preview so that they stay visible and
    // inactive there.
    QString publishedName(const QString &name) const { return m_paths.publishedName(name); }
    // The local file of a generated file: files generated for resources
    // are taken from the project's own folder, the rest from the output
    // folder of the run.
    QString sourcePath(const QString &name) const { return m_paths.sourcePath(name); }
    // The folder that file must lie in once its links are resolved: the
    // site's for a file of the site's files folder, the output's for the
    // others (see ProjectGeneration::outputBound()).
    ContainedFile::Folder sourceFolder(const QString &name) const
    {
        return m_paths.sourceFolder(name);
    }
    // The local copy of what the web space held after the last publication:
    // a file of the site's synchronisation folder named after the web
    // space, with its own name for a publication into a local folder.
    QString synchronizationCopyPath() const { return m_paths.synchronizationCopyPath(); }

    // Marks the generated files, cleans the output folder of the files that
    // left the site, makes the plan and fills the queue. False when the run
    // was aborted with work to do, or the output folder's status could not
    // be saved.
    bool prepareFiles();
    // Reads the synchronisation copy, primes the published status and
    // makes the plan. True when there is something to send or remove.
    bool prepareRemoteState();
    // The removals (in the copy's name order) and the transfers (deepest
    // folders first, then by size) that bring the web space up to date
    // with the local status, and their weight in bytesToSend(); then the
    // queue, which sends the transfers before the removals, and the files
    // pages name before the pages.
    bool planTransfers();
    // Writes the published status as the new synchronisation copy, whole or
    // not at all. False when it could not be written.
    bool saveSynchronizationCopy();

    // Binds the shop settings, reports the languages, reads the output
    // folder's synchronisation status and lets the generation prepare.
    bool prepareGeneration();
    // Builds the site; false when the run was stopped.
    bool buildSite();
    bool doWebSiteSynchronization();

    WebSiteSynchronizationStatus &localStatus() { return m_localStatus; }
    const WebSiteSynchronizationStatus &publishedStatus() const { return m_publishedStatus; }
    VirtualFileSystem *transport() const { return m_transport; }
    const QVector<SynchroElement> &removals() const { return m_removals; }
    const QVector<SynchroElement> &transfers() const { return m_transfers; }
    const QList<PublishedElementInfo> &queue() const { return m_queue; }
    QStringList generatedFiles() const { return m_generatedFiles; }

signals:
    void busyChanged(bool busy);
    void stateChanged(int state);
    void statusChanged();
    void transfertStarted(const QString &path);
    void stepStarted(int step, const QString &subject);
    void bytesUploaded(const QString &name, qint64 sent, qint64 total);
    void transfertFinished(const QString &path, bool succeeded);
    void resourceRemoved(const QString &path, bool succeeded);
    void message(const QString &text);
    void generalInformations(const QString &text);
    void informations(const QString &text);
    void consoleInformations(const QString &text);
    void generationProgress(const QString &text, int value, int maximum);

public slots:
    // Asks the run to stop at its next check; may come from any thread.
    virtual void abort();
    // Connects the transport; false, with the reason in lastError(), when it
    // does not (or when the web space has no transport).
    virtual bool connexion();
    bool publishFile(PublishedElementInfo &element);
    bool removeFile(PublishedElementInfo &element);
    // Works through the queue, then finishes on the server (finishOnServer()).
    // A file whose connection was lost goes once more on a new one (see
    // LostConnectionRetry); one lost there too is not sent, the run goes on
    // with the files of its part of the queue where the server answers and
    // leaves the rest, which may name it, for the next publication, and
    // ends failed, naming what it did not send.
    bool publish();
    // The run's first half, in the GUI thread before the worker starts:
    // marks the publisher busy, reads the output folder's synchronisation
    // status and lets the generation prepare. Always true.
    bool prepareRun();
    // The run's second half, in the worker thread: builds the site, makes
    // the plan and, for a publication, brings the web space up to date;
    // then the publisher is no longer busy. Whether the run succeeded.
    bool completeRun();
    void slot_bytesUploaded(const QString &name, qint64 sent, qint64 total);
    void progressBarMaximumChanged(int maximum);
    void progressBarValueChanged(int value);
    void progressMessageChanged(const QString &text);
    void setBusy(bool busy);

private:
    // Fails the run before anything is sent or removed: files of the site,
    // each with why, could not be read or written.
    void failIncomplete(const QStringList &files);
    // Sets the outcome to failed unless an abort or a failure already
    // decided it.
    void markFailed(const QString &error);
    // Tells on the console how many of the files to send go only because
    // this version of the program writes them otherwise than the one that
    // sent them.
    void tellFilesRewrittenByThisVersion();
    // Fills the queue from the plan.
    void queueWork();
    // Adds the files a folder publication holds only under their output
    // folder's names.
    void sendAgainUnderServerNames(SynchroDifference &difference) const;
    // A run with nothing to send or remove still connects and finishes on
    // the server (see finishOnServer()); a failure to connect is told on
    // the console only. False when sending again failed.
    bool checkPublishedModes();
    // Once the queue is through (or empty): mends the modes, sends again
    // what the server lost, removes the folders the run emptied and tells
    // of the private folder; false when a file could not be sent, or the
    // connection was lost on the way, which the run's error then tells.
    bool finishOnServer();
    // The part of the queue the element belongs to, in the queue's order
    // (see queueWork()), a file sent coming before it or not.
    int partOfTheQueue(const PublishedElementInfo &element, bool afterSending) const;
    // Fails the run with what its lost connections kept from being sent; false.
    bool tellUnsent();
    // Sends the published files the listings of the mode repair did not
    // show, saying how many and why, and reads their folders back; false
    // when one could not be sent, or is not listed either.
    bool sendAgainWhatTheServerLost();
    // Fails the run with the files it sent that the server's listings do
    // not show; false.
    bool failUnlisted(const QStringList &names);
    // What the run's end reads back on the server (see PublishedSiteRepair).
    PublishedSiteRepair::Site siteOnServer(const QStringList &published, const QStringList &sent,
                                           const QStringList &lastPublished) const;
    // Tells what the scripts that keep records find on the server (see
    // PrivateFolderNotice).
    void tellOfThePrivateFolder();
    // Gives the published files and folders an earlier run left to their
    // owner alone the published modes and removes what runs cut short left
    // (see PublishedSiteRepair).
    void repairModes();
    void removeEmptiedFolders();
    // The end of a run that left published files or folders that a web
    // server running as another user may not read, or a private folder
    // the server did not give the mode asked, or a site whose blogs' mails
    // have no address: which, and what to do.
    QString unreadableMessage() const;

    VFSConnectionInfo m_connectionInfo{QString(), QString()};
    // Where the run's files lie, here and on the server.
    PublicationPaths m_paths{nullptr, nullptr, TransportKind::None};
    // A child of the publisher; null for a web space without transport.
    VirtualFileSystem *m_transport = nullptr;
    std::atomic<bool> m_busy{false};
    std::atomic<int> m_state{0};
    std::atomic<int> m_status{0};
    QString m_lastError;
    std::atomic<qint64> m_bytesToSend{0};
    std::atomic<bool> m_aborted{false};
    // The run's record; not owned, outlives the publisher.
    PublisherInformations *info = nullptr;
    QList<PublishedElementInfo> m_queue;
    bool m_hasRemoteWork = false;
    WebSiteSynchronizationStatus m_localStatus;
    WebSiteSynchronizationStatus m_remoteStatus;
    WebSiteSynchronizationStatus m_publishedStatus;
    // A child of the publisher.
    ProjectGeneration *m_generator = nullptr;
    QStringList m_generatedFiles;
    QVector<SynchroElement> m_elementsToSend;
    QVector<SynchroElement> m_removals;
    QVector<SynchroElement> m_transfers;
    // What the run found left to the account alone on the server, which
    // refused to change it, and its refusal.
    QStringList m_unreadable;
    // The published folders that are links to folders others cannot enter.
    QStringList m_closedLinks;
    QStringList m_groupLinks;
    QString m_endNotice;
    // What the end of the run tells of the scripts' private folder, and of
    // the blogs' mails, and of the shop's wire transfers.
    QString m_privateFolderEnd;
    CommentMailNotice m_commentMails;
    WireTransferNotice m_wireTransfers;
    ChequeAddressNotice m_chequeAddress;
    OrderMailNotice m_orderMails;
    PayPalAccountNotice m_paypalAccount;
    QString m_languagesNotice;
    QStringList m_pagesOutsideTheLanguages;
    QString m_modeRefusal;
    // Files of the queue that were gone when their turn came.
    QStringList m_missingFiles;
    // The files this run sent, as the output folder names them.
    QStringList m_sentFiles;
    // The published files the server's listings did not show, and those of
    // them sent again; and those the run sent that they did not show.
    QStringList m_lostOnServer;
    QStringList m_sentAgain;
    QStringList m_sentButNotListed;
    // The files sent once more after their connection was lost.
    LostConnectionRetry m_retry;
    int m_progressMaximum = 0;
    int m_progressValue = 0;
};
